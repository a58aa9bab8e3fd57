#ifndef OMBRIXVCARDCOMBOBOX_H
#define OMBRIXVCARDCOMBOBOX_H

#include <QComboBox>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QVariant>

#include "vcard.h"

class MaiaXmlRpcClient;
class OmbrixNetworkAccessManagerV1;
class QCompleter;
class QRegExpValidator;
class QTimer;

// An editable combo box for a person: after a typing pause it asks the sign-on service
// for the cards matching the text and offers their names as completions.
class OmbrixVCardComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit OmbrixVCardComboBox(QWidget *parent = nullptr);
    ~OmbrixVCardComboBox() override;

    vCard obxGetLastVCard() const;
    vCard obxGetVCardFromFormattedName(QString name) const;
    bool obxAddVCard(vCard card);
    // The card of the person whose name is typed: the matching card of the last lookup,
    // else the first known card of that name, else a card made from the typed name
    // (empty for a blank text).
    vCard obxGetVCardForText(const QList<vCard> &known = QList<vCard>()) const;

    // Tests hand in a manager when no application object runs.
    void obxSetNetworkAccessManager(OmbrixNetworkAccessManagerV1 *manager);

public slots:
    void obxEditText(QString entity);
    void rpcGetSearchVCard(QVariant &v, QNetworkReply *reply);
    void completerActivated(QString value);
    void delayReached();

private slots:
    void slotSSOStatusChanged(int code);
    void rpcFault(int code, QString errorMessage);

private:
    MaiaXmlRpcClient *m_client = nullptr;
    QPointer<OmbrixNetworkAccessManagerV1> m_manager;
    QPointer<QCompleter> m_completer;
    QPointer<QCompleter> m_spareCompleter;
    QList<vCard> m_cards;
    QTimer *m_timer = nullptr;
    QString m_currentText;
    bool m_lookupInFlight = false;
    bool m_completionChosen = false;
    QPointer<QRegExpValidator> m_validator;
};

#endif // OMBRIXVCARDCOMBOBOX_H
