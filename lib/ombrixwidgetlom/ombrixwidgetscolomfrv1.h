/*
 * Declares a form widget that keeps a shared record and grows by rows. Each of the four add slots
 * has defaults for all its arguments, so one entry point can serve a blank row or a row with given
 * values. The row counters and one list of tagged widgets are state kept for the whole form.
 */
#ifndef OMBRIXWIDGETSCOLOMFRV1_H
#define OMBRIXWIDGETSCOLOMFRV1_H

#include "vcard.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

class OmbrixLOMV1;
class OmbrixWidgetContribution;
class QComboBox;
class QEvent;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTextEdit;
class QVBoxLayout;

// The ScoLOMFr form: languages (1.3), descriptions (1.4), contributions (2.3) and
// locations (4.3) of a unit's record.
class OmbrixWidgetSCOLOMFrV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixWidgetSCOLOMFrV1(QWidget *parent = nullptr);
    ~OmbrixWidgetSCOLOMFrV1() override;

    void obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom);
    void obxWLOMsaveLOM();

public slots:
    void addCBLang(QString lang = QString());
    void addDescription(QString lang = QString(), QString description = QString());
    // The default date is evaluated at each call, not once, so a form left open past midnight
    // gives the new day to later rows.
    void addContribution(QString role = QString(), QList<vCard> contributeurs = QList<vCard>(),
                         QDate date = QDate::currentDate());
    void addLELocation(QString location = QString());
    // The clicked slots follow Qt's on_objectName_signal pattern; where connectSlotsByName does
    // the wiring, renaming a slot or its button's object name alone silently breaks the link.
    void on_pushBbtnPlusSCOLOMFR1_3utton_clicked();
    void on_btnPlusSCOLOMFR1_4_clicked();
    void on_btnPlus2_3_clicked();
    void on_btnPlusScoLOMFR4_3_clicked();
    void obxWLOMchangeDescription(int indexLang);
    void obxWScoLOMDisplayAuthenticated(int returnAuthenticated);
    void on_btnAuthenticate_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void obxWScoLOMplaceContribution(OmbrixWidgetContribution *row, int n);

    // Shared ownership: the record stays alive at least as long as this form holds it.
    QSharedPointer<OmbrixLOMV1> m_lom;
    int m_languageRows = 0;
    int m_descriptionRows = 0;
    int m_contributionRows = 0;
    int m_locationRows = 0;
    // Holds plain pointers and owns no widget, so an entry must not outlive the widget it points
    // to.
    QList<QPair<QString, QWidget *>> rowWidgets;

    // The pointers from here on have no initializer and must be assigned before anything reads
    // them.
    QGroupBox *gbScoLOMFRRequires;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents_2;
    QGridLayout *glLangues;
    QLabel *lblSCOLOMFR1_3;
    QComboBox *cbScoLOMFR1_3;
    QPushButton *pushBbtnPlusSCOLOMFR1_3utton;
    QGridLayout *glDescription;
    QLabel *lblSCOLOMFR1_4;
    QComboBox *cbSCOLOMFR1_4Langs;
    QTextEdit *teSCOLOMFR1_4;
    QPushButton *btnPlusSCOLOMFR1_4;
    QVBoxLayout *vlContributions;
    QLabel *lblSCOLOMFR2_3;
    OmbrixWidgetContribution *frScoLOMFR2_3;
    QPushButton *btnPlus2_3;
    QGridLayout *glLocalisation;
    QLabel *lblScoLOMFR4_3;
    QLineEdit *leScoLOMFR4_3;
    QPushButton *btnPlusScoLOMFR4_3;
    QLabel *lblLogoScolomFR;
    QLabel *lblNarrelisSCOLOMFR;
    QFrame *frAuthenticate;
    QLabel *lblAuthenticate;
    QPushButton *btnAuthenticate;
};

#endif
