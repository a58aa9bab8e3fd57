/*
 * Lets a user view a record and, once signed on, edit it. A record is handed over with
 * obxWLOMsetLOM, and edits are complete in it after obxWLOMsaveLOM, which does nothing without a
 * record.
 */
#ifndef OMBRIXWIDGETLOMFRV1_H
#define OMBRIXWIDGETLOMFRV1_H

#include <QSharedPointer>
#include <QString>
#include <QWidget>

class OmbrixLOMV1;
class QComboBox;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The LOM-FR form: the identifier (1.1) and one title (1.2) per language.
class OmbrixWidgetLOMFrV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixWidgetLOMFrV1(QWidget *parent = nullptr);
    ~OmbrixWidgetLOMFrV1() override;

    void obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom);
    void obxWLOMsaveLOM();

public slots:
    void obxWLOMchangeTitle(int indexLang);
    void obxWLOMFrDisplayAuthenticated(int returnAuthenticated);
    void on_btnAuthenticate_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QSharedPointer<OmbrixLOMV1> m_lom;
    // Code of the language that the text in the title field belongs to. It is null after a record
    // is loaded, so no title is stored until a language has been chosen.
    QString titleLanguage;

    QGroupBox *gbLOMFRRequises;
    QLabel *lblLogoLOMFR;
    QLabel *lblCommentaireLOMFR;
    QLabel *lblLOMFR1_3;
    QLabel *lblLOMFR1_1_1;
    QLineEdit *leLOMFR1_1_1;
    QLabel *lblLOMFR1_1_2;
    QLineEdit *leLOMFR1_1_2;
    QLabel *lblLOMFR1_2;
    QLineEdit *leLOMFR1_2;
    QComboBox *cbLOMFR1_2Lang;
    QFrame *frAuthenticate;
    QLabel *lblAuthenticate;
    QPushButton *btnAuthenticate;
};

#endif
