#ifndef FRMDISQUELOCAL_H
#define FRMDISQUELOCAL_H

#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

// A local-disk search page: filters a given list of files by a typed pattern and shows
// the matches with the desktop's thumbnails.
class frmDisqueLocal : public QWidget
{
    Q_OBJECT
public:
    explicit frmDisqueLocal(QWidget *parent = nullptr);
    ~frmDisqueLocal() override;

    void setFileList(QStringList files);
    // The desktop's normal-size thumbnail of a file, under the given home folder.
    static QString desktopThumbnailPath(const QString &home, const QString &absolutePath);

private slots:
    void on_btnRecherche_clicked();

private:
    QGridLayout *gridLayout = nullptr;
    QLineEdit *leRecherche = nullptr;
    QPushButton *btnRecherche = nullptr;
    QListWidget *lwSimple = nullptr;
    QStringList m_files;
};

#endif // FRMDISQUELOCAL_H
