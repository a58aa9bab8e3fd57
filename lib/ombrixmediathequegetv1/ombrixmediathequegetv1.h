/*
 * Declares a search and download panel whose requests are answered later, through slots, rather
 * than by return values. An XML-RPC client and a network manager are held as members. Answers come
 * in as a QVariant with its QNetworkReply, faults as a code and a text, and signals carry the
 * outcome to the owner. The chosen service, file, resource id and LOM record are state shared
 * between calls, so a getter tells the value at that moment and not one tied to a particular
 * request.
 */
#ifndef OMBRIXMEDIATHEQUEGETV1_H
#define OMBRIXMEDIATHEQUEGETV1_H

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSharedPointer>
#include <QVariant>
#include <QWidget>

#include "ombrixmediathequecommon.h"

// Forward declarations are enough because the class holds these types only through pointers, so
// code that includes this header must include the real headers itself before using them.
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class QTextEdit;
class QToolButton;
class MaiaXmlRpcClient;
class OmbrixFileV1;
class OmbrixFlatBoutonV1;
class OmbrixLOMV1;
class OmbrixNetworkAccessManagerV1;
class OmbrixVisionneuseImageV1;

// Searches an online resource service by keywords, shows the hits with their details and
// thumbnails, previews a hit's picture and downloads its file into the user's cache,
// opening a unit into the unit shared with its owner.
class OmbrixMediathequeGetV1 : public QWidget, public OmbrixMediathequeCommon
{
    Q_OBJECT
public:
    using enumMediathequeOrData = OmbrixMediathequeCommon::enumMediathequeOrData;
    enum enumMediathequeView { obxMediathequeList = 0, obxMediathequeThumbnails = 1 };
    Q_ENUM(enumMediathequeView)
    enum enumMediathequeSearchFileMime {
        // Each family has its own bit, so families combine without clashing: audio with text is 1
        // | 4 = 5. A further family would need 16, the next free bit.
        obxMediathequeFileMimeAudio = 1,
        obxMediathequeFileMimeImage = 2,
        obxMediathequeFileMimeText = 4,
        obxMediathequeFileMimeVideo = 8
    };
    Q_DECLARE_FLAGS(enumMediathequeSearchFileMimes, enumMediathequeSearchFileMime)
    Q_FLAG(enumMediathequeSearchFileMimes)
    Q_PROPERTY(OmbrixMediathequeCommon::enumMediathequeOrData serviceDistant READ obxGetServiceDistant WRITE
                   obxSetServiceDistantEnum)

    OmbrixMediathequeGetV1(QWidget *parent, QString serviceName);
    ~OmbrixMediathequeGetV1() override;

    void obxSetServiceDistant(QString name);
    // The property's WRITE function must take the property's own type, which is why the enum
    // setter has its own name beside the QString one.
    void obxSetServiceDistantEnum(enumMediathequeOrData service);
    enumMediathequeOrData obxGetServiceDistant() const { return m_service; }
    void obxSetFile(QSharedPointer<OmbrixFileV1> file);
    // Hands out a share of the file, so it lives on for the caller even if another file is set
    // here later. The pointer can be null.
    QSharedPointer<OmbrixFileV1> obxGetFile() const { return m_file; }
    void obxSetCustomBouton1Text(QString text);
    void obxSetCustomBouton1Downloads(bool on);
    void obxHideDownloadButton();
    void obxHideCloseButton(bool hide);
    void obxSetSearchFrameVisible(bool visible);
    void obxSetView(enumMediathequeView view);
    void obxSetSearchFileMimes(enumMediathequeSearchFileMimes families);
    void obxClearResults(bool keywordsToo);
    void obxSearch(QString text);

    // Requests the program carries without sending them.
    void obxGetLOM();
    void obxCheckDoublon(QString value);
    void obxGetValidationWaitingList();
    void obxGetMyRessourcesToModifyList();
    QString obxGetSelectedURI() const;
    void obxRemoveSelectedItem();
    void obxSetItemClickDownloads(bool on);
    void obxSetRechercheFrameVisible(bool visible);
    void obxHideInfoPanel(bool hide);
    void obxDownload();

    QString obxGetCurrentResource() const { return m_resourceId; }
    QSharedPointer<OmbrixLOMV1> obxGetLOMRecord() const { return m_lom; }
    QDir obxDownloadFolder() const;
    QDir obxThumbnailFolder() const;
    OmbrixVisionneuseImageV1 *obxViewer() const { return m_viewer; }
    // The preview address of a hit's file on the picture cache server.
    QUrl obxPreviewUrl(const QString &fileName) const;
    // A name from a server, reduced to its last path part.
    static QString obxBaseName(const QString &serverName);
    // The parameter is 32 bits wide and ends at 4294967295. A wider value is cut down before it
    // gets here, so 4294967296 would arrive as 0.
    static QString obxSizeText(quint32 size);
    // Whether a downloaded file that is not a unit may be handed to the desktop.
    static bool obxDesktopMayOpen(const QString &path);

public slots:
    void obxSetListView();
    void obxSetIconeView();

signals:
    void signalMediathequeFileDownloaded(QSharedPointer<OmbrixFileV1> obxFile, int code);
    void signalMediathequeLomDownloaded();
    void signalMediathequeCustomBouton1Clicked();
    void signalObxMediathequeGetCloseOrHide();
    // A message for the user about a search or a download that went wrong.
    void signalMediathequeMessage(QString text);

private slots:
    // Qt's connectSlotsByName() pairs slots named on_object_signal with child objects of that
    // objectName. Renaming either side breaks a connection made that way, with no compile error.
    void on_btnRecherche_clicked();
    void slotLanceRecherche();
    void rpcGetSearchList(QVariant &v, QNetworkReply *reply);
    // Six QString parameters stand in a row, so swapping two of them still compiles and puts
    // values in the wrong place. The size is already text here, unlike the number obxSizeText()
    // takes.
    void ajouteItemList(int num, QString titre, QString type, QString date, QString size, QString docId, QString URI,
                        QFileInfo absoluteFilePath, QString contributeur, int note, QString resume, QString motscles,
                        QString md5, QString docFileName, QString docMimeType, QByteArray docLOM);
    void communItemSelectionChange(QMap<int, QVariant> val);
    void on_twMediathequeGetComplet_itemSelectionChanged();
    void on_lwMediathequeGetSimple_itemSelectionChanged();
    void rpcSendAlertNoRessource(QVariant &v, QNetworkReply *reply);
    // Gets no reply object, so the arguments alone can't tell which request failed.
    void rpcFault(int code, QString errorMessage);
    void on_btnCustom1_clicked();
    void on_cbAvertirQuandDispo_toggled(bool checked);
    void on_btnSignaler_clicked();
    void on_tbVueIcones_clicked();
    void on_tbVueListe_clicked();
    void on_lwRechercheMotsCles_itemClicked(QListWidgetItem *item);
    void on_lwRechercheHierarchie_itemClicked(QListWidgetItem *item);
    void on_tbClose_clicked();
    // QLineEdit emits editingFinished on Return and also when the field loses focus, so moving to
    // another widget can run this slot without Return being pressed.
    void on_leRecherche_editingFinished();
    void rpcGetThumbnails(QVariant &v, QNetworkReply *reply);
    void on_btnTelecharger_clicked();
    void on_lwMediathequeGetSimple_itemDoubleClicked(QListWidgetItem *item);
    void on_twMediathequeGetComplet_itemDoubleClicked(QTableWidgetItem *item);
    void rpcGetFile(QVariant &v, QNetworkReply *reply);
    void handleOpenFile(QString filename);
    void on_btnImage_clicked();
    void rpcGetLOM(QVariant &v, QNetworkReply *reply);
    void rpcCheckDoublon(QVariant &v, QNetworkReply *reply);
    void rpcGetValidationWaitingList(QVariant &v, QNetworkReply *reply);
    void rpcGetMyRessourcesToModifyList(QVariant &v, QNetworkReply *reply);
    void rpcVote(QVariant &v, QNetworkReply *reply);
    // In a slot run by the reply's finished() signal, the reply must be released with
    // deleteLater(), not delete, because Qt is still using it.
    void slotDownloadFinished(QNetworkReply *reply);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupForm();
    void retranslateForm();
    void answerArrived();
    void waitForAnswer();
    // QVariantMap::value() gives an invalid QVariant for a missing key, which converts to an empty
    // string or 0, so an absent field raises no error by itself.
    void readHits(const QVariantMap &answer);
    void showMessage(const QString &text);
    QString thumbnailPathOf(const QString &fileName) const;
    // A QFileInfo caches what it read from disk. One built before the thumbnail was written may
    // still report it as missing until refresh() is called.
    void lwMediathequeGetSimpleSetIcon(QListWidgetItem *itemIcone, QFileInfo ficone);
    QMap<int, QVariant> selectedData() const;

    QSharedPointer<OmbrixFileV1> m_file;
    MaiaXmlRpcClient *m_client = nullptr;
    OmbrixNetworkAccessManagerV1 *m_nam = nullptr;
    QString m_resourceId;
    enumMediathequeOrData m_service = obxMediatheque;
    // A default-built flag set is 0, meaning no family. With audio and image chosen it is 3, and 3
    // & 2 is non-zero, so image is found.
    enumMediathequeSearchFileMimes m_families;
    // Valid indexes are 0 to 2 and C++ doesn't check them. A default-built QDir means the current
    // directory, not an empty path, so an entry left unfilled would resolve file names there.
    QDir m_downloadFolders[3];
    QDir m_thumbnailFolders[3];
    QSharedPointer<OmbrixLOMV1> m_lom;
    OmbrixVisionneuseImageV1 *m_viewer = nullptr;
    // Qt stacks override cursors, and each one set needs its own restore. A count can record that
    // two are still owed, where a bool could not.
    int m_cursorsSet = 0;

    // The widget pointers from here on start null, so they must not be used before the form is
    // built.
    QFrame *frmSearch = nullptr;
    QLineEdit *leRecherche = nullptr;
    QPushButton *btnRecherche = nullptr;
    QListWidget *lwRechercheMotsCles = nullptr;
    QToolButton *tbVueListe = nullptr;
    QToolButton *tbVueIcones = nullptr;
    QToolButton *tbClose = nullptr;
    QFrame *frmRecherche = nullptr;
    QListWidget *lwRechercheHierarchie = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *PageRecherche = nullptr;
    QFrame *frmMerciNouvelleRecherche = nullptr;
    QLabel *lblMessage = nullptr;
    QWidget *pageResultats = nullptr;
    QTableWidget *twMediathequeGetComplet = nullptr;
    QWidget *pageResultatsIcones = nullptr;
    QListWidget *lwMediathequeGetSimple = nullptr;
    QWidget *pageEchec = nullptr;
    QLineEdit *leRechercheRappel = nullptr;
    QPlainTextEdit *teCommentairesRappel = nullptr;
    QCheckBox *cbAvertirQuandDispo = nullptr;
    QLabel *lblAdresseMail = nullptr;
    QLineEdit *leAdresseMailRappel = nullptr;
    QPushButton *btnSignaler = nullptr;
    QStackedWidget *infoPanel = nullptr;
    QWidget *thumbnailPage = nullptr;
    QWidget *waitingPage = nullptr;
    QWidget *waitingWidget = nullptr;
    OmbrixFlatBoutonV1 *btnImage = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblRessourceIDValue = nullptr;
    QTextEdit *teMotsCles = nullptr;
    QTextEdit *teResume = nullptr;
    QPushButton *btnTelecharger = nullptr;
    QPushButton *btnCustom1 = nullptr;
};

// Must stand outside the class, once the flag type is complete. Without it, audio | image would be
// a plain int, which doesn't convert to the flag type obxSetSearchFileMimes() takes.
Q_DECLARE_OPERATORS_FOR_FLAGS(OmbrixMediathequeGetV1::enumMediathequeSearchFileMimes)

#endif // OMBRIXMEDIATHEQUEGETV1_H
