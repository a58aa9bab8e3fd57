/*
 * Shows one metadata record as an editable page and writes the edits back to it. Loading fills a
 * fixed first row for each repeatable field and adds further rows below it, and the "+" buttons
 * use the same add methods with no value. The added widgets are kept with a tag in rowWidgets, and
 * saving walks that list to collect the keywords and typologies. Formats and size are only
 * displayed, so saving leaves them alone. The page starts on an empty record of its own, which
 * obxWLOMsetLOM replaces.
 */
#include "ombrixwidgetlomv1.h"

#include "ombrixloggerv1.h"
#include "ombrixscolomfrv1.h"
#include "ombrixwidgetlomcombo.h"
#include "ombrixwidgetlomgate.h"
#include "ombrixwidgetlomrows.h"
#include "ombrixwidgetlomui.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {
// The tags tell the roles of the widgets in rowWidgets. Saving searches for the keyword box and
// the typology; a keyword's editor is reached through its position just before the box.
const QString tagKeywordEdit = QStringLiteral("QLineEditKeyword");
const QString tagKeywordBox = QStringLiteral("QComboBoxKeyword");
const QString tagTypology = QStringLiteral("QComboBoxGeneralRessourceType");
const QString tagFormat = QStringLiteral("QLineEditTechnicalFormat");

// The number before the unit letter of a duration, 0 when it is not one; the part is
// then taken out of the text.
int durationPart(QString *text, QChar unit)
{
    // With "1H30M5S" and H, the text before the first H is "1", so 1 is returned and "30M5S" is
    // left. With no H in "30M5S", the whole text fails toInt, 0 is returned and nothing is
    // removed, since "30M5SH" does not occur.
    const QString first = text->split(unit).first();
    bool ok = false;
    const int value = first.toInt(&ok);
    // The part has to go before the next unit is read: splitting "1H30M5S" at M would give "1H30",
    // which is not a number.
    text->remove(first + unit);
    return ok ? value : 0;
}
} // namespace

OmbrixWidgetLOMV1::OmbrixWidgetLOMV1(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    setFont(QApplication::font());
    // The add slots dereference m_lom without a check, so a record must exist before the first "+"
    // click, even if none is ever loaded. The deleter is deleteLater, so the object goes away
    // through the event loop and not in the middle of a running slot.
    m_lom = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1, &QObject::deleteLater);
}

OmbrixWidgetLOMV1::~OmbrixWidgetLOMV1() = default;

void OmbrixWidgetLOMV1::setupUi()
{
    // A name already given by the owner is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixWidgetLOMV1"));
    resize(909, 566);
    setStyleSheet(QString::fromLatin1(OmbrixWidgetLOMUi::obxGroupBoxStyle()));

    auto *gridLayout_8 = new QGridLayout(this);
    gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
    gbLomProperties = new QGroupBox(this);
    gbLomProperties->setObjectName(QStringLiteral("gbLomProperties"));
    auto *gridLayout_7 = new QGridLayout(gbLomProperties);
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    gridLayout_7->setSpacing(6);
    gridLayout_7->setContentsMargins(9, 9, 9, 9);
    saLomProperties = new QScrollArea(gbLomProperties);
    saLomProperties->setObjectName(QStringLiteral("saLomProperties"));
    saLomProperties->setFrameShape(QFrame::NoFrame);
    saLomProperties->setWidgetResizable(true);
    // Has no parent yet; setWidget further down hands it to the scroll area, which then owns it
    // and everything built inside.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 888, 498);
    auto *verticalLayout = new QVBoxLayout(contents);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    auto *frGeneral = new QFrame(contents);
    frGeneral->setObjectName(QStringLiteral("frGeneral"));
    frGeneral->setFrameShape(QFrame::StyledPanel);
    frGeneral->setFrameShadow(QFrame::Raised);
    auto *gridLayout_11 = OmbrixWidgetLOMUi::obxGrid(QStringLiteral("gridLayout_11"));
    frGeneral->setLayout(gridLayout_11);
    glLOM1_5 = OmbrixWidgetLOMUi::obxGrid(QStringLiteral("glLOM1_5"));
    lblLOM1_5 = new QLabel(frGeneral);
    lblLOM1_5->setObjectName(QStringLiteral("lblLOM1_5"));
    cbLOM1_5 = new QComboBox(frGeneral);
    cbLOM1_5->setObjectName(QStringLiteral("cbLOM1_5"));
    leLOM1_5 = new QLineEdit(frGeneral);
    leLOM1_5->setObjectName(QStringLiteral("leLOM1_5"));
    btnPlusLOM1_5 = OmbrixWidgetLOMUi::obxPlusButton(QStringLiteral("btnPlusLOM1_5"), frGeneral);
    glLOM1_5->addWidget(lblLOM1_5, 0, 0);
    glLOM1_5->addWidget(cbLOM1_5, 0, 1);
    glLOM1_5->addWidget(leLOM1_5, 0, 2);
    // The button sits in row 1, column 0, under the label. Added rows use the columns to its
    // right, so they can start in the same grid row.
    glLOM1_5->addWidget(btnPlusLOM1_5, 1, 0);
    gridLayout_11->addLayout(glLOM1_5, 0, 0);
    glLOM1_10 = OmbrixWidgetLOMUi::obxGrid(QStringLiteral("glLOM1_10"));
    lblLOM1_10 = new QLabel(frGeneral);
    lblLOM1_10->setObjectName(QStringLiteral("lblLOM1_10"));
    cbLOM1_10 = new QComboBox(frGeneral);
    cbLOM1_10->setObjectName(QStringLiteral("cbLOM1_10"));
    btnPlusLOM1_10 = OmbrixWidgetLOMUi::obxPlusButton(QStringLiteral("btnPlusLOM1_10"), frGeneral);
    glLOM1_10->addWidget(lblLOM1_10, 0, 0);
    glLOM1_10->addWidget(cbLOM1_10, 0, 1);
    glLOM1_10->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    glLOM1_10->addWidget(btnPlusLOM1_10, 1, 0);
    gridLayout_11->addLayout(glLOM1_10, 1, 0);
    verticalLayout->addWidget(frGeneral);

    auto *frTechnique = new QFrame(contents);
    frTechnique->setObjectName(QStringLiteral("frTechnique"));
    frTechnique->setFrameShape(QFrame::StyledPanel);
    frTechnique->setFrameShadow(QFrame::Raised);
    auto *gridLayout_4 = OmbrixWidgetLOMUi::obxGrid(QStringLiteral("gridLayout_4"));
    // Overrides the zero margins that obxGrid has just set.
    gridLayout_4->setContentsMargins(4, 4, 4, 4);
    frTechnique->setLayout(gridLayout_4);
    glLOM4_1 = OmbrixWidgetLOMUi::obxGrid(QStringLiteral("glLOM4_1"));
    lblLOM4_1 = new QLabel(frTechnique);
    lblLOM4_1->setObjectName(QStringLiteral("lblLOM4_1"));
    leLOM4_1 = new QLineEdit(frTechnique);
    leLOM4_1->setObjectName(QStringLiteral("leLOM4_1"));
    btnPlusLOM4_1 = OmbrixWidgetLOMUi::obxPlusButton(QStringLiteral("btnPlusLOM4_1"), frTechnique);
    glLOM4_1->addWidget(lblLOM4_1, 0, 0);
    glLOM4_1->addWidget(leLOM4_1, 0, 1);
    glLOM4_1->addWidget(btnPlusLOM4_1, 1, 0);
    gridLayout_4->addLayout(glLOM4_1, 0, 0);
    auto *gridLayout_3 = OmbrixWidgetLOMUi::obxGrid(QStringLiteral("gridLayout_3"));
    lblLOM4_2 = new QLabel(frTechnique);
    lblLOM4_2->setObjectName(QStringLiteral("lblLOM4_2"));
    leLOM4_2 = new QLineEdit(frTechnique);
    leLOM4_2->setObjectName(QStringLiteral("leLOM4_2"));
    lblKo = new QLabel(frTechnique);
    lblKo->setObjectName(QStringLiteral("lblKo"));
    lblLOM4_7 = new QLabel(frTechnique);
    lblLOM4_7->setObjectName(QStringLiteral("lblLOM4_7"));
    teLOM4_7 = new QTimeEdit(frTechnique);
    teLOM4_7->setObjectName(QStringLiteral("teLOM4_7"));
    gridLayout_3->addWidget(lblLOM4_2, 0, 0);
    gridLayout_3->addWidget(leLOM4_2, 0, 1);
    gridLayout_3->addWidget(lblKo, 0, 2);
    gridLayout_3->addWidget(lblLOM4_7, 1, 0);
    gridLayout_3->addWidget(teLOM4_7, 1, 1);
    gridLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    gridLayout_4->addLayout(gridLayout_3, 1, 0);
    verticalLayout->addWidget(frTechnique);

    // Comes after the layout of the contents is in place, because QScrollArea needs the layout
    // before it takes the widget. From here on the fields belong to the same window as the page,
    // which setTabOrder requires.
    saLomProperties->setWidget(contents);
    gridLayout_7->addWidget(saLomProperties, 0, 0);
    gridLayout_8->addWidget(gbLomProperties, 0, 0);
    frAuthenticate = OmbrixWidgetLOMUi::obxGateFrame(this, &lblAuthenticate, &btnAuthenticate);
    gridLayout_8->addWidget(frAuthenticate, 1, 0);

    // Formats and size describe the packed file: shown, never edited.
    leLOM4_1->setReadOnly(true);
    leLOM4_2->setReadOnly(true);

    // Each call starts with the widget that ended the one before. A new field has to be linked
    // into this chain at both sides, or the keyboard order breaks there.
    setTabOrder(saLomProperties, cbLOM1_5);
    setTabOrder(cbLOM1_5, leLOM1_5);
    setTabOrder(leLOM1_5, btnPlusLOM1_5);
    setTabOrder(btnPlusLOM1_5, cbLOM1_10);
    setTabOrder(cbLOM1_10, btnPlusLOM1_10);
    setTabOrder(btnPlusLOM1_10, leLOM4_1);
    setTabOrder(leLOM4_1, btnPlusLOM4_1);
    setTabOrder(btnPlusLOM4_1, leLOM4_2);
    setTabOrder(leLOM4_2, teLOM4_7);
    setTabOrder(teLOM4_7, btnAuthenticate);

    // Runs after all widgets exist, since it sets texts through their pointers without checks.
    retranslateUi();
    // Connects the on_..._clicked slots to the child buttons by object name. It only finds
    // children that are already named and inside the page, so it stays last, and an extra connect
    // for the same button would run its slot twice.
    QMetaObject::connectSlotsByName(this);
}

void OmbrixWidgetLOMV1::retranslateUi()
{
    setWindowTitle(tr("Form"));
    gbLomProperties->setTitle(tr("Indexation LOM (1/2)"));
    lblLOM1_5->setText(tr("1.5 Mot clé libre"));
    btnPlusLOM1_5->setText(tr("+"));
    lblLOM1_10->setText(tr("1.10 Typologie générale de document"));
    btnPlusLOM1_10->setText(tr("+"));
    lblLOM4_1->setText(tr("4.1 Format"));
    btnPlusLOM4_1->setText(tr("+"));
    lblLOM4_2->setText(tr("4.2 Taille du fichier"));
    lblKo->setText(tr("Ko"));
    lblLOM4_7->setText(tr("4.7 Durée"));
    lblAuthenticate->setText(tr("Vous devez être authentifié pour modifier ou compléter ces informations"));
    btnAuthenticate->setText(tr("S'authentifier"));
}

// Loads a record into the page. For each repeatable field an empty list still leads to one add
// call without a value, which uses up the fixed row, so that the next "+" creates a new one. The
// row counters go on from where they stand, so the method expects a page that has no loaded rows
// yet.
void OmbrixWidgetLOMV1::obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom)
{
    // The page always keeps a record: a null one changes nothing.
    if (!lom)
        return;
    m_lom = lom;
    // Filled before the keywords are added, because the first of them goes to the fixed row that
    // this box belongs to.
    OmbrixWidgetLOMCombo::obxAppendLabels(cbLOM1_5, m_lom->obxLOMgetLanguageVocabulary());

    const QStringList keywordLanguages = m_lom->obxLOMgetGeneralKeywordLanguages();
    if (keywordLanguages.isEmpty())
        addFreeKeyword();
    for (const QString &code : keywordLanguages)
        for (const QString &keyword : m_lom->obxLOMgetGeneralKeywords(code))
            addFreeKeyword(code, keyword);

    // The typology exists only on the derived record type. For another record the cast gives null,
    // the list stays empty and a single blank row is shown.
    auto *sco = dynamic_cast<OmbrixSCOLOMFrV1 *>(m_lom.data());
    const QStringList types = sco ? sco->obxLOMgetGeneralResourceTypes() : QStringList();
    if (types.isEmpty())
        addCBGeneralDocumentTypology();
    // The loop variable is a copy, as remove() edits in place. The source prefix is cut off, so
    // "ScoLOMFRv1.0;x" is passed on as "x".
    for (QString type : types)
        addCBGeneralDocumentTypology(type.remove(QStringLiteral("ScoLOMFRv1.0;")));

    const QStringList formats = m_lom->obxLOMgetTechnicalFormat();
    if (formats.isEmpty())
        addLEtechnicalFormat();
    for (QString format : formats)
        addLEtechnicalFormat(format.remove(QStringLiteral("LOMv1.0;")));

    const QString size = m_lom->obxLOMgetTechnicalSize();
    if (!size.isEmpty()) {
        leLOM4_2->setText(size);
        // The field is made as wide as the size text in the page's font, plus 10 pixels.
        leLOM4_2->setFixedWidth(QFontMetrics(font()).boundingRect(size).width() + 10);
    }
    leLOM4_2->setReadOnly(true);

    // "PT1H30M5S" becomes "1H30M5S" and then yields 1, 30 and 5. The calls must stay in the order
    // H, M, S, because each one takes everything before its letter.
    QString duration = m_lom->obxLOMgetTechnicalDuration();
    duration.remove(QStringLiteral("PT"));
    const int hours = durationPart(&duration, QLatin1Char('H'));
    const int minutes = durationPart(&duration, QLatin1Char('M'));
    const int seconds = durationPart(&duration, QLatin1Char('S'));
    const QTime time(hours, minutes, seconds, 0);
    // QTime is valid for hours 0 to 23 and for minutes and seconds 0 to 59. Outside these ranges
    // the editor keeps the time it had; an empty duration gives 0, 0, 0 and sets midnight.
    if (time.isValid())
        teLOM4_7->setTime(time);

    obxWLOMDisplayAuthenticated(OmbrixWidgetLOMGate::obxStatus());
}

// Writes keywords, typologies and duration back to the record. In both repeatable fields the fixed
// row goes first, then the added rows from the last to the first.
void OmbrixWidgetLOMV1::obxWLOMsaveLOM()
{
    if (!m_lom)
        return;
    m_lom->obxLOMsetGeneralKeyword(cbLOM1_5->currentText(), leLOM1_5->text());
    // Stops before index 0 because each language box reads its editor from the entry just before
    // it. In a list of editor, box, typology, index 2 is skipped and index 1 pairs with index 0.
    // Anything inserted between the two entries of a keyword would break this.
    for (int i = rowWidgets.size() - 1; i > 0; --i) {
        if (rowWidgets.at(i).first != tagKeywordBox)
            continue;
        auto *box = qobject_cast<QComboBox *>(rowWidgets.at(i).second);
        auto *edit = qobject_cast<QLineEdit *>(rowWidgets.at(i - 1).second);
        if (box && edit)
            m_lom->obxLOMaddGeneralKeyword(box->currentText(), edit->text());
    }

    if (auto *sco = dynamic_cast<OmbrixSCOLOMFrV1 *>(m_lom.data())) {
        // The calls that follow only add, so the earlier types are dropped first.
        sco->obxLOMclearGeneralResourceTypes();
        sco->obxLOMaddGeneralResourceType(cbLOM1_10->currentText());
        for (int i = rowWidgets.size() - 1; i >= 0; --i)
            if (rowWidgets.at(i).first == tagTypology)
                if (auto *box = qobject_cast<QComboBox *>(rowWidgets.at(i).second))
                    sco->obxLOMaddGeneralResourceType(box->currentText());
    }

    const QTime time = teLOM4_7->time();
    // The numbers are written without padding: 1:30:05 gives "PT1H30M5S", the form that loading
    // takes apart again.
    m_lom->obxLOMsetTechnicalDuration(
        QStringLiteral("PT%1H%2M%3S").arg(time.hour()).arg(time.minute()).arg(time.second()));
}

void OmbrixWidgetLOMV1::on_btnAuthenticate_clicked()
{
    // SLOT() turns the signature into a string, so renaming the slot or changing its int parameter
    // still compiles and the connection then fails at run time.
    OmbrixWidgetLOMGate::obxOpenSignOn(this, SLOT(obxWLOMDisplayAuthenticated(int)));
}

// Takes the status at the end of loading as well as the result of the sign-on; 1 hides the frame
// and any other value shows it.
void OmbrixWidgetLOMV1::obxWLOMDisplayAuthenticated(int returnAuthenticated)
{
    // The page locks nothing: the frame only offers the sign-on.
    frAuthenticate->setVisible(returnAuthenticated != 1);
}

void OmbrixWidgetLOMV1::addFreeKeyword(QString lang, QString keyword)
{
    // The struct is filled by position, so the order must match its declaration. It carries
    // pointers to the page's counter and to rowWidgets, which lets the shared helper work on the
    // page's own state.
    const OmbrixWidgetLOMLanguageField field{&m_keywordRows, leLOM1_5,      cbLOM1_5, glLOM1_5,
                                             tagKeywordEdit, tagKeywordBox, false,    &rowWidgets};
    OmbrixWidgetLOMRows::obxAddLanguageTextRow(field, m_lom->obxLOMgetLanguageVocabulary(), lang, keyword);
}

void OmbrixWidgetLOMV1::addCBGeneralDocumentTypology(QString type)
{
    auto *sco = dynamic_cast<OmbrixSCOLOMFrV1 *>(m_lom.data());
    // Without the derived record type the vocabulary is empty, and the row is still requested.
    const QMap<QString, QString> vocabulary =
        sco ? sco->obxLOMgetGeneralResourceTypeVocabulary() : QMap<QString, QString>();
    OmbrixWidgetLOMRows::obxAddVocabularyRow(&m_typologyRows, cbLOM1_10, glLOM1_10, 1, tagTypology, {vocabulary}, type,
                                             &rowWidgets);
}

void OmbrixWidgetLOMV1::addLEtechnicalFormat(QString format)
{
    // Counts from 1: the first call uses the fixed line and later ones create editors. A null
    // format leaves the fixed line's text as it is.
    const int n = ++m_formatRows;
    if (n == 1) {
        if (!format.isNull())
            leLOM4_1->setText(format);
        leLOM4_1->setReadOnly(true);
        return;
    }
    auto *edit = new QLineEdit(format);
    edit->setReadOnly(true);
    rowWidgets.append(qMakePair(tagFormat, static_cast<QWidget *>(edit)));
    // The second format lands in grid row 1, column 1, beside the "+" button. Adding it to the
    // grid also gives the editor its parent, which then owns it.
    glLOM4_1->addWidget(edit, n - 1, 1);
    edit->show();
}

void OmbrixWidgetLOMV1::on_btnPlusLOM1_10_clicked()
{
    addCBGeneralDocumentTypology();
}

void OmbrixWidgetLOMV1::on_btnPlusLOM1_5_clicked()
{
    addFreeKeyword();
}

void OmbrixWidgetLOMV1::on_btnPlusLOM4_1_clicked()
{
    addLEtechnicalFormat();
}
