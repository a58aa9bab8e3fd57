/*
 * Shows the identifier and title of a metadata record and writes edits back to it. obxWLOMsetLOM
 * loads the record; after that, a language change or a save goes through obxWLOMchangeTitle, which
 * stores the typed title under titleLanguage before it shows the title of the selected language.
 * The sign-on status matters twice: obxWLOMFrDisplayAuthenticated locks or unlocks fields with it,
 * and obxWLOMchangeTitle asks OmbrixWidgetLOMGate for it again before storing a title.
 */
#include "ombrixwidgetlomfrv1.h"

#include "ombrixlomv1.h"
#include "ombrixwidgetlomcombo.h"
#include "ombrixwidgetlomgate.h"
#include "ombrixwidgetlomui.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>

// Registers the embedded resources before setupUi loads the logo from them; resources linked in
// from a static library may not register by themselves. Q_INIT_RESOURCE cannot be used inside a
// namespace, so this function has to stay at global scope.
static void initWidgetLomResources()
{
    Q_INIT_RESOURCE(ombrixwidgetlom);
}

OmbrixWidgetLOMFrV1::OmbrixWidgetLOMFrV1(QWidget *parent)
    : QWidget(parent)
{
    initWidgetLomResources();
    setupUi();
}

OmbrixWidgetLOMFrV1::~OmbrixWidgetLOMFrV1() = default;

void OmbrixWidgetLOMFrV1::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixWidgetLOMFrV1"));
    resize(1009, 582);
    setStyleSheet(QString::fromLatin1(OmbrixWidgetLOMUi::obxGroupBoxStyle()));

    auto *gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gbLOMFRRequises = new QGroupBox(this);
    gbLOMFRRequises->setObjectName(QStringLiteral("gbLOMFRRequises"));
    gbLOMFRRequises->setStyleSheet(QString());
    gbLOMFRRequises->setFlat(false);
    auto *gridLayout_5 = new QGridLayout(gbLOMFRRequises);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));

    lblLOMFR1_3 = new QLabel(gbLOMFRRequises);
    lblLOMFR1_3->setObjectName(QStringLiteral("lblLOMFR1_3"));
    lblLOMFR1_1_1 = new QLabel(gbLOMFRRequises);
    lblLOMFR1_1_1->setObjectName(QStringLiteral("lblLOMFR1_1_1"));
    leLOMFR1_1_1 = new QLineEdit(gbLOMFRRequises);
    leLOMFR1_1_1->setObjectName(QStringLiteral("leLOMFR1_1_1"));
    leLOMFR1_1_1->setMaximumWidth(60);
    // Locked until obxWLOMFrDisplayAuthenticated receives status 1.
    leLOMFR1_1_1->setReadOnly(true);
    lblLOMFR1_1_2 = new QLabel(gbLOMFRRequises);
    lblLOMFR1_1_2->setObjectName(QStringLiteral("lblLOMFR1_1_2"));
    leLOMFR1_1_2 = new QLineEdit(gbLOMFRRequises);
    leLOMFR1_1_2->setObjectName(QStringLiteral("leLOMFR1_1_2"));
    // The media library gives the entry when the unit is published: never edited here.
    leLOMFR1_1_2->setReadOnly(true);
    lblLOMFR1_2 = new QLabel(gbLOMFRRequises);
    lblLOMFR1_2->setObjectName(QStringLiteral("lblLOMFR1_2"));
    leLOMFR1_2 = new QLineEdit(gbLOMFRRequises);
    leLOMFR1_2->setObjectName(QStringLiteral("leLOMFR1_2"));
    // Two separate locks: the enabled state follows the chosen language in obxWLOMchangeTitle, the
    // read-only state follows the sign-on status.
    leLOMFR1_2->setEnabled(false);
    leLOMFR1_2->setReadOnly(true);
    cbLOMFR1_2Lang = new QComboBox(gbLOMFRRequises);
    cbLOMFR1_2Lang->setObjectName(QStringLiteral("cbLOMFR1_2Lang"));
    gridLayout_5->addWidget(lblLOMFR1_3, 1, 0);
    gridLayout_5->addWidget(lblLOMFR1_1_1, 2, 1);
    gridLayout_5->addWidget(leLOMFR1_1_1, 2, 2);
    gridLayout_5->addWidget(lblLOMFR1_1_2, 2, 3);
    gridLayout_5->addWidget(leLOMFR1_1_2, 2, 4);
    gridLayout_5->addWidget(lblLOMFR1_2, 5, 0);
    gridLayout_5->addWidget(leLOMFR1_2, 5, 1, 1, 4);
    gridLayout_5->addWidget(cbLOMFR1_2Lang, 5, 5);
    gridLayout_2->addWidget(gbLOMFRRequises, 0, 0, 1, 2);

    lblLogoLOMFR = new QLabel(this);
    lblLogoLOMFR->setObjectName(QStringLiteral("lblLogoLOMFR"));
    lblLogoLOMFR->setMaximumWidth(150);
    lblLogoLOMFR->setPixmap(QPixmap(QStringLiteral(":/ombrixwidgetlom/icones/lomfr.png")));
    lblLogoLOMFR->setScaledContents(false);
    gridLayout_2->addWidget(lblLogoLOMFR, 1, 0);
    lblCommentaireLOMFR = new QLabel(this);
    lblCommentaireLOMFR->setObjectName(QStringLiteral("lblCommentaireLOMFR"));
    lblCommentaireLOMFR->setTextFormat(Qt::RichText);
    lblCommentaireLOMFR->setWordWrap(true);
    gridLayout_2->addWidget(lblCommentaireLOMFR, 1, 1);
    // Has to come before retranslateUi, which sets texts through the label and button pointers
    // filled here.
    frAuthenticate = OmbrixWidgetLOMUi::obxGateFrame(this, &lblAuthenticate, &btnAuthenticate);
    gridLayout_2->addWidget(frAuthenticate, 2, 0, 1, 2);
    gridLayout_2->addItem(new QSpacerItem(860, 338, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    retranslateUi();
    // Finds the slot on_btnAuthenticate_clicked by the object name of the button, so the children
    // must exist by now.
    QMetaObject::connectSlotsByName(this);
}

void OmbrixWidgetLOMFrV1::retranslateUi()
{
    setWindowTitle(tr("Form"));
    gbLOMFRRequises->setTitle(tr("Indexation LOMFR"));
    lblCommentaireLOMFR->setText(
        tr("<html><body style=\"font-family:'Sans'; font-size:10pt;\">"
           "<p>Ce Logiciel respecte la norme LOMFR (Learning Object Metadata) permettant de décrire les ressources "
           "produites facilitant ainsi leur indexation.</p>"
           "<p align=\"justify\">Les documents produits sont ainsi plus facile à retrouver.</p>"
           "<p align=\"justify\">Vous devez renseigner manuellement des informations précises quand à la ressource "
           "que vous produisez, condition indispensable à une indexation correcte ...</p></body></html>"));
    lblLOMFR1_3->setText(tr("1.1 Identifiant"));
    lblLOMFR1_1_1->setText(tr("1.1.1 Catalogue "));
    // Hints only: a loaded value must survive a change of language.
    leLOMFR1_1_1->setPlaceholderText(tr("URI"));
    leLOMFR1_1_1->setToolTip(tr("Valeur URI (Uniform Resource Identifier) contrainte"));
    lblLOMFR1_1_2->setText(tr("1.1.2 Entrée "));
    leLOMFR1_1_2->setPlaceholderText(tr("Fournie par OmbrixMédiathèque"));
    leLOMFR1_1_2->setToolTip(tr("Entrez une adresse http:// valide"));
    lblLOMFR1_2->setText(tr("1.2 Titre "));
    leLOMFR1_2->setToolTip(tr("Saisissez le titre que portera le module. Il sera suffixé .obx"));
    lblAuthenticate->setText(tr("Vous devez être authentifié pour modifier ou compléter ces informations"));
    btnAuthenticate->setText(tr("S'authentifier"));
}

// Qt sends LanguageChange when a translator is installed or removed; the texts are then set again
// in the new language.
void OmbrixWidgetLOMFrV1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// Loads the identifier and the languages but leaves the title empty until a language is picked. A
// null record is stored as well and the widgets keep their contents; saving then does nothing.
void OmbrixWidgetLOMFrV1::obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom)
{
    m_lom = lom;
    if (!m_lom)
        return;
    leLOMFR1_1_1->setText(m_lom->obxLOMgetGeneralIdentifierCatalog());
    leLOMFR1_1_2->setText(m_lom->obxLOMgetGeneralIdentifierEntry());

    const QMap<QString, QString> languages = m_lom->obxLOMgetLanguageVocabulary();
    // m_lom is already the new record, while the title field and titleLanguage may still belong to
    // the previous one. Without the block, a signal from this box could make obxWLOMchangeTitle
    // store the old title in the new record.
    const bool blocked = cbLOMFR1_2Lang->blockSignals(true);
    OmbrixWidgetLOMCombo::obxAppendLabels(cbLOMFR1_2Lang, languages);
    const QStringList codes = m_lom->obxLOMgetGeneralLanguages();
    // Selects the first language of the record by its label; findText gives -1 for a label the box
    // lacks, which leaves nothing selected.
    if (!codes.isEmpty())
        cbLOMFR1_2Lang->setCurrentIndex(cbLOMFR1_2Lang->findText(languages.value(codes.first()), Qt::MatchExactly));
    cbLOMFR1_2Lang->blockSignals(blocked);
    // The unique connection matters from the second record on: a repeated plain connect would run
    // the slot twice per change.
    connect(cbLOMFR1_2Lang, SIGNAL(currentIndexChanged(int)), this, SLOT(obxWLOMchangeTitle(int)),
            Qt::UniqueConnection);

    // The title shows once a language is chosen; a text left from an earlier record
    // must not go into this one.
    leLOMFR1_2->clear();
    leLOMFR1_2->setEnabled(false);
    // clear() makes the string null, which tells obxWLOMchangeTitle that there is no title to
    // store yet.
    titleLanguage.clear();
    obxWLOMFrDisplayAuthenticated(OmbrixWidgetLOMGate::obxStatus());
}

// Moves the title field from the previous language to the selected one. If titleLanguage is "fr"
// and the user picks the item of code "en", the typed text is stored under "fr", the field shows
// the "en" title and titleLanguage becomes "en".
void OmbrixWidgetLOMFrV1::obxWLOMchangeTitle(int indexLang)
{
    if (!m_lom)
        return;
    if (indexLang != 0) {
        leLOMFR1_2->setEnabled(true);
        leLOMFR1_2->setFocus(Qt::OtherFocusReason);
    } else {
        leLOMFR1_2->setEnabled(false);
    }
    const QString label = cbLOMFR1_2Lang->itemText(indexLang);
    // Read before setText below overwrites the field.
    const QString typed = leLOMFR1_2->text();
    // An empty field is not stored, so the title in the record stays as it is.
    if (OmbrixWidgetLOMGate::obxStatus() == 1 && !typed.isEmpty() && !titleLanguage.isNull())
        m_lom->obxLOMsetGeneralTitle(titleLanguage, typed);
    leLOMFR1_2->setText(m_lom->obxLOMgetGeneralTitle(label));
    // Keeps the code, which the setter above is given; the getter is given the label.
    titleLanguage = OmbrixWidgetLOMCombo::obxCodeOf(m_lom->obxLOMgetLanguageVocabulary(), label);
}

void OmbrixWidgetLOMFrV1::obxWLOMsaveLOM()
{
    if (!m_lom)
        return;
    // Passing the current index stores the pending title without a change of language, provided
    // one was chosen since the record was loaded. The field is then filled again from the record.
    obxWLOMchangeTitle(cbLOMFR1_2Lang->currentIndex());
    m_lom->obxLOMsetGeneralIdentifierCatalog(leLOMFR1_1_1->text());
    // An empty entry is one the media library has still to give (the field's hint says
    // so): it leaves the record's entry alone.
    if (!leLOMFR1_1_2->text().isEmpty())
        m_lom->obxLOMsetGeneralIdentifierEntry(leLOMFR1_1_2->text());
}

// Called by obxWLOMsetLOM with the current status and by the sign-on window with its result.
// Status 1 unlocks the catalogue and title and hides the sign-on frame; any other value, such as
// -1, locks them and shows it.
void OmbrixWidgetLOMFrV1::obxWLOMFrDisplayAuthenticated(int returnAuthenticated)
{
    const bool signedOn = returnAuthenticated == 1;
    leLOMFR1_1_1->setReadOnly(!signedOn);
    leLOMFR1_2->setReadOnly(!signedOn);
    frAuthenticate->setVisible(!signedOn);
}

void OmbrixWidgetLOMFrV1::on_btnAuthenticate_clicked()
{
    // Returns at once; the result arrives later through the slot named here, whose int parameter
    // has to match that of the signal.
    OmbrixWidgetLOMGate::obxOpenSignOn(this, SLOT(obxWLOMFrDisplayAuthenticated(int)));
}
