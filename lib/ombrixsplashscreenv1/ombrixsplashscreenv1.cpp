#include "ombrixsplashscreenv1.h"

#include "ombrixapplicationv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QTimer>
#include <cmath>

static bool signedOn()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app && app->networkAccessManager()->obxGetSSOAuthStatus() == 1;
}

OmbrixSplashScreenV1::OmbrixSplashScreenV1(QWidget *parent, bool identityButtons, int mainWindowState)
    : QWidget(parent), m_mainWindowState(mainWindowState), m_identityButtons(identityButtons)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_TranslucentBackground);

    m_buttonFont = QFont(QApplication::font().family(), 22, QFont::DemiBold);
    m_buttonFont.setLetterSpacing(QFont::AbsoluteSpacing, -1);

    // Fallback when neither the loading time nor the identity ends the loading.
    QTimer::singleShot(10000, this, &OmbrixSplashScreenV1::slotFinChargement);
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        connect(app->identities(), &OmbrixIdentitesV1::signalLoaded,
                this, &OmbrixSplashScreenV1::slotFinChargement, Qt::UniqueConnection);

    setFixedSize(869, 530);
    OmbrixApplicationV1::centerWidget(this);
    setStyleSheet(QStringLiteral("QPushButton{border-radius:10px;}"));
    setWindowTitle(QCoreApplication::applicationName());
    connect(this, &OmbrixSplashScreenV1::signalSessionAuthenticated,
            this, &OmbrixSplashScreenV1::finish, Qt::UniqueConnection);
}

OmbrixSplashScreenV1::~OmbrixSplashScreenV1()
{
}

void OmbrixSplashScreenV1::show()
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO;
    QWidget::show();
}

void OmbrixSplashScreenV1::startLoading(int durationMs)
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO << durationMs;
    m_loadingDuration = durationMs;
    QTimer::singleShot(durationMs, this, &OmbrixSplashScreenV1::slotFinChargement);
    m_loadingTimer = new QTimer(this);
    connect(m_loadingTimer, &QTimer::timeout, this, &OmbrixSplashScreenV1::updateLoadingMessage);
    m_loadingTimer->start(1000);
}

void OmbrixSplashScreenV1::setMainWindow(QWidget *mainWindow)
{
    m_mainWindow = mainWindow;
    if (mainWindow) {
        connect(this, SIGNAL(signalSessionAuthenticated(bool)),
                mainWindow, SLOT(slotSessionAuthenticated(bool)), Qt::UniqueConnection);
    }
}

void OmbrixSplashScreenV1::showMessage(QString message, int alignment)
{
    m_message = message;
    m_messageAlignment = alignment;
    repaint();
}

void OmbrixSplashScreenV1::updateLoadingMessage()
{
    if (m_loadingDuration <= 0)
        return;
    m_percentage += double(m_loadingTimer->interval()) / m_loadingDuration * 100.0;
    if (m_percentage <= 100.0) {
        showMessage(QObject::tr("Chargement en cours, merci de patienter ... %1%")
                    .arg(int(std::ceil(m_percentage))), Qt::AlignBottom | Qt::AlignHCenter);
    } else {
        m_loadingTimer->stop();
        showMessage(QObject::tr("Chargement terminé.") + QStringLiteral(" Version : %1")
                    .arg(QCoreApplication::applicationVersion()) + QStringLiteral("~revno284"),
                    Qt::AlignBottom | Qt::AlignHCenter);
    }
}

void OmbrixSplashScreenV1::slotFinChargement()
{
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
    QString name = app->identities()->obxGetPrenom();
    if (!name.isEmpty() && !app->identities()->obxGetNom().isEmpty())
        name += QLatin1Char(' ') + app->identities()->obxGetNom();
    if (name.isEmpty())
        name = app->networkAccessManager()->obxGetSSOLogin().section(QLatin1Char('@'), 0, 0);
    return name;
}

void OmbrixSplashScreenV1::showMainWindow()
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO << !m_mainWindow.isNull() << m_mainWindowState;
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->setWindowState(Qt::WindowStates(m_mainWindowState));
    }
}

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
    auto makeButton = [&](const QString &name, const QString &text, const QColor &background) {
        OmbrixFlatBoutonV1 *b = new OmbrixFlatBoutonV1(this);
        b->setObjectName(name);
        b->setCouleursTexte(normal, QColor(Qt::white), QColor(Qt::white), QColor(Qt::lightGray));
        b->setCouleursFond(background, background.lighter(120), background.darker(120), QColor(Qt::lightGray));
        b->setBorderRadius(10);
        b->setTexteAlignement(Qt::AlignRight | Qt::AlignVCenter);
        b->setTextePaddingRight(15);
        b->setText(text);
        b->setFixedSize(373, 60);
        return b;
    };

    const QString authText = signedOn() ? displayName() : tr("Authentification");
    btnAuthenticated = makeButton(QStringLiteral("btnAuthenticated"), authText, QColor(QStringLiteral("#2f7fc1")));
    btnAnonymous = makeButton(QStringLiteral("btnAnonymous"), tr("Anonyme"), QColor(QStringLiteral("#e07b39")));

    // The largest font below 22 points in which the identity text fits.
    QFont font = m_buttonFont;
    int w = 0;
    do {
        font.setPointSize(font.pointSize() - 1);
        w = QFontMetrics(font).boundingRect(btnAuthenticated->text()).width();
    } while (w - 1 > 298 && font.pointSize() > 6);
    btnAuthenticated->setFont(font);
    btnAnonymous->setFont(font);

    btnAuthenticated->move(482, 210);
    btnAnonymous->move(482, btnAuthenticated->height() - 1 + 216);
    btnAuthenticated->show();
    btnAnonymous->show();

    QShortcut *anonymous = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+P")), this);
    connect(anonymous, &QShortcut::activated, btnAnonymous, &QPushButton::click);
    QShortcut *authenticated = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")), this);
    connect(authenticated, &QShortcut::activated, btnAuthenticated, &QPushButton::click);
    connect(btnAuthenticated, &QPushButton::clicked, this, &OmbrixSplashScreenV1::on_btnAuthenticated_clicked);
    connect(btnAnonymous, &QPushButton::clicked, this, &OmbrixSplashScreenV1::on_btnAnonymous_clicked);

    m_identityButtons = false;
    update();
}

void OmbrixSplashScreenV1::on_btnAuthenticated_clicked()
{
    setEnabled(false);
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

void OmbrixSplashScreenV1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Our own picture: a rounded card with a small dot-to-dot drawing.
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 28, 28);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(QStringLiteral("#1f4e79")));
    sky.setColorAt(1, QColor(QStringLiteral("#3b8fd0")));
    p.fillPath(card, sky);

    const QPointF dots[] = {{120, 330}, {190, 190}, {270, 260}, {350, 130}, {420, 300}};
    p.setPen(QPen(QColor(255, 255, 255, 200), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 5; ++i)
        p.drawLine(dots[i - 1], dots[i]);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(QStringLiteral("#ffcc33")));
        p.setPen(Qt::NoPen);
        p.drawEllipse(dots[i], 14, 14);
        p.setPen(QColor(QStringLiteral("#1f4e79")));
        QFont n = font();
        n.setBold(true);
        n.setPointSize(12);
        p.setFont(n);
        p.drawText(QRectF(dots[i].x() - 14, dots[i].y() - 14, 28, 28), Qt::AlignCenter, QString::number(i + 1));
    }

    QFont title = QApplication::font();
    title.setPointSize(34);
    title.setBold(true);
    p.setPen(Qt::white);
    p.setFont(title);
    p.drawText(QRect(60, 40, width() - 120, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Grovane Dotline"));
    QFont version = QApplication::font();
    version.setPointSize(20);
    p.setFont(version);
    const QString v = QCoreApplication::applicationVersion();
    p.drawText(QRect(60, 105, 220, 40), Qt::AlignLeft | Qt::AlignVCenter, v.left(v.lastIndexOf(QLatin1Char('.'))));

    p.setPen(QColor(255, 25, 25));
    p.setFont(QApplication::font());
    p.drawText(QRect(0, 5, width() - 10, height() - 10), m_messageAlignment, m_message);
}

void OmbrixSplashScreenV1::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    deleteLater();
}
