#ifndef OMBRIXLOMFRV1_H
#define OMBRIXLOMFRV1_H

#include "ombrixlomv1.h"

#include <initializer_list>

// The LOM-FR profile of the LOM record: document types, activities and credits, and the
// French extensions of four LOM vocabularies. Its own elements carry the prefix "lomfr:".
// Deliberately without a meta-object of its own: it reports itself as the LOM record.
class OmbrixLOMFrV1 : public OmbrixLOMV1
{
public:
    OmbrixLOMFrV1();
    ~OmbrixLOMFrV1() override;
    void obxLOMretranslateVocabularies() override;

    QByteArray obxLOMexportAsByteArray() override;
    bool obxLOMaddLifeCycleContribution(QString role, vCard entity, QDate date) override;
    QList<QDate> obxLOMgetLifeCycleContributionDates(QString role) override;
    bool obxLOMaddEducationalLearningResourceType(QString value) override;
    bool obxLOMaddEducationalContext(QString value) override;
    bool obxLOMsetRelationKind(QString value) override;
    QByteArray obxLOMexportRoot() override;
    QByteArray obxLOMexportGeneral() override;
    QByteArray obxLOMexportEducational() override;
    bool obxLOMimportGeneral(QDomElement element) override;
    bool obxLOMimportEducational(QDomElement element) override;
    virtual bool obxLOMaddEducationalActivity(QString value);

    QStringList obxLOMgetGeneralDocumentTypes() const;
    QMap<QString, QString> obxLOMgetGeneralDocumentTypeVocabulary() const;
    QMap<QString, QString> obxLOMgetLifeCycleContributionRoleVocabularyFr() const;
    QStringList obxLOMgetEducationalActivities() const;
    QMap<QString, QString> obxLOMgetEducationalActivityVocabulary() const;
    QMap<QString, QString> obxLOMgetEducationalLearningResourceTypeVocabularyFr() const;
    QMap<QString, QString> obxLOMgetEducationalContextVocabularyFr() const;
    QMap<QString, QString> obxLOMgetRelationKindVocabularyFr() const;
    QMap<QString, QString> obxLOMgetClassificationPurposeVocabularyFr() const;
    QStringList obxLOMgetEducationalCredit(QString language) const;
    QStringList obxLOMgetEducationalCreditLanguages() const;

    bool obxLOMaddGeneralDocumentType(QString key);
    bool obxLOMaddEducationalCredit(QString language, QString text);

    void obxLOMclearEducationalActivities();
    void obxLOMclearEducationalCredit();
    void obxLOMclearLifeCycleContributions();

protected:
    // Shared with the ScoLOMFr record, whose document has the same frame.
    // A fresh document with its "lomfr:lom" root, declaring the LOM, LOM-FR and schema
    // instance namespaces; it becomes the root element.
    QDomElement obxLOMwriteFrRoot();
    // Each label is its key translated in the general context; emptyLabel, when given, labels
    // the empty key that stands for a field left empty.
    static QMap<QString, QString> obxLOMtranslatedKeys(std::initializer_list<const char *> keys,
                                                       const char *emptyLabel = nullptr);
    // One element of source and value per stored value, in list order.
    void obxLOMappendVocabularyElements(QDomElement &parent, const QString &prefix, const QString &localName,
                                        const QStringList &values);

    QStringList m_generalDocumentTypes;
    QMap<QString, QString> m_documentTypeVocabulary;
    QMap<QString, QString> m_contributionRoleVocabularyFr;
    QStringList m_educationalActivities;
    QMap<QString, QString> m_activityVocabulary;
    LangString m_educationalCredits;
    QMap<QString, QString> m_learningResourceTypeVocabularyFr;
    QMap<QString, QString> m_contextVocabularyFr;
    QMap<QString, QString> m_relationKindVocabularyFr;
    QMap<QString, QString> m_classificationPurposeVocabularyFr;
    QString m_elementPrefixFr;

private:
    void buildVocabularies();
    QString roleKeyFr(const QString &role) const;
};

#endif // OMBRIXLOMFRV1_H
