/*
 * Looks typed text up in a vocabulary web service and keeps the terms of the last answer. Typing
 * restarts a single-shot timer when automatic search is on, Return starts the lookup when it is
 * off, and both end in delayReached(), which hands a URL to send(). One request runs at a time,
 * guarded by m_busy: send() sets it together with m_reply and the wait cursor, and
 * keywordsDownloaded() stores the terms, resets that state and emits the signal. A network manager
 * has to be present before a request, from the application object or the setter.
 */
#include "ombrixsearchkeywordslineedit.h"

#include "ombrixapplicationv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixsitesettingsv1.h"

#include <QApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QXmlStreamReader>

namespace {
const char *const kReplyName = "downloadKeywords";
// A vocabulary answer is a few kilobytes; anything far bigger is not one.
const qint64 kMaxAnswerBytes = 4 * 1024 * 1024;
} // namespace

OmbrixSearchKeywordsLineEdit::OmbrixSearchKeywordsLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        m_manager = app->networkAccessManager();
    // The timer gets no parent, so the destructor has to delete it.
    m_timer = new QTimer;
    m_timer->setSingleShot(true);
    connect(m_timer.data(), &QTimer::timeout, this, &OmbrixSearchKeywordsLineEdit::delayReached, Qt::UniqueConnection);
    connect(this, &QLineEdit::textChanged, this, &OmbrixSearchKeywordsLineEdit::obxTextChanged, Qt::UniqueConnection);
    connect(this, &QLineEdit::returnPressed, this, &OmbrixSearchKeywordsLineEdit::obxReturnPressed,
            Qt::UniqueConnection);
}

OmbrixSearchKeywordsLineEdit::~OmbrixSearchKeywordsLineEdit()
{
    delete m_timer.data();
    if (m_reply) {
        // Our slot must not run on a destroyed field.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->deleteLater();
    }
    // The finished slot is disconnected by now, so the wait cursor pushed in send() has to be
    // popped here, or the whole application would keep it.
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

void OmbrixSearchKeywordsLineEdit::obxSetAutoSearch(bool on, int delay)
{
    m_autoSearch = on;
    m_delay = delay;
}

QStringList OmbrixSearchKeywordsLineEdit::obxGetKeywordsDownloaded()
{
    return m_keywords.values();
}

QUrl OmbrixSearchKeywordsLineEdit::obxRequestUrl(const QString &task, const QString &argument)
{
    QUrl url(OmbrixSiteSettingsV1::keywordServiceBase());
    url.setScheme(QStringLiteral("http"));
    url.setPath(QStringLiteral("/vocabRameau/vocab/services.php"));
    // Percent-encoded here so that "&", "=" or "#" in the text stay inside the value.
    url.setQuery(QStringLiteral("task=") + QString::fromLatin1(QUrl::toPercentEncoding(task)) + QStringLiteral("&arg=")
                 + QString::fromLatin1(QUrl::toPercentEncoding(argument)));
    return url;
}

QMap<QString, QString> OmbrixSearchKeywordsLineEdit::obxParseAnswer(const QByteArray &body)
{
    QMap<QString, QString> terms;
    QXmlStreamReader xml(body);
    // One term at a time: the first child of each name inside the current <term>.
    int termDepth = -1;
    // Counts the open elements. With the root at 1 and a term at 2, termDepth becomes 2 and only
    // children at 3 are read; a term nested inside another is passed over together with its
    // children.
    int depth = 0;
    QString text, id, second;
    bool haveText = false, haveId = false, haveSecond = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringRef name = xml.name();
            if (name == QLatin1String("term")) {
                if (termDepth < 0) {
                    termDepth = depth;
                    text.clear();
                    id.clear();
                    second.clear();
                    haveText = haveId = haveSecond = false;
                }
            } else if (termDepth >= 0 && depth == termDepth + 1) {
                if (name == QLatin1String("string") && !haveText) {
                    text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    haveText = true;
                    // readElementText() has already consumed the end tag, so no EndElement token
                    // follows for this element and its level is taken back here.
                    --depth;
                } else if (name == QLatin1String("term_id") && !haveId) {
                    id = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    haveId = true;
                    --depth;
                } else if (name == QLatin1String("no_term_string") && !haveSecond) {
                    second = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    haveSecond = true;
                    --depth;
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == termDepth && xml.name() == QLatin1String("term")) {
                // An identifier 12 with both texts gives the keys "12" and "12b". A repeated
                // identifier replaces the earlier text.
                id.remove(QLatin1Char('|'));
                terms.insert(id, text);
                if (!second.isEmpty())
                    terms.insert(id + QLatin1Char('b'), second);
                termDepth = -1;
            }
            --depth;
        }
    }
    if (xml.hasError())
        return {}; // a body that does not parse reads as an answer without terms
    return terms;
}

void OmbrixSearchKeywordsLineEdit::obxTextChanged(QString search)
{
    m_lastText = search;
    if (m_lastText.size() < 3 || m_busy || !m_autoSearch)
        return;
    // Every accepted change starts the wait again, so with the default delay of 1250 ms a search
    // begins only after a typing pause of that length.
    m_timer->stop();
    m_timer->start(m_delay);
}

void OmbrixSearchKeywordsLineEdit::obxReturnPressed()
{
    if (!m_autoSearch)
        delayReached();
}

void OmbrixSearchKeywordsLineEdit::delayReached()
{
    m_timer->stop();
    if (m_busy)
        return;
    send(obxRequestUrl(QStringLiteral("search"), text()));
}

void OmbrixSearchKeywordsLineEdit::obxFetchDirectTerms(QString keyword)
{
    // A direct-terms request would take the place of a running search's reply.
    if (m_busy)
        return;
    // The lookup goes from text back to key: when several keys hold the same text, the first in
    // key order is used, and an unknown keyword sends nothing.
    for (auto it = m_keywords.constBegin(); it != m_keywords.constEnd(); ++it) {
        if (it.value() == keyword) {
            if (!it.key().isEmpty())
                send(obxRequestUrl(QStringLiteral("fetchDirectTerms"), it.key()));
            return;
        }
    }
}

void OmbrixSearchKeywordsLineEdit::send(const QUrl &url)
{
    if (!m_manager) {
        OMBRIX_LOG_WARN << "keyword search without a network manager";
        return;
    }
    QNetworkRequest request(url);
    // Qt takes a transfer timeout of zero as no timeout at all, so zero, negative and non-numeric
    // settings (toInt() gives 0) fall back to 20000 ms.
    const int timeout = QSettings().value(QStringLiteral("keywords/timeoutMs"), 20000).toInt();
    request.setTransferTimeout(timeout > 0 ? timeout : 20000);
    m_reply = m_manager->get(request);
    m_reply->setObjectName(QString::fromLatin1(kReplyName));
    // The answer is cut once it passes its cap, never held whole first.
    OmbrixNetworkAccessManagerV1::obxLimitSize(m_reply, kMaxAnswerBytes);
    m_busy = true;
    connect(m_reply, &QNetworkReply::finished, this, &OmbrixSearchKeywordsLineEdit::keywordsDownloaded,
            Qt::UniqueConnection);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void OmbrixSearchKeywordsLineEdit::keywordsDownloaded()
{
    QApplication::restoreOverrideCursor();
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply->objectName() != QLatin1String(kReplyName) || reply != m_reply)
        return;
    disconnect(m_reply, &QNetworkReply::finished, this, &OmbrixSearchKeywordsLineEdit::keywordsDownloaded);
    // Reads up to the cap of 4 MiB. Bytes still waiting after that mark the answer as incomplete.
    const QByteArray body = m_reply->read(kMaxAnswerBytes);
    // A transfer cut by its limits leaves a part of an answer: no terms from it.
    const bool whole = m_reply->error() == QNetworkReply::NoError && m_reply->bytesAvailable() == 0;
    m_keywords = whole ? obxParseAnswer(body) : QMap<QString, QString>();
    OMBRIX_LOG_DEBUG << "keyword answer:" << body.size() << "bytes," << m_keywords.size() << "terms";
    // The state is reset before the signal, so a connected slot can call obxFetchDirectTerms() at
    // once. The signal also follows a failed transfer, then with an empty term list.
    m_busy = false;
    m_reply->deleteLater();
    m_reply = nullptr;
    emit obxSignalKeywordsDownloaded();
}

void OmbrixSearchKeywordsLineEdit::rpcFault(int code, QString errorMessage)
{
    Q_UNUSED(code)
    Q_UNUSED(errorMessage)
    QApplication::restoreOverrideCursor();
    m_busy = false;
}
