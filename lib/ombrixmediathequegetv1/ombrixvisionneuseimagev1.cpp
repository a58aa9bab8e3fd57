/*
 * Shows one picture in a label inside a scroll area, read either from the network or from a local
 * file. Both paths decode through readPicture, put the pixmap in m_label, set m_scale back to 1.0
 * and let pictureShown switch the zoom actions. The label's pixmap is the working copy: zooming
 * and fitting to the window only stretch the label around it, while the best fit replaces it with
 * a scaled one. Requests under way are kept in m_pending, so the first answer without an error is
 * shown and the others are dropped.
 */
#include "ombrixvisionneuseimagev1.h"

#include "ombrixapplicationv1.h"
#include "ombrixfilev1.h"
#include "ombrixloggerv1.h"
#include "ombrixnetworkaccessmanagerv1.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QtMath>

namespace {

// Pictures from outside are decoded only when their size is sane (the unit files' bound).
constexpr qint64 MaxPixels = OmbrixFileV1::kMaxPicturePixels;

// The size is taken from what the picture declares, so an oversized one is turned away before
// memory is spent on its pixels. A null image stands for both a refused and an undecodable
// picture; callers can't tell them apart.
QImage readPicture(QIODevice *device)
{
    QImageReader reader(device);
    const QSize size = OmbrixFileV1::obxFilePictureDeclaredSize(reader);
    // The product is computed in 64 bits: 65536 x 65536 would overflow a 32-bit int, and the
    // comparison would then mean nothing.
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels)
        return QImage();
    return reader.read();
}

int transferTimeoutMs()
{
    // A missing setting, zero, a negative number or text that is no number (toInt gives 0) all
    // fall back to 30 seconds. So 45 gives 45000 ms and 0 gives 30000 ms, never 0, which would
    // turn Qt's transfer timeout off.
    const int seconds = QSettings().value(QStringLiteral("mediatheque/timeout"), 30).toInt();
    return (seconds > 0 ? seconds : 30) * 1000;
}

} // namespace

// The base class gets no parent, so this is a window of its own and the given parent does not
// delete it. The parent is kept as a plain pointer for sizes and placing, and must stay valid as
// long as ajusterFenetreAuMieux may be called.
OmbrixVisionneuseImageV1::OmbrixVisionneuseImageV1(QWidget *parent, bool closeOnClick)
    : QMainWindow(nullptr),
      m_parent(parent),
      m_closeOnClick(closeOnClick)
{
    m_label = new QLabel(this);
    m_label->setBackgroundRole(QPalette::Base);
    // With this policy the label's size hint is ignored, so the scroll area can make it smaller
    // than the picture when fitting to the window.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Stretches the pixmap to the label's size; scaleImage depends on this, since it only resizes
    // the label.
    m_label->setScaledContents(true);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_scrollArea->setWidget(m_label);
    setCentralWidget(m_scrollArea);

    m_open = new QAction(this);
    connect(m_open, &QAction::triggered, this, &OmbrixVisionneuseImageV1::ouvrir);
    m_print = new QAction(this);
    // Enabled in ouvrir, once a chosen file is really shown.
    m_print->setEnabled(false);
    connect(m_print, &QAction::triggered, this, &OmbrixVisionneuseImageV1::imprimer);
    m_exit = new QAction(this);
    connect(m_exit, &QAction::triggered, this, &QWidget::close);
    m_zoomIn = new QAction(this);
    m_zoomIn->setEnabled(false);
    connect(m_zoomIn, &QAction::triggered, this, &OmbrixVisionneuseImageV1::zoomIn);
    m_zoomOut = new QAction(this);
    m_zoomOut->setEnabled(false);
    connect(m_zoomOut, &QAction::triggered, this, &OmbrixVisionneuseImageV1::zoomOut);
    m_normalSize = new QAction(this);
    m_normalSize->setEnabled(false);
    connect(m_normalSize, &QAction::triggered, this, &OmbrixVisionneuseImageV1::tailleNormale);
    m_fit = new QAction(this);
    m_fit->setEnabled(false);
    m_fit->setCheckable(true);
    connect(m_fit, &QAction::triggered, this, &OmbrixVisionneuseImageV1::ajusterFenetre);
    m_about = new QAction(this);
    connect(m_about, &QAction::triggered, this, &OmbrixVisionneuseImageV1::aPropos);
    // Both calls use the actions made above, and retranslateForm also sets the titles of the menus
    // that createMenus makes, so this order must stay.
    createMenus();
    retranslateForm();

    // Not started here: a click in mouseReleaseEvent starts it. The 5000 ms hold until
    // obxSetAutoClose gives another delay.
    m_timer = new QTimer(this);
    m_timer->setInterval(5000);
    connect(m_timer, &QTimer::timeout, this, &QWidget::close);

    resize(500, 400);
    // Also bounds the later resize to a downloaded picture, using the parent's size as it is now.
    if (parent)
        setMaximumSize(parent->width(), parent->height());
}

OmbrixVisionneuseImageV1::~OmbrixVisionneuseImageV1()
{
    for (QNetworkReply *reply : qAsConst(m_pending)) {
        reply->abort();
        reply->deleteLater();
    }
    m_pending.clear();
    // QPrinter is not a QObject, so no parent frees it. The pointer is still null when nothing was
    // printed, and deleting null does nothing.
    delete m_printer;
}

void OmbrixVisionneuseImageV1::createMenus()
{
    m_fileMenu = new QMenu(this);
    m_fileMenu->addAction(m_open);
    m_fileMenu->addAction(m_print);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(m_exit);
    m_viewMenu = new QMenu(this);
    m_viewMenu->addAction(m_zoomIn);
    m_viewMenu->addAction(m_zoomOut);
    m_viewMenu->addAction(m_normalSize);
    m_viewMenu->addSeparator();
    m_viewMenu->addAction(m_fit);
    m_helpMenu = new QMenu(this);
    m_helpMenu->addAction(m_about);
    menuBar()->addMenu(m_fileMenu);
    menuBar()->addMenu(m_viewMenu);
    menuBar()->addMenu(m_helpMenu);
}

// Runs at construction and again on a language change, so texts set anywhere else would keep the
// old language. The shortcuts go through tr() too, which lets a translation choose its own keys.
void OmbrixVisionneuseImageV1::retranslateForm()
{
    setWindowTitle(tr("Visionneuse Image"));
    const struct
    {
        QAction *action;
        QString text;
        QString shortcut;
    } actions[] = {
        {m_open, tr("&Ouvrir..."), tr("Ctrl+O")},
        {m_print, tr("&Imprimer..."), tr("Ctrl+P")},
        {m_exit, tr("&Quitter"), tr("Ctrl+Q")},
        {m_zoomIn, tr("Zoom &In (25%)"), tr("Ctrl++")},
        {m_zoomOut, tr("Zoom &Out (25%)"), tr("Ctrl+-")},
        {m_normalSize, tr("&Taille Normale"), tr("Ctrl+S")},
        {m_fit, tr("&Ajuster a la fenetre"), tr("Ctrl+F")},
        {m_about, tr("&A propos"), QString()},
    };
    for (const auto &a : actions) {
        a.action->setText(a.text);
        a.action->setShortcut(QKeySequence(a.shortcut));
    }
    m_fileMenu->setTitle(tr("&Fichier"));
    m_viewMenu->setTitle(tr("&Vue"));
    m_helpMenu->setTitle(tr("&Aide"));
}

void OmbrixVisionneuseImageV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
    QMainWindow::changeEvent(event);
}

void OmbrixVisionneuseImageV1::obxLoadUrl(QUrl url)
{
    // Cleared before the checks, so an invalid address or a failed download leaves the window
    // empty instead of showing the previous picture.
    m_label->setPixmap(QPixmap());
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    if (!app || !url.isValid())
        return;
    QNetworkAccessManager *nam = app->networkAccessManager();
    // The manager belongs to the application and signals the end of every request made through it,
    // which is why the slot filters by m_pending. The unique connection keeps a second load from
    // connecting again and running the slot twice for one reply.
    connect(nam, &QNetworkAccessManager::finished, this, &OmbrixVisionneuseImageV1::slotUrlDownloaded,
            Qt::UniqueConnection);
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs());
    QNetworkReply *reply = nam->get(request);
    reply->setObjectName(QStringLiteral("fromOmbrixVisionneuseImageV1"));
    OmbrixNetworkAccessManagerV1::obxLimitSize(reply, MaxDownloadBytes);
    // The slot ignores replies that are not in this list. The end of the request is signalled
    // later, from the event loop, so the reply is listed in time.
    m_pending.append(reply);
}

void OmbrixVisionneuseImageV1::slotUrlDownloaded(QNetworkReply *reply)
{
    if (!m_pending.contains(reply))
        return;
    m_pending.removeAll(reply);
    QNetworkAccessManager *nam = reply->manager();
    // Qt reports a redirection such as 302 as NoError, so the target attribute has to be tested as
    // well.
    const bool failed = reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
    if (failed) {
        // Redirections are not followed: a preview comes from the address asked for.
        OMBRIX_LOG_DEBUG << "preview not loaded:" << reply->url().toString() << reply->errorString();
        // The reply is still emitting its signal here, so it is deleted later from the event loop
        // and not at once.
        reply->deleteLater();
        // While other requests are pending the connection must stay, or their answers would never
        // be seen.
        if (m_pending.isEmpty() && nam)
            disconnect(nam, &QNetworkAccessManager::finished, this, &OmbrixVisionneuseImageV1::slotUrlDownloaded);
        return;
    }
    QImage picture = readPicture(reply);
    // An undecodable body gives a null pixmap: the label is then empty and pictureShown disables
    // the zoom actions.
    m_label->setPixmap(QPixmap::fromImage(picture));
    m_scale = 1.0;
    // The label takes the picture's own size first, because the window size below is read from it:
    // an 800 x 600 picture asks for an 804 x 604 window.
    m_label->adjustSize();
    pictureShown();
    resize(m_label->width() + 4, m_label->height() + 4);
    reply->deleteLater();
    // Disconnecting comes before the loop below because abort() emits the finished signal at once;
    // this slot would otherwise run again and change m_pending while it is being walked.
    if (nam)
        disconnect(nam, &QNetworkAccessManager::finished, this, &OmbrixVisionneuseImageV1::slotUrlDownloaded);
    // Later answers are no longer wanted.
    for (QNetworkReply *other : qAsConst(m_pending)) {
        other->abort();
        other->deleteLater();
    }
    m_pending.clear();
}

// Must be called after the label's pixmap is set, since that pixmap decides. At a fresh scale of
// 1.0 both zoom directions are open; scaleImage closes them at its limits.
void OmbrixVisionneuseImageV1::pictureShown()
{
    const bool any = !m_label->pixmap(Qt::ReturnByValue).isNull();
    m_zoomIn->setEnabled(any);
    m_zoomOut->setEnabled(any);
    m_normalSize->setEnabled(any);
}

// Sets the delay without starting the countdown, which begins with a click. Zero or a negative
// value turns the delay off and stops a countdown already running.
void OmbrixVisionneuseImageV1::obxSetAutoClose(int ms)
{
    if (ms > 0) {
        m_autoClose = true;
        m_timer->setInterval(ms);
    } else {
        m_autoClose = false;
        m_timer->stop();
    }
}

void OmbrixVisionneuseImageV1::obxSetCloseDelay(int ms)
{
    // A delay of 0 therefore means no automatic closing, not closing at once.
    obxSetAutoClose(ms);
}

bool OmbrixVisionneuseImageV1::showFile(const QString &path)
{
    QFile file(path);
    QImage picture;
    if (file.open(QIODevice::ReadOnly))
        picture = readPicture(&file);
    // A file that can't be opened, is too large or can't be decoded ends here with the same
    // message, and the picture shown before stays in place.
    if (picture.isNull()) {
        QMessageBox::information(this, tr("Visionneuse Image"), tr("Impossible d'ouvrir %1.").arg(path));
        return false;
    }
    m_label->setPixmap(QPixmap::fromImage(picture));
    m_scale = 1.0;
    pictureShown();
    return true;
}

void OmbrixVisionneuseImageV1::ouvrir()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Ouvrir fichier"), QDir::currentPath());
    // The dialog returns an empty path when it is cancelled.
    if (path.isEmpty() || !showFile(path))
        return;
    m_print->setEnabled(true);
    m_fit->setEnabled(true);
    // While fitting is on, the scroll area sets the label's size itself.
    if (!m_fit->isChecked())
        m_label->adjustSize();
}

void OmbrixVisionneuseImageV1::obxLoadFile(QString path)
{
    if (!path.isEmpty())
        showFile(path);
}

// The new size comes from the pixmap and the accumulated scale, not from the label's present size,
// so rounding errors do not add up. A width of 100 after two zooms in has scale 1.5625 and becomes
// 156.
void OmbrixVisionneuseImageV1::scaleImage(double factor)
{
    const QSize size = m_label->pixmap(Qt::ReturnByValue).size();
    if (size.isEmpty())
        return;
    m_scale *= factor;
    m_label->resize(qFloor(size.width() * m_scale + 0.5), qFloor(size.height() * m_scale + 0.5));
    // Keeps the centre of the view in place. At value 100 with a page of 200 the centre is 200; a
    // factor of 1.25 gives 125 + 25 = 150, whose centre is 250, that is 200 x 1.25.
    for (QScrollBar *bar : {m_scrollArea->horizontalScrollBar(), m_scrollArea->verticalScrollBar()})
        bar->setValue(int(factor * bar->value() + (factor - 1) * bar->pageStep() / 2));
    // The limits are tested after the step, so the last step may go past them: from 1.0, four
    // zooms in give 2.44 and a fifth is still allowed, giving 3.05. Downwards, the fifth step
    // gives 0.328 and closes that side.
    m_zoomIn->setEnabled(m_scale < 3.0);
    m_zoomOut->setEnabled(m_scale > 0.333);
}

void OmbrixVisionneuseImageV1::zoomIn()
{
    scaleImage(1.25);
}

void OmbrixVisionneuseImageV1::zoomOut()
{
    // The inverse of 1.25, so one step in and one step out return to the same scale.
    scaleImage(0.8);
}

void OmbrixVisionneuseImageV1::tailleNormale()
{
    m_label->adjustSize();
    // The next zoom multiplies this value, so it must match the label's restored size.
    m_scale = 1.0;
}

void OmbrixVisionneuseImageV1::ajusterFenetre()
{
    const bool fit = m_fit->isChecked();
    // When resizable, the label fills the visible area and the picture is stretched without
    // keeping its proportions. Switching this off leaves the label at that size, hence the return
    // to normal size below.
    m_scrollArea->setWidgetResizable(fit);
    if (!fit)
        tailleNormale();
}

void OmbrixVisionneuseImageV1::ajusterFenetreAuMieux()
{
    const QPixmap current = m_label->pixmap(Qt::ReturnByValue);
    if (current.isNull())
        return;
    // An upright picture follows the window's height, others its width. In a 500 x 400 window, 300
    // x 600 becomes 200 x 400 and 800 x 400 becomes 500 x 250.
    const QPixmap scaled = current.width() < current.height()
        ? current.scaledToHeight(height(), Qt::SmoothTransformation)
        : current.scaledToWidth(width(), Qt::SmoothTransformation);
    // The scaled pixmap replaces the original, so later zooms and prints start from it.
    m_label->setPixmap(scaled);
    setFixedSize(scaled.size());
    m_scrollArea->setWidgetResizable(true);
    if (m_parent)
        move((m_parent->width() - width()) / 2, (m_parent->height() - height()) / 2);
}

void OmbrixVisionneuseImageV1::obxPrintOn(QPrinter *printer)
{
    const QPixmap picture = m_label->pixmap(Qt::ReturnByValue);
    // Leaves before the painter is opened, so nothing is sent to the printer without a picture.
    if (!printer || picture.isNull())
        return;
    QPainter painter(printer);
    const QRect rect = painter.viewport();
    QSize size = picture.size();
    // Gives the largest size with the picture's proportions that fits the page: 400 x 300 on an
    // 800 x 1100 page becomes 800 x 600.
    size.scale(rect.size(), Qt::KeepAspectRatio);
    painter.setViewport(rect.x(), rect.y(), size.width(), size.height());
    // From here on the painter counts in picture pixels and maps them onto the viewport, so
    // drawing at 0, 0 without scaling fills the computed area.
    painter.setWindow(picture.rect());
    painter.drawPixmap(0, 0, picture);
}

void OmbrixVisionneuseImageV1::imprimer()
{
    // Made at the first print: a printer loads the print system (CUPS and its TLS
    // libraries, a few MB), and the viewer is built with every box file manager.
    if (!m_printer)
        m_printer = new QPrinter(QPrinter::ScreenResolution);
    // The printer object is kept between prints, so the choices made in the dialog are there the
    // next time.
    QPrintDialog dialog(m_printer, this);
    if (dialog.exec())
        obxPrintOn(m_printer);
}

void OmbrixVisionneuseImageV1::aPropos()
{
    QMessageBox::about(this, tr("A Propos"),
                       tr("<p><b>La Visionneuse d'Image</b></p><p>Permet d'afficher une image, de zoomer, d'ajuster "
                          "la taille de l'image à la fenetre et d'imprimer (pdf). </p>"));
}

void OmbrixVisionneuseImageV1::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_closeOnClick)
        return;
    if (event->button() == Qt::LeftButton && m_timer->isActive()) {
        m_timer->stop();
        close();
    }
    // With a delay set, the click starts the timer, whose timeout closes the window; without one
    // the click closes it directly.
    if (m_autoClose)
        m_timer->start();
    else
        close();
}
