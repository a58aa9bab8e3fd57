#ifndef OMBRIXSPLASHSCREENV1_H
#define OMBRIXSPLASHSCREENV1_H

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;
class OmbrixFlatBoutonV1;

// Start-up window: counts a loading time, then offers the signed-on or the
// anonymous session; the choice shows the main window and closes the splash.
class OmbrixSplashScreenV1 : public QWidget
{
    Q_OBJECT
public:
    OmbrixSplashScreenV1(QWidget *parent, bool identityButtons, int mainWindowState);
    ~OmbrixSplashScreenV1() override;

    void startLoading(int durationMs);
    void setMainWindow(QWidget *mainWindow);
    void showMessage(QString message, int alignment);
    void clearMessage();
    QString message() const { return m_message; }
    int messageAlignment() const { return m_messageAlignment; }
    void setModeCentre(bool centre);

    // The identity button's text in the largest font, from 21 points down, whose
    // width is at most kButtonTextWidth; below kMinimumPointSize the text is elided.
    static QFont fitButtonFont(QFont font, QString *text);
    static const int kButtonTextWidth = 299;
    static const int kMinimumPointSize = 8;
    // The signed-on user's name on the identity button.
    static QString displayName(const QString &prenom, const QString &nom, const QString &login);

public slots:
    void show();

signals:
    void signalSessionAuthenticated(bool enable);
    void signalObxSplashScreenLaunched();

private slots:
    void finish();
    void on_btnAuthenticated_clicked();
    void on_btnAnonymous_clicked();
    void slotChangeLogin();
    void slotAfficheIdentite();
    void slotGrandAvatar();
    void slotPetitAvatar();
    void slotFinChargement();
    void updateLoadingMessage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The version text's look, from the settings resource.
    struct VersionText
    {
        int pointSize;
        QString family;
        double letterSpacing;
        QColor colour;
        QPoint origin;
    };
    static VersionText readVersionText();

    QString displayName() const;
    void showMainWindow();
    void showAvatar(int width, QPoint position);

    OmbrixFlatBoutonV1 *btnAuthenticated = nullptr;
    OmbrixFlatBoutonV1 *btnAnonymous = nullptr;
    QPixmap m_splash;
    // Read once: the splash repaints at every tick of the loading count.
    VersionText m_versionText;
    QString m_message;
    QFont m_buttonFont;
    QPointer<QWidget> m_mainWindow;
    QLabel *m_avatar = nullptr;
    int m_mainWindowState;
    int m_messageAlignment = 0;
    bool m_identityButtons;
    bool m_loadingFinished = false;
    bool m_centre = false;
    int m_loadingDuration = 0;
    QTimer *m_loadingTimer = nullptr;
    double m_percentage = 0.0;
};

#endif // OMBRIXSPLASHSCREENV1_H
