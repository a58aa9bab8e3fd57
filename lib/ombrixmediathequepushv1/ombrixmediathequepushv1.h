#ifndef OMBRIXMEDIATHEQUEPUSHV1_H
#define OMBRIXMEDIATHEQUEPUSHV1_H

#include <QDomElement>
#include <QMap>
#include <QNetworkReply>
#include <QPointer>
#include <QSharedPointer>
#include <QVariant>
#include <QWidget>

#include "ombrixmediathequecommon.h"

class MaiaXmlRpcClient;
class OmbrixFileV1;
class OmbrixLOMV1;
class OmbrixSCOLOMFrV1;
class OmbrixNetworkAccessManagerV1;
class QAction;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QTreeWidgetItem;

namespace Ui {
class OmbrixMediathequePushV1;
}

// The upload wizard: publishes a unit with its metadata to the media library, the
// data server or the file-sharing server, over four pages (general metadata,
// educational metadata, classification, upload and log).
class OmbrixMediathequePushV1 : public QWidget, public OmbrixMediathequeCommon
{
    Q_OBJECT

public:
    using enumMediathequeOrData = OmbrixMediathequeCommon::enumMediathequeOrData;
    Q_PROPERTY(OmbrixMediathequeCommon::enumMediathequeOrData serviceDistant READ obxGetServiceDistantEnum WRITE
                   obxSetServiceDistantEnum)

    OmbrixMediathequePushV1(QWidget *parent, QString service);
    ~OmbrixMediathequePushV1() override;

    void obxSetServiceDistant(QString name);
    void obxSetServiceDistantEnum(enumMediathequeOrData service);
    enumMediathequeOrData obxGetServiceDistantEnum() const { return m_service; }
    void obxSetFile(QSharedPointer<OmbrixFileV1> file);
    void obxSetLOM(QSharedPointer<OmbrixLOMV1> lom);
    void obxSetDocumentMime(QString mime) { m_documentMime = mime; }
    void obxSetUpdateFileURI(QString uri) { m_updateFileUri = uri; }
    void obxSetUpdateLomURI(QString uri);
    void obxModerationAccept(QString uri);
    void obxModerationDeny(QString uri, QString reason);

    // The upload endpoint, the identifier base and the unit extension of a service.
    static QString obxUploadEndpoint(enumMediathequeOrData service);
    static QString obxIdentifierBase(enumMediathequeOrData service);
    static QString obxUnitExtension(enumMediathequeOrData service);
    // The result of an upload answer's "status": 1 accepted, -1 refused, 0 other.
    static int obxStatusResult(const QString &status);
    // Whether an identifier handed out by a service has the media library's form: a short
    // token of letters, digits, "-", "_" and "." (at most kMaxIdentifierLength characters).
    static bool obxIsValidIdentifier(const QString &identifier);
    static constexpr int kMaxIdentifierLength = 64;
    // The user's own folder where a unit is packed for sending (made private when used);
    // the packing file goes once the exchange is over.
    static QString obxPackingFolder();

    QSharedPointer<OmbrixLOMV1> obxGetLOM() const { return m_lom; }
    QSharedPointer<OmbrixFileV1> obxGetFile() const { return m_file; }
    // The form, for the program's tests.
    Ui::OmbrixMediathequePushV1 *obxForm() const { return ui; }

signals:
    void signalMediathequePushFileUploaded(int code);
    void signalMediathequePushFileOver(bool trueFalse);
    void signalMediathequePushCloseOrHide();
    // The end of every exchange: published or not and, when not, why, in the teacher's words.
    void signalMediathequePushResult(bool published, QString reason);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void slotObxMediathequePushClean();
    void slotUpdateInterfaceFromLom();
    void slotUpdateLomFromInterface();
    void on_btnOmbrixMediathequePushUpload_clicked();
    void on_btnOmbrixMediathequePushClose_clicked();
    void rpcGetNewURI(QVariant &v, QNetworkReply *reply);
    void rpcSetFile(QVariant &v, QNetworkReply *reply);
    void rpcFault(int code, QString errorMessage);
    void gestionBtnSuivantPrecedent(int mouvement);
    void on_btnOmbrixMediathequePushPrecedent_clicked();
    void on_btnOmbrixMediathequePushSuivant_clicked();
    void on_cbLOMLang_currentIndexChanged(QString text);
    void slotKeywordsDownloaded();
    void slotDeleteItemKeywords();
    void on_OmbrixMediathequePushbtnAjoutMotCle_clicked();
    void on_OmbrixMediathequePushlwSuggestions_itemDoubleClicked(QListWidgetItem *item);
    void on_OmbrixMediathequePushleMotCleManuel_returnPressed();
    void on_OmbrixMediathequePushbtnAjoutMotCle_2_clicked();
    void on_cbLOM1_10_currentIndexChanged(QString text);
    void on_cbLOM5_2_currentIndexChanged(QString text);
    void on_cbLOM5_6_currentIndexChanged(QString text);
    void on_cbLOM5_12_currentIndexChanged(QString text);
    void on_cbLOM5_14_currentIndexChanged(QString text);
    void on_cbLOM5_15_currentIndexChanged(QString text);
    void on_cbLOM5_16_currentIndexChanged(QString text);
    void on_btnPlus2_3_clicked();
    void on_lwScoLOMFR2_3_itemClicked(QListWidgetItem *item);
    void on_lwLOM1_10_itemClicked(QListWidgetItem *item);
    void on_lwLOM5_2_itemClicked(QListWidgetItem *item);
    void on_lwLOM5_6_itemClicked(QListWidgetItem *item);
    void on_lwLOM5_12_itemClicked(QListWidgetItem *item);
    void on_lwLOM5_14_itemClicked(QListWidgetItem *item);
    void on_lwLOM5_15_itemClicked(QListWidgetItem *item);
    void on_lwLOM5_16_itemClicked(QListWidgetItem *item);
    void on_OmbrixMediathequePushlwMotsCles_customContextMenuRequested(QPoint pos);
    void examineChildElements(QDomElement parentElement, QTreeWidgetItem *parentItem, bool fin = false);
    void examineChildElementsBis(QDomElement parentElement, QTreeWidgetItem *parentItem);
    void on_twLOM9_1_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_lwLOM9_1selection_itemClicked(QListWidgetItem *item);
    void on_stackedWidgetOmbrixMediathequePush_currentChanged(int index);
    void on_btnOmbrixMediathequePushQuit_clicked();

private:
    void retranslateForm();
    OmbrixSCOLOMFrV1 *scoLom() const;
    OmbrixNetworkAccessManagerV1 *manager() const;
    void log(const QString &line);
    void send(const QString &method, const QVariant &argument, const char *answerSlot);
    void obxSaveAndUploadFile(QString identifier);
    void obxUploadLOM();
    void insertKeyword(const QString &text);
    bool keywordPresent(const QString &text) const;
    void stopWithMessage(const QString &title, const QString &text);
    void reportResult(bool published, const QString &reason);
    void restoreWaitCursor();
    void showFirstPage();
    // Removes the file packed for sending and gives the unit back its own file name.
    void removePackedFile();
    // Mapping helpers.
    void comboSlot(QComboBox *combo, QListWidget *list, const QString &text);
    void relabelVocabularies();
    // The vocabularies as the form shows them: the record's may be read anew by another window first.
    QList<QList<QMap<QString, QString>>> m_shownVocabularies;
    void fillVocabularyList(QComboBox *combo, QListWidget *list, const QList<QMap<QString, QString>> &sources,
                            const QList<int> &lookups, const QStringList &stored,
                            const QList<QPair<int, QString>> &defaults);
    // Classification helpers.
    void buildTaxonomyTree();
    void labelTaxonomyTree();
    void storeSelection();
    void loadSelection();

    Ui::OmbrixMediathequePushV1 *ui = nullptr;
    QSharedPointer<OmbrixLOMV1> m_lom;
    QSharedPointer<OmbrixFileV1> m_file;
    MaiaXmlRpcClient *m_client = nullptr;
    QPointer<OmbrixNetworkAccessManagerV1> m_manager;
    enumMediathequeOrData m_service = obxMediatheque;
    QString m_documentMime;
    QString m_updateFileUri;
    QString m_updateLomUri;
    QString m_language;
    QMenu *m_keywordMenu = nullptr;
    QAction *m_removeKeyword = nullptr;
    // The description field's hint, untranslated.
    const char *m_descriptionHint = nullptr;
    QMap<QString, QString> m_nomenclatureFiles;
    QWidget *m_lastPage = nullptr;
    int m_waitCursors = 0;
    // The file packed for the exchange under way, and the unit's file name before it.
    QString m_packedFile;
    QString m_unitFileName;
};

#endif // OMBRIXMEDIATHEQUEPUSHV1_H
