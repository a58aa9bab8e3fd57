#ifndef OMBRIXDOWNLOADPROGRESSBAR_H
#define OMBRIXDOWNLOADPROGRESSBAR_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QLabel;
class QNetworkReply;
class QProgressBar;
class QPushButton;

// An application-modal window that follows one reply; its cancel button
// aborts the reply. Closing the window does not delete it.
class OmbrixDownloadProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit OmbrixDownloadProgressBar(QNetworkReply *reply, QWidget *parent = nullptr);

    // With true the window also follows what is sent.
    void obxSetUpload(bool upload);

    // The file name of a Content-Disposition value; empty when there is none.
    QByteArray obxFileNameFromContentDisposition(QByteArray value);

private slots:
    void slotProgress(qint64 done, qint64 total);
    void slotCancel();

private:
    void drawPicture();

    QPointer<QNetworkReply> m_reply;
    QLabel *m_picture = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_remaining = nullptr;
    QPushButton *m_cancel = nullptr;
    QElapsedTimer m_clock;
    bool m_upload = false;
};

#endif
