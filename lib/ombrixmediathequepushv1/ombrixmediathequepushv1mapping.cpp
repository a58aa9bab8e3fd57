// The two-way binding between the wizard's form and the unit's metadata record.
#include "ombrixmediathequepushv1.h"

#include "ombrixapplicationv1.h"
#include "ombrixfilev1.h"
#include "ombrixidentitesv1.h"
#include "ombrixmediathequepushv1ui.h"
#include "ombrixscolomfrv1.h"
#include "ombrixvcardcombobox.h"

#include <QDate>
#include <QSignalBlocker>

namespace {

const int kRemovableRole = Qt::UserRole; // 256
const int kCardRole = Qt::UserRole + 1; // 257
const int kRoleRole = Qt::UserRole + 2; // 258
const int kDateRole = Qt::UserRole + 3; // 259

QIcon removeIcon()
{
    return QIcon(QStringLiteral(":/ombrixmediathequepushv1/OmbrixMediathequeSupprimer"));
}

QString lastPart(const QString &value)
{
    return value.section(QLatin1Char(';'), -1);
}

QStringList labels(const QList<QMap<QString, QString>> &maps)
{
    QStringList all;
    for (const auto &map : maps)
        all += map.values();
    return all;
}

// A row of the contributions list, "name (role)": the card travels as its text.
QListWidgetItem *contributionRow(const QString &name, const QString &roleLabel, bool removable, const vCard &card,
                                 const QString &role, const QDate &date)
{
    auto *row = new QListWidgetItem(
        removable ? removeIcon() : QIcon(QStringLiteral(":/ombrixmediathequepushv1/OmbrixMediathequeLectureSeule")),
        QStringLiteral("%1 (%2)").arg(name, roleLabel));
    row->setData(kRemovableRole, removable);
    row->setData(kCardRole, card.toByteArray(0));
    row->setData(kRoleRole, role);
    row->setData(kDateRole, date);
    return row;
}

QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

using Vocabularies = QList<QMap<QString, QString>>;

// A vocabulary's combo, the list of the values chosen from it (if any), and the
// vocabularies it offers, in the order of its items.
struct VocabularyRow
{
    QComboBox *combo;
    QListWidget *list;
    Vocabularies vocabularies;
};

QList<VocabularyRow> vocabularyRows(Ui::OmbrixMediathequePushV1 *ui, const OmbrixSCOLOMFrV1 *lom)
{
    return {
        {ui->cbLOMLang, nullptr, {lom->obxLOMgetLanguageVocabulary()}},
        {ui->cbLOM1_10, ui->lwLOM1_10, {lom->obxLOMgetGeneralResourceTypeVocabulary()}},
        {ui->cbRole,
         nullptr,
         {lom->obxLOMgetLifeCycleContributionRoleVocabularyFr(), lom->obxLOMgetLifeCycleContributionRoleVocabulary()}},
        {ui->cbLOM5_2,
         ui->lwLOM5_2,
         {lom->obxLOMgetEducationalLearningResourceTypeVocabularySco(),
          lom->obxLOMgetEducationalLearningResourceTypeVocabularyFr(),
          lom->obxLOMgetEducationalLearningResourceTypeVocabulary()}},
        {ui->cbLOM5_6,
         ui->lwLOM5_6,
         {lom->obxLOMgetEducationalContextVocabularyFr(), lom->obxLOMgetEducationalContextVocabulary()}},
        {ui->cbLOM5_12,
         ui->lwLOM5_12,
         {lom->obxLOMgetEducationalActivityVocabularySco(), lom->obxLOMgetEducationalActivityVocabulary()}},
        {ui->cbLOM5_14, ui->lwLOM5_14, {lom->obxLOMgetEducationalPlaceVocabulary()}},
        {ui->cbLOM5_15, ui->lwLOM5_15, {lom->obxLOMgetEducationalMethodVocabulary()}},
        {ui->cbLOM5_16, ui->lwLOM5_16, {lom->obxLOMgetEducationalToolVocabulary()}},
    };
}

// The label of the same key in the same vocabulary, from before to after a switch; a
// text that is no label (a stored value shown as it stands) is kept.
QString relabel(const Vocabularies &before, const Vocabularies &after, const QString &text)
{
    for (int i = 0; i < before.size() && i < after.size(); ++i) {
        for (auto it = before[i].constBegin(); it != before[i].constEnd(); ++it)
            if (it.value() == text)
                return after[i].value(it.key(), text);
    }
    return text;
}

// A contribution's role is a key, or the label it was added under.
QString roleKey(const Vocabularies &roles, const QString &role)
{
    for (const auto &vocabulary : roles) {
        if (vocabulary.contains(role))
            return role;
        for (auto it = vocabulary.constBegin(); it != vocabulary.constEnd(); ++it)
            if (it.value() == role)
                return it.key();
    }
    return role;
}

QString roleLabel(const Vocabularies &roles, const QString &key)
{
    for (const auto &vocabulary : roles)
        if (!vocabulary.value(key).isEmpty())
            return vocabulary.value(key);
    return key;
}

} // namespace

// After a language switch: the record's vocabularies are read in the new language and
// every label shown takes it, the chosen values and the record staying as they are.
void OmbrixMediathequePushV1::relabelVocabularies()
{
    OmbrixSCOLOMFrV1 *lom = scoLom();
    if (!lom)
        return;
    lom->obxLOMretranslateVocabularies();
    const QList<VocabularyRow> after = vocabularyRows(ui, lom);
    const QList<Vocabularies> before = m_shownVocabularies;
    m_shownVocabularies.clear();
    for (const VocabularyRow &row : after)
        m_shownVocabularies.append(row.vocabularies);
    if (before.size() != after.size()) {
        labelTaxonomyTree();
        return;
    }
    for (int r = 0; r < after.size(); ++r) {
        const Vocabularies &old = before[r];
        const Vocabularies &now = after[r].vocabularies;
        QComboBox *combo = after[r].combo;
        const QSignalBlocker blocker(combo);
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(i, relabel(old, now, combo->itemText(i)));
        if (QListWidget *list = after[r].list)
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setText(relabel(old, now, list->item(i)->text()));
    }
    Vocabularies oldRoles, roles;
    for (int r = 0; r < after.size(); ++r)
        if (after[r].combo == ui->cbRole) {
            oldRoles = before[r];
            roles = after[r].vocabularies;
        }
    for (int i = 0; i < ui->lwScoLOMFR2_3->count(); ++i) {
        QListWidgetItem *row = ui->lwScoLOMFR2_3->item(i);
        const QString key = roleKey(oldRoles, row->data(kRoleRole).toString());
        const QString suffix = QStringLiteral(" (%1)").arg(roleLabel(oldRoles, key));
        QString text = row->text();
        if (text.endsWith(suffix))
            text = text.left(text.size() - suffix.size()) + QStringLiteral(" (%1)").arg(roleLabel(roles, key));
        row->setText(text);
        row->setData(kRoleRole, key);
    }
    labelTaxonomyTree();
}

void OmbrixMediathequePushV1::comboSlot(QListWidget *list, const QString &text)
{
    if (list->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        list->addItem(new QListWidgetItem(removeIcon(), text));
}

void OmbrixMediathequePushV1::on_cbLOM1_10_currentIndexChanged(QString text)
{
    comboSlot(ui->lwLOM1_10, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_2_currentIndexChanged(QString text)
{
    comboSlot(ui->lwLOM5_2, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_6_currentIndexChanged(QString text)
{
    comboSlot(ui->lwLOM5_6, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_12_currentIndexChanged(QString text)
{
    comboSlot(ui->lwLOM5_12, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_14_currentIndexChanged(QString text)
{
    comboSlot(ui->lwLOM5_14, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_15_currentIndexChanged(QString text)
{
    comboSlot(ui->lwLOM5_15, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_16_currentIndexChanged(QString text)
{
    comboSlot(ui->lwLOM5_16, text);
}

void OmbrixMediathequePushV1::on_lwLOM1_10_itemClicked(QListWidgetItem *item)
{
    delete item;
}
void OmbrixMediathequePushV1::on_lwLOM5_2_itemClicked(QListWidgetItem *item)
{
    delete item;
}
void OmbrixMediathequePushV1::on_lwLOM5_6_itemClicked(QListWidgetItem *item)
{
    delete item;
}
void OmbrixMediathequePushV1::on_lwLOM5_12_itemClicked(QListWidgetItem *item)
{
    delete item;
}
void OmbrixMediathequePushV1::on_lwLOM5_14_itemClicked(QListWidgetItem *item)
{
    delete item;
}
void OmbrixMediathequePushV1::on_lwLOM5_15_itemClicked(QListWidgetItem *item)
{
    delete item;
}
void OmbrixMediathequePushV1::on_lwLOM5_16_itemClicked(QListWidgetItem *item)
{
    delete item;
}

void OmbrixMediathequePushV1::fillVocabularyList(QComboBox *combo, QListWidget *list,
                                                 const QList<QMap<QString, QString>> &sources,
                                                 const QList<QMap<QString, QString>> &lookups,
                                                 const QStringList &stored, const QStringList &defaults)
{
    combo->blockSignals(true);
    combo->clear();
    combo->addItems(labels(sources));
    if (stored.isEmpty()) {
        combo->blockSignals(false);
        for (const QString &label : defaults)
            combo->setCurrentIndex(combo->findText(label, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    QString text;
    for (const QString &value : stored) {
        text = lastPart(value);
        for (const auto &vocabulary : lookups) {
            if (vocabulary.contains(text)) {
                text = vocabulary.value(text);
                break;
            }
        }
        comboSlot(list, text);
    }
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->blockSignals(false);
}

void OmbrixMediathequePushV1::slotUpdateInterfaceFromLom()
{
    slotObxMediathequePushClean();
    OmbrixSCOLOMFrV1 *lom = scoLom();
    if (!lom)
        return;
    m_shownVocabularies.clear();
    for (const VocabularyRow &row : vocabularyRows(ui, lom))
        m_shownVocabularies.append(row.vocabularies);
    if (m_file && m_file->obxFileGetLOM()) {
        OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
        if (app && app->identities())
            m_file->obxFileGetLOM()->obxLOMaddLifeCycleContribution(
                QStringLiteral("initiator"), app->identities()->obxGetVCard(), QDate::currentDate());
    }
    const QStringList languages = lom->obxLOMgetGeneralLanguages();
    m_language = languages.isEmpty() ? QStringLiteral("fre") : languages.first();
    const QMap<QString, QString> languageVocabulary = lom->obxLOMgetLanguageVocabulary();
    {
        const QSignalBlocker blocker(ui->cbLOMLang);
        ui->cbLOMLang->clear();
        ui->cbLOMLang->addItems(languageVocabulary.values());
        ui->cbLOMLang->setCurrentIndex(
            ui->cbLOMLang->findText(languageVocabulary.value(m_language), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }

    ui->leLOMFR1_2->setText(lom->obxLOMgetGeneralTitle(m_language));
    const QStringList descriptions = lom->obxLOMgetGeneralDescription(m_language);
    const QString description = descriptions.isEmpty() ? QString() : descriptions.first().trimmed();
    // The hint is only shown: written back it would become the resource's description.
    m_descriptionHint = QT_TR_NOOP("Écrivez ici une description rapide de la ressource ...");
    ui->teSCOLOMFR1_4->setPlaceholderText(tr(m_descriptionHint));
    ui->teSCOLOMFR1_4->setPlainText(description);
    {
        const QSignalBlocker blocker(ui->OmbrixMediathequePushlwMotsCles);
        ui->OmbrixMediathequePushlwMotsCles->clear();
        // The record answers one empty text for a language without keywords.
        for (const QString &keyword : lom->obxLOMgetGeneralKeywords(m_language))
            if (!keyword.isEmpty())
                ui->OmbrixMediathequePushlwMotsCles->addItem(keyword);
    }

    // 1.10: stored values are shown by their last part, without a label lookup.
    const QMap<QString, QString> resourceTypes = lom->obxLOMgetGeneralResourceTypeVocabulary();
    ui->cbLOM1_10->blockSignals(true);
    ui->cbLOM1_10->clear();
    ui->cbLOM1_10->addItems(resourceTypes.values());
    const QStringList storedTypes = lom->obxLOMgetGeneralResourceTypes();
    if (storedTypes.isEmpty()) {
        ui->cbLOM1_10->blockSignals(false);
        ui->cbLOM1_10->setCurrentIndex(ui->cbLOM1_10->findText(
            resourceTypes.value(QStringLiteral("collection de données")), Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else {
        QString text;
        for (const QString &value : storedTypes) {
            text = lastPart(value);
            comboSlot(ui->lwLOM1_10, text);
        }
        if (!text.isEmpty())
            ui->cbLOM1_10->setCurrentIndex(ui->cbLOM1_10->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        ui->cbLOM1_10->blockSignals(false);
    }

    // Contributions.
    const QMap<QString, QString> rolesFr = lom->obxLOMgetLifeCycleContributionRoleVocabularyFr();
    const QMap<QString, QString> roles = lom->obxLOMgetLifeCycleContributionRoleVocabulary();
    ui->cbRole->clear();
    ui->cbRole->addItems(rolesFr.values());
    ui->cbRole->addItems(roles.values());
    ui->lwScoLOMFR2_3->clear();
    for (const QString &role : lom->obxLOMgetLifeCycleContributionRoles()) {
        const QString label = rolesFr.value(role).isEmpty() ? roles.value(role) : rolesFr.value(role);
        for (const QDate &date : lom->obxLOMgetLifeCycleContributionDates(role)) {
            for (const vCard &card : lom->obxLOMgetLifeCycleContributionEntities(role, date)) {
                ui->lwScoLOMFR2_3->addItem(contributionRow(
                    card.formattedName(), label, role != QLatin1String("content provider"), card, role, date));
            }
        }
    }
    ui->deDate->setDate(QDate::currentDate());

    fillVocabularyList(ui->cbLOM5_2, ui->lwLOM5_2,
                       {lom->obxLOMgetEducationalLearningResourceTypeVocabularySco(),
                        lom->obxLOMgetEducationalLearningResourceTypeVocabularyFr(),
                        lom->obxLOMgetEducationalLearningResourceTypeVocabulary()},
                       {lom->obxLOMgetEducationalLearningResourceTypeVocabulary(),
                        lom->obxLOMgetEducationalLearningResourceTypeVocabularyFr(),
                        lom->obxLOMgetEducationalLearningResourceTypeVocabularySco()},
                       lom->obxLOMgetEducationalLearningResourceTypes(),
                       {lom->obxLOMgetEducationalLearningResourceTypeVocabulary().value(QStringLiteral("exercise"))});
    fillVocabularyList(ui->cbLOM5_6, ui->lwLOM5_6,
                       {lom->obxLOMgetEducationalContextVocabularyFr(), lom->obxLOMgetEducationalContextVocabulary()},
                       {lom->obxLOMgetEducationalContextVocabulary(), lom->obxLOMgetEducationalContextVocabularyFr()},
                       lom->obxLOMgetEducationalContext(),
                       {lom->obxLOMgetEducationalContextVocabulary().value(QStringLiteral("school")),
                        lom->obxLOMgetEducationalContextVocabularyFr().value(QStringLiteral("enseignement primaire"))});
    for (const QString &use : lom->obxLOMgetEducationalDescription(m_language))
        ui->teLOM5_10->setPlainText(use);
    fillVocabularyList(
        ui->cbLOM5_12, ui->lwLOM5_12,
        {lom->obxLOMgetEducationalActivityVocabularySco(), lom->obxLOMgetEducationalActivityVocabulary()},
        {lom->obxLOMgetEducationalActivityVocabularySco(), lom->obxLOMgetEducationalActivityVocabulary()},
        lom->obxLOMgetEducationalActivities(), {});
    const QMap<QString, QString> places = lom->obxLOMgetEducationalPlaceVocabulary();
    fillVocabularyList(ui->cbLOM5_14, ui->lwLOM5_14, {places}, {places}, lom->obxLOMgetEducationalPlaces(),
                       {places.value(QStringLiteral("en salle de classe")),
                        places.value(QStringLiteral("en salle informatique")),
                        places.value(QStringLiteral("en salle multimédia"))});
    const QMap<QString, QString> methods = lom->obxLOMgetEducationalMethodVocabulary();
    fillVocabularyList(ui->cbLOM5_15, ui->lwLOM5_15, {methods}, {methods}, lom->obxLOMgetEducationalMethods(), {});
    const QMap<QString, QString> tools = lom->obxLOMgetEducationalToolVocabulary();
    fillVocabularyList(ui->cbLOM5_16, ui->lwLOM5_16, {tools}, {tools}, lom->obxLOMgetEducationalTools(),
                       {tools.value(QStringLiteral("ordinateur")), tools.value(QStringLiteral("tablette informatique")),
                        tools.value(QStringLiteral("vidéoprojecteur"))});

    {
        const QSignalBlocker blocker(ui->cbLOM6Licence);
        const QString licence = lom->obxLOMgetRightsDescription(m_language);
        if (!licence.isEmpty())
            ui->cbLOM6Licence->setCurrentIndex(
                ui->cbLOM6Licence->findText(licence, Qt::MatchExactly | Qt::MatchCaseSensitive));
        else
            ui->cbLOM6Licence->setCurrentIndex(0);
    }
}

void OmbrixMediathequePushV1::slotUpdateLomFromInterface()
{
    OmbrixSCOLOMFrV1 *lom = scoLom();
    if (!lom)
        return;
    lom->obxLOMsetGeneralTitle(m_language, ui->leLOMFR1_2->text().trimmed());
    lom->obxLOMsetGeneralDescription(m_language, ui->teSCOLOMFR1_4->toPlainText());
    lom->obxLOMclearGeneralKeywords();
    for (const QString &keyword : rowTexts(ui->OmbrixMediathequePushlwMotsCles))
        lom->obxLOMaddGeneralKeyword(m_language, keyword);
    lom->obxLOMclearGeneralResourceTypes();
    for (const QString &type : rowTexts(ui->lwLOM1_10))
        lom->obxLOMaddGeneralResourceType(type);

    lom->obxLOMclearLifeCycleContributions();
    for (int i = 0; i < ui->lwScoLOMFR2_3->count(); ++i) {
        const QListWidgetItem *row = ui->lwScoLOMFR2_3->item(i);
        const QList<vCard> cards = vCard::fromByteArray(row->data(kCardRole).toByteArray());
        if (cards.isEmpty())
            continue;
        lom->obxLOMaddLifeCycleContribution(row->data(kRoleRole).toString(), cards.first(),
                                            row->data(kDateRole).toDate());
    }

    lom->obxLOMclearEducationalLearningResourceTypes();
    for (const QString &value : rowTexts(ui->lwLOM5_2))
        lom->obxLOMaddEducationalLearningResourceType(value);
    lom->obxLOMclearEducationalContext();
    for (const QString &value : rowTexts(ui->lwLOM5_6))
        lom->obxLOMaddEducationalContext(value);
    lom->obxLOMclearEducationalDescription();
    lom->obxLOMaddEducationalDescription(m_language, ui->teLOM5_10->toPlainText());
    lom->obxLOMclearEducationalActivities();
    for (const QString &value : rowTexts(ui->lwLOM5_12))
        lom->obxLOMaddEducationalActivity(value);
    lom->obxLOMclearEducationalPlaces();
    for (const QString &value : rowTexts(ui->lwLOM5_14))
        lom->obxLOMaddEducationalPlace(value);
    lom->obxLOMclearEducationalMethods();
    for (const QString &value : rowTexts(ui->lwLOM5_15))
        lom->obxLOMaddEducationalMethod(value);
    lom->obxLOMclearEducationalTools();
    for (const QString &value : rowTexts(ui->lwLOM5_16))
        lom->obxLOMaddEducationalTool(value);
    lom->obxLOMsetRightsCost(QStringLiteral("no"));
    lom->obxLOMsetRightsCopyrightAndOtherRestrictions(QStringLiteral("yes"));
    lom->obxLOMsetRightsDescription(m_language, ui->cbLOM6Licence->currentText());
}

void OmbrixMediathequePushV1::on_btnPlus2_3_clicked()
{
    // The person whose name is typed, not merely the last card looked up.
    const vCard card = ui->cbEntite->obxGetVCardForText();
    if (card.formattedName().isEmpty())
        return;
    const QString role = ui->cbRole->currentText();
    ui->lwScoLOMFR2_3->addItem(
        contributionRow(ui->cbEntite->currentText(), role, true, card, role, ui->deDate->date()));
    if (m_lom)
        m_lom->obxLOMaddLifeCycleContribution(role, card, ui->deDate->date());
}

void OmbrixMediathequePushV1::on_lwScoLOMFR2_3_itemClicked(QListWidgetItem *item)
{
    if (!item || !item->data(kRemovableRole).toBool())
        return;
    const QByteArray text = item->data(kCardRole).toByteArray();
    const QList<vCard> cards = vCard::fromByteArray(text);
    if (m_lom && !cards.isEmpty()) {
        const QString role = item->data(kRoleRole).toString();
        const QDate date = item->data(kDateRole).toDate();
        // The card read back from its text may differ in form from the one filed (a
        // version line): remove the filed card that writes the same text.
        vCard entity = cards.first();
        for (const vCard &filed : m_lom->obxLOMgetLifeCycleContributionEntities(role, date)) {
            if (filed.toByteArray(0) == text) {
                entity = filed;
                break;
            }
        }
        m_lom->obxLOMremoveLifeCycleContribution(role, entity, date);
    }
    delete item;
}
