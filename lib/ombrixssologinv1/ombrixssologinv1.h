#ifndef OMBRIXSSOLOGINV1_H
#define OMBRIXSSOLOGINV1_H

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRegExp>
#include <QVariant>
#include <QWidget>

class MaiaXmlRpcClient;
class OmbrixFlatBoutonV1;
class OmbrixNetworkAccessManagerV1;
class OmbrixNetworkTests;
class QCompleter;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QNetworkReply;
class QPushButton;
class QSettings;
class QStackedWidget;
class QToolButton;

// The sign-on form: login, account creation, forgotten password, authentication domain
// and a status page. A window of its own (no parent) covers the desktop and hides after
// a successful sign-on; embedded, it stays on its status page.
class OmbrixSSOLoginV1 : public QWidget
{
    Q_OBJECT
public:
    enum enumOmbrixSSOLOgin { obxPetitSSO = 0, obxGrandSSO = 1 };
    Q_ENUM(enumOmbrixSSOLOgin)

    explicit OmbrixSSOLoginV1(QWidget *parent = nullptr);
    ~OmbrixSSOLoginV1() override;

    void obxSSOLoginSetFocus();
    void obxSSOLoginSetCloseButtonVisible(bool visible);
    // Removes a domain from the remembered ones.
    bool obxSSORemoveDomain(QString domain);

    // The network manager shows this form when a sign-on lacks credentials.
    static void obxRegisterAsSSOPopup();
    // The darkened copy of the screen drawn behind the window's panel.
    static QImage obxDarkenedBackground(const QImage &screen);

    static const int maximumLogins = 31;
    static const int maximumDomains = 6;

signals:
    void signalSSOAuthDone(int code);
    void signalClosed();

public slots:
    // Handles a sign-on status as if the manager had reported it (the metadata forms'
    // gate and their tests call it).
    void obxSSOLoginStatus(int status);
    void slotObxSSOShowPageLogin();
    void slotObxSSOShowPageCreateAccount();
    void slotObxSSOShowPageRetrievePassword();
    void slotObxSSOShowPageParameters();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void actualiseListeVignettesUtilisateurs(QListWidget *lw);
    void rpcNewPasswordRequested(QVariant &v, QNetworkReply *reply);
    void rpcNewAccountRequested(QVariant &v, QNetworkReply *reply);
    void rpcFault(int code, QString errorMessage);
    void slotSSOAuthStatus(int code);
    void slotNetworkTestError(int code, int elapsedTime);
    void slotNetworkTestOk(int elapsedTime);
    void on_btnLogin_clicked();
    void on_btnPasswordOublie_clicked();
    void on_btnCreerUnCompte_clicked();
    void on_btnOuvrirUnCompte_clicked();
    void on_btnClose_clicked();
    void on_lePassword_returnPressed();
    void slotSSOStatusChanged(int code);
    void slotCleanSSOLoginPass();
    void on_btnMotDePasseOublieAnnuler_clicked();
    void on_btnCreerUnCompteAnnuler_clicked();
    void on_btnMotDePasseOublie_clicked();
    void obxSSOLoginDisplayStatusMessage(QPixmap icone, QString message, QWidget *pageAReafficher);
    void slotCleanStatusMessage();
    void on_btnOmbrixSSOParametres_clicked();
    void on_btnParametresAnnuler_clicked();
    void on_btnParametresValider_clicked();

private:
    // Why the last sign-on failed, in words for the user.
    QString failureText() const;
    void buildForm();
    void retranslateForm();
    void recordLogin(const QString &login);
    void recordDomain(QString domain);
    void answerReceived(QVariant &v, QNetworkReply *reply, const QString &networkMessage);
    void pushWaitCursor();
    void popWaitCursor();
    // The buttons that need the sign-on service, as its reachability test found it.
    void setServiceButtonsEnabled(bool enabled);
    QString authenticationSuffix() const;
    bool isEmail(const QString &text) const;
    void keepLoginListClearOfPassword();

    MaiaXmlRpcClient *m_accountClient = nullptr;
    QPointer<OmbrixNetworkAccessManagerV1> m_manager;
    OmbrixNetworkTests *m_networkTests = nullptr;
    QSettings *m_history = nullptr;
    QRegExp *m_emailPattern = nullptr;
    QRegExp *m_domainPattern = nullptr;
    QCompleter *m_loginCompleter = nullptr;
    QCompleter *m_domainCompleter = nullptr;
    // Wait cursors this form pushed and has not popped yet.
    int m_waitCursors = 0;

    QFrame *frameCentral = nullptr;
    QLabel *lblTitre = nullptr;
    QStackedWidget *stack = nullptr;
    QToolButton *btnClose = nullptr;
    QLabel *lblServeurPing = nullptr;
    QLabel *lblServeurPingTexte = nullptr;
    QWidget *pageLogin = nullptr;
    QWidget *pageCreerCompte = nullptr;
    QWidget *pageMotDePasseOublie = nullptr;
    QWidget *pageParametres = nullptr;
    QWidget *pageStatus = nullptr;
    QLabel *lblDomainDisplay = nullptr;
    QLineEdit *leLogin = nullptr;
    QLineEdit *lePassword = nullptr;
    OmbrixFlatBoutonV1 *btnLogin = nullptr;
    OmbrixFlatBoutonV1 *btnPasswordOublie = nullptr;
    OmbrixFlatBoutonV1 *btnOuvrirUnCompte = nullptr;
    QLineEdit *leMailOuvrirCompte = nullptr;
    QLineEdit *leMailMotDePasseOublie = nullptr;
    QLineEdit *leSSODomainValue = nullptr;
    QLabel *lblStatusMessage = nullptr;
    QPushButton *btnStatusMessageOK = nullptr;
    QLabel *lblStatusPicto = nullptr;
};

#endif // OMBRIXSSOLOGINV1_H
