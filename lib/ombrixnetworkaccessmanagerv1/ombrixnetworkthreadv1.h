#ifndef OMBRIXNETWORKTHREADV1_H
#define OMBRIXNETWORKTHREADV1_H

#include <QThread>
#include <QUrl>

// Opens an address in the desktop's browser off the GUI thread, then deletes itself.
class OmbrixNetworkThreadV1 : public QThread
{
    Q_OBJECT
public:
    explicit OmbrixNetworkThreadV1(QUrl url, QObject *parent = nullptr);
    QUrl url() const { return m_url; }

protected:
    void run() override;

private:
    QUrl m_url;
};

#endif // OMBRIXNETWORKTHREADV1_H
