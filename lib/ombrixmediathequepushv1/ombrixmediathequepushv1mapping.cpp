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

// False marks a contribution row that a click must leave in place; on_lwScoLOMFR2_3_itemClicked
// tests it before doing anything else.
const int kRemovableRole = Qt::UserRole; // 256
// The card as the bytes of toByteArray(0). Removing a contribution compares these bytes with those
// of the filed cards, so both places must keep the same argument.
const int kCardRole = Qt::UserRole + 1; // 257
// Either the role as the record gave it, for a loaded row, or the label shown in the combo, for a
// row added by hand; roleKey accepts both.
const int kRoleRole = Qt::UserRole + 2; // 258
const int kDateRole = Qt::UserRole + 3; // 259
// A vocabulary value, as a combo item or a row of a value list: its key, and which of its
// field's vocabularies holds it. The text shown is only the key's label in the language in
// use, so a switch relabels it and the value stays the same one.
const int kKeyRole = Qt::UserRole + 4;
// An index into the vocabularies given to offer(), 0 being the first. It keeps its meaning only
// while a field's vocabularies are listed in the same order everywhere.
const int kVocabularyRole = Qt::UserRole + 5;

QIcon removeIcon()
{
    return QIcon(QStringLiteral(":/ombrixmediathequepushv1/OmbrixMediathequeSupprimer"));
}

// Keeps what follows the last semicolon: "a;b" gives "b", and a value without a semicolon comes
// back whole.
QString lastPart(const QString &value)
{
    return value.section(QLatin1Char(';'), -1);
}

using Vocabularies = QList<QMap<QString, QString>>;

// The labels of each vocabulary in its key order, each item knowing its value.
void offer(QComboBox *combo, const Vocabularies &vocabularies)
{
    // Appends to what the combo already holds, so callers clear it first. With two vocabularies of
    // 3 and 2 entries, items 0 to 2 carry vocabulary 0 and items 3 and 4 carry vocabulary 1.
    for (int v = 0; v < vocabularies.size(); ++v) {
        for (auto it = vocabularies[v].constBegin(); it != vocabularies[v].constEnd(); ++it) {
            // The first item added to an empty combo becomes current at once, before its key is
            // set on the next line. A combo whose slot reacts to a change of index therefore needs
            // its signals blocked while it is filled.
            combo->addItem(it.value());
            combo->setItemData(combo->count() - 1, it.key(), kKeyRole);
            combo->setItemData(combo->count() - 1, v, kVocabularyRole);
        }
    }
}

// Key and vocabulary must both match, since one key may stand in two vocabularies of the same
// field. The -1 for no match, passed to setCurrentIndex, leaves nothing selected.
int indexOfKey(const QComboBox *combo, int vocabulary, const QString &key)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i, kVocabularyRole).toInt() == vocabulary && combo->itemData(i, kKeyRole).toString() == key)
            return i;
    return -1;
}

// A value is listed once: by its key, or by its text when no vocabulary knows it.
void addValue(QListWidget *list, const QString &text, const QVariant &key, const QVariant &vocabulary)
{
    for (int i = 0; i < list->count(); ++i) {
        const QVariant listed = list->item(i)->data(kKeyRole);
        // The vocabulary is not compared, so a key present in two vocabularies still gets a single
        // row. A value without a key is compared by text, and only with rows that have no key
        // either.
        if (key.isValid() ? listed == key : (!listed.isValid() && list->item(i)->text() == text))
            return;
    }
    auto *row = new QListWidgetItem(removeIcon(), text);
    // A text-only row gets neither role: values() and labelOf() take the missing key as the sign
    // to use the text as it stands.
    if (key.isValid()) {
        row->setData(kKeyRole, key);
        row->setData(kVocabularyRole, vocabulary);
    }
    list->addItem(row);
}

// What the record is given back: the key, which reads the same in every language.
QStringList values(const QListWidget *list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i) {
        const QVariant key = list->item(i)->data(kKeyRole);
        all.append(key.isValid() ? key.toString() : list->item(i)->text());
    }
    return all;
}

// The rows first: a sorted list moves a row as soon as its text changes.
QList<QListWidgetItem *> itemsOf(const QListWidget *list)
{
    QList<QListWidgetItem *> items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i));
    return items;
}

// A row of the contributions list, "name (role)": the card travels as its text.
QListWidgetItem *contributionRow(const QString &name, const QString &roleLabel, bool removable, const vCard &card,
                                 const QString &role, const QDate &date)
{
    // The row belongs to no list until the caller hands it to addItem. Its "name (role)" form is
    // relied on by relabelVocabularies, which cuts the role off the end to replace it.
    auto *row = new QListWidgetItem(
        removable ? removeIcon() : QIcon(QStringLiteral(":/ombrixmediathequepushv1/OmbrixMediathequeLectureSeule")),
        QStringLiteral("%1 (%2)").arg(name, roleLabel));
    row->setData(kRemovableRole, removable);
    row->setData(kCardRole, card.toByteArray(0));
    row->setData(kRoleRole, role);
    row->setData(kDateRole, date);
    return row;
}

// For rows that are plain text, such as the keywords. Lists of vocabulary values go through
// values() instead, which gives the keys.
QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// A vocabulary's combo, the list of the values chosen from it (if any), and the
// vocabularies it offers, in the order of its items.
struct VocabularyRow
{
    QComboBox *combo;
    // Null for the language and the role, whose choice is not gathered in a list of values.
    QListWidget *list;
    Vocabularies vocabularies;
};

// Two orders must hold here. The vocabularies of a row must come in the order
// slotUpdateInterfaceFromLom offers them, because items store an index into them; and the rows
// must keep their places from one call to the next, because relabelVocabularies pairs old and new
// entries by position.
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

// The label of a value in the vocabularies now read; a text that is no value (a stored
// value shown as it stands) is kept.
QString labelOf(const Vocabularies &vocabularies, const QVariant &key, const QVariant &vocabulary,
                const QString &text)
{
    if (!key.isValid())
        return text;
    // Both value() calls have a fallback: an index outside the list gives an empty map, and a key
    // the map lacks gives back the text already shown.
    return vocabularies.value(vocabulary.toInt()).value(key.toString(), text);
}

// A contribution's role is a key, or the label it was added under.
QString roleKey(const Vocabularies &roles, const QString &role)
{
    // Vocabularies are tried in order, and in each one the keys before the labels. With "author"
    // labelled "auteur", both words give "author"; a role found nowhere comes back unchanged.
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
    // An empty label counts as missing, so the next vocabulary gets its turn; when none has a
    // label, the key itself is shown.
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
    // The record rereads its vocabularies first, so that vocabularyRows returns the new labels,
    // while m_shownVocabularies still holds copies of those on screen. The old ones are needed
    // further down to recognise the role inside a contribution's text.
    lom->obxLOMretranslateVocabularies();
    const QList<VocabularyRow> after = vocabularyRows(ui, lom);
    const QList<Vocabularies> before = m_shownVocabularies;
    m_shownVocabularies.clear();
    for (const VocabularyRow &row : after)
        m_shownVocabularies.append(row.vocabularies);
    // The snapshot is filled by slotUpdateInterfaceFromLom. Without a matching one, before[r]
    // below would read outside the list, so only the classification tree is relabelled.
    if (before.size() != after.size()) {
        labelTaxonomyTree();
        return;
    }
    for (const VocabularyRow &row : after) {
        QComboBox *combo = row.combo;
        // New item texts must not reach the combo's slots, which would list a value nobody picked
        // or change m_language.
        const QSignalBlocker blocker(combo);
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(i, labelOf(row.vocabularies, combo->itemData(i, kKeyRole),
                                          combo->itemData(i, kVocabularyRole), combo->itemText(i)));
        if (row.list)
            for (QListWidgetItem *value : itemsOf(row.list))
                value->setText(labelOf(row.vocabularies, value->data(kKeyRole), value->data(kVocabularyRole),
                                       value->text()));
    }
    Vocabularies oldRoles, roles;
    // The roles are found by their combo, and before[r] is the counterpart of after[r] because
    // vocabularyRows keeps its order.
    for (int r = 0; r < after.size(); ++r)
        if (after[r].combo == ui->cbRole) {
            oldRoles = before[r];
            roles = after[r].vocabularies;
        }
    for (QListWidgetItem *row : itemsOf(ui->lwScoLOMFR2_3)) {
        // The old roles are used because a row added by hand holds the label of the previous
        // language. For a key "author" whose label goes from "auteur" to "author", "Ada (auteur)"
        // becomes "Ada (author)"; a text without the expected ending is kept.
        const QString key = roleKey(oldRoles, row->data(kRoleRole).toString());
        const QString suffix = QStringLiteral(" (%1)").arg(roleLabel(oldRoles, key));
        QString text = row->text();
        if (text.endsWith(suffix))
            text = text.left(text.size() - suffix.size()) + QStringLiteral(" (%1)").arg(roleLabel(roles, key));
        row->setText(text);
        // From now on the row holds the key, where one was found, so the next switch no longer has
        // to start from a label.
        row->setData(kRoleRole, key);
    }
    labelTaxonomyTree();
}

void OmbrixMediathequePushV1::comboSlot(QComboBox *combo, QListWidget *list, const QString &text)
{
    // Two vocabularies of a field may share a label, and findText would stop at the first. The
    // current index is therefore preferred as long as its text is the one received.
    int index = combo->currentIndex();
    if (index < 0 || combo->itemText(index) != text)
        index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // With an index of -1, itemData returns invalid variants and addValue lists the value by its
    // text alone.
    addValue(list, text, combo->itemData(index, kKeyRole), combo->itemData(index, kVocabularyRole));
}

// The code picked, which the record reads in any language; a label only when no code is known.
void OmbrixMediathequePushV1::on_cbLOMLang_currentIndexChanged(QString text)
{
    // The item's code is taken only if the combo still shows the text received. m_language then
    // decides under which language the title, description, keywords and licence are written to the
    // record.
    const QVariant code = ui->cbLOMLang->currentData(kKeyRole);
    m_language = code.isValid() && ui->cbLOMLang->currentText() == text ? code.toString() : text;
}

void OmbrixMediathequePushV1::on_cbLOM1_10_currentIndexChanged(QString text)
{
    // The signal comes from setCurrentIndex as well as from the user. Code that moves this combo
    // must block its signals unless it wants the value added to the list, as fillVocabularyList
    // does for its defaults.
    comboSlot(ui->cbLOM1_10, ui->lwLOM1_10, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_2_currentIndexChanged(QString text)
{
    comboSlot(ui->cbLOM5_2, ui->lwLOM5_2, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_6_currentIndexChanged(QString text)
{
    comboSlot(ui->cbLOM5_6, ui->lwLOM5_6, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_12_currentIndexChanged(QString text)
{
    comboSlot(ui->cbLOM5_12, ui->lwLOM5_12, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_14_currentIndexChanged(QString text)
{
    comboSlot(ui->cbLOM5_14, ui->lwLOM5_14, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_15_currentIndexChanged(QString text)
{
    comboSlot(ui->cbLOM5_15, ui->lwLOM5_15, text);
}
void OmbrixMediathequePushV1::on_cbLOM5_16_currentIndexChanged(QString text)
{
    comboSlot(ui->cbLOM5_16, ui->lwLOM5_16, text);
}

void OmbrixMediathequePushV1::on_lwLOM1_10_itemClicked(QListWidgetItem *item)
{
    // Deleting an item also takes it out of its list widget. The record is not touched here:
    // slotUpdateLomFromInterface later rewrites the field from the rows that are left.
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

// lookups: the order in which the sources are asked for a stored key; defaults: the
// values chosen when nothing is stored, each as (source, key).
void OmbrixMediathequePushV1::fillVocabularyList(QComboBox *combo, QListWidget *list,
                                                 const QList<QMap<QString, QString>> &sources,
                                                 const QList<int> &lookups, const QStringList &stored,
                                                 const QList<QPair<int, QString>> &defaults)
{
    // Clearing and filling change the current index; with signals on, the first label offered
    // would land in the list as if it had been chosen.
    combo->blockSignals(true);
    combo->clear();
    offer(combo, sources);
    if (stored.isEmpty()) {
        // Signals come back before the defaults are set, on purpose: this method does not add the
        // defaults to the list itself, the combo's slot does it through comboSlot when the index
        // changes.
        combo->blockSignals(false);
        for (const auto &value : defaults)
            combo->setCurrentIndex(indexOfKey(combo, value.first, value.second));
        return;
    }
    int index = -1;
    for (const QString &value : stored) {
        const QString key = lastPart(value);
        int source = -1;
        // The lookup order may differ from the order of display. With lookups {2, 1, 0}, a key
        // held by vocabularies 0 and 2 is taken from 2, although the combo shows those of 0 first.
        for (int v : lookups) {
            if (sources.value(v).contains(key)) {
                source = v;
                break;
            }
        }
        // A value unknown to the sources is still listed, as text without a key, so that saving
        // gives it back instead of dropping it.
        if (source < 0) {
            addValue(list, key, QVariant(), QVariant());
            index = combo->findText(key, Qt::MatchExactly | Qt::MatchCaseSensitive);
        } else {
            addValue(list, sources.at(source).value(key), key, source);
            index = indexOfKey(combo, source, key);
        }
    }
    // The combo ends on the last stored value. Signals are still blocked, as the rows were already
    // added above.
    combo->setCurrentIndex(index);
    combo->blockSignals(false);
}

void OmbrixMediathequePushV1::slotUpdateInterfaceFromLom()
{
    // The cleaning comes first because fillVocabularyList adds rows without clearing its list.
    slotObxMediathequePushClean();
    OmbrixSCOLOMFrV1 *lom = scoLom();
    if (!lom)
        return;
    // Copies of the labels about to be shown, kept for relabelVocabularies to compare with at the
    // next language switch.
    m_shownVocabularies.clear();
    for (const VocabularyRow &row : vocabularyRows(ui, lom))
        m_shownVocabularies.append(row.vocabularies);
    // The current identity is filed as initiator, dated today, before the contributions are read
    // below, so that it can show among them when this record is the one displayed.
    if (m_file && m_file->obxFileGetLOM()) {
        OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
        if (app && app->identities())
            m_file->obxFileGetLOM()->obxLOMaddLifeCycleContribution(
                QStringLiteral("initiator"), app->identities()->obxGetVCard(), QDate::currentDate());
    }
    const QStringList languages = lom->obxLOMgetGeneralLanguages();
    // Set before anything else is read, because the texts below are requested in this language;
    // "fre" stands in when the record names none.
    m_language = languages.isEmpty() ? QStringLiteral("fre") : languages.first();
    {
        // Unblocked, filling the combo would run on_cbLOMLang_currentIndexChanged and replace the
        // language just read from the record.
        const QSignalBlocker blocker(ui->cbLOMLang);
        ui->cbLOMLang->clear();
        offer(ui->cbLOMLang, {lom->obxLOMgetLanguageVocabulary()});
        ui->cbLOMLang->setCurrentIndex(indexOfKey(ui->cbLOMLang, 0, m_language));
    }

    ui->leLOMFR1_2->setText(lom->obxLOMgetGeneralTitle(m_language));
    // Only the first description in this language is shown, with the white space around it
    // removed.
    const QStringList descriptions = lom->obxLOMgetGeneralDescription(m_language);
    const QString description = descriptions.isEmpty() ? QString() : descriptions.first().trimmed();
    // The hint is only shown: written back it would become the resource's description.
    m_descriptionHint = QT_TR_NOOP("Écrivez ici une description rapide de la ressource ...");
    // The member keeps the untranslated source text, and tr() looks it up in the language in use
    // at this moment.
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

    // 1.10: its keys are the French words, shown as their label in the language in use.
    fillVocabularyList(ui->cbLOM1_10, ui->lwLOM1_10, {lom->obxLOMgetGeneralResourceTypeVocabulary()}, {0},
                       lom->obxLOMgetGeneralResourceTypes(), {{0, QStringLiteral("collection de données")}});

    // Contributions.
    const QMap<QString, QString> rolesFr = lom->obxLOMgetLifeCycleContributionRoleVocabularyFr();
    const QMap<QString, QString> roles = lom->obxLOMgetLifeCycleContributionRoleVocabulary();
    ui->cbRole->clear();
    // French roles first, as in vocabularyRows: the index stored on each item depends on it.
    offer(ui->cbRole, {rolesFr, roles});
    ui->lwScoLOMFR2_3->clear();
    for (const QString &role : lom->obxLOMgetLifeCycleContributionRoles()) {
        // The French vocabulary has priority; an absent or empty label there falls back on the
        // other one.
        const QString label = rolesFr.value(role).isEmpty() ? roles.value(role) : rolesFr.value(role);
        for (const QDate &date : lom->obxLOMgetLifeCycleContributionDates(role)) {
            for (const vCard &card : lom->obxLOMgetLifeCycleContributionEntities(role, date)) {
                // One row per role, date and card, so a person with two roles has two rows.
                // Content providers are shown with the read-only icon and a click does not remove
                // them.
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
                       {2, 1, 0}, lom->obxLOMgetEducationalLearningResourceTypes(),
                       {{2, QStringLiteral("exercise")}});
    // The two defaults are set one after the other and each passes through the slot, so both are
    // listed and the combo rests on the second. They apply only when the record has no context
    // stored.
    fillVocabularyList(ui->cbLOM5_6, ui->lwLOM5_6,
                       {lom->obxLOMgetEducationalContextVocabularyFr(), lom->obxLOMgetEducationalContextVocabulary()},
                       {1, 0}, lom->obxLOMgetEducationalContext(),
                       {{1, QStringLiteral("school")}, {0, QStringLiteral("enseignement primaire")}});
    // setPlainText replaces the content, so with several descriptions the last one stays in the
    // field.
    for (const QString &use : lom->obxLOMgetEducationalDescription(m_language))
        ui->teLOM5_10->setPlainText(use);
    fillVocabularyList(
        ui->cbLOM5_12, ui->lwLOM5_12,
        {lom->obxLOMgetEducationalActivityVocabularySco(), lom->obxLOMgetEducationalActivityVocabulary()}, {0, 1},
        lom->obxLOMgetEducationalActivities(), {});
    fillVocabularyList(ui->cbLOM5_14, ui->lwLOM5_14, {lom->obxLOMgetEducationalPlaceVocabulary()}, {0},
                       lom->obxLOMgetEducationalPlaces(),
                       {{0, QStringLiteral("en salle de classe")},
                        {0, QStringLiteral("en salle informatique")},
                        {0, QStringLiteral("en salle multimédia")}});
    fillVocabularyList(ui->cbLOM5_15, ui->lwLOM5_15, {lom->obxLOMgetEducationalMethodVocabulary()}, {0},
                       lom->obxLOMgetEducationalMethods(), {});
    fillVocabularyList(ui->cbLOM5_16, ui->lwLOM5_16, {lom->obxLOMgetEducationalToolVocabulary()}, {0},
                       lom->obxLOMgetEducationalTools(),
                       {{0, QStringLiteral("ordinateur")},
                        {0, QStringLiteral("tablette informatique")},
                        {0, QStringLiteral("vidéoprojecteur")}});

    {
        const QSignalBlocker blocker(ui->cbLOM6Licence);
        // The licence is stored as the text of the combo item, not as a key, hence the exact
        // search by text. An empty one selects the first item.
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
    // The texts are filed under m_language as it is now, which the user may have changed since the
    // form was filled. Classifications are not written here: storeSelection does that when their
    // page is left.
    lom->obxLOMsetGeneralTitle(m_language, ui->leLOMFR1_2->text().trimmed());
    lom->obxLOMsetGeneralDescription(m_language, ui->teSCOLOMFR1_4->toPlainText());
    // Each list field is cleared and then refilled from its rows, so a value removed on screen
    // also leaves the record and saving twice does not pile up copies.
    lom->obxLOMclearGeneralKeywords();
    for (const QString &keyword : rowTexts(ui->OmbrixMediathequePushlwMotsCles))
        lom->obxLOMaddGeneralKeyword(m_language, keyword);
    lom->obxLOMclearGeneralResourceTypes();
    for (const QString &type : values(ui->lwLOM1_10))
        lom->obxLOMaddGeneralResourceType(type);

    lom->obxLOMclearLifeCycleContributions();
    for (int i = 0; i < ui->lwScoLOMFR2_3->count(); ++i) {
        const QListWidgetItem *row = ui->lwScoLOMFR2_3->item(i);
        const QList<vCard> cards = vCard::fromByteArray(row->data(kCardRole).toByteArray());
        // first() needs a non-empty list, so a row whose text gives no card is passed over.
        if (cards.isEmpty())
            continue;
        lom->obxLOMaddLifeCycleContribution(row->data(kRoleRole).toString(), cards.first(),
                                            row->data(kDateRole).toDate());
    }

    lom->obxLOMclearEducationalLearningResourceTypes();
    for (const QString &value : values(ui->lwLOM5_2))
        lom->obxLOMaddEducationalLearningResourceType(value);
    lom->obxLOMclearEducationalContext();
    for (const QString &value : values(ui->lwLOM5_6))
        lom->obxLOMaddEducationalContext(value);
    lom->obxLOMclearEducationalDescription();
    lom->obxLOMaddEducationalDescription(m_language, ui->teLOM5_10->toPlainText());
    lom->obxLOMclearEducationalActivities();
    for (const QString &value : values(ui->lwLOM5_12))
        lom->obxLOMaddEducationalActivity(value);
    lom->obxLOMclearEducationalPlaces();
    for (const QString &value : values(ui->lwLOM5_14))
        lom->obxLOMaddEducationalPlace(value);
    lom->obxLOMclearEducationalMethods();
    for (const QString &value : values(ui->lwLOM5_15))
        lom->obxLOMaddEducationalMethod(value);
    lom->obxLOMclearEducationalTools();
    for (const QString &value : values(ui->lwLOM5_16))
        lom->obxLOMaddEducationalTool(value);
    // These two rights values are constants of the wizard: they are written at each save, whatever
    // the record held before.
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
    // The role is the label shown, not its key; relabelVocabularies turns it into the key at the
    // next language switch.
    const QString role = ui->cbRole->currentText();
    ui->lwScoLOMFR2_3->addItem(
        contributionRow(ui->cbEntite->currentText(), role, true, card, role, ui->deDate->date()));
    // Unlike the vocabulary values, a contribution goes into the record at once, with the same
    // role, card and date as the row, which is what the removal below looks for.
    if (m_lom)
        m_lom->obxLOMaddLifeCycleContribution(role, card, ui->deDate->date());
}

void OmbrixMediathequePushV1::on_lwScoLOMFR2_3_itemClicked(QListWidgetItem *item)
{
    // Read-only rows stop here, before either the record or the list is changed.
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
        // Only cards filed under the same role and date are candidates. If none writes the same
        // bytes, the card read back from the row is used as it is.
        for (const vCard &filed : m_lom->obxLOMgetLifeCycleContributionEntities(role, date)) {
            if (filed.toByteArray(0) == text) {
                entity = filed;
                break;
            }
        }
        m_lom->obxLOMremoveLifeCycleContribution(role, entity, date);
    }
    // The row goes even when there was no record to update or no card could be read from it.
    delete item;
}
