/*
 * Shows the program's about window: tabs with built-in pages, read from resources in the current
 * language, and tabs whose news feeds are downloaded when first opened. Opening a feed tab, by
 * hand or from the help menu, ends in requestFeed(), which sends the request and remembers the
 * reply. The manager's finished signal leads through one slot per feed to finishFeed(), which
 * parses the body into a shared document and renders it as RSS or Atom. A language change reads
 * the language again, then the texts and pages, and leaves downloaded feeds alone.
 */
#include "ombrixaproposv1.h"

#include "ombrixapplicationv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixnetworkthreadv1.h"
#include "ombrixsitesettingsv1.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScrollBar>
#include <QSettings>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QXmlStreamReader>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside the anonymous
// one below. Without the call, resources linked in from a static library can be missing at run
// time, and pages, icons and style would not be found.
static void initAproposResources()
{
    Q_INIT_RESOURCE(ombrixaproposv1);
}

namespace {

// A feed is a page of news: anything far larger or deeper is not one, and would only
// cost memory and time to parse.
constexpr qint64 kFeedBytesMax = 4 * 1024 * 1024;
// A feed nested 64 elements deep is accepted, one nested 65 deep is refused.
constexpr int kFeedDepthMax = 64;
constexpr int kDefaultFeedTimeoutMs = 20000;

int feedTimeoutMs()
{
    // Only a positive whole number replaces the default: a missing key, a word, 0 or -1 gives
    // 20000 ms.
    bool ok = false;
    const int ms = QSettings().value(QStringLiteral("network/feedTimeoutMs")).toInt(&ok);
    return ok && ms > 0 ? ms : kDefaultFeedTimeoutMs;
}

QString withoutTrailingSlash(QString base)
{
    // Callers append paths that start with a slash. However many slashes end the base, all are
    // taken off.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

bool isWebLink(const QString &link)
{
    // Strict mode refuses a malformed address instead of repairing it. The tests on host and
    // scheme leave out relative links as well as mailto: and javascript: ones.
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool withinDepth(const QByteArray &body, int maxDepth)
{
    // A stream reader builds no tree, so the depth is known before QDomDocument has to hold the
    // whole feed. A syntax error ends the loop and gives true; setContent() in parseFeed() then
    // refuses the body.
    QXmlStreamReader reader(body);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return true;
}

QString firstChildText(const QDomElement &element)
{
    // Reads the first child alone, be it text or CDATA: where a nested element follows the text,
    // just the part before it comes back. An empty element gives an empty string.
    return element.firstChild().toCharacterData().data();
}

// The program's language, which the language menu sets; the system's without an application.
QString interfaceLanguage()
{
    // A locale such as fr_FR is cut to fr, the form used in the page names and the feed addresses.
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        return app->language().section(QLatin1Char('_'), 0, 0);
    return QLocale::system().name().section(QLatin1Char('_'), 0, 0);
}

QString longName()
{
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        return app->longName();
    return QCoreApplication::applicationName();
}

} // namespace

OmbrixAproposV1::OmbrixAproposV1(QWidget *parent)
    : QWidget(parent),
      m_form(new Form)
{
    // Must come first: setupForm() names icons, loadPages() reads pages and applyStyle() opens a
    // configuration, all of them from these resources.
    initAproposResources();
    setupForm();
    // Set before retranslateForm(), which puts it in the forum link, and before loadPages(), which
    // chooses the files by it.
    m_language = interfaceLanguage();
    retranslateForm();

    m_resourcesRequested = m_forumRequested = m_newsRequested = false;
    // Without an application object there is no manager to ask, a case that requestFeed() tests
    // for.
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        m_networkManager = app->networkAccessManager();

    loadPages();

    // removeTab() takes the page out of the tabs without deleting it, so the forum widgets stay
    // valid for the code that still writes to them. From here on indexOf() gives -1 for this page,
    // and the code that looks up tabs has to accept that.
    m_form->tabWidget->removeTab(m_form->tabWidget->indexOf(m_form->tabForum));
    // The help page is built in, so opening the window downloads nothing.
    m_form->tabWidget->setCurrentWidget(m_form->tabHelp);
    connect(this, &OmbrixAproposV1::signalObxAproposSetindex, this, &OmbrixAproposV1::slotObxAproposChangeTab,
            Qt::UniqueConnection);
    applyStyle();

    OmbrixFlatBoutonV1 *close = m_form->btnAproposClose;
    close->setTexteAlignement(Qt::AlignBottom | Qt::AlignHCenter);
    // Measured after applyStyle(), which can change the button's text. The minimum height is then
    // set to the same value as the minimum width.
    const int width = QFontMetrics(close->font()).boundingRect(close->text()).width();
    close->setMinimumWidth(width);
    close->setMinimumHeight(close->minimumWidth());
}

OmbrixAproposV1::~OmbrixAproposV1()
{
    // Frees the structure that holds the pointers. The widgets belong to this widget's child tree
    // and are deleted by QWidget.
    delete m_form;
}

void OmbrixAproposV1::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixAproposV1"));
    resize(932, 663);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_form->tabWidget = new QTabWidget(this);
    m_form->tabWidget->setObjectName(QStringLiteral("tabWidget"));
    // The tabs span both rows. The close button takes the top right cell, and the spacer in the
    // cell below pushes it up.
    grid->addWidget(m_form->tabWidget, 0, 0, 2, 1);

    m_form->btnAproposClose = new OmbrixFlatBoutonV1(this);
    OmbrixFlatBoutonV1 *close = m_form->btnAproposClose;
    close->setObjectName(QStringLiteral("btnAproposClose"));
    close->setMinimumSize(48, 48);
    close->setMaximumSize(48, 48);
    QFont andika(QStringLiteral("Andika Basic"));
    close->setFont(andika);
    close->setFlat(true);
    close->setAutoFillBackground(false);
    close->setIconeNormale(QStringLiteral(":/ombrixaproposv1/buttons/close"));
    close->setIconeSurvol(QStringLiteral(":/ombrixaproposv1/buttons/closeHover"));
    close->setIconePressed(QStringLiteral(":/ombrixaproposv1/buttons/closePressed"));
    close->setBackgroundAlignement(QStringLiteral("center top"));
    grid->addWidget(close, 0, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);

    // Builds one tab around a text browser, hands the browser back through the pointer and returns
    // the tab. Tabs are added in the order of the calls, which fixes their indexes: presentation
    // is 0 and news is 3. Titles stay empty until retranslateForm().
    auto page = [this](const char *pageName, const char *browserName, QTextBrowser **browser) {
        auto *tab = new QWidget;
        tab->setObjectName(QLatin1String(pageName));
        auto *layout = new QGridLayout(tab);
        *browser = new QTextBrowser(tab);
        (*browser)->setObjectName(QLatin1String(browserName));
        (*browser)->setFrameShape(QFrame::NoFrame);
        layout->addWidget(*browser, 0, 0, 1, 2);
        m_form->tabWidget->addTab(tab, QString());
        return tab;
    };
    m_form->tabPresentation = page("tabPresentation", "textPresentation", &m_form->textPresentation);
    m_form->textPresentation->setOpenExternalLinks(true);
    m_form->textPresentation->setOpenLinks(true);
    m_form->tabHelp = page("tabHelp", "textHelp", &m_form->textHelp);
    m_form->textHelp->setFont(andika);
    m_form->textHelp->setOpenExternalLinks(true);
    m_form->tabResources = page("tabResources", "textResources", &m_form->textResources);
    m_form->textResources->setOpenExternalLinks(true);
    m_form->tabNews = page("tabNews", "textNews", &m_form->textNews);
    m_form->textNews->setStyleSheet(QStringLiteral("h1{color: rgb(255, 0, 0);}"));
    m_form->textNews->setOpenExternalLinks(true);
    m_form->tabForum = page("tabForum", "textForum", &m_form->textForum);
    m_form->textForum->setOpenExternalLinks(true);
    m_form->lblPosezVotreQuestion = new QLabel(m_form->tabForum);
    m_form->lblPosezVotreQuestion->setObjectName(QStringLiteral("lblPosezVotreQuestion"));
    m_form->lblPosezVotreQuestion->setTextFormat(Qt::RichText);
    m_form->lblPosezVotreQuestion->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                                           | Qt::LinksAccessibleByKeyboard);
    // The browser covers columns 0 and 1 of the first row, and the label goes under it in column
    // 1.
    static_cast<QGridLayout *>(m_form->tabForum->layout())->addWidget(m_form->lblPosezVotreQuestion, 1, 1);
    m_form->tabContribute = page("tabContribute", "textContribute", &m_form->textContribute);
    m_form->textContribute->setOpenExternalLinks(true);

    m_form->tabAbout = new QWidget;
    m_form->tabAbout->setObjectName(QStringLiteral("tabAbout"));
    auto *aboutLayout = new QGridLayout(m_form->tabAbout);
    m_form->lblAbout = new QLabel(m_form->tabAbout);
    m_form->lblAbout->setObjectName(QStringLiteral("lblAbout"));
    aboutLayout->addWidget(m_form->lblAbout, 0, 0);
    m_form->textAbout = new QTextBrowser(m_form->tabAbout);
    m_form->textAbout->setObjectName(QStringLiteral("textAbout"));
    m_form->textAbout->setFrameShape(QFrame::NoFrame);
    aboutLayout->addWidget(m_form->textAbout, 0, 1);
    m_form->tabWidget->addTab(m_form->tabAbout, QString());

    setWindowTitle(tr("A Propos du logiciel"));
    // Before the slots are connected, so that no feed is asked for here.
    m_form->tabWidget->setCurrentIndex(3);
    connect(m_form->tabWidget, &QTabWidget::currentChanged, this, &OmbrixAproposV1::on_tabWidget_currentChanged);
    connect(m_form->lblPosezVotreQuestion, &QLabel::linkActivated, this,
            &OmbrixAproposV1::on_lblPosezVotreQuestion_linkActivated);
    connect(m_form->btnAproposClose, &QAbstractButton::clicked, this, &OmbrixAproposV1::on_btnAproposClose_clicked);
}

void OmbrixAproposV1::retranslateForm()
{
    setWindowTitle(tr("A propos de") + QLatin1Char(' ') + longName() + QLatin1Char(' ')
                   + QCoreApplication::applicationVersion());
    m_form->btnAproposClose->setText(tr("&Fermer"));
    m_form->btnAproposClose->setToolTip(tr("Fermer la boite à propos"));
    // Titles are matched to pages and not to positions, so removing or moving a tab does not shift
    // them.
    const struct
    {
        QWidget *page;
        QString title;
    } tabs[] = {
        {m_form->tabPresentation, tr("Présentation")},
        {m_form->tabHelp, tr("Aide intégrée")},
        {m_form->tabResources, tr("Ressources")},
        {m_form->tabNews, tr("Nouveautés")},
        {m_form->tabForum, tr("Forum")},
        {m_form->tabContribute, tr("Contribuez")},
        {m_form->tabAbout, tr("À propos")},
    };
    for (const auto &tab : tabs) {
        const int index = m_form->tabWidget->indexOf(tab.page);
        // A page that is no longer among the tabs, such as the forum, gives -1 and is passed over.
        if (index >= 0)
            m_form->tabWidget->setTabText(index, tab.title);
    }
    m_form->textContribute->setHtml(
        tr("<h3>Soutenez le projet</h3>"
           "<ol>"
           "<li>Faites appel aux services de l'éditeur pour vos formations et vos déploiements "
           "(<a href='https://www.nubrant.example/services'>nos services</a>).</li>"
           "<li>Faites un don à l'association des utilisateurs "
           "(<a href='https://asso.nubrant.example/don'>faire un don</a>).</li>"
           "<li>Aidez les autres utilisateurs sur le forum "
           "(<a href='https://forum.nubrant.example/'>le forum</a>).</li>"
           "<li>Traduisez le logiciel dans votre langue : écrivez à la liste de diffusion des développeurs "
           "(<a href='https://listes.nubrant.example/dev'>la liste</a>).</li>"
           "<li>Parlez-en autour de vous !</li>"
           "</ol>"));
    // A feed page keeps what its feed brought once it was asked for.
    const QString placeholder = tr("Le contenu de cette page est téléchargé à son ouverture.");
    if (!m_resourcesRequested)
        m_form->textResources->setPlainText(placeholder);
    if (!m_newsRequested)
        m_form->textNews->setPlainText(placeholder);
    if (!m_forumRequested)
        m_form->textForum->setPlainText(placeholder);

    // The link depends on m_language, so the member has to be up to date before this runs. For
    // French it ends in /redirect/on/lang/fr.
    const QString forumLink = withoutTrailingSlash(OmbrixSiteSettingsV1::forumBase()) + QStringLiteral("/rss/tags/")
        + QCoreApplication::applicationName() + QStringLiteral("/redirect/on/lang/") + m_language;
    m_form->lblPosezVotreQuestion->setText(
        QStringLiteral("<a href='") + forumLink.toHtmlEscaped() + QStringLiteral("'>")
        + tr("Posez votre question sur le forum des utilisateurs ...") + QStringLiteral("</a>"));

    retranslateHelpMenu();
}

void OmbrixAproposV1::retranslateHelpMenu()
{
    // The constructor comes here through retranslateForm() before a menu has been installed, so
    // each pointer is tested.
    if (m_menuHelp)
        m_menuHelp->setTitle(tr("&Aide"));
    const struct
    {
        QAction *action;
        QString text;
    } entries[] = {
        {m_actionHelp, tr("Aide intégrée...")},
        {m_actionResources, tr("Ressources pédagogiques...")},
        {m_actionNews, tr("Nouveautés...")},
        {m_actionContribute, tr("Contribuez...")},
        {m_actionAbout, tr("À Propos de ce logiciel...")},
    };
    for (const auto &entry : entries)
        if (entry.action)
            entry.action->setText(entry.text);
}

// A language without its own page shows the French one: a tab is never empty.
QString OmbrixAproposV1::readPageOf(const QString &name) const
{
    // The name help with the language de asks for help_de.html; if that is missing or empty,
    // help_fr.html is read.
    const QString base = QStringLiteral(":/ombrixaproposv1/") + name + QLatin1Char('_');
    const QString page = readPage(base + m_language + QStringLiteral(".html"));
    return page.isEmpty() ? readPage(base + QStringLiteral("fr.html")) : page;
}

void OmbrixAproposV1::loadPages()
{
    m_form->textPresentation->clear();
    m_form->textPresentation->setHtml(readPageOf(QStringLiteral("presentation")));
    m_form->textHelp->clear();
    m_form->textHelp->setHtml(readPageOf(QStringLiteral("help")));
    m_form->textAbout->clear();
    const QString about = readPageOf(QStringLiteral("about"));
    // One arg() call fills in all three values, so a percent sign in the name is not taken for a
    // place marker. The page is added afterwards and keeps its own percent signs for the same
    // reason. Without a page the tab stays cleared.
    if (!about.isEmpty())
        m_form->textAbout->setHtml(
            QStringLiteral("<b><center>%1 %2 %3</center></b>\n")
                .arg(longName().toHtmlEscaped(), QCoreApplication::applicationVersion(), QStringLiteral("~revno284"))
            + about);
}

void OmbrixAproposV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Qt sends this event when a translator is installed or removed. The language is read
        // first because both calls after it use it.
        m_language = interfaceLanguage();
        retranslateForm();
        loadPages();
    }
    QWidget::changeEvent(event);
}

QString OmbrixAproposV1::readPage(const QString &resource)
{
    QFile file(resource);
    // An unreadable page gives an empty string, which is what makes readPageOf() turn to the
    // French one.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    // Without a codec QTextStream decodes by the system's locale, which would garble accented
    // letters wherever that is not UTF-8.
    in.setCodec("UTF-8");
    QString html;
    while (!in.atEnd())
        html += in.readLine() + QLatin1Char('\n');
    // The documentation lives on the update service of this installation.
    html.replace(QStringLiteral("@UPDATE_URL@"),
                 withoutTrailingSlash(OmbrixSiteSettingsV1::updateServiceBase()).toHtmlEscaped());
    return html;
}

void OmbrixAproposV1::applyStyle()
{
    // Keys are looked up relative to the current group, so each beginGroup() needs its endGroup()
    // before the next part is read.
    QSettings style(QStringLiteral(":/ombrixaproposv1/ombrixaproposv1.conf"), QSettings::IniFormat);
    style.setIniCodec("UTF-8");
    style.beginGroup(QStringLiteral("OmbrixAproposV1"));
    const QString background = style.value(QStringLiteral("background-color")).toString();
    if (!background.isEmpty())
        setStyleSheet(QStringLiteral("background-color:%1;").arg(background));
    style.endGroup();

    QString sheet;
    style.beginGroup(QStringLiteral("tabWidget"));
    // Two levels of groups become one selector: the group QTabBar with the subgroup tab and the
    // key color gives a QTabBar::tab block with a color line. The list of groups is taken once,
    // before the loop body moves into a subgroup.
    for (const QString &widgetGroup : style.childGroups()) {
        style.beginGroup(widgetGroup);
        for (const QString &subControl : style.childGroups()) {
            style.beginGroup(subControl);
            QString block = widgetGroup + QStringLiteral("::") + subControl + QStringLiteral("{\n");
            // Stays false when the values are all empty, so that no empty block reaches the sheet.
            bool any = false;
            for (const QString &key : style.childKeys()) {
                const QString value = style.value(key).toString();
                if (value.isEmpty())
                    continue;
                block += key + QLatin1Char(':') + value + QStringLiteral(";\n");
                any = true;
            }
            if (any)
                sheet += block + QStringLiteral("}\n");
            style.endGroup();
        }
        style.endGroup();
    }
    style.endGroup();
    if (!sheet.isEmpty())
        m_form->tabWidget->setStyleSheet(sheet);

    style.beginGroup(QStringLiteral("btnAproposClose"));
    // Each key names a property of the button. setProperty() accepts an unknown name too and
    // stores it as a dynamic property, so a misspelt key raises no error.
    for (const QString &key : style.childKeys()) {
        QString value = key == QLatin1String("text") ? QString::fromUtf8(style.value(key).toByteArray())
                                                     : style.value(key).toString();
        // Style values end in ";", which a colour property cannot read.
        if (key != QLatin1String("text") && value.endsWith(QLatin1Char(';')))
            value.chop(1);
        m_form->btnAproposClose->setProperty(key.toLatin1().constData(), value);
    }
    style.endGroup();
}

void OmbrixAproposV1::obxAproposInstallHelpMenu(QObject *window)
{
    if (!window)
        return;
    // findChild() searches all descendants, so a bar inside a nested widget is found as well.
    // Failing that, QMainWindow::menuBar() creates an empty bar, while other kinds of window end
    // in the warning below.
    QMenuBar *menuBar = window->findChild<QMenuBar *>();
    if (!menuBar) {
        if (auto *mainWindow = qobject_cast<QMainWindow *>(window))
            menuBar = mainWindow->menuBar();
    }
    // The object name menuAide marks a window that has its menu, so a second call adds none.
    if (menuBar && !window->findChild<QMenu *>(QStringLiteral("menuAide"))) {
        auto *menu = new QMenu(menuBar);
        m_menuHelp = menu;
        menu->setObjectName(QStringLiteral("menuAide"));
        menuBar->addMenu(menu);
        // The actions belong to the window while their slots run on this object. Qt drops the
        // connection when either of the two is destroyed.
        auto entry = [&](void (OmbrixAproposV1::*slot)()) {
            auto *action = new QAction(window);
            menu->addAction(action);
            connect(action, &QAction::triggered, this, slot);
            return action;
        };
        m_actionHelp = entry(&OmbrixAproposV1::slotObxAproposShowHelp);
        m_actionHelp->setShortcut(QKeySequence(Qt::Key_F1));
        m_actionResources = entry(&OmbrixAproposV1::slotObxAproposShowResource);
        m_actionNews = entry(&OmbrixAproposV1::slotObxAproposShowNews);
        m_actionContribute = entry(&OmbrixAproposV1::slotObxAproposShowContribute);
        m_actionAbout = entry(&OmbrixAproposV1::slotObxAproposShowAbout);
        // The menu and its actions were created without text; they get it here, by the same path
        // as at a language change.
        retranslateHelpMenu();
    } else if (!menuBar) {
        OMBRIX_LOG_WARN << "help menu not installed: the window has no menu bar" << window->objectName();
    }
    // Made with or without a menu. The unique connection lets this function run several times
    // without piling up calls to close().
    connect(m_form->btnAproposClose, &QPushButton::clicked, this, &QWidget::close, Qt::UniqueConnection);
}

QString OmbrixAproposV1::feedUrl(const QString &word, const QString &action)
{
    // The path alternates names and values. With the empty action that requestFeed() passes and
    // the language fr, the news address ends in /os/linux/action//lang/fr/reflector/news.
    return withoutTrailingSlash(OmbrixSiteSettingsV1::feedServiceBase()) + QStringLiteral("/application/")
        + QCoreApplication::applicationName() + QStringLiteral("/version/") + QCoreApplication::applicationVersion()
        + QStringLiteral("/os/") + QStringLiteral("linux") + QStringLiteral("/action/") + action
        + QStringLiteral("/lang/") + interfaceLanguage() + QStringLiteral("/reflector/") + word;
}

void OmbrixAproposV1::on_tabWidget_currentChanged(int index)
{
    // Qt reports -1 when no tab is left. Returning here also matters for the comparisons below,
    // since a removed page has the index -1 too and would match.
    if (index < 0)
        return;
    if (index == m_form->tabWidget->indexOf(m_form->tabResources))
        slotObxAproposShowResource();
    else if (index == m_form->tabWidget->indexOf(m_form->tabNews))
        slotObxAproposShowNews();
    else if (index == m_form->tabWidget->indexOf(m_form->tabForum))
        slotObxAproposShowForum();
}

void OmbrixAproposV1::on_lblPosezVotreQuestion_linkActivated(QString link)
{
    Q_UNUSED(link)
    // Whatever the link, the forum's home page.
    auto *thread =
        new OmbrixNetworkThreadV1(QUrl(withoutTrailingSlash(OmbrixSiteSettingsV1::forumBase()) + QLatin1Char('/')));
    thread->start();
}

void OmbrixAproposV1::slotObxAproposShowWebAide()
{
    // Needs the organisation's domain and name and the application's name to be set beforehand;
    // the address consists of these three, in that order.
    const QUrl url(QStringLiteral("http://") + QCoreApplication::organizationDomain() + QLatin1Char('/')
                   + QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName());
    auto *thread = new OmbrixNetworkThreadV1(url);
    thread->start();
}

void OmbrixAproposV1::slotObxAproposShowHelp()
{
    // Tabs are changed through this signal, which the constructor connects to
    // slotObxAproposChangeTab().
    emit signalObxAproposSetindex(m_form->tabWidget->indexOf(m_form->tabHelp));
    show();
}

void OmbrixAproposV1::slotObxAproposShowResource()
{
    // Coming from the menu, the tab change makes on_tabWidget_currentChanged() call this slot a
    // second time. That inner call finds the tab already current, which ends the nesting, and
    // sends the request. The outer call then sees the flag set and sends nothing.
    emit signalObxAproposSetindex(m_form->tabWidget->indexOf(m_form->tabResources));
    show();
    if (!m_resourcesRequested)
        requestFeed(Resources);
}

void OmbrixAproposV1::slotObxAproposShowNews()
{
    emit signalObxAproposSetindex(m_form->tabWidget->indexOf(m_form->tabNews));
    show();
    // Tested after the tab change and not before it, because the nested call described for the
    // resources page may have sent the request meanwhile.
    if (!m_newsRequested)
        requestFeed(News);
}

void OmbrixAproposV1::slotObxAproposShowForum()
{
    emit signalObxAproposSetindex(m_form->tabWidget->indexOf(m_form->tabForum));
    show();
    if (!m_forumRequested)
        requestFeed(Forum);
}

void OmbrixAproposV1::slotObxAproposShowContribute()
{
    emit signalObxAproposSetindex(m_form->tabWidget->indexOf(m_form->tabContribute));
}

void OmbrixAproposV1::slotObxAproposShowAbout()
{
    emit signalObxAproposSetindex(m_form->tabWidget->indexOf(m_form->tabAbout));
}

void OmbrixAproposV1::slotObxAproposChangeTab(int onglet)
{
    // The index is -1 for a page that is not among the tabs, and the current tab then stays.
    if (onglet >= 0)
        m_form->tabWidget->setCurrentIndex(onglet);
}

QTextBrowser *OmbrixAproposV1::feedPage(Feed feed) const
{
    // Forum leaves the switch and is answered after it, so that each path returns a page.
    switch (feed) {
    case Resources:
        return m_form->textResources;
    case News:
        return m_form->textNews;
    case Forum:
        break;
    }
    return m_form->textForum;
}

QString OmbrixAproposV1::failureText(Feed feed) const
{
    return feed == Forum ? tr("Le forum n'est pas accessible") : tr("Le site n'est pas accessible");
}

OmbrixAproposV1::FeedSlot OmbrixAproposV1::finishedSlot(Feed feed)
{
    // connect() and disconnect() must be given the same member pointer, so both take it from here.
    switch (feed) {
    case Resources:
        return &OmbrixAproposV1::slotObxAproposFinishedResources;
    case News:
        return &OmbrixAproposV1::slotObxAproposFinishedNews;
    case Forum:
        break;
    }
    return &OmbrixAproposV1::slotObxAproposFinishedForum;
}

void OmbrixAproposV1::disconnectFeedSlot(Feed feed)
{
    // Names the slot of this feed, because the other feeds may still be waiting for their replies.
    if (m_networkManager)
        disconnect(m_networkManager, &QNetworkAccessManager::finished, this, finishedSlot(feed));
}

void OmbrixAproposV1::requestFeed(Feed feed)
{
    // Both arrays are indexed by the Feed value and rely on the order Resources, News, Forum. A
    // new feed needs an entry in each.
    static const char *const words[] = {"peda", "news", "forum"};
    // The flag is raised before the outcome is known. A later visit to the tab therefore sends no
    // second request, even after a failure, and retranslateForm() no longer writes its placeholder
    // over the page.
    bool *flags[] = {&m_resourcesRequested, &m_newsRequested, &m_forumRequested};
    *flags[feed] = true;
    const QUrl url(feedUrl(QLatin1String(words[feed]), QString()), QUrl::StrictMode);
    QTextBrowser *page = feedPage(feed);
    page->setPlainText(tr("Téléchargement en cours ... veuillez patienter."));
    // Leaves before a slot is connected, so there is nothing to undo.
    if (!url.isValid() || !m_networkManager) {
        page->setPlainText(failureText(feed));
        return;
    }
    // Disconnecting first leaves a single connection per feed, so that a reply is not handled
    // twice.
    disconnectFeedSlot(feed);
    connect(m_networkManager, &QNetworkAccessManager::finished, this, finishedSlot(feed));
    QNetworkRequest request(url);
    request.setTransferTimeout(feedTimeoutMs());
    QNetworkReply *reply = m_networkManager->get(request);
    reply->setObjectName(QStringLiteral("aproposFeed-") + QLatin1String(words[feed]));
    // Stops a feed that grows beyond any page of news.
    OmbrixNetworkAccessManagerV1::obxLimitSize(reply, kFeedBytesMax);
    // finishFeed() knows its reply by this pointer, so it is recorded before control goes back to
    // the event loop.
    m_replies[feed] = reply;
}

QNetworkReply *OmbrixAproposV1::ownReply(Feed feed, QNetworkReply *reply) const
{
    // The test for null comes first, since a null reply would otherwise equal the empty entry of a
    // feed that is not waiting.
    return reply && reply == m_replies[feed].data() ? reply : nullptr;
}

void OmbrixAproposV1::slotObxAproposFinishedForum(QNetworkReply *reply)
{
    // The finished signal tells which reply has ended but not for which feed, so each feed has a
    // slot of its own that adds this.
    finishFeed(Forum, reply);
}

void OmbrixAproposV1::slotObxAproposFinishedNews(QNetworkReply *reply)
{
    finishFeed(News, reply);
}

void OmbrixAproposV1::slotObxAproposFinishedResources(QNetworkReply *reply)
{
    finishFeed(Resources, reply);
}

void OmbrixAproposV1::finishFeed(Feed feed, QNetworkReply *reply)
{
    // The manager reports every reply of the application: only ours is handled here.
    if (!ownReply(feed, reply))
        return;
    QTextBrowser *page = feedPage(feed);
    if (reply->error() != QNetworkReply::NoError) {
        OMBRIX_LOG_DEBUG << "feed" << reply->objectName() << "failed:" << reply->errorString();
        page->setPlainText(failureText(feed));
    } else {
        // One byte more than allowed is asked for: a larger body arrives with 4194305 bytes and
        // fails the size test, instead of being cut to a length that would pass.
        const QByteArray body = reply->read(kFeedBytesMax + 1);
        if (body.size() <= kFeedBytesMax && parseFeed(body)) {
            // The news feed is read as Atom, the two others as RSS.
            if (feed == News)
                renderAtom(page);
            else
                renderRss(page, feed);
        } else {
            OMBRIX_LOG_DEBUG << "feed" << reply->objectName() << "not read," << body.size() << "bytes";
        }
    }
    // The page is shown from its top, also after append(), which can leave the view at the end.
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->minimum());
    disconnectFeedSlot(feed);
    m_replies[feed] = nullptr;
    // The reply is still emitting its signal at this point, so it is deleted later from the event
    // loop and not at once.
    reply->deleteLater();
}

bool OmbrixAproposV1::parseFeed(const QByteArray &body)
{
    // Emptied first, so that a refused body leaves no document of an earlier feed behind.
    m_feedDocument = QDomDocument();
    if (!withinDepth(body, kFeedDepthMax))
        return false;
    // Namespaces are not processed, so the renderers compare tag names as they are written in the
    // feed, prefix included.
    return m_feedDocument.setContent(body, false);
}

QString OmbrixAproposV1::itemHtml(Feed feed) const
{
    // Title, link and text come from the network. Each is escaped before it enters the page, so
    // markup in a feed shows as plain characters.
    const QString title =
        QStringLiteral("<font color=green>") + m_itemTitle.toHtmlEscaped() + QStringLiteral("</font>");
    // Only web links are followed; anything else shows the title alone.
    QString anchor = title;
    if (isWebLink(m_itemLink))
        anchor = QStringLiteral("<a href=\"") + m_itemLink.toHtmlEscaped() + QStringLiteral("\">") + title
            + QStringLiteral("</a>");
    const QString text = m_itemText.toHtmlEscaped();
    // Resources puts the title in a paragraph of its own; in the other feeds the text follows it
    // directly.
    if (feed == Resources)
        return QStringLiteral("<p>") + anchor + QStringLiteral("</p>") + text;
    return anchor + text;
}

void OmbrixAproposV1::renderRss(QTextBrowser *page, Feed feed)
{
    QString html;
    // Tells at the end whether a heading was found: with one the page is replaced, without one the
    // items are added below what it shows.
    bool replaced = false;
    const QDomElement root = m_feedDocument.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        // Only a channel directly under the root is read, and within it only its direct children.
        if (node.nodeName() != QLatin1String("channel"))
            continue;
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const QDomElement element = child.toElement();
            if (element.tagName() == QLatin1String("title")) {
                // An assignment and not an addition: the heading starts the text anew.
                html = QStringLiteral("<h4><font color=red>") + firstChildText(element).toHtmlEscaped()
                    + QStringLiteral("</font></h4>");
                replaced = true;
            } else if (element.tagName() == QLatin1String("item")) {
                // The fields may come in any order. They are gathered in members, which itemHtml()
                // reads once the whole item has been walked.
                for (QDomElement field = element.firstChildElement(); !field.isNull();
                     field = field.nextSiblingElement()) {
                    if (field.tagName() == QLatin1String("title"))
                        m_itemTitle = firstChildText(field);
                    else if (field.tagName() == QLatin1String("link"))
                        m_itemLink = firstChildText(field);
                    else if (field.tagName() == QLatin1String("description"))
                        m_itemText = firstChildText(field);
                }
                html += itemHtml(feed);
            }
        }
    }
    // A feed with neither title nor items leaves the page as it was.
    if (replaced)
        page->setHtml(html);
    else if (!html.isEmpty())
        page->append(html);
}

void OmbrixAproposV1::renderAtom(QTextBrowser *page)
{
    QString html;
    bool replaced = false;
    const QDomElement root = m_feedDocument.documentElement();
    // Looks at direct children of the root alone, so the title of an entry is not taken for that
    // of the feed.
    const QDomElement title = root.firstChildElement(QStringLiteral("title"));
    if (!title.isNull()) {
        html = QStringLiteral("<h4><font color=red>") + title.text().trimmed().toHtmlEscaped()
            + QStringLiteral("</font></h4>");
        replaced = true;
    }
    for (QDomElement entry = root.firstChildElement(QStringLiteral("entry")); !entry.isNull();
         entry = entry.nextSibling().toElement()) {
        // The fields are expected in the order title, id, updated, content, and each step jumps to
        // the next wanted name. With title, id, author, updated, the author is passed over.
        QDomElement field = entry.firstChild().toElement();
        if (field.tagName() == QLatin1String("title")) {
            // text() joins the text of all nested elements, whereas firstChildText() in the RSS
            // path stops at the first child.
            m_itemTitle = field.text().trimmed();
            field = field.nextSiblingElement(QStringLiteral("id"));
        }
        if (field.tagName() == QLatin1String("id")) {
            // The id serves as the link, and itemHtml() makes an anchor of it only when it is a
            // web address.
            m_itemLink = field.text().trimmed();
            field = field.nextSiblingElement(QStringLiteral("updated"));
        }
        if (field.tagName() == QLatin1String("updated")) {
            m_itemDate = field.text().trimmed();
            field = field.nextSiblingElement(QStringLiteral("content"));
        }
        if (field.tagName() == QLatin1String("content"))
            m_itemText = field.text().trimmed();
        html += itemHtml(News);
    }
    if (replaced)
        page->setHtml(html);
    else if (!html.isEmpty())
        page->append(html);
}

void OmbrixAproposV1::on_btnAproposClose_clicked()
{
    // The click is merely passed on to listeners. Closing the window is a separate connection,
    // made in obxAproposInstallHelpMenu().
    emit signalObxAproposBtnCloseClicked();
}
