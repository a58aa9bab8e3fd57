#ifndef OMBRIXLOMV1_H
#define OMBRIXLOMV1_H

#include "ombrixlomlistindex.h"
#include "ombrixlomtaxonlines.h"
#include "vcard.h"

#include <QDate>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTime>

// Purpose value -> taxon path source text -> taxon id -> taxon entry text (taxon lines).
typedef QHash<QString, QHash<QString, QHash<QString, QString>>> OmbrixLOMClassifications;

// "LOMv1.0;" followed by the key.
QString lomSourceValue(const QString &key);
bool langStringEquals(const LangString &a, const LangString &b);
QHash<QString, QStringList> langStringToHash(const LangString &s);

// The IEEE LOM metadata record of a learning object, with its vocabularies and its
// LOM XML writer and reader. The French profiles derive from it.
class OmbrixLOMV1 : public QObject
{
    Q_OBJECT

public:
    OmbrixLOMV1();
    ~OmbrixLOMV1() override;

    // The vocabularies' labels read again, in the language now in use; the record keeps its keys.
    virtual void obxLOMretranslateVocabularies();

    // Untrusted documents (inside downloaded units, server answers) are refused above these
    // bounds before any DOM is built.
    static const int obxLOMmaxDocumentBytes = 8 * 1024 * 1024;
    static const int obxLOMmaxElementDepth = 128;

    // ---- Virtual operations, in their fixed order ----
    virtual QByteArray obxLOMexportAsByteArray();
    virtual bool obxLOMaddLifeCycleContribution(QString role, vCard entity, QDate date);
    virtual bool obxLOMremoveLifeCycleContribution(QString roleKey, vCard entity, QDate date);
    virtual QList<QDate> obxLOMgetLifeCycleContributionDates(QString role);
    virtual bool obxLOMaddEducationalLearningResourceType(QString value);
    virtual QStringList obxLOMgetEducationalLearningResourceTypes();
    virtual bool obxLOMaddEducationalContext(QString value);
    virtual bool obxLOMsetRelationKind(QString value);
    virtual bool obxLOMaddClassification(QString purpose, LangString source, QString taxonId, LangString taxonEntry);

    virtual QByteArray obxLOMexportRoot();
    virtual QByteArray obxLOMexportGeneral();
    virtual QByteArray obxLOMexportLifeCycle();
    virtual QByteArray obxLOMexportMetaMetadata();
    virtual QByteArray obxLOMexportTechnical();
    virtual QByteArray obxLOMexportEducational();
    virtual QByteArray obxLOMexportRights();
    virtual QByteArray obxLOMexportRelation();
    virtual QByteArray obxLOMexportAnnotation();
    virtual QByteArray obxLOMexportClassification();

    virtual bool obxLOMimportGeneral(QDomElement element);
    virtual bool obxLOMimportLifeCycle(QDomElement element);
    virtual bool obxLOMimportMetaMetadata(QDomElement element);
    virtual bool obxLOMimportTechnical(QDomElement element);
    virtual bool obxLOMimportEducational(QDomElement element);
    virtual bool obxLOMimportRights(QDomElement element);
    virtual bool obxLOMimportRelation(QDomElement element);
    virtual bool obxLOMimportAnnotation(QDomElement element);
    virtual bool obxLOMimportClassification(QDomElement element, int ordinal);

    // ---- Whole documents ----
    bool obxLOMimportFromByteArray(QByteArray xml);
    bool obxLOMimportFromFile(QString path);

    // ---- Plain members ----
    void obxLOMsetGeneralIdentifierCatalog(QString catalog);
    QString obxLOMgetGeneralIdentifierCatalog() const;
    void obxLOMsetGeneralIdentifierEntry(QString entry);
    QString obxLOMgetGeneralIdentifierEntry() const;

    void obxLOMsetMetaMetadataText1(QString text);
    void obxLOMsetMetaMetadataText2(QString text);
    void obxLOMsetMetaMetadataText3(QString text);
    void obxLOMsetMetaMetadataText4(QString text);
    void obxLOMsetMetaMetadataText5(QString text);
    void obxLOMsetMetaMetadataText6(QString text);
    void obxLOMsetMetaMetadataText7(QString text);
    QString obxLOMgetMetaMetadataText1() const;
    QString obxLOMgetMetaMetadataText2() const;
    QString obxLOMgetMetaMetadataText3() const;
    QString obxLOMgetMetaMetadataText4() const;
    QString obxLOMgetMetaMetadataText5() const;
    QString obxLOMgetMetaMetadataText6() const;
    QString obxLOMgetMetaMetadataText7() const;

    void obxLOMsetTechnicalSize(QString size);
    QString obxLOMgetTechnicalSize() const;
    void obxLOMsetTechnicalText1(QString text);
    void obxLOMsetTechnicalText2(QString text);
    void obxLOMsetTechnicalText3(QString text);
    void obxLOMsetTechnicalText4(QString text);
    QString obxLOMgetTechnicalText1() const;
    QString obxLOMgetTechnicalText2() const;
    QString obxLOMgetTechnicalText3() const;
    QString obxLOMgetTechnicalText4() const;
    void obxLOMsetTechnicalDuration(QString duration);
    QString obxLOMgetTechnicalDuration() const;

    void obxLOMsetEducationalInteractivityType(QString value);
    QString obxLOMgetEducationalInteractivityType() const;
    void obxLOMsetEducationalInteractivityLevel(QString value);
    QString obxLOMgetEducationalInteractivityLevel() const;
    void obxLOMsetEducationalSemanticDensity(QString value);
    QString obxLOMgetEducationalSemanticDensity() const;
    void obxLOMsetEducationalTypicalLearningTime(int minutes);
    QTime obxLOMgetEducationalTypicalLearningTime() const;

    void obxLOMsetAnnotationDate(QDate date);
    QDate obxLOMgetAnnotationDate() const;
    void obxLOMsetAnnotationEntity(vCard entity);
    vCard obxLOMgetAnnotationEntity() const;

    // ---- Vocabulary-valued members ----
    bool obxLOMsetGeneralStructure(QString value);
    QString obxLOMgetGeneralStructure() const;
    bool obxLOMsetGeneralAggregationLevel(QString value);
    QString obxLOMgetGeneralAggregationLevel() const;
    bool obxLOMsetLifeCycleStatus(QString value);
    QString obxLOMgetLifeCycleStatus() const;
    QString obxLOMgetRelationKind() const;
    bool obxLOMsetEducationalDifficulty(QString value);
    QString obxLOMgetEducationalDifficulty() const;
    bool obxLOMsetRightsCost(QString value);
    QString obxLOMgetRightsCost() const;
    bool obxLOMsetRightsCopyrightAndOtherRestrictions(QString value);
    QString obxLOMgetRightsCopyrightAndOtherRestrictions() const;

    // ---- Vocabulary-valued lists ----
    QStringList obxLOMgetEducationalContext() const;
    void obxLOMclearEducationalContext();
    bool obxLOMaddEducationalIntendedEndUserRole(QString value);
    QStringList obxLOMgetEducationalIntendedEndUserRoles() const;

    // ---- Language lists ----
    void obxLOMsetGeneralLanguage(QString language);
    void obxLOMaddGeneralLanguage(QString language);
    void obxLOMsetGeneralLanguages(QStringList languages);
    QStringList obxLOMgetGeneralLanguages();
    void obxLOMaddEducationalLanguage(QString code);
    QStringList obxLOMgetEducationalLanguages() const;

    // ---- Vocabularies ----
    QMap<QString, QString> obxLOMgetLanguageVocabulary() const;
    QMap<QString, QString> obxLOMgetGeneralStructureVocabulary() const;
    QMap<QString, QString> obxLOMgetGeneralAggregationLevelVocabulary() const;
    QMap<QString, QString> obxLOMgetLifeCycleStatusVocabulary() const;
    QMap<QString, QString> obxLOMgetLifeCycleContributionRoleVocabulary() const;
    QMap<QString, QString> obxLOMgetEducationalLearningResourceTypeVocabulary() const;
    QMap<QString, QString> obxLOMgetEducationalIntendedEndUserRoleVocabulary() const;
    QMap<QString, QString> obxLOMgetEducationalContextVocabulary() const;
    QMap<QString, QString> obxLOMgetEducationalDifficultyVocabulary() const;
    QMap<QString, QString> obxLOMgetRightsCostVocabulary() const;
    QMap<QString, QString> obxLOMgetRightsCopyrightVocabulary() const;
    QMap<QString, QString> obxLOMgetRelationKindVocabulary() const;
    QMap<QString, QString> obxLOMgetClassificationPurposeVocabulary() const;

    // ---- Language-tagged texts ----
    void obxLOMsetGeneralTitle(QString language, QString title);
    bool obxLOMsetGeneralDescription(QString language, QString text);
    bool obxLOMaddGeneralDescription(QString language, QString text);
    bool obxLOMsetGeneralKeyword(QString language, QString keyword);
    bool obxLOMaddGeneralKeyword(QString language, QString keyword);
    bool obxLOMsetGeneralCoverage(QString language, QString text);
    bool obxLOMaddGeneralCoverage(QString language, QString text);
    bool obxLOMsetLifeCycleVersion(QString language, QString text);
    bool obxLOMaddEducationalTypicalAgeRange(QString language, QString range);
    bool obxLOMaddEducationalDescription(QString language, QString text);
    void obxLOMsetRightsDescription(QString language, QString text);
    bool obxLOMsetClassificationKeyword(QString language, QString keyword);
    void obxLOMaddRelationResourceDescription(QString language, QString text);
    void obxLOMsetClassificationDescription(QString language, QString text);
    void obxLOMsetAnnotationDescription(QString language, QString text);
    void obxLOMsetTechnicalLangText1(QString language, QString text);
    void obxLOMsetTechnicalLangText2(QString language, QString text);

    QString obxLOMgetGeneralTitle(QString language) const;
    QStringList obxLOMgetGeneralDescription(QString language) const;
    QStringList obxLOMgetGeneralKeywords(QString language) const;
    QString obxLOMgetGeneralCoverage(QString language) const;
    QString obxLOMgetLifeCycleVersion(QString language) const;
    QString obxLOMgetRightsDescription(QString language) const;
    QStringList obxLOMgetEducationalTypicalAgeRange(QString language) const;
    QStringList obxLOMgetEducationalDescription(QString language) const;
    QString obxLOMgetRelationResourceDescription(QString language) const;
    QString obxLOMgetAnnotationDescription(QString language) const;
    QString obxLOMgetClassificationDescription(QString language) const;
    QString obxLOMgetClassificationKeyword(QString language) const;
    QString obxLOMgetTechnicalLangText1(QString language) const;
    QString obxLOMgetTechnicalLangText2(QString language) const;

    QStringList obxLOMgetGeneralTitleLanguages() const;
    QStringList obxLOMgetGeneralDescriptionLanguages() const;
    QStringList obxLOMgetGeneralKeywordLanguages() const;
    QStringList obxLOMgetGeneralCoverageLanguages() const;
    QStringList obxLOMgetLifeCycleVersionLanguages() const;
    QStringList obxLOMgetTechnicalLangText1Languages() const;
    QStringList obxLOMgetTechnicalLangText2Languages() const;
    QStringList obxLOMgetEducationalTypicalAgeRangeLanguages() const;
    QStringList obxLOMgetEducationalDescriptionLanguages() const;
    QStringList obxLOMgetRightsDescriptionLanguages() const;
    QStringList obxLOMgetRelationResourceDescriptionLanguages() const;
    QStringList obxLOMgetAnnotationDescriptionLanguages() const;
    QStringList obxLOMgetClassificationDescriptionLanguages() const;
    QStringList obxLOMgetClassificationKeywordLanguages() const;

    void obxLOMclearGeneralDescription();
    void obxLOMclearGeneralKeywords();
    void obxLOMclearEducationalTypicalAgeRange();
    void obxLOMclearEducationalDescription();

    // ---- Technical lists and relation resources ----
    bool obxLOMaddTechnicalFormat(QString format);
    QStringList obxLOMgetTechnicalFormat() const;
    void obxLOMclearTechnicalFormats();
    void obxLOMaddTechnicalLocation(QString location);
    bool obxLOMremoveTechnicalLocation(QString location);
    QStringList obxLOMgetTechnicalLocations() const;
    void obxLOMaddRelationResource(QString catalog, QString entry);
    void obxLOMremoveRelationResource(QString catalog, QString entry);
    QStringList obxLOMgetRelationResources() const;

    // ---- Contributions and entities ----
    bool obxLOMinsertLifeCycleContribution(QString roleKey, vCard entity, QDate date);
    bool obxLOMstoreLifeCycleContribution(QString roleKey, vCard entity, QDate date)
    {
        return obxLOMinsertLifeCycleContribution(roleKey, entity, date);
    }
    QStringList obxLOMgetLifeCycleContributionRoles() const;
    QList<vCard> obxLOMgetLifeCycleContributionEntities(QString roleKey, QDate date) const;
    QDate obxLOMgetLifeCycleContributionLastDate(QString roleLabel) const;
    QList<vCard> obxLOMgetEntities() const;
    vCard obxLOMgetEntity(QString formattedName) const;

    // ---- Classification ----
    OmbrixLOMClassifications obxLOMgetClassifications() const;
    void obxLOMclearClassifications();

    // ---- Indexed tables ----
    QString obxLOMgetIndexedText(int index);
    int obxLOMgetIndexedTextCount() const;
    int obxLOMgetIndexOfText(QString text) const;
    int obxLOMgetInvalidIndex() const;
    void obxLOMinsertIndexedLangText(int position, QString language, QString text);
    QString obxLOMgetIndexedLangText(int position, QString language) const;
    QStringList obxLOMgetIndexedLangTextLanguages(int position) const;
    int obxLOMgetIndexedLangTextCount() const;
    void obxLOMappendIndexedTableText(int first, int second, QString text);
    int obxLOMgetIndexedTableCount(int first);
    QString obxLOMgetIndexedTableText(int first, int second);
    void obxLOMsetIndexedLangTableText(int first, int second, QString language, QString text);
    QString obxLOMgetIndexedLangTableText(int first, int second, QString language);
    QStringList obxLOMgetIndexedLangTableLanguages(int first, int second);

    // ---- Record ----
    bool obxLOMclear();

protected:
    // Marks a whole-document write for its lifetime (see obxLOMdocumentBytes).
    class WholeDocumentWrite
    {
    public:
        explicit WholeDocumentWrite(OmbrixLOMV1 *record);
        ~WholeDocumentWrite();

    private:
        OmbrixLOMV1 *m_record;
    };

    // The category writers in their order, through the virtual table, as one whole-document
    // write; the profiles write the meta-metadata too. The text is made once, by the caller.
    void obxLOMwriteAllCategories(bool withMetaMetadata);

    // XML helpers shared with the profiles.
    QByteArray obxLOMdocumentBytes() const;
    // Empties the document and appends the XML declaration; the root writers go on from there.
    void obxLOMstartDocument();
    QDomElement obxLOMcreateElement(const QString &qualifiedName, const QString &text = QString());
    QDomElement obxLOMcreateVocabularyElement(const QString &prefix, const QString &localName,
                                              const QString &storedValue);
    // The educational element of the document being written, created and appended to the
    // root when no writer has appended one yet, so that profile elements never land in
    // another category.
    QDomElement obxLOMeducationalCategory();
    bool isLomName(const QString &tag, QLatin1String local) const;
    QDomElement lomChild(const QDomElement &parent, QLatin1String local) const;
    QDomElement lomNext(const QDomElement &element, QLatin1String local) const;
    static QDomElement obxLOMfirstChildElement(const QDomElement &parent, const QString &name);
    static QString obxLOMchildValue(const QDomElement &parent, const QString &name, const QString &valueName);

    // Appends a text to a list of distinct free texts (or to its language's list of a
    // language string) unless it is there; false when it was. Hashed: a read appends thousands.
    bool obxLOMappendOnce(QStringList &list, const QString &text);
    bool obxLOMappendOnce(LangString &field, const QString &language, const QString &text);
    // Called by whatever empties or replaces such a list other than by appending to it.
    void obxLOMforgetIndex(const QStringList &list);
    void obxLOMforgetIndexes(const LangString &field);

    // Key lookups in a vocabulary; an empty result with ok == false means not found.
    static bool obxLOMisKey(const QMap<QString, QString> &vocabulary, const QString &value);
    static bool obxLOMkeyOfLabel(const QMap<QString, QString> &vocabulary, const QString &label, QString *key);
    static bool obxLOMkeyOrLabel(const QMap<QString, QString> &vocabulary, const QString &value, QString *key);

    // Members the profiles extend or write through (the rest of the record is reached through
    // the operations above).
    QMap<QString, QString> m_languageVocabulary;
    QList<vCard> m_knownEntities;
    QString m_generalIdentifierCatalog;
    QString m_generalIdentifierEntry;
    LangString m_generalTitle;
    QStringList m_generalLanguages;
    LangString m_generalDescription;
    LangString m_generalKeyword;
    LangString m_generalCoverage;
    QString m_generalStructure;
    QMap<QString, QString> m_structureVocabulary;
    QString m_generalAggregationLevel;
    QMap<QString, QString> m_aggregationLevelVocabulary;
    LangString m_lifeCycleVersion;
    QString m_lifeCycleStatus;
    QMap<QString, QString> m_statusVocabulary;
    QMap<QString, QList<vCard>> m_lifeCycleContributions;
    QMap<QString, QString> m_contributionRoleVocabulary;
    QString m_metaMetadataText1;
    QString m_metaMetadataText2;
    QString m_metaMetadataText3;
    QString m_metaMetadataText4;
    QString m_metaMetadataText5;
    QString m_metaMetadataText6;
    QString m_metaMetadataText7;
    QStringList m_technicalFormats;
    QString m_technicalSize;
    QStringList m_technicalLocations;
    QString m_technicalText1;
    QString m_technicalText2;
    QString m_technicalText3;
    QString m_technicalText4;
    LangString m_technicalLangText1;
    LangString m_technicalLangText2;
    QString m_technicalDuration;
    QString m_educationalInteractivityType;
    QMap<QString, QString> m_interactivityTypeVocabulary;
    QStringList m_educationalLearningResourceTypes;
    QMap<QString, QString> m_learningResourceTypeVocabulary;
    QString m_educationalInteractivityLevel;
    QString m_educationalSemanticDensity;
    QStringList m_educationalIntendedEndUserRoles;
    QMap<QString, QString> m_intendedEndUserRoleVocabulary;
    QStringList m_educationalContexts;
    QMap<QString, QString> m_contextVocabulary;
    LangString m_educationalTypicalAgeRange;
    QString m_educationalDifficulty;
    QMap<QString, QString> m_difficultyVocabulary;
    QTime m_educationalTypicalLearningTime;
    LangString m_educationalDescription;
    QStringList m_educationalLanguages;
    QString m_rightsCost;
    QMap<QString, QString> m_costVocabulary;
    QString m_rightsCopyrightAndOtherRestrictions;
    QMap<QString, QString> m_copyrightVocabulary;
    LangString m_rightsDescription;
    QString m_relationKind;
    QMap<QString, QString> m_relationKindVocabulary;
    QStringList m_relationResources;
    LangString m_relationResourceDescription;
    vCard m_annotationEntity;
    QDate m_annotationDate;
    LangString m_annotationDescription;
    QHash<int, QString> m_indexedTexts;
    QMap<QString, QString> m_classificationPurposeVocabulary;
    QList<LangString> m_indexedLangTexts;
    QHash<int, QHash<int, QString>> m_indexedTextTable;
    QHash<int, QHash<int, LangString>> m_indexedLangTextTable;
    OmbrixLOMClassifications m_classifications;
    LangString m_classificationDescription;
    LangString m_classificationKeyword;
    QDomDocument m_domDocument;
    QDomElement m_domRoot;
    QDomElement m_domCurrentCategory;
    QString m_elementPrefix;
    bool m_obxLOMwritingWholeDocument = false;

private:
    void buildVocabularies();
    static uint entityHash(const vCard &card);
    void rememberEntity(const vCard &entity);
    vCard placeholderEntity() const;

    typedef OmbrixLOMListIndex<vCard, entityHash> EntityIndex;
    EntityIndex m_knownEntityIndex;
    // By role and date key, beside m_lifeCycleContributions.
    QHash<QString, EntityIndex> m_contributionIndexes;
    // By the address of the list they follow.
    QHash<const QStringList *, OmbrixLOMTextIndex> m_textIndexes;

    // The taxon path (purpose and source) that taxa are being added to, out of
    // m_classifications until the table is looked at: the source's text is made and hashed
    // once per path rather than once per taxon, and a taxon merged again and again (one id in
    // many languages) stays read instead of being read and written whole at each merge.
    struct TaxonPath
    {
        bool open = false;
        QString purpose;
        LangString source;
        QString sourceText;
        QHash<QString, QString> taxa;
        QHash<QString, LangString> merged;
    };
    TaxonPath m_taxonPath;
    // Read taxa of the paths closed since: purpose -> source text -> id -> taxon lines.
    QHash<QString, QHash<QString, QHash<QString, LangString>>> m_mergedTaxa;
    void closeTaxonPath();
    // Brings m_classifications up to date; called before it is read.
    void writePendingTaxa();
    // Language rules of the language-tagged setters.
    bool eitherLanguage(QString *language) const;
    bool strictLanguage(QString *language, const QString &text) const;
    QString codeOf(const QString &language) const;

    void appendLangStringWhole(QDomElement &parent, const QString &localName, const LangString &field);
    void appendLangStringPerText(QDomElement &parent, const QString &localName, const LangString &field);
    void appendLangStringPerLanguage(QDomElement &parent, const QString &localName, const LangString &field);
};

#endif // OMBRIXLOMV1_H
