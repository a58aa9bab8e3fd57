/*
 * Holds one learning-object metadata record in memory and guards what goes into it. The
 * constructor builds key-to-label vocabularies from constant tables; many setters use them to turn
 * a label or key into a key, which vocabulary members store behind a "LOMv1.0;" prefix.
 * Multi-language texts live in maps from language code to texts, and lists that refuse duplicates
 * have hash indexes beside them that must be dropped when a list changes by another route.
 * Contributions are grouped under "role:date" keys. Classification taxa gather in an open path and
 * a merge table, and are written back before the classification table is read.
 */
#include "ombrixlomv1.h"

#include "ombrixlomdates.h"

#include <QCoreApplication>

namespace {

// Used for dates outside the four-digit range that dateKey writes by hand. The pattern has to give
// the same shape as the hand-written form, since keys are compared as text and their date part is
// parsed again later.
const char *const kDateFormat = "yyyy-MM-dd";

// One row of a constant table: the key is what the record stores, the label is the source text for
// translation. Rows are plain pointers to literals, so the tables need no construction at
// start-up.
struct VocabularyEntry
{
    // The key ends up inside stored values, so changing one cuts existing values off from their
    // vocabulary; a label can change freely as long as lookups by label follow it.
    const char *key;
    const char *label;
};

// Labels are translated once, when the record is built.
template <size_t N>
QMap<QString, QString> vocabulary(const VocabularyEntry (&entries)[N])
{
    // The array size N is deduced from the argument, so a row added to a table is picked up
    // without any count to maintain. Iteration order of the result is that of the sorted keys, not
    // of the table.
    QMap<QString, QString> map;
    // The context given to translate must be the same "OmbrixLOMV1" as in the QT_TRANSLATE_NOOP
    // marks, or the translation is not found and the source label is used instead.
    for (const VocabularyEntry &e : entries)
        map.insert(QString::fromUtf8(e.key), QCoreApplication::translate("OmbrixLOMV1", e.label));
    return map;
}

// The macro merely marks a literal for extraction and leaves it as it is; the actual translation
// happens in vocabulary(). The keys here are the codes that index the language-tagged texts
// throughout the record.
const VocabularyEntry kLanguages[] = {
    {"", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Non renseignée")}, {"fre", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Français")},
    {"eng", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Anglais")},     {"spa", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Espagnol")},
    {"ita", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Italien")},     {"ger", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Allemand")},
    {"ara", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Arabe")},       {"dut", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Néerlandais")},
    {"oci", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Occitan")},
};

// Checked by obxLOMsetGeneralStructure, which accepts the keys and not the labels.
const VocabularyEntry kStructures[] = {
    {"atomic", QT_TRANSLATE_NOOP("OmbrixLOMV1", "atomique")},
    {"collection", QT_TRANSLATE_NOOP("OmbrixLOMV1", "collection")},
    {"hierarchical", QT_TRANSLATE_NOOP("OmbrixLOMV1", "hiérarchique")},
    {"linear", QT_TRANSLATE_NOOP("OmbrixLOMV1", "linéaire")},
    {"networked", QT_TRANSLATE_NOOP("OmbrixLOMV1", "en réseau")},
};

// The levels are text, not numbers: obxLOMsetGeneralAggregationLevel compares strings, so "2" is
// accepted and "02" is not.
const VocabularyEntry kAggregationLevels[] = {
    {"1", QT_TRANSLATE_NOOP("OmbrixLOMV1", "1")},
    {"2", QT_TRANSLATE_NOOP("OmbrixLOMV1", "2")},
    {"3", QT_TRANSLATE_NOOP("OmbrixLOMV1", "3")},
    {"4", QT_TRANSLATE_NOOP("OmbrixLOMV1", "4")},
};

// "unvailable" is the stored key of earlier documents; kept as it stands.
const VocabularyEntry kStatuses[] = {
    {"draft", QT_TRANSLATE_NOOP("OmbrixLOMV1", "brouillon")},
    {"final", QT_TRANSLATE_NOOP("OmbrixLOMV1", "définitive")},
    {"revised", QT_TRANSLATE_NOOP("OmbrixLOMV1", "relue")},
    {"unvailable", QT_TRANSLATE_NOOP("OmbrixLOMV1", "inconnue")},
};

// These keys become the first half of the "role:date" contribution keys, which are split at the
// first colon. A key may contain spaces but must not contain a colon.
const VocabularyEntry kContributionRoles[] = {
    {"author", QT_TRANSLATE_NOOP("OmbrixLOMV1", "auteur")},
    {"publisher", QT_TRANSLATE_NOOP("OmbrixLOMV1", "diffuseur")},
    {"unknown", QT_TRANSLATE_NOOP("OmbrixLOMV1", "inconnu")},
    {"initiator", QT_TRANSLATE_NOOP("OmbrixLOMV1", "créateur")},
    {"terminator", QT_TRANSLATE_NOOP("OmbrixLOMV1", "modérateur")},
    {"validator", QT_TRANSLATE_NOOP("OmbrixLOMV1", "contrôleur")},
    {"editor", QT_TRANSLATE_NOOP("OmbrixLOMV1", "éditeur")},
    {"graphical designer", QT_TRANSLATE_NOOP("OmbrixLOMV1", "concepteur graphique")},
    {"technical implementer", QT_TRANSLATE_NOOP("OmbrixLOMV1", "développeur")},
    {"content provider", QT_TRANSLATE_NOOP("OmbrixLOMV1", "fournisseur de contenu")},
    {"technical validator", QT_TRANSLATE_NOOP("OmbrixLOMV1", "contrôleur technique")},
    {"educational validator", QT_TRANSLATE_NOOP("OmbrixLOMV1", "contrôleur pédagogique")},
    {"script writer", QT_TRANSLATE_NOOP("OmbrixLOMV1", "rédacteur")},
    {"instructional designer", QT_TRANSLATE_NOOP("OmbrixLOMV1", "concepteur didactique")},
    {"subject matter expert", QT_TRANSLATE_NOOP("OmbrixLOMV1", "expert conseil")},
};

const VocabularyEntry kInteractivityTypes[] = {
    {"active", QT_TRANSLATE_NOOP("OmbrixLOMV1", "actif")},
    {"expositive", QT_TRANSLATE_NOOP("OmbrixLOMV1", "explicatif")},
    {"mixed", QT_TRANSLATE_NOOP("OmbrixLOMV1", "mixte")},
};

// Several rows, such as "simulation" and "index", have a source label equal to their own key, so
// looking such a word up as a key or as a label leads to the same row.
const VocabularyEntry kLearningResourceTypes[] = {
    {"exercise", QT_TRANSLATE_NOOP("OmbrixLOMV1", "exercice")},
    {"simulation", QT_TRANSLATE_NOOP("OmbrixLOMV1", "simulation")},
    {"questionnaire", QT_TRANSLATE_NOOP("OmbrixLOMV1", "questionnaire")},
    {"diagram", QT_TRANSLATE_NOOP("OmbrixLOMV1", "diagramme")},
    {"figure", QT_TRANSLATE_NOOP("OmbrixLOMV1", "figure")},
    {"graph", QT_TRANSLATE_NOOP("OmbrixLOMV1", "graphique")},
    {"index", QT_TRANSLATE_NOOP("OmbrixLOMV1", "index")},
    {"slide", QT_TRANSLATE_NOOP("OmbrixLOMV1", "diapositive")},
    {"table", QT_TRANSLATE_NOOP("OmbrixLOMV1", "tableau")},
    {"narrative text", QT_TRANSLATE_NOOP("OmbrixLOMV1", "texte narratif")},
    {"exam", QT_TRANSLATE_NOOP("OmbrixLOMV1", "examen")},
    {"experiment", QT_TRANSLATE_NOOP("OmbrixLOMV1", "expérience")},
    {"problem statement", QT_TRANSLATE_NOOP("OmbrixLOMV1", "énoncé")},
    {"self assessment", QT_TRANSLATE_NOOP("OmbrixLOMV1", "auto-évaluation")},
    {"lecture", QT_TRANSLATE_NOOP("OmbrixLOMV1", "lecture")},
};

// Separate from the contribution roles although "author" occurs in both: the two tables feed
// different members and can change independently.
const VocabularyEntry kIntendedEndUserRoles[] = {
    {"teacher", QT_TRANSLATE_NOOP("OmbrixLOMV1", "enseignant")},
    {"author", QT_TRANSLATE_NOOP("OmbrixLOMV1", "auteur")},
    {"learner", QT_TRANSLATE_NOOP("OmbrixLOMV1", "apprenant")},
    {"manager", QT_TRANSLATE_NOOP("OmbrixLOMV1", "directeur")},
};

const VocabularyEntry kContexts[] = {
    {"school", QT_TRANSLATE_NOOP("OmbrixLOMV1", "école")},
    {"higher education", QT_TRANSLATE_NOOP("OmbrixLOMV1", "enseignement supérieur")},
    {"training", QT_TRANSLATE_NOOP("OmbrixLOMV1", "entraînement")},
    {"other", QT_TRANSLATE_NOOP("OmbrixLOMV1", "autre")},
};

// No key here is the beginning of another, which obxLOMsetEducationalDifficulty relies on when it
// looks for the stored value with a substring test.
const VocabularyEntry kDifficulties[] = {
    {"very easy", QT_TRANSLATE_NOOP("OmbrixLOMV1", "très facile")},
    {"easy", QT_TRANSLATE_NOOP("OmbrixLOMV1", "facile")},
    {"medium", QT_TRANSLATE_NOOP("OmbrixLOMV1", "moyen")},
    {"difficult", QT_TRANSLATE_NOOP("OmbrixLOMV1", "difficile")},
    {"very difficult", QT_TRANSLATE_NOOP("OmbrixLOMV1", "très difficile")},
};

const VocabularyEntry kYesNo[] = {
    {"", QT_TRANSLATE_NOOP("OmbrixLOMV1", "Non renseigné")},
    {"yes", QT_TRANSLATE_NOOP("OmbrixLOMV1", "oui")},
    {"no", QT_TRANSLATE_NOOP("OmbrixLOMV1", "non")},
};

const VocabularyEntry kRelationKinds[] = {
    {"ispartof", QT_TRANSLATE_NOOP("OmbrixLOMV1", "fait partie de")},
    {"haspart", QT_TRANSLATE_NOOP("OmbrixLOMV1", "a des parties")},
    {"isversionof", QT_TRANSLATE_NOOP("OmbrixLOMV1", "est une version de")},
    {"hasversion", QT_TRANSLATE_NOOP("OmbrixLOMV1", "est versionné")},
    {"isformatof", QT_TRANSLATE_NOOP("OmbrixLOMV1", "est le format de")},
    {"hasformat", QT_TRANSLATE_NOOP("OmbrixLOMV1", "a un format")},
    {"references", QT_TRANSLATE_NOOP("OmbrixLOMV1", "référence")},
    {"isreferencedby", QT_TRANSLATE_NOOP("OmbrixLOMV1", "est référencé par")},
    {"isbasedon", QT_TRANSLATE_NOOP("OmbrixLOMV1", "est fondé sur")},
    {"isbasisfor", QT_TRANSLATE_NOOP("OmbrixLOMV1", "est la base de")},
    {"requires", QT_TRANSLATE_NOOP("OmbrixLOMV1", "nécessite")},
    {"isrequiredby", QT_TRANSLATE_NOOP("OmbrixLOMV1", "est nécessaire pour")},
};

// Purposes outside this table can still enter the record when they carry the "ScoLOMFRv1.0"
// prefix; see obxLOMaddClassification.
const VocabularyEntry kClassificationPurposes[] = {
    {"prerequisite", QT_TRANSLATE_NOOP("OmbrixLOMV1", "pré-requis")},
    {"educational objective", QT_TRANSLATE_NOOP("OmbrixLOMV1", "objectif pédagogique")},
    {"skill level", QT_TRANSLATE_NOOP("OmbrixLOMV1", "niveau de compétence")},
    {"security level", QT_TRANSLATE_NOOP("OmbrixLOMV1", "niveau de sécurité")},
    {"competency", QT_TRANSLATE_NOOP("OmbrixLOMV1", "compétence")},
    {"discipline", QT_TRANSLATE_NOOP("OmbrixLOMV1", "champ disciplinaire")},
    {"idea", QT_TRANSLATE_NOOP("OmbrixLOMV1", "notion")},
    {"accessibility restrictions", QT_TRANSLATE_NOOP("OmbrixLOMV1", "restriction d'accessibilité")},
    {"educational level", QT_TRANSLATE_NOOP("OmbrixLOMV1", "niveau éducatif détaillé")},
};

// Reads the single text of a field that holds one per language. A missing language gives an empty
// list from value(), and calling first() on that is not allowed, hence the test.
QString firstText(const LangString &field, const QString &language)
{
    const QStringList texts = field.value(language);
    return texts.isEmpty() ? QString(QLatin1String("")) : texts.first();
}

// The result has at least one element, so a caller may take first() without testing. The price is
// that "no text" and "one empty text" look the same to it.
QStringList textsOrOneEmpty(const LangString &field, const QString &language)
{
    const QStringList texts = field.value(language);
    return texts.isEmpty() ? QStringList(QString()) : texts;
}

// role ":" yyyy-MM-dd, formatted by hand: QDate::toString with a pattern goes through the
// locale machinery, and every contribution read makes a key.
QString dateKey(const QString &role, const QDate &date)
{
    // The hand-written form has room for exactly four year digits, so other years go through
    // toString. An invalid date formats to an empty string and gives a key that ends at the colon,
    // such as "author:".
    if (!date.isValid() || date.year() < 0 || date.year() > 9999)
        return role + QLatin1Char(':') + date.toString(QLatin1String(kDateFormat));
    int y, m, d;
    date.getDate(&y, &m, &d);
    // Each digit is cut out by division and remainder. For 2009-03-07 the year gives 2009/1000 =
    // 2, 20%10 = 0, 200%10 = 0 and 2009%10 = 9; month 3 gives "03" and day 7 gives "07". With role
    // "author" the key becomes "author:2009-03-07".
    const char digits[10] = {char('0' + y / 1000),
                             char('0' + y / 100 % 10),
                             char('0' + y / 10 % 10),
                             char('0' + y % 10),
                             '-',
                             char('0' + m / 10),
                             char('0' + m % 10),
                             '-',
                             char('0' + d / 10),
                             char('0' + d % 10)};
    QString key;
    // One colon and ten date characters follow the role, hence 11; the appends below then need no
    // further allocation.
    key.reserve(role.size() + 11);
    key += role;
    key += QLatin1Char(':');
    // The length is passed because the array has no terminating zero.
    key += QLatin1String(digits, 10);
    return key;
}

} // namespace

// Puts the source in front of a vocabulary key: "easy" becomes "LOMv1.0;easy". Setters compare and
// store this form, so the getters return it with the prefix still on.
QString lomSourceValue(const QString &key)
{
    return QStringLiteral("LOMv1.0;") + key;
}

// Two fields are equal when they have the same languages and, for each, the same texts in the same
// order.
bool langStringEquals(const LangString &a, const LangString &b)
{
    return a == b;
}

// The sorted order of the language codes is lost in the hash; the order of texts within a language
// is kept.
QHash<QString, QStringList> langStringToHash(const LangString &s)
{
    QHash<QString, QStringList> hash;
    for (auto it = s.constBegin(); it != s.constEnd(); ++it)
        hash.insert(it.key(), it.value());
    return hash;
}

// The learning time starts as a valid 00:00 rather than a null QTime, which is what
// obxLOMsetEducationalTypicalLearningTime leaves for a value out of range.
OmbrixLOMV1::OmbrixLOMV1()
    : QObject(nullptr),
      m_generalIdentifierCatalog(QStringLiteral("URI")),
      m_educationalTypicalLearningTime(0, 0, 0, 0),
      m_elementPrefix(QStringLiteral("lom:"))
{
    buildVocabularies();
}

// To be called after the application language changes: lookups by label compare with the labels
// held here, so old ones would no longer match what the user sees. Stored values contain keys and
// are unaffected.
void OmbrixLOMV1::obxLOMretranslateVocabularies()
{
    buildVocabularies();
}

// The labels are those of the language in use when this runs.
void OmbrixLOMV1::buildVocabularies()
{
    // Each assignment replaces a whole map, so no label of the previous language survives a
    // rebuild.
    m_languageVocabulary = vocabulary(kLanguages);
    m_structureVocabulary = vocabulary(kStructures);
    m_aggregationLevelVocabulary = vocabulary(kAggregationLevels);
    m_statusVocabulary = vocabulary(kStatuses);
    m_contributionRoleVocabulary = vocabulary(kContributionRoles);
    m_interactivityTypeVocabulary = vocabulary(kInteractivityTypes);
    m_learningResourceTypeVocabulary = vocabulary(kLearningResourceTypes);
    m_intendedEndUserRoleVocabulary = vocabulary(kIntendedEndUserRoles);
    m_contextVocabulary = vocabulary(kContexts);
    m_difficultyVocabulary = vocabulary(kDifficulties);
    m_costVocabulary = vocabulary(kYesNo);
    m_copyrightVocabulary = vocabulary(kYesNo);
    m_relationKindVocabulary = vocabulary(kRelationKinds);
    m_classificationPurposeVocabulary = vocabulary(kClassificationPurposes);
}

OmbrixLOMV1::~OmbrixLOMV1() = default;

// ---- Vocabulary look-ups ----

bool OmbrixLOMV1::obxLOMisKey(const QMap<QString, QString> &vocabulary, const QString &value)
{
    return vocabulary.contains(value);
}

// Walks the whole map, since labels are not indexed. If two keys share a label, the smaller key
// wins because QMap iterates in key order. On failure *key is left as it was, so callers must look
// at the result first.
bool OmbrixLOMV1::obxLOMkeyOfLabel(const QMap<QString, QString> &vocabulary, const QString &label, QString *key)
{
    for (auto it = vocabulary.constBegin(); it != vocabulary.constEnd(); ++it) {
        if (it.value() == label) {
            *key = it.key();
            return true;
        }
    }
    return false;
}

// A value that is already a key is taken at once, even if it is also the label of another row;
// labels are tried afterwards. In the difficulty vocabulary with its source labels, "easy" stays
// "easy" and "facile" becomes "easy".
bool OmbrixLOMV1::obxLOMkeyOrLabel(const QMap<QString, QString> &vocabulary, const QString &value, QString *key)
{
    if (vocabulary.contains(value)) {
        *key = value;
        return true;
    }
    return obxLOMkeyOfLabel(vocabulary, value, key);
}

// Accepts a code or a label and rewrites *language to the code. On failure *language keeps its
// value. Whatever the vocabulary lists is accepted here, while strictLanguage also insists on a
// non-empty code and text.
bool OmbrixLOMV1::eitherLanguage(QString *language) const
{
    QString code;
    if (!obxLOMkeyOrLabel(m_languageVocabulary, *language, &code))
        return false;
    *language = code;
    return true;
}

// Tries the label first and then requires a known, non-empty code together with a non-empty text.
// "Français" becomes "fre"; "fre" matches no source label and is kept. *language may already have
// been rewritten when the result is false because the text is empty.
bool OmbrixLOMV1::strictLanguage(QString *language, const QString &text) const
{
    QString code;
    if (obxLOMkeyOfLabel(m_languageVocabulary, *language, &code))
        *language = code;
    return !language->isEmpty() && !text.isEmpty() && m_languageVocabulary.contains(*language);
}

// Unlike eitherLanguage this cannot fail: what is not a label comes back unchanged, known code or
// not. Callers that need a known code have to check the vocabulary themselves.
QString OmbrixLOMV1::codeOf(const QString &language) const
{
    QString code;
    if (obxLOMkeyOfLabel(m_languageVocabulary, language, &code))
        return code;
    return language;
}

// Agrees with vCard::operator==: names and values joined by ";" position by position,
// parameters left out. Equal cards therefore hash alike.
uint OmbrixLOMV1::entityHash(const vCard &card)
{
    // Unsigned arithmetic wraps on overflow, which the multiplication counts on. The value changes
    // with the order of the characters, so the same properties in another order normally give
    // another hash.
    uint h = 2166136261u;
    auto mix = [&h](ushort c) {
        h ^= c;
        h *= 16777619u;
    };
    const QList<vCardProperty> properties = card.properties();
    for (const vCardProperty &p : properties) {
        for (const QChar c : p.name())
            mix(c.unicode());
        // Marks the end of a name. Without it, name "AB" with value "C" would feed the same
        // characters as name "A" with value "BC". The value is not a Unicode character, so
        // ordinary text does not produce it.
        mix(0xffff);
        const QStringList values = p.values();
        for (int i = 0; i < values.size(); ++i) {
            // The separator goes between values as it does in the comparison, so the values "a"
            // and "b" hash like the single value "a;b", which compares equal to them. Using
            // another separator would give equal cards different hashes.
            if (i)
                mix(';');
            for (const QChar c : values.at(i))
                mix(c.unicode());
        }
        // Closes the property with a mark different from the one after the name, so that values do
        // not run into the next property's name.
        mix(0xfffe);
    }
    return h;
}

// Collects the cards seen in contributions and in the annotation for obxLOMgetEntities and
// obxLOMgetEntity. The list and its index belong together: changing one alone would make the
// duplicate test wrong.
void OmbrixLOMV1::rememberEntity(const vCard &entity)
{
    // Hashed: a record read back compares every entity with every earlier one otherwise.
    m_knownEntityIndex.appendUnique(m_knownEntities, entity);
}

// The index is found by the address of the list, so the argument must be the member itself and not
// a copy. Code that changes such a list in another way has to call obxLOMforgetIndex.
bool OmbrixLOMV1::obxLOMappendOnce(QStringList &list, const QString &text)
{
    return m_textIndexes[&list].appendUnique(list, text);
}

// field[language] creates the list when the language is new and yields a reference into the map;
// its address there is what the index is filed under.
bool OmbrixLOMV1::obxLOMappendOnce(LangString &field, const QString &language, const QString &text)
{
    return obxLOMappendOnce(field[language], text);
}

// The reference matters only for its address. A list passed by value would have another address
// and its index would stay behind.
void OmbrixLOMV1::obxLOMforgetIndex(const QStringList &list)
{
    m_textIndexes.remove(&list);
}

// Reads through const iterators, so the map is not detached and it.value() refers to the very
// lists whose addresses were used as keys. Must run while the lists still exist.
void OmbrixLOMV1::obxLOMforgetIndexes(const LangString &field)
{
    for (auto it = field.constBegin(); it != field.constEnd(); ++it)
        obxLOMforgetIndex(it.value());
}

// Stands in where no entity is known: a card with nothing but a translated formatted name. It is
// built on each call, so it follows the current language, and it is not added to the known
// entities.
vCard OmbrixLOMV1::placeholderEntity() const
{
    vCard card;
    card.addProperty(vCardProperty(QStringLiteral("FN"), tr("Non renseigné"), QList<vCardParam>()));
    return card;
}

// ---- Plain members ----

void OmbrixLOMV1::obxLOMsetGeneralIdentifierCatalog(QString catalog)
{
    m_generalIdentifierCatalog = catalog;
}
QString OmbrixLOMV1::obxLOMgetGeneralIdentifierCatalog() const
{
    return m_generalIdentifierCatalog;
}
void OmbrixLOMV1::obxLOMsetGeneralIdentifierEntry(QString entry)
{
    m_generalIdentifierEntry = entry;
}
QString OmbrixLOMV1::obxLOMgetGeneralIdentifierEntry() const
{
    return m_generalIdentifierEntry;
}

void OmbrixLOMV1::obxLOMsetMetaMetadataText1(QString text)
{
    m_metaMetadataText1 = text;
}
void OmbrixLOMV1::obxLOMsetMetaMetadataText2(QString text)
{
    m_metaMetadataText2 = text;
}
void OmbrixLOMV1::obxLOMsetMetaMetadataText3(QString text)
{
    m_metaMetadataText3 = text;
}
void OmbrixLOMV1::obxLOMsetMetaMetadataText4(QString text)
{
    m_metaMetadataText4 = text;
}
void OmbrixLOMV1::obxLOMsetMetaMetadataText5(QString text)
{
    m_metaMetadataText5 = text;
}
void OmbrixLOMV1::obxLOMsetMetaMetadataText6(QString text)
{
    m_metaMetadataText6 = text;
}
void OmbrixLOMV1::obxLOMsetMetaMetadataText7(QString text)
{
    m_metaMetadataText7 = text;
}
QString OmbrixLOMV1::obxLOMgetMetaMetadataText1() const
{
    return m_metaMetadataText1;
}
QString OmbrixLOMV1::obxLOMgetMetaMetadataText2() const
{
    return m_metaMetadataText2;
}
QString OmbrixLOMV1::obxLOMgetMetaMetadataText3() const
{
    return m_metaMetadataText3;
}
QString OmbrixLOMV1::obxLOMgetMetaMetadataText4() const
{
    return m_metaMetadataText4;
}
QString OmbrixLOMV1::obxLOMgetMetaMetadataText5() const
{
    return m_metaMetadataText5;
}
QString OmbrixLOMV1::obxLOMgetMetaMetadataText6() const
{
    return m_metaMetadataText6;
}
QString OmbrixLOMV1::obxLOMgetMetaMetadataText7() const
{
    return m_metaMetadataText7;
}

void OmbrixLOMV1::obxLOMsetTechnicalSize(QString size)
{
    m_technicalSize = size;
}
QString OmbrixLOMV1::obxLOMgetTechnicalSize() const
{
    return m_technicalSize;
}
void OmbrixLOMV1::obxLOMsetTechnicalText1(QString text)
{
    m_technicalText1 = text;
}
void OmbrixLOMV1::obxLOMsetTechnicalText2(QString text)
{
    m_technicalText2 = text;
}
void OmbrixLOMV1::obxLOMsetTechnicalText3(QString text)
{
    m_technicalText3 = text;
}
void OmbrixLOMV1::obxLOMsetTechnicalText4(QString text)
{
    m_technicalText4 = text;
}
QString OmbrixLOMV1::obxLOMgetTechnicalText1() const
{
    return m_technicalText1;
}
QString OmbrixLOMV1::obxLOMgetTechnicalText2() const
{
    return m_technicalText2;
}
QString OmbrixLOMV1::obxLOMgetTechnicalText3() const
{
    return m_technicalText3;
}
QString OmbrixLOMV1::obxLOMgetTechnicalText4() const
{
    return m_technicalText4;
}

// An untouched field leaves an earlier duration in place instead of overwriting it. Any other text
// is stored unchecked, an empty one included, which is how a duration can be removed through this
// setter.
void OmbrixLOMV1::obxLOMsetTechnicalDuration(QString duration)
{
    // The forms hand over "PT0H0M0S" for an untouched duration field.
    if (duration == QLatin1String("PT0H0M0S"))
        return;
    m_technicalDuration = duration;
}
QString OmbrixLOMV1::obxLOMgetTechnicalDuration() const
{
    return m_technicalDuration;
}

// Takes the text as it comes, without adding the "LOMv1.0;" prefix, so the getter gives back
// exactly what was set. The interactivity level and semantic density work the same way.
void OmbrixLOMV1::obxLOMsetEducationalInteractivityType(QString value)
{
    m_educationalInteractivityType = value;
}
QString OmbrixLOMV1::obxLOMgetEducationalInteractivityType() const
{
    return m_educationalInteractivityType;
}
void OmbrixLOMV1::obxLOMsetEducationalInteractivityLevel(QString value)
{
    m_educationalInteractivityLevel = value;
}
QString OmbrixLOMV1::obxLOMgetEducationalInteractivityLevel() const
{
    return m_educationalInteractivityLevel;
}
void OmbrixLOMV1::obxLOMsetEducationalSemanticDensity(QString value)
{
    m_educationalSemanticDensity = value;
}
QString OmbrixLOMV1::obxLOMgetEducationalSemanticDensity() const
{
    return m_educationalSemanticDensity;
}

// Minutes are stored as a time of day, which limits them to 0 to 1439. 90 becomes 01:30 and 1439
// becomes 23:59; 1440 or a negative number gives a null QTime, which callers can recognise with
// isValid().
void OmbrixLOMV1::obxLOMsetEducationalTypicalLearningTime(int minutes)
{
    if (minutes < 0 || minutes > 1439)
        m_educationalTypicalLearningTime = QTime();
    else
        m_educationalTypicalLearningTime = QTime(minutes / 60, minutes % 60, 0);
}
QTime OmbrixLOMV1::obxLOMgetEducationalTypicalLearningTime() const
{
    return m_educationalTypicalLearningTime;
}

void OmbrixLOMV1::obxLOMsetAnnotationDate(QDate date)
{
    m_annotationDate = date;
}
QDate OmbrixLOMV1::obxLOMgetAnnotationDate() const
{
    return m_annotationDate;
}

// The annotating entity also joins the known entities, so it can be found by name later. Replacing
// the annotation's entity does not take the earlier one out of that list.
void OmbrixLOMV1::obxLOMsetAnnotationEntity(vCard entity)
{
    rememberEntity(entity);
    m_annotationEntity = entity;
}
vCard OmbrixLOMV1::obxLOMgetAnnotationEntity() const
{
    return m_annotationEntity;
}

// ---- Vocabulary-valued members ----

bool OmbrixLOMV1::obxLOMsetGeneralStructure(QString value)
{
    // Accepts a key such as "atomic" but not its label. A refused value leaves the previous one in
    // place; an accepted one is stored as "LOMv1.0;atomic".
    if (!m_structureVocabulary.contains(value))
        return false;
    m_generalStructure = lomSourceValue(value);
    return true;
}
QString OmbrixLOMV1::obxLOMgetGeneralStructure() const
{
    return m_generalStructure;
}

// Keys only, and no change on refusal, as for the general structure: "3" is stored as "LOMv1.0;3".
bool OmbrixLOMV1::obxLOMsetGeneralAggregationLevel(QString value)
{
    if (!m_aggregationLevelVocabulary.contains(value))
        return false;
    m_generalAggregationLevel = lomSourceValue(value);
    return true;
}
QString OmbrixLOMV1::obxLOMgetGeneralAggregationLevel() const
{
    return m_generalAggregationLevel;
}

// Expects a key and not a label; a caller that shows labels has to map back through
// obxLOMgetLifeCycleStatusVocabulary.
bool OmbrixLOMV1::obxLOMsetLifeCycleStatus(QString value)
{
    if (!m_statusVocabulary.contains(value))
        return false;
    m_lifeCycleStatus = lomSourceValue(value);
    return true;
}
QString OmbrixLOMV1::obxLOMgetLifeCycleStatus() const
{
    return m_lifeCycleStatus;
}

// Keys only. The record has a single relation kind, so a second accepted call replaces the first.
bool OmbrixLOMV1::obxLOMsetRelationKind(QString value)
{
    if (!m_relationKindVocabulary.contains(value))
        return false;
    m_relationKind = lomSourceValue(value);
    return true;
}
QString OmbrixLOMV1::obxLOMgetRelationKind() const
{
    return m_relationKind;
}

// Takes a key or a label: "facile" and "easy" both end as "LOMv1.0;easy". False means the value is
// in neither column and nothing changed.
bool OmbrixLOMV1::obxLOMsetEducationalDifficulty(QString value)
{
    QString key;
    if (!obxLOMkeyOrLabel(m_difficultyVocabulary, value, &key))
        return false;
    const QString stored = lomSourceValue(key);
    // A substring test on a single string, not a search in a list. It amounts to an equality test
    // because the stored form starts with the prefix and no difficulty key begins another:
    // "LOMv1.0;easy" does not occur in "LOMv1.0;very easy".
    if (!m_educationalDifficulty.contains(stored))
        m_educationalDifficulty = stored;
    return true;
}
QString OmbrixLOMV1::obxLOMgetEducationalDifficulty() const
{
    return m_educationalDifficulty;
}

// The label is tried before the key, the reverse of obxLOMkeyOrLabel. With the source labels,
// "oui" gives the key "yes" and is stored as "LOMv1.0;yes"; "yes" matches no label and is then
// accepted as a key.
bool OmbrixLOMV1::obxLOMsetRightsCost(QString value)
{
    QString key;
    if (!obxLOMkeyOfLabel(m_costVocabulary, value, &key)) {
        if (!m_costVocabulary.contains(value))
            return false;
        key = value;
    }
    // An empty key is refused even if the vocabulary lists it, so this setter cannot take back a
    // cost already set.
    if (key.isEmpty())
        return false;
    m_rightsCost = lomSourceValue(key);
    return true;
}
QString OmbrixLOMV1::obxLOMgetRightsCost() const
{
    return m_rightsCost;
}

bool OmbrixLOMV1::obxLOMsetRightsCopyrightAndOtherRestrictions(QString value)
{
    QString key;
    if (!obxLOMkeyOfLabel(m_copyrightVocabulary, value, &key)) {
        if (!m_copyrightVocabulary.contains(value))
            return false;
        key = value;
    }
    if (key.isEmpty())
        return false;
    m_rightsCopyrightAndOtherRestrictions = lomSourceValue(key);
    return true;
}
QString OmbrixLOMV1::obxLOMgetRightsCopyrightAndOtherRestrictions() const
{
    return m_rightsCopyrightAndOtherRestrictions;
}

// ---- Vocabulary-valued lists ----

bool OmbrixLOMV1::obxLOMaddEducationalLearningResourceType(QString value)
{
    QString key;
    if (!obxLOMkeyOrLabel(m_learningResourceTypeVocabulary, value, &key))
        return false;
    // Duplicates are looked for in the prefixed form, after label and key have become one, so
    // adding "exercice" and then "exercise" leaves one entry. The result is true for a duplicate
    // too: it tells that the value was recognised, not that the list grew.
    const QString stored = lomSourceValue(key);
    if (!m_educationalLearningResourceTypes.contains(stored))
        m_educationalLearningResourceTypes.append(stored);
    return true;
}
QStringList OmbrixLOMV1::obxLOMgetEducationalLearningResourceTypes()
{
    return m_educationalLearningResourceTypes;
}

// Returns true for a known context even if it was already present. The list is short, so it is
// searched directly and has no index to keep in step; that is why clearing it needs no further
// step.
bool OmbrixLOMV1::obxLOMaddEducationalContext(QString value)
{
    QString key;
    if (!obxLOMkeyOrLabel(m_contextVocabulary, value, &key))
        return false;
    const QString stored = lomSourceValue(key);
    if (!m_educationalContexts.contains(stored))
        m_educationalContexts.append(stored);
    return true;
}
QStringList OmbrixLOMV1::obxLOMgetEducationalContext() const
{
    return m_educationalContexts;
}
void OmbrixLOMV1::obxLOMclearEducationalContext()
{
    m_educationalContexts.clear();
}

// Accepts keys only, unlike the context and resource type lists. A known role already in the list
// is reported as success.
bool OmbrixLOMV1::obxLOMaddEducationalIntendedEndUserRole(QString value)
{
    if (!m_intendedEndUserRoleVocabulary.contains(value))
        return false;
    const QString stored = lomSourceValue(value);
    if (!m_educationalIntendedEndUserRoles.contains(stored))
        m_educationalIntendedEndUserRoles.append(stored);
    return true;
}
QStringList OmbrixLOMV1::obxLOMgetEducationalIntendedEndUserRoles() const
{
    return m_educationalIntendedEndUserRoles;
}

// ---- Language lists ----

void OmbrixLOMV1::obxLOMsetGeneralLanguage(QString language)
{
    // The list is emptied before the language is checked, so an unknown language does not keep the
    // old ones: the list stays empty and the next obxLOMgetGeneralLanguages fills in its default.
    m_generalLanguages.clear();
    if (eitherLanguage(&language))
        m_generalLanguages.append(language);
}

void OmbrixLOMV1::obxLOMaddGeneralLanguage(QString language)
{
    // eitherLanguage must run first, as it turns a label into its code; the duplicate test then
    // compares codes, so "Anglais" after "eng" adds nothing.
    if (eitherLanguage(&language) && !m_generalLanguages.contains(language))
        m_generalLanguages.append(language);
}

// Takes the list as given, with no vocabulary check, label conversion or removal of duplicates;
// the caller has to pass codes.
void OmbrixLOMV1::obxLOMsetGeneralLanguages(QStringList languages)
{
    m_generalLanguages = languages;
}

// Not const because the default is written into the record: after one call on an empty list, the
// language is really stored there.
QStringList OmbrixLOMV1::obxLOMgetGeneralLanguages()
{
    // A unit without a language is a French unit from then on.
    if (m_generalLanguages.isEmpty())
        m_generalLanguages.append(QStringLiteral("fre"));
    return m_generalLanguages;
}

// Codes only. A label, an unknown code or a duplicate is dropped without a signal to the caller.
void OmbrixLOMV1::obxLOMaddEducationalLanguage(QString code)
{
    if (m_languageVocabulary.contains(code) && !m_educationalLanguages.contains(code))
        m_educationalLanguages.append(code);
}
QStringList OmbrixLOMV1::obxLOMgetEducationalLanguages() const
{
    return m_educationalLanguages;
}

// ---- Vocabularies ----

QMap<QString, QString> OmbrixLOMV1::obxLOMgetLanguageVocabulary() const
{
    return m_languageVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetGeneralStructureVocabulary() const
{
    return m_structureVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetGeneralAggregationLevelVocabulary() const
{
    return m_aggregationLevelVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetLifeCycleStatusVocabulary() const
{
    return m_statusVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetLifeCycleContributionRoleVocabulary() const
{
    return m_contributionRoleVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetEducationalLearningResourceTypeVocabulary() const
{
    return m_learningResourceTypeVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetEducationalIntendedEndUserRoleVocabulary() const
{
    return m_intendedEndUserRoleVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetEducationalContextVocabulary() const
{
    return m_contextVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetEducationalDifficultyVocabulary() const
{
    return m_difficultyVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetRightsCostVocabulary() const
{
    return m_costVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetRightsCopyrightVocabulary() const
{
    return m_copyrightVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetRelationKindVocabulary() const
{
    return m_relationKindVocabulary;
}
QMap<QString, QString> OmbrixLOMV1::obxLOMgetClassificationPurposeVocabulary() const
{
    return m_classificationPurposeVocabulary;
}

// ---- Language-tagged texts ----

void OmbrixLOMV1::obxLOMsetGeneralTitle(QString language, QString title)
{
    // Replaces the title of this language and leaves the others alone. An unknown language is
    // ignored silently, while an empty title is accepted and overwrites the earlier one.
    if (eitherLanguage(&language))
        m_generalTitle.insert(language, QStringList(title));
}

bool OmbrixLOMV1::obxLOMsetGeneralDescription(QString language, QString text)
{
    // Blank text is refused, but accepted text is stored with its surrounding spaces. The language
    // test is the looser eitherLanguage, unlike in obxLOMaddGeneralDescription.
    if (!eitherLanguage(&language) || text.trimmed().isEmpty())
        return false;
    // insert() puts a new list where the old one was, so an index filed under that address would
    // describe texts that are gone. Dropping the indexes of the other languages as well is
    // harmless: a fresh one is made at the next append.
    obxLOMforgetIndexes(m_generalDescription);
    m_generalDescription.insert(language, QStringList(text));
    return true;
}

bool OmbrixLOMV1::obxLOMaddGeneralDescription(QString language, QString text)
{
    // True means that language and text were acceptable. A text already present is not added again
    // but still returns true, since the result of obxLOMappendOnce is not passed on.
    if (!strictLanguage(&language, text))
        return false;
    obxLOMappendOnce(m_generalDescription, language, text);
    return true;
}

// Replaces all keywords of the one language; those in other languages stay.
// obxLOMaddGeneralKeyword extends the list instead.
bool OmbrixLOMV1::obxLOMsetGeneralKeyword(QString language, QString keyword)
{
    if (!strictLanguage(&language, keyword))
        return false;
    obxLOMforgetIndexes(m_generalKeyword);
    m_generalKeyword.insert(language, QStringList(keyword));
    return true;
}

bool OmbrixLOMV1::obxLOMaddGeneralKeyword(QString language, QString keyword)
{
    if (!strictLanguage(&language, keyword))
        return false;
    obxLOMappendOnce(m_generalKeyword, language, keyword);
    return true;
}

// Replaces the texts of one language, dropping the indexes first for the same reason as in
// obxLOMsetGeneralDescription.
bool OmbrixLOMV1::obxLOMsetGeneralCoverage(QString language, QString text)
{
    if (!strictLanguage(&language, text))
        return false;
    obxLOMforgetIndexes(m_generalCoverage);
    m_generalCoverage.insert(language, QStringList(text));
    return true;
}

// Unlike the other language-tagged add methods, this one returns false for a text that is already
// there, so a caller cannot tell a duplicate from a refused language.
bool OmbrixLOMV1::obxLOMaddGeneralCoverage(QString language, QString text)
{
    if (!strictLanguage(&language, text))
        return false;
    // Both are references, to the list inside the map and to the index filed under its address. A
    // copy of the list would have another address and would leave the record unchanged.
    QStringList &texts = m_generalCoverage[language];
    OmbrixLOMTextIndex &index = m_textIndexes[&texts];
    if (index.contains(texts, text))
        return false;
    // Null and empty strings compare equal in Qt, so this clears out both kinds before the real
    // text is added.
    if (index.contains(texts, QString()))
        texts.removeAll(QString()); // the index sees the shorter list
    index.appendUnique(texts, text);
    return true;
}

// Emptiness is tested before the label is converted and the vocabulary after it, since codeOf
// hands unknown input back unchanged. One version is kept per language; a new one replaces it.
bool OmbrixLOMV1::obxLOMsetLifeCycleVersion(QString language, QString text)
{
    if (language.isEmpty() || text.isEmpty())
        return false;
    language = codeOf(language);
    if (!m_languageVocabulary.contains(language))
        return false;
    m_lifeCycleVersion.insert(language, QStringList(text));
    return true;
}

// A label becomes its code, but an unknown language is kept as it stands, as there is no
// vocabulary check here. The range "0-0" counts as no range. A duplicate still returns true.
bool OmbrixLOMV1::obxLOMaddEducationalTypicalAgeRange(QString language, QString range)
{
    language = codeOf(language);
    if (language.isEmpty() || range.isEmpty() || range == QLatin1String("0-0"))
        return false;
    obxLOMappendOnce(m_educationalTypicalAgeRange, language, range);
    return true;
}

bool OmbrixLOMV1::obxLOMaddEducationalDescription(QString language, QString text)
{
    if (!strictLanguage(&language, text))
        return false;
    obxLOMappendOnce(m_educationalDescription, language, text);
    return true;
}

// Gives no result, so a refused language or empty text goes unnoticed by the caller and the
// earlier description remains.
void OmbrixLOMV1::obxLOMsetRightsDescription(QString language, QString text)
{
    if (!eitherLanguage(&language) || text.isEmpty())
        return;
    m_rightsDescription.insert(language, QStringList(text));
}

// Keeps one keyword per language. Nothing appends to this field, so it has no index to drop before
// the insert.
bool OmbrixLOMV1::obxLOMsetClassificationKeyword(QString language, QString keyword)
{
    if (!strictLanguage(&language, keyword))
        return false;
    m_classificationKeyword.insert(language, QStringList(keyword));
    return true;
}

// The language is used as given, with neither label conversion nor vocabulary check; reading back
// needs exactly the same string.
void OmbrixLOMV1::obxLOMaddRelationResourceDescription(QString language, QString text)
{
    obxLOMappendOnce(m_relationResourceDescription, language, text);
}

// Stores under the language exactly as passed and replaces the earlier text. The annotation and
// technical text setters below do the same, and their getters look the language up unconverted
// too.
void OmbrixLOMV1::obxLOMsetClassificationDescription(QString language, QString text)
{
    m_classificationDescription.insert(language, QStringList(text));
}

void OmbrixLOMV1::obxLOMsetAnnotationDescription(QString language, QString text)
{
    m_annotationDescription.insert(language, QStringList(text));
}

void OmbrixLOMV1::obxLOMsetTechnicalLangText1(QString language, QString text)
{
    m_technicalLangText1.insert(language, QStringList(text));
}

void OmbrixLOMV1::obxLOMsetTechnicalLangText2(QString language, QString text)
{
    m_technicalLangText2.insert(language, QStringList(text));
}

// The given string is first tried as it stands, so a title stored under that very key is found
// without a label lookup. Only then is it treated as a label and converted.
QString OmbrixLOMV1::obxLOMgetGeneralTitle(QString language) const
{
    if (m_generalTitle.contains(language))
        return firstText(m_generalTitle, language);
    QString code;
    if (obxLOMkeyOfLabel(m_languageVocabulary, language, &code))
        return firstText(m_generalTitle, code);
    return QString(QLatin1String(""));
}

// An unknown language and a known one without description give the same answer, a list with one
// empty text.
QStringList OmbrixLOMV1::obxLOMgetGeneralDescription(QString language) const
{
    language = codeOf(language);
    if (!m_languageVocabulary.contains(language))
        return QStringList(QString());
    return textsOrOneEmpty(m_generalDescription, language);
}

// Tells two cases apart: an unknown language gives an empty list, a known language without
// keywords a list with one empty text.
QStringList OmbrixLOMV1::obxLOMgetGeneralKeywords(QString language) const
{
    if (!m_languageVocabulary.contains(language)) {
        QString code;
        if (!obxLOMkeyOfLabel(m_languageVocabulary, language, &code))
            return QStringList();
        language = code;
    }
    return textsOrOneEmpty(m_generalKeyword, language);
}

// An unknown language passes through codeOf unchanged, finds no entry and gives the same empty
// text as a language without coverage.
QString OmbrixLOMV1::obxLOMgetGeneralCoverage(QString language) const
{
    return firstText(m_generalCoverage, codeOf(language));
}

QString OmbrixLOMV1::obxLOMgetLifeCycleVersion(QString language) const
{
    return firstText(m_lifeCycleVersion, codeOf(language));
}

QString OmbrixLOMV1::obxLOMgetRightsDescription(QString language) const
{
    // A known code is used directly even if it is also some language's label; the label search
    // runs only for other input.
    if (!m_languageVocabulary.contains(language)) {
        QString code;
        if (!obxLOMkeyOfLabel(m_languageVocabulary, language, &code))
            return QString();
        language = code;
    }
    return firstText(m_rightsDescription, language);
}

// Needs the code: the label that obxLOMaddEducationalTypicalAgeRange accepts is not converted
// here. Texts added under "Français" are read with "fre".
QStringList OmbrixLOMV1::obxLOMgetEducationalTypicalAgeRange(QString language) const
{
    return textsOrOneEmpty(m_educationalTypicalAgeRange, language);
}

QStringList OmbrixLOMV1::obxLOMgetEducationalDescription(QString language) const
{
    return textsOrOneEmpty(m_educationalDescription, language);
}

QString OmbrixLOMV1::obxLOMgetRelationResourceDescription(QString language) const
{
    return firstText(m_relationResourceDescription, language);
}
QString OmbrixLOMV1::obxLOMgetAnnotationDescription(QString language) const
{
    return firstText(m_annotationDescription, language);
}
QString OmbrixLOMV1::obxLOMgetClassificationDescription(QString language) const
{
    return firstText(m_classificationDescription, language);
}
QString OmbrixLOMV1::obxLOMgetClassificationKeyword(QString language) const
{
    return firstText(m_classificationKeyword, language);
}
QString OmbrixLOMV1::obxLOMgetTechnicalLangText1(QString language) const
{
    return firstText(m_technicalLangText1, language);
}
QString OmbrixLOMV1::obxLOMgetTechnicalLangText2(QString language) const
{
    return firstText(m_technicalLangText2, language);
}

// keys() returns the codes in ascending order, not in the order the texts were set. The same goes
// for the other language lists below.
QStringList OmbrixLOMV1::obxLOMgetGeneralTitleLanguages() const
{
    return m_generalTitle.keys();
}
QStringList OmbrixLOMV1::obxLOMgetGeneralDescriptionLanguages() const
{
    return m_generalDescription.keys();
}
QStringList OmbrixLOMV1::obxLOMgetGeneralKeywordLanguages() const
{
    return m_generalKeyword.keys();
}
QStringList OmbrixLOMV1::obxLOMgetGeneralCoverageLanguages() const
{
    return m_generalCoverage.keys();
}
QStringList OmbrixLOMV1::obxLOMgetLifeCycleVersionLanguages() const
{
    return m_lifeCycleVersion.keys();
}
QStringList OmbrixLOMV1::obxLOMgetTechnicalLangText1Languages() const
{
    return m_technicalLangText1.keys();
}
QStringList OmbrixLOMV1::obxLOMgetTechnicalLangText2Languages() const
{
    return m_technicalLangText2.keys();
}
QStringList OmbrixLOMV1::obxLOMgetEducationalTypicalAgeRangeLanguages() const
{
    return m_educationalTypicalAgeRange.keys();
}
QStringList OmbrixLOMV1::obxLOMgetEducationalDescriptionLanguages() const
{
    return m_educationalDescription.keys();
}
QStringList OmbrixLOMV1::obxLOMgetRightsDescriptionLanguages() const
{
    return m_rightsDescription.keys();
}
QStringList OmbrixLOMV1::obxLOMgetRelationResourceDescriptionLanguages() const
{
    return m_relationResourceDescription.keys();
}
QStringList OmbrixLOMV1::obxLOMgetAnnotationDescriptionLanguages() const
{
    return m_annotationDescription.keys();
}
QStringList OmbrixLOMV1::obxLOMgetClassificationDescriptionLanguages() const
{
    return m_classificationDescription.keys();
}
QStringList OmbrixLOMV1::obxLOMgetClassificationKeywordLanguages() const
{
    return m_classificationKeyword.keys();
}

void OmbrixLOMV1::obxLOMclearGeneralDescription()
{
    // The order matters: once the map is cleared there are no lists left to go through, and an old
    // index could later be matched with a new list at the same address.
    obxLOMforgetIndexes(m_generalDescription);
    m_generalDescription.clear();
}
void OmbrixLOMV1::obxLOMclearGeneralKeywords()
{
    obxLOMforgetIndexes(m_generalKeyword);
    m_generalKeyword.clear();
}
void OmbrixLOMV1::obxLOMclearEducationalTypicalAgeRange()
{
    // As with the descriptions, the indexes go first, while the lists that lead to them still
    // exist.
    obxLOMforgetIndexes(m_educationalTypicalAgeRange);
    m_educationalTypicalAgeRange.clear();
}
void OmbrixLOMV1::obxLOMclearEducationalDescription()
{
    obxLOMforgetIndexes(m_educationalDescription);
    m_educationalDescription.clear();
}

// ---- Technical lists and relation resources ----

bool OmbrixLOMV1::obxLOMaddTechnicalFormat(QString format)
{
    // An empty format stops before the index is touched. Otherwise the answer is that of the
    // index, unlike the language-tagged add methods, which return true for duplicates.
    return !format.isEmpty() && obxLOMappendOnce(m_technicalFormats, format);
}
QStringList OmbrixLOMV1::obxLOMgetTechnicalFormat() const
{
    return m_technicalFormats;
}
void OmbrixLOMV1::obxLOMclearTechnicalFormats()
{
    // Clearing keeps the member at the same address, so without this the old index would be used
    // again for the emptied list.
    obxLOMforgetIndex(m_technicalFormats);
    m_technicalFormats.clear();
}

void OmbrixLOMV1::obxLOMaddTechnicalLocation(QString location)
{
    // Blank locations are ignored. Trimming serves the test alone: the location is stored as
    // given, so " a" and "a" count as different.
    if (!location.trimmed().isEmpty())
        obxLOMappendOnce(m_technicalLocations, location);
}

bool OmbrixLOMV1::obxLOMremoveTechnicalLocation(QString location)
{
    if (location.trimmed().isEmpty() || !m_technicalLocations.contains(location))
        return false;
    // removeAll changes the list behind the index's back, so the index has to go; the next append
    // starts a new one.
    obxLOMforgetIndex(m_technicalLocations);
    m_technicalLocations.removeAll(location);
    return true;
}

// Puts the identifier entry in front unless it is already among the locations. With entry "a", the
// list {"b"} is returned as {"a", "b"}, while {"b", "a"} comes back unchanged. The stored list is
// not modified.
QStringList OmbrixLOMV1::obxLOMgetTechnicalLocations() const
{
    QStringList locations;
    if (!m_generalIdentifierEntry.isEmpty() && !m_technicalLocations.contains(m_generalIdentifierEntry))
        locations.append(m_generalIdentifierEntry);
    locations.append(m_technicalLocations);
    return locations;
}

// Catalog and entry are joined into one string, "URI" and "x" giving "URI;x". Duplicates are kept,
// and nothing is escaped.
void OmbrixLOMV1::obxLOMaddRelationResource(QString catalog, QString entry)
{
    m_relationResources.append(catalog + QLatin1Char(';') + entry);
}

// Rebuilds the joined string, so both parts must match exactly. Every copy is removed, since
// adding allows duplicates.
void OmbrixLOMV1::obxLOMremoveRelationResource(QString catalog, QString entry)
{
    const QString text = catalog + QLatin1Char(';') + entry;
    if (!text.trimmed().isEmpty() && m_relationResources.contains(text))
        m_relationResources.removeAll(text);
}
QStringList OmbrixLOMV1::obxLOMgetRelationResources() const
{
    return m_relationResources;
}

// ---- Contributions and entities ----

bool OmbrixLOMV1::obxLOMaddLifeCycleContribution(QString role, vCard entity, QDate date)
{
    // Converts a label to its key and leaves the remaining work to
    // obxLOMinsertLifeCycleContribution, which expects a key.
    QString key;
    if (!obxLOMkeyOrLabel(m_contributionRoleVocabulary, role, &key))
        return false;
    return obxLOMinsertLifeCycleContribution(key, entity, date);
}

// Does not check roleKey against the vocabulary, so the caller must pass a key without a colon. An
// entity without a formatted name is refused before anything is changed.
bool OmbrixLOMV1::obxLOMinsertLifeCycleContribution(QString roleKey, vCard entity, QDate date)
{
    if (entity.formattedName().isEmpty())
        return false;
    // The entity is made known before the duplicate test, so it is registered even when this
    // contribution already lists it.
    rememberEntity(entity);
    // The date has to be settled before the key is built, as it is part of it. A missing date
    // becomes today, so stored keys carry a real date.
    if (!date.isValid())
        date = QDate::currentDate();
    const QString key = dateKey(roleKey, date);
    // Hashed: a contribution of thousands of entities was compared entity by entity.
    return m_contributionIndexes[key].appendUnique(m_lifeCycleContributions[key], entity);
}

// Needs the date under which the contribution is stored. An invalid date is not replaced by today
// as on insertion; its key ends at the colon and matches none of the keys made there.
bool OmbrixLOMV1::obxLOMremoveLifeCycleContribution(QString roleKey, vCard entity, QDate date)
{
    const QString key = dateKey(roleKey, date);
    auto it = m_lifeCycleContributions.find(key);
    if (it == m_lifeCycleContributions.end() || !it.value().contains(entity))
        return false;
    // The index shares the list's key and would still count the removed entity as present,
    // blocking a later insertion of the same card.
    m_contributionIndexes.remove(key);
    it.value().removeAll(entity);
    return true;
}

QStringList OmbrixLOMV1::obxLOMgetLifeCycleContributionRoles() const
{
    QStringList roles;
    for (auto it = m_lifeCycleContributions.constBegin(); it != m_lifeCycleContributions.constEnd(); ++it) {
        // Takes the part before the first colon. A role with several dates has several keys, hence
        // the duplicate test below.
        const QString role = it.key().section(QLatin1Char(':'), 0, 0);
        if (!roles.contains(role))
            roles.append(role);
    }
    return roles;
}

QList<QDate> OmbrixLOMV1::obxLOMgetLifeCycleContributionDates(QString role)
{
    // Accepts a label first and a key second. An unknown role leaves the key empty, which matches
    // no entry stored under a real role, so the result is an empty list.
    QString key;
    if (!obxLOMkeyOfLabel(m_contributionRoleVocabulary, role, &key))
        key = m_contributionRoleVocabulary.contains(role) ? role : QString();
    QList<QDate> dates;
    for (auto it = m_lifeCycleContributions.constBegin(); it != m_lifeCycleContributions.constEnd(); ++it) {
        // In "author:2009-03-07" the colon is at 6: left(6) is "author" and mid(7) is
        // "2009-03-07".
        const int colon = it.key().indexOf(QLatin1Char(':'));
        if (it.key().left(colon) == key)
            dates.append(obxLOMparseIsoDate(it.key().mid(colon + 1)));
    }
    return dates;
}

// Needs the role key and the exact date. A role that is empty, a key that is absent and a list
// emptied by removals lead to the same result, one placeholder card, so the list returned is not
// empty.
QList<vCard> OmbrixLOMV1::obxLOMgetLifeCycleContributionEntities(QString roleKey, QDate date) const
{
    if (!roleKey.isEmpty()) {
        const QList<vCard> entities = m_lifeCycleContributions.value(dateKey(roleKey, date));
        if (!entities.isEmpty())
            return entities;
    }
    return QList<vCard>() << placeholderEntity();
}

// Accepts a label, not a key. Without a matching contribution it returns today's date, so the
// result is valid but does not prove that a contribution exists.
QDate OmbrixLOMV1::obxLOMgetLifeCycleContributionLastDate(QString roleLabel) const
{
    QString key;
    QDate last;
    if (obxLOMkeyOfLabel(m_contributionRoleVocabulary, roleLabel, &key)) {
        for (auto it = m_lifeCycleContributions.constBegin(); it != m_lifeCycleContributions.constEnd(); ++it) {
            const int colon = it.key().indexOf(QLatin1Char(':'));
            if (it.key().left(colon) != key)
                continue;
            const QDate d = obxLOMparseIsoDate(it.key().mid(colon + 1));
            // The first valid date is taken as it is, later ones only if they are greater; dates
            // that fail to parse are passed over.
            if (d.isValid() && (!last.isValid() || d > last))
                last = d;
        }
    }
    return last.isValid() ? last : QDate::currentDate();
}

// The placeholder comes first, so known entities start at position 1 of the returned list.
QList<vCard> OmbrixLOMV1::obxLOMgetEntities() const
{
    return QList<vCard>() << placeholderEntity() << m_knownEntities;
}

// Searches in list order, so of two different cards with the same formatted name the earlier one
// is returned. No match gives an empty card, not the placeholder.
vCard OmbrixLOMV1::obxLOMgetEntity(QString formattedName) const
{
    for (const vCard &card : m_knownEntities)
        if (card.formattedName() == formattedName)
            return card;
    return vCard();
}

// ---- Classification ----

bool OmbrixLOMV1::obxLOMaddClassification(QString purpose, LangString source, QString taxonId, LangString taxonEntry)
{
    // A key or label becomes the prefixed form, "discipline" giving "LOMv1.0;discipline". A
    // purpose that already starts with "ScoLOMFRv1.0" is kept whole; anything else is refused
    // before the open path is touched.
    QString key;
    QString purposeValue;
    if (obxLOMkeyOrLabel(m_classificationPurposeVocabulary, purpose, &key))
        purposeValue = lomSourceValue(key);
    else if (purpose.startsWith(QLatin1String("ScoLOMFRv1.0")))
        purposeValue = purpose;
    else
        return false;

    // Consecutive calls usually add taxa of one purpose and source. The path stays open for them,
    // so looking up the nested tables and turning the source into text happen once per path rather
    // than once per taxon.
    if (!m_taxonPath.open || m_taxonPath.purpose != purposeValue || !(m_taxonPath.source == source)) {
        // Must come before the fields are overwritten: the taxa of the previous path exist only in
        // m_taxonPath while it is open.
        closeTaxonPath();
        m_taxonPath.open = true;
        m_taxonPath.purpose = purposeValue;
        m_taxonPath.source = source;
        // The source in text form is the key of the inner table; the map form is kept beside it
        // for the comparison above.
        m_taxonPath.sourceText = obxLOMwriteTaxonLines(source);
        // Taken out, so that adding to them copies nothing.
        m_taxonPath.taxa = m_classifications[purposeValue].take(m_taxonPath.sourceText);
        // Taxa merged during an earlier opening of this path are fetched as well, so that further
        // languages join them instead of starting again from the older text.
        const auto paths = m_mergedTaxa.find(purposeValue);
        if (paths != m_mergedTaxa.end())
            m_taxonPath.merged = paths->take(m_taxonPath.sourceText);
    }

    // Looked up before the plain taxa because an id found here is there too, with text that is out
    // of date until writePendingTaxa runs.
    const auto merged = m_taxonPath.merged.find(taxonId);
    if (merged != m_taxonPath.merged.end()) {
        obxLOMmergeTaxonLines(merged.value(), taxonEntry);
        return true;
    }
    // First call for id "t1" with {fre: A}: stored as the text "fre;A". Second call with {eng: B}:
    // the text is parsed, merged to {fre: A, eng: B} and kept in merged. From the third call on
    // the lookup above finds it, so the text is not parsed again.
    const auto it = m_taxonPath.taxa.constFind(taxonId);
    if (it == m_taxonPath.taxa.constEnd()) {
        m_taxonPath.taxa.insert(taxonId, obxLOMwriteTaxonLines(taxonEntry));
    } else {
        // A taxon written in two languages comes back as two taxa with one id: the new
        // languages replace their own lines and leave the others in place.
        LangString lines;
        obxLOMparseTaxonLines(lines, it.value());
        obxLOMmergeTaxonLines(lines, taxonEntry);
        // Kept as a map and not written back to taxa at once; the text is made a single time,
        // however many languages follow.
        m_taxonPath.merged.insert(taxonId, lines);
    }
    return true;
}

void OmbrixLOMV1::closeTaxonPath()
{
    if (!m_taxonPath.open)
        return;
    // Puts back what was taken out on opening, together with the additions. Replacing the entry
    // loses nothing, since take() had removed it.
    m_classifications[m_taxonPath.purpose].insert(m_taxonPath.sourceText, m_taxonPath.taxa);
    // Paths without a repeated taxon leave no entry in the merge table.
    if (!m_taxonPath.merged.isEmpty())
        m_mergedTaxa[m_taxonPath.purpose].insert(m_taxonPath.sourceText, m_taxonPath.merged);
    // A default TaxonPath has to count as closed: the next obxLOMaddClassification then opens its
    // path anew, and a second call here does nothing.
    m_taxonPath = TaxonPath();
}

void OmbrixLOMV1::writePendingTaxa()
{
    // Has to be first: the open path may hold both plain and merged taxa that are not in the
    // tables yet.
    closeTaxonPath();
    for (auto purpose = m_mergedTaxa.constBegin(); purpose != m_mergedTaxa.constEnd(); ++purpose) {
        // These are references on purpose; with plain auto the merged texts would go into copies
        // and be lost.
        auto &paths = m_classifications[purpose.key()];
        for (auto path = purpose.value().constBegin(); path != purpose.value().constEnd(); ++path) {
            auto &taxa = paths[path.key()];
            // Overwrites the text left from the taxon's first appearance with the merged one.
            // Other taxa of the path are not touched.
            for (auto taxon = path.value().constBegin(); taxon != path.value().constEnd(); ++taxon)
                taxa.insert(taxon.key(), obxLOMwriteTaxonLines(taxon.value()));
        }
    }
    // The texts are now complete. If one of these ids is added again, it is parsed from its text
    // once more.
    m_mergedTaxa.clear();
}

// Although const, this closes the open path and updates the tables. Further taxa may be added
// afterwards; the next call of obxLOMaddClassification takes its path out again.
OmbrixLOMClassifications OmbrixLOMV1::obxLOMgetClassifications() const
{
    // The pending taxa are part of the table; writing them changes nothing a reader sees.
    const_cast<OmbrixLOMV1 *>(this)->writePendingTaxa();
    return m_classifications;
}
void OmbrixLOMV1::obxLOMclearClassifications()
{
    // Dropped and not closed: closing would put the open path's taxa into the table, and leaving
    // it open would bring them back at the next read.
    m_taxonPath = TaxonPath();
    m_mergedTaxa.clear();
    m_classifications.clear();
}

// ---- Indexed tables ----

QString OmbrixLOMV1::obxLOMgetIndexedText(int index)
{
    return m_indexedTexts[index];
}
int OmbrixLOMV1::obxLOMgetIndexedTextCount() const
{
    return m_indexedTexts.size();
}

// Compares texts one by one and returns the first index that matches, or the same -1 as
// obxLOMgetInvalidIndex when there is none.
int OmbrixLOMV1::obxLOMgetIndexOfText(QString text) const
{
    for (auto it = m_indexedTexts.constBegin(); it != m_indexedTexts.constEnd(); ++it)
        if (it.value() == text)
            return it.key();
    return -1;
}
int OmbrixLOMV1::obxLOMgetInvalidIndex() const
{
    return -1;
}

void OmbrixLOMV1::obxLOMinsertIndexedLangText(int position, QString language, QString text)
{
    // Out-of-range positions would corrupt the list; they are ignored.
    if (position < 0 || position > m_indexedLangTexts.size())
        return;
    // Creates a new entry with a single language at that position and moves later entries up by
    // one. A position equal to the size appends.
    LangString entry;
    entry.insert(language, QStringList(text));
    m_indexedLangTexts.insert(position, entry);
}

// value() gives an empty map for a position outside the list, so such a position reads like a
// missing language.
QString OmbrixLOMV1::obxLOMgetIndexedLangText(int position, QString language) const
{
    return firstText(m_indexedLangTexts.value(position), language);
}

QStringList OmbrixLOMV1::obxLOMgetIndexedLangTextLanguages(int position) const
{
    return m_indexedLangTexts.value(position).keys();
}
int OmbrixLOMV1::obxLOMgetIndexedLangTextCount() const
{
    return m_indexedLangTexts.size();
}

// Extends the text in the cell rather than replacing it: "ab" followed by "cd" gives "abcd". A row
// or cell that does not exist yet is created empty first.
void OmbrixLOMV1::obxLOMappendIndexedTableText(int first, int second, QString text)
{
    m_indexedTextTable[first][second].append(text);
}

int OmbrixLOMV1::obxLOMgetIndexedTableCount(int first)
{
    return m_indexedTextTable[first].size();
}

QString OmbrixLOMV1::obxLOMgetIndexedTableText(int first, int second)
{
    if (m_indexedTextTable.isEmpty())
        return QString(QLatin1String(""));
    return m_indexedTextTable[first][second];
}

// Creates row and cell on demand and replaces the text of this one language; other languages in
// the cell stay.
void OmbrixLOMV1::obxLOMsetIndexedLangTableText(int first, int second, QString language, QString text)
{
    m_indexedLangTextTable[first][second].insert(language, QStringList(text));
}

QString OmbrixLOMV1::obxLOMgetIndexedLangTableText(int first, int second, QString language)
{
    return firstText(m_indexedLangTextTable[first][second], language);
}

QStringList OmbrixLOMV1::obxLOMgetIndexedLangTableLanguages(int first, int second)
{
    return m_indexedLangTextTable[first][second].keys();
}

// ---- Record ----

bool OmbrixLOMV1::obxLOMclear()
{
    // Lists and indexes are emptied in the same call. An index that outlived its list would take
    // the texts or entities of the next record for ones already present.
    m_knownEntities.clear();
    m_knownEntityIndex.clear();
    m_contributionIndexes.clear();
    m_textIndexes.clear();
    // Null document and elements let go of the tree of the previous record, so that nothing is
    // appended to it by mistake.
    m_domDocument = QDomDocument();
    m_domRoot = QDomElement();
    m_domCurrentCategory = QDomElement();

    m_generalIdentifierCatalog.clear();
    m_generalIdentifierEntry.clear();
    m_generalTitle.clear();
    m_generalLanguages.clear();
    m_generalDescription.clear();
    m_generalKeyword.clear();
    m_generalCoverage.clear();
    m_generalStructure.clear();
    m_generalAggregationLevel.clear();
    m_lifeCycleVersion.clear();
    m_lifeCycleStatus.clear();
    m_lifeCycleContributions.clear();
    m_metaMetadataText1.clear();
    m_metaMetadataText2.clear();
    m_metaMetadataText3.clear();
    m_metaMetadataText4.clear();
    m_metaMetadataText5.clear();
    m_metaMetadataText6.clear();
    m_metaMetadataText7.clear();
    m_technicalFormats.clear();
    m_technicalSize = QString();
    m_technicalLocations.clear();
    m_technicalText1.clear();
    m_technicalText2.clear();
    m_technicalText3.clear();
    m_technicalText4.clear();
    m_technicalLangText1.clear();
    m_technicalLangText2.clear();
    m_technicalDuration.clear();
    m_educationalInteractivityType.clear();
    m_educationalLearningResourceTypes.clear();
    m_educationalInteractivityLevel.clear();
    m_educationalSemanticDensity.clear();
    m_educationalIntendedEndUserRoles.clear();
    m_educationalContexts.clear();
    m_educationalTypicalAgeRange.clear();
    m_educationalDifficulty.clear();
    m_educationalDescription.clear();
    m_educationalLanguages.clear();
    m_rightsCost.clear();
    m_rightsCopyrightAndOtherRestrictions.clear();
    m_rightsDescription.clear();
    m_relationKind.clear();
    m_relationResources.clear();
    m_relationResourceDescription.clear();
    m_annotationDescription.clear();
    m_indexedTexts.clear();
    m_indexedLangTexts.clear();
    m_indexedTextTable.clear();
    m_indexedLangTextTable.clear();
    m_classificationDescription.clear();
    m_classificationKeyword.clear();
    // There is no failure path; the result is constant.
    return true;
}
