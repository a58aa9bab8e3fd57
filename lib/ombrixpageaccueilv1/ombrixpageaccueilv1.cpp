/*
 * Builds a scene of clickable zones from a settings file in the resources and keeps it fitted to
 * the parent widget. build() reads the settings once and creates the zones, the menu and the
 * button; setDimensionsWidget() then derives one ratio from the parent's size and hands it to the
 * zones. Parent resizes, show events and the page's own resizes lead back to that same method.
 * Mouse and key events either show the bubbles or become signals carrying a zone's number.
 */
#include "ombrixpageaccueilv1.h"

#include "ombrixapplicationv1.h"
#include "ombrixbullev1.h"
#include "ombrixflechev1.h"
#include "ombrixgraphicmenuv1.h"
#include "ombrixloggerv1.h"
#include "ombrixzonev1.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>

namespace {

// Must stay equal to the context written out in kShippedTexts, or the lookups miss the entries
// filed under it.
const char kContext[] = "OmbrixPageAccueilV1";
const QString kImages = QStringLiteral(":/ombrixpageaccueilv1/images/");

// The shipped bubble texts, for the translation files.
const char *const kShippedTexts[] = {
    QT_TRANSLATE_NOOP("OmbrixPageAccueilV1", "Pointe et clique"),
    QT_TRANSLATE_NOOP("OmbrixPageAccueilV1", "Suite continue"),
    QT_TRANSLATE_NOOP("OmbrixPageAccueilV1", "Sauts"),
    QT_TRANSLATE_NOOP("OmbrixPageAccueilV1", "Devine le suivant"),
};

// The reference space when the background cannot be read, so that the fit still
// gives the shipped layout.
const int kReferenceWidth = 2048;
const int kReferenceHeight = 1100;

// The text from the settings is itself the lookup key, and translate() gives it back unchanged
// when there is no translation. A text changed in the settings therefore needs the same change in
// kShippedTexts.
QString translatedBubble(const QString &text)
{
    return QCoreApplication::translate(kContext, text.toUtf8().constData());
}

QString backToEditorText()
{
    // The context written out, so that lupdate finds the text.
    return QCoreApplication::translate("OmbrixPageAccueilV1", "Revenir à l'éditeur");
}

} // namespace

OmbrixPageAccueilV1::OmbrixPageAccueilV1(QWidget *parent)
    : QGraphicsView(parent)
{
    build();
}

OmbrixPageAccueilV1::OmbrixPageAccueilV1(int first, QWidget *parent, int second)
    : QGraphicsView(parent),
      m_first(first),
      m_second(second)
{
    build();
}

OmbrixPageAccueilV1::~OmbrixPageAccueilV1()
{
    delete m_settings;
    delete graphicMenu;
    graphicMenu = nullptr;
    // The zones go with the scene; each takes its bubble and arrow along.
    zones.clear();
    // The scene's QObject parent is the page's parent widget, not the page, so without this it
    // would outlive the page.
    delete m_scene;
}

void OmbrixPageAccueilV1::build()
{
    // Registers the resources even when the library is linked statically. It has to come before
    // the settings and pictures are opened, since their paths lie in these resources.
    Q_INIT_RESOURCE(ombrixpageaccueilv1);
    Q_UNUSED(kShippedTexts);
    // The settings name the children's typeface by its old family name.
    QFont::insertSubstitution(QStringLiteral("Andika Basic"), QStringLiteral("Andika"));
    m_scene = new QGraphicsScene(parentWidget());
    m_settings = new QSettings(QStringLiteral(":/ombrixpageaccueilv1/settings.conf"), QSettings::IniFormat);
    // Set before the first value is read: the bubble texts double as translation keys, so a
    // wrongly decoded accent would also lose the translation.
    m_settings->setIniCodec("UTF-8");
    setCacheMode(QGraphicsView::CacheBackground);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScene(m_scene);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The setting only tells whether there is a background at all; the file name is fixed. When it
    // is empty, the width and height stay at -1 and setDimensionsWidget() returns without fitting
    // anything.
    if (!m_settings->value(QStringLiteral("cheminFond")).toString().isEmpty()) {
        // Only the picture's size is read here: each fit decodes it at the size shown.
        QImageReader reader(kImages + QStringLiteral("fond.jpg"));
        QSize size = reader.size();
        if (!size.isValid() || size.isEmpty()) {
            OMBRIX_LOG_WARN << "home page: background picture missing, plain colour used";
            size = QSize(kReferenceWidth, kReferenceHeight);
        } else {
            m_backgroundPath = kImages + QStringLiteral("fond.jpg");
        }
        m_backgroundWidth = size.width();
        m_backgroundHeight = size.height();
        m_backgroundAspect = float(double(m_backgroundWidth) / double(m_backgroundHeight));
    }

    if (QWidget *p = parentWidget()) {
        p->setStyleSheet(m_settings->value(QStringLiteral("couleurFond")).toString());
        p->setStyleSheet(p->styleSheet() + QStringLiteral("margin: 0; border-width: 0"));
        // The parent's area changes without the window's size (a status bar or a menu
        // comes or goes): the page follows it, so that nothing of it is ever hidden.
        p->installEventFilter(this);
    }

    const int count = m_settings->beginReadArray(QStringLiteral("zone"));
    for (int i = 0; i < count; ++i) {
        m_settings->setArrayIndex(i);
        const QVariant police = m_settings->value(QStringLiteral("police"));
        QFont font;
        // The font may come back as a stored QFont or as the text form that fromString() reads.
        // Either way a positive pixelSize, read next, overrides its size.
        if (police.canConvert<QFont>() && police.userType() == QMetaType::QFont)
            font = police.value<QFont>();
        else if (!police.toString().isEmpty())
            font.fromString(police.toString());
        const int pixelSize = m_settings->value(QStringLiteral("pixelSize")).toInt();
        if (pixelSize > 0)
            font.setPixelSize(pixelSize);
        const QRectF rect = m_settings->value(QStringLiteral("rect")).toRectF();
        const QString bubble = kImages + m_settings->value(QStringLiteral("cheminBulle")).toString();
        const QString text = translatedBubble(m_settings->value(QStringLiteral("texteBulle")).toString());
        const QPoint posBulle = m_settings->value(QStringLiteral("posBulle")).toPoint();
        const QPoint posFleche = m_settings->value(QStringLiteral("posFleche")).toPoint();
        const QString type = m_settings->value(QStringLiteral("type")).toString();
        const int offsetV = m_settings->value(QStringLiteral("offsetV")).toInt();
        const bool actif = m_settings->value(QStringLiteral("actif")).toBool();
        // Ratio 1 is provisional: the fit at the end of build() passes the real one. The index i
        // becomes the zone's number and also its place in the list.
        m_zone = new OmbrixZoneV1(i, rect, 1.0f, bubble, text, font, posBulle, posFleche, type, offsetV, actif);
        m_zone->bulle()->setLayoutText(m_settings->value(QStringLiteral("texteBulle")).toString());
        zones.append(m_zone);
        m_scene->addItem(m_zone);
        // Bubble and arrow are top-level items, not children of the zone, so hiding the zone does
        // not hide them and setRatio() has to reach them separately.
        m_scene->addItem(m_zone->bulle());
        m_scene->addItem(m_zone->fleche());
        m_zone->setPos(0, 0);
    }
    m_settings->endArray();

    graphicMenu = new OmbrixGraphicMenuV1(this);
    graphicMenu->show();

    // Created without a parent because addWidget() embeds top-level widgets only; the scene's
    // proxy then owns the button.
    btnRevenirEditeur = new QPushButton(backToEditorText());
    btnRevenirEditeur->move(0, m_backgroundHeight - btnRevenirEditeur->height());
    m_scene->addWidget(btnRevenirEditeur);
    btnRevenirEditeur->hide();

    // Comes last because the fit also places the button and the menu created just above.
    setDimensionsWidget();
}

// Fits the page into its parent at the background's aspect and centres it, leaving bars on two
// sides where the shapes differ. With a 2048 x 1100 background and a 1024 x 768 parent, the aspect
// 1.86 exceeds 1.33, so the width decides: the ratio is 0.5, the page about 550 high and about 109
// down from the top.
void OmbrixPageAccueilV1::setDimensionsWidget()
{
    QWidget *p = parentWidget();
    if (!p || m_backgroundWidth <= 0 || m_backgroundHeight <= 0)
        return;
    const int W = p->width();
    const int H = p->height();
    if (W <= 0 || H <= 0)
        return;
    const double R = double(m_backgroundAspect);
    if (R > double(W) / double(H)) {
        // On a visible page this can deliver a resize event at once, and resizeEvent() calls back
        // here. The nested call finds the size already set, so the recursion ends there.
        setFixedSize(W, int(double(W) / R));
        m_ratio = float(double(W) / double(m_backgroundWidth));
    } else {
        setFixedSize(int(R * double(H)), H);
        m_ratio = float(double(H) / double(m_backgroundHeight));
    }
    const int w = width();
    const int h = height();
    move(int((W - w) * 0.5), int((H - h) * 0.5));
    // Scene and view match pixel for pixel, because the items do the scaling and the view has no
    // transform.
    m_scene->setSceneRect(0, 0, w, h);
    updateBackground(QSize(w, h));
    for (OmbrixZoneV1 *zone : qAsConst(zones))
        zone->setRatio(m_ratio);
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        app->setDisplayRatio(&m_ratio);
    // The event filter is installed before the menu and the button exist, so a fit may arrive
    // while either pointer is still null.
    if (btnRevenirEditeur)
        btnRevenirEditeur->move(0, h - btnRevenirEditeur->height());
    if (graphicMenu)
        graphicMenu->setDimensionsWidget();
    // Emitted last, so that a receiver reads the new size and ratio().
    emit dimensionsChangees();
}

void OmbrixPageAccueilV1::updateBackground(const QSize &size)
{
    // Each decode costs milliseconds and a few MB: a hidden page gets its picture when
    // shown (showEvent fits it again), and a fit at the same size keeps the one it has.
    if (!isVisible() || size == m_backgroundSize)
        return;
    // The old picture goes before the new one is decoded, so both are never held.
    setBackgroundBrush(Qt::NoBrush);
    setBackgroundBrush(scaledBackground(size));
    m_backgroundSize = size;
}

QPixmap OmbrixPageAccueilV1::scaledBackground(const QSize &size) const
{
    // Decoded straight at the shown size: the full 2048 x 1100 picture is never held.
    QImage image;
    if (!m_backgroundPath.isEmpty()) {
        QImageReader reader(m_backgroundPath);
        reader.setScaledSize(size);
        image = reader.read();
    }
    // Covers both an empty path and a failed decode, so the caller gets a filled pixmap of the
    // requested size either way.
    if (image.isNull()) {
        image = QImage(size, QImage::Format_RGB32);
        image.fill(QColor(31, 44, 78));
    }
    return QPixmap::fromImage(image);
}

// With allInactive false this restores the configured state, not the one before the last call: the
// flags are read from the settings again. Zones were appended in array order, so index i names the
// same zone in both. endArray() must follow, or later reads would still look inside the array.
void OmbrixPageAccueilV1::updateZonesActivity(bool allInactive)
{
    if (allInactive) {
        for (OmbrixZoneV1 *zone : qAsConst(zones))
            zone->setActif(false);
        return;
    }
    const int count = m_settings->beginReadArray(QStringLiteral("zone"));
    for (int i = 0; i < count && i < zones.size(); ++i) {
        m_settings->setArrayIndex(i);
        zones.at(i)->setActif(m_settings->value(QStringLiteral("actif")).toBool());
    }
    m_settings->endArray();
}

// Hiding ignores the second argument and reaches the bubbles of all zones. When showing, all
// includes inactive zones, while false limits it to active ones.
void OmbrixPageAccueilV1::showBubbles(bool visible, bool all)
{
    for (OmbrixZoneV1 *zone : qAsConst(zones))
        zone->bulle()->setVisible(visible && (all || zone->actif()));
}

void OmbrixPageAccueilV1::retranslateBubbles()
{
    const int count = m_settings->beginReadArray(QStringLiteral("zone"));
    for (int i = 0; i < count && i < zones.size(); ++i) {
        m_settings->setArrayIndex(i);
        // Starts from the shipped text in the settings, since the bubble's present text may
        // already be a translation and would not be found as a key.
        zones.at(i)->bulle()->setText(translatedBubble(m_settings->value(QStringLiteral("texteBulle")).toString()));
    }
    m_settings->endArray();
    // The button lives in the scene, outside the widget tree that language changes reach.
    if (btnRevenirEditeur) {
        btnRevenirEditeur->setText(backToEditorText());
        btnRevenirEditeur->adjustSize();
    }
}

bool OmbrixPageAccueilV1::eventFilter(QObject *watched, QEvent *event)
{
    // The parent already has its new width() and height() when this event is sent, and passing the
    // event on below lets the parent handle it too.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setDimensionsWidget();
    return QGraphicsView::eventFilter(watched, event);
}

void OmbrixPageAccueilV1::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    setDimensionsWidget();
}

void OmbrixPageAccueilV1::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // A hidden page is left alone here, as showEvent() fits it when it appears.
    if (isVisible())
        setDimensionsWidget();
}

void OmbrixPageAccueilV1::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        showBubbles(true, true);
    // A press on bare background is reported by the signal; one over an item is ignored instead,
    // which lets it travel on to the parent widget.
    if (items(event->pos()).isEmpty())
        emit signalObxPageAccueilMousePressed();
    else
        event->ignore();
}

void OmbrixPageAccueilV1::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton)
        showBubbles(false, false);
    if (event->button() == Qt::LeftButton) {
        const QList<QGraphicsItem *> under = items(event->pos());
        for (QGraphicsItem *item : under) {
            // A zone inherits the rectangle item's type, which bubbles and arrows do not have. As
            // items() lists everything under the pointer, an arrow lying on top does not keep the
            // click from its zone.
            if (item->type() != QGraphicsRectItem::Type)
                continue;
            OmbrixZoneV1 *zone = dynamic_cast<OmbrixZoneV1 *>(item);
            if (zone && zone->actif()) {
                // One click fires both overloads, the one with the text first, so a receiver
                // connected to both hears it twice. The text is the displayed one, translated
                // where a translation exists.
                emit boutonPressed(zone->numero(), zone->bulle()->text());
                emit boutonPressed(zone->numero());
            } else if (zone) {
                emit inactiveZonePressed(zone->numero());
            }
        }
    }
    event->ignore();
}

void OmbrixPageAccueilV1::keyPressEvent(QKeyEvent *event)
{
    // Bubbles stay up while the key is held. Auto-repeat can send further presses and releases,
    // which would make them flicker if they were not skipped.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        showBubbles(true, true);
    QGraphicsView::keyPressEvent(event);
}

void OmbrixPageAccueilV1::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        showBubbles(false, false);
    QGraphicsView::keyReleaseEvent(event);
}
