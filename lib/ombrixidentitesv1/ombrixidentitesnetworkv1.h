#ifndef OMBRIXIDENTITESNETWORKV1_H
#define OMBRIXIDENTITESNETWORKV1_H

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

class MaiaXmlRpcClient;
class OmbrixNetworkAccessManagerV1;
class QNetworkReply;
class QTemporaryDir;

// The identity's talks with the services: the update of the account and the
// download of the activity log as a PDF.
class OmbrixIdentitesNetworkV1 : public QObject
{
    Q_OBJECT
public:
    explicit OmbrixIdentitesNetworkV1(QObject *parent = nullptr);
    ~OmbrixIdentitesNetworkV1() override;

    // The application hands its manager over once both exist.
    void obxSetNetworkAccessManager(OmbrixNetworkAccessManagerV1 *manager);
    QUrl obxUpdateEndpoint() const;
    // The activity-log address for this application (OMBRIX_ACTIVITY_LOGS_URL).
    static QUrl obxLogsUrl();
    // Where the log of a reply naming `contentDispositionName` is stored.
    QString obxPDFPath(const QString &contentDispositionName);

    // The longest activity log accepted.
    static const qint64 maximumPDFSize = 64 * 1024 * 1024;

signals:
    void signalServerReturnIdentite(QVariant &v, QNetworkReply *reply);
    void signalServerMessageAvailable(QString message);
    void signalErrorPDFDownload(QString errorMessage);
    void signalPDFDownloaded(QString filename);

public slots:
    void obxUpdateIdentitie(QVariantMap tableau);
    void slotGetMyLogsAsPDF();
    void slotLogsPDFDownloaded();

private slots:
    void slotSSOStatusChanged(int code);
    void rpcLoaded(QVariant &v, QNetworkReply *reply);
    void rpcFault(int code, QString errorMessage);
    void rpcUpdated(QVariant &v, QNetworkReply *reply);

private:
    void failDownload(QNetworkReply *reply, const QString &message);

    MaiaXmlRpcClient *m_rpc = nullptr;
    QUrl m_endpoint;
    QPointer<OmbrixNetworkAccessManagerV1> m_manager;
    QPointer<QObject> m_progressBar; // the registered progress window, when there is one
    QSharedPointer<QTemporaryDir> m_pdfFolder;
};

#endif // OMBRIXIDENTITESNETWORKV1_H
