/*
 * Runs the form for one contribution and copies its contents into a metadata record. obxWLOMsetLOM
 * comes first, since the role labels, the list of persons and the save depend on m_lom; the
 * setters then fill in role, date and persons. obxWContributionAddEntity numbers the persons with
 * entityCount: the first uses the fixed cbEntite, later ones get new boxes tracked in entityBoxes.
 * obxWLOMsaveLOM reads the boxes back and adds one contribution per box, with a shared role and
 * date.
 */
#include "ombrixwidgetcontribution.h"

#include "ombrixlomfrv1.h"
#include "ombrixvcardcombobox.h"
#include "ombrixwidgetlomcombo.h"
#include "ombrixwidgetlomui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

OmbrixWidgetContribution::OmbrixWidgetContribution(QWidget *parent)
    : QFrame(parent)
{
    setupUi();
    // Replaces the name that setupUi has just set, as objectName() is still empty when setupUi
    // runs.
    setObjectName(QStringLiteral("WidgetContrib1"));
}

OmbrixWidgetContribution::~OmbrixWidgetContribution() = default;

void OmbrixWidgetContribution::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixWidgetContribution"));
    resize(748, 469);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowTitle(tr("Frame"));

    glContribution = new QGridLayout(this);
    glContribution->setObjectName(QStringLiteral("glContribution"));
    lblRole = new QLabel(tr("2.3.1 Rôle"), this);
    lblRole->setObjectName(QStringLiteral("lblRole"));
    cbRole = new QComboBox(this);
    cbRole->setObjectName(QStringLiteral("cbRole"));
    lblDate = new QLabel(tr("2.3.3 Date"), this);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    deDate = new QDateEdit(this);
    deDate->setObjectName(QStringLiteral("deDate"));
    deDate->setCalendarPopup(true);
    deDate->setDisplayFormat(tr("dd/MM/yyyy"));
    lblEntite = new QLabel(tr("2.3.2 Entité"), this);
    lblEntite->setObjectName(QStringLiteral("lblEntite"));
    // Person names are looked up online while typed; a name no lookup returned is kept too.
    cbEntite = new OmbrixVCardComboBox(this);
    cbEntite->setObjectName(QStringLiteral("cbEntite"));
    cbEntite->setInsertPolicy(QComboBox::NoInsert);
    btnPlusEntite = OmbrixWidgetLOMUi::obxPlusButton(QStringLiteral("btnPlusEntite"), this);
    btnPlusEntite->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    glContribution->addWidget(lblRole, 0, 0);
    glContribution->addWidget(cbRole, 0, 1);
    glContribution->addItem(new QSpacerItem(366, 24, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    glContribution->addWidget(lblDate, 0, 3);
    glContribution->addWidget(deDate, 0, 4);
    glContribution->addWidget(lblEntite, 1, 0);
    glContribution->addWidget(cbEntite, 1, 1);
    glContribution->addWidget(btnPlusEntite, 2, 0);
    // Connects btnPlusEntite to its slot by object name, so it has to run after the children
    // exist.
    QMetaObject::connectSlotsByName(this);
}

// A null record is stored too and leaves the widgets as they are; saving then does nothing. With a
// French profile, the French role labels come before the general ones.
void OmbrixWidgetContribution::obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom)
{
    m_lom = lom;
    if (!m_lom)
        return;
    if (auto *fr = dynamic_cast<OmbrixLOMFrV1 *>(m_lom.data()))
        OmbrixWidgetLOMCombo::obxAppendLabels(cbRole, fr->obxLOMgetLifeCycleContributionRoleVocabularyFr());
    OmbrixWidgetLOMCombo::obxAppendLabels(cbRole, m_lom->obxLOMgetLifeCycleContributionRoleVocabulary());
    const bool blocked = cbRole->blockSignals(true);
    cbRole->setCurrentIndex(0);
    cbRole->blockSignals(blocked);
    deDate->setDate(QDate::currentDate());
    // Counts the fixed box as person 1, so the next person added gets a new box.
    if (entityCount == 0)
        obxWContributionAddEntity(vCard());
}

// Takes a code or a label. A code is turned into its label, with the French vocabulary tried
// before the general one; other text is searched for as it stands.
void OmbrixWidgetContribution::obxWContributionSetRole(QString role)
{
    if (m_lom) {
        QMap<QString, QString> fr;
        if (auto *profile = dynamic_cast<OmbrixLOMFrV1 *>(m_lom.data()))
            fr = profile->obxLOMgetLifeCycleContributionRoleVocabularyFr();
        const QMap<QString, QString> lom = m_lom->obxLOMgetLifeCycleContributionRoleVocabulary();
        if (fr.contains(role))
            role = fr.value(role);
        else if (lom.contains(role))
            role = lom.value(role);
    }
    // The scan runs from the end: with 8 roles it tries the current item, then 7 down to 0, and an
    // unknown role ends on item 0.
    OmbrixWidgetLOMCombo::obxSelectLabel(cbRole, role, cbRole->count());
}

void OmbrixWidgetContribution::obxWContributionSetDate(QDate date)
{
    deDate->setDate(date);
}

// With the counter back at 0, the next person added goes into the fixed box again.
void OmbrixWidgetContribution::obxWContributionResetEntities()
{
    entityCount = 0;
}

void OmbrixWidgetContribution::obxWContributionAddEntity(vCard entity)
{
    const int k = ++entityCount;
    // Odd numbers go to column 1, even ones to column 2: k = 2 gives row 1, column 2, and k = 3
    // gives row 2, column 1.
    const int row = (k + 1) / 2;
    const int column = k % 2 == 1 ? 1 : 2;

    // Read again on each call, before any return, because obxWContributionEntityFor compares the
    // box texts with this list.
    m_knownEntities = m_lom ? m_lom->obxLOMgetEntities() : QList<vCard>();
    QStringList names;
    int index = 0;
    const QString wanted = entity.formattedName();
    for (int i = 0; i < m_knownEntities.size(); ++i) {
        names << m_knownEntities.at(i).formattedName();
        // The loop goes on after a match, so among persons of the same name the last is selected;
        // without a match, index stays 0.
        if (names.last() == wanted)
            index = i;
    }

    OmbrixVCardComboBox *box = cbEntite;
    if (k == 1) {
        // An empty first person leaves the fixed box untouched but has already been counted.
        if (wanted.isEmpty())
            return;
        box->clear();
    } else {
        box = new OmbrixVCardComboBox;
        box->setInsertPolicy(QComboBox::NoInsert);
        entityBoxes.append(
            qMakePair(QStringLiteral("QComboBoxEntity") + QString::number(k), QPointer<OmbrixVCardComboBox>(box)));
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    box->addItems(names);
    const bool blocked = box->blockSignals(true);
    box->setCurrentIndex(index);
    box->blockSignals(blocked);
    if (k == 1)
        return;
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *line = new QHBoxLayout;
    line->setAlignment(Qt::AlignLeft);
    if (column == 2) {
        auto *gap = new QLabel(QString());
        gap->setFixedWidth(15);
        line->addWidget(gap);
        gap->show();
    }
    line->addWidget(box);
    // The new box has no parent until here; adding its layout makes this frame its parent and
    // owner.
    glContribution->addLayout(line, row, column);
    box->show();
}

vCard OmbrixWidgetContribution::obxWContributionEntityFor(const OmbrixVCardComboBox *box) const
{
    // The first card is the "not filled in" placeholder: never a person.
    if (m_knownEntities.isEmpty())
        return box->obxGetVCardForText();
    if (box->currentText().trimmed() == m_knownEntities.first().formattedName())
        return vCard();
    // Leaves out the placeholder: of three known cards, those at index 1 and 2 are passed on.
    return box->obxGetVCardForText(m_knownEntities.mid(1));
}

void OmbrixWidgetContribution::obxWLOMsaveLOM()
{
    if (!m_lom)
        return;
    // The role is handed over as the label shown, not as a code.
    const QString role = cbRole->currentText();
    const QDate date = deDate->date();
    m_lom->obxLOMaddLifeCycleContribution(role, obxWContributionEntityFor(cbEntite), date);
    for (const auto &pair : qAsConst(entityBoxes))
        if (pair.second)
            m_lom->obxLOMaddLifeCycleContribution(role, obxWContributionEntityFor(pair.second), date);
}

void OmbrixWidgetContribution::on_btnPlusEntite_clicked()
{
    obxWContributionAddEntity(vCard());
}
