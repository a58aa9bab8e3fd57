#ifndef OMBRIXBOXFILEMANAGERV1_H
#define OMBRIXBOXFILEMANAGERV1_H

#include <QSharedPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class OmbrixFileV1;

// The open and save dialog for packaged units. It opens a unit into its shared unit
// file and reports it with signalObxFileSelected.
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

    OmbrixBoxFileManagerV1(QWidget *parent, enumOmbrixBoxFileManagerOpenOrSave mode);
    ~OmbrixBoxFileManagerV1() override;

    void obxSetFile(QSharedPointer<OmbrixFileV1> file);
    QSharedPointer<OmbrixFileV1> obxGetFile() const { return m_file; }
    void obxSetSaveFileName(QString name);
    QString obxGetSaveFileName() const { return m_saveFileName; }
    void obxHideMediathequeCloseButton(bool hide);
    void obxSetOpenOrSaveEnum(enumOmbrixBoxFileManagerOpenOrSave mode, QString importApplication = QString());
    enumOmbrixBoxFileManagerOpenOrSave obxGetOpenOrSaveEnum() const { return m_mode; }
    void obxRefresh(enumOmbrixBoxFileManagerSavingLocation location);
    enumOmbrixBoxFileManagerSavingLocation obxGetLocation() const { return m_location; }

public slots:
    // Opens a unit file into the dialog's unit; true when it opened.
    bool ouvertureFichier(QString filename, QString groupe = QString(), bool progressBarVisible = true);

signals:
    void signalObxFileSelected(QSharedPointer<OmbrixFileV1> file);
    void signalObxFileSelectedImport(QSharedPointer<OmbrixFileV1> file);
    void signalObxFileSaved(OmbrixBoxFileManagerV1::enumOmbrixBoxFileManagerSavingLocation quelleBox,
                            QString fileName, bool reussi);
    void signalObxFileCloseOrHide();

private slots:
    void on_btnOuvrir_clicked();
    void on_btnFermer_clicked();

private:
    QSharedPointer<OmbrixFileV1> m_file;
    enumOmbrixBoxFileManagerSavingLocation m_location = obxPC;
    enumOmbrixBoxFileManagerOpenOrSave m_mode = obxOpen;
    QString m_importApplication;
    QString m_saveFileName;
    bool m_hideMediathequeClose = false;
    QLabel *lblInfo;
    QPushButton *btnOuvrir;
    QPushButton *btnFermer;
};

#endif // OMBRIXBOXFILEMANAGERV1_H
