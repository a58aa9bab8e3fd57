/*
 * Asks the update service once for all running processes of the program whether there is news, and
 * shows the answer in a message box. A shared memory segment serves as marker: the process that
 * creates it builds the request address from the machine's facts and sends it. The reply comes
 * back through the network manager's finished signal, which is disconnected at the first answer
 * and connected again for a single redirection. The facts come from one replaceable object, while
 * the rules over them are static functions that depend on their arguments alone.
 */
#include "ombrixapplicationv1.h"
#include "ombrixapplicationv1_p.h"

#include "ombrixloggerv1.h"
#include "ombrixmessageboxv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixnetworkthreadv1.h"
#include "ombrixplatformfactsv1.h"
#include "ombrixsitesettingsv1.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QNetworkRequest>
#include <QSettings>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QTextDocument>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QXmlStreamReader>

#include <cerrno>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

// Replies are recognised by this name, because the manager's finished signal also reports other
// requests sent through it.
const char *const updateReplyName = "OnlineUpdateRequest";
// Set on the reply that follows a redirection, so that a second one is not followed.
const char *const redirectedProperty = "obxUpdateRedirected";

// Release codenames taken over as they are (the spellings are the table's own).
const QStringList &debianUbuntuCodenames()
{
    static const QStringList names = {
        QStringLiteral("squeeze"), QStringLiteral("wheezy"),  QStringLiteral("jessy"),    QStringLiteral("sid"),
        QStringLiteral("dapper"),  QStringLiteral("hardy"),   QStringLiteral("lucid"),    QStringLiteral("precise"),
        QStringLiteral("trusty"),  QStringLiteral("warty"),   QStringLiteral("hoary"),    QStringLiteral("breezy"),
        QStringLiteral("edgy"),    QStringLiteral("feisty"),  QStringLiteral("gutsy"),    QStringLiteral("intrepid"),
        QStringLiteral("jaunty"),  QStringLiteral("karmik"),  QStringLiteral("maverick"), QStringLiteral("natty"),
        QStringLiteral("oneiric"), QStringLiteral("quantal"), QStringLiteral("raring"),   QStringLiteral("saucy")};
    return names;
}

// Linux Mint releases and the Ubuntu release each is built on, at the same position.
const QStringList &mintCodenames()
{
    // The position links this list with mintUbuntuBases(): nadia is at 1, and 1 there is quantal.
    // A name added here without its base would make at() run out of range.
    static const QStringList names = {QStringLiteral("maya"), QStringLiteral("nadia"), QStringLiteral("olivia")};
    return names;
}

const QStringList &mintUbuntuBases()
{
    static const QStringList names = {QStringLiteral("precise"), QStringLiteral("quantal"), QStringLiteral("raring")};
    return names;
}

const QStringList &rpmCodenames()
{
    static const QStringList names = {QStringLiteral("heisenbug")};
    return names;
}

// Returns a reference to the pointer, so that setPlatformFacts() can write it. The object stays
// the caller's, since nothing here deletes it, and it must outlive its use.
OmbrixPlatformFactsV1 *&installedFacts()
{
    static OmbrixPlatformFactsV1 *facts = nullptr;
    return facts;
}

OmbrixPlatformFactsV1 *facts()
{
    // The installed object is looked up at each call, so a replacement takes effect at the next
    // question, and null goes back to the machine's own facts.
    static OmbrixPlatformFactsV1 machine;
    OmbrixPlatformFactsV1 *installed = installedFacts();
    return installed ? installed : &machine;
}

// A service that accepts and never answers must not keep the request open; the setting
// "network/updateTimeoutMs" of the program's settings changes the limit.
constexpr int defaultUpdateTimeoutMs = 30000;

int updateTimeoutMs()
{
    bool ok = false;
    // A missing, non-numeric, zero or negative value falls back to 30000 ms; a value of 5000 is
    // taken as it is.
    const int ms = QSettings().value(QStringLiteral("network/updateTimeoutMs")).toInt(&ok);
    return ok && ms > 0 ? ms : defaultUpdateTimeoutMs;
}

QNetworkRequest updateRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // This limit concerns a transfer that stands still and starts again whenever data arrives. The
    // deadline in sendUpdateGet() covers the total time.
    request.setTransferTimeout(updateTimeoutMs());
    // Redirections are followed by the answer handler, under its own rules.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// The manager ends the request at its limit counted from the sending, however slowly the
// answer drips; the transfer stops once the answer outgrows any the check accepts.
QNetworkReply *sendUpdateGet(QNetworkAccessManager *manager, const QUrl &url)
{
    QNetworkRequest request = updateRequest(url);
    // The deadline is taken from the request's own timeout, so one setting governs both limits.
    OmbrixNetworkAccessManagerV1::obxSetDeadline(request, request.transferTimeout());
    QNetworkReply *reply = manager->get(request);
    reply->setObjectName(QString::fromLatin1(updateReplyName));
    OmbrixNetworkAccessManagerV1::obxLimitSize(reply, OmbrixPlatformFactsV1::maxAnswerSize);
    return reply;
}

// A marker left by a process stopped without its destructors (a kill, a crash) stays in the
// kernel until the machine restarts. It is free when nobody is attached to it or when the
// process that made it is gone. Qt keys its System V segment on the native key file ('Q').
int leftBehindMarker(const QString &nativeKey)
{
    // ftok() needs the key file to exist; without it there is no key by which to look for a
    // segment.
    const key_t key = ::ftok(QFile::encodeName(nativeKey).constData(), 'Q');
    if (key == -1)
        return -1;
    // Size 0 and no IPC_CREAT flag: the call looks up an existing segment and creates nothing.
    const int id = ::shmget(key, 0, 0);
    shmid_ds info{};
    if (id == -1 || ::shmctl(id, IPC_STAT, &info) != 0)
        return -1;
    // Signal 0 delivers nothing and just tests that the process exists. EPERM means that it exists
    // under another user, so only ESRCH counts as gone.
    const bool creatorGone = ::kill(info.shm_cpid, 0) == -1 && errno == ESRCH;
    // A segment with one attachment whose creator still runs gives -1 and is left alone. With no
    // attachment its id is returned even if the creator lives.
    return info.shm_nattch == 0 || creatorGone ? id : -1;
}

} // namespace

// ---- Platform facts of the machine -------------------------------------------------

OmbrixPlatformFactsV1::~OmbrixPlatformFactsV1() = default;

QList<OmbrixPlatformFactsV1::Interface> OmbrixPlatformFactsV1::interfaces() const
{
    QList<Interface> list;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &ni : all) {
        Interface i;
        i.up = ni.flags().testFlag(QNetworkInterface::IsUp);
        i.loopback = ni.flags().testFlag(QNetworkInterface::IsLoopBack);
        i.hardwareAddress = ni.hardwareAddress();
        const QList<QNetworkAddressEntry> entries = ni.addressEntries();
        for (const QNetworkAddressEntry &e : entries)
            i.entries.append({e.ip(), e.netmask(), e.broadcast()});
        list.append(i);
    }
    return list;
}

bool OmbrixPlatformFactsV1::fileExists(const QString &path) const
{
    return QFile::exists(path);
}

bool OmbrixPlatformFactsV1::readLines(const QString &path, QStringList *lines) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Lines are added to whatever the list already holds, and an empty file still counts as read.
    QTextStream in(&file);
    while (!in.atEnd())
        lines->append(in.readLine());
    return true;
}

QDateTime OmbrixPlatformFactsV1::executableCreated() const
{
    const QFileInfo info(QCoreApplication::applicationFilePath());
    // The birth time where the file system keeps one, else the last status change.
    return info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime();
}

QDateTime OmbrixPlatformFactsV1::now() const
{
    return QDateTime::currentDateTime();
}

void OmbrixPlatformFactsV1::openInBrowser(const QUrl &url)
{
    auto *thread = new OmbrixNetworkThreadV1(url);
    thread->start();
}

// ---- Rules --------------------------------------------------------------------------

QString OmbrixPlatformFactsV1::machineIdFrom(const QList<Interface> &interfaces)
{
    // Used when no interface qualifies, so that the id is never empty.
    QString text = QStringLiteral("000102030405");
    for (const Interface &i : interfaces) {
        if (!i.up || i.loopback)
            continue;
        // Each match overwrites the one before, so the last IPv4 address on an active,
        // non-loopback interface decides. The dot is what tells an IPv4 address from a plain IPv6
        // one.
        for (const AddressEntry &e : i.entries) {
            if (i.hardwareAddress != QLatin1String("00:00:00:00:00:00") && e.ip.toString().contains(QLatin1Char('.')))
                text = QString(i.hardwareAddress).remove(QLatin1Char(':')).toLower();
        }
    }
    // The twelve characters of the fallback become 24 by toHex() and 32 by toBase64(). Base64 over
    // hex digits yields neither a plus sign nor a slash, so the id stays one segment of the
    // request path.
    return QString::fromLatin1(text.toUtf8().toHex().toBase64());
}

bool OmbrixPlatformFactsV1::networkAddressFrom(const QList<Interface> &interfaces, QHostAddress *ip,
                                               QHostAddress *netmask, QString *hardwareAddress)
{
    // The outputs are written only on a match, all three for the same entry, and a later match
    // replaces an earlier one.
    bool found = false;
    for (const Interface &i : interfaces) {
        for (const AddressEntry &e : i.entries) {
            // An entry without a broadcast address, such as that of a point-to-point link, is
            // passed over.
            if (e.ip.protocol() != QAbstractSocket::IPv4Protocol || e.ip == QHostAddress(QStringLiteral("127.0.0.1"))
                || e.broadcast.isNull())
                continue;
            *ip = e.ip;
            netmask->setAddress(e.netmask.toString());
            *hardwareAddress = i.hardwareAddress;
            found = true;
        }
    }
    return found;
}

void OmbrixPlatformFactsV1::distributionFrom(const QStringList &lsbReleaseLines, QString *codename,
                                             QString *packageFormat)
{
    static const QRegularExpression codenameLine(QStringLiteral("DISTRIB_CODENAME=(.*)"));
    for (const QString &raw : lsbReleaseLines) {
        // The first known codename ends the search. A codename that is already filled on entry
        // blocks it altogether.
        if (!codename->isEmpty())
            break;
        const QRegularExpressionMatch match = codenameLine.match(raw.trimmed());
        // A line that does not match gives an empty candidate, which no table holds, so it changes
        // nothing. DISTRIB_CODENAME=nadia is at position 1 of the Mint table and gives quantal and
        // deb; DISTRIB_CODENAME=heisenbug gives heisenbug and rpm.
        const QString candidate = match.hasMatch() ? match.captured(1) : QString();
        if (debianUbuntuCodenames().contains(candidate)) {
            *codename = candidate.trimmed();
            *packageFormat = QStringLiteral("deb");
        } else if (mintCodenames().contains(candidate)) {
            *codename = mintUbuntuBases().at(mintCodenames().indexOf(candidate));
            *packageFormat = QStringLiteral("deb");
        } else if (rpmCodenames().contains(candidate)) {
            *codename = candidate.trimmed();
            *packageFormat = QStringLiteral("rpm");
        }
    }
}

QString OmbrixPlatformFactsV1::osStringFrom(const QString &codename, const QString &packageFormat)
{
    // The values quantal and deb give linux-quantal-deb-i386. An empty codename leaves two dashes
    // in a row, as in linux--rpm-i386.
    return QStringLiteral("linux-") + codename + QLatin1Char('-') + packageFormat + QStringLiteral("-i386");
}

QString OmbrixPlatformFactsV1::updateRequestPath(const QString &name, const QString &version, const QString &os,
                                                 const QString &codename, const QString &machineId, int ageInDays)
{
    // Base64 is taken over the decimal digits: 400 days gives NDAw, and 7 days gives Nw==.
    const QString age = QString::fromLatin1(QString::number(ageInDays).toUtf8().toBase64());
    return QStringLiteral("/application/") + name + QStringLiteral("/version/") + version + QStringLiteral("/os/") + os
        + QStringLiteral("/dist/") + codename + QStringLiteral("/format/xml/uid/") + machineId + QStringLiteral("/age/")
        + age + QLatin1Char('/');
}

bool OmbrixPlatformFactsV1::isOutdated(const QDateTime &created, const QDateTime &now)
{
    // The comparison is strict: at exactly 24 months the executable is not outdated yet.
    return created.addMonths(24) < now;
}

OmbrixPlatformFactsV1::UpdateAnswer OmbrixPlatformFactsV1::parseUpdateAnswer(const QByteArray &body)
{
    // The caller reads one byte beyond the limit, so a longer body arrives here with 1048577 bytes
    // and is refused instead of being parsed cut off.
    if (body.size() > maxAnswerSize)
        return UpdateAnswer();
    UpdateAnswer answer;
    QXmlStreamReader xml(body);
    int depth = 0;
    bool inApplication = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // The root is at depth 1, application at 2 and the fields at 3. The same names deeper
            // down or under another element are ignored.
            if (depth == 2) {
                inApplication = xml.name() == QLatin1String("application");
            } else if (depth == 3 && inApplication) {
                QString *field = nullptr;
                if (xml.name() == QLatin1String("title"))
                    field = &answer.title;
                else if (xml.name() == QLatin1String("link"))
                    field = &answer.link;
                else if (xml.name() == QLatin1String("description"))
                    field = &answer.description;
                else if (xml.name() == QLatin1String("language"))
                    field = &answer.language;
                // The text of nested elements is included, and a repeated field keeps its last
                // text.
                if (field) {
                    *field = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    --depth; // readElementText consumed the end tag
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2)
                inApplication = false;
            --depth;
        }
    }
    // Whatever was read before a syntax error is dropped, so a truncated answer has no title and
    // shows no message.
    if (xml.hasError())
        return UpdateAnswer();
    return answer;
}

bool OmbrixPlatformFactsV1::isFollowableRedirect(const QUrl &target)
{
    // The target must be resolved beforehand: a bare path has neither scheme nor host and is
    // refused.
    const QString scheme = target.scheme().toLower();
    return target.isValid() && !target.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// ---- The application's update check ------------------------------------------------

void OmbrixApplicationV1::setPlatformFacts(OmbrixPlatformFactsV1 *platformFacts)
{
    installedFacts() = platformFacts;
}

OmbrixPlatformFactsV1 *OmbrixApplicationV1::platformFacts()
{
    return facts();
}

QUrl OmbrixApplicationV1::updateRequestUrl()
{
    QString base = OmbrixSiteSettingsV1::updateServiceBase();
    // The path added below starts with a slash, so those at the end of the base are taken off.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const int age = executableAgeInDays();
    const QString uid = machineId();
    const QString codename = distributionCodename();
    const QString os = osString();
    return QUrl(base
                + OmbrixPlatformFactsV1::updateRequestPath(QCoreApplication::applicationName(),
                                                           QCoreApplication::applicationVersion(), os, codename, uid,
                                                           age));
}

void OmbrixApplicationV1::sendUpdateRequest()
{
    QSharedMemory *marker = d->updateRequestMemory;
    // create() fails on an object that is still attached, so a marker held from an earlier call in
    // this process is let go first.
    if (marker->isAttached())
        detachUpdateRequestMemory();

    // The existence of the segment is the message between the processes: whoever creates it sends
    // the request.
    bool created = marker->create(4, QSharedMemory::ReadWrite);
    if (!created && marker->error() == QSharedMemory::AlreadyExists) {
        // A marker still in use gives -1 and remains. Otherwise its removal frees the key, and the
        // second create() decides whether this process sends.
        const int stale = leftBehindMarker(marker->nativeKey());
        if (stale != -1) {
            OMBRIX_LOG_INFO << "update marker of a process that is gone: taken over";
            ::shmctl(stale, IPC_RMID, nullptr);
            created = marker->create(4, QSharedMemory::ReadWrite);
        }
    }
    if (created) {
        const QUrl url = updateRequestUrl();
        // The unique connection keeps a repeated call from handling the same reply twice.
        connect(d->networkAccessManager, &QNetworkAccessManager::finished, this,
                &OmbrixApplicationV1::slotOnlineUpdateRequest, Qt::UniqueConnection);
        QNetworkReply *reply = sendUpdateGet(d->networkAccessManager, url);
        connect(reply, &QNetworkReply::errorOccurred, this, &OmbrixApplicationV1::slotReplyError, Qt::UniqueConnection);
        if (marker->lock())
            *static_cast<qint32 *>(marker->data()) = 1;
    } else if (marker->error() == QSharedMemory::AlreadyExists) {
        // Another process of this program sent the request already.
        if (marker->attach(QSharedMemory::ReadWrite) && marker->lock()) {
            const qint32 value = *static_cast<const qint32 *>(marker->constData());
            Q_UNUSED(value)
        }
    }
    marker->unlock();

    // Reached in each process, whether or not it sent the request: an executable past the age
    // limit opens the update address in the browser.
    OmbrixPlatformFactsV1 *platform = facts();
    if (OmbrixPlatformFactsV1::isOutdated(platform->executableCreated(), platform->now()))
        platform->openInBrowser(updateRequestUrl());
}

int OmbrixApplicationV1::executableAgeInDays()
{
    OmbrixPlatformFactsV1 *platform = facts();
    // daysTo() compares calendar dates and ignores the time of day, so from 23:59 to 00:01 counts
    // as one day.
    return int(platform->executableCreated().daysTo(platform->now()));
}

QString &OmbrixApplicationV1::machineId()
{
    // Worked out anew at each call, since interfaces come and go. The reference leads to the
    // stored text, which the next call overwrites.
    d->machineId = OmbrixPlatformFactsV1::machineIdFrom(facts()->interfaces());
    return d->machineId;
}

OmbrixApplicationV1::NetworkAddress &OmbrixApplicationV1::networkAddress()
{
    OmbrixPlatformFactsV1::networkAddressFrom(facts()->interfaces(), &d->networkAddress.ip, &d->networkAddress.netmask,
                                              &d->networkAddress.hardwareAddress);
    return d->networkAddress;
}

QString &OmbrixApplicationV1::distributionCodename()
{
    // Kept once found. While the codename is empty each call runs the detection again, for
    // instance when only the Fedora file exists.
    if (d->distributionCodename.isEmpty())
        detectDistribution();
    return d->distributionCodename;
}

QString &OmbrixApplicationV1::packageFormat()
{
    if (d->packageFormat.isEmpty())
        detectDistribution();
    return d->packageFormat;
}

QString &OmbrixApplicationV1::osString()
{
    // Either call may run the detection, which fills both fields where it can, so their order does
    // not matter.
    const QString format = packageFormat();
    const QString codename = distributionCodename();
    d->osString = OmbrixPlatformFactsV1::osStringFrom(codename, format);
    return d->osString;
}

void OmbrixApplicationV1::detectDistribution()
{
    // /etc/lsb-release takes precedence. The Fedora file is looked at only when the other is
    // absent, and it gives the package format without a codename.
    OmbrixPlatformFactsV1 *platform = facts();
    if (platform->fileExists(QStringLiteral("/etc/lsb-release"))) {
        QStringList lines;
        if (!platform->readLines(QStringLiteral("/etc/lsb-release"), &lines))
            return;
        OmbrixPlatformFactsV1::distributionFrom(lines, &d->distributionCodename, &d->packageFormat);
    } else if (platform->fileExists(QStringLiteral("/etc/fedora-release"))) {
        d->packageFormat = QStringLiteral("rpm");
    }
}

void OmbrixApplicationV1::slotOnlineUpdateRequest(QNetworkReply *reply)
{
    // Replies to other requests are not touched, and the connection stays in place for the awaited
    // one.
    if (!reply || reply->objectName() != QLatin1String(updateReplyName))
        return;
    // One connection serves one answer; the redirection branch below connects again for the
    // request it sends.
    disconnect(d->networkAccessManager, &QNetworkAccessManager::finished, this,
               &OmbrixApplicationV1::slotOnlineUpdateRequest);
    // slotReplyError() may ask for the deletion as well. Several deleteLater() calls still delete
    // the object once.
    if (reply->error() != QNetworkReply::NoError) {
        reply->deleteLater();
        return;
    }

    // Without an HTTP status the attribute converts to 0, and the last branch merely frees the
    // reply.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status <= 299) {
        const OmbrixPlatformFactsV1::UpdateAnswer answer =
            OmbrixPlatformFactsV1::parseUpdateAnswer(reply->read(OmbrixPlatformFactsV1::maxAnswerSize + 1));
        // A refused or malformed answer comes back without a title, so it ends here in silence.
        if (!answer.title.isEmpty()) {
            const QWidgetList tops = QApplication::topLevelWidgets();
            QWidget *parent = tops.isEmpty() ? nullptr : tops.last();
            // The service's texts are shown as they are written, never as live markup.
            auto *box = new OmbrixMessageBoxV1(answer.title.toHtmlEscaped(),
                                               Qt::convertFromPlainText(answer.description), true, parent);
            box->setObjectName(QStringLiteral("OnlineUpdateMessage"));
            box->show();
            // The end is signalled by the destruction of the box, not by its hiding.
            connect(box, &QObject::destroyed, this, &OmbrixApplicationV1::signalApplicationMessageEnd,
                    Qt::UniqueConnection);
            emit signalApplicationMessageStart();
        }
        reply->deleteLater();
    } else if (status >= 300 && status <= 399) {
        // A relative location such as /fr/ is resolved against the address of the reply. An empty
        // one would resolve to that same address, so it is tested on its own.
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        const QUrl target = reply->url().resolved(location);
        // One redirection, to a web page only; its answer is handled like the first one.
        if (!reply->property(redirectedProperty).toBool() && !location.isEmpty()
            && OmbrixPlatformFactsV1::isFollowableRedirect(target)) {
            QNetworkReply *next = sendUpdateGet(d->networkAccessManager, target);
            // The mark makes a redirection in the next answer end the check, so two services
            // pointing at each other cannot cause a loop.
            next->setProperty(redirectedProperty, true);
            connect(next, &QNetworkReply::errorOccurred, this, &OmbrixApplicationV1::slotReplyError,
                    Qt::UniqueConnection);
            connect(d->networkAccessManager, &QNetworkAccessManager::finished, this,
                    &OmbrixApplicationV1::slotOnlineUpdateRequest, Qt::UniqueConnection);
        }
        reply->deleteLater();
    } else {
        reply->deleteLater();
    }
}

void OmbrixApplicationV1::slotReplyError(QNetworkReply::NetworkError code)
{
    Q_UNUSED(code)
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    // sender() is null when the slot is called directly instead of through a signal.
    if (!reply)
        return;
    // Qt reports the end of a failed request in a later event: a reply deleted now, before it,
    // would never finish, and whoever waits for the end of the update request would wait forever.
    if (reply->isFinished())
        reply->deleteLater();
    else
        connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater, Qt::UniqueConnection);
}
