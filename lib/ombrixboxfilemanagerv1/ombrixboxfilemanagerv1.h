#ifndef OMBRIXBOXFILEMANAGERV1_H
#define OMBRIXBOXFILEMANAGERV1_H

#include <QDir>
#include <QMap>
#include <QSet>
#include <QVariant>
#include <QNetworkReply>
#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;
class OmbrixFileV1;
class OmbrixFlatBoutonV1;
class OmbrixMediathequeGetV1;
class OmbrixNetworkAccessManagerV1;
class OmbrixSSOLoginV1;
class MaiaXmlRpcClient;

// The open and save dialog for packaged units, over the local disk, the online boxes and
// the media library. It opens a unit into its shared unit file and reports it with
// signalObxFileSelected; it saves the shared unit and reports it with signalObxFileSaved.
class OmbrixBoxFileManagerV1 : public QWidget
{
    Q_OBJECT
public:
    enum enumOmbrixBoxFileManagerOpenOrSave { obxOpen = 0, obxSave = 1, obxImport = 2 };
    Q_ENUM(enumOmbrixBoxFileManagerOpenOrSave)
    enum enumOmbrixBoxFileManagerSavingLocation { obxPC = 0, obxBoxPerso = 1, obxBoxShare = 2, obxMediatheque = 3 };
    Q_ENUM(enumOmbrixBoxFileManagerSavingLocation)
    enum enumOmbrixBoxFileManagerDisplaySimpleOrComplete { obxDisplaySimple = 0, obxDisplayComplete = 1 };
    Q_ENUM(enumOmbrixBoxFileManagerDisplaySimpleOrComplete)
    Q_PROPERTY(enumOmbrixBoxFileManagerOpenOrSave openOrSave READ obxGetOpenOrSaveEnum WRITE obxSetOpenOrSaveEnum)
    Q_PROPERTY(enumOmbrixBoxFileManagerDisplaySimpleOrComplete displaySimpleOrComplete READ
                   obxGetDisplaySimpleOrCompleteEnum WRITE obxSetDisplaySimpleOrCompleteEnum)

    // Item data of every listed file.
    static constexpr int ReferenceRole = Qt::UserRole + 1;
    static constexpr int GroupRole = Qt::UserRole + 2;

    OmbrixBoxFileManagerV1(QWidget *parent, enumOmbrixBoxFileManagerOpenOrSave mode);
    ~OmbrixBoxFileManagerV1() override;

    void obxSetFile(QSharedPointer<OmbrixFileV1> file);
    QSharedPointer<OmbrixFileV1> obxGetFile() const { return m_file; }
    void obxSetSaveFileName(QString name);
    QString obxGetSaveFileName() const;
    void obxHideMediathequeCloseButton(bool hide);
    void obxSetOpenOrSaveEnum(enumOmbrixBoxFileManagerOpenOrSave mode, QString importApplication = QString());
    enumOmbrixBoxFileManagerOpenOrSave obxGetOpenOrSaveEnum() const { return m_mode; }
    void obxSetDisplaySimpleOrCompleteEnum(enumOmbrixBoxFileManagerDisplaySimpleOrComplete display);
    enumOmbrixBoxFileManagerDisplaySimpleOrComplete obxGetDisplaySimpleOrCompleteEnum() const { return m_display; }
    void obxRefresh(enumOmbrixBoxFileManagerSavingLocation location);
    enumOmbrixBoxFileManagerSavingLocation obxGetLocation() const { return m_location; }
    QDir obxGetLocalBoxFolder() const { return m_localFolder; }
    QDir obxGetThumbnailFolder() const { return m_thumbnailFolder; }
    OmbrixMediathequeGetV1 *obxGetMediatheque() const { return widgetMediathequeGet; }

    // The file name a typed save name is written under: ".obx" is added unless the
    // name already ends with a unit suffix. Empty when the name is not a plain file name.
    static QString obxFinalSaveName(const QString &typedName);

    // Prefix of each place in the names of cached thumbnails.
    static QMap<enumOmbrixBoxFileManagerSavingLocation, QString> obxBoxFileManagerLocationNames();
    // Cache file name of an online thumbnail; empty when nothing of the name is left.
    static QString obxThumbnailCacheName(enumOmbrixBoxFileManagerSavingLocation location, const QString &name);
    // Where the program's example units may be, for a program in programFolder: the build
    // tree's "data" beside it, the installed "share/<application>/examples", then the
    // system's shared data folders; listed first on the computer place, never the working folder.
    static QStringList obxExampleFolders(const QString &programFolder);
    // Other example folders (empty: those above, for the running program).
    static void obxSetExampleFolders(const QStringList &folders);
    // Where files downloaded from the online boxes land: the user's own folder (0700).
    static QDir obxDownloadFolder();
    // Size at which listed pictures are decoded: the larger of the two views' icons.
    static QSize obxThumbnailSize() { return QSize(96, 96); }
    MaiaXmlRpcClient *obxGetRpcClient() const { return m_rpc; }
    // Why the last save told by signalObxFileSaved failed, in the user's words (empty after a
    // success): what the packing or the service gave as its reason.
    QString obxLastSaveError() const { return m_lastSaveError; }

public slots:
    // Opens a listed unit into the dialog's unit; true when it opened.
    bool ouvertureFichier(QString filename, QString groupe = QString(), bool progressBarVisible = true);
    // Uploads a file to the current box; destName "same" keeps the file's own name.
    void slotUploadFile(QString fileName, QString groupe, QString destName);

signals:
    void signalObxFileSelected(QSharedPointer<OmbrixFileV1> file);
    void signalObxFileSelectedImport(QSharedPointer<OmbrixFileV1> file);
    void signalObxFileSaved(OmbrixBoxFileManagerV1::enumOmbrixBoxFileManagerSavingLocation quelleBox, QString fileName,
                            bool reussi);
    void signalObxFileCloseOrHide();
    void signalObxBoxFileManagerDownloadError(QNetworkReply::NetworkError error);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_twComplet_itemDoubleClicked(QTableWidgetItem *item);
    void on_leRecherche_returnPressed();
    void on_lwSimple_itemDoubleClicked(QListWidgetItem *item);
    void on_btnMonPC_clicked();
    void on_btnMediatheque_clicked();
    void on_btnBoxPerso_clicked();
    void on_btnBoxPartagee_clicked();
    void on_btnOuvrir_clicked();
    void on_btnSupprimer_clicked();
    void nettoyageComplet();
    void on_btnNomFichierSauvegarder_clicked();
    void demandeConfirmationSauvegardeFichier(QString filename);
    void on_btnFermer_clicked();
    void ifAuthenticateFailed();
    void slotObxBoxFileManagerConfirmSave();
    void on_cbChoixAppliImporter_currentIndexChanged(int index);
    void slotDeleteFile();
    void slotSSOStatusChanged(int code);
    void on_btnChangeAffichage_clicked();
    void slotObxBoxFileManagerSaveOnPC();
    void slotObxBoxFileManagerSaveOnBox(OmbrixBoxFileManagerV1::enumOmbrixBoxFileManagerSavingLocation location);
    void slotManageOpenButton();
    void on_btnRechercher_clicked();
    void rpcOmbrixBoxFileList(QVariant &answer, QNetworkReply *reply);
    void rpcGetThumbnails(QVariant &answer, QNetworkReply *reply);
    void rpcOmbrixBoxGetFile(QVariant &answer, QNetworkReply *reply);
    void rpcFileUpload(QVariant &answer, QNetworkReply *reply);
    void rpcFault(int code, const QString &errorMessage, QNetworkReply *reply);
    void rpcFaultFileUpload(int code, const QString &errorMessage, QNetworkReply *reply);
    void retrySaveAfterSignOn();

private:
    void setupForm();
    OmbrixFlatBoutonV1 *topButton(const char *name, const QString &picture, bool checkable);
    void retranslateForm();
    QString modeTitle() const;
    void setLocalFolders();
    void listLocalFolder(const QDir &folder, int *index);
    void updateInfo();
    void obxShowDisplayPage();
    bool requireSignOn(const char *retrySlot);
    void showMessage(const QString &title, const QString &text, QWidget *parent = nullptr);
    QString selectedReference(QString *group = nullptr) const;
    void activateListed(const QString &reference, const QString &group);
    // Opens a unit file into the dialog's unit and announces it; a failure is shown instead.
    bool openAndAnnounce(const QString &path);
    void applySettingsFile();
    void requestListing(const char *method);
    void preparePacking();
    void startWaitCursor(QNetworkReply *reply);
    void endWaitCursor(QNetworkReply *reply);
    // Cache name of a listed online file's thumbnail (see obxThumbnailCacheName).
    QString listedThumbnailName(const QString &fileName, const QString &group) const;
    // A failed upload: what is logged, and the reason the user is given.
    void reportUploadFailure(const QString &why, const QString &reason);

    OmbrixNetworkAccessManagerV1 *m_nam = nullptr;
    QSharedPointer<OmbrixFileV1> m_file;
    enumOmbrixBoxFileManagerSavingLocation m_location = obxPC;
    QDir m_localFolder;
    QDir m_thumbnailFolder;
    enumOmbrixBoxFileManagerOpenOrSave m_mode = obxOpen;
    enumOmbrixBoxFileManagerDisplaySimpleOrComplete m_display = obxDisplayComplete;
    QString m_importApplication;
    // The file name the user agreed to replace; empty when nothing is confirmed.
    QString m_replaceConfirmedName;
    QString m_lastSaveError;
    QStringList m_nameFilters;
    QString m_pendingDelete;
    MaiaXmlRpcClient *m_rpc = nullptr;
    // Calls that show the wait cursor, each ending its own.
    QSet<QNetworkReply *> m_waitReplies;
    // Name and group of a box save that first had to sign on.
    QString m_retryName;
    QString m_retryGroup;

    QFrame *frmCompletHaut = nullptr;
    QLabel *lblInfo = nullptr;
    QWidget *widgetFichierSauvegarder = nullptr;
    QLineEdit *leNomFichierSauvegarder = nullptr;
    QComboBox *cbGroupeSauvegarder = nullptr;
    QPushButton *btnNomFichierSauvegarder = nullptr;
    QStackedWidget *stackedWidgetOmbrixBoxFileManager = nullptr;
    QWidget *pageComplet = nullptr;
    QTableWidget *twComplet = nullptr;
    QWidget *pageSimple = nullptr;
    QListWidget *lwSimple = nullptr;
    QWidget *pageMediatheque = nullptr;
    OmbrixMediathequeGetV1 *widgetMediathequeGet = nullptr;
    QWidget *pageOmbrixBoxFileManagerSSOLogin = nullptr;
    OmbrixSSOLoginV1 *widgetOmbrixSSOLogin = nullptr;
    QLabel *lblAchetezEspaceStockage = nullptr;
    OmbrixFlatBoutonV1 *btnChangeAffichage = nullptr;
    QFrame *separationVH1 = nullptr;
    OmbrixFlatBoutonV1 *btnMonPC = nullptr;
    OmbrixFlatBoutonV1 *btnBoxPerso = nullptr;
    OmbrixFlatBoutonV1 *btnBoxPartagee = nullptr;
    OmbrixFlatBoutonV1 *btnMediatheque = nullptr;
    QLineEdit *leRecherche = nullptr;
    OmbrixFlatBoutonV1 *btnRechercher = nullptr;
    QComboBox *cbChoixAppliImporter = nullptr;
    OmbrixFlatBoutonV1 *btnOuvrir = nullptr;
    OmbrixFlatBoutonV1 *btnSupprimer = nullptr;
    OmbrixFlatBoutonV1 *btnFermer = nullptr;
};

#endif // OMBRIXBOXFILEMANAGERV1_H
