#ifndef OMBRIXIDENTITESUIV1_H
#define OMBRIXIDENTITESUIV1_H

#include <QList>
#include <QPointer>
#include <QWidget>

class OmbrixFlatBoutonV1;
class OmbrixIdentitesV1;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

// The user record form: shows the signed-on user's identity, edits its contact and
// address fields, avatar and password, sends the update and asks for the activity log.
class OmbrixIdentitesUIV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixIdentitesUIV1(QWidget *parent = nullptr);
    ~OmbrixIdentitesUIV1() override;

    // Shows another identity than the application's (a program without the application
    // object, a test); the form follows its next load.
    void obxSetIdentite(OmbrixIdentitesV1 *identity);
    // The folder where the signed-on user's avatar is saved.
    static QString obxAvatarsFolder();

signals:
    void signalObxIdentityUpdated();

public slots:
    OmbrixIdentitesV1 *obxGetIdentite(QString login);

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_btnUpdate_clicked();
    void on_btnUnifier_clicked();
    void on_cbIdentite_currentIndexChanged(int index);
    void on_btnMesLogs_clicked();
    void on_btnPhoto_clicked();
    void on_lePassword1_textChanged(QString text);
    void on_lePassword2_textEdited(QString text);
    void on_btnUpdateAvatar_clicked();
    void on_btnAnnuler_clicked();
    void slotIdentitieLoaded();
    void slotMessageAvailable(QString message);
    void slotChoixAvatar(QString avatar);
    void slotSelectAvatar();

private:
    void buildForm();
    void passwordsChanged();
    QLineEdit *addLine(QWidget *parent, const char *name, const QString &text = QString());

    QPointer<OmbrixIdentitesV1> m_identity;
    QList<QPointer<OmbrixIdentitesV1>> m_knownIdentities;
    QPointer<QPushButton> m_selectedAvatar;

    QStackedWidget *stackedWidget = nullptr;
    QWidget *pageDetails = nullptr;
    QWidget *pageAvatars = nullptr;
    QComboBox *cbIdentite = nullptr;
    QPushButton *btnUnifier = nullptr;
    OmbrixFlatBoutonV1 *btnPhoto = nullptr;
    QLineEdit *leNom = nullptr;
    QLineEdit *lePrenom = nullptr;
    QLineEdit *leResponsable1 = nullptr;
    QLineEdit *leResponsable2 = nullptr;
    QPlainTextEdit *lblMessage = nullptr;
    QLineEdit *leDomaine = nullptr;
    QLineEdit *leLogin = nullptr;
    QLineEdit *leTelephone = nullptr;
    QLineEdit *leMobile = nullptr;
    QLineEdit *leMail = nullptr;
    QLineEdit *leAdresse1 = nullptr;
    QLineEdit *leAdresse2 = nullptr;
    QLineEdit *leAdresse3 = nullptr;
    QLineEdit *lePassword1 = nullptr;
    QLineEdit *lePassword2 = nullptr;
    QPushButton *btnUpdate = nullptr;
    QGridLayout *gridLayoutAvatars = nullptr;
    QPushButton *btnUpdateAvatar = nullptr;
};

#endif // OMBRIXIDENTITESUIV1_H
