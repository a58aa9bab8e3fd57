/*
 * Declares a form page that edits one shared metadata record. The record comes in through
 * obxWLOMsetLOM and is written back by obxWLOMsaveLOM, with slots that add rows in between. Six
 * fields go through one set of vocabulary helpers and a table keyed by Field, while 5.7, 5.10 and
 * 5.13 have their own row counters and language slots. The rowWidgets list pairs widgets with a
 * tag string, because a plain QWidget pointer does not tell which field it belongs to.
 */
#ifndef OMBRIXWIDGETLOMSUITEV1_H
#define OMBRIXWIDGETLOMSUITEV1_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <functional>

class OmbrixLOMV1;
class OmbrixSCOLOMFrV1;
class OmbrixWidgetTaxon;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QVBoxLayout;

// LOM page 2: the educational fields (5.2, 5.6, 5.7, 5.10, 5.12 to 5.16), the rights
// (6.1 to 6.3) and the classification (9.1 to 9.4, hidden) of a unit's record.
class OmbrixWidgetLOMSuiteV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixWidgetLOMSuiteV1(QWidget *parent = nullptr);
    ~OmbrixWidgetLOMSuiteV1() override;

    void obxWLOMSuiteHideClassification(bool hide);
    void obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom);
    void obxWLOMsaveLOM();

public slots:
    void on_btnAuthenticate_clicked();
    void obxWLOMSuiteDisplayAuthenticated(int returnAuthenticated);

    // Called without an argument, these slots receive a null QString, which isNull() can tell from
    // a stored value that is merely empty.
    void addCBLearningRessourceType(QString type = QString());
    void addCBEducationalContext(QString context = QString());
    void addCBEducationalActivities(QString activity = QString());
    void addCBEducationalLocation(QString location = QString());
    void addCBEducationalPedagogicModality(QString modality = QString());
    void addCBEducationalTool(QString tool = QString());
    void addEducationalValidation(QString lang = QString(), QString validation = QString());
    void addEducationalDescription(QString lang = QString(), QString description = QString());
    void addEducationalTypicalAgeRange(QString lang = QString(), QString range = QString());
    void addGBtaxon(QString taxon = QString());

    // The name follows the on_objectName_signal pattern that QMetaObject::connectSlotsByName looks
    // for, so a button's object name and its slot must be renamed together.
    void on_btnPlusLOM5_2_clicked();
    void on_btnPlusLOM5_6_clicked();
    void on_btnPlusLOM5_7_clicked();
    void on_btnPlusLOM5_10_clicked();
    void on_btnPlusLOM5_12_clicked();
    void on_btnPlusLOM5_13_clicked();
    void on_btnPlusLOM5_14_clicked();
    void on_btnPlusLOM5_15_clicked();
    void on_btnPlusLOM5_16_clicked();
    void on_btnPlusLOM9_2_clicked();
    void on_btnPlusLOM9_4_clicked();

    // Without the on_ prefix, connectSlotsByName passes these slots over, so they need an explicit
    // connect.
    void obxWLOMChangeLang5_7(int index);
    void obxWLOMChangeLang5_10(int index);
    void obxWLOMChangeLang5_13(int index);
    void obxWLOMChangeLang6_3(int index);
    void on_teLOM5_10_textChanged();

private:
    enum Field { F5_2, F5_6, F5_12, F5_14, F5_15, F5_16 };
    // The initialisers give a default-built entry zero rows and null pointers, which is also what
    // QMap::operator[] inserts for a missing key.
    struct VocabularyField
    {
        int rows = 0;
        QComboBox *fixed = nullptr;
        QGridLayout *layout = nullptr;
        int column = 0;
        QString tag;
        QStringList prefixes;
    };

    void setupUi();
    void keepRange(const QSpinBox *min, const QSpinBox *max, const QString &range);
    QString rangeToSave(const QSpinBox *min, const QSpinBox *max) const;
    // The record, or an empty one of the page's own for the vocabularies before loading.
    OmbrixSCOLOMFrV1 *vocabularySource();
    QList<QMap<QString, QString>> vocabularies(Field field);
    void addVocabularyRow(Field field, const QString &value);
    void loadVocabularyField(Field field, const QStringList &stored);
    // The record's adder comes in as a callback, so one routine can serve fields that are stored
    // through different setters.
    void saveVocabularyField(Field field, const std::function<bool(QString)> &add);

    // QSharedPointer keeps the deleter it was given at construction, so the forward declaration of
    // OmbrixLOMV1 is enough to hold and release the record.
    QSharedPointer<OmbrixLOMV1> m_lom;
    QSharedPointer<OmbrixLOMV1> m_ownVocabularies;
    QMap<Field, VocabularyField> m_vocabularyFields;
    int m_rows5_7 = 0;
    struct KeptRange
    {
        QString text;
        // Neither this nor max has an initialiser: a plain local KeptRange holds indeterminate
        // numbers until both are set.
        int min;
        int max;
    };
    // Loaded ranges that the spin boxes show other than stored, by their minimum box.
    QHash<const QSpinBox *, KeptRange> m_keptRanges;
    int m_rows5_10 = 0;
    int m_rows5_13 = 0;
    // Starts at 1, whereas the row counters start at 0.
    int m_taxonPaths = 1;
    QList<QPair<QString, QWidget *>> rowWidgets;
    // 5.10: the text as it last changed and the language it was typed under.
    QString m_text5_10;
    QString m_lang5_10;
    // 5.10 texts handed to the record on a language change, kept for the next saving.
    QList<QPair<QString, QString>> m_stored5_10;

    // The widget pointers from here on have no initialiser, so none may be read before it has been
    // assigned.
    QFrame *frLOM9;
    QGridLayout *gridLayout_7;
    QGridLayout *glTrancheAge;
    QGridLayout *glLOM5_10;
    QGridLayout *gridLayout_8;
    QGridLayout *glValidation;
    QGridLayout *gridLayout_9;
    QVBoxLayout *verticalLayout;
    QComboBox *cbLOM5_2;
    QComboBox *cbLOM5_6;
    QComboBox *cbLangLOM5_7;
    QSpinBox *sbMinLOM5_7;
    QSpinBox *sbMaxLOM5_7;
    QComboBox *cbLangLOM5_10;
    QTextEdit *teLOM5_10;
    QPushButton *btnPlusLOM5_10;
    QComboBox *cbLOM5_12;
    QComboBox *cbLOM5_14;
    QComboBox *cbLangLOM5_13;
    QLineEdit *leLOM5_13;
    QComboBox *cbLOM5_15;
    QComboBox *cbLOM5_16;
    QComboBox *cbLOM6_1;
    QComboBox *cbLOM6_2;
    QComboBox *cbLangLOM6_3;
    QTextEdit *teLOM6_3;
    QComboBox *cbLOM9_1;
    QLabel *lblLOM9_1;
    QLabel *lblAcacher;
    QPushButton *btnPlusLOM9_2;
    QLabel *lblLOM9_3;
    QLineEdit *leLOM9_3;
    QComboBox *cbLOM9_4;
    QLineEdit *leLOM9_4;
    OmbrixWidgetTaxon *obxWidgetTaxon;
    QFrame *frAuthenticate;
    QLabel *lblAuthenticate;
    QPushButton *btnAuthenticate;
};

#endif
