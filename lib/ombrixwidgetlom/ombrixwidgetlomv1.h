/*
 * Declares the first page of the record form, which loads a shared record with obxWLOMsetLOM and
 * writes it back with obxWLOMsaveLOM. The add slots serve both loading and the "+" buttons, and
 * the row counters and rowWidgets are the state that ties them to saving.
 */
#ifndef OMBRIXWIDGETLOMV1_H
#define OMBRIXWIDGETLOMV1_H

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class OmbrixLOMV1;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimeEdit;

// LOM page 1: free keywords (1.5), general document typology (1.10), formats (4.1),
// size (4.2) and duration (4.7) of a unit's record.
class OmbrixWidgetLOMV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixWidgetLOMV1(QWidget *parent = nullptr);
    ~OmbrixWidgetLOMV1() override;

    void obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom);
    void obxWLOMsaveLOM();

public slots:
    void on_btnAuthenticate_clicked();
    void obxWLOMDisplayAuthenticated(int returnAuthenticated);
    // The default is a null string, which stands for a row without a value.
    void addFreeKeyword(QString lang = QString(), QString keyword = QString());
    void addCBGeneralDocumentTypology(QString type = QString());
    void addLEtechnicalFormat(QString format = QString());
    void on_btnPlusLOM1_10_clicked();
    void on_btnPlusLOM1_5_clicked();
    void on_btnPlusLOM4_1_clicked();

private:
    void setupUi();
    void retranslateUi();

    // Not null once the constructor is done: a null record passed to obxWLOMsetLOM is ignored.
    QSharedPointer<OmbrixLOMV1> m_lom;
    int m_keywordRows = 0;
    int m_typologyRows = 0;
    int m_formatRows = 0;
    // Tag and widget in the order of creation. The pointers do not own the widgets; their Qt
    // parents do.
    QList<QPair<QString, QWidget *>> rowWidgets;

    QGroupBox *gbLomProperties;
    QScrollArea *saLomProperties;
    QGridLayout *glLOM1_5;
    QGridLayout *glLOM1_10;
    QGridLayout *glLOM4_1;
    QLabel *lblLOM1_5;
    QComboBox *cbLOM1_5;
    QLineEdit *leLOM1_5;
    QPushButton *btnPlusLOM1_5;
    QLabel *lblLOM1_10;
    QComboBox *cbLOM1_10;
    QPushButton *btnPlusLOM1_10;
    QLabel *lblLOM4_1;
    QLineEdit *leLOM4_1;
    QPushButton *btnPlusLOM4_1;
    QLabel *lblLOM4_2;
    QLineEdit *leLOM4_2;
    QLabel *lblKo;
    QLabel *lblLOM4_7;
    QTimeEdit *teLOM4_7;
    QFrame *frAuthenticate;
    QLabel *lblAuthenticate;
    QPushButton *btnAuthenticate;
};

#endif
