/*
 * Declares a metadata record that puts one more profile on top of OmbrixLOMFrV1. It overrides the
 * parent's export, import and add methods, and brings four value lists of its own, each with an
 * add, a get and a clear method and a vocabulary map beside it. The getters return by value, so a
 * caller that changes the result leaves the record as it was.
 */
#ifndef OMBRIXSCOLOMFRV1_H
#define OMBRIXSCOLOMFRV1_H

#include "ombrixlomfrv1.h"

// The ScoLOMFr profile: the metadata record of a unit ("lom.xml"). Adds the general resource
// types, places, educational methods and tools, and extends five vocabularies of the lower
// levels. Its own elements carry the prefix "scolomfr:".
class OmbrixSCOLOMFrV1 : public OmbrixLOMFrV1
{
public:
    OmbrixSCOLOMFrV1();
    ~OmbrixSCOLOMFrV1() override;
    void obxLOMretranslateVocabularies() override;

    QByteArray obxLOMexportAsByteArray() override;
    // The overrides keep the parent's signatures, so code that holds a pointer to a base type, as
    // the media library widget does, still reaches these versions.
    bool obxLOMaddEducationalLearningResourceType(QString value) override;
    bool obxLOMsetRelationKind(QString value) override;
    bool obxLOMaddClassification(QString purpose, LangString source, QString taxonId, LangString taxonEntry) override;
    QByteArray obxLOMexportRoot() override;
    QByteArray obxLOMexportGeneral() override;
    QByteArray obxLOMexportEducational() override;
    bool obxLOMimportGeneral(QDomElement element) override;
    bool obxLOMimportEducational(QDomElement element) override;
    bool obxLOMaddEducationalActivity(QString value) override;

    bool obxLOMaddGeneralResourceType(QString value);
    QStringList obxLOMgetGeneralResourceTypes() const;
    void obxLOMclearGeneralResourceTypes();
    bool obxLOMaddEducationalPlace(QString value);
    QStringList obxLOMgetEducationalPlaces() const;
    void obxLOMclearEducationalPlaces();
    bool obxLOMaddEducationalMethod(QString value);
    QStringList obxLOMgetEducationalMethods() const;
    void obxLOMclearEducationalMethods();
    bool obxLOMaddEducationalTool(QString value);
    QStringList obxLOMgetEducationalTools() const;
    void obxLOMclearEducationalTools();
    // No list for these values is among the fields below: they live in a parent class, unlike
    // those of the four lists above.
    void obxLOMclearEducationalLearningResourceTypes();

    QMap<QString, QString> obxLOMgetGeneralResourceTypeVocabulary() const;
    QMap<QString, QString> obxLOMgetEducationalLearningResourceTypeVocabularySco() const;
    QMap<QString, QString> obxLOMgetEducationalActivityVocabularySco() const;
    QMap<QString, QString> obxLOMgetEducationalPlaceVocabulary() const;
    QMap<QString, QString> obxLOMgetEducationalMethodVocabulary() const;
    QMap<QString, QString> obxLOMgetEducationalToolVocabulary() const;
    QMap<QString, QString> obxLOMgetRelationKindVocabularySco() const;
    QMap<QString, QString> obxLOMgetClassificationPurposeVocabularySco() const;

private:
    void buildVocabularies();
    // Static, so it sees no field of the record: the caller passes both the vocabulary and the
    // list to fill, which lets one routine serve several pairs.
    static bool addProfileValue(const QMap<QString, QString> &vocabulary, QStringList *list, const QString &value);

    QStringList m_generalResourceTypes;
    QMap<QString, QString> m_generalResourceTypeVocabulary;
    QMap<QString, QString> m_learningResourceTypeVocabularySco;
    QStringList m_educationalPlaces;
    QMap<QString, QString> m_placeVocabulary;
    QStringList m_educationalMethods;
    QMap<QString, QString> m_methodVocabulary;
    QStringList m_educationalTools;
    QMap<QString, QString> m_toolVocabulary;
    // The activity, relation and classification maps have no list beside them here, as they extend
    // vocabularies of the lower levels.
    QMap<QString, QString> m_activityVocabularySco;
    QMap<QString, QString> m_relationKindVocabularySco;
    QMap<QString, QString> m_classificationPurposeVocabularySco;
    QString m_elementPrefixSco;
};

#endif // OMBRIXSCOLOMFRV1_H
