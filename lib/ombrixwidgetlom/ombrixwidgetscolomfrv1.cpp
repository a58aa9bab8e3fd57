/*
 * Shows languages, descriptions, contributions and locations of a metadata record and writes them
 * back. Loading gives the first value of each field to a fixed widget and the others to widgets
 * created on demand, which are entered with a tag in rowWidgets. The sign-on state is applied last
 * by walking that list, and saving walks it again to collect the values. The record is null until
 * obxWLOMsetLOM is called, and saving does nothing while it is.
 */
#include "ombrixwidgetscolomfrv1.h"

#include "ombrixlomv1.h"
#include "ombrixwidgetcontribution.h"
#include "ombrixwidgetlomcombo.h"
#include "ombrixwidgetlomgate.h"
#include "ombrixwidgetlomrows.h"
#include "ombrixwidgetlomui.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Tags mark the role of each widget in rowWidgets, and the casts in this class rely on them to
// know the real type. The two that begin with "QComboBox" are also matched by that prefix when the
// page is locked, so a new tag with this beginning would be locked as well.
const QString tagLang = QStringLiteral("QComboBoxLang");
const QString tagDescriptionText = QStringLiteral("QTextEditDescription");
const QString tagDescriptionLang = QStringLiteral("QComboBoxDescription");
const QString tagContribution = QStringLiteral("OmbrixWidgetContribution");
const QString tagLocation = QStringLiteral("QLineEdit");
} // namespace

// Q_INIT_RESOURCE cannot be used inside a namespace, so this helper stands outside the anonymous
// one above.
static void initScoLomResources()
{
    Q_INIT_RESOURCE(ombrixwidgetlom);
}

OmbrixWidgetSCOLOMFrV1::OmbrixWidgetSCOLOMFrV1(QWidget *parent)
    : QWidget(parent)
{
    // Registers the compiled-in resources before setupUi loads the logo from a ":/" path. When the
    // library is linked statically, they may not be registered without this call.
    initScoLomResources();
    setupUi();
}

OmbrixWidgetSCOLOMFrV1::~OmbrixWidgetSCOLOMFrV1() = default;

void OmbrixWidgetSCOLOMFrV1::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixWidgetSCOLOMFrV1"));
    resize(941, 598);
    setMinimumSize(664, 467);
    setStyleSheet(QString::fromLatin1(OmbrixWidgetLOMUi::obxGroupBoxStyle()));

    auto *gridLayout_4 = new QGridLayout(this);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gbScoLOMFRRequires = new QGroupBox(this);
    gbScoLOMFRRequires->setObjectName(QStringLiteral("gbScoLOMFRRequires"));
    auto *gridLayout_3 = new QGridLayout(gbScoLOMFRRequires);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    scrollArea = new QScrollArea(gbScoLOMFRRequires);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    // Created without a parent and handed over to the scroll area by setWidget below, once its
    // layout is in place.
    scrollAreaWidgetContents_2 = new QWidget;
    scrollAreaWidgetContents_2->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    scrollAreaWidgetContents_2->setGeometry(0, 0, 900, 405);
    auto *gridLayout_2 = new QGridLayout(scrollAreaWidgetContents_2);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    QWidget *contents = scrollAreaWidgetContents_2;

    // 1.3 languages
    auto *languagesLine = new QHBoxLayout;
    languagesLine->setSpacing(4);
    glLangues = new QGridLayout;
    glLangues->setObjectName(QStringLiteral("glLangues"));
    glLangues->setHorizontalSpacing(10);
    glLangues->setContentsMargins(0, 0, 0, 0);
    lblSCOLOMFR1_3 = new QLabel(contents);
    lblSCOLOMFR1_3->setObjectName(QStringLiteral("lblSCOLOMFR1_3"));
    lblSCOLOMFR1_3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    lblSCOLOMFR1_3->setScaledContents(true);
    cbScoLOMFR1_3 = new QComboBox(contents);
    cbScoLOMFR1_3->setObjectName(QStringLiteral("cbScoLOMFR1_3"));
    // The odd object name matters: the slot on_pushBbtnPlusSCOLOMFR1_3utton_clicked is found
    // through it, so both must keep the same spelling.
    pushBbtnPlusSCOLOMFR1_3utton =
        OmbrixWidgetLOMUi::obxPlusButton(QStringLiteral("pushBbtnPlusSCOLOMFR1_3utton"), contents);
    glLangues->addWidget(lblSCOLOMFR1_3, 0, 0);
    glLangues->addWidget(cbScoLOMFR1_3, 0, 1);
    glLangues->addWidget(pushBbtnPlusSCOLOMFR1_3utton, 1, 0);
    languagesLine->addLayout(glLangues);
    languagesLine->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout_2->addLayout(languagesLine, 0, 0);

    // 1.4 descriptions
    glDescription = OmbrixWidgetLOMUi::obxGrid(QStringLiteral("glDescription"));
    lblSCOLOMFR1_4 = new QLabel(contents);
    lblSCOLOMFR1_4->setObjectName(QStringLiteral("lblSCOLOMFR1_4"));
    cbSCOLOMFR1_4Langs = new QComboBox(contents);
    cbSCOLOMFR1_4Langs->setObjectName(QStringLiteral("cbSCOLOMFR1_4Langs"));
    teSCOLOMFR1_4 = new QTextEdit(contents);
    teSCOLOMFR1_4->setObjectName(QStringLiteral("teSCOLOMFR1_4"));
    // Starts disabled and is switched by obxWLOMchangeDescription when the language box next to it
    // changes.
    teSCOLOMFR1_4->setEnabled(false);
    teSCOLOMFR1_4->setMaximumHeight(60);
    btnPlusSCOLOMFR1_4 = OmbrixWidgetLOMUi::obxPlusButton(QStringLiteral("btnPlusSCOLOMFR1_4"), contents);
    glDescription->addWidget(lblSCOLOMFR1_4, 0, 0);
    glDescription->addWidget(cbSCOLOMFR1_4Langs, 0, 1);
    glDescription->addWidget(teSCOLOMFR1_4, 0, 2);
    glDescription->addWidget(btnPlusSCOLOMFR1_4, 1, 0);
    gridLayout_2->addLayout(glDescription, 1, 0);

    // 2.3 contributions
    vlContributions = new QVBoxLayout;
    vlContributions->setObjectName(QStringLiteral("vlContributions"));
    vlContributions->setSpacing(4);
    lblSCOLOMFR2_3 = new QLabel(contents);
    lblSCOLOMFR2_3->setObjectName(QStringLiteral("lblSCOLOMFR2_3"));
    // The first contribution is a permanent part of the page; addContribution creates widgets only
    // from the second one on.
    frScoLOMFR2_3 = new OmbrixWidgetContribution(contents);
    frScoLOMFR2_3->setObjectName(QStringLiteral("frScoLOMFR2_3"));
    frScoLOMFR2_3->setFrameShape(QFrame::StyledPanel);
    frScoLOMFR2_3->setFrameShadow(QFrame::Raised);
    btnPlus2_3 = OmbrixWidgetLOMUi::obxPlusButton(QStringLiteral("btnPlus2_3"), contents);
    vlContributions->addWidget(lblSCOLOMFR2_3);
    vlContributions->addWidget(frScoLOMFR2_3);
    vlContributions->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    vlContributions->addWidget(btnPlus2_3);
    gridLayout_2->addLayout(vlContributions, 2, 0);

    // 4.3 locations
    auto *locationsLine = new QHBoxLayout;
    locationsLine->setSpacing(4);
    glLocalisation = new QGridLayout;
    glLocalisation->setObjectName(QStringLiteral("glLocalisation"));
    glLocalisation->setHorizontalSpacing(4);
    lblScoLOMFR4_3 = new QLabel(contents);
    lblScoLOMFR4_3->setObjectName(QStringLiteral("lblScoLOMFR4_3"));
    leScoLOMFR4_3 = new QLineEdit(contents);
    leScoLOMFR4_3->setObjectName(QStringLiteral("leScoLOMFR4_3"));
    // Locked from the start; only a sign-on status of 1 makes it editable.
    leScoLOMFR4_3->setReadOnly(true);
    btnPlusScoLOMFR4_3 = OmbrixWidgetLOMUi::obxPlusButton(QStringLiteral("btnPlusScoLOMFR4_3"), contents);
    glLocalisation->addWidget(lblScoLOMFR4_3, 0, 0);
    glLocalisation->addWidget(leScoLOMFR4_3, 0, 1);
    glLocalisation->addWidget(btnPlusScoLOMFR4_3, 1, 0);
    locationsLine->addLayout(glLocalisation);
    locationsLine->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout_2->addLayout(locationsLine, 3, 0);

    scrollArea->setWidget(scrollAreaWidgetContents_2);
    gridLayout_3->addWidget(scrollArea, 0, 0);
    // Spans two columns because the row below holds the logo and the text side by side.
    gridLayout_4->addWidget(gbScoLOMFRRequires, 0, 0, 1, 2);

    lblLogoScolomFR = new QLabel(this);
    lblLogoScolomFR->setObjectName(QStringLiteral("lblLogoScolomFR"));
    lblLogoScolomFR->setFixedWidth(200);
    lblLogoScolomFR->setPixmap(QPixmap(QStringLiteral(":/ombrixwidgetlom/icones/logo_scolomfr.gif")));
    gridLayout_4->addWidget(lblLogoScolomFR, 1, 0);
    lblNarrelisSCOLOMFR = new QLabel(this);
    lblNarrelisSCOLOMFR->setObjectName(QStringLiteral("lblNarrelisSCOLOMFR"));
    lblNarrelisSCOLOMFR->setTextFormat(Qt::RichText);
    lblNarrelisSCOLOMFR->setScaledContents(false);
    lblNarrelisSCOLOMFR->setWordWrap(true);
    gridLayout_4->addWidget(lblNarrelisSCOLOMFR, 1, 1);
    frAuthenticate = OmbrixWidgetLOMUi::obxGateFrame(this, &lblAuthenticate, &btnAuthenticate);
    gridLayout_4->addWidget(frAuthenticate, 2, 0, 1, 2);

    // Has to follow setWidget: until then the fields are not in the same window as the scroll
    // area, and setTabOrder needs both widgets in one window.
    setTabOrder(scrollArea, cbScoLOMFR1_3);
    setTabOrder(cbScoLOMFR1_3, pushBbtnPlusSCOLOMFR1_3utton);
    setTabOrder(pushBbtnPlusSCOLOMFR1_3utton, cbSCOLOMFR1_4Langs);
    setTabOrder(cbSCOLOMFR1_4Langs, teSCOLOMFR1_4);
    setTabOrder(teSCOLOMFR1_4, btnPlusSCOLOMFR1_4);
    setTabOrder(btnPlusSCOLOMFR1_4, btnPlus2_3);
    setTabOrder(btnPlus2_3, leScoLOMFR4_3);
    setTabOrder(leScoLOMFR4_3, btnPlusScoLOMFR4_3);
    setTabOrder(btnPlusScoLOMFR4_3, btnAuthenticate);

    retranslateUi();
    // Needs the finished widget tree, as it looks up the named buttons among the page's children.
    QMetaObject::connectSlotsByName(this);
}

// Runs once while the page is built and again on each language change, so it may only set texts
// and must not create anything.
void OmbrixWidgetSCOLOMFrV1::retranslateUi()
{
    setWindowTitle(tr("Form"));
    gbScoLOMFRRequires->setTitle(tr("Indexation ScoLOMFR"));
    lblSCOLOMFR1_3->setText(tr("1.3 Langue "));
    lblSCOLOMFR1_4->setText(tr("1.4 Description "));
    lblSCOLOMFR2_3->setText(tr("2.3 Contributions"));
    lblScoLOMFR4_3->setText(tr("4.3 Localisation"));
    lblNarrelisSCOLOMFR->setText(tr("Ce Logiciel respecte également la norme ScoLOMFR.<br/>"
                                    "La saisie des informations ci-dessus permet l'indexation de ce module dans "
                                    "le respect de la norme."));
    lblAuthenticate->setText(tr("Vous devez être authentifié pour modifier ou compléter ces informations"));
    btnAuthenticate->setText(tr("S'authentifier"));
}

void OmbrixWidgetSCOLOMFrV1::changeEvent(QEvent *event)
{
    // The base class handles the event first. Style and font changes arrive here too, so the type
    // is checked before the texts are set again.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void OmbrixWidgetSCOLOMFrV1::obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom)
{
    // Assigned before the check, so passing null drops the current record and leaves the widgets
    // as they are.
    m_lom = lom;
    if (!m_lom)
        return;
    // The fixed contribution gets the record before addContribution sets a role and entities on
    // it.
    frScoLOMFR2_3->obxWLOMsetLOM(m_lom);
    // The widths of this box and of the label are fixed before the first addCBLang call, which
    // divides the available width by them to find the number of columns.
    cbScoLOMFR1_3->setFixedWidth(120);
    lblSCOLOMFR1_3->setFixedWidth(OmbrixWidgetLOMCombo::obxTextWidth(this, lblSCOLOMFR1_3->text()));
    glLangues->setAlignment(Qt::AlignLeft);

    const QMap<QString, QString> languages = m_lom->obxLOMgetLanguageVocabulary();
    const QStringList codes = m_lom->obxLOMgetGeneralLanguages();
    if (codes.isEmpty())
        addCBLang();
    // addCBLang selects by label, so each code is translated first. addDescription below takes the
    // code itself.
    for (const QString &code : codes)
        addCBLang(OmbrixWidgetLOMCombo::obxLabelOf(languages, code));

    // Connected before the box is filled and a language is chosen, so that these index changes
    // already switch the text field on or off. UniqueConnection keeps a second load from
    // connecting the slot twice.
    connect(cbSCOLOMFR1_4Langs, SIGNAL(currentIndexChanged(int)), this, SLOT(obxWLOMchangeDescription(int)),
            Qt::UniqueConnection);
    OmbrixWidgetLOMCombo::obxAppendLabels(cbSCOLOMFR1_4Langs, languages);
    const QStringList descriptionLanguages = m_lom->obxLOMgetGeneralDescriptionLanguages();
    if (descriptionLanguages.isEmpty())
        addDescription();
    for (const QString &code : descriptionLanguages)
        for (const QString &text : m_lom->obxLOMgetGeneralDescription(code))
            addDescription(code, text);

    const QStringList roles = m_lom->obxLOMgetLifeCycleContributionRoles();
    if (roles.isEmpty())
        addContribution();
    // One contribution widget is made for each pair of role and date, with the entities that the
    // record holds for that pair. A role with two dates therefore takes two widgets.
    for (const QString &role : roles)
        for (const QDate &date : m_lom->obxLOMgetLifeCycleContributionDates(role))
            addContribution(role, m_lom->obxLOMgetLifeCycleContributionEntities(role, date), date);

    lblScoLOMFR4_3->setFixedWidth(OmbrixWidgetLOMCombo::obxTextWidth(this, lblScoLOMFR4_3->text()));
    const QStringList locations = m_lom->obxLOMgetTechnicalLocations();
    if (locations.isEmpty())
        addLELocation();
    for (const QString &location : locations)
        addLELocation(location);

    // Stays last, because it locks the rows found in rowWidgets and the ones just loaded must be
    // among them.
    obxWScoLOMDisplayAuthenticated(OmbrixWidgetLOMGate::obxStatus());
}

// Adds one language box, wrapping to a new grid row when the width is used up. The first call
// fills the fixed box, and a null label means that no language is preselected.
void OmbrixWidgetSCOLOMFrV1::addCBLang(QString lang)
{
    const QMap<QString, QString> languages = m_lom ? m_lom->obxLOMgetLanguageVocabulary() : QMap<QString, QString>();
    // Serves as the divisor below, so a width of 0 is raised to 1.
    int w = cbScoLOMFR1_3->width();
    if (w == 0)
        w = 1;
    // Before the first layout pass the grid has no width and the difference is not positive, so
    // the page's own width is used instead.
    int a = glLangues->geometry().width() - lblSCOLOMFR1_3->width();
    if (a <= 0)
        a = width() - lblSCOLOMFR1_3->width();
    if (a <= 0)
        a = 1;
    // The number of boxes per grid row, at least 1. With a page width of 941, a label of 101 and
    // boxes of 120 this is 840 / 120 = 7.
    const int c = qMax(1, static_cast<int>(static_cast<double>(a) / w));

    // Counts from 0, unlike the contributions, because the cell is worked out below by division
    // and remainder.
    const int m = m_languageRows++;
    if (m == 0) {
        cbScoLOMFR1_3->clear();
        OmbrixWidgetLOMCombo::obxAppendLabels(cbScoLOMFR1_3, languages);
        if (lang.isNull()) {
            // Signals are blocked so that preselecting the first entry is not reported as a choice
            // made by the user. The former blocking state is put back afterwards.
            const bool blocked = cbScoLOMFR1_3->blockSignals(true);
            cbScoLOMFR1_3->setCurrentIndex(0);
            cbScoLOMFR1_3->blockSignals(blocked);
        } else {
            OmbrixWidgetLOMCombo::obxSelectLabel(cbScoLOMFR1_3, lang, languages.size());
        }
        return;
    }
    auto *box = new QComboBox;
    rowWidgets.append(qMakePair(tagLang, static_cast<QWidget *>(box)));
    OmbrixWidgetLOMCombo::obxAppendLabels(box, languages);
    if (!lang.isNull())
        OmbrixWidgetLOMCombo::obxSelectLabel(box, lang, languages.size());
    // The same width as the fixed box, on which the column count is based.
    box->setFixedWidth(w);
    auto *line = new QHBoxLayout;
    line->setAlignment(Qt::AlignLeft);
    // Every box except the first in its grid row gets a gap of 15 pixels in front of it.
    if (m % c != 0) {
        auto *gap = new QLabel(QString());
        gap->setFixedWidth(15);
        line->addWidget(gap);
        gap->show();
    }
    line->addWidget(box);
    // Column 0 is left to the label and the "+" button. With 7 boxes per row, m = 3 goes to row 0,
    // column 4, and m = 7 to row 1, column 1.
    glLangues->addLayout(line, m / c, (m % c) + 1);
    box->show();
}

void OmbrixWidgetSCOLOMFrV1::addDescription(QString lang, QString description)
{
    const QMap<QString, QString> languages = m_lom ? m_lom->obxLOMgetLanguageVocabulary() : QMap<QString, QString>();
    // Filled by position, so the order must match the struct's declaration. The tag of the text
    // comes before the tag of the language, the same order in which saving expects the two widgets
    // in rowWidgets.
    const OmbrixWidgetLOMLanguageField field{
        &m_descriptionRows, teSCOLOMFR1_4, cbSCOLOMFR1_4Langs, glDescription, tagDescriptionText,
        tagDescriptionLang, true,          &rowWidgets};
    OmbrixWidgetLOMRows::obxAddLanguageTextRow(field, languages, lang, description);
}

// Fills the fixed contribution on the first call and creates a widget on later ones. A missing
// role, an empty entity list or an invalid date each make the whole contribution count as absent,
// and its widget then stays blank.
void OmbrixWidgetSCOLOMFrV1::addContribution(QString role, QList<vCard> contributeurs, QDate date)
{
    const int n = ++m_contributionRows;
    const bool absent = role.isNull() || contributeurs.isEmpty() || !date.isValid();
    // The fixed widget is left untouched but has been counted, so the next call creates the second
    // one.
    if (absent && n == 1)
        return;
    OmbrixWidgetContribution *row = frScoLOMFR2_3;
    if (n > 1) {
        row = new OmbrixWidgetContribution;
        row->setObjectName(QStringLiteral("WidgetContrib") + QString::number(n));
        // The new widget needs the record before its role, date and entities are set.
        row->obxWLOMsetLOM(m_lom);
    }
    if (!absent) {
        if (n == 1) {
            row->obxWContributionSetRole(role);
            row->obxWContributionSetDate(date);
            row->obxWContributionResetEntities();
        } else {
            row->obxWContributionResetEntities();
            row->obxWContributionSetRole(role);
            row->obxWContributionSetDate(date);
        }
        // The list is a non-const copy; qAsConst keeps the loop from detaching it.
        for (const vCard &entity : qAsConst(contributeurs))
            row->obxWContributionAddEntity(entity);
    }
    // The fixed contribution is already in the layout and is saved on its own, so it must not
    // enter rowWidgets.
    if (n > 1)
        obxWScoLOMplaceContribution(row, n);
}

void OmbrixWidgetSCOLOMFrV1::obxWScoLOMplaceContribution(OmbrixWidgetContribution *row, int n)
{
    // addWidget appends at the end of the layout. The button is taken out and added again after
    // the new row, so that it stays below all contributions.
    vlContributions->removeWidget(btnPlus2_3);
    vlContributions->addWidget(row, n);
    vlContributions->addWidget(btnPlus2_3, n + 2);
    row->show();
    rowWidgets.append(qMakePair(tagContribution, static_cast<QWidget *>(row)));
}

// The first call belongs to the fixed line: a null location leaves it as it is, another one
// becomes its text. Later calls create an editor, blank when the location is null.
void OmbrixWidgetSCOLOMFrV1::addLELocation(QString location)
{
    const int m = m_locationRows++;
    QLineEdit *edit = nullptr;
    if (location.isNull()) {
        if (m == 0)
            return;
        edit = new QLineEdit;
    } else {
        if (m == 0) {
            leScoLOMFR4_3->setText(location);
            return;
        }
        edit = new QLineEdit(location);
    }
    rowWidgets.append(qMakePair(tagLocation, static_cast<QWidget *>(edit)));
    // m counts from 0, so the second location goes to grid row 1, beside the "+" button in column
    // 0. The grid also gives the editor its parent.
    glLocalisation->addWidget(edit, m, 1);
    edit->show();
}

void OmbrixWidgetSCOLOMFrV1::on_pushBbtnPlusSCOLOMFR1_3utton_clicked()
{
    addCBLang();
}

void OmbrixWidgetSCOLOMFrV1::on_btnPlusSCOLOMFR1_4_clicked()
{
    addDescription();
}

void OmbrixWidgetSCOLOMFrV1::on_btnPlus2_3_clicked()
{
    addContribution();
}

void OmbrixWidgetSCOLOMFrV1::on_btnPlusScoLOMFR4_3_clicked()
{
    addLELocation();
}

void OmbrixWidgetSCOLOMFrV1::obxWLOMchangeDescription(int indexLang)
{
    // While the first entry of the language box is selected, the text cannot be edited. This is
    // separate from the read-only state set by the sign-on, and typing needs both to allow it.
    teSCOLOMFR1_4->setEnabled(indexLang != 0);
}

void OmbrixWidgetSCOLOMFrV1::obxWScoLOMDisplayAuthenticated(int returnAuthenticated)
{
    // Signed off, the languages and the locations are locked; the fixed description's
    // language, the description "+" and the contributions stay open. Rows added later
    // start open: only the next call locks them.
    const bool signedOn = returnAuthenticated == 1;
    pushBbtnPlusSCOLOMFR1_3utton->setVisible(signedOn);
    cbScoLOMFR1_3->setEnabled(signedOn);
    // Sets only the read-only state; whether the field is enabled depends on its language box.
    teSCOLOMFR1_4->setReadOnly(!signedOn);
    leScoLOMFR4_3->setReadOnly(!signedOn);
    btnPlusScoLOMFR4_3->setVisible(signedOn);
    for (const QPair<QString, QWidget *> &pair : qAsConst(rowWidgets)) {
        // The prefix matches the added language boxes of both the languages and the descriptions.
        // Locations are matched by their exact tag, and the remaining entries are passed over.
        if (pair.first.startsWith(QLatin1String("QComboBox")))
            pair.second->setEnabled(signedOn);
        else if (pair.first == tagLocation)
            static_cast<QLineEdit *>(pair.second)->setReadOnly(!signedOn);
    }
    frAuthenticate->setVisible(!signedOn);
}

void OmbrixWidgetSCOLOMFrV1::on_btnAuthenticate_clicked()
{
    OmbrixWidgetLOMGate::obxOpenSignOn(this, SLOT(obxWScoLOMDisplayAuthenticated(int)));
}

// Collects the widgets into the record. Languages and locations go in with the fixed widget first
// and then the added ones from the last to the first, while the descriptions keep their order on
// the page.
void OmbrixWidgetSCOLOMFrV1::obxWLOMsaveLOM()
{
    if (!m_lom)
        return;
    m_lom->obxLOMsetGeneralLanguage(cbScoLOMFR1_3->currentText());
    m_lom->obxLOMaddTechnicalLocation(leScoLOMFR4_3->text());
    for (int i = rowWidgets.size() - 1; i >= 0; --i) {
        const QPair<QString, QWidget *> &pair = rowWidgets.at(i);
        // The cast is unchecked and holds because addCBLang stores only combo boxes under this
        // tag. Each new tag needs the same discipline.
        if (pair.first == tagLang)
            m_lom->obxLOMaddGeneralLanguage(static_cast<QComboBox *>(pair.second)->currentText());
        else if (pair.first == tagLocation)
            m_lom->obxLOMaddTechnicalLocation(static_cast<QLineEdit *>(pair.second)->text());
    }

    // Descriptions are rebuilt from their rows, in the order they are shown.
    m_lom->obxLOMclearGeneralDescription();
    // The fixed description is not in rowWidgets and is written first. Only plain text is kept,
    // without any formatting pasted into the editor.
    m_lom->obxLOMaddGeneralDescription(cbSCOLOMFR1_4Langs->currentText(), teSCOLOMFR1_4->toPlainText());
    // Starts at 1 because each language box reads its text from the entry before it. With a
    // language box, a description text and a description box in the list, index 2 pairs with index
    // 1. The two entries of a description must therefore stay next to each other.
    for (int i = 1; i < rowWidgets.size(); ++i) {
        if (rowWidgets.at(i).first != tagDescriptionLang)
            continue;
        auto *box = static_cast<QComboBox *>(rowWidgets.at(i).second);
        auto *text = static_cast<QTextEdit *>(rowWidgets.at(i - 1).second);
        m_lom->obxLOMaddGeneralDescription(box->currentText(), text->toPlainText());
    }

    // Each contribution widget writes its own values to the record it was given, the fixed one
    // first and the added ones from the last to the first.
    frScoLOMFR2_3->obxWLOMsaveLOM();
    for (int i = rowWidgets.size() - 1; i >= 0; --i)
        if (rowWidgets.at(i).first == tagContribution)
            static_cast<OmbrixWidgetContribution *>(rowWidgets.at(i).second)->obxWLOMsaveLOM();
}
