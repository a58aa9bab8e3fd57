/*
 * Adds the French profile to the LOM record: its vocabularies, its own fields, and their export to
 * and import from XML. Values are checked against a vocabulary of untranslated keys and most are
 * stored as source and key joined by a semicolon; where a field also exists in the base record, a
 * value unknown to the French list is passed on to the base class. Export and import let the base
 * class handle its part of a category first, then add or read the "lomfr:" elements. Labels are
 * translated when the vocabularies are built, so these must be rebuilt after a change of language.
 */
#include "ombrixlomfrv1.h"

#include "ombrixlomdates.h"
#include "ombrixlomnamespaces.h"

#include <QCoreApplication>

namespace {

const char *const kSource = "LOMFRv1.0";

// QT_TRANSLATE_NOOP only marks the text for extraction; the translation is looked up each time the
// vocabularies are built.
const char *const kNotFilled = QT_TRANSLATE_NOOP("QObject", "Non renseigné");

// Builds the stored form of a French value: "animer" becomes "LOMFRv1.0;animer". Duplicate checks
// compare this whole form, so a value must go through here before it is searched for or appended.
QString frValue(const QString &key)
{
    return QLatin1String(kSource) + QLatin1Char(';') + key;
}

} // namespace

OmbrixLOMFrV1::OmbrixLOMFrV1()
    : m_elementPrefixFr(QStringLiteral("lomfr:"))
{
    buildVocabularies();
}

// Refreshes the labels only. Values already stored hold keys, not labels, so they stay valid in
// the new language.
void OmbrixLOMFrV1::obxLOMretranslateVocabularies()
{
    OmbrixLOMV1::obxLOMretranslateVocabularies();
    buildVocabularies();
}

void OmbrixLOMFrV1::buildVocabularies()
{
    // Each text is both the key that is checked and stored and the source text of its translation.
    // Changing its spelling makes the adders refuse the old form and detaches it from existing
    // translations.
    m_documentTypeVocabulary = obxLOMtranslatedKeys({
        QT_TRANSLATE_NOOP("QObject", "collection"),
        QT_TRANSLATE_NOOP("QObject", "ensemble de données"),
        QT_TRANSLATE_NOOP("QObject", "image"),
        QT_TRANSLATE_NOOP("QObject", "image en mouvement"),
        QT_TRANSLATE_NOOP("QObject", "image fixe"),
        QT_TRANSLATE_NOOP("QObject", "logiciel"),
        QT_TRANSLATE_NOOP("QObject", "objet physique"),
        QT_TRANSLATE_NOOP("QObject", "ressource interactive"),
        QT_TRANSLATE_NOOP("QObject", "service"),
        QT_TRANSLATE_NOOP("QObject", "son"),
        QT_TRANSLATE_NOOP("QObject", "texte"),
        QT_TRANSLATE_NOOP("QObject", "évènement"),
    });

    // "contributeur" is a LOM-FR token shown as it stands.
    m_contributionRoleVocabularyFr.insert(QString(QLatin1String("")),
                                          QCoreApplication::translate("QObject", kNotFilled));
    // Inserted rather than assigned as a whole map: inserting an existing key replaces its label,
    // so a rebuild adds no second entry.
    m_contributionRoleVocabularyFr.insert(QStringLiteral("contributeur"), QStringLiteral("contributeur"));

    m_activityVocabulary = obxLOMtranslatedKeys({
        QT_TRANSLATE_NOOP("QObject", "animer"),        QT_TRANSLATE_NOOP("QObject", "apprendre"),
        QT_TRANSLATE_NOOP("QObject", "collaborer"),    QT_TRANSLATE_NOOP("QObject", "communiquer"),
        QT_TRANSLATE_NOOP("QObject", "coopérer"),      QT_TRANSLATE_NOOP("QObject", "créer"),
        QT_TRANSLATE_NOOP("QObject", "lire"),          QT_TRANSLATE_NOOP("QObject", "observer"),
        QT_TRANSLATE_NOOP("QObject", "organiser"),     QT_TRANSLATE_NOOP("QObject", "produire"),
        QT_TRANSLATE_NOOP("QObject", "publier"),       QT_TRANSLATE_NOOP("QObject", "rechercher"),
        QT_TRANSLATE_NOOP("QObject", "s'auto-former"), QT_TRANSLATE_NOOP("QObject", "s'exercer"),
        QT_TRANSLATE_NOOP("QObject", "s'informer"),    QT_TRANSLATE_NOOP("QObject", "s'évaluer"),
        QT_TRANSLATE_NOOP("QObject", "se former"),     QT_TRANSLATE_NOOP("QObject", "simuler"),
        QT_TRANSLATE_NOOP("QObject", "échanger"),
    });

    m_learningResourceTypeVocabularyFr = obxLOMtranslatedKeys({
        QT_TRANSLATE_NOOP("QObject", "animation"),
        QT_TRANSLATE_NOOP("QObject", "démonstration"),
        QT_TRANSLATE_NOOP("QObject", "glossaire"),
        QT_TRANSLATE_NOOP("QObject", "guide"),
        QT_TRANSLATE_NOOP("QObject", "matériel de référence"),
        QT_TRANSLATE_NOOP("QObject", "méthodologie"),
        QT_TRANSLATE_NOOP("QObject", "outil"),
        QT_TRANSLATE_NOOP("QObject", "scénario pédagogique"),
        QT_TRANSLATE_NOOP("QObject", "tutoriel"),
        QT_TRANSLATE_NOOP("QObject", "évaluation"),
    });

    // Unlike the other lists built by obxLOMtranslatedKeys() here, this one also gets an entry
    // labelled as not filled in.
    m_contextVocabularyFr = obxLOMtranslatedKeys(
        {
            QT_TRANSLATE_NOOP("QObject", "doctorat"),
            QT_TRANSLATE_NOOP("QObject", "enseignement primaire"),
            QT_TRANSLATE_NOOP("QObject", "enseignement secondaire"),
            QT_TRANSLATE_NOOP("QObject", "formation continue"),
            QT_TRANSLATE_NOOP("QObject", "formation en entreprise"),
            QT_TRANSLATE_NOOP("QObject", "licence"),
            QT_TRANSLATE_NOOP("QObject", "master"),
        },
        kNotFilled);

    // The first key begins with a space: that is the token as earlier documents carry it.
    m_relationKindVocabularyFr = obxLOMtranslatedKeys({
        QT_TRANSLATE_NOOP("QObject", " a pour prérequis"),
        QT_TRANSLATE_NOOP("QObject", "est associée à"),
        QT_TRANSLATE_NOOP("QObject", "est la localisation de"),
        QT_TRANSLATE_NOOP("QObject", "est la traduction de"),
        QT_TRANSLATE_NOOP("QObject", "est prérequis de"),
        QT_TRANSLATE_NOOP("QObject", "fait l'objet d'une localisation"),
        QT_TRANSLATE_NOOP("QObject", "fait l'objet d'une traduction"),
    });
}

OmbrixLOMFrV1::~OmbrixLOMFrV1() = default;

// The result is ordered by key, as QMap sorts it, not by the order of the list passed in. A key
// without an installed translation is its own label.
QMap<QString, QString> OmbrixLOMFrV1::obxLOMtranslatedKeys(std::initializer_list<const char *> keys,
                                                           const char *emptyLabel)
{
    QMap<QString, QString> map;
    if (emptyLabel)
        map.insert(QString(QLatin1String("")), QCoreApplication::translate("QObject", emptyLabel));
    // The keys hold accented letters, so they are decoded as UTF-8 explicitly.
    for (const char *key : keys)
        map.insert(QString::fromUtf8(key), QCoreApplication::translate("QObject", key));
    return map;
}

// ---- Accessors ----

QStringList OmbrixLOMFrV1::obxLOMgetGeneralDocumentTypes() const
{
    return m_generalDocumentTypes;
}
QMap<QString, QString> OmbrixLOMFrV1::obxLOMgetGeneralDocumentTypeVocabulary() const
{
    return m_documentTypeVocabulary;
}
QMap<QString, QString> OmbrixLOMFrV1::obxLOMgetLifeCycleContributionRoleVocabularyFr() const
{
    return m_contributionRoleVocabularyFr;
}
QStringList OmbrixLOMFrV1::obxLOMgetEducationalActivities() const
{
    return m_educationalActivities;
}
QMap<QString, QString> OmbrixLOMFrV1::obxLOMgetEducationalActivityVocabulary() const
{
    return m_activityVocabulary;
}
QMap<QString, QString> OmbrixLOMFrV1::obxLOMgetEducationalLearningResourceTypeVocabularyFr() const
{
    return m_learningResourceTypeVocabularyFr;
}
QMap<QString, QString> OmbrixLOMFrV1::obxLOMgetEducationalContextVocabularyFr() const
{
    return m_contextVocabularyFr;
}
QMap<QString, QString> OmbrixLOMFrV1::obxLOMgetRelationKindVocabularyFr() const
{
    return m_relationKindVocabularyFr;
}
QMap<QString, QString> OmbrixLOMFrV1::obxLOMgetClassificationPurposeVocabularyFr() const
{
    return m_classificationPurposeVocabularyFr;
}

// A language without credits gives a list holding one null string, not an empty list, so the first
// entry can be read without a check. The size of the result therefore does not tell whether a
// credit exists.
QStringList OmbrixLOMFrV1::obxLOMgetEducationalCredit(QString language) const
{
    const QStringList credits = m_educationalCredits.value(language);
    return credits.isEmpty() ? QStringList(QString()) : credits;
}

QStringList OmbrixLOMFrV1::obxLOMgetEducationalCreditLanguages() const
{
    // Language codes in sorted order, since they are the keys of a map.
    return m_educationalCredits.keys();
}

// ---- Adders ----

bool OmbrixLOMFrV1::obxLOMaddGeneralDocumentType(QString key)
{
    // Only the exact key is accepted here, not its translated label.
    if (!m_documentTypeVocabulary.contains(key))
        return false;
    const QString stored = frValue(key);
    // A repeated type is not stored twice but still counts as success; false is kept for keys
    // outside the vocabulary.
    if (!m_generalDocumentTypes.contains(stored))
        m_generalDocumentTypes.append(stored);
    return true;
}

bool OmbrixLOMFrV1::obxLOMaddEducationalActivity(QString value)
{
    // As for document types, the untranslated key is required and a label that differs from it is
    // refused.
    if (!m_activityVocabulary.contains(value))
        return false;
    const QString stored = frValue(value);
    if (!m_educationalActivities.contains(stored))
        m_educationalActivities.append(stored);
    return true;
}

// Accepts the language as a code or as its label in the current vocabulary; the credit is filed
// under the code in both cases. An empty text or an unknown language changes nothing and returns
// false.
bool OmbrixLOMFrV1::obxLOMaddEducationalCredit(QString language, QString text)
{
    QString code;
    if (obxLOMkeyOfLabel(m_languageVocabulary, language, &code))
        language = code;
    if (language.isEmpty() || text.isEmpty() || !m_languageVocabulary.contains(language))
        return false;
    obxLOMappendOnce(m_educationalCredits, language, text);
    return true;
}

bool OmbrixLOMFrV1::obxLOMaddEducationalLearningResourceType(QString value)
{
    // The French list is asked first, so a key found in both vocabularies is stored with the
    // French source. For any other value the base class decides, and its answer is returned.
    if (!m_learningResourceTypeVocabularyFr.contains(value))
        return OmbrixLOMV1::obxLOMaddEducationalLearningResourceType(value);
    const QString stored = frValue(value);
    if (!m_educationalLearningResourceTypes.contains(stored))
        m_educationalLearningResourceTypes.append(stored);
    return true;
}

bool OmbrixLOMFrV1::obxLOMaddEducationalContext(QString value)
{
    QString key;
    // A label is tried first, then the key itself, and only then the base vocabulary. If
    // "doctorat" is labelled "PhD", both texts end up as "LOMFRv1.0;doctorat".
    if (!obxLOMkeyOfLabel(m_contextVocabularyFr, value, &key)) {
        if (!m_contextVocabularyFr.contains(value))
            return OmbrixLOMV1::obxLOMaddEducationalContext(value);
        key = value;
    }
    const QString stored = frValue(key);
    if (!m_educationalContexts.contains(stored))
        m_educationalContexts.append(stored);
    return true;
}

bool OmbrixLOMFrV1::obxLOMsetRelationKind(QString value)
{
    // The match is exact, so the key that begins with a space is recognised only with that space.
    if (!m_relationKindVocabularyFr.contains(value))
        return OmbrixLOMV1::obxLOMsetRelationKind(value);
    // A record holds one relation kind here, so a new value replaces the former one.
    m_relationKind = frValue(value);
    return true;
}

// Turns a label or a key into the key. An empty result means the role is not a French one, and the
// callers then leave the role to the base class.
QString OmbrixLOMFrV1::roleKeyFr(const QString &role) const
{
    QString key;
    if (obxLOMkeyOfLabel(m_contributionRoleVocabularyFr, role, &key))
        return key;
    return m_contributionRoleVocabularyFr.contains(role) ? role : QString();
}

bool OmbrixLOMFrV1::obxLOMaddLifeCycleContribution(QString role, vCard entity, QDate date)
{
    const QString key = roleKeyFr(role);
    if (key.isEmpty())
        return OmbrixLOMV1::obxLOMaddLifeCycleContribution(role, entity, date);
    // The key is passed on, never the label, so that contributions are found again after a change
    // of language.
    return obxLOMinsertLifeCycleContribution(key, entity, date);
}

// Gives one date for each matching contribution, in the order of the map's keys. It must resolve
// the role as obxLOMaddLifeCycleContribution() does, or stored entries would not be found.
QList<QDate> OmbrixLOMFrV1::obxLOMgetLifeCycleContributionDates(QString role)
{
    const QString key = roleKeyFr(role);
    if (key.isEmpty())
        return OmbrixLOMV1::obxLOMgetLifeCycleContributionDates(role);
    QList<QDate> dates;
    // The map keys carry the date after the role: "contributeur:2024-03-05" without its prefix
    // leaves "2024-03-05", which is parsed to 5 March 2024.
    const QString prefix = key + QLatin1Char(':');
    for (auto it = m_lifeCycleContributions.constBegin(); it != m_lifeCycleContributions.constEnd(); ++it) {
        if (!it.key().contains(key))
            continue;
        QString rest = it.key();
        rest.remove(prefix);
        // A remainder that is not a date in that form still adds an entry, an invalid QDate, so
        // callers should check isValid().
        dates.append(obxLOMparseIsoDate(rest));
    }
    return dates;
}

// ---- Clearing ----

void OmbrixLOMFrV1::obxLOMclearEducationalActivities()
{
    m_educationalActivities.clear();
}
void OmbrixLOMFrV1::obxLOMclearEducationalCredit()
{
    // The look-up indexes go together with the lists they describe; positions kept from the old
    // lists would not fit credits added later.
    obxLOMforgetIndexes(m_educationalCredits);
    m_educationalCredits.clear();
}
void OmbrixLOMFrV1::obxLOMclearLifeCycleContributions()
{
    m_lifeCycleContributions.clear();
}

// ---- XML ----

QDomElement OmbrixLOMFrV1::obxLOMwriteFrRoot()
{
    obxLOMstartDocument();
    QDomElement root = m_domDocument.createElement(QStringLiteral("lomfr:lom"));
    root.setAttribute(QStringLiteral("xmlns:lom"), QLatin1String(OmbrixLOMNamespaces::lom()));
    root.setAttribute(QStringLiteral("xmlns:lomfr"), QLatin1String(OmbrixLOMNamespaces::lomfr()));
    root.setAttribute(QStringLiteral("xmlns:xsi"), QLatin1String(OmbrixLOMNamespaces::xsi()));
    // The attribute is a pair separated by a space: the namespace, then the place of its schema.
    root.setAttribute(QStringLiteral("xsi:schemaLocation"),
                      QLatin1String(OmbrixLOMNamespaces::lom()) + QLatin1Char(' ')
                          + QLatin1String(OmbrixLOMNamespaces::lomSchemaLocation()));
    m_domDocument.appendChild(root);
    m_domRoot = root;
    // The former category belongs to the previous document; a null element keeps later steps from
    // appending to it.
    m_domCurrentCategory = QDomElement();
    return root;
}

// QDomElement is a handle to a shared node, so appending through the parent changes the document
// itself. An empty list adds nothing.
void OmbrixLOMFrV1::obxLOMappendVocabularyElements(QDomElement &parent, const QString &prefix, const QString &localName,
                                                   const QStringList &values)
{
    for (const QString &value : values)
        parent.appendChild(obxLOMcreateVocabularyElement(prefix, localName, value));
}

// Returns an empty array, before any category is written, when the identifier's catalog or entry
// is missing. Callers can tell a refused export by that.
QByteArray OmbrixLOMFrV1::obxLOMexportAsByteArray()
{
    // A LOM-FR record must be identified before it is written.
    if (m_generalIdentifierCatalog.isEmpty() || m_generalIdentifierEntry.isEmpty())
        return QByteArray();
    obxLOMwriteAllCategories(true);
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMFrV1::obxLOMexportRoot()
{
    obxLOMwriteFrRoot();
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMFrV1::obxLOMexportGeneral()
{
    // Must come first: it leaves the general category as the current one, and the document types
    // are appended there after the base elements.
    OmbrixLOMV1::obxLOMexportGeneral();
    obxLOMappendVocabularyElements(m_domCurrentCategory, m_elementPrefixFr, QStringLiteral("documentType"),
                                   m_generalDocumentTypes);
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMFrV1::obxLOMexportEducational()
{
    OmbrixLOMV1::obxLOMexportEducational();
    // Without activities or credits the category is left as the base class wrote it.
    if (m_educationalActivities.isEmpty() && m_educationalCredits.isEmpty())
        return obxLOMdocumentBytes();
    QDomElement educational = obxLOMeducationalCategory();
    obxLOMappendVocabularyElements(educational, m_elementPrefixFr, QStringLiteral("activity"), m_educationalActivities);
    for (auto it = m_educationalCredits.constBegin(); it != m_educationalCredits.constEnd(); ++it) {
        // Each text gets a credit element of its own, with one string child that carries the
        // language: two texts under "fr" give two credit elements, not one with two strings.
        for (const QString &text : it.value()) {
            QDomElement credit = obxLOMcreateElement(m_elementPrefixFr + QLatin1String("credit"));
            QDomElement string = obxLOMcreateElement(m_elementPrefixFr + QLatin1String("string"), text);
            string.setAttribute(QStringLiteral("language"), it.key());
            credit.appendChild(string);
            educational.appendChild(credit);
        }
    }
    return obxLOMdocumentBytes();
}

// Reads the base fields, then the document types. Types outside the vocabulary are skipped
// silently, and the result is true in either case.
bool OmbrixLOMFrV1::obxLOMimportGeneral(QDomElement element)
{
    OmbrixLOMV1::obxLOMimportGeneral(element);
    // Tags are compared as written, prefix included, so only elements spelled "lomfr:documentType"
    // are found.
    const QString name = m_elementPrefixFr + QLatin1String("documentType");
    const QString value = m_elementPrefixFr + QLatin1String("value");
    for (QDomElement child = element.firstChildElement(name); !child.isNull(); child = child.nextSiblingElement(name)) {
        const QDomElement v = child.firstChildElement(value);
        // Only the value is read; the adder puts the source in front again, so what is stored has
        // the same form as a type added by hand.
        if (!v.isNull())
            obxLOMaddGeneralDocumentType(v.text());
    }
    return true;
}

bool OmbrixLOMFrV1::obxLOMimportEducational(QDomElement element)
{
    OmbrixLOMV1::obxLOMimportEducational(element);
    const QString activity = m_elementPrefixFr + QLatin1String("activity");
    const QString credit = m_elementPrefixFr + QLatin1String("credit");
    const QString value = m_elementPrefixFr + QLatin1String("value");
    const QString string = m_elementPrefixFr + QLatin1String("string");
    // One pass over all children, so activities and credits may be mixed; each list keeps its
    // document order, and other tags are passed over.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == activity) {
            const QString text = child.firstChildElement(value).text();
            obxLOMaddEducationalActivity(text.isNull() ? QString(QLatin1String("")) : text);
        } else if (child.tagName() == credit) {
            // Only the first string of a credit is read. If there is none, the null element gives
            // empty texts and the adder refuses them.
            const QDomElement s = child.firstChildElement(string);
            obxLOMaddEducationalCredit(s.attribute(QStringLiteral("language")), s.text());
        }
    }
    return true;
}
