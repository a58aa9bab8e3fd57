#ifndef OMBRIXNETWORKPROXYSETTINGS_H
#define OMBRIXNETWORKPROXYSETTINGS_H

#include <QPointer>
#include <QWidget>

class OmbrixNetworkAccessManagerV1;
class QFrame;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// Chooses the proxy mode of the program's network manager; every choice applies at once,
// OK tests the connection, which saves the configuration when the test page answers.
class OmbrixNetworkProxySettings : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixNetworkProxySettings(QWidget *parent = nullptr);
    ~OmbrixNetworkProxySettings() override;

signals:
    void signalBtnOk();
    void signalBtnCancel();

public slots:
    void slotRefresh();

private slots:
    void on_btnAnnuler_clicked();
    void on_btnOK_clicked();
    void on_rbProxyDesactive_toggled(bool checked);
    void on_rbProxyAutomatique_toggled(bool checked);
    void on_rbProxyManuel_toggled(bool checked);
    void on_rbProxyAutoURI_toggled(bool checked);
    void on_rbProxySysteme_toggled(bool checked);

private:
    void apply(bool checked, int mode);

    QPointer<OmbrixNetworkAccessManagerV1> m_manager;
    QRadioButton *rbProxyDesactive = nullptr;
    QRadioButton *rbProxyAutomatique = nullptr;
    QRadioButton *rbProxySysteme = nullptr;
    QRadioButton *rbProxyAutoURI = nullptr;
    QRadioButton *rbProxyManuel = nullptr;
    QFrame *frameProxyAutoURI = nullptr;
    QFrame *frameProxyManuel = nullptr;
    QLineEdit *leProxyHTTP = nullptr;
    QSpinBox *sbPort1 = nullptr;
};

#endif // OMBRIXNETWORKPROXYSETTINGS_H
