#ifndef OMBRIXVISIONNEUSEIMAGEV1_H
#define OMBRIXVISIONNEUSEIMAGEV1_H

#include <QList>
#include <QMainWindow>
#include <QUrl>

class QAction;
class QLabel;
class QMenu;
class QNetworkReply;
class QPrinter;
class QScrollArea;
class QTimer;

// A small top-level picture window: one picture from an address or a file, zoom steps,
// normal size, fit to window, best fit and printing; it may close itself on a click.
class OmbrixVisionneuseImageV1 : public QMainWindow
{
    Q_OBJECT
public:
    OmbrixVisionneuseImageV1(QWidget *parent, bool closeOnClick);
    ~OmbrixVisionneuseImageV1() override;

    void obxLoadUrl(QUrl url);
    void obxSetAutoClose(int ms);
    void obxSetCloseDelay(int ms);
    void obxLoadFile(QString path);
    double obxScale() const { return m_scale; }
    QLabel *obxPictureLabel() const { return m_label; }
    QAction *obxZoomInAction() const { return m_zoomIn; }
    QAction *obxZoomOutAction() const { return m_zoomOut; }
    QAction *obxFitAction() const { return m_fit; }
    QTimer *obxAutoCloseTimer() const { return m_timer; }
    int obxPendingCount() const { return m_pending.size(); }
    // Paints the picture on a printer, scaled to its page; used by the print action.
    void obxPrintOn(QPrinter *printer);

    // Largest picture body read from the network, in bytes.
    static constexpr qint64 MaxDownloadBytes = 32 * 1024 * 1024;

public slots:
    void ouvrir();
    void ajusterFenetreAuMieux();

protected:
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void imprimer();
    void zoomIn();
    void zoomOut();
    void tailleNormale();
    void ajusterFenetre();
    void aPropos();
    void slotUrlDownloaded(QNetworkReply *reply);

private:
    void createMenus();
    void retranslateForm();
    void scaleImage(double factor);
    bool showFile(const QString &path);
    void pictureShown();

    QLabel *m_label = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_parent = nullptr;
    double m_scale = 1.0;
    QAction *m_open = nullptr;
    QAction *m_print = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_zoomIn = nullptr;
    QAction *m_zoomOut = nullptr;
    QAction *m_normalSize = nullptr;
    QAction *m_fit = nullptr;
    QAction *m_about = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QList<QNetworkReply *> m_pending;
    QTimer *m_timer = nullptr;
    bool m_autoClose = false;
    bool m_closeOnClick = false;
    QPrinter *m_printer = nullptr;
};

#endif // OMBRIXVISIONNEUSEIMAGEV1_H
