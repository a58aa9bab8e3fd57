/*
 * Builds the second page of the LOM form (educational, rights and classification sections), fills
 * it from a metadata record and writes the user's entries back. A repeated field has one set of
 * fixed widgets from setupUi() and, from its second row on, widgets created at run time. Loading
 * and the plus buttons use the same add methods, which count the rows and list created widgets in
 * rowWidgets as tag and widget pairs. obxWLOMsetLOM() must run before obxWLOMsaveLOM(), which
 * clears each repeated field of the record, then adds the fixed row and the tagged ones. Both stop
 * early unless the record is an OmbrixSCOLOMFrV1.
 */
#include "ombrixwidgetlomsuitev1.h"

#include "ombrixloggerv1.h"
#include "ombrixscolomfrv1.h"
#include "ombrixwidgetlomcombo.h"
#include "ombrixwidgetlomgate.h"
#include "ombrixwidgetlomrows.h"
#include "ombrixwidgetlomui.h"
#include "ombrixwidgettaxon.h"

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
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// The tags are the keys under which created widgets are listed in rowWidgets. Saving finds rows by
// these strings and casts the widget to the type that goes with the tag, so a tag must stay tied
// to one widget class.
const QString tagValidationEdit = QStringLiteral("QLineEditValidation");
const QString tagValidationBox = QStringLiteral("QComboBoxValidation");
const QString tagDescriptionText = QStringLiteral("QTextEditDescription");
const QString tagDescriptionBox = QStringLiteral("QComboBoxDescription");
const QString tagMinRange = QStringLiteral("QSpinMinRange");
const QString tagMaxRange = QStringLiteral("QSpinMaxRange");
const QString tagLangRange = QStringLiteral("QComboBoxLangRange");
const QString tagTaxon = QStringLiteral("OmbrixWidgetTaxon");
// Scheme prefixes that may stand before a stored code; they are stripped before the code is looked
// up in a vocabulary.
const QString prefixSco = QStringLiteral("ScoLOMFRv1.0;");
const QString prefixFr = QStringLiteral("LOMFRv1.0;");
const QString prefixLom = QStringLiteral("LOMv1.0;");

// The caller must hand the item to a layout, which then owns it.
QSpacerItem *spacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QFrame *panel(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Text that is not a whole number counts as 0, so "adulte" gives 0 and so does an empty part.
int rangeNumber(const QString &part)
{
    bool ok = false;
    const int value = part.toInt(&ok);
    return ok ? value : 0;
}

// Gives the form in which a range is saved, such as "3-12". keepRange() also compares it with the
// stored text to see whether the spin boxes show that text faithfully.
QString rangeText(const QSpinBox *min, const QSpinBox *max)
{
    return QString::number(min->value()) + QLatin1Char('-') + QString::number(max->value());
}
} // namespace

OmbrixWidgetLOMSuiteV1::OmbrixWidgetLOMSuiteV1(QWidget *parent)
    : QWidget(parent)
{
    // This has to come first: the alignments and the field table below use widgets and layouts
    // that it creates.
    setupUi();
    obxWLOMSuiteHideClassification(true);
    setFont(QApplication::font());
    // The text editor beside them is taller than one line, so the language box and the button are
    // pinned to the top of their cells. The calls work only on widgets that are already in the
    // layout.
    glLOM5_10->setAlignment(cbLangLOM5_10, Qt::AlignTop);
    glLOM5_10->setAlignment(btnPlusLOM5_10, Qt::AlignTop);

    // One entry per vocabulary field: row count, fixed box, grid, column, tag and prefixes. The
    // column must equal the one setupUi() gives the fixed box (2 here), so that created boxes line
    // up under it. prefixSco has to stand before prefixFr, because "ScoLOMFRv1.0;" contains
    // "LOMFRv1.0;": removing the shorter one first would leave "Sco" glued to the code.
    m_vocabularyFields[F5_2] = {0,
                                cbLOM5_2,
                                gridLayout_7,
                                2,
                                QStringLiteral("QComboBoxLearningRessourceType"),
                                {prefixSco, prefixFr, prefixLom}};
    m_vocabularyFields[F5_6] = {
        0, cbLOM5_6, gridLayout_7, 6, QStringLiteral("QComboBoxEducationalContext"), {prefixFr, prefixLom}};
    m_vocabularyFields[F5_12] = {
        0, cbLOM5_12, gridLayout_8, 1, QStringLiteral("QComboBoxEducationalActivity"), {prefixSco, prefixFr}};
    m_vocabularyFields[F5_14] = {0,          cbLOM5_14, gridLayout_8, 5, QStringLiteral("QComboBoxEducationalLocation"),
                                 {prefixSco}};
    m_vocabularyFields[F5_15] = {
        0, cbLOM5_15, gridLayout_9, 1, QStringLiteral("QComboBoxEducationalPedagogicModality"), {prefixSco}};
    m_vocabularyFields[F5_16] = {0,          cbLOM5_16, gridLayout_9, 5, QStringLiteral("QComboBoxEducationalTool"),
                                 {prefixSco}};
}

OmbrixWidgetLOMSuiteV1::~OmbrixWidgetLOMSuiteV1() = default;

// Creates the widgets and layouts in code. Layouts that receive rows later are kept in members,
// the others in local variables. The object names matter as much as the pointers, since the slots
// are bound through them at the end.
void OmbrixWidgetLOMSuiteV1::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixWidgetLOMSuiteV1"));
    resize(990, 856);
    setWindowTitle(tr("Form"));
    setStyleSheet(QString::fromLatin1(OmbrixWidgetLOMUi::obxGroupBoxStyle()));

    auto *gridLayout_12 = new QGridLayout(this);
    gridLayout_12->setObjectName(QStringLiteral("gridLayout_12"));
    auto *gbLomProperties = new QGroupBox(tr("Indexation LOM (2/2)"), this);
    gbLomProperties->setObjectName(QStringLiteral("gbLomProperties"));
    auto *gridLayout_13 = new QGridLayout(gbLomProperties);
    gridLayout_13->setObjectName(QStringLiteral("gridLayout_13"));
    auto *saLomProperties = new QScrollArea(gbLomProperties);
    saLomProperties->setObjectName(QStringLiteral("saLomProperties"));
    // The content follows the width of the scroll area, and can grow past its height when rows are
    // added.
    saLomProperties->setWidgetResizable(true);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 931, 826);
    auto *gridLayout_11 = new QGridLayout(contents);
    gridLayout_11->setObjectName(QStringLiteral("gridLayout_11"));

    auto label = [](const QString &name, const QString &text, QWidget *parent) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(name);
        return l;
    };
    auto combo = [](const QString &name, QWidget *parent) {
        auto *c = new QComboBox(parent);
        c->setObjectName(name);
        return c;
    };
    auto plus = [](const QString &name, QWidget *parent) { return OmbrixWidgetLOMUi::obxPlusButton(name, parent); };

    // Educational
    QFrame *frLOM5 = panel(QStringLiteral("frLOM5"), contents);
    auto *gridLayout_6 = new QGridLayout(frLOM5);
    gridLayout_6->setObjectName(QStringLiteral("gridLayout_6"));
    gridLayout_6->setSpacing(4);
    gridLayout_6->setContentsMargins(4, 4, 4, 4);

    // Kept as a member because the 5.2 and 5.6 rows are added to it later. The plus buttons sit in
    // grid row 1, in columns 1 and 4, while created boxes go to columns 2 and 6, so a second row
    // lands beside its button and not on top of it.
    gridLayout_7 = new QGridLayout;
    gridLayout_7->setObjectName(QStringLiteral("gridLayout_7"));
    cbLOM5_2 = combo(QStringLiteral("cbLOM5_2"), frLOM5);
    cbLOM5_6 = combo(QStringLiteral("cbLOM5_6"), frLOM5);
    QPushButton *btnPlusLOM5_2 = plus(QStringLiteral("btnPlusLOM5_2"), frLOM5);
    QPushButton *btnPlusLOM5_6 = plus(QStringLiteral("btnPlusLOM5_6"), frLOM5);
    gridLayout_7->addWidget(label(QStringLiteral("lblLOM5_2"), tr("5.2 Type ressource pédagogique"), frLOM5), 0, 1);
    gridLayout_7->addWidget(cbLOM5_2, 0, 2);
    gridLayout_7->addItem(spacer(), 0, 3);
    gridLayout_7->addWidget(label(QStringLiteral("lblLOM5_6"), tr("5.6 Niveau Public Cible"), frLOM5), 0, 4);
    gridLayout_7->addWidget(cbLOM5_6, 0, 6);
    gridLayout_7->addWidget(btnPlusLOM5_2, 1, 1);
    gridLayout_7->addWidget(btnPlusLOM5_6, 1, 4);
    gridLayout_6->addLayout(gridLayout_7, 0, 0);

    glTrancheAge = new QGridLayout;
    glTrancheAge->setObjectName(QStringLiteral("glTrancheAge"));
    cbLangLOM5_7 = combo(QStringLiteral("cbLangLOM5_7"), frLOM5);
    sbMinLOM5_7 = new QSpinBox(frLOM5);
    sbMinLOM5_7->setObjectName(QStringLiteral("sbMinLOM5_7"));
    sbMaxLOM5_7 = new QSpinBox(frLOM5);
    sbMaxLOM5_7->setObjectName(QStringLiteral("sbMaxLOM5_7"));
    QLabel *lblALOM5_7 = label(QStringLiteral("lblALOM5_7"), tr("-"), frLOM5);
    lblALOM5_7->setAlignment(Qt::AlignCenter);
    QPushButton *btnPlusLOM5_7 = plus(QStringLiteral("btnPlusLOM5_7"), frLOM5);
    glTrancheAge->addWidget(label(QStringLiteral("lblLOM5_7"), tr("5.7 Tranche âge : "), frLOM5), 0, 0);
    glTrancheAge->addWidget(cbLangLOM5_7, 0, 1);
    glTrancheAge->addWidget(sbMinLOM5_7, 0, 2);
    glTrancheAge->addWidget(lblALOM5_7, 0, 3);
    glTrancheAge->addWidget(sbMaxLOM5_7, 0, 4);
    glTrancheAge->addItem(spacer(), 0, 5);
    // Grid row 1 is shared with the second age range: the button takes column 0 and a created row
    // uses columns 1 to 4.
    glTrancheAge->addWidget(btnPlusLOM5_7, 1, 0);
    gridLayout_6->addLayout(glTrancheAge, 1, 0);

    glLOM5_10 = new QGridLayout;
    glLOM5_10->setObjectName(QStringLiteral("glLOM5_10"));
    QLabel *lblLOM5_10 = label(QStringLiteral("lblLOM5_10"), tr("5.10 Proposition d'utilisation"), frLOM5);
    lblLOM5_10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cbLangLOM5_10 = combo(QStringLiteral("cbLangLOM5_10"), frLOM5);
    teLOM5_10 = new QTextEdit(frLOM5);
    teLOM5_10->setObjectName(QStringLiteral("teLOM5_10"));
    teLOM5_10->setMaximumHeight(60);
    btnPlusLOM5_10 = plus(QStringLiteral("btnPlusLOM5_10"), frLOM5);
    glLOM5_10->addWidget(lblLOM5_10, 0, 0);
    glLOM5_10->addWidget(cbLangLOM5_10, 0, 1);
    glLOM5_10->addWidget(teLOM5_10, 0, 2);
    glLOM5_10->addWidget(btnPlusLOM5_10, 2, 0);
    gridLayout_6->addLayout(glLOM5_10, 2, 0);

    gridLayout_8 = new QGridLayout;
    gridLayout_8->setObjectName(QStringLiteral("gridLayout_8"));
    cbLOM5_12 = combo(QStringLiteral("cbLOM5_12"), frLOM5);
    cbLOM5_14 = combo(QStringLiteral("cbLOM5_14"), frLOM5);
    QPushButton *btnPlusLOM5_12 = plus(QStringLiteral("btnPlusLOM5_12"), frLOM5);
    QPushButton *btnPlusLOM5_14 = plus(QStringLiteral("btnPlusLOM5_14"), frLOM5);
    gridLayout_8->addWidget(label(QStringLiteral("lblLOM5_12"), tr("5.12 Activités induites"), frLOM5), 0, 0);
    gridLayout_8->addWidget(cbLOM5_12, 0, 1);
    gridLayout_8->addItem(spacer(), 0, 3);
    gridLayout_8->addWidget(label(QStringLiteral("lblLOM5_14"), tr("5.14 Lieu"), frLOM5), 0, 4);
    gridLayout_8->addWidget(cbLOM5_14, 0, 5);
    gridLayout_8->addWidget(btnPlusLOM5_12, 1, 0);
    gridLayout_8->addWidget(btnPlusLOM5_14, 1, 4);
    gridLayout_6->addLayout(gridLayout_8, 3, 0);

    glValidation = new QGridLayout;
    glValidation->setObjectName(QStringLiteral("glValidation"));
    cbLangLOM5_13 = combo(QStringLiteral("cbLangLOM5_13"), frLOM5);
    leLOM5_13 = new QLineEdit(frLOM5);
    leLOM5_13->setObjectName(QStringLiteral("leLOM5_13"));
    // Stays read-only until obxWLOMChangeLang5_13() sees a language chosen.
    leLOM5_13->setReadOnly(true);
    QPushButton *btnPlusLOM5_13 = plus(QStringLiteral("btnPlusLOM5_13"), frLOM5);
    glValidation->addWidget(label(QStringLiteral("lblLOM5_13"), tr("5.13 Validation des acquis"), frLOM5), 0, 0);
    glValidation->addWidget(cbLangLOM5_13, 0, 1);
    glValidation->addWidget(leLOM5_13, 0, 2);
    glValidation->addWidget(btnPlusLOM5_13, 1, 0);
    gridLayout_6->addLayout(glValidation, 4, 0);

    gridLayout_9 = new QGridLayout;
    gridLayout_9->setObjectName(QStringLiteral("gridLayout_9"));
    cbLOM5_15 = combo(QStringLiteral("cbLOM5_15"), frLOM5);
    cbLOM5_16 = combo(QStringLiteral("cbLOM5_16"), frLOM5);
    QPushButton *btnPlusLOM5_15 = plus(QStringLiteral("btnPlusLOM5_15"), frLOM5);
    QPushButton *btnPlusLOM5_16 = plus(QStringLiteral("btnPlusLOM5_16"), frLOM5);
    gridLayout_9->addWidget(label(QStringLiteral("lblLOM5_15"), tr("5.15 Modalités pédagogiques"), frLOM5), 0, 0);
    gridLayout_9->addWidget(cbLOM5_15, 0, 1);
    gridLayout_9->addItem(spacer(), 0, 2);
    gridLayout_9->addWidget(label(QStringLiteral("lblLOM5_16"), tr("5.16 Outils"), frLOM5), 0, 4);
    gridLayout_9->addWidget(cbLOM5_16, 0, 5);
    gridLayout_9->addWidget(btnPlusLOM5_15, 1, 0);
    gridLayout_9->addWidget(btnPlusLOM5_16, 1, 4);
    gridLayout_6->addLayout(gridLayout_9, 5, 0);
    gridLayout_11->addWidget(frLOM5, 0, 1);

    // Rights
    QFrame *frLOM6 = panel(QStringLiteral("frLOM6"), contents);
    auto *gridLayout_2 = new QGridLayout(frLOM6);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    cbLOM6_1 = combo(QStringLiteral("cbLOM6_1"), frLOM6);
    cbLOM6_2 = combo(QStringLiteral("cbLOM6_2"), frLOM6);
    cbLangLOM6_3 = combo(QStringLiteral("cbLangLOM6_3"), frLOM6);
    teLOM6_3 = new QTextEdit(frLOM6);
    teLOM6_3->setObjectName(QStringLiteral("teLOM6_3"));
    teLOM6_3->setMaximumHeight(60);
    QLabel *lblLOM6_2 = label(QStringLiteral("lblLOM6_2"), tr("6.2 Copyright et autres restrictions"), frLOM6);
    lblLOM6_2->setWordWrap(false);
    gridLayout_2->addWidget(label(QStringLiteral("lblLOM6_1"), tr("6.1 Coût"), frLOM6), 1, 0);
    gridLayout_2->addWidget(cbLOM6_1, 1, 1);
    gridLayout_2->addItem(spacer(), 1, 3);
    gridLayout_2->addWidget(lblLOM6_2, 2, 0);
    gridLayout_2->addWidget(cbLOM6_2, 2, 1);
    gridLayout_2->addItem(spacer(), 2, 3);
    gridLayout_2->addWidget(label(QStringLiteral("lblLOM6_3"), tr("6.3 Description"), frLOM6), 3, 0);
    gridLayout_2->addWidget(cbLangLOM6_3, 3, 1);
    gridLayout_2->addWidget(teLOM6_3, 3, 2, 1, 2);
    gridLayout_11->addWidget(frLOM6, 1, 1, 1, 2);

    // Classification
    frLOM9 = panel(QStringLiteral("frLOM9"), contents);
    auto *verticalLayout_2 = new QVBoxLayout(frLOM9);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *gridLayout_3 = new QGridLayout;
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    lblLOM9_1 = label(QStringLiteral("lblLOM9_1"), tr("9.1 Objectif"), frLOM9);
    cbLOM9_1 = combo(QStringLiteral("cbLOM9_1"), frLOM9);
    gridLayout_3->addWidget(lblLOM9_1, 0, 0);
    gridLayout_3->addWidget(cbLOM9_1, 0, 1);
    gridLayout_3->addItem(spacer(), 0, 2);
    verticalLayout_2->addLayout(gridLayout_3);
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    obxWidgetTaxon = new OmbrixWidgetTaxon(frLOM9, 1);
    obxWidgetTaxon->setObjectName(QStringLiteral("obxWidgetTaxon"));
    lblAcacher = label(QStringLiteral("lblAcacher"), tr("LabelAcacher"), frLOM9);
    verticalLayout->addWidget(obxWidgetTaxon);
    verticalLayout->addWidget(lblAcacher);
    verticalLayout_2->addLayout(verticalLayout);
    btnPlusLOM9_2 = plus(QStringLiteral("btnPlusLOM9_2"), frLOM9);
    verticalLayout_2->addWidget(btnPlusLOM9_2);
    auto *gridLayout_4 = new QGridLayout;
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    lblLOM9_3 = label(QStringLiteral("lblLOM9_3"), tr("9.3 Description"), frLOM9);
    leLOM9_3 = new QLineEdit(frLOM9);
    leLOM9_3->setObjectName(QStringLiteral("leLOM9_3"));
    gridLayout_4->addWidget(lblLOM9_3, 0, 0);
    gridLayout_4->addWidget(leLOM9_3, 0, 1);
    verticalLayout_2->addLayout(gridLayout_4);
    auto *gridLayout_5 = new QGridLayout;
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    cbLOM9_4 = combo(QStringLiteral("cbLOM9_4"), frLOM9);
    leLOM9_4 = new QLineEdit(frLOM9);
    leLOM9_4->setObjectName(QStringLiteral("leLOM9_4"));
    gridLayout_5->addWidget(label(QStringLiteral("lblLOM9_4"), tr("9.4 Mot-clé      "), frLOM9), 0, 0);
    gridLayout_5->addWidget(cbLOM9_4, 0, 1);
    gridLayout_5->addWidget(leLOM9_4, 0, 2);
    verticalLayout_2->addLayout(gridLayout_5);
    verticalLayout_2->addWidget(plus(QStringLiteral("btnPlusLOM9_4"), frLOM9));
    gridLayout_11->addWidget(frLOM9, 2, 1, 1, 2);

    // contents was created without a parent; the scroll area takes ownership of it here, once its
    // layout is filled.
    saLomProperties->setWidget(contents);
    gridLayout_13->addWidget(saLomProperties, 0, 0);
    gridLayout_12->addWidget(gbLomProperties, 0, 0);
    // The helper returns the frame and hands back its label and button through the two pointers,
    // which are therefore valid only after this call.
    frAuthenticate = OmbrixWidgetLOMUi::obxGateFrame(this, &lblAuthenticate, &btnAuthenticate);
    lblAuthenticate->setText(tr("Vous devez être authentifié pour modifier ou compléter ces informations"));
    btnAuthenticate->setText(tr("S'authentifier"));
    gridLayout_12->addWidget(frAuthenticate, 1, 0);

    // Focus order of the fixed widgets, linked below as consecutive pairs. A new fixed widget has
    // to be placed in this list to get its turn; rows created later are not part of it.
    const QList<QWidget *> order{
        saLomProperties, cbLOM5_2,       cbLOM5_6,      btnPlusLOM5_2, btnPlusLOM5_6,  cbLangLOM5_7, sbMinLOM5_7,
        sbMaxLOM5_7,     btnPlusLOM5_7,  cbLangLOM5_10, teLOM5_10,     btnPlusLOM5_10, cbLOM5_12,    cbLOM5_14,
        btnPlusLOM5_12,  btnPlusLOM5_14, cbLangLOM5_13, leLOM5_13,     btnPlusLOM5_13, cbLOM5_15,    cbLOM5_16,
        btnPlusLOM5_15,  btnPlusLOM5_16, cbLOM6_1,      cbLOM6_2,      cbLangLOM6_3,   teLOM6_3,     cbLOM9_1,
        btnPlusLOM9_2,   leLOM9_3,       cbLOM9_4,      leLOM9_4,      btnAuthenticate};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // Binds slots named on_<objectName>_<signal> to the child of that name, so it must run after
    // the children exist. Plus buttons held only in local variables are connected in this way, and
    // so is the text change of teLOM5_10. Renaming an object or its slot breaks the link without a
    // compile error.
    QMetaObject::connectSlotsByName(this);
}

// Acts on the whole frame as well as on its parts. Hiding frLOM9 also hides children that are not
// listed, such as the 9.4 widgets, while showing it again needs the listed parts to be made
// visible one by one.
void OmbrixWidgetLOMSuiteV1::obxWLOMSuiteHideClassification(bool hide)
{
    for (QWidget *w :
         QList<QWidget *>{cbLOM9_1, lblLOM9_1, lblAcacher, btnPlusLOM9_2, lblLOM9_3, leLOM9_3, obxWidgetTaxon, frLOM9})
        w->setVisible(!hide);
}

// Gives the object that supplies the vocabularies: the loaded record when it is of the right
// class, otherwise a private one made on first use and kept. This lets rows be added before a
// record is set. It does not return null.
OmbrixSCOLOMFrV1 *OmbrixWidgetLOMSuiteV1::vocabularySource()
{
    if (auto *sco = dynamic_cast<OmbrixSCOLOMFrV1 *>(m_lom.data()))
        return sco;
    // The deleter is deleteLater, so the object is destroyed from the event loop and not at the
    // moment the last reference goes.
    if (!m_ownVocabularies)
        m_ownVocabularies = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1, &QObject::deleteLater);
    // The static cast holds because m_ownVocabularies is assigned only just above, from a new
    // OmbrixSCOLOMFrV1.
    return static_cast<OmbrixSCOLOMFrV1 *>(m_ownVocabularies.data());
}

// Returns the code-to-label maps of a field, in an order that counts: the first map supplies the
// label of an unfilled row, and loadVocabularyField() takes the first map that holds a code. A new
// field needs a case here as well as an entry in m_vocabularyFields.
QList<QMap<QString, QString>> OmbrixWidgetLOMSuiteV1::vocabularies(Field field)
{
    OmbrixSCOLOMFrV1 *s = vocabularySource();
    switch (field) {
    case F5_2:
        return {s->obxLOMgetEducationalLearningResourceTypeVocabularySco(),
                s->obxLOMgetEducationalLearningResourceTypeVocabularyFr(),
                s->obxLOMgetEducationalLearningResourceTypeVocabulary()};
    case F5_6:
        return {s->obxLOMgetEducationalContextVocabularyFr(), s->obxLOMgetEducationalContextVocabulary()};
    case F5_12:
        return {s->obxLOMgetEducationalActivityVocabularySco(), s->obxLOMgetEducationalActivityVocabulary()};
    case F5_14:
        return {s->obxLOMgetEducationalPlaceVocabulary()};
    case F5_15:
        return {s->obxLOMgetEducationalMethodVocabulary()};
    case F5_16:
        return {s->obxLOMgetEducationalToolVocabulary()};
    }
    return {};
}

// value is a label, not a code. The counter is passed by address and goes up with each call, so
// the first call for a field fills the fixed box and the next ones create boxes: three stored
// values give the fixed box and two created ones.
void OmbrixWidgetLOMSuiteV1::addVocabularyRow(Field field, const QString &value)
{
    VocabularyField &f = m_vocabularyFields[field];
    OmbrixWidgetLOMRows::obxAddVocabularyRow(&f.rows, f.fixed, f.layout, f.column, f.tag, vocabularies(field), value,
                                             &rowWidgets);
}

void OmbrixWidgetLOMSuiteV1::loadVocabularyField(Field field, const QStringList &stored)
{
    // An empty field still uses up its first row. Without this call the fixed box would stay
    // unfilled, and the first click on plus would fill it instead of adding a row.
    if (stored.isEmpty()) {
        addVocabularyRow(field, QString());
        return;
    }
    const QList<QMap<QString, QString>> maps = vocabularies(field);
    // Taken by value because the prefixes are cut from the copy.
    for (QString code : stored) {
        for (const QString &prefix : m_vocabularyFields.value(field).prefixes)
            code.remove(prefix);
        // A code that no vocabulary knows is shown as it is. For example, "LOMv1.0;abc" becomes
        // "abc", is looked up in each map in turn, and stays "abc" when none holds it.
        QString label = code;
        for (const auto &map : maps) {
            auto it = map.constFind(code);
            if (it != map.constEnd()) {
                label = it.value();
                break;
            }
        }
        addVocabularyRow(field, label);
    }
}

// Passes the label of each filled row to add, which stores it in the record. The caller clears the
// field first; this method only adds, and ignores the result of add.
void OmbrixWidgetLOMSuiteV1::saveVocabularyField(Field field, const std::function<bool(QString)> &add)
{
    const VocabularyField &f = m_vocabularyFields[field];
    // A row left on "not filled in" is no value: some adders would store an empty code.
    QStringList unset;
    // The label of an unfilled row is stored under the null key. It is collected from every
    // vocabulary of the field because the boxes list the labels of all of them, and each may word
    // it differently.
    for (const auto &map : vocabularies(field))
        if (map.contains(QString()))
            unset << map.value(QString());
    auto addValue = [&](const QString &label) {
        if (!unset.contains(label))
            add(label);
    };
    // The fixed box is not in rowWidgets, so it is handled apart and comes first. Created rows
    // follow from the newest to the oldest: rows showing A, B and C are added as A, C, B.
    addValue(f.fixed->currentText());
    for (int i = rowWidgets.size() - 1; i >= 0; --i)
        if (rowWidgets.at(i).first == f.tag)
            addValue(static_cast<QComboBox *>(rowWidgets.at(i).second)->currentText());
}

// This and the five methods after it tie a public name to a field key. The argument is the label
// to show, and a null one gives an unfilled row.
void OmbrixWidgetLOMSuiteV1::addCBLearningRessourceType(QString type)
{
    addVocabularyRow(F5_2, type);
}

void OmbrixWidgetLOMSuiteV1::addCBEducationalContext(QString context)
{
    addVocabularyRow(F5_6, context);
}

void OmbrixWidgetLOMSuiteV1::addCBEducationalActivities(QString activity)
{
    addVocabularyRow(F5_12, activity);
}

void OmbrixWidgetLOMSuiteV1::addCBEducationalLocation(QString location)
{
    addVocabularyRow(F5_14, location);
}

void OmbrixWidgetLOMSuiteV1::addCBEducationalPedagogicModality(QString modality)
{
    addVocabularyRow(F5_15, modality);
}

void OmbrixWidgetLOMSuiteV1::addCBEducationalTool(QString tool)
{
    addVocabularyRow(F5_16, tool);
}

// Here lang is a language code, unlike the labels taken by the vocabulary rows. The field
// description is built on each call, but it points at the member counter and the shared
// rowWidgets, so the row count carries over from call to call.
void OmbrixWidgetLOMSuiteV1::addEducationalValidation(QString lang, QString validation)
{
    const OmbrixWidgetLOMLanguageField field{&m_rows5_13,       leLOM5_13,        cbLangLOM5_13, glValidation,
                                             tagValidationEdit, tagValidationBox, false,         &rowWidgets};
    OmbrixWidgetLOMRows::obxAddLanguageTextRow(field, vocabularySource()->obxLOMgetLanguageVocabulary(), lang,
                                               validation);
}

// Works like the 5.13 rows, with a multi-line editor as the text widget. Saving casts the text
// widget to QTextEdit, so the fixed widget, the text tag and the multiLine flag must agree.
void OmbrixWidgetLOMSuiteV1::addEducationalDescription(QString lang, QString description)
{
    const OmbrixWidgetLOMLanguageField field{&m_rows5_10,        teLOM5_10,         cbLangLOM5_10, glLOM5_10,
                                             tagDescriptionText, tagDescriptionBox, true,          &rowWidgets};
    // Only a created row has a new box to align. The language box is appended after its text, so
    // it is the last entry; when just the fixed row was filled, last() would be some other field's
    // widget, or the list would be empty.
    if (OmbrixWidgetLOMRows::obxAddLanguageTextRow(field, vocabularySource()->obxLOMgetLanguageVocabulary(), lang,
                                                   description))
        glLOM5_10->setAlignment(rowWidgets.last().second, Qt::AlignTop);
}

// Adds one age range row. "3-12" gives 3 and 12; "adulte" has no dash, so its single part is both
// first and last and gives 0 and 0. A null range also splits into one empty part, so first() and
// last() have something to return.
void OmbrixWidgetLOMSuiteV1::addEducationalTypicalAgeRange(QString lang, QString range)
{
    const QStringList parts = range.split(QLatin1Char('-'));
    const int minimum = rangeNumber(parts.first());
    const int maximum = rangeNumber(parts.last());
    const QMap<QString, QString> languages = vocabularySource()->obxLOMgetLanguageVocabulary();
    // From here on lang holds the label, and a null label counts as no language.
    lang = OmbrixWidgetLOMCombo::obxLabelOf(languages, lang);
    // Counted even when there is nothing to show, so that after an empty load the next call
    // creates a row.
    const int n = ++m_rows5_7;
    const bool present = !lang.isNull() && !range.isNull();
    if (n == 1) {
        if (present) {
            // setValue() clamps to the limits of the spin box, which are Qt's default 0 to 99
            // here. A stored "3-150" therefore shows as 3 and 99, and keepRange() remembers the
            // original text.
            sbMinLOM5_7->setValue(minimum);
            sbMaxLOM5_7->setValue(maximum);
            OmbrixWidgetLOMCombo::obxSelectLabel(cbLangLOM5_7, lang, languages.size());
            keepRange(sbMinLOM5_7, sbMaxLOM5_7, range);
        }
        return;
    }
    // The suffix makes the object names of a row unique; rowWidgets uses the bare tag.
    const QString number = QString::number(n);
    auto *min = new QSpinBox;
    min->setObjectName(tagMinRange + number);
    auto *minus = new QLabel(QStringLiteral("-"));
    minus->setObjectName(QStringLiteral("QLabelMinus") + number);
    auto *max = new QSpinBox;
    max->setObjectName(tagMaxRange + number);
    auto *box = new QComboBox;
    box->setObjectName(tagLangRange + number);
    OmbrixWidgetLOMCombo::obxAppendLabels(box, languages);
    OmbrixWidgetLOMCombo::obxSelectLabel(box, lang, languages.size());
    if (present) {
        min->setValue(minimum);
        max->setValue(maximum);
        keepRange(min, max, range);
    }
    // Row n goes to grid row n - 1, since the fixed row holds grid row 0. Adding the widgets to
    // the layout also gives them their parent and owner.
    glTrancheAge->addWidget(min, n - 1, 2);
    glTrancheAge->addWidget(minus, n - 1, 3);
    glTrancheAge->addWidget(max, n - 1, 4);
    glTrancheAge->addWidget(box, n - 1, 1);
    // The order minimum, maximum, language box is relied on when saving: from the box at index i,
    // the two numbers are read at i - 2 and i - 1. Nothing may be appended between these three.
    // The dash label holds no value and is left out.
    rowWidgets.append(qMakePair(tagMinRange, static_cast<QWidget *>(min)));
    rowWidgets.append(qMakePair(tagMaxRange, static_cast<QWidget *>(max)));
    rowWidgets.append(qMakePair(tagLangRange, static_cast<QWidget *>(box)));
    min->show();
    minus->show();
    max->show();
    box->show();
}

// Remembers the original text only when the spin boxes would write something else: "3-12" needs no
// entry, while "3-150" is kept with the shown values 3 and 99. The minimum box serves as the key
// for its whole row.
void OmbrixWidgetLOMSuiteV1::keepRange(const QSpinBox *min, const QSpinBox *max, const QString &range)
{
    if (rangeText(min, max) != range)
        m_keptRanges.insert(min, {range, min->value(), max->value()});
}

QString OmbrixWidgetLOMSuiteV1::rangeToSave(const QSpinBox *min, const QSpinBox *max) const
{
    // A stored range the spin boxes cannot show ("adulte", "3-150") goes back as it was
    // unless the user changed the numbers.
    const auto it = m_keptRanges.constFind(min);
    // Both numbers must still be those shown after loading. With "3-150" shown as 3 and 99, an
    // untouched row saves "3-150"; changing the maximum to 20 saves "3-20".
    if (it != m_keptRanges.constEnd() && it->min == min->value() && it->max == max->value())
        return it->text;
    return rangeText(min, max);
}

// Each call raises the count, but only a null taxon creates a widget, numbered with the new count.
void OmbrixWidgetLOMSuiteV1::addGBtaxon(QString taxon)
{
    const int number = ++m_taxonPaths;
    if (!taxon.isNull())
        return;
    // Created without a parent; the layout it is added to gives it one.
    auto *group = new OmbrixWidgetTaxon(nullptr, number);
    verticalLayout->addWidget(group);
    rowWidgets.append(qMakePair(tagTaxon, static_cast<QWidget *>(group)));
}

// The plus slots call the same add methods as loading, so counters, tags and grid positions are
// handled in one place.
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM5_2_clicked()
{
    addCBLearningRessourceType();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM5_6_clicked()
{
    addCBEducationalContext();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM5_7_clicked()
{
    addEducationalTypicalAgeRange();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM5_10_clicked()
{
    addEducationalDescription();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM5_12_clicked()
{
    addCBEducationalActivities();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM5_13_clicked()
{
    addEducationalValidation();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM5_14_clicked()
{
    addCBEducationalLocation();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM5_15_clicked()
{
    addCBEducationalPedagogicModality();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM5_16_clicked()
{
    addCBEducationalTool();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM9_2_clicked()
{
    addGBtaxon();
}
void OmbrixWidgetLOMSuiteV1::on_btnPlusLOM9_4_clicked() {}

// Index 0 counts as no language chosen, so the fixed numbers can be edited only under another
// entry. Created rows are not tied to this slot.
void OmbrixWidgetLOMSuiteV1::obxWLOMChangeLang5_7(int index)
{
    sbMinLOM5_7->setEnabled(index != 0);
    sbMaxLOM5_7->setEnabled(index != 0);
}

// The first choice of a language lifts the read-only state set in setupUi(), and nothing here sets
// it back. After that, the enabled state alone locks the text.
void OmbrixWidgetLOMSuiteV1::obxWLOMChangeLang5_13(int index)
{
    leLOM5_13->setEnabled(index != 0);
    if (index != 0)
        leLOM5_13->setReadOnly(false);
}

void OmbrixWidgetLOMSuiteV1::obxWLOMChangeLang6_3(int index)
{
    teLOM6_3->setEnabled(index != 0);
}

// The fixed 5.10 editor is reused for each language the user picks. When this runs the box already
// shows the new language, so m_lang5_10 and m_text5_10 supply the previous pair, which is stored
// before the first text of the new language is shown.
void OmbrixWidgetLOMSuiteV1::obxWLOMChangeLang5_10(int index)
{
    const QString label = cbLangLOM5_10->itemText(index);
    teLOM5_10->setEnabled(index != 0);
    if (m_lom && !teLOM5_10->toPlainText().isEmpty()) {
        // A pair the record accepts is also noted in m_stored5_10, because saving clears the field
        // in the record and has to add it again.
        if (m_lom->obxLOMaddEducationalDescription(m_lang5_10, m_text5_10))
            m_stored5_10.append(qMakePair(m_lang5_10, m_text5_10));
    }
    // Must come after the store above, or the old text would be filed under the new language.
    m_lang5_10 = label;
    QString shown;
    if (m_lom) {
        // Descriptions are read by language code but added by label, so the label has to be turned
        // back into its code for this lookup.
        const QString code = OmbrixWidgetLOMCombo::obxCodeOf(m_lom->obxLOMgetLanguageVocabulary(), label);
        const QStringList texts = m_lom->obxLOMgetEducationalDescription(code);
        if (!texts.isEmpty())
            shown = texts.first();
    }
    // Shows an empty editor when the new language has no text. The change also triggers
    // on_teLOM5_10_textChanged(), which updates m_text5_10.
    teLOM5_10->setText(shown);
    m_text5_10 = shown;
}

// Keeps the text that belongs to m_lang5_10 up to date, ready to be stored when the language
// changes.
void OmbrixWidgetLOMSuiteV1::on_teLOM5_10_textChanged()
{
    m_text5_10 = teLOM5_10->toPlainText();
}

void OmbrixWidgetLOMSuiteV1::obxWLOMSuiteDisplayAuthenticated(int returnAuthenticated)
{
    // The page locks nothing: the frame only offers the sign-on.
    frAuthenticate->setVisible(returnAuthenticated != 1);
}

void OmbrixWidgetLOMSuiteV1::on_btnAuthenticate_clicked()
{
    // The slot is named by a string, so renaming it or changing its signature compiles but loses
    // the result of the sign-on.
    OmbrixWidgetLOMGate::obxOpenSignOn(this, SLOT(obxWLOMSuiteDisplayAuthenticated(int)));
}

// Loads the record into the page. The pointer is kept whatever the class of the record, but a null
// record or one of another class leaves the widgets as they are.
void OmbrixWidgetLOMSuiteV1::obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom)
{
    // Set before any row is added, since vocabularySource() looks at m_lom to choose where the
    // labels come from.
    m_lom = lom;
    OmbrixSCOLOMFrV1 *s = dynamic_cast<OmbrixSCOLOMFrV1 *>(m_lom.data());
    if (!s)
        return;
    const QMap<QString, QString> languages = s->obxLOMgetLanguageVocabulary();
    m_stored5_10.clear();

    loadVocabularyField(F5_2, s->obxLOMgetEducationalLearningResourceTypes());
    loadVocabularyField(F5_6, s->obxLOMgetEducationalContext());

    // The box is filled before it is connected: the first item added to an empty box changes its
    // current index, which would otherwise run the slot during loading.
    OmbrixWidgetLOMCombo::obxAppendLabels(cbLangLOM5_7, languages);
    // The unique connection keeps a second load from running the slot twice for one change.
    connect(cbLangLOM5_7, SIGNAL(currentIndexChanged(int)), this, SLOT(obxWLOMChangeLang5_7(int)),
            Qt::UniqueConnection);
    // One row is made for each language and range pair: two ranges in one language and one in
    // another give three rows. With none stored, the call without arguments uses up the fixed row.
    const QStringList rangeLanguages = s->obxLOMgetEducationalTypicalAgeRangeLanguages();
    if (rangeLanguages.isEmpty())
        addEducationalTypicalAgeRange();
    for (const QString &code : rangeLanguages)
        for (const QString &range : s->obxLOMgetEducationalTypicalAgeRange(code))
            addEducationalTypicalAgeRange(code, range);

    OmbrixWidgetLOMCombo::obxAppendLabels(cbLangLOM5_10, languages);
    connect(cbLangLOM5_10, SIGNAL(currentIndexChanged(int)), this, SLOT(obxWLOMChangeLang5_10(int)),
            Qt::UniqueConnection);
    const QStringList descriptionLanguages = s->obxLOMgetEducationalDescriptionLanguages();
    if (descriptionLanguages.isEmpty())
        addEducationalDescription();
    for (const QString &code : descriptionLanguages)
        for (const QString &text : s->obxLOMgetEducationalDescription(code))
            addEducationalDescription(code, text);

    loadVocabularyField(F5_12, s->obxLOMgetEducationalActivities());

    OmbrixWidgetLOMCombo::obxAppendLabels(cbLangLOM5_13, languages);
    connect(cbLangLOM5_13, SIGNAL(currentIndexChanged(int)), this, SLOT(obxWLOMChangeLang5_13(int)),
            Qt::UniqueConnection);
    const QStringList creditLanguages = s->obxLOMgetEducationalCreditLanguages();
    if (creditLanguages.isEmpty())
        addEducationalValidation();
    for (const QString &code : creditLanguages)
        for (const QString &text : s->obxLOMgetEducationalCredit(code))
            addEducationalValidation(code, text);

    loadVocabularyField(F5_14, s->obxLOMgetEducationalPlaces());
    loadVocabularyField(F5_15, s->obxLOMgetEducationalMethods());
    loadVocabularyField(F5_16, s->obxLOMgetEducationalTools());

    // Fills a box that holds a single value. Only the LOM prefix is removed, and an empty stored
    // value selects the first entry.
    auto loadRight = [](QComboBox *box, const QMap<QString, QString> &vocabulary, QString stored) {
        OmbrixWidgetLOMCombo::obxAppendLabels(box, vocabulary);
        if (stored.isEmpty()) {
            box->setCurrentIndex(0);
            return;
        }
        stored.remove(prefixLom);
        OmbrixWidgetLOMCombo::obxSelectLabel(box, OmbrixWidgetLOMCombo::obxLabelOf(vocabulary, stored),
                                             vocabulary.size());
    };
    loadRight(cbLOM6_1, s->obxLOMgetRightsCostVocabulary(), s->obxLOMgetRightsCost());
    loadRight(cbLOM6_2, s->obxLOMgetRightsCopyrightVocabulary(), s->obxLOMgetRightsCopyrightAndOtherRestrictions());

    OmbrixWidgetLOMCombo::obxAppendLabels(cbLangLOM6_3, languages);
    // Called by hand to lock the text at the start, because the slot is not connected yet.
    obxWLOMChangeLang6_3(0);
    connect(cbLangLOM6_3, SIGNAL(currentIndexChanged(int)), this, SLOT(obxWLOMChangeLang6_3(int)),
            Qt::UniqueConnection);
    const QStringList rightsLanguages = s->obxLOMgetRightsDescriptionLanguages();
    // The form has one row for this field, so only the first stored language and its text are
    // shown.
    if (!rightsLanguages.isEmpty()) {
        OmbrixWidgetLOMCombo::obxSelectLabel(cbLangLOM6_3, languages.value(rightsLanguages.first()), languages.size());
        teLOM6_3->setText(s->obxLOMgetRightsDescription(rightsLanguages.first()));
    }

    // The three vocabularies share one box, one after the other, and the selection then goes back
    // to the first entry.
    OmbrixWidgetLOMCombo::obxAppendLabels(cbLOM9_1, s->obxLOMgetClassificationPurposeVocabularySco());
    OmbrixWidgetLOMCombo::obxAppendLabels(cbLOM9_1, s->obxLOMgetClassificationPurposeVocabularyFr());
    OmbrixWidgetLOMCombo::obxAppendLabels(cbLOM9_1, s->obxLOMgetClassificationPurposeVocabulary());
    cbLOM9_1->setCurrentIndex(0);
    OmbrixWidgetLOMCombo::obxAppendLabels(cbLOM9_4, languages);

    // The label selection above moves the 5.10 box silently: a text typed under the
    // language it shows is kept when that language changes.
    m_lang5_10 = cbLangLOM5_10->currentText();
    m_text5_10 = teLOM5_10->toPlainText();

    // Applies the present sign-on state at once; a later sign-on arrives through the same method
    // as a slot.
    obxWLOMSuiteDisplayAuthenticated(OmbrixWidgetLOMGate::obxStatus());
}

// Writes the page back to the record it was loaded from. Repeated fields are cleared and then
// added again, as adding alone would leave removed or changed values in place. Values are passed
// as the labels shown in the boxes.
void OmbrixWidgetLOMSuiteV1::obxWLOMsaveLOM()
{
    OmbrixSCOLOMFrV1 *s = dynamic_cast<OmbrixSCOLOMFrV1 *>(m_lom.data());
    if (!s)
        return;

    s->obxLOMclearEducationalLearningResourceTypes();
    saveVocabularyField(F5_2, [s](const QString &v) { return s->obxLOMaddEducationalLearningResourceType(v); });
    s->obxLOMclearEducationalContext();
    saveVocabularyField(F5_6, [s](const QString &v) { return s->obxLOMaddEducationalContext(v); });

    s->obxLOMclearEducationalTypicalAgeRange();
    // The fixed range is stored first; whether the record accepted it is only logged.
    const bool fixedRange =
        s->obxLOMaddEducationalTypicalAgeRange(cbLangLOM5_7->currentText(), rangeToSave(sbMinLOM5_7, sbMaxLOM5_7));
    OMBRIX_LOG_DEBUG << (fixedRange ? "true" : "false");
    // Looks for the language box, the last of the three entries of a row. The loop stops at 2
    // because it reads back two places.
    for (int i = rowWidgets.size() - 1; i >= 2; --i) {
        if (rowWidgets.at(i).first != tagLangRange)
            continue;
        const auto *min = static_cast<QSpinBox *>(rowWidgets.at(i - 2).second);
        const auto *max = static_cast<QSpinBox *>(rowWidgets.at(i - 1).second);
        s->obxLOMaddEducationalTypicalAgeRange(static_cast<QComboBox *>(rowWidgets.at(i).second)->currentText(),
                                               rangeToSave(min, max));
    }

    // 5.10 is rebuilt: the fixed row, the added rows as shown, then what the language
    // changes handed to the record, so an edited text replaces the one it was loaded from.
    s->obxLOMclearEducationalDescription();
    s->obxLOMaddEducationalDescription(cbLangLOM5_10->currentText(), teLOM5_10->toPlainText());
    // Starts at 1 because the text is the entry just before its language box. Unlike the other
    // repeated fields, these rows are added from oldest to newest.
    for (int i = 1; i < rowWidgets.size(); ++i)
        if (rowWidgets.at(i).first == tagDescriptionBox)
            s->obxLOMaddEducationalDescription(static_cast<QComboBox *>(rowWidgets.at(i).second)->currentText(),
                                               static_cast<QTextEdit *>(rowWidgets.at(i - 1).second)->toPlainText());
    // The clear above also removed the texts that obxWLOMChangeLang5_10() had written straight to
    // the record, so they are added again from this list.
    for (const auto &pair : qAsConst(m_stored5_10))
        s->obxLOMaddEducationalDescription(pair.first, pair.second);

    s->obxLOMclearEducationalActivities();
    saveVocabularyField(F5_12, [s](const QString &v) { return s->obxLOMaddEducationalActivity(v); });

    s->obxLOMclearEducationalCredit();
    s->obxLOMaddEducationalCredit(cbLangLOM5_13->currentText(), leLOM5_13->text());
    // The text sits one place before its box, hence the lower limit of 1.
    for (int i = rowWidgets.size() - 1; i >= 1; --i)
        if (rowWidgets.at(i).first == tagValidationBox)
            s->obxLOMaddEducationalCredit(static_cast<QComboBox *>(rowWidgets.at(i).second)->currentText(),
                                          static_cast<QLineEdit *>(rowWidgets.at(i - 1).second)->text());

    s->obxLOMclearEducationalPlaces();
    saveVocabularyField(F5_14, [s](const QString &v) { return s->obxLOMaddEducationalPlace(v); });
    s->obxLOMclearEducationalMethods();
    saveVocabularyField(F5_15, [s](const QString &v) { return s->obxLOMaddEducationalMethod(v); });
    s->obxLOMclearEducationalTools();
    saveVocabularyField(F5_16, [s](const QString &v) { return s->obxLOMaddEducationalTool(v); });

    // These fields hold one value each, so they are set directly with no clear before.
    s->obxLOMsetRightsCost(cbLOM6_1->currentText());
    s->obxLOMsetRightsCopyrightAndOtherRestrictions(cbLOM6_2->currentText());
    s->obxLOMsetRightsDescription(cbLangLOM6_3->currentText(), teLOM6_3->toPlainText());
    s->obxLOMsetClassificationKeyword(cbLOM9_4->currentText(), leLOM9_4->text());
}
