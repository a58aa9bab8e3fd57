/*
 * Shows a sign-on form whose fixed-size panel holds a stack of pages: login, account creation,
 * forgotten password, domain and status message. A typed identifier is completed with the
 * displayed domain, checked and handed to the network access manager, whose ssoAuthStatus signal
 * comes back to slotSSOAuthStatus, which shows the result and updates the stored history. Account
 * and password requests go through an XML-RPC client and end in answerReceived or rpcFault.
 * Outcomes appear on the status page, whose button leads back to a page chosen by the caller.
 * While the form is visible, a network test enables or disables the buttons that need the service.
 * Without a parent the form covers the desktop over a darkened screenshot; with one it stays
 * embedded.
 */
#include "ombrixssologinv1.h"

#include "maiacodec.h"
#include "maiafault.h"
#include "maiaxmlrpcclient.h"
#include "ombrixapplicationv1.h"
#include "ombrixchildtextsv1.h"
#include "ombrixconstantsv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixnetworktests.h"
#include "ombrixsitesettingsv1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDesktopWidget>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QHideEvent>
#include <QSettings>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStringListModel>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

// Q_INIT_RESOURCE declares an external function, so it has to be expanded outside any namespace;
// this helper therefore stays out of the anonymous namespace below.
static void initSSOLoginResources()
{
    Q_INIT_RESOURCE(ombrixssologinv1);
}

namespace {

const char lastLoginsKey[] = "LastLogins";
const char lastDomainsKey[] = "LastDomains";
// Only marked for translation here; retranslateForm passes it through tr() when it is displayed.
// It must not contain '@', in any language, because that character is how the code tells a real
// domain from this text in the label.
const char noDomainText[] = QT_TRANSLATE_NOOP("OmbrixSSOLoginV1", "Pas de domaine renseigné");
const char errorPicture[] = ":/ombrixssologinv1/erreur";
const char successPicture[] = ":/ombrixssologinv1/ok";
const char warningPicture[] = ":/ombrixssologinv1/attention";

// The object name is more than a label: connectSlotsByName uses it to find the on_<name>_clicked
// slot, and retranslateForm uses it to set the text. A null icon gives a button with text only.
OmbrixFlatBoutonV1 *flatButton(QWidget *parent, const char *name, const char *icon, const QString &style)
{
    auto *button = new OmbrixFlatBoutonV1(parent);
    button->setObjectName(QString::fromLatin1(name));
    if (icon) {
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setIconSize(QSize(28, 28));
    }
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    button->setFlat(true);
    return button;
}

QLineEdit *lineEdit(QWidget *parent, const char *name, const QString &style)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumHeight(25);
    edit->setStyleSheet(style);
    return edit;
}

QLabel *whiteLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(QStringLiteral("color: #fff;"));
    return label;
}

// The application's own manager comes first, so that the form shares its session; the shared
// instance serves when the program does not run under an OmbrixApplicationV1.
OmbrixNetworkAccessManagerV1 *applicationManager()
{
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        return app->networkAccessManager();
    return OmbrixNetworkAccessManagerV1::shared();
}

} // namespace

// The order matters: the resources are registered before buildForm loads pictures from them, and
// the completers come after buildForm because they attach to the line edits it creates.
OmbrixSSOLoginV1::OmbrixSSOLoginV1(QWidget *parent)
    : QWidget(parent)
{
    initSSOLoginResources();
    buildForm();
    setWindowFlags(Qt::FramelessWindowHint);
    m_emailPattern =
        new QRegExp(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z0-9.-]{2,}\\b"), Qt::CaseInsensitive);
    m_domainPattern = new QRegExp(QStringLiteral("@[A-Z0-9.-]+\\.[A-Z0-9.-]{2,}\\b"), Qt::CaseInsensitive);

    m_manager = applicationManager();
    if (m_manager)
        connect(m_manager.data(), &OmbrixNetworkAccessManagerV1::ssoAuthStatus, this,
                &OmbrixSSOLoginV1::slotSSOAuthStatus, Qt::UniqueConnection);

    // Starting address for the account requests; slotSSOStatusChanged may later point this client
    // at the school server.
    m_accountClient = new MaiaXmlRpcClient(QUrl(internetXmlEndpoint + QStringLiteral("resetpassword.php")), this);
    m_history = new QSettings(QStringLiteral("ombrix"), QStringLiteral("ssologin"), this);

    // A completer built from a string list holds a QStringListModel, which recordLogin looks up
    // later to refresh the suggestions in place.
    m_loginCompleter = new QCompleter(m_history->value(QString::fromLatin1(lastLoginsKey)).toStringList(), this);
    m_loginCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    leLogin->setCompleter(m_loginCompleter);
    // The list opens below the identifier, over the password field: it is kept above the
    // identifier, a click on the password field goes to that field, and a chosen identifier
    // hands on to the password, so nothing typed as a password lands in the identifier.
    m_loginCompleter->popup()->installEventFilter(this);
    connect(m_loginCompleter, QOverload<const QString &>::of(&QCompleter::activated), this,
            [this]() { lePassword->setFocus(Qt::OtherFocusReason); });
    const QStringList domains = m_history->value(QString::fromLatin1(lastDomainsKey)).toStringList();
    m_domainCompleter = new QCompleter(domains, this);
    m_domainCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    leSSODomainValue->setCompleter(m_domainCompleter);
    // recordDomain appends the latest domain at the end of the list, so the last entry is the one
    // used most recently.
    if (!domains.isEmpty())
        lblDomainDisplay->setText(domains.last());
}

// Override cursors belong to the whole application, so those still pushed by a pending request are
// popped here; otherwise the wait cursor would outlive the form.
OmbrixSSOLoginV1::~OmbrixSSOLoginV1()
{
    while (m_waitCursors > 0)
        popWaitCursor();
    m_history->sync();
    delete m_emailPattern;
    delete m_domainPattern;
}

// Builds the widgets once, in code. Each object name given here is a key for connectSlotsByName or
// obxSetChildTexts, so renaming a widget can silently cut its slot or leave it without text.
void OmbrixSSOLoginV1::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixSSOLoginV1"));
    setWindowModality(Qt::ApplicationModal);
    resize(578, 308);
    setFocusPolicy(Qt::NoFocus);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    frameCentral = new QFrame(this);
    frameCentral->setObjectName(QStringLiteral("frameCentral"));
    frameCentral->setFrameShape(QFrame::StyledPanel);
    frameCentral->setFrameShadow(QFrame::Raised);
    // The title, stack, close button and server disk are placed by absolute coordinates inside
    // this frame, which works only because its size is fixed.
    frameCentral->setFixedSize(560, 290);
    frameCentral->setStyleSheet(
        QStringLiteral("#frameCentral {\nborder-image: url(:/ombrixssologinv1/cadre-identification);\n}"));
    // Centred over whatever the form covers (the free desktop area as a window).
    grid->addWidget(frameCentral, 0, 0, Qt::AlignCenter);

    lblTitre = new QLabel(frameCentral);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    lblTitre->setGeometry(120, 42, 131, 21);
    QFont titleFont = lblTitre->font();
    titleFont.setPointSize(14);
    lblTitre->setFont(titleFont);
    lblTitre->setCursor(Qt::PointingHandCursor);
    // Light on the frame's dark blue, as the form's other texts.
    lblTitre->setStyleSheet(QStringLiteral("color: #e8eaff;"));
    lblTitre->setAlignment(Qt::AlignCenter);

    stack = new QStackedWidget(frameCentral);
    stack->setObjectName(QStringLiteral("OmbrixSSOLoginStackedWidget"));
    stack->setGeometry(40, 70, 441, 211);
    stack->setStyleSheet(QStringLiteral("background: transparent;\n"));

    btnClose = new QToolButton(frameCentral);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(510, 50, 24, 23);
    btnClose->setIcon(QIcon(QStringLiteral(":/ombrixssologinv1/fermer")));
    btnClose->setAutoRaise(true);

    auto *tetiere = flatButton(frameCentral, "btnTetiereSimple", nullptr,
                               QStringLiteral("color: #fff; \t\nbackground: transparent;"));
    tetiere->setGeometry(28, 22, 51, 31);

    // Starts red: the service counts as unreachable until slotNetworkTestOk swaps in the green
    // picture.
    lblServeurPing = new QLabel(frameCentral);
    lblServeurPing->setObjectName(QStringLiteral("lblServeurPing"));
    lblServeurPing->setGeometry(480, 90, 48, 40);
    lblServeurPing->setPixmap(QPixmap(QStringLiteral(":/ombrixssologinv1/serveur-rouge")));
    // The red disk alone says nothing to a child: the words go beside it.
    lblServeurPingTexte = new QLabel(frameCentral);
    lblServeurPingTexte->setObjectName(QStringLiteral("lblServeurPingTexte"));
    // In the free band above the disk, light enough to read on the dark frame.
    lblServeurPingTexte->setGeometry(262, 40, 214, 48);
    lblServeurPingTexte->setWordWrap(true);
    lblServeurPingTexte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblServeurPingTexte->setStyleSheet(QStringLiteral("color: #ffb3b3; background: transparent;"));

    const QString whiteTransparent = QStringLiteral("color: #fff;\nbackground: transparent;");

    // Page 0: login.
    pageLogin = new QWidget;
    pageLogin->setObjectName(QStringLiteral("pageOmbrixSSOLogin"));
    auto *grid4 = new QGridLayout(pageLogin);
    grid4->setObjectName(QStringLiteral("gridLayout_4"));
    grid4->setSpacing(0);
    grid4->setContentsMargins(0, 0, 0, 0);
    auto *frmLoginPass = new QFrame(pageLogin);
    frmLoginPass->setObjectName(QStringLiteral("frmLoginPass"));
    frmLoginPass->setLineWidth(0);
    grid4->addWidget(frmLoginPass, 0, 0, 2, 1);
    auto *grid6 = new QGridLayout(frmLoginPass);
    grid6->setObjectName(QStringLiteral("gridLayout_6"));
    lblDomainDisplay = new QLabel(frmLoginPass);
    lblDomainDisplay->setObjectName(QStringLiteral("lblOmbrixSSODomainDisplay"));
    lblDomainDisplay->setAlignment(Qt::AlignCenter);
    lblDomainDisplay->setStyleSheet(QStringLiteral("color: #fff;"));
    grid6->addWidget(lblDomainDisplay, 0, 0);
    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    leLogin = lineEdit(frmLoginPass, "leLogin",
                       QStringLiteral("padding:1 25px;\nborder: 1px #000;\n"
                                      "background: url(:/ombrixssologinv1/user) no-repeat left top;\n"));
    leLogin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lePassword = lineEdit(frmLoginPass, "lePassword",
                          QStringLiteral("padding:1 25px;\nborder: 1px #000;\n"
                                         "background: url(:/ombrixssologinv1/clef-jaune) no-repeat left top;\n"));
    lePassword->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lePassword->setEchoMode(QLineEdit::Password);
    form->addRow(whiteLabel(frmLoginPass, "lblLogin"), leLogin);
    form->addRow(whiteLabel(frmLoginPass, "lblPassword"), lePassword);
    grid6->addLayout(form, 1, 0);
    auto *row2 = new QHBoxLayout;
    row2->setObjectName(QStringLiteral("horizontalLayout"));
    row2->addWidget(flatButton(frmLoginPass, "btnOmbrixSSOParametres", ":/ombrixssologinv1/domaine", whiteTransparent));
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnLogin = flatButton(frmLoginPass, "btnLogin", ":/ombrixssologinv1/flecheVerte-connexion", whiteTransparent);
    row2->addWidget(btnLogin);
    grid6->addLayout(row2, 2, 0);
    grid6->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    auto *row4 = new QHBoxLayout;
    row4->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *puce1 = new QLabel(frmLoginPass);
    puce1->setObjectName(QStringLiteral("lblPuce1"));
    puce1->setPixmap(QPixmap(QStringLiteral(":/ombrixssologinv1/puce")));
    row4->addWidget(puce1);
    btnPasswordOublie =
        flatButton(frmLoginPass, "btnPasswordOublie", nullptr, QStringLiteral("color: #fff;\n\ntext-align: left;"));
    row4->addWidget(btnPasswordOublie);
    row4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *puce2 = new QLabel(frmLoginPass);
    puce2->setObjectName(QStringLiteral("lblPuce2"));
    puce2->setPixmap(QPixmap(QStringLiteral(":/ombrixssologinv1/puce")));
    row4->addWidget(puce2);
    btnOuvrirUnCompte =
        flatButton(frmLoginPass, "btnOuvrirUnCompte", nullptr, QStringLiteral("color: #fff;\ntext-align: left;"));
    row4->addWidget(btnOuvrirUnCompte);
    grid6->addLayout(row4, 4, 0);
    // The pages are created without a parent; addWidget makes the stack their owner, which also
    // brings them under this form for the lookups by name.
    stack->addWidget(pageLogin);

    // Pages 1 and 2: an e-mail address and two buttons.
    const QString mailStyle = QStringLiteral("padding:1 25px;\nborder: 1px #000;\nbackground: no-repeat left top;");
    const QString white = QStringLiteral("color: #fff;");
    // Builds one e-mail page, stores its line edit through the last argument and appends the page
    // to the stack. The order of the two calls below therefore fixes the stack indexes 1 and 2,
    // and the button names passed in decide which slots get connected.
    auto mailPage = [&](const char *pageName, const char *gridName, const char *labelName, const char *editName,
                        const char *rowName, const char *cancelName, const char *okName, QLineEdit **edit) {
        auto *page = new QWidget;
        page->setObjectName(QString::fromLatin1(pageName));
        auto *g = new QGridLayout(page);
        g->setObjectName(QString::fromLatin1(gridName));
        g->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0, 1, 2);
        g->addWidget(whiteLabel(page, labelName), 1, 0);
        *edit = lineEdit(page, editName, mailStyle);
        (*edit)->setFont(QFont(QStringLiteral("Liberation Sans")));
        g->addWidget(*edit, 1, 1);
        auto *row = new QHBoxLayout;
        row->setObjectName(QString::fromLatin1(rowName));
        row->addWidget(flatButton(page, cancelName, ":/ombrixssologinv1/deconnecter", white));
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        row->addWidget(flatButton(page, okName, ":/ombrixssologinv1/ok", white));
        g->addLayout(row, 2, 0, 1, 2);
        stack->addWidget(page);
        return page;
    };
    pageCreerCompte =
        mailPage("pageOmbrixSSOCreerCompte", "gridLayout_2", "lblMailOuvrirCompte", "leMailOuvrirCompte",
                 "horizontalLayout_3", "btnCreerUnCompteAnnuler", "btnCreerUnCompte", &leMailOuvrirCompte);
    pageMotDePasseOublie =
        mailPage("pageOmbrixSSOMotDePasseOublie", "gridLayout_5", "lblMailMotDePasseOublie", "leMailMotDePasseOublie",
                 "horizontalLayout_4", "btnMotDePasseOublieAnnuler", "btnMotDePasseOublie", &leMailMotDePasseOublie);

    // Page 3: authentication domain.
    pageParametres = new QWidget;
    pageParametres->setObjectName(QStringLiteral("pageOmbrixSSOParametres"));
    auto *grid3 = new QGridLayout(pageParametres);
    grid3->setObjectName(QStringLiteral("gridLayout_3"));
    grid3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 1);
    grid3->addWidget(whiteLabel(pageParametres, "leSSODomain"), 2, 0);
    leSSODomainValue = lineEdit(pageParametres, "leSSODomainValue",
                                QStringLiteral("border: 1px #000;\nbackground: no-repeat left top;"));
    leSSODomainValue->setFrame(false);
    leSSODomainValue->setPlaceholderText(QStringLiteral("@ecole.nubrant.example"));
    grid3->addWidget(leSSODomainValue, 2, 1);
    auto *row5 = new QHBoxLayout;
    row5->setObjectName(QStringLiteral("horizontalLayout_5"));
    row5->addWidget(flatButton(pageParametres, "btnParametresAnnuler", ":/ombrixssologinv1/deconnecter", white));
    row5->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row5->addWidget(flatButton(pageParametres, "btnParametresValider", ":/ombrixssologinv1/ok", white));
    grid3->addLayout(row5, 3, 0, 1, 2);
    stack->addWidget(pageParametres);

    // Page 4: status message.
    pageStatus = new QWidget;
    pageStatus->setObjectName(QStringLiteral("pageOmbrixSSOStatusMessage"));
    lblStatusMessage = new QLabel(pageStatus);
    lblStatusMessage->setObjectName(QStringLiteral("lblStatusMessage"));
    lblStatusMessage->setGeometry(55, 9, 361, 121);
    lblStatusMessage->setStyleSheet(white);
    lblStatusMessage->setAlignment(Qt::AlignCenter);
    lblStatusMessage->setWordWrap(true);
    // No slot is tied to this button by name; obxSSOLoginDisplayStatusMessage connects it afresh
    // for each message, since its destination changes.
    btnStatusMessageOK = new QPushButton(pageStatus);
    btnStatusMessageOK->setObjectName(QStringLiteral("btnStatusMessageOK"));
    btnStatusMessageOK->setGeometry(350, 120, 61, 41);
    btnStatusMessageOK->setIcon(QIcon(QString::fromLatin1(successPicture)));
    btnStatusMessageOK->setStyleSheet(QStringLiteral("background-color: rgb(0, 85, 255);"));
    lblStatusPicto = new QLabel(pageStatus);
    lblStatusPicto->setObjectName(QStringLiteral("lblStatusPicto"));
    lblStatusPicto->setGeometry(10, 0, 40, 40);
    lblStatusPicto->setFixedSize(40, 40);
    lblStatusPicto->setPixmap(QPixmap(QString::fromLatin1(warningPicture)));
    stack->addWidget(pageStatus);
    stack->setCurrentIndex(0);

    // Has to follow the creation of every child: both the texts and the slot connections are
    // resolved by looking up existing children by name, so a widget added after this point would
    // get neither.
    retranslateForm();
    QMetaObject::connectSlotsByName(this);
}

// Runs once at the end of buildForm and again at each language change, so it must stay repeatable
// and must not overwrite what the user has entered.
void OmbrixSSOLoginV1::retranslateForm()
{
    setWindowTitle(tr("Authentification Ombrix"));
    // A domain shown is the user's own; only the "none" text follows the language.
    if (!lblDomainDisplay->text().contains(QLatin1Char('@')))
        lblDomainDisplay->setText(tr(noDomainText));
    // The keys are the object names set in buildForm, not the member names: the label
    // "leSSODomain", for instance, has no member of its own.
    obxSetChildTexts(frameCentral,
                     {
                         {"lblTitre", tr("Identification")},
                         {"lblLogin", tr("Identifiant :")},
                         {"lblPassword", tr("Mot de passe : ")},
                         {"btnOmbrixSSOParametres", tr("Domaine \nd'authentification")},
                         {"btnLogin", tr("Je me connecte")},
                         {"btnPasswordOublie", tr("Mot de passe oublié")},
                         {"btnOuvrirUnCompte", tr("Ouvrir un compte")},
                         {"lblMailOuvrirCompte", tr("Votre email :")},
                         {"lblMailMotDePasseOublie", tr("Votre email :")},
                         {"btnCreerUnCompteAnnuler", tr("Annuler")},
                         {"btnMotDePasseOublieAnnuler", tr("Annuler")},
                         {"btnParametresAnnuler", tr("Annuler")},
                         {"btnCreerUnCompte", tr("Créer mon compte")},
                         {"btnMotDePasseOublie", tr("Demande nouveau mot de passe")},
                         {"leSSODomain", tr("Domaine d'identification :")},
                         {"btnParametresValider", tr("Valider")},
                     });
}

void OmbrixSSOLoginV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
    QWidget::changeEvent(event);
}

// Hands the network access manager a way to create this form without depending on its class. The
// form is created with no parent, so as long as none is given, showEvent and resizeEvent treat it
// as a window covering the desktop.
void OmbrixSSOLoginV1::obxRegisterAsSSOPopup()
{
    OmbrixNetworkAccessManagerV1::obxSetSSOPopupFactory([]() -> QWidget * { return new OmbrixSSOLoginV1; });
}

void OmbrixSSOLoginV1::obxSSOLoginSetFocus()
{
    leLogin->setFocus(Qt::OtherFocusReason);
}

// Holds until the next show only when the form has a parent, because showEvent hides the button
// again in that case.
void OmbrixSSOLoginV1::obxSSOLoginSetCloseButtonVisible(bool visible)
{
    btnClose->setVisible(visible);
}

void OmbrixSSOLoginV1::slotObxSSOShowPageLogin()
{
    stack->setCurrentWidget(pageLogin);
}

void OmbrixSSOLoginV1::slotObxSSOShowPageCreateAccount()
{
    stack->setCurrentWidget(pageCreerCompte);
}

void OmbrixSSOLoginV1::slotObxSSOShowPageRetrievePassword()
{
    stack->setCurrentWidget(pageMotDePasseOublie);
}

void OmbrixSSOLoginV1::slotObxSSOShowPageParameters()
{
    stack->setCurrentWidget(pageParametres);
}

// Every result and input error passes through here. The last argument names the page the button
// returns to; a null pointer or a page not tested below leads to the login page.
void OmbrixSSOLoginV1::obxSSOLoginDisplayStatusMessage(QPixmap icone, QString message, QWidget *pageAReafficher)
{
    lblStatusPicto->setPixmap(icone);
    lblStatusMessage->setText(message);
    stack->setCurrentWidget(pageStatus);
    // Only the latest message decides where the button leads.
    disconnect(btnStatusMessageOK, &QPushButton::clicked, this, nullptr);
    // The destination is kept as a pointer to a slot, with login as the default, so that a single
    // connect below covers all the cases.
    void (OmbrixSSOLoginV1::*show)() = &OmbrixSSOLoginV1::slotObxSSOShowPageLogin;
    if (pageAReafficher == pageCreerCompte)
        show = &OmbrixSSOLoginV1::slotObxSSOShowPageCreateAccount;
    else if (pageAReafficher == pageMotDePasseOublie)
        show = &OmbrixSSOLoginV1::slotObxSSOShowPageRetrievePassword;
    else if (pageAReafficher == pageParametres)
        show = &OmbrixSSOLoginV1::slotObxSSOShowPageParameters;
    // Slots run in the order of connection: the destination page is shown first and the message is
    // cleared afterwards, when it is already out of sight.
    connect(btnStatusMessageOK, &QPushButton::clicked, this, show);
    connect(btnStatusMessageOK, &QPushButton::clicked, this, &OmbrixSSOLoginV1::slotCleanStatusMessage);
}

// Puts back the warning picture set in buildForm, so that a success or error picture does not
// linger on the page.
void OmbrixSSOLoginV1::slotCleanStatusMessage()
{
    lblStatusMessage->clear();
    lblStatusPicto->setPixmap(QPixmap(QString::fromLatin1(warningPicture)));
}

void OmbrixSSOLoginV1::on_btnOuvrirUnCompte_clicked()
{
    slotObxSSOShowPageCreateAccount();
}

void OmbrixSSOLoginV1::on_btnPasswordOublie_clicked()
{
    slotObxSSOShowPageRetrievePassword();
}

void OmbrixSSOLoginV1::on_btnOmbrixSSOParametres_clicked()
{
    slotObxSSOShowPageParameters();
}

void OmbrixSSOLoginV1::on_btnCreerUnCompteAnnuler_clicked()
{
    slotObxSSOShowPageLogin();
}

void OmbrixSSOLoginV1::on_btnMotDePasseOublieAnnuler_clicked()
{
    leMailMotDePasseOublie->clear();
    slotObxSSOShowPageLogin();
}

void OmbrixSSOLoginV1::on_btnParametresAnnuler_clicked()
{
    slotObxSSOShowPageLogin();
}

// The test is stopped first, so that its result cannot reach a form being closed; signalClosed
// goes out before close(), while the form is still shown.
void OmbrixSSOLoginV1::on_btnClose_clicked()
{
    if (m_networkTests)
        m_networkTests->obxStopTest();
    emit signalClosed();
    close();
}

void OmbrixSSOLoginV1::slotNetworkTestOk(int elapsedTime)
{
    Q_UNUSED(elapsedTime)
    lblServeurPing->setPixmap(QPixmap(QStringLiteral(":/ombrixssologinv1/serveur-vert")));
    lblServeurPingTexte->clear();
    setServiceButtonsEnabled(true);
}

// Besides the red disk and its text, this blocks login, account creation and forgotten password.
// The domain page stays reachable, since it works on local settings alone.
void OmbrixSSOLoginV1::slotNetworkTestError(int code, int elapsedTime)
{
    Q_UNUSED(code)
    Q_UNUSED(elapsedTime)
    lblServeurPing->setPixmap(QPixmap(QStringLiteral(":/ombrixssologinv1/serveur-rouge")));
    lblServeurPingTexte->setText(tr("Service injoignable"));
    setServiceButtonsEnabled(false);
}

// The style changes along with the enabled state because the colour is fixed by a style sheet:
// without the second sheet, a disabled button would keep its white text.
void OmbrixSSOLoginV1::setServiceButtonsEnabled(bool enabled)
{
    const QString style = enabled ? QStringLiteral("color : white;") : QStringLiteral("color : gray;");
    for (OmbrixFlatBoutonV1 *button : {btnLogin, btnOuvrirUnCompte, btnPasswordOublie}) {
        button->setEnabled(enabled);
        button->setStyleSheet(style);
    }
}

// Turns a screenshot into a very dark grey one, used as the backdrop of the form when it is a
// window. The caller's image is left untouched, because scanLine detaches the copy before it is
// written. A null image has no rows, so it comes back null.
QImage OmbrixSSOLoginV1::obxDarkenedBackground(const QImage &screen)
{
    // Guarantees four bytes per pixel; without it the cast of each scan line to QRgb would misread
    // other formats.
    QImage image = screen.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Integer luminance: the weights 11, 16 and 5 add up to 32, so white gives exactly 255
            // and the result never leaves the range 0 to 255. Pure red gives 11 * 255 / 32 = 87.
            const int g = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) / 32;
            // Keeps 5/32 of the brightness: white (255) becomes 39, and the 87 of pure red becomes
            // 13. The whole picture therefore lies between 0 and 39, dark enough for the panel to
            // stand out.
            const int v = (5 * g) / 32;
            line[x] = qRgb(v, v, v);
        }
    }
    return image;
}

// Each show starts afresh: a new network test, the login page and empty fields, so neither an
// identifier nor a password survives from the previous use.
void OmbrixSSOLoginV1::showEvent(QShowEvent *event)
{
    // Created at the first show and then reused; the connections are therefore made once, and
    // later shows only start another run.
    if (!m_networkTests) {
        m_networkTests = new OmbrixNetworkTests(this);
        connect(m_networkTests, &OmbrixNetworkTests::signalError, this, &OmbrixSSOLoginV1::slotNetworkTestError,
                Qt::UniqueConnection);
        connect(m_networkTests, &OmbrixNetworkTests::signalOk, this, &OmbrixSSOLoginV1::slotNetworkTestOk,
                Qt::UniqueConnection);
    }
    // The sign-on service itself: its host and port (443 for HTTPS).
    const QUrl service(OmbrixSiteSettingsV1::internetXmlEndpoint());
    m_networkTests->obxRunTest(service.host(), service.port(443), 10);
    slotObxSSOShowPageLogin();
    leLogin->clear();
    lePassword->clear();
    // Embedded in another widget, the form leaves closing to its host. On its own, it needs the
    // close button and has to paint its own backdrop.
    if (parentWidget()) {
        btnClose->hide();
    } else {
        setWindowState(Qt::WindowActive);
        QImage background;
        // When the program shows a window, Qt delivers the show event before the window appears,
        // so the grab catches the desktop beneath it and not the form itself.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            background = obxDarkenedBackground(screen->grabWindow(0).toImage());
        QPalette p = palette();
        p.setBrush(QPalette::All, QPalette::Window, QBrush(background));
        setPalette(p);
        raise();
    }
    event->accept();
}

// As a window, the form always returns to the full available desktop area, whatever size it is
// given; embedded, it accepts the size set by its parent.
void OmbrixSSOLoginV1::resizeEvent(QResizeEvent *event)
{
    if (!parentWidget()) {
        const QRect available = QApplication::desktop()->availableGeometry(-1);
        // setGeometry triggers another resize event; this comparison ends the cycle once the
        // geometry already matches.
        if (geometry() != available)
            setGeometry(available);
    }
    QWidget::resizeEvent(event);
    // The panel in the middle of what the form covers, whatever size it was given last.
    if (QLayout *grid = layout())
        grid->activate();
    // Done after the layout has been activated, so that the layout cannot move the panel
    // afterwards. In a form of 1920 by 1040 the panel of 560 by 290 lands at (680, 375); in a form
    // smaller than the panel the position turns negative and both edges are cut equally.
    frameCentral->move((width() - frameCentral->width()) / 2, (height() - frameCentral->height()) / 2);
}

// Watches the login completer's list only. Qt runs the filter installed last first, so this one
// sees a click before the completer does and can take it away.
bool OmbrixSSOLoginV1::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *list = m_loginCompleter ? m_loginCompleter->popup() : nullptr;
    if (watched != list)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    // The list's position is corrected on all three events, because the completer places it below
    // the identifier again whenever it opens or refreshes it. The correction itself causes further
    // move and resize events, which end at the early return in keepLoginListClearOfPassword.
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        keepLoginListClearOfPassword();
        break;
    case QEvent::MouseButtonPress: {
        // The completer eats the click that closes its list; on the password field it
        // belongs to the password field.
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        // The list is a window of its own, so its geometry is in screen coordinates; the password
        // field is converted to the same system before the two are compared with the click.
        const QRect passwordRect(lePassword->mapToGlobal(QPoint(0, 0)), lePassword->size());
        if (!list->geometry().contains(global) && lePassword->isVisible() && passwordRect.contains(global)) {
            list->hide();
            lePassword->activateWindow();
            lePassword->setFocus(Qt::MouseFocusReason);
            // Stops the event here, so the completer does not handle the same click after the
            // focus has moved to the password field.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Moves the completion list so that its last row of pixels lies just above the identifier field,
// shortening it when there is not enough room.
void OmbrixSSOLoginV1::keepLoginListClearOfPassword()
{
    QWidget *list = m_loginCompleter->popup();
    const int loginTop = leLogin->mapToGlobal(QPoint(0, 0)).y();
    QRect rect = list->geometry();
    // Already above the field: nothing to do. This is also what stops the recursion, since the
    // setGeometry below leaves the bottom at loginTop - 1.
    if (rect.bottom() < loginTop)
        return;
    // Without a known screen, the room is measured from the top of the global coordinates.
    int spaceAbove = loginTop;
    if (QScreen *screen = leLogin->screen())
        spaceAbove = loginTop - screen->availableGeometry().top();
    // With the field at 400, 400 pixels of room and a list 120 high, the height stays 120 and the
    // list covers 280 to 399. With only 80 pixels of room it shrinks to 80 and covers 320 to 399.
    // The minimum of 1 keeps the rectangle valid when the field touches the top of the screen.
    rect.setHeight(qMax(1, qMin(rect.height(), spaceAbove)));
    rect.moveBottom(loginTop - 1);
    list->setGeometry(rect);
}

// Also covers a form hidden without its close button, as after a successful login, so that no test
// keeps running for a form nobody sees.
void OmbrixSSOLoginV1::hideEvent(QHideEvent *event)
{
    if (m_networkTests)
        m_networkTests->obxStopTest();
    event->accept();
}

bool OmbrixSSOLoginV1::isEmail(const QString &text) const
{
    return m_emailPattern->exactMatch(text);
}

// Return in the password field takes the same path as the button, with the same completion and
// checks.
void OmbrixSSOLoginV1::on_lePassword_returnPressed()
{
    on_btnLogin_clicked();
}

// Validates the input locally, then leaves the rest to the manager: the answer arrives later in
// slotSSOAuthStatus. Both checks come before the password field is cleared, so a mistyped address
// does not cost the user the password.
void OmbrixSSOLoginV1::on_btnLogin_clicked()
{
    QString login = leLogin->text().trimmed();
    const QString domain = lblDomainDisplay->text();
    if (domain.contains(QLatin1Char('@')) && !login.contains(QLatin1Char('@'))
        && !login.endsWith(domain, Qt::CaseSensitive))
        login += domain;
    const QPixmap error(QString::fromLatin1(errorPicture));
    if (!isEmail(login)) {
        obxSSOLoginDisplayStatusMessage(error, tr("Veuillez entrer une adresse mail valide"), pageLogin);
        return;
    }
    // Trimmed like the identifier: spaces around the password are not sent, and a password made of
    // spaces alone counts as empty.
    const QString password = lePassword->text().trimmed();
    if (password.isEmpty()) {
        obxSSOLoginDisplayStatusMessage(error, tr("Veuillez saisir votre mot de passe"), pageLogin);
        return;
    }
    lePassword->clear();
    if (!m_manager)
        return;
    m_manager->obxSSOSetLoginPassword(login, password);
    m_manager->obxSSOLogin();
}

// Code -1 is a failure and 1 a success; other codes change no page and are only passed on.
// signalSSOAuthDone is emitted for every code, after the form has been brought up to date.
void OmbrixSSOLoginV1::slotSSOAuthStatus(int code)
{
    popWaitCursor();
    if (code == -1) {
        obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(errorPicture)), failureText(), pageLogin);
    } else if (code == 1) {
        obxSSOLoginDisplayStatusMessage(
            QPixmap(QString::fromLatin1(successPicture)),
            tr("Connexion réussie pour l'utilisateur %1.").arg(m_manager ? m_manager->obxGetSSOLogin() : QString()),
            pageLogin);
        const QString typed = leLogin->text();
        recordLogin(typed);
        if (!typed.isEmpty() && typed.contains(QLatin1Char('@'))) {
            const QStringList parts = typed.split(QLatin1Char('@'), Qt::SkipEmptyParts);
            if (!parts.isEmpty())
                recordDomain(QLatin1Char('@') + parts.last());
        }
        // A form standing on its own gives the desktop back after a success; an embedded one stays
        // until its host removes it.
        if (!parentWidget())
            hide();
        slotCleanSSOLoginPass();
    }
    emit signalSSOAuthDone(code);
}

// Turns the manager's last failure into a sentence for the user. Without a manager, or for a value
// that has no text of its own, the wording for wrong credentials is used.
QString OmbrixSSOLoginV1::failureText() const
{
    // Only refused credentials are the user's to mend; the others say what went wrong.
    switch (m_manager ? m_manager->obxGetSSOLastFailure() : OmbrixNetworkAccessManagerV1::obxCredentialsRefused) {
    case OmbrixNetworkAccessManagerV1::obxAnswerRefused:
        return tr("Le service d'authentification a refusé la connexion.");
    case OmbrixNetworkAccessManagerV1::obxUnreachable:
        return tr("Le service d'authentification n'est pas joignable : vérifiez la connexion au réseau.");
    case OmbrixNetworkAccessManagerV1::obxNoAnswer:
        return tr("Le service d'authentification ne répond pas à temps : réessayez plus tard.");
    case OmbrixNetworkAccessManagerV1::obxCertificateRefused:
        return tr("Le certificat du service d'authentification a été refusé : la connexion n'est pas sûre.");
    case OmbrixNetworkAccessManagerV1::obxNoFailure:
    case OmbrixNetworkAccessManagerV1::obxCredentialsRefused:
        break;
    }
    return tr("Identifiant ou mot de passe incorrect ...");
}

// Lets other code report a sign-on result directly; it has the same effects as the manager's
// signal, history included.
void OmbrixSSOLoginV1::obxSSOLoginStatus(int status)
{
    slotSSOAuthStatus(status);
}

void OmbrixSSOLoginV1::slotCleanSSOLoginPass()
{
    leLogin->clear();
    lePassword->clear();
}

// Stores an identifier for completion. One already present, compared with exact case, keeps its
// place, so the list is ordered by first use and not by last use.
void OmbrixSSOLoginV1::recordLogin(const QString &login)
{
    QStringList logins = m_history->value(QString::fromLatin1(lastLoginsKey)).toStringList();
    if (logins.contains(login, Qt::CaseSensitive))
        return;
    // Makes room for the new entry: with a maximum of 10 and 12 stored, 12 - 10 + 1 = 3 of the
    // oldest go, 9 remain and the append brings the list to 10. It thus also shortens a list saved
    // under a larger maximum.
    if (logins.size() >= maximumLogins)
        logins.erase(logins.begin(), logins.begin() + (logins.size() - maximumLogins + 1));
    logins << login;
    m_history->setValue(QString::fromLatin1(lastLoginsKey), logins);
    m_history->sync();
    // Updates the model the completer already uses, so the new identifier is suggested at once
    // without replacing the completer or its filtered list.
    if (auto *model = qobject_cast<QStringListModel *>(m_loginCompleter->model()))
        model->setStringList(logins);
}

// The leading dot restricts the match to whole trailing labels: with the host "sso.example",
// "@lycee.ville.sso.example" is stored as "@lycee.ville".
QString OmbrixSSOLoginV1::authenticationSuffix() const
{
    return QLatin1Char('.') + OmbrixSiteSettingsV1::authenticationHost();
}

// Stores a domain in its short form and displays it as the current one. The caller provides the
// leading '@', on which the label's tests rely.
void OmbrixSSOLoginV1::recordDomain(QString domain)
{
    domain.remove(authenticationSuffix(), Qt::CaseSensitive);
    QStringList domains = m_history->value(QString::fromLatin1(lastDomainsKey)).toStringList();
    // Removing the domain before appending it moves a known one to the end instead of duplicating
    // it; the constructor shows that last entry at the next start.
    domains.removeAll(domain);
    while (domains.size() > maximumDomains - 1)
        domains.removeFirst();
    domains << domain;
    lblDomainDisplay->setText(domain);
    m_history->setValue(QString::fromLatin1(lastDomainsKey), domains);
    m_history->sync();
}

// Shortens the domain as recordDomain does, so that it matches the stored form. The result is true
// whether or not the domain was in the list, and the displayed domain does not change.
bool OmbrixSSOLoginV1::obxSSORemoveDomain(QString domain)
{
    domain.remove(authenticationSuffix(), Qt::CaseSensitive);
    QStringList domains = m_history->value(QString::fromLatin1(lastDomainsKey)).toStringList();
    // Removing one occurrence is enough, because recordDomain never stores the same domain twice.
    domains.removeOne(domain);
    m_history->setValue(QString::fromLatin1(lastDomainsKey), domains);
    m_history->sync();
    return true;
}

void OmbrixSSOLoginV1::on_btnParametresValider_clicked()
{
    QString domain = leSSODomainValue->text().trimmed();
    // The '@' is optional for the user: "ecole.nubrant.example" becomes "@ecole.nubrant.example".
    // An empty field becomes "@" alone, which the pattern rejects.
    if (!domain.startsWith(QLatin1Char('@')))
        domain.prepend(QLatin1Char('@'));
    if (m_domainPattern->exactMatch(domain)) {
        recordDomain(domain);
        obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(successPicture)), tr("Domaine ajouté avec succès"),
                                        pageLogin);
    } else {
        obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(errorPicture)),
                                        tr("Veuillez entrer un domaine valide"), pageParametres);
    }
}

// Sends the request without blocking; the result reaches rpcNewAccountRequested or rpcFault. A bad
// address brings the user back to this page with the text still in the field.
void OmbrixSSOLoginV1::on_btnCreerUnCompte_clicked()
{
    const QString address = leMailOuvrirCompte->text().trimmed();
    if (!isEmail(address)) {
        obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(errorPicture)),
                                        tr("Veuillez entrer une adresse mail valide"), pageCreerCompte);
        return;
    }
    m_accountClient->call(QStringLiteral("ombrix.resetpassword.createNewAccount"), {address}, this,
                          SLOT(rpcNewAccountRequested(QVariant &, QNetworkReply *)), this,
                          SLOT(rpcFault(int, QString)));
}

void OmbrixSSOLoginV1::on_btnMotDePasseOublie_clicked()
{
    const QString address = leMailMotDePasseOublie->text().trimmed();
    if (!isEmail(address)) {
        obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(errorPicture)),
                                        tr("Veuillez entrer une adresse mail valide"), pageMotDePasseOublie);
        return;
    }
    // Pushed only after the address check, so the early return leaves no cursor behind. Either
    // outcome of the call, answerReceived or rpcFault, pops it.
    pushWaitCursor();
    obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(errorPicture)), tr("Envoi de la demande en cours..."),
                                    pageMotDePasseOublie);
    // The slots are named by text through SLOT(), so a changed signature is not caught when
    // compiling: the strings must follow the declarations exactly.
    m_accountClient->call(QStringLiteral("ombrix.resetpassword.sendNewPassword"), {address}, this,
                          SLOT(rpcNewPasswordRequested(QVariant &, QNetworkReply *)), this,
                          SLOT(rpcFault(int, QString)));
}

void OmbrixSSOLoginV1::rpcNewAccountRequested(QVariant &v, QNetworkReply *reply)
{
    answerReceived(v, reply, tr("Erreur requête réseau.\n Veuillez vérifier vos paramètres réseau"));
}

void OmbrixSSOLoginV1::rpcNewPasswordRequested(QVariant &v, QNetworkReply *reply)
{
    answerReceived(v, reply, tr("Erreur requête réseau. Veuillez vérifier vos paramètres réseau"));
}

// Common end of both account requests. A network error shows the caller's text; otherwise the
// service's own message is displayed, whether it reports a success or a refusal. A null reply is
// accepted and skips the network check.
void OmbrixSSOLoginV1::answerReceived(QVariant &v, QNetworkReply *reply, const QString &networkMessage)
{
    popWaitCursor();
    if (reply && reply->error() != QNetworkReply::NoError) {
        obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(errorPicture)), networkMessage, pageLogin);
        return;
    }
    const QVariantMap answer = v.toMap();
    const QString status = Maia::answerText(answer.value(QStringLiteral("status")));
    const QString message = Maia::answerText(answer.value(QStringLiteral("Message")));
    // The status is compared as text, and only "200" counts as a success; anything else gets the
    // error picture.
    const bool success = status == QLatin1String("200");
    obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(success ? successPicture : errorPicture)), message,
                                    pageLogin);
}

void OmbrixSSOLoginV1::rpcFault(int code, QString errorMessage)
{
    popWaitCursor();
    // Every failure reaches the user: a request is never left "in progress".
    if (code == MaiaFault::TransportError) {
        obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(errorPicture)),
                                        tr("Erreur requête réseau. Veuillez vérifier vos paramètres réseau"),
                                        pageLogin);
        // Starts a sign-on again without setting new credentials. A status that follows arrives in
        // slotSSOAuthStatus, whose message then replaces the one just shown.
        if (m_manager)
            m_manager->obxSSOLogin();
        return;
    }
    OMBRIX_LOG_WARN << "account service fault" << code;
    // The fault text comes from the service and may be of any length; only its first 200
    // characters are kept, to suit the small fixed-size label.
    obxSSOLoginDisplayStatusMessage(QPixmap(QString::fromLatin1(errorPicture)),
                                    tr("Le service n'a pas pu traiter la demande (%1).").arg(errorMessage.left(200)),
                                    pageLogin);
}

// After a successful sign-on with a school login, account requests go to the school server.
// Nothing here sets the address back, so it applies to every later request of this form.
void OmbrixSSOLoginV1::slotSSOStatusChanged(int code)
{
    if (code != 1 || !m_manager)
        return;
    if (OmbrixNetworkAccessManagerV1::obxIsSchoolLogin(m_manager->obxGetSSOLogin()))
        m_accountClient->setUrl(QUrl(schoolServerXmlEndpoint + QStringLiteral("resetpassword.php")));
}

// Fills a list with one thumbnail per stored identifier. A list that already has items is left as
// it is, so the caller must clear it to see new identifiers.
void OmbrixSSOLoginV1::actualiseListeVignettesUtilisateurs(QListWidget *lw)
{
    if (!lw || lw->count() > 0)
        return;
    const QString folder = OmbrixIdentitesV1::obxAvatarsFolder(
        OmbrixApplicationV1::obxApp() ? OmbrixApplicationV1::obxApp()->homePath() : QDir::homePath());
    const QStringList logins = m_history->value(QString::fromLatin1(lastLoginsKey)).toStringList();
    for (int i = 0; i < logins.size(); ++i) {
        const QString &entry = logins.at(i);
        // Keeping the empty parts matters: "@ecole" yields an empty first part and is skipped,
        // whereas dropping them would turn "ecole" into a user name.
        const QString user = entry.split(QLatin1Char('@'), Qt::KeepEmptyParts).value(0);
        if (user.isEmpty())
            continue;
        auto *item = new QListWidgetItem(user);
        // The item shows only the part before '@'; the full identifier travels in this role, so
        // that two users with the same short name can be told apart.
        item->setData(Qt::UserRole + 1, entry);
        const QString avatar = folder + OmbrixIdentitesV1::obxAvatarFileName(entry);
        item->setIcon(QIcon(QFile::exists(avatar) ? avatar : QStringLiteral(":/ombrixidentitesv1/avatars/defaut")));
        // The list takes ownership of the item. After a skipped entry, i can exceed the number of
        // items; QListWidget then appends, so the order of the history is kept.
        lw->insertItem(i, item);
    }
}

// Qt stacks override cursors, so each push needs its own pop; the counter records how many of them
// this form still owes.
void OmbrixSSOLoginV1::pushWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_waitCursors;
}

// May be called when nothing was pushed: slotSSOAuthStatus and the answer handlers do so without
// checking whether a cursor is pending.
void OmbrixSSOLoginV1::popWaitCursor()
{
    // Only what this form pushed: another module's cursor is not ours to pop.
    if (m_waitCursors <= 0)
        return;
    --m_waitCursors;
    QApplication::restoreOverrideCursor();
}
