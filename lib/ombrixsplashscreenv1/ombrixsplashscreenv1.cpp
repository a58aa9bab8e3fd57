/*
 * Shows a frameless splash window with loading progress, then either opens the main window or
 * first asks the user to sign on or stay anonymous. Loading ends at the first of three events: the
 * fixed fallback delay, the duration given to startLoading(), or the identity being loaded.
 * slotFinChargement() lets just that first one through to finish(). With identity buttons wanted,
 * finish() builds them and clears the flag, so the next finish(), triggered by a click through
 * signalSessionAuthenticated, shows the main window and closes the splash. setMainWindow() must
 * therefore come before that point.
 */
#include "ombrixsplashscreenv1.h"

#include "ombrixapplicationv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <cmath>
#include <utility>

namespace {

const char *const kSplashPicture = ":/ombrixsplashscreenv1/splashscreen";

// Premultiplied, as a pixmap holds it: the conversion is then done here and in place.
QImage decodeSplashPicture()
{
    // A picture that cannot be read gives a null image, which stays null through the conversion;
    // the constructor then uses a fixed size and no mask.
    QImage image = QImageReader(QString::fromLatin1(kSplashPicture)).read();
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// Kept outside the unnamed namespace because Q_INIT_RESOURCE cannot be used inside one. The
// explicit call matters when the resources sit in a static library, where the linker may otherwise
// leave out their registration.
static void initSplashResources()
{
    Q_INIT_RESOURCE(ombrixsplashscreenv1);
}

// Status 1 alone counts as signed on; without an application object the answer is false.
static bool signedOn()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app && app->networkAccessManager()->obxGetSSOAuthStatus() == 1;
}

OmbrixSplashScreenV1::OmbrixSplashScreenV1(QWidget *parent, bool identityButtons, int mainWindowState)
    : QWidget(parent),
      m_mainWindowState(mainWindowState),
      m_identityButtons(identityButtons)
{
    // Must come before the picture and the version settings are read, as both live in these
    // resources.
    initSplashResources();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Closing the splash must not count as closing the last window, which would end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_TranslucentBackground);

    m_splash = QPixmap::fromImage(decodeSplashPicture());
    m_versionText = readVersionText();
    m_buttonFont = QFont(QApplication::font().family(), 22, QFont::DemiBold);
    m_buttonFont.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    m_avatar = new QLabel(this);
    m_avatar->hide();

    // Fallback when neither the loading time nor the identity ends the loading.
    QTimer::singleShot(10000, this, &OmbrixSplashScreenV1::slotFinChargement);

    // The size has to be settled before the window is centred below.
    setFixedSize(m_splash.isNull() ? QSize(869, 530) : m_splash.size());
    if (!m_splash.isNull())
        setMask(m_splash.mask());
    OmbrixApplicationV1::centerWidget(this);
    setStyleSheet(QStringLiteral("QPushButton{border-radius:10px;}"));
    setWindowTitle(QCoreApplication::applicationName());
    // Connected before setMainWindow() can add the main window's slot. Direct connections run in
    // the order they were made, so finish() shows the main window before that window learns the
    // chosen session type.
    connect(this, &OmbrixSplashScreenV1::signalSessionAuthenticated, this, &OmbrixSplashScreenV1::finish,
            Qt::UniqueConnection);
}

// The buttons and the timer exist only once finish() and startLoading() have run, hence the tests.
// The children still belong to this widget: the base destructor deletes them right afterwards, and
// a deleted object's pending deferred deletion goes with it, so nothing is freed twice.
OmbrixSplashScreenV1::~OmbrixSplashScreenV1()
{
    if (btnAuthenticated)
        btnAuthenticated->deleteLater();
    if (btnAnonymous)
        btnAnonymous->deleteLater();
    m_avatar->deleteLater();
    if (m_loadingTimer)
        m_loadingTimer->deleteLater();
}

void OmbrixSplashScreenV1::show()
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO;
    QWidget::show();
}

// Call it once per splash: each call creates another timer, and the percentage is not reset here.
// A duration running past the constructor's 10 second fallback is cut short by it.
void OmbrixSplashScreenV1::startLoading(int durationMs)
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO << durationMs;
    m_loadingDuration = durationMs;
    // Here, not in the constructor: the identity may be made only once the splash is painted.
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        connect(app->identities(), &OmbrixIdentitesV1::signalLoaded, this, &OmbrixSplashScreenV1::slotFinChargement,
                Qt::UniqueConnection);
    QTimer::singleShot(durationMs, this, &OmbrixSplashScreenV1::slotFinChargement);
    m_loadingTimer = new QTimer(this);
    connect(m_loadingTimer, &QTimer::timeout, this, &OmbrixSplashScreenV1::updateLoadingMessage);
    m_loadingTimer->start(1000);
}

void OmbrixSplashScreenV1::setMainWindow(QWidget *mainWindow)
{
    m_mainWindow = mainWindow;
    if (mainWindow) {
        // The text-based form is needed because the window is known here only as a QWidget. The
        // slot is looked up by name at run time, so renaming it in the main window breaks the link
        // with a warning, not a compile error.
        connect(this, SIGNAL(signalSessionAuthenticated(bool)), mainWindow, SLOT(slotSessionAuthenticated(bool)),
                Qt::UniqueConnection);
    }
}

void OmbrixSplashScreenV1::showMessage(QString message, int alignment)
{
    m_message = message;
    m_messageAlignment = alignment;
    // Paints at once instead of waiting for the event loop, so the text appears even while
    // start-up work keeps the loop busy.
    repaint();
}

void OmbrixSplashScreenV1::clearMessage()
{
    m_message.clear();
    repaint();
}

void OmbrixSplashScreenV1::setModeCentre(bool centre)
{
    // Only stored here: finish() reads it when it places the buttons, so set it before loading
    // ends.
    m_centre = centre;
}

void OmbrixSplashScreenV1::updateLoadingMessage()
{
    // Avoids a division by zero when no duration was given.
    if (m_loadingDuration <= 0)
        return;
    // Each tick adds its share of the duration: with 4000 ms and a 1000 ms interval the text shows
    // 25, 50, 75 and 100%, and the fifth tick reaches 125, which stops the timer and shows the
    // closing message.
    m_percentage += double(m_loadingTimer->interval()) / m_loadingDuration * 100.0;
    if (m_percentage <= 100.0) {
        showMessage(QObject::tr("Chargement en cours, merci de patienter ... %1%").arg(int(std::ceil(m_percentage))),
                    Qt::AlignBottom | Qt::AlignHCenter);
    } else {
        m_loadingTimer->stop();
        showMessage(QObject::tr("Chargement terminé.")
                        + QStringLiteral(" Version : %1").arg(QCoreApplication::applicationVersion())
                        + QStringLiteral("~revno284"),
                    Qt::AlignBottom | Qt::AlignHCenter);
    }
}

void OmbrixSplashScreenV1::slotFinChargement()
{
    // A second pass would call finish() with the button flag already cleared, opening the main
    // window before the user has chosen an identity.
    if (m_loadingFinished)
        return;
    m_loadingFinished = true;
    finish();
}

QString OmbrixSplashScreenV1::displayName() const
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    if (!app)
        return QString();
    return displayName(app->identities()->obxGetPrenom(), app->identities()->obxGetNom(),
                       app->networkAccessManager()->obxGetSSOLogin());
}

QString OmbrixSplashScreenV1::displayName(const QString &prenom, const QString &nom, const QString &login)
{
    // The surname is used only together with a first name. Without a first name the login up to
    // "@" stands in, so "user1@ecole" gives "user1".
    QString name = prenom;
    if (!name.isEmpty() && !nom.isEmpty())
        name += QLatin1Char(' ') + nom;
    if (name.isEmpty())
        name = login.section(QLatin1Char('@'), 0, 0);
    return name;
}

// Shrinks the font one point at a time until the text fits. The size is lowered before the first
// measure, so a 22 point font is first tried at 21. The font must be sized in points, since
// pointSize() is -1 for one sized in pixels. The text is changed through the pointer when it has
// to be shortened, so callers must set the label after this call.
QFont OmbrixSplashScreenV1::fitButtonFont(QFont font, QString *text)
{
    int w = 0;
    do {
        font.setPointSize(font.pointSize() - 1);
        w = QFontMetrics(font).boundingRect(*text).width();
    } while (w - 1 > kButtonTextWidth - 1 && font.pointSize() > kMinimumPointSize);
    // A name too long even at the smallest size keeps that size and is shortened.
    if (w - 1 > kButtonTextWidth - 1)
        *text = QFontMetrics(font).elidedText(*text, Qt::ElideRight, kButtonTextWidth);
    return font;
}

void OmbrixSplashScreenV1::showMainWindow()
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO << !m_mainWindow.isNull() << m_mainWindowState;
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->setWindowState(Qt::WindowStates(m_mainWindowState));
    }
}

void OmbrixSplashScreenV1::showAvatar(int width, QPoint position)
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    if (!app)
        return;
    const QPixmap photo = app->identities()->obxGetPhoto();
    // Without a photo the label keeps its former picture but is still moved and resized. The label
    // itself is made visible by finish(), not here.
    if (!photo.isNull())
        m_avatar->setPixmap(photo.scaledToWidth(width, Qt::SmoothTransformation));
    m_avatar->setGeometry(QRect(position, QSize(width, width)));
}

// Runs in two phases, chosen by m_identityButtons: the first builds the buttons and leaves the
// splash open, the second shows the main window and closes. The launched signal is emitted in
// both.
void OmbrixSplashScreenV1::finish()
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO << m_identityButtons;
    emit signalObxSplashScreenLaunched();
    if (!m_identityButtons) {
        showMainWindow();
        close();
        return;
    }

    const QColor normal(QStringLiteral("#ecf2f4"));
    auto makeButton = [&](const QString &name, const QString &picture) {
        OmbrixFlatBoutonV1 *b = new OmbrixFlatBoutonV1(this);
        b->setObjectName(name);
        b->setCouleursTexte(normal, QColor(Qt::white), QColor(Qt::white), QColor(Qt::lightGray));
        b->setIcones(QStringLiteral(":/button/") + picture,
                     QStringLiteral(":/button/") + picture + QStringLiteral("-over"),
                     QStringLiteral(":/button/") + picture + QStringLiteral("-pressed"), QString());
        b->setTextePaddingRight(15);
        return b;
    };

    const bool signed_ = signedOn();
    btnAuthenticated =
        makeButton(QStringLiteral("btnAuthenticated"), signed_ ? QStringLiteral("id") : QStringLiteral("authenticate"));
    // The button is created after the avatar and would cover it otherwise.
    btnAuthenticated->stackUnder(m_avatar);
    connect(btnAuthenticated, &OmbrixFlatBoutonV1::signalSurvolIn, this, &OmbrixSplashScreenV1::slotGrandAvatar,
            Qt::UniqueConnection);
    connect(btnAuthenticated, &OmbrixFlatBoutonV1::signalSurvolOut, this, &OmbrixSplashScreenV1::slotPetitAvatar,
            Qt::UniqueConnection);
    QString authText = signed_ ? displayName() : tr("Authentification");
    if (signed_) {
        showAvatar(56, QPoint(482, 210));
        m_avatar->show();
        // Replaces the size and position just given with those of the current layout, such as 54
        // pixels at (523, 213) when not centred.
        slotPetitAvatar();
    } else {
        btnAuthenticated->setEnabled(true);
    }

    // Fitted to the first button's text and shared by both, so the two labels have the same size.
    const QFont font = fitButtonFont(m_buttonFont, &authText);
    btnAuthenticated->setText(authText);
    btnAuthenticated->setFont(font);
    // Only the sizes are needed here: read from the pictures' headers, not decoded.
    const QSize buttonSize = QImageReader(QStringLiteral(":/button/authenticate")).size();
    btnAuthenticated->setFixedSize(buttonSize.isEmpty() ? QSize(373, 60) : buttonSize);

    btnAnonymous = makeButton(QStringLiteral("btnAnonymous"), QStringLiteral("anonymous"));
    btnAnonymous->setText(tr("Anonyme"));
    btnAnonymous->setFont(font);
    const QSize anonymousSize = QImageReader(QStringLiteral(":/button/anonymous")).size();
    btnAnonymous->setFixedSize(anonymousSize.isEmpty() ? QSize(373, 60) : anonymousSize);

    // The second button is placed from the first one's height. At 60 pixels, the centred layout
    // puts it at y = 60 - 1 + 196 = 255, 40 below the first button's end; the other layout puts it
    // at 275, leaving a gap of 5.
    const int h = btnAuthenticated->height();
    if (m_centre) {
        const QColor light(QStringLiteral("#99d2ff")), pressed(QStringLiteral("#328aec"));
        for (OmbrixFlatBoutonV1 *b : {btnAuthenticated, btnAnonymous}) {
            b->setCouleursFond(light, light, pressed, QColor(Qt::lightGray));
            b->setTexteAlignement(Qt::AlignLeft | Qt::AlignVCenter);
            b->setTextePaddingLeft(120);
        }
        btnAuthenticated->move((width() - btnAuthenticated->width()) / 2, 155);
        btnAnonymous->move((width() - btnAnonymous->width()) / 2, h - 1 + 196);
        // Relies on the sheet containing exactly "border: none"; with any other wording the
        // replacement changes nothing.
        btnAnonymous->applyStyleSheet(btnAnonymous->obxStyleSheet().replace(
            QStringLiteral("border: none"), QStringLiteral("border: 6px solid red;border-radius:5px")));
    } else {
        btnAuthenticated->setTexteAlignement(Qt::AlignRight | Qt::AlignVCenter);
        btnAnonymous->setTexteAlignement(Qt::AlignRight | Qt::AlignVCenter);
        btnAnonymous->setTextePaddingRight(15);
        btnAuthenticated->move(482, 210);
        btnAnonymous->move(482, h - 1 + 216);
    }
    // Children added to a window that is already visible stay hidden until shown explicitly.
    btnAuthenticated->show();
    btnAnonymous->show();

    QShortcut *anonymous = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")), this);
    connect(anonymous, &QShortcut::activated, btnAnonymous, &QPushButton::click);
    QShortcut *authenticated = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")), this);
    connect(authenticated, &QShortcut::activated, btnAuthenticated, &QPushButton::click);
    connect(btnAuthenticated, &QPushButton::clicked, this, &OmbrixSplashScreenV1::on_btnAuthenticated_clicked);
    connect(btnAnonymous, &QPushButton::clicked, this, &OmbrixSplashScreenV1::on_btnAnonymous_clicked);

    // Turns the next finish() into the closing phase.
    m_identityButtons = false;
    update();
}

void OmbrixSplashScreenV1::on_btnAuthenticated_clicked()
{
    // Disabling the splash disables both buttons, so neither a second click nor a shortcut can
    // start another choice.
    setEnabled(false);
    // finish() runs inside this emit and closes the splash, but deletion is deferred, so the
    // members used below are still valid.
    emit signalSessionAuthenticated(true);
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        app->networkAccessManager()->obxSSOLogin();
    if (m_mainWindow)
        m_mainWindow->setWindowState(Qt::WindowStates(m_mainWindowState));
}

void OmbrixSplashScreenV1::on_btnAnonymous_clicked()
{
    setEnabled(false);
    emit signalSessionAuthenticated(false);
    if (m_mainWindow)
        m_mainWindow->setWindowState(Qt::WindowStates(m_mainWindowState));
}

void OmbrixSplashScreenV1::slotChangeLogin()
{
    // Signs out first, so that the login starts from a closed session. The finish() below opens
    // the main window only if the buttons have already been offered.
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp()) {
        app->networkAccessManager()->obxSSOLogout();
        app->networkAccessManager()->obxSSOLogin();
    }
    finish();
}

void OmbrixSplashScreenV1::slotAfficheIdentite() {}

void OmbrixSplashScreenV1::slotGrandAvatar()
{
    // Without a signed-on user the button has no avatar to enlarge.
    if (!signedOn())
        return;
    if (m_centre)
        showAvatar(70, QPoint(219, 156));
    else
        showAvatar(60, QPoint(520, 209));
    m_avatar->setStyleSheet(QStringLiteral("background: transparent;"));
}

void OmbrixSplashScreenV1::slotPetitAvatar()
{
    if (!signedOn())
        return;
    if (m_centre)
        showAvatar(64, QPoint(222, 159));
    else
        showAvatar(54, QPoint(523, 213));
}

// Missing keys, or a missing file, fall back to the defaults given here; a spacing of 100 percent
// is the font's normal one.
OmbrixSplashScreenV1::VersionText OmbrixSplashScreenV1::readVersionText()
{
    QSettings conf(QStringLiteral(":/ombrixsplashscreenv1/conf"), QSettings::IniFormat);
    return VersionText{conf.value(QStringLiteral("pointsize"), 20).toInt(),
                       conf.value(QStringLiteral("family"), QStringLiteral("Liberation Sans")).toString(),
                       conf.value(QStringLiteral("percentagespacing"), 100).toDouble(),
                       QColor(conf.value(QStringLiteral("color"), QStringLiteral("#000000")).toString()),
                       QPoint(conf.value(QStringLiteral("abscissa"), 100).toInt(),
                              conf.value(QStringLiteral("ordinate"), 50).toInt())};
}

void OmbrixSplashScreenV1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.drawPixmap(rect(), m_splash);

    if (!m_centre) {
        QFont version = QApplication::font();
        version.setPointSize(m_versionText.pointSize);
        version.setWeight(QFont::Bold);
        version.setFamily(m_versionText.family);
        version.setLetterSpacing(QFont::PercentageSpacing, m_versionText.letterSpacing);
        const QFont previous = p.font();
        p.setFont(version);
        p.setPen(m_versionText.colour);
        const QString v = QCoreApplication::applicationVersion();
        // Drops the last part of the version: "3.1.4" is drawn as "3.1". Without a dot,
        // lastIndexOf() gives -1 and left(-1) returns the whole text.
        p.drawText(QRect(m_versionText.origin, QSize(220, 80)), v.left(v.lastIndexOf(QLatin1Char('.'))));
        // The message below is drawn with the widget's own font, not the version's.
        p.setFont(previous);
    }

    p.setPen(QColor(255, 25, 25));
    // Drawn last so that it lies over the picture. On an 869 x 530 splash the text area is 859 x
    // 520 from (0, 5), leaving 10 pixels on the right and 5 at the bottom.
    p.drawText(QRect(0, 5, width() - 10, height() - 10), m_messageAlignment, m_message);
}

void OmbrixSplashScreenV1::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The splash deletes itself on closing, so it must be created with new. Deferring the deletion
    // lets the click handler that led here finish first.
    deleteLater();
}
