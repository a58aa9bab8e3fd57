#ifndef OMBRIXSPLASHSCREENV1_H
#define OMBRIXSPLASHSCREENV1_H

#include <QPointer>
#include <QWidget>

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
    QString message() const { return m_message; }

public slots:
    void show();

signals:
    void signalSessionAuthenticated(bool enable);
    void signalObxSplashScreenLaunched();

private slots:
    void finish();
    void on_btnAuthenticated_clicked();
    void on_btnAnonymous_clicked();
    void slotFinChargement();
    void updateLoadingMessage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QString displayName() const;
    void showMainWindow();

    OmbrixFlatBoutonV1 *btnAuthenticated = nullptr;
    OmbrixFlatBoutonV1 *btnAnonymous = nullptr;
    QString m_message;
    QFont m_buttonFont;
    QPointer<QWidget> m_mainWindow;
    int m_mainWindowState;
    int m_messageAlignment = 0;
    bool m_identityButtons;
    bool m_loadingFinished = false;
    int m_loadingDuration = 0;
    QTimer *m_loadingTimer = nullptr;
    double m_percentage = 0.0;
};

#endif // OMBRIXSPLASHSCREENV1_H
