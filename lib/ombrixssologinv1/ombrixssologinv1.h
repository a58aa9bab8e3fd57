#ifndef OMBRIXSSOLOGINV1_H
#define OMBRIXSSOLOGINV1_H

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The sign-on window: account and password, handed to the application's network
// access manager; its status comes back as signalSSOAuthDone.
class OmbrixSSOLoginV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixSSOLoginV1(QWidget *parent = nullptr);

signals:
    void signalSSOAuthDone(int code);

public slots:
    void obxSSOLoginStatus(int status);

private slots:
    void obxSSOLoginSubmit();

private:
    QLineEdit *m_login;
    QLineEdit *m_password;
    QPushButton *m_submit;
    QLabel *m_message;
};

#endif
