// The classification page: taxonomy tree from the nomenclature resources, selection
// list, and the page-change slot that stores and reloads the selection.
#include "ombrixmediathequepushv1.h"

#include "ombrixmediathequepushv1ui.h"
#include "ombrixscolomfrv1.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>

namespace {

// A term's identifier is kept under this role both in the tree items and in the selection rows, so
// it passes from one to the other unchanged.
const int kIdRole = Qt::WhatsThisRole;
// A purpose's key: its row shows the label of the language in use.
const int kPurposeRole = Qt::UserRole + 1;
// The nomenclatures are a few hundred kilobytes at most; a bigger resource is not one.
const qint64 kMaxNomenclatureBytes = 8 * 1024 * 1024;

QString topLevelText()
{
    // A free function has no tr() of its own, so the class name is given as the translation
    // context. The text is looked up at each call, which lets labelTaxonomyTree refresh it after a
    // language switch.
    return QCoreApplication::translate("OmbrixMediathequePushV1", "Objectif de classification");
}

QFont italicFont(const QTreeWidgetItem *item)
{
    QFont f = item->font(0);
    f.setItalic(true);
    return f;
}

QFont uprightFont(const QTreeWidgetItem *item)
{
    QFont f = item->font(0);
    f.setItalic(false);
    return f;
}

// A null element stands for a file that cannot be opened, exceeds the size limit or is not
// well-formed XML. Callers test isNull() and go on without its terms.
QDomElement documentElement(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxNomenclatureBytes)
        return QDomElement();
    QDomDocument document;
    if (!document.setContent(file.readAll()))
        return QDomElement();
    return document.documentElement();
}

// The path is more than a tooltip: storeSelection reads it back from there. It must start with the
// purpose and have its parts joined by "/".
QListWidgetItem *selectionRow(const QString &text, const QString &id, const QString &path)
{
    auto *row =
        new QListWidgetItem(QIcon(QStringLiteral(":/ombrixmediathequepushv1/OmbrixMediathequeSupprimer")), text);
    row->setData(kIdRole, id);
    row->setData(Qt::ToolTipRole, path);
    return row;
}

// The order is one of priority: callers stop at the first vocabulary that knows the purpose.
QList<QMap<QString, QString>> purposeVocabularies(const OmbrixSCOLOMFrV1 *lom)
{
    return {lom->obxLOMgetClassificationPurposeVocabularySco(), lom->obxLOMgetClassificationPurposeVocabularyFr(),
            lom->obxLOMgetClassificationPurposeVocabulary()};
}

// A purpose named by its label (a selection reloaded from the record) is handed on by its key.
QString purposeKey(const OmbrixSCOLOMFrV1 *lom, const QString &purpose)
{
    // Keys are looked for in all three vocabularies before labels are, so a word that is a key in
    // one is not mistaken for a label in another.
    for (const auto &vocabulary : purposeVocabularies(lom))
        if (vocabulary.contains(purpose))
            return purpose;
    for (const auto &vocabulary : purposeVocabularies(lom)) {
        // A reverse lookup by label, empty when the label is unknown; a purpose found neither way
        // is returned as it came.
        const QString key = vocabulary.key(purpose);
        if (!key.isEmpty())
            return key;
    }
    return purpose;
}

} // namespace

// The heading and the purposes in the language in use; the terms are the nomenclatures' own.
void OmbrixMediathequePushV1::labelTaxonomyTree()
{
    QTreeWidgetItem *top = ui->twLOM9_1->topLevelItem(0);
    OmbrixSCOLOMFrV1 *lom = scoLom();
    if (!top || !lom)
        return;
    top->setText(0, topLevelText());
    const QList<QMap<QString, QString>> vocabularies = purposeVocabularies(lom);
    for (int i = 0; i < top->childCount(); ++i) {
        QTreeWidgetItem *purpose = top->child(i);
        // On the first pass the text is still the name from the nomenclature, and it is saved as
        // the key before a label replaces it. Later passes find the key set and can relabel in
        // another language.
        if (purpose->data(0, kPurposeRole).toString().isEmpty())
            purpose->setData(0, kPurposeRole, purpose->text(0));
        const QString key = purpose->data(0, kPurposeRole).toString();
        for (const auto &vocabulary : vocabularies) {
            if (vocabulary.contains(key)) {
                purpose->setText(0, vocabulary.value(key));
                break;
            }
        }
    }
}

void OmbrixMediathequePushV1::buildTaxonomyTree()
{
    const QDir folder(QStringLiteral(":/xml"));
    for (const QString &name : folder.entryList()) {
        QFile file(QStringLiteral(":/xml/") + name);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            // The resource's name is the map's key, and it is also the text by which a file is
            // matched to a purpose in the tree.
            m_nomenclatureFiles.insert(name, file.fileName());
            file.close();
        }
    }
    QTreeWidget *tree = ui->twLOM9_1;
    tree->clear();
    auto *top = new QTreeWidgetItem(0);
    top->setText(0, topLevelText());
    tree->invisibleRootItem()->addChild(top);
    const QString purposes = QStringLiteral("objectif");
    // This document lists the purposes and is read first: the other nomenclatures are hung below
    // on the items it creates.
    if (m_nomenclatureFiles.contains(purposes)) {
        const QDomElement root = documentElement(m_nomenclatureFiles.value(purposes));
        if (!root.isNull())
            examineChildElementsBis(root, top);
    }
    // Removed before the loop, which would otherwise treat the list of purposes as a nomenclature;
    // and not earlier, since its path was needed just above.
    m_nomenclatureFiles.remove(purposes);
    for (auto it = m_nomenclatureFiles.constBegin(); it != m_nomenclatureFiles.constEnd(); ++it) {
        auto *item = new QTreeWidgetItem(0);
        item->setText(0, it.key());
        QFont bold = item->font(0);
        bold.setItalic(false);
        bold.setWeight(75);
        item->setFont(0, bold);
        // The new item has no place in the tree yet, so the search cannot find it, only the one
        // made from the purposes document.
        const QList<QTreeWidgetItem *> hits = tree->findItems(it.key(), Qt::MatchExactly | Qt::MatchRecursive, 0);
        QTreeWidgetItem *hit = hits.isEmpty() ? nullptr : hits.first();
        // A hit with a parent is a purpose; the new item takes over its identifier and its place
        // under that parent. The replaced item is deleted together with its children, and the
        // terms are then read from the nomenclature's own file.
        if (hit && hit->parent()) {
            item->setData(0, kIdRole, hit->data(0, kIdRole));
            QTreeWidgetItem *parent = hit->parent();
            parent->addChild(item);
            delete parent->takeChild(parent->indexOfChild(hit));
        }
        const QDomElement root = documentElement(it.value());
        if (!root.isNull())
            examineChildElements(root, item, false);
        // A nomenclature that is no purpose of the first document is not shown.
        if (!item->parent())
            delete item;
    }
    // Labels come last because the matching above works on the untranslated names.
    labelTaxonomyTree();
    tree->expandAll();
}

void OmbrixMediathequePushV1::examineChildElements(QDomElement parentElement, QTreeWidgetItem *parentItem, bool fin)
{
    // Walks the XML depth first. A term becomes a child of parentItem and its own descendants hang
    // under it; another element adds no level, so the terms inside it still go to parentItem.
    for (QDomElement element = parentElement.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const QString tag = element.tagName();
        if (tag == QLatin1String("TERME") || tag == QLatin1String("TERME_TE")) {
            auto *item = new QTreeWidgetItem(0);
            // fin is true just for the children of an element that is not a term. Terms met
            // directly under a term or the root start in italics; a TERME_TE is then set upright
            // and turns its parent italic.
            if (!fin)
                item->setFont(0, italicFont(item));
            if (tag == QLatin1String("TERME_TE")) {
                item->setFont(0, uprightFont(item));
                parentItem->setFont(0, italicFont(parentItem));
            }
            item->setData(0, kIdRole, element.firstChildElement(QStringLiteral("ID")).text());
            item->setText(0, element.firstChildElement(QStringLiteral("INTITULE")).text());
            parentItem->addChild(item);
            examineChildElements(element, item, false);
        } else {
            examineChildElements(element, parentItem, true);
        }
    }
}

void OmbrixMediathequePushV1::examineChildElementsBis(QDomElement parentElement, QTreeWidgetItem *parentItem)
{
    for (QDomElement element = parentElement.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const QString tag = element.tagName();
        if (tag == QLatin1String("TERME") || tag == QLatin1String("TERME_TE")) {
            auto *item = new QTreeWidgetItem(0);
            item->setText(0, element.firstChildElement(QStringLiteral("INTITULE")).text());
            item->setData(0, kIdRole, element.firstChildElement(QStringLiteral("ID")).text());
            // A term is kept only if a nomenclature file bears its title. The file of the purposes
            // must therefore still be in the map, along with the others, when this runs.
            if (m_nomenclatureFiles.contains(item->text(0)))
                parentItem->addChild(item);
            // The descendants are built under the item even if it is not kept; deleting it
            // afterwards frees them with it.
            examineChildElements(element, item, false);
            if (!item->parent())
                delete item; // never shown: nothing else holds it
        } else {
            examineChildElementsBis(element, parentItem);
        }
    }
}

void OmbrixMediathequePushV1::on_twLOM9_1_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item || item->childCount() > 0)
        return;
    QStringList path;
    // Climbs to the heading and leaves it out, since it has no parent. A purpose contributes its
    // key rather than its label: with key "discipline", the term "Algebra" under "Maths" gives
    // "discipline/Maths/Algebra" in any language.
    for (QTreeWidgetItem *at = item; at && at->parent(); at = at->parent()) {
        const QString key = at->data(0, kPurposeRole).toString();
        path.prepend(key.isEmpty() ? at->text(0) : key);
    }
    ui->lwLOM9_1selection->addItem(
        selectionRow(item->text(0), item->data(0, kIdRole).toString(), path.join(QLatin1Char('/'))));
}

void OmbrixMediathequePushV1::on_lwLOM9_1selection_itemClicked(QListWidgetItem *item)
{
    delete item;
}

void OmbrixMediathequePushV1::storeSelection()
{
    OmbrixSCOLOMFrV1 *lom = scoLom();
    if (lom) {
        // The record's classifications are rebuilt from the rows, so a row removed by a click
        // disappears from the record here.
        lom->obxLOMclearClassifications();
        const QMap<QString, QString> languages = lom->obxLOMgetLanguageVocabulary();
        // Finds the code whose label the combo shows; an empty string when there is none. Sources
        // and entries are filed under this code.
        const QString code = languages.key(ui->cbLOMLang->currentText(), QString());
        for (int i = 0; i < ui->lwLOM9_1selection->count(); ++i) {
            const QListWidgetItem *row = ui->lwLOM9_1selection->item(i);
            // The first part is the purpose and the rest is the entry: "discipline/Maths/Algebra"
            // gives "discipline" and "Maths/Algebra". Splitting an empty string still yields one
            // part, so takeFirst() has something to take.
            QStringList parts = row->data(Qt::ToolTipRole).toString().split(QLatin1Char('/'));
            const QString purpose = purposeKey(lom, parts.takeFirst());
            const QString entry = parts.join(QLatin1Char('/'));
            const QString id = row->data(kIdRole).toString();
            QStringList idParts = id.split(QLatin1Char('-'));
            // The source is the identifier without its last two dash-separated parts: "a-b-c-d"
            // gives "a-b". With two parts or fewer the qMax keeps the length at zero and the
            // source is empty.
            idParts = idParts.mid(0, qMax(0, idParts.size() - 2));
            LangString source;
            source.insert(code, {idParts.join(QLatin1Char('-'))});
            LangString taxonEntry;
            taxonEntry.insert(code, {entry});
            lom->obxLOMaddClassification(purpose, source, id, taxonEntry);
        }
    }
    // Emptied once stored, because loadSelection appends its rows and would list them twice on the
    // next visit to the page.
    ui->lwLOM9_1selection->clear();
}

void OmbrixMediathequePushV1::loadSelection()
{
    OmbrixSCOLOMFrV1 *lom = scoLom();
    if (!lom)
        return;
    const OmbrixLOMClassifications table = lom->obxLOMgetClassifications();
    if (table.isEmpty()) {
        // With nothing classified yet, a default term is chosen as if it had been double-clicked,
        // but only when the search gives exactly one item; with none or several the list stays
        // empty.
        const QList<QTreeWidgetItem *> hits =
            ui->twLOM9_1->findItems(QStringLiteral("approprier un environnement informatique de travail"),
                                    Qt::MatchContains | Qt::MatchRecursive, 0);
        if (hits.size() == 1)
            on_twLOM9_1_itemDoubleClicked(hits.first(), 0);
        return;
    }
    const QList<QMap<QString, QString>> vocabularies = {lom->obxLOMgetClassificationPurposeVocabularySco(),
                                                        lom->obxLOMgetClassificationPurposeVocabularyFr(),
                                                        lom->obxLOMgetClassificationPurposeVocabulary()};
    // The table has no order of its own: purposes in sorted order keep the list stable.
    QStringList purposeKeys = table.keys();
    purposeKeys.sort();
    for (const QString &key : purposeKeys) {
        // What precedes the last semicolon is dropped, then the first vocabulary that knows the
        // key gives the label. purposeKey turns this label back into a key when the selection is
        // stored.
        QString purpose = key.section(QLatin1Char(';'), -1);
        for (const auto &vocabulary : vocabularies) {
            if (vocabulary.contains(purpose)) {
                purpose = vocabulary.value(purpose);
                break;
            }
        }
        const auto &sources = table.value(key);
        QStringList sourceKeys = sources.keys();
        sourceKeys.sort();
        for (const QString &source : sourceKeys) {
            const auto &taxa = sources.value(source);
            QStringList ids = taxa.keys();
            ids.sort();
            for (const QString &id : ids) {
                QMap<QString, QStringList> byLanguage;
                // Each line is a language followed by its texts, separated by semicolons:
                // "fre;Maths/Algebra" gives the language "fre" and the entry "Maths/Algebra".
                for (const QString &line : taxa.value(id).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                    QStringList values = line.split(QLatin1Char(';'));
                    const QString language = values.takeFirst();
                    byLanguage.insert(language, values);
                }
                QString entry;
                // The map is sorted by language, so last() is the highest code: "fre" is preferred
                // to "eng". A line with a language and no text leaves the entry empty.
                if (!byLanguage.isEmpty() && !byLanguage.last().isEmpty())
                    entry = byLanguage.last().first();
                // The row shows the last part of the entry, and its path puts the purpose back in
                // front, the form storeSelection expects.
                ui->lwLOM9_1selection->addItem(
                    selectionRow(entry.section(QLatin1Char('/'), -1), id, purpose + QLatin1Char('/') + entry));
            }
        }
    }
}

void OmbrixMediathequePushV1::on_stackedWidgetOmbrixMediathequePush_currentChanged(int index)
{
    QWidget *page = ui->stackedWidgetOmbrixMediathequePush->widget(index);
    // Leaving the classification page stores the selection and arriving on it reloads it, so
    // changes made there reach the record only when another page is shown.
    if (m_lastPage == ui->widgetOmbrixMediathequePushPageLOM9 && page != m_lastPage)
        storeSelection();
    else if (page == ui->widgetOmbrixMediathequePushPageLOM9)
        loadSelection();
    // Updated last, since the test above needs the page being left.
    m_lastPage = page;
}
