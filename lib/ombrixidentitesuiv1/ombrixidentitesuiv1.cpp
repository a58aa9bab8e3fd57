/*
 * Shows a user's identity in a two-page form and writes the edited values back. The identity
 * object announces that it is loaded, slotIdentitieLoaded() copies its data into the fields, and
 * on_btnUpdate_clicked() copies the fields back before asking the identity to update itself. The
 * second page is a grid of avatars: a choice there only changes the icon path of btnPhoto, and the
 * update then turns that path into the identity's picture. m_identity and m_selectedAvatar are the
 * state shared by these slots. The identity may be absent, so the slots that use it test it first.
 */
#include "ombrixidentitesuiv1.h"

#include "ombrixapplicationv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixsitesettingsv1.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// This picture and the default one lie in avatarsFolder themselves, so on_btnPhoto_clicked() lists
// them in the grid with the others.
const char anonymousAvatar[] = ":/ombrixidentitesv1/avatars/anonyme";
const char defaultAvatar[] = ":/ombrixidentitesv1/avatars/defaut";
const char avatarsFolder[] = ":/ombrixidentitesv1/avatars/";
const char transparent[] = "background-color: transparent;";
const int messageShownMs = 3000;
const int avatarsPerRow = 10;

// Returns null when there is no application object, and the form is then built without an
// identity.
OmbrixIdentitesV1 *applicationIdentity()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app ? app->identities() : nullptr;
}

// Asks the application's network manager, or the shared one when there is no application object.
// Without a manager the login is a null string.
QString signedOnLogin()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    OmbrixNetworkAccessManagerV1 *manager = app ? app->networkAccessManager() : OmbrixNetworkAccessManagerV1::shared();
    return manager ? manager->obxGetSSOLogin() : QString();
}

QString homePath()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app ? app->homePath() : QDir::homePath();
}

} // namespace

OmbrixIdentitesUIV1::OmbrixIdentitesUIV1(QWidget *parent)
    : QWidget(parent),
      m_identity(applicationIdentity())
{
    // The widgets have to exist before the calls below use them. obxSetIdentite() receives the
    // identity already held in m_identity, so it skips the disconnect and just makes the
    // connections. The anonymous picture stays until the identity reports that it is loaded.
    buildForm();
    obxSetIdentite(m_identity);
    btnPhoto->setIconeNormale(QString::fromLatin1(anonymousAvatar));
    stackedWidget->setCurrentWidget(pageDetails);
}

OmbrixIdentitesUIV1::~OmbrixIdentitesUIV1() = default;

// Moving to another identity first cuts the old one's connections; otherwise its signals would
// keep triggering a refill from the new one. Unique connections keep a repeated call with the same
// identity from running the slots twice. Nothing is displayed here: the fields are filled at the
// next signalLoaded. A null identity leaves the form unconnected, with its present contents.
void OmbrixIdentitesUIV1::obxSetIdentite(OmbrixIdentitesV1 *identity)
{
    if (m_identity && m_identity != identity)
        disconnect(m_identity.data(), nullptr, this, nullptr);
    m_identity = identity;
    if (!m_identity)
        return;
    connect(m_identity.data(), &OmbrixIdentitesV1::signalLoaded, this, &OmbrixIdentitesUIV1::slotIdentitieLoaded,
            Qt::UniqueConnection);
    connect(m_identity.data(), &OmbrixIdentitesV1::signalMessageAvailable, this,
            &OmbrixIdentitesUIV1::slotMessageAvailable, Qt::UniqueConnection);
}

QString OmbrixIdentitesUIV1::obxAvatarsFolder()
{
    return OmbrixIdentitesV1::obxAvatarsFolder(homePath());
}

QLineEdit *OmbrixIdentitesUIV1::addLine(QWidget *parent, const char *name, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    // The object name is more than a label: connectSlotsByName() needs it to tie lePassword1 to
    // on_lePassword1_textChanged().
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Creates the widgets in code and ties them to the on_... slots by object name, so renaming an
// object silently cuts its slot off. The two pages and the content of the scroll area are created
// without a parent; addWidget() and setWidget() adopt them, which also makes this form their
// owner.
void OmbrixIdentitesUIV1::buildForm()
{
    setObjectName(QStringLiteral("OmbrixIdentitesUIV1"));
    setWindowTitle(tr("Fiche utilisateur"));
    resize(959, 529);
    auto *top = new QVBoxLayout(this);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    top->addWidget(stackedWidget);

    pageDetails = new QWidget;
    pageDetails->setObjectName(QStringLiteral("pageIdentiteDetails"));
    auto *details = new QHBoxLayout(pageDetails);
    auto *frmGauche = new QFrame(pageDetails);
    frmGauche->setObjectName(QStringLiteral("frmGauche"));
    frmGauche->setMinimumWidth(350);
    auto *left = new QFormLayout(frmGauche);
    auto *frmDroite = new QFrame(pageDetails);
    frmDroite->setObjectName(QStringLiteral("frmDroite"));
    auto *right = new QFormLayout(frmDroite);
    details->addWidget(frmGauche);
    details->addWidget(frmDroite);

    auto label = [](QWidget *parent, const char *name, const QString &text) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    cbIdentite = new QComboBox(frmGauche);
    cbIdentite->setObjectName(QStringLiteral("cbIdentite"));
    btnUnifier = new QPushButton(tr("Unifier"), frmGauche);
    btnUnifier->setObjectName(QStringLiteral("btnUnifier"));
    btnUnifier->setToolTip(tr("Vous souhaitez unifier ce compte avec un autre ?"));
    btnUnifier->setEnabled(false);
    auto *identityRow = new QHBoxLayout;
    identityRow->addWidget(cbIdentite, 1);
    identityRow->addWidget(btnUnifier);
    left->addRow(identityRow);
    btnPhoto = new OmbrixFlatBoutonV1(frmGauche);
    btnPhoto->setObjectName(QStringLiteral("btnPhoto"));
    btnPhoto->setFixedSize(64, 64);
    btnPhoto->setCursor(Qt::PointingHandCursor);
    left->addRow(btnPhoto);
    leNom = addLine(frmGauche, "leNom", tr("Nom"));
    left->addRow(label(frmGauche, "lblNom", tr("Nom")), leNom);
    lePrenom = addLine(frmGauche, "lePrenom", tr("Prénom"));
    left->addRow(label(frmGauche, "lblPrenom", tr("Prénom")), lePrenom);
    QLabel *lblResponsable = label(frmGauche, "lblResponsable", tr("Responsables légaux :"));
    lblResponsable->setEnabled(false);
    left->addRow(lblResponsable);
    // Builds two similar rows. The conditional at the end of the loop is an assignable expression:
    // it stores the field in leResponsable1 when i is 1 and in leResponsable2 when i is 2.
    for (int i = 1; i <= 2; ++i) {
        QLineEdit *edit = addLine(frmGauche, i == 1 ? "leResponsable1" : "leResponsable2");
        edit->setEnabled(false);
        auto *button = new QToolButton(frmGauche);
        button->setObjectName(i == 1 ? QStringLiteral("btnResponsable1") : QStringLiteral("btnResponsable2"));
        button->setText(QStringLiteral("..."));
        button->setEnabled(false);
        auto *row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(button);
        left->addRow(row);
        (i == 1 ? leResponsable1 : leResponsable2) = edit;
    }
    auto *messageFrame = new QFrame(frmGauche);
    messageFrame->setStyleSheet(QStringLiteral("background: #fff;border-radius: 5px;"));
    auto *messageLayout = new QVBoxLayout(messageFrame);
    lblMessage = new QPlainTextEdit(messageFrame);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setReadOnly(true);
    lblMessage->setMinimumHeight(100);
    messageLayout->addWidget(lblMessage);
    left->addRow(messageFrame);
    leDomaine = addLine(frmGauche, "leDomaine");
    // Needed in addition to the enabled state: slotIdentitieLoaded() enables all line edits for
    // the user's own identity, and this flag still keeps the domain from being typed over. The
    // login field below follows the same rule.
    leDomaine->setReadOnly(true);
    leDomaine->setStyleSheet(QStringLiteral("background: #eee"));
    left->addRow(label(frmGauche, "lblDomaine", tr("Domaine")), leDomaine);
    leLogin = addLine(frmGauche, "leLogin", QStringLiteral("prenom.nom@nubrant.example"));
    leLogin->setReadOnly(true);
    leLogin->setStyleSheet(QStringLiteral("background: #eee"));
    left->addRow(label(frmGauche, "lblLogin", tr("Identifiant")), leLogin);

    leTelephone = addLine(frmDroite, "leTelephone");
    right->addRow(label(frmDroite, "lblTelephone", tr("Téléphone")), leTelephone);
    leMobile = addLine(frmDroite, "leMobile");
    right->addRow(label(frmDroite, "lblMobile", tr("Mobile")), leMobile);
    leMail = addLine(frmDroite, "leMail", QStringLiteral("prenom.nom@example.org"));
    right->addRow(label(frmDroite, "lblMail", tr("Courriel")), leMail);
    leAdresse1 = addLine(frmDroite, "leAdresse1");
    right->addRow(label(frmDroite, "lblAdresse", tr("Adresse")), leAdresse1);
    leAdresse2 = addLine(frmDroite, "leAdresse2");
    right->addRow(label(frmDroite, "lblCodePostal", tr("Code postal")), leAdresse2);
    leAdresse3 = addLine(frmDroite, "leAdresse3");
    right->addRow(label(frmDroite, "lblVille", tr("Ville")), leAdresse3);
    lePassword1 = addLine(frmDroite, "lePassword1");
    lePassword1->setEchoMode(QLineEdit::Password);
    right->addRow(label(frmDroite, "lblPassword1", tr("Mot de passe :")), lePassword1);
    lePassword2 = addLine(frmDroite, "lePassword2");
    lePassword2->setEchoMode(QLineEdit::Password);
    right->addRow(label(frmDroite, "lblPassword2", tr("Vérification :")), lePassword2);
    auto *btnMesLogs = new QPushButton(tr("&Journal de mes activités"), frmDroite);
    btnMesLogs->setObjectName(QStringLiteral("btnMesLogs"));
    btnUpdate = new QPushButton(tr("&Mettre à jour ma fiche"), frmDroite);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    right->addRow(btnMesLogs, btnUpdate);
    stackedWidget->addWidget(pageDetails);

    pageAvatars = new QWidget;
    pageAvatars->setObjectName(QStringLiteral("pageIdentiteAvatars"));
    auto *avatars = new QVBoxLayout(pageAvatars);
    auto *scrollArea = new QScrollArea(pageAvatars);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("background-color: transparent;\nborder:none;"));
    scrollArea->setWidgetResizable(true);
    auto *content = new QWidget;
    gridLayoutAvatars = new QGridLayout(content);
    gridLayoutAvatars->setObjectName(QStringLiteral("gridLayoutAvatars"));
    scrollArea->setWidget(content);
    avatars->addWidget(scrollArea, 1);
    auto *buttons = new QHBoxLayout;
    auto *btnAnnuler = new QPushButton(tr("&Annuler"), pageAvatars);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    btnUpdateAvatar = new QPushButton(tr("&Mettre à jour mon avatar"), pageAvatars);
    btnUpdateAvatar->setObjectName(QStringLiteral("btnUpdateAvatar"));
    buttons->addStretch();
    buttons->addWidget(btnAnnuler);
    buttons->addWidget(btnUpdateAvatar);
    avatars->addLayout(buttons);
    stackedWidget->addWidget(pageAvatars);

    // Has to come after both pages are in the stacked widget, because it searches only the
    // children of this form that exist at the time of the call.
    QMetaObject::connectSlotsByName(this);
}

// Makes the known identity with this login the current one. Entries whose object has been deleted
// read as null and are skipped. Without a match the current identity is returned as it is, so the
// result can be null or belong to another login, and a caller that cares has to check.
OmbrixIdentitesV1 *OmbrixIdentitesUIV1::obxGetIdentite(QString login)
{
    for (const QPointer<OmbrixIdentitesV1> &known : qAsConst(m_knownIdentities)) {
        if (known && known->obxGetLogin() == login)
            m_identity = known;
    }
    return m_identity;
}

void OmbrixIdentitesUIV1::slotIdentitieLoaded()
{
    // The list is emptied before the identity is tested, so that no old login stays selectable
    // when the identity is gone.
    cbIdentite->setCurrentIndex(-1);
    cbIdentite->clear();
    m_knownIdentities.clear();
    if (!m_identity)
        return;
    // The fields can be edited only when the identity shown is the one signed on. For another
    // login they are disabled, but setText() still fills them.
    const bool own = m_identity->obxGetLogin() == signedOnLogin();
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setEnabled(own);

    leDomaine->setText(m_identity->obxGetDomaine());
    leNom->setText(m_identity->obxGetNom());
    lePrenom->setText(m_identity->obxGetPrenom());
    leTelephone->setText(m_identity->obxGetTelephone());
    leMobile->setText(m_identity->obxGetMobile());
    // value(0) gives an empty string when there is no address, where first() would need a
    // non-empty list.
    leMail->setText(m_identity->obxGetEmails().value(0));
    leAdresse1->setText(m_identity->obxGetAdresse());
    leAdresse2->setText(m_identity->obxGetCodePostal());
    leAdresse3->setText(m_identity->obxGetVille());
    if (!m_identity->obxGetManager().isEmpty())
        leResponsable1->setText(m_identity->obxGetManager().first());
    leLogin->setText(m_identity->obxGetLogin());

    // Without a picture the default one goes to the button and to the identity as well, so both
    // hold the same avatar.
    if (m_identity->obxGetPhoto().isNull()) {
        btnPhoto->setIconeNormale(QString::fromLatin1(defaultAvatar));
        m_identity->obxSetPhoto(QPixmap(QString::fromLatin1(defaultAvatar)));
    } else {
        // The button takes a file path, not a pixmap, so the picture has to be written to disk
        // first. mkpath() creates missing parent folders and accepts an existing one. The file
        // name is appended directly, so the folder path has to end with a separator. The format is
        // given explicitly and does not depend on the file's extension.
        const QString folder = obxAvatarsFolder();
        QDir().mkpath(folder);
        const QString file = folder + OmbrixIdentitesV1::obxAvatarFileName(m_identity->obxGetLogin());
        if (!m_identity->obxGetPhoto().save(file, "JPG"))
            OMBRIX_LOG_WARN << "avatar not saved:" << file;
        btnPhoto->setIconeNormale(file);
    }

    const QString login = m_identity->obxGetLogin();
    // The domain decides the wording: if it contains the marker, in the same letter case, the
    // login is listed as the main identity. The entry becomes current by itself, because a combo
    // box selects the first item put into an empty list.
    const bool unified =
        m_identity->obxGetDomaine().contains(OmbrixSiteSettingsV1::unifiedAccountsMarker(), Qt::CaseSensitive);
    cbIdentite->insertItem(0, QIcon(), unified ? tr("%1 (identité principale)").arg(login) : login);
}

// Compares the raw texts, so "abc" and "abc" followed by a space keep the button disabled. Two
// empty fields are equal, which lets the user update the other details without typing a password.
void OmbrixIdentitesUIV1::passwordsChanged()
{
    btnUpdate->setEnabled(lePassword1->text() == lePassword2->text());
}

void OmbrixIdentitesUIV1::on_lePassword1_textChanged(QString text)
{
    Q_UNUSED(text)
    passwordsChanged();
}

// textEdited is sent only for typing, whereas the textChanged used for the first field also
// follows setText(). A program change to lePassword2 would therefore not refresh the button.
void OmbrixIdentitesUIV1::on_lePassword2_textEdited(QString text)
{
    Q_UNUSED(text)
    passwordsChanged();
}

// Copies the fields into the identity with outer spaces removed, and calls obxUpdateIdentite()
// last so that it finds the new values in place. It is also called directly by
// on_btnUpdateAvatar_clicked(), so a new avatar sends the whole form along.
void OmbrixIdentitesUIV1::on_btnUpdate_clicked()
{
    if (!m_identity)
        return;
    m_identity->obxSetMobile(leMobile->text().trimmed());
    m_identity->obxSetTelephone(leTelephone->text().trimmed());
    m_identity->obxSetNom(leNom->text().trimmed());
    m_identity->obxSetPrenom(lePrenom->text().trimmed());
    m_identity->obxSetEmails(QStringList{leMail->text().trimmed()});
    m_identity->obxSetAdresse(leAdresse1->text().trimmed());
    m_identity->obxSetCodePostal(leAdresse2->text().trimmed());
    m_identity->obxSetVille(leAdresse3->text().trimmed());
    // A picture that cannot be read (an avatar that was not saved) keeps the one the
    // identity has: an empty picture would replace the user's avatar.
    const QString iconPath = btnPhoto->iconeNormale();
    const QPixmap picture = iconPath.isEmpty() ? QPixmap() : QPixmap(iconPath);
    if (!picture.isNull())
        m_identity->obxSetPhoto(picture);
    // The list has two entries even if one or both fields are blank, so a reader of it has to
    // expect empty strings.
    m_identity->obxSetManager(QStringList{leResponsable1->text().trimmed(), leResponsable2->text().trimmed()});
    // A blank or all-space password means no change. The two fields are compared again because the
    // avatar page reaches this slot without going through btnUpdate, whose disabled state would
    // otherwise hold back a mismatch.
    const QString password = lePassword1->text().trimmed();
    if (!password.isEmpty() && password == lePassword2->text().trimmed())
        m_identity->obxSetMotDePasse(password);
    m_identity->obxUpdateIdentite();
}

// Shows the message for three seconds. Passing lblMessage as the timer's context drops the pending
// call if the widget is destroyed first. The signal goes out for each message, whatever its text,
// so a listener cannot tell one outcome from another by it.
void OmbrixIdentitesUIV1::slotMessageAvailable(QString message)
{
    lblMessage->setPlainText(message);
    QTimer::singleShot(messageShownMs, lblMessage, &QPlainTextEdit::clear);
    emit signalObxIdentityUpdated();
}

void OmbrixIdentitesUIV1::on_btnMesLogs_clicked()
{
    if (m_identity)
        m_identity->obxGetMyLogsAsPDF();
}

void OmbrixIdentitesUIV1::on_cbIdentite_currentIndexChanged(int index)
{
    Q_UNUSED(index)
}

void OmbrixIdentitesUIV1::on_btnUnifier_clicked()
{
    bool ok = false;
    // The suggested answer is the last part of the home path: /home/user1 gives user1. A path that
    // ends with a slash has an empty last part and suggests nothing.
    const QString text =
        QInputDialog::getText(this, tr("Unification de compte"), tr("Adresse email du compte principal:"),
                              QLineEdit::Normal, QFileInfo(homePath()).fileName(), &ok);
    if (!ok || text.isEmpty())
        return;
    // The two-argument arg() replaces both markers in one pass, so a %2 inside the login would not
    // be filled in by mistake.
    lblMessage->setPlainText(tr("Demande d'unification du compte %1 avec %2 en cours.").arg(leLogin->text(), text));
}

// Rebuilds the grid on each visit, so it reflects the resource folder and starts without a
// selection.
void OmbrixIdentitesUIV1::on_btnPhoto_clicked()
{
    stackedWidget->setCurrentWidget(pageAvatars);
    btnUpdateAvatar->setEnabled(false);
    // Cleared before the loop below deletes the old buttons, because the selected one is among
    // them.
    m_selectedAvatar = nullptr;
    // takeAt() only detaches an entry from the layout, so the button and its layout item both have
    // to be deleted here.
    while (QLayoutItem *item = gridLayoutAvatars->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QDirIterator it(QString::fromLatin1(avatarsFolder), QDir::Files);
    int index = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        auto *button = new QPushButton(this);
        button->setFixedSize(64, 64);
        button->setIcon(QIcon(path));
        button->setIconSize(QSize(54, 54));
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QString::fromLatin1(transparent));
        // The object name carries the picture's path, and on_btnUpdateAvatar_clicked() reads it
        // back from there. Changing this name breaks the choice of an avatar.
        button->setObjectName(QFileInfo(path).absoluteFilePath());
        connect(button, &QPushButton::clicked, this, &OmbrixIdentitesUIV1::slotSelectAvatar, Qt::UniqueConnection);
        // Fills the rows from left to right, ten to a row: index 23 goes to row 2, column 3, both
        // counted from zero.
        gridLayoutAvatars->addWidget(button, index / avatarsPerRow, index % avatarsPerRow);
        ++index;
    }
}

// Works as a toggle with at most one button selected. The other slots rely on this: clicking the
// selected button is their way to reset the highlight, the pointer and btnUpdateAvatar together.
void OmbrixIdentitesUIV1::slotSelectAvatar()
{
    // sender() is null when the slot is called directly instead of through a signal, and the call
    // then does nothing.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    if (button == m_selectedAvatar) {
        button->setStyleSheet(QString::fromLatin1(transparent));
        m_selectedAvatar = nullptr;
        btnUpdateAvatar->setEnabled(false);
        return;
    }
    button->setStyleSheet(QStringLiteral("background-color: orange;"));
    // The previous button loses its colour before the pointer moves on, since this is the last
    // place that still knows it.
    if (m_selectedAvatar)
        m_selectedAvatar->setStyleSheet(QString::fromLatin1(transparent));
    m_selectedAvatar = button;
    btnUpdateAvatar->setEnabled(true);
}

void OmbrixIdentitesUIV1::on_btnAnnuler_clicked()
{
    // click() emits the signal at once and slotSelectAvatar() runs before it returns, so
    // m_selectedAvatar is already null when the page changes.
    if (m_selectedAvatar)
        m_selectedAvatar->click();
    stackedWidget->setCurrentWidget(pageDetails);
}

void OmbrixIdentitesUIV1::on_btnUpdateAvatar_clicked()
{
    if (!m_selectedAvatar)
        return;
    // The path has to be read before the click on the next line, which deselects the button and
    // clears m_selectedAvatar.
    slotChoixAvatar(m_selectedAvatar->objectName());
    m_selectedAvatar->click();
    stackedWidget->setCurrentWidget(pageDetails);
    // Comes after slotChoixAvatar(), because the update takes the picture from the path now set on
    // btnPhoto.
    on_btnUpdate_clicked();
}

// Changes only what the button shows. The identity keeps its former picture until
// on_btnUpdate_clicked() loads this path.
void OmbrixIdentitesUIV1::slotChoixAvatar(QString avatar)
{
    btnPhoto->setIconeNormale(avatar);
}

// Drops an unconfirmed choice and goes back to the details page, so the form reopens there.
// Minimising the window also sends a hide event and has the same effect. click() still works on a
// button that is no longer visible, as it depends only on the button being enabled.
void OmbrixIdentitesUIV1::hideEvent(QHideEvent *event)
{
    event->accept();
    if (m_selectedAvatar)
        m_selectedAvatar->click();
    stackedWidget->setCurrentWidget(pageDetails);
}
