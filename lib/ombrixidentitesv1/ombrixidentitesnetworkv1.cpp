/*
 * Sends the user's account changes to the login service over XML-RPC and downloads the activity
 * log as a PDF into a private temporary folder. Updates go to an address that starts on the
 * internet server and moves to the school server once a school account signs on. The log takes
 * another path: a GET through the application's network manager, then checks on the answer, then a
 * file on disk. Each download that starts ends in one of two signals, carrying either the stored
 * path or an error text. The manager must be handed over first, or the download is refused at
 * once.
 */
#include "ombrixidentitesnetworkv1.h"

#include "maiacodec.h"
#include "maiaxmlrpcclient.h"
#include "ombrixconstantsv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixsitesettingsv1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {
const char fallbackPDFName[] = "tempNameQuendisLogs.pdf";
const char downloadName[] = "downloadLogs";
const int defaultTimeoutMs = 20000;
} // namespace

// m_endpoint keeps a copy of the address given to m_rpc, so obxUpdateEndpoint() can report it. The
// two must change together, as slotSSOStatusChanged() does.
OmbrixIdentitesNetworkV1::OmbrixIdentitesNetworkV1(QObject *parent)
    : QObject(parent)
{
    m_endpoint = QUrl(internetXmlEndpoint + QStringLiteral("login.php"));
    m_rpc = new MaiaXmlRpcClient(m_endpoint, this);
}

// m_progressBar is a QPointer, so it is null if the window has already been destroyed, and the
// delete then does nothing.
OmbrixIdentitesNetworkV1::~OmbrixIdentitesNetworkV1()
{
    delete m_progressBar;
}

// The manager is held but not owned, and the QPointer turns null if it is destroyed. Passing the
// same manager twice still gives one connection.
void OmbrixIdentitesNetworkV1::obxSetNetworkAccessManager(OmbrixNetworkAccessManagerV1 *manager)
{
    m_manager = manager;
    if (manager)
        connect(manager, &OmbrixNetworkAccessManagerV1::ssoAuthStatus, this,
                &OmbrixIdentitesNetworkV1::slotSSOStatusChanged, Qt::UniqueConnection);
}

QUrl OmbrixIdentitesNetworkV1::obxUpdateEndpoint() const
{
    return m_endpoint;
}

// Only code 1 leads to a look at the login. Any other code leaves the address as it is.
void OmbrixIdentitesNetworkV1::slotSSOStatusChanged(int code)
{
    if (code != 1 || !m_manager)
        return;
    if (OmbrixNetworkAccessManagerV1::obxIsSchoolLogin(m_manager->obxGetSSOLogin())) {
        // Never moved back: the school account stays on its server.
        m_endpoint = QUrl(schoolServerXmlEndpoint + QStringLiteral("login.php"));
        m_rpc->setUrl(m_endpoint);
    }
}

// The map travels as the single parameter of the call. The SLOT() texts are matched at run time,
// so changing the signature of rpcUpdated() or rpcFault() still compiles but breaks the
// connection.
void OmbrixIdentitesNetworkV1::obxUpdateIdentitie(QVariantMap tableau)
{
    m_rpc->call(QStringLiteral("ombrix.sso.updateLogin"), QVariantList() << QVariant(tableau), this,
                SLOT(rpcUpdated(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
}

void OmbrixIdentitesNetworkV1::rpcLoaded(QVariant &v, QNetworkReply *reply)
{
    emit signalServerReturnIdentite(v, reply);
}

void OmbrixIdentitesNetworkV1::rpcFault(int code, QString errorMessage)
{
    // A failed update is not reported to the user.
    OMBRIX_LOG_DEBUG << Q_FUNC_INFO << code << errorMessage.left(80);
}

void OmbrixIdentitesNetworkV1::rpcUpdated(QVariant &v, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    emit signalServerMessageAvailable(Maia::answerText(v.toMap().value(QStringLiteral("Message"))));
}

QUrl OmbrixIdentitesNetworkV1::obxLogsUrl()
{
    QUrl url(OmbrixSiteSettingsV1::activityLogsEndpoint());
    // Replaces the whole path of the configured address, so a setting ending in /abc still leads
    // to /export_logs.php on the same host.
    url.setPath(QStringLiteral("/export_logs.php"));
    if (!OmbrixNetworkAccessManagerV1::obxIsTool()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("logiciel"), QCoreApplication::applicationName());
        url.setQuery(query);
    }
    return url;
}

void OmbrixIdentitesNetworkV1::slotGetMyLogsAsPDF()
{
    if (!m_manager) {
        emit signalErrorPDFDownload(tr("Le service du journal d'activités n'est pas joignable.\n"));
        return;
    }
    // The credentials go only as the answer to the service's challenge (the manager's).
    QNetworkRequest request(obxLogsUrl());
    // Ends a stalled transfer after 20 seconds, so the finished signal still comes and the
    // progress window gets closed.
    request.setTransferTimeout(defaultTimeoutMs);
    QNetworkReply *reply = m_manager->get(request);
    // slotLogsPDFDownloaded() handles only replies that carry this name.
    reply->setObjectName(QLatin1String(downloadName));
    // Stops the transfer beyond 64 * 1024 * 1024 = 67108864 bytes. The abort makes the reply
    // finish with an error, so the failure branch deals with it.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maximumPDFSize)
            reply->abort();
    });
    MaiaXmlRpcClient::endProgressWindow(m_progressBar);
    m_progressBar = MaiaXmlRpcClient::makeProgressWindow(reply, false, nullptr);
    connect(reply, &QNetworkReply::finished, this, &OmbrixIdentitesNetworkV1::slotLogsPDFDownloaded,
            Qt::UniqueConnection);
}

// Keeps only what follows the last slash or backslash, then tests it: "../x/log.pdf" becomes
// "log.pdf", while "log.pdf.exe" or an empty name gives the fallback name. Returns an empty string
// when the folder cannot be created. The folder is reused by later downloads and removed with this
// object.
QString OmbrixIdentitesNetworkV1::obxPDFPath(const QString &contentDispositionName)
{
    // A private folder: nobody else can put a file, or a link, where the log goes.
    if (!m_pdfFolder || !m_pdfFolder->isValid())
        m_pdfFolder = QSharedPointer<QTemporaryDir>::create(QDir::tempPath() + QStringLiteral("/ombrix-logs-XXXXXX"));
    if (!m_pdfFolder->isValid())
        return QString();
    // The server's name is kept only when it is a plain PDF name, so the desktop
    // opens the file as a PDF whatever the server said.
    QString name = contentDispositionName.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    static const QRegularExpression plainPDF(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,100}\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!plainPDF.match(name).hasMatch())
        name = QLatin1String(fallbackPDFName);
    return m_pdfFolder->path() + QLatin1Char('/') + name;
}

// Runs while the reply is still emitting its finished signal, hence deleteLater() rather than a
// direct delete.
void OmbrixIdentitesNetworkV1::failDownload(QNetworkReply *reply, const QString &message)
{
    reply->deleteLater();
    MaiaXmlRpcClient::endProgressWindow(m_progressBar);
    emit signalErrorPDFDownload(message);
}

void OmbrixIdentitesNetworkV1::slotLogsPDFDownloaded()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply->objectName() != QLatin1String(downloadName))
        return;

    // The status is 0 when no HTTP answer came, and the message then shows the network error text
    // instead.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().trimmed();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        OMBRIX_LOG_WARN << "activity log not downloaded:" << int(reply->error()) << status;
        failDownload(reply,
                     tr("Le journal d'activités n'a pas pu être téléchargé (%1).\n")
                         .arg(status ? QString::number(status) : reply->errorString()));
        return;
    }
    const QByteArray body = reply->readAll();
    // Both the declared type and the first bytes must say PDF, so an HTML page sent with status
    // 200 is refused. Matching the start of the type lets parameters such as "; charset=..."
    // through.
    if (!type.startsWith(QLatin1String("application/pdf"), Qt::CaseInsensitive) || !body.startsWith("%PDF-")) {
        OMBRIX_LOG_WARN << "activity log answer is not a PDF:" << type.left(40) << body.size();
        failDownload(reply, tr("Le serveur n'a pas envoyé de journal d'activités au format PDF.\n"));
        return;
    }

    const QString name = QString::fromUtf8(Maia::fileNameFromContentDisposition(reply->rawHeader("Content-Disposition")));
    const QString path = obxPDFPath(name);
    QFile file(path);
    // The order counts: an empty path is never opened. The flush forces buffered bytes out, so a
    // full disk shows up here and not after success was announced.
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(body) != body.size()
        || !file.flush()) {
        // Closed before removal because some systems refuse to delete an open file. No partial log
        // stays behind.
        file.close();
        if (!path.isEmpty())
            QFile::remove(path);
        failDownload(reply, tr("Erreur d'écriture du fichier : %1\n").arg(path));
        return;
    }
    file.close();
    reply->deleteLater();
    MaiaXmlRpcClient::endProgressWindow(m_progressBar);
    emit signalPDFDownloaded(path);
}
