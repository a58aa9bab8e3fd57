/*
 * Turns typing into a remote lookup: an edit of three characters or more restarts a single-shot
 * timer, its expiry sends the text over XML-RPC, and the reply replaces both the held cards and
 * the completer. m_lookupInFlight is raised with the call, and until the reply or the fault clears
 * it, further typing starts no timer. The wait cursor is pushed with the call too, and is popped
 * by the handler that answers or, failing that, by the destructor. A sign-on reported by the
 * manager chooses the address used by the calls after it.
 */
#include "ombrixvcardcombobox.h"

#include "maiaxmlrpcclient.h"
#include "ombrixapplicationv1.h"
#include "ombrixconstantsv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "vcardproperty.h"

#include <QApplication>
#include <QCompleter>
#include <QRegExpValidator>
#include <QTimer>

OmbrixVCardComboBox::OmbrixVCardComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // The line edit exists only in an editable combo box, and both the edit signal and
    // setCompleter() depend on it.
    setEditable(true);
    connect(this, &QComboBox::editTextChanged, this, &OmbrixVCardComboBox::obxEditText, Qt::UniqueConnection);
    m_completer = new QCompleter;
    m_spareCompleter = new QCompleter;
    m_validator = new QRegExpValidator(this);
    m_timer = new QTimer;
    m_timer->setSingleShot(true);
    m_timer->setInterval(1250);
    connect(m_timer, &QTimer::timeout, this, &OmbrixVCardComboBox::delayReached);
    m_client = new MaiaXmlRpcClient(QUrl(internetXmlEndpoint + QStringLiteral("login.php")), this);
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        obxSetNetworkAccessManager(app->networkAccessManager());
}

OmbrixVCardComboBox::~OmbrixVCardComboBox()
{
    // The timer was made without a parent, so nothing else would free it.
    delete m_timer;
    // Override cursors form an application-wide stack; a box destroyed during a lookup has to take
    // its own one off or the wait cursor would stay.
    if (m_lookupInFlight)
        QApplication::restoreOverrideCursor();
    // The box owns the completers it made; the one installed is also reachable here.
    if (completer() == m_completer || completer() == m_spareCompleter)
        setCompleter(nullptr);
    // These are QPointers, so one whose object is already gone reads null and the delete does
    // nothing.
    delete m_completer.data();
    delete m_spareCompleter.data();
    delete m_validator.data();
    delete m_client;
}

void OmbrixVCardComboBox::obxSetNetworkAccessManager(OmbrixNetworkAccessManagerV1 *manager)
{
    // The previous manager is cut off first, so that its sign-ons no longer change this box's
    // service address.
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    m_manager = manager;
    if (m_manager)
        connect(m_manager.data(), &OmbrixNetworkAccessManagerV1::ssoAuthStatus, this,
                &OmbrixVCardComboBox::slotSSOStatusChanged, Qt::UniqueConnection);
}

vCard OmbrixVCardComboBox::obxGetLastVCard() const
{
    // last() must not be called on an empty list, hence the blank card.
    return m_cards.isEmpty() ? vCard() : m_cards.last();
}

vCard OmbrixVCardComboBox::obxGetVCardFromFormattedName(QString name) const
{
    // The comparison is exact and case-sensitive, although the completer ignores case; among cards
    // of the same name the first wins.
    for (const vCard &card : m_cards) {
        OMBRIX_LOG_DEBUG << "vCard cherchee avec " << card.formattedName();
        if (card.formattedName() == name)
            return card;
    }
    return vCard();
}

bool OmbrixVCardComboBox::obxAddVCard(vCard card)
{
    // A card added here lasts until the next lookup reply, which empties the list.
    m_cards.append(card);
    return true;
}

vCard OmbrixVCardComboBox::obxGetVCardForText(const QList<vCard> &known) const
{
    const QString name = currentText().trimmed();
    if (name.isEmpty())
        return vCard();
    const vCard found = obxGetVCardFromFormattedName(name);
    // The search reports "not found" as a blank card, and since the typed name is not empty here,
    // an empty formatted name can only mean that.
    if (!found.formattedName().isEmpty())
        return found;
    for (const vCard &card : known) {
        if (card.formattedName() == name) {
            OMBRIX_LOG_TRACE << "person card already known:" << name;
            return card;
        }
    }
    OMBRIX_LOG_TRACE << "person card made from the typed name:" << name;
    // Built from properties, so that a ";" or ":" in the name stays text.
    vCard made;
    made.addProperty(vCardProperty(QStringLiteral("FN"), name));
    made.addProperty(vCardProperty::createName(QString(), name));
    return made;
}

void OmbrixVCardComboBox::obxEditText(QString entity)
{
    m_currentText = entity;
    if (m_currentText.size() < 3 || m_lookupInFlight)
        return;
    // Restarting the wait groups keystrokes: "Dup", "Dupo" and "Dupon" typed less than 1250 ms
    // apart lead to one call, sent with "Dupon".
    m_timer->stop();
    m_timer->start();
}

void OmbrixVCardComboBox::delayReached()
{
    m_timer->stop();
    // Picking a completion changes the edit text, which starts the timer again. The flag uses up
    // that expiry, so the chosen name is not looked up a second time.
    if (m_completionChosen) {
        m_completionChosen = false;
        return;
    }
    if (!m_manager || m_manager->obxGetSSOAuthStatus() != 1)
        return;
    m_lookupInFlight = true;
    m_client->call(QStringLiteral("ombrix.sso.getVcards"), {m_currentText}, this,
                   SLOT(rpcGetSearchVCard(QVariant &, QNetworkReply *)), this, SLOT(rpcFault(int, QString)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void OmbrixVCardComboBox::rpcGetSearchVCard(QVariant &v, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    QApplication::restoreOverrideCursor();
    m_cards.clear();
    QStringList names;
    const QVariantMap answer = v.toMap();
    // Members are read by the keys "0", "1", "2" up to the map's size minus one. An answer that is
    // not a map converts to an empty one, leaving no cards and no names.
    for (int i = 0; i < answer.size(); ++i) {
        const QVariant member = answer.value(QString::number(i));
        const QList<vCard> cards = vCard::fromByteArray(member.toMap().value(QStringLiteral("vcard")).toByteArray());
        // A missing member or one without a card offers nothing.
        if (cards.isEmpty())
            continue;
        // The card is kept even when its name is blank; it then gets no completion but can still
        // be returned by obxGetLastVCard().
        m_cards.append(cards.first());
        const QString name = cards.first().formattedName().trimmed();
        if (!name.isEmpty())
            names.append(name);
    }
    auto *next = new QCompleter(names, this);
    next->setCompletionRole(Qt::EditRole);
    next->setCaseSensitivity(Qt::CaseInsensitive);
    // The new completer is installed before the old one is scheduled for deletion, so the line
    // edit is not left without a live one.
    setCompleter(next);
    if (m_completer && m_completer != next)
        m_completer->deleteLater();
    m_completer = next;
    // Opens the popup at once, as the answer arrives after the keystroke that would normally open
    // it.
    next->complete();
    connect(next, QOverload<const QString &>::of(&QCompleter::activated), this,
            &OmbrixVCardComboBox::completerActivated);
    m_lookupInFlight = false;
}

void OmbrixVCardComboBox::completerActivated(QString value)
{
    Q_UNUSED(value)
    m_completionChosen = true;
}

void OmbrixVCardComboBox::rpcFault(int code, QString errorMessage)
{
    OMBRIX_LOG_DEBUG << "person lookup failed:" << code << errorMessage.left(80);
    // A failure has to undo the same two things as a reply: otherwise the wait cursor would stay
    // and the raised flag would block later lookups.
    QApplication::restoreOverrideCursor();
    m_lookupInFlight = false;
}

void OmbrixVCardComboBox::slotSSOStatusChanged(int code)
{
    if (code != 1 || !m_manager)
        return;
    // Each sign-on picks its service again: an account of the internet service signed on after
    // a school one must not have its lookups sent to the school server.
    const bool school = m_manager->obxGetSSOLogin().contains(QLatin1Char('@') + schoolServerHost);
    m_client->setUrl(QUrl((school ? schoolServerXmlEndpoint : internetXmlEndpoint) + QStringLiteral("login.php")));
}
