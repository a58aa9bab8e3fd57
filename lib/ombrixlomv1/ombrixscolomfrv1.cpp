/*
 * Extends the French LOM profile with the ScoLOMFR vocabularies, fields and XML elements.
 * Vocabularies map an untranslated key to a label in the current language; they are built after
 * the base class has set up its own and rebuilt when the language changes. Setters turn accepted
 * input into "source;key" strings held in member lists, and values of shared fields that the added
 * vocabularies do not know are handed to a base class. Export lets the base write a category, then
 * appends the scolomfr elements; import lets the base read first, then feeds the scolomfr children
 * through the same setters.
 */
#include "ombrixscolomfrv1.h"

#include "ombrixlomnamespaces.h"

#include <QCoreApplication>

namespace {

// Becomes part of the stored values themselves, so changing it changes the data, not just a
// display name.
const char *const kSource = "ScoLOMFRv1.0";

// Qualifies a bare key with its source: "en CDI" becomes "ScoLOMFRv1.0;en CDI". The argument must
// not be qualified already, since the prefix is added without a check.
QString scoValue(const QString &key)
{
    return QLatin1String(kSource) + QLatin1Char(';') + key;
}

// Two forms because the French adjective agrees in gender; each vocabulary passes the one that
// suits its field. The macro only marks the text for extraction and leaves the literal
// untranslated, so nothing is looked up at static initialisation, before a translator can be
// installed.
const char *const kNotFilledM = QT_TRANSLATE_NOOP("QObject", "Non renseigné");
const char *const kNotFilledF = QT_TRANSLATE_NOOP("QObject", "Non renseignée");

} // namespace

// The prefix is kept with its colon, so tag names are made by plain concatenation. It must match
// the xmlns:scolomfr attribute set in obxLOMexportRoot, or the exported elements would use an
// undeclared prefix.
OmbrixSCOLOMFrV1::OmbrixSCOLOMFrV1()
    : m_elementPrefixSco(QStringLiteral("scolomfr:"))
{
    // The base constructor has finished by now, so its vocabularies can be extended. Labels are
    // fixed at this point: a translator installed later has no effect on them until
    // obxLOMretranslateVocabularies is called.
    buildVocabularies();
}

void OmbrixSCOLOMFrV1::obxLOMretranslateVocabularies()
{
    // The base goes first because buildVocabularies inserts an entry into a vocabulary inherited
    // from it; in the other order, a base rebuild could drop that entry. Values already stored are
    // unaffected by a language change, since they hold keys and not labels.
    OmbrixLOMFrV1::obxLOMretranslateVocabularies();
    buildVocabularies();
}

// After the French profile's, which this one extends.
void OmbrixSCOLOMFrV1::buildVocabularies()
{
    // Assigning a whole new map leaves no label from the previous language behind. The literals
    // are both the keys that get stored and the source texts for translation, so rewording one
    // changes which values are recognised, not only what is displayed. The "QObject" context in
    // the macro must be the one used at lookup, or the translation is not found.
    m_generalResourceTypeVocabulary = obxLOMtranslatedKeys(
        {
            QT_TRANSLATE_NOOP("QObject", "annuaire"),
            QT_TRANSLATE_NOOP("QObject", "article"),
            QT_TRANSLATE_NOOP("QObject", "atlas"),
            QT_TRANSLATE_NOOP("QObject", "bande dessinée"),
            QT_TRANSLATE_NOOP("QObject", "banque d'images"),
            QT_TRANSLATE_NOOP("QObject", "banque de vidéos"),
            QT_TRANSLATE_NOOP("QObject", "base de données"),
            QT_TRANSLATE_NOOP("QObject", "bibliographie/sitographie"),
            QT_TRANSLATE_NOOP("QObject", "biographie"),
            QT_TRANSLATE_NOOP("QObject", "carte"),
            QT_TRANSLATE_NOOP("QObject", "carte heuristique et conceptuelle"),
            QT_TRANSLATE_NOOP("QObject", "chronologie"),
            QT_TRANSLATE_NOOP("QObject", "collection de documents"),
            QT_TRANSLATE_NOOP("QObject", "collection de données"),
            QT_TRANSLATE_NOOP("QObject", "compte rendu"),
            QT_TRANSLATE_NOOP("QObject", "conférence"),
            QT_TRANSLATE_NOOP("QObject", "diaporama"),
            QT_TRANSLATE_NOOP("QObject", "dossier documentaire"),
            QT_TRANSLATE_NOOP("QObject", "dossier technique"),
            QT_TRANSLATE_NOOP("QObject", "exposition"),
            QT_TRANSLATE_NOOP("QObject", "feuille de calcul"),
            QT_TRANSLATE_NOOP("QObject", "film"),
            QT_TRANSLATE_NOOP("QObject", "image numérique"),
            QT_TRANSLATE_NOOP("QObject", "jeu de données"),
            QT_TRANSLATE_NOOP("QObject", "livre numérique"),
            QT_TRANSLATE_NOOP("QObject", "maquette/prototype"),
            QT_TRANSLATE_NOOP("QObject", "norme"),
            QT_TRANSLATE_NOOP("QObject", "note"),
            QT_TRANSLATE_NOOP("QObject", "objet"),
            QT_TRANSLATE_NOOP("QObject", "objet 3D"),
            QT_TRANSLATE_NOOP("QObject", "objet physique"),
            QT_TRANSLATE_NOOP("QObject", "ouvrage"),
            QT_TRANSLATE_NOOP("QObject", "partition"),
            QT_TRANSLATE_NOOP("QObject", "partition musicale"),
            QT_TRANSLATE_NOOP("QObject", "photographie"),
            QT_TRANSLATE_NOOP("QObject", "podcast"),
            QT_TRANSLATE_NOOP("QObject", "programme scolaire"),
            QT_TRANSLATE_NOOP("QObject", "présentation multimédia"),
            QT_TRANSLATE_NOOP("QObject", "périodique"),
            QT_TRANSLATE_NOOP("QObject", "rapport"),
            QT_TRANSLATE_NOOP("QObject", "référentiel de compétences"),
            QT_TRANSLATE_NOOP("QObject", "schéma/graphique"),
            QT_TRANSLATE_NOOP("QObject", "site web"),
            QT_TRANSLATE_NOOP("QObject", "tableau"),
            QT_TRANSLATE_NOOP("QObject", "tableau (art)"),
            QT_TRANSLATE_NOOP("QObject", "web média"),
        },
        kNotFilledF);

    // This vocabulary belongs to the base class, so one entry is inserted instead of assigning the
    // map, which would discard the French profile's roles. QMap::insert replaces the value of an
    // existing key, so running this again refreshes the label without creating a duplicate. The
    // key itself stays untranslated.
    m_contributionRoleVocabulary.insert(QStringLiteral("diffuseur/distributeur"),
                                        QCoreApplication::translate("QObject", "diffuseur/distributeur"));

    // Kept apart from the base vocabulary so that obxLOMaddEducationalLearningResourceType can
    // tell from membership alone whether a value gets the ScoLOMFR source or goes to the base
    // class.
    m_learningResourceTypeVocabularySco = obxLOMtranslatedKeys(
        {
            QT_TRANSLATE_NOOP("QObject", "annales"),
            QT_TRANSLATE_NOOP("QObject", "cyberquête"),
            QT_TRANSLATE_NOOP("QObject", "jeu éducatif"),
            QT_TRANSLATE_NOOP("QObject", "manuel d'enseignement"),
            QT_TRANSLATE_NOOP("QObject", "méthode de langues"),
            QT_TRANSLATE_NOOP("QObject", "production d'élève"),
            QT_TRANSLATE_NOOP("QObject", "témoignage pédagogique"),
            QT_TRANSLATE_NOOP("QObject", "étude de cas"),
        },
        kNotFilledM);

    // A single added activity; other activities are left to the base class by
    // obxLOMaddEducationalActivity.
    m_activityVocabularySco = obxLOMtranslatedKeys({QT_TRANSLATE_NOOP("QObject", "expérimenter")}, kNotFilledF);

    // Some keys occur in more than one vocabulary: "en entreprise" is both a place and a method,
    // and "atlas" is both a general resource type and a tool. Their stored strings are identical,
    // so only the list holding a value tells which field it belongs to. They also share one
    // translation, as context and source text are the same.
    m_placeVocabulary = obxLOMtranslatedKeys(
        {
            QT_TRANSLATE_NOOP("QObject", "en CDI"),
            QT_TRANSLATE_NOOP("QObject", "en amphithéâtre"),
            QT_TRANSLATE_NOOP("QObject", "en atelier"),
            QT_TRANSLATE_NOOP("QObject", "en atelier de pédagogie personnalisée"),
            QT_TRANSLATE_NOOP("QObject", "en bibliothèque médiathèque"),
            QT_TRANSLATE_NOOP("QObject", "en entreprise"),
            QT_TRANSLATE_NOOP("QObject", "en installation de loisirs"),
            QT_TRANSLATE_NOOP("QObject", "en installation sportive"),
            QT_TRANSLATE_NOOP("QObject", "en laboratoire"),
            QT_TRANSLATE_NOOP("QObject", "en laboratoire de langues"),
            QT_TRANSLATE_NOOP("QObject", "en milieu familial"),
            QT_TRANSLATE_NOOP("QObject", "en milieu professionnel"),
            QT_TRANSLATE_NOOP("QObject", "en mobilité"),
            QT_TRANSLATE_NOOP("QObject", "en musée"),
            QT_TRANSLATE_NOOP("QObject", "en salle de classe"),
            QT_TRANSLATE_NOOP("QObject", "en salle informatique"),
            QT_TRANSLATE_NOOP("QObject", "en salle multimédia"),
            QT_TRANSLATE_NOOP("QObject", "en établissement"),
            QT_TRANSLATE_NOOP("QObject", "en établissement socioculturel"),
            QT_TRANSLATE_NOOP("QObject", "espace dédié à une pratique spécifique"),
            QT_TRANSLATE_NOOP("QObject", "hors établissement"),
            QT_TRANSLATE_NOOP("QObject", "non précisé"),
        },
        kNotFilledM);

    // "en milieu professionel" (one "n") is this vocabulary's own token.
    m_methodVocabulary = obxLOMtranslatedKeys(
        {
            QT_TRANSLATE_NOOP("QObject", "IDD"),
            QT_TRANSLATE_NOOP("QObject", "PAC"),
            QT_TRANSLATE_NOOP("QObject", "PFE (BTS)"),
            QT_TRANSLATE_NOOP("QObject", "PFMP (CAP)"),
            QT_TRANSLATE_NOOP("QObject", "PPCP"),
            QT_TRANSLATE_NOOP("QObject", "TIPE"),
            QT_TRANSLATE_NOOP("QObject", "TPE"),
            QT_TRANSLATE_NOOP("QObject", "aide didactique"),
            QT_TRANSLATE_NOOP("QObject", "aide didactique individualisée"),
            QT_TRANSLATE_NOOP("QObject", "en alternance"),
            QT_TRANSLATE_NOOP("QObject", "en autonomie"),
            QT_TRANSLATE_NOOP("QObject", "en classe entière"),
            QT_TRANSLATE_NOOP("QObject", "en collaboration"),
            QT_TRANSLATE_NOOP("QObject", "en entreprise"),
            QT_TRANSLATE_NOOP("QObject", "en groupe"),
            QT_TRANSLATE_NOOP("QObject", "en groupe de compétences"),
            QT_TRANSLATE_NOOP("QObject", "en ligne"),
            QT_TRANSLATE_NOOP("QObject", "en milieu professionel"),
            QT_TRANSLATE_NOOP("QObject", "en tutorat"),
            QT_TRANSLATE_NOOP("QObject", "liaison collège-lycée"),
            QT_TRANSLATE_NOOP("QObject", "liaison primaire-collège"),
            QT_TRANSLATE_NOOP("QObject", "modalité mixte"),
            QT_TRANSLATE_NOOP("QObject", "partenariat électronique interécoles"),
            QT_TRANSLATE_NOOP("QObject", "projets interétablissement"),
            QT_TRANSLATE_NOOP("QObject", "sortie culturelle"),
            QT_TRANSLATE_NOOP("QObject", "sortie pédagogique"),
            QT_TRANSLATE_NOOP("QObject", "spectacle"),
            QT_TRANSLATE_NOOP("QObject", "séjour pédagogique"),
            QT_TRANSLATE_NOOP("QObject", "travail de recherche"),
            QT_TRANSLATE_NOOP("QObject", "travail en interdisciplinarité"),
            QT_TRANSLATE_NOOP("QObject", "travaux dirigés"),
            QT_TRANSLATE_NOOP("QObject", "travaux pratiques"),
            QT_TRANSLATE_NOOP("QObject", "visite d'entreprise"),
            QT_TRANSLATE_NOOP("QObject", "à distance"),
            QT_TRANSLATE_NOOP("QObject", "échange pédagogique de classes"),
            QT_TRANSLATE_NOOP("QObject", "étude dirigée"),
        },
        kNotFilledF);

    // One key is written with typographic apostrophes (U+2019), as the vocabulary has it.
    m_toolVocabulary = obxLOMtranslatedKeys(
        {
            QT_TRANSLATE_NOOP("QObject", "ENT"),
            QT_TRANSLATE_NOOP("QObject", "PDA"),
            QT_TRANSLATE_NOOP("QObject", "SGBD"),
            QT_TRANSLATE_NOOP("QObject", "SIG"),
            QT_TRANSLATE_NOOP("QObject", "TBI"),
            QT_TRANSLATE_NOOP("QObject", "appareil photographique"),
            QT_TRANSLATE_NOOP("QObject", "atlas"),
            QT_TRANSLATE_NOOP("QObject", "baladeur"),
            QT_TRANSLATE_NOOP("QObject", "base de données"),
            QT_TRANSLATE_NOOP("QObject", "borne informatique"),
            QT_TRANSLATE_NOOP("QObject", "calculatrice"),
            QT_TRANSLATE_NOOP("QObject", "camescope"),
            QT_TRANSLATE_NOOP("QObject", "carte heuristique"),
            QT_TRANSLATE_NOOP("QObject", "classe mobile"),
            QT_TRANSLATE_NOOP("QObject", "cédérom"),
            QT_TRANSLATE_NOOP("QObject", "dictionnaire"),
            QT_TRANSLATE_NOOP("QObject", "didacticiel"),
            QT_TRANSLATE_NOOP("QObject", "documentation technique"),
            QT_TRANSLATE_NOOP("QObject", "encyclopédie"),
            QT_TRANSLATE_NOOP("QObject", "exerciseur"),
            QT_TRANSLATE_NOOP("QObject", "glossaire"),
            QT_TRANSLATE_NOOP("QObject", "logiciel PAO"),
            QT_TRANSLATE_NOOP("QObject", "logiciel d'aide à l'orientation"),
            QT_TRANSLATE_NOOP("QObject", "logiciel d'animation 2D"),
            QT_TRANSLATE_NOOP("QObject", "logiciel d'animation 3D"),
            QT_TRANSLATE_NOOP("QObject", "logiciel d'application"),
            QT_TRANSLATE_NOOP("QObject", "logiciel d'image de synthèse"),
            QT_TRANSLATE_NOOP("QObject", "logiciel d'édition Web"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de communication et d'échange"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de dessin assisté par ordinateur"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de développement d'application"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de gestion de contenu"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de gestion de projet"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de messagerie"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de montage vidéo"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de présentation"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de recherche documentaire"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de traitement d'enquête"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de traitement d'image fixe"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de traitement de son"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de traitement de tableaux et calculs"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de traitement de texte"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de traitement vidéo"),
            QT_TRANSLATE_NOOP("QObject", "logiciel de travail collaboratif"),
            QT_TRANSLATE_NOOP("QObject", "logiciel d’édition et de gestion d’exercices"),
            QT_TRANSLATE_NOOP("QObject", "logiciel organisateur des idées"),
            QT_TRANSLATE_NOOP("QObject", "logiciel ou application de lecture"),
            QT_TRANSLATE_NOOP("QObject", "logiciel système et de programmation"),
            QT_TRANSLATE_NOOP("QObject", "logiciel text-to-speech"),
            QT_TRANSLATE_NOOP("QObject", "logiciels RIP"),
            QT_TRANSLATE_NOOP("QObject", "machine à commande numérique"),
            QT_TRANSLATE_NOOP("QObject", "matériel"),
            QT_TRANSLATE_NOOP("QObject", "matériel de lecture livre numérique"),
            QT_TRANSLATE_NOOP("QObject", "moteur de recherche"),
            QT_TRANSLATE_NOOP("QObject", "navigateurs Web"),
            QT_TRANSLATE_NOOP("QObject", "ordinateur"),
            QT_TRANSLATE_NOOP("QObject", "outil blogue"),
            QT_TRANSLATE_NOOP("QObject", "outil d'encodage"),
            QT_TRANSLATE_NOOP("QObject", "outil de compensation"),
            QT_TRANSLATE_NOOP("QObject", "outil de microscopie"),
            QT_TRANSLATE_NOOP("QObject", "outil de mise en ligne"),
            QT_TRANSLATE_NOOP("QObject", "outil de modélisation"),
            QT_TRANSLATE_NOOP("QObject", "podcast"),
            QT_TRANSLATE_NOOP("QObject", "ressource d'information"),
            QT_TRANSLATE_NOOP("QObject", "rétroprojecteur"),
            QT_TRANSLATE_NOOP("QObject", "suite bureautique"),
            QT_TRANSLATE_NOOP("QObject", "système d'exploitation"),
            QT_TRANSLATE_NOOP("QObject", "tablette informatique"),
            QT_TRANSLATE_NOOP("QObject", "vidéoprojecteur"),
            QT_TRANSLATE_NOOP("QObject", "écran tactile"),
        },
        kNotFilledM);

    // Unlike the vocabularies above, this one and the next are built without a "not filled" label.
    m_relationKindVocabularySco = obxLOMtranslatedKeys({
        QT_TRANSLATE_NOOP("QObject", "a pour aperçu"),
        QT_TRANSLATE_NOOP("QObject", "a pour logo"),
        QT_TRANSLATE_NOOP("QObject", "a pour vignette"),
        QT_TRANSLATE_NOOP("QObject", "est l'aperçu de"),
    });

    // Membership here decides whether obxLOMaddClassification qualifies a purpose with the
    // ScoLOMFR source.
    m_classificationPurposeVocabularySco = obxLOMtranslatedKeys({
        QT_TRANSLATE_NOOP("QObject", "compétences du socle commun"),
        QT_TRANSLATE_NOOP("QObject", "domaine d'enseignement"),
        QT_TRANSLATE_NOOP("QObject", "enseignement"),
        QT_TRANSLATE_NOOP("QObject", "label"),
        QT_TRANSLATE_NOOP("QObject", "public cible détaillé"),
        QT_TRANSLATE_NOOP("QObject", "type de diffusion"),
    });
}

OmbrixSCOLOMFrV1::~OmbrixSCOLOMFrV1() = default;

// ---- Profile value lists ----

bool OmbrixSCOLOMFrV1::addProfileValue(const QMap<QString, QString> &vocabulary, QStringList *list,
                                       const QString &value)
{
    // A non-empty key, or its label in the language in use (the form hands labels back).
    QString key;
    // The lookup writes the matching key into key, so a label chosen in the form is still stored
    // in its language-neutral form. Since labels are resolved back to keys, translations within
    // one vocabulary have to stay distinct. An empty key is refused even when the lookup succeeds,
    // so "not filled" never becomes a stored value.
    if (!obxLOMkeyOrLabel(vocabulary, value, &key) || key.isEmpty())
        return false;
    // Qualify before comparing, because the list holds qualified strings; a bare key would never
    // match and duplicates would pile up.
    const QString stored = scoValue(key);
    if (!list->contains(stored))
        list->append(stored);
    // True means the value is valid, not that the list grew. Adding "en CDI" twice returns true
    // both times and leaves one "ScoLOMFRv1.0;en CDI" in the list, at its first position.
    return true;
}

// Returns false and leaves the list unchanged when the value is neither a key nor a current label
// of this vocabulary.
bool OmbrixSCOLOMFrV1::obxLOMaddGeneralResourceType(QString value)
{
    return addProfileValue(m_generalResourceTypeVocabulary, &m_generalResourceTypes, value);
}
// The strings carry the source prefix, for example "ScoLOMFRv1.0;article"; they are neither bare
// keys nor labels for display.
QStringList OmbrixSCOLOMFrV1::obxLOMgetGeneralResourceTypes() const
{
    return m_generalResourceTypes;
}
void OmbrixSCOLOMFrV1::obxLOMclearGeneralResourceTypes()
{
    m_generalResourceTypes.clear();
}

// The vocabulary and the list must belong to the same field: a mismatched pair would still compile
// and would file valid-looking values under the wrong field.
bool OmbrixSCOLOMFrV1::obxLOMaddEducationalPlace(QString value)
{
    return addProfileValue(m_placeVocabulary, &m_educationalPlaces, value);
}
QStringList OmbrixSCOLOMFrV1::obxLOMgetEducationalPlaces() const
{
    return m_educationalPlaces;
}
void OmbrixSCOLOMFrV1::obxLOMclearEducationalPlaces()
{
    m_educationalPlaces.clear();
}

// Checks against the method vocabulary, whose spellings differ in places from the place
// vocabulary: "en milieu professionel" is accepted here, while "en milieu professionnel" is a key
// for places.
bool OmbrixSCOLOMFrV1::obxLOMaddEducationalMethod(QString value)
{
    return addProfileValue(m_methodVocabulary, &m_educationalMethods, value);
}
QStringList OmbrixSCOLOMFrV1::obxLOMgetEducationalMethods() const
{
    return m_educationalMethods;
}
void OmbrixSCOLOMFrV1::obxLOMclearEducationalMethods()
{
    m_educationalMethods.clear();
}

// Matching follows the key's exact characters, so the entry written with typographic apostrophes
// is a different key from the same words typed with straight ones.
bool OmbrixSCOLOMFrV1::obxLOMaddEducationalTool(QString value)
{
    return addProfileValue(m_toolVocabulary, &m_educationalTools, value);
}
QStringList OmbrixSCOLOMFrV1::obxLOMgetEducationalTools() const
{
    return m_educationalTools;
}
void OmbrixSCOLOMFrV1::obxLOMclearEducationalTools()
{
    m_educationalTools.clear();
}

// Empties the same list that obxLOMaddEducationalLearningResourceType appends ScoLOMFR values to.
void OmbrixSCOLOMFrV1::obxLOMclearEducationalLearningResourceTypes()
{
    m_educationalLearningResourceTypes.clear();
}

// ---- Vocabularies ----

QMap<QString, QString> OmbrixSCOLOMFrV1::obxLOMgetGeneralResourceTypeVocabulary() const
{
    // The map is returned by value, so a caller keeps the labels of the language in use at the
    // time of the call and has to fetch it again after obxLOMretranslateVocabularies.
    return m_generalResourceTypeVocabulary;
}
// Holds the ScoLOMFR additions alone; a complete choice list also needs the base class's
// vocabulary for this field.
QMap<QString, QString> OmbrixSCOLOMFrV1::obxLOMgetEducationalLearningResourceTypeVocabularySco() const
{
    return m_learningResourceTypeVocabularySco;
}
QMap<QString, QString> OmbrixSCOLOMFrV1::obxLOMgetEducationalActivityVocabularySco() const
{
    return m_activityVocabularySco;
}
QMap<QString, QString> OmbrixSCOLOMFrV1::obxLOMgetEducationalPlaceVocabulary() const
{
    return m_placeVocabulary;
}
QMap<QString, QString> OmbrixSCOLOMFrV1::obxLOMgetEducationalMethodVocabulary() const
{
    return m_methodVocabulary;
}
QMap<QString, QString> OmbrixSCOLOMFrV1::obxLOMgetEducationalToolVocabulary() const
{
    return m_toolVocabulary;
}
// Again the additions alone, the same set that obxLOMsetRelationKind tests before falling back to
// the base class.
QMap<QString, QString> OmbrixSCOLOMFrV1::obxLOMgetRelationKindVocabularySco() const
{
    return m_relationKindVocabularySco;
}
QMap<QString, QString> OmbrixSCOLOMFrV1::obxLOMgetClassificationPurposeVocabularySco() const
{
    return m_classificationPurposeVocabularySco;
}

// ---- Extended operations of the lower levels ----

bool OmbrixSCOLOMFrV1::obxLOMaddEducationalLearningResourceType(QString value)
{
    // Only keys are matched here, not labels, unlike addProfileValue. Anything else goes to the
    // French profile, whose result is returned, so acceptance of those values is decided there.
    if (!m_learningResourceTypeVocabularySco.contains(value))
        return OmbrixLOMFrV1::obxLOMaddEducationalLearningResourceType(value);
    // "annales" is stored as "ScoLOMFRv1.0;annales". A repeated value is skipped but still
    // reported as accepted.
    const QString stored = scoValue(value);
    if (!m_educationalLearningResourceTypes.contains(stored))
        m_educationalLearningResourceTypes.append(stored);
    return true;
}

bool OmbrixSCOLOMFrV1::obxLOMaddEducationalActivity(QString value)
{
    // Of the activities named in this class, "expérimenter" is the one qualified here; the base
    // class decides on the rest.
    if (!m_activityVocabularySco.contains(value))
        return OmbrixLOMFrV1::obxLOMaddEducationalActivity(value);
    const QString stored = scoValue(value);
    if (!m_educationalActivities.contains(stored))
        m_educationalActivities.append(stored);
    return true;
}

bool OmbrixSCOLOMFrV1::obxLOMsetRelationKind(QString value)
{
    // The base class handles kinds outside the four added ones, and its result is passed on.
    if (!m_relationKindVocabularySco.contains(value))
        return OmbrixLOMFrV1::obxLOMsetRelationKind(value);
    // A relation has one kind, so the qualified value is assigned and not appended: "a pour logo"
    // gives "ScoLOMFRv1.0;a pour logo".
    const QString stored = scoValue(value);
    if (!m_relationKind.contains(stored))
        m_relationKind = stored;
    return true;
}

bool OmbrixSCOLOMFrV1::obxLOMaddClassification(QString purpose, LangString source, QString taxonId,
                                               LangString taxonEntry)
{
    // Rewrites the local copy only, as purpose is passed by value: "label" becomes
    // "ScoLOMFRv1.0;label". Other purposes go on exactly as given.
    if (m_classificationPurposeVocabularySco.contains(purpose))
        purpose = scoValue(purpose);
    // Calls OmbrixLOMV1 directly, not the French profile in between, so the purpose must have its
    // final form by now. The result is that call's own.
    return OmbrixLOMV1::obxLOMaddClassification(purpose, source, taxonId, taxonEntry);
}

// ---- XML ----

QByteArray OmbrixSCOLOMFrV1::obxLOMexportAsByteArray()
{
    // Written whether or not the record is identified.
    obxLOMwriteAllCategories(true);
    // Serialises only after the categories have been written into the document.
    return obxLOMdocumentBytes();
}

QByteArray OmbrixSCOLOMFrV1::obxLOMexportRoot()
{
    // QDomElement is a handle to a shared node, so setting the attribute on this local variable
    // changes the root in the document.
    QDomElement root = obxLOMwriteFrRoot();
    // Declares the prefix on the root so that it is in scope for the scolomfr elements in the
    // categories below.
    root.setAttribute(QStringLiteral("xmlns:scolomfr"), QLatin1String(OmbrixLOMNamespaces::scolomfr()));
    return obxLOMdocumentBytes();
}

QByteArray OmbrixSCOLOMFrV1::obxLOMexportGeneral()
{
    // Must come first: the append below relies on it leaving m_domCurrentCategory at the general
    // category. Its returned bytes are ignored because they predate the added elements.
    OmbrixLOMFrV1::obxLOMexportGeneral();
    obxLOMappendVocabularyElements(m_domCurrentCategory, m_elementPrefixSco, QStringLiteral("generalResourceType"),
                                   m_generalResourceTypes);
    // Serialises again so that the result includes the elements just appended.
    return obxLOMdocumentBytes();
}

QByteArray OmbrixSCOLOMFrV1::obxLOMexportEducational()
{
    OmbrixLOMFrV1::obxLOMexportEducational();
    // With none of the three lists filled, what the base wrote is returned as it is, and the
    // educational category is not requested just to add nothing.
    if (m_educationalPlaces.isEmpty() && m_educationalMethods.isEmpty() && m_educationalTools.isEmpty())
        return obxLOMdocumentBytes();
    // Fetches the category element to append to, instead of relying on m_domCurrentCategory as the
    // general export does.
    QDomElement educational = obxLOMeducationalCategory();
    // The output order is fixed as places, methods, tools, whatever order the fields were filled
    // in; within a field, values keep their insertion order.
    obxLOMappendVocabularyElements(educational, m_elementPrefixSco, QStringLiteral("place"), m_educationalPlaces);
    obxLOMappendVocabularyElements(educational, m_elementPrefixSco, QStringLiteral("educationalMethod"),
                                   m_educationalMethods);
    obxLOMappendVocabularyElements(educational, m_elementPrefixSco, QStringLiteral("tool"), m_educationalTools);
    return obxLOMdocumentBytes();
}

bool OmbrixSCOLOMFrV1::obxLOMimportGeneral(QDomElement element)
{
    // The base reads its own fields from the same element; its result is not used, and this method
    // returns true regardless.
    OmbrixLOMFrV1::obxLOMimportGeneral(element);
    const QString name = m_elementPrefixSco + QLatin1String("generalResourceType");
    const QString value = m_elementPrefixSco + QLatin1String("value");
    // Visits direct children with the prefixed tag name, so nested elements are not picked up.
    for (QDomElement child = element.firstChildElement(name); !child.isNull(); child = child.nextSiblingElement(name)) {
        const QDomElement v = child.firstChildElement(value);
        // Elements without a value child are skipped. The setter qualifies and deduplicates the
        // text, and its result is ignored, so an unknown type is dropped without stopping the
        // import.
        if (!v.isNull())
            obxLOMaddGeneralResourceType(v.text());
    }
    return true;
}

bool OmbrixSCOLOMFrV1::obxLOMimportEducational(QDomElement element)
{
    // As in the general import, the base reads first and its result is not used; the loop below
    // deals only with places, methods and tools.
    OmbrixLOMFrV1::obxLOMimportEducational(element);
    const QString place = m_elementPrefixSco + QLatin1String("place");
    const QString method = m_elementPrefixSco + QLatin1String("educationalMethod");
    const QString tool = m_elementPrefixSco + QLatin1String("tool");
    const QString value = m_elementPrefixSco + QLatin1String("value");
    // One pass over all child elements, so the three kinds may be mixed in any order; tags that
    // match none of them are passed over.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        // No null check is needed: on a missing value child, text() gives an empty string, and
        // addProfileValue refuses an empty key.
        const QString text = child.firstChildElement(value).text();
        if (name == place)
            obxLOMaddEducationalPlace(text);
        else if (name == method)
            obxLOMaddEducationalMethod(text);
        else if (name == tool)
            obxLOMaddEducationalTool(text);
    }
    // Reports true even when individual values were refused, so a caller cannot use the result to
    // detect unknown vocabulary.
    return true;
}
