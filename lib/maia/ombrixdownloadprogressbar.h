#ifndef OMBRIXDOWNLOADPROGRESSBAR_H
#define OMBRIXDOWNLOADPROGRESSBAR_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QNetworkReply;
class QProgressBar;
class QPushButton;

// An application-modal window that follows one reply: remaining time, amounts and
// rate; its cancel button aborts the reply. Closing the window does not delete it.
class OmbrixDownloadProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit OmbrixDownloadProgressBar(QNetworkReply *reply, QWidget *parent = nullptr);
    ~OmbrixDownloadProgressBar() override;

    // With true the window also follows what is sent.
    void obxSetUpload(bool upload);

    // Makes every XML-RPC client show this window for the calls that ask for one.
    static void obxRegisterWithMaia();

    // The file name of a Content-Disposition value; null when there is none.
    QByteArray obxFileNameFromContentDisposition(QByteArray header) const;

    // The line shown for a download (received of expected bytes) or an upload (sent of
    // total) after elapsedMs milliseconds; every amount carries its own unit.
    static QString obxDownloadText(qint64 received, qint64 expected, qint64 elapsedMs);
    static QString obxUploadText(qint64 sent, qint64 total, qint64 elapsedMs);

private slots:
    void slotLogicielDownloadInProgress(qint64 a, qint64 b);
    void slotLogicielUploadInProgress(qint64 a, qint64 b);
    void on_OmbrixDownloadProgressBarBtnCancel_clicked();

private:
    void drawPicture();
    qint64 expectedSize() const;

    QPointer<QNetworkReply> m_reply;
    QElapsedTimer m_clock;
    bool m_upload = false;
    QLabel *m_picture = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_text = nullptr;
    QPushButton *m_cancel = nullptr;
};

#endif
