#ifndef OMBRIXWIDGETCONTRIBUTION_H
#define OMBRIXWIDGETCONTRIBUTION_H

#include "vcard.h"

#include <QDate>
#include <QFrame>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class OmbrixLOMV1;
class OmbrixVCardComboBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QPushButton;

// One life-cycle contribution (2.3): a role, one or more persons and a date.
class OmbrixWidgetContribution : public QFrame
{
    Q_OBJECT
public:
    explicit OmbrixWidgetContribution(QWidget *parent = nullptr);
    ~OmbrixWidgetContribution() override;

    void obxWLOMsetLOM(const QSharedPointer<OmbrixLOMV1> &lom);
    void obxWContributionSetRole(QString role);
    void obxWContributionSetDate(QDate date);
    void obxWContributionResetEntities();
    void obxWContributionAddEntity(vCard entity);
    void obxWLOMsaveLOM();

public slots:
    void on_btnPlusEntite_clicked();

private:
    void setupUi();
    // The card behind the name an entity box shows: the card its lookup returned, else a
    // person of the record, else a new card of the typed name; empty for no name.
    vCard obxWContributionEntityFor(const OmbrixVCardComboBox *box) const;

    QSharedPointer<OmbrixLOMV1> m_lom;
    int entityCount = 0;
    // Guarded: a box may close itself (it deletes on close).
    QList<QPair<QString, QPointer<OmbrixVCardComboBox>>> entityBoxes;
    // The record's persons as listed in the boxes (the placeholder first).
    QList<vCard> m_knownEntities;

    QGridLayout *glContribution;
    QLabel *lblRole;
    QComboBox *cbRole;
    QLabel *lblDate;
    QDateEdit *deDate;
    QLabel *lblEntite;
    OmbrixVCardComboBox *cbEntite;
    QPushButton *btnPlusEntite;
};

#endif
