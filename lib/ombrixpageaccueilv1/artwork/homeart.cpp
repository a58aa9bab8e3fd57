// Draws the pictures of the home screen: the home page (background, bubble,
// arrows), the graphic menu (folding frames and buttons) and the splash screen
// (card and identity buttons). Run it from the repository root after changing a drawing:
//   QT_QPA_PLATFORM=offscreen ./homeart /path/to/repo
// The files it writes are committed; the build does not run it.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

namespace {

// Set in main() before the first drawing; save() puts it in front of its relative paths.
QString g_root;
// The fallback family, replaced in main() when the preferred font file loads.
QString g_family = QStringLiteral("DejaVu Sans");

const QColor kNavy(31, 44, 78);
const QColor kInk(40, 40, 48);
const QColor kYellow(255, 204, 51);
const QColor kOrange(255, 140, 0);
const QColor kCream(252, 244, 222);

// The fill is needed because a new QImage holds uninitialised memory; what is not painted stays
// transparent in the PNG.
QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Creates missing directories, and stops the whole run on a failed write so that an incomplete set
// of pictures does not pass unnoticed. A quality of -1 means Qt's default for the format.
void save(const QImage &img, const QString &relative, const char *format = "PNG", int quality = -1)
{
    const QString path = g_root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, format, quality))
        qFatal("cannot write %s", qPrintable(path));
}

// Sizes are in pixels, not points, so the text does not depend on the screen's resolution.
QFont font(int pixelSize, bool bold = true)
{
    QFont f(g_family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// A numbered dot as the exercises draw them.
void dot(QPainter &p, QPointF c, qreal r, int n, QColor fill)
{
    // The outline and the number scale with the radius: r = 20 gives a pen of 4, and r = 26 gives
    // text of 28 pixels (28.6 cut).
    p.setPen(QPen(kInk, r / 5));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
    p.setPen(kInk);
    p.setFont(font(int(r * 1.1)));
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(n));
}

void joined(QPainter &p, const QList<QPointF> &pts, QColor colour, qreal width)
{
    // Draws an open line: four points give three segments, and an empty list or a single point
    // draws nothing. Callers draw it before the dots, which then cover its ends.
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 1; i < pts.size(); ++i)
        p.drawLine(pts[i - 1], pts[i]);
}

// One exercise zone: a light card with its picture.
void zoneCard(QPainter &p, QRectF r, QColor ground)
{
    // The pen is centred on the edge, so the white border reaches 4 pixels outside r.
    p.setPen(QPen(Qt::white, 8));
    p.setBrush(ground);
    p.drawRoundedRect(r, 36, 36);
}

// ---------------------------------------------------------------- home page

void drawBackground()
{
    // JPEG has no transparency, hence a format without alpha. The gradient fills the whole
    // rectangle, so no clearing is needed first.
    QImage img(2048, 1100, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 1100);
    sky.setColorAt(0, QColor(27, 40, 74));
    sky.setColorAt(1, QColor(44, 70, 120));
    p.fillRect(img.rect(), sky);

    // Faint stars joined like a dot-to-dot drawing, between the title and the menu.
    const QList<QPointF> stars{{880, 150}, {1000, 100}, {1120, 180}, {1240, 120}, {1360, 200}};
    joined(p, stars, QColor(255, 255, 255, 70), 4);
    for (const QPointF &s : stars) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(s, 9, 9);
    }

    p.setPen(Qt::white);
    p.setFont(font(84));
    p.drawText(QRectF(90, 40, 760, 130), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Grovane Dotline"));

    // A dotted road between the four zones.
    QPainterPath road;
    // Three separate curves in one path, one for each moveTo. Their ends sit at the card edges,
    // for example x = 588 is the right side of the card at 288 with width 300, so moving a card
    // means moving these points too.
    road.moveTo(250, 560);
    road.cubicTo(300, 760, 420, 760, 440, 846);
    road.moveTo(588, 940);
    road.cubicTo(800, 940, 820, 700, 906, 640);
    road.moveTo(1119, 600);
    road.cubicTo(1180, 600, 1200, 680, 1232, 700);
    p.setPen(QPen(QColor(255, 255, 255, 110), 10, Qt::DotLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(road);

    // Each zone's drawing keeps clear of its bubble and its arrow, drawn over it.
    // Zone 0: point and click, a hand pointing at the next dot (under the arrow).
    zoneCard(p, QRectF(100, 263, 300, 287), QColor(255, 236, 179));
    // Dots 1 and 2 are joined while 3 is left apart and yellow, which marks it as the one to click
    // next.
    joined(p, {{160, 470}, {230, 500}}, QColor(46, 125, 50), 7);
    dot(p, {160, 470}, 26, 1, QColor(129, 199, 132));
    dot(p, {230, 500}, 26, 2, QColor(129, 199, 132));
    dot(p, {320, 450}, 26, 3, kYellow);
    p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    QPainterPath hand;
    // The fingertip lies 18 pixels below the centre of dot 3, whose radius is 26, so the hand
    // overlaps the dot and must be painted after it.
    hand.moveTo(322, 468);
    hand.lineTo(312, 528);
    hand.lineTo(328, 518);
    hand.lineTo(340, 543);
    hand.lineTo(353, 537);
    hand.lineTo(341, 512);
    hand.lineTo(360, 509);
    hand.closeSubpath();
    p.drawPath(hand);

    // Zone 1: continuous sequence, 1-2-3 climbing above the arrow.
    zoneCard(p, QRectF(906, 446, 213, 241), QColor(200, 230, 201));
    const QList<QPointF> seq{{945, 540}, {990, 490}, {1040, 520}, {1085, 475}};
    joined(p, seq, QColor(46, 125, 50), 7);
    // The index starts at 0 and the labels at 1, hence i + 1.
    for (int i = 0; i < seq.size(); ++i)
        dot(p, seq[i], 20, i + 1, QColor(129, 199, 132));

    // Zone 2: jumps, arcs from 2 to 4 to 6 along the top of the card.
    zoneCard(p, QRectF(288, 846, 300, 200), QColor(187, 222, 251));
    p.setPen(QPen(QColor(21, 101, 192), 6, Qt::DashLine, Qt::RoundCap));
    // Without this the open arcs would be filled with the card's brush.
    p.setBrush(Qt::NoBrush);
    QPainterPath arcs;
    // One arc joins 2 to 4 and another 6 to 8. A quadratic curve rises half way to its control
    // point, so with ends at 935 and control at 870 the top is at 902.5.
    arcs.moveTo(330, 935);
    arcs.quadTo(360, 870, 390, 935);
    arcs.moveTo(500, 935);
    arcs.quadTo(530, 870, 560, 935);
    p.drawPath(arcs);
    dot(p, {330, 935}, 20, 2, QColor(144, 202, 249));
    dot(p, {390, 935}, 20, 4, QColor(144, 202, 249));
    dot(p, {500, 935}, 20, 6, QColor(144, 202, 249));
    dot(p, {560, 935}, 20, 8, QColor(144, 202, 249));

    // Zone 3: guess the next, a dot with a question mark, above the arrow.
    zoneCard(p, QRectF(1232, 603, 255, 225), QColor(248, 187, 208));
    // The labels rise by 3, so the number to guess after 8 is 11.
    dot(p, {1280, 650}, 22, 2, QColor(244, 143, 177));
    dot(p, {1335, 650}, 22, 5, QColor(244, 143, 177));
    dot(p, {1390, 650}, 22, 8, QColor(244, 143, 177));
    p.setPen(QPen(kInk, 5));
    p.setBrush(Qt::white);
    // Drawn directly because dot() takes an integer label. The text box below is the same circle's
    // square: 1447 - 26 = 1421 and 650 - 26 = 624.
    p.drawEllipse(QPointF(1447, 650), 26, 26);
    p.setPen(kInk);
    p.setFont(font(36));
    p.drawText(QRectF(1421, 624, 52, 52), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    // The last argument is the JPEG quality, on a scale of 0 to 100.
    save(img, QStringLiteral("lib/ombrixpageaccueilv1/images/fond.jpg"), "JPG", 92);
}

void drawBubble()
{
    QImage img = canvas(310, 74);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(3, 3, 304, 62), 22, 22);
    QPainterPath tail;
    // The tail starts at y = 60, inside the body that ends at 65; this overlap lets the two shapes
    // merge.
    tail.moveTo(34, 60);
    tail.lineTo(22, 73);
    tail.lineTo(58, 60);
    tail.closeSubpath();
    // Uniting the shapes gives a single outline, so no border line is drawn between the body and
    // its tail.
    path = path.united(tail);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.end();
    save(img, QStringLiteral("lib/ombrixpageaccueilv1/images/bulle.png"));
}

void drawArrow(QChar letter, bool hover)
{
    QImage img = canvas(58, 58);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(hover ? Qt::white : kInk, 4));
    p.setBrush(hover ? kOrange : kYellow);
    p.drawEllipse(QRectF(3, 3, 52, 52));
    // An arrow pointing up, turned for the other letters.
    p.translate(29, 29);
    const int turn = letter == QLatin1Char('H') ? 0
        : letter == QLatin1Char('D')            ? 90
        : letter == QLatin1Char('B')            ? 180
                                                : 270;
    // The origin is now the centre of the disc, so the arrow turns in place. Positive angles go
    // clockwise: 90 points right, 180 down and 270 left. A letter other than H, D or B falls into
    // the last case.
    p.rotate(turn);
    QPolygonF arrow({{0, -18}, {15, 0}, {6, 0}, {6, 17}, {-6, 17}, {-6, 0}, {-15, 0}});
    p.setPen(QPen(hover ? Qt::white : kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(hover ? Qt::white : kInk);
    p.drawPolygon(arrow);
    p.end();
    // The letter comes first and the normal state adds no suffix: Hfleche.png and
    // HflecheHover.png.
    save(img,
         QStringLiteral("lib/ombrixpageaccueilv1/images/%1fleche%2.png")
             .arg(letter)
             .arg(hover ? QStringLiteral("Hover") : QString()));
}

// ------------------------------------------------------------- graphic menu

// Frame k of the menu's folding: the strip grows leftwards from the folded tab.
void drawMenuFrame(int k)
{
    QImage img = canvas(482, 224);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Folded (k = 0): only the tab under the open-menu button, at the Sortie place.
    static const qreal lefts[] = {345, 270, 180, 90, 4};
    // The right edge stays at 478 while the left one moves, so the width goes from 133 in frame 0
    // to 474 in frame 4. The table has five entries, so k must stay within 0 to 4.
    const QRectF strip(lefts[k], 4, 478 - lefts[k], 196);
    p.setPen(QPen(QColor(120, 84, 40), 5));
    p.setBrush(kCream);
    p.drawRoundedRect(strip, 26, 26);
    // The rolled edges of the parchment.
    p.setBrush(QColor(230, 205, 150));
    // The rolls are painted after the strip to cover its two ends, and stand a little taller than
    // it, 210 against 196.
    p.drawRoundedRect(QRectF(strip.left() - 2, 0, 22, 210), 10, 10);
    p.drawRoundedRect(QRectF(strip.right() - 20, 0, 22, 210), 10, 10);
    p.end();
    save(img, QStringLiteral("lib/ombrixgraphicmenuv1/images/fond-0%1.png").arg(k));
}

enum class State { Normal, Hover, Disabled };

// Disabled replaces the colour with one grey whatever the button; hover darkens the button's own
// colour.
QColor iconColour(State s, QColor normal)
{
    return s == State::Disabled ? QColor(170, 170, 170) : s == State::Hover ? normal.darker(125) : normal;
}

// A picture button: a round icon in the upper part, room for the text under it.
void menuButton(const QString &base, int w, int h, const std::function<void(QPainter &, QRectF, QColor)> &icon,
                QColor colour)
{
    // The icon callback runs once per state, on a fresh image, and receives the colour already
    // adapted. Details that a callback paints in fixed colours look the same in all three
    // pictures.
    for (State s : {State::Normal, State::Hover, State::Disabled}) {
        QImage img = canvas(w, h);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The pale ground is painted before the icon, which would otherwise be veiled by it.
        if (s == State::Hover) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 200));
            p.drawRoundedRect(QRectF(3, 14, w - 6, h - 20), 16, 16);
        }
        // At most 74 pixels, less on narrow buttons, and centred across the width: 109 gives a
        // side of 74 starting at 17.5, and 54 gives 38 starting at 8.
        const qreal side = qMin<qreal>(w - 16, 74);
        const QRectF box((w - side) / 2, 26, side, side);
        icon(p, box, iconColour(s, colour));
        p.end();
        const QString suffix = s == State::Hover ? QStringLiteral("Hover")
            : s == State::Disabled               ? QStringLiteral("Disabled")
                                                 : QString();
        save(img, QStringLiteral("lib/ombrixgraphicmenuv1/images/%1%2.png").arg(base, suffix));
    }
}

void drawMenu()
{
    for (int k = 0; k <= 4; ++k)
        drawMenuFrame(k);
    // Fully transparent spacers, as tall as the folding frames.
    save(canvas(23, 224), QStringLiteral("lib/ombrixgraphicmenuv1/images/lblLeft.png"));
    save(canvas(46, 224), QStringLiteral("lib/ombrixgraphicmenuv1/images/lblRight.png"));

    // Leaves its pen and brush on the painter, so the callbacks set their own before adding
    // details.
    auto disc = [](QPainter &p, QRectF b, QColor c) {
        p.setPen(QPen(kInk, 4));
        p.setBrush(c);
        p.drawEllipse(b);
    };
    menuButton(
        QStringLiteral("btnBox"), 109, 180,
        [&](QPainter &p, QRectF b, QColor c) {
            // An open box.
            disc(p, b, c);
            // The margins are shares of the box, so the drawing scales with the button. adjusted()
            // adds to all four sides, which is why the right and bottom values are negative.
            const QRectF r = b.adjusted(b.width() * 0.22, b.height() * 0.38, -b.width() * 0.22, -b.height() * 0.22);
            p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(255, 224, 178));
            p.drawRect(r);
            // The lid flares from the top corners, 8 pixels outwards and 14 up.
            p.drawPolygon(
                QPolygonF({r.topLeft(), r.topLeft() + QPointF(-8, -14), r.topRight() + QPointF(8, -14), r.topRight()}));
        },
        QColor(255, 183, 77));
    menuButton(
        QStringLiteral("btnLivret"), 83, 180,
        [&](QPainter &p, QRectF b, QColor c) {
            disc(p, b, c);
            // A quarter off each side leaves a centred square of half the size; the vertical line
            // through its middle is the fold.
            const QRectF r = b.adjusted(b.width() * 0.25, b.height() * 0.25, -b.width() * 0.25, -b.height() * 0.25);
            p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::white);
            p.drawRect(r);
            p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        },
        QColor(129, 199, 132));
    menuButton(
        QStringLiteral("btnAide"), 88, 180,
        [&](QPainter &p, QRectF b, QColor c) {
            disc(p, b, c);
            p.setPen(kInk);
            // The text follows the box: a width of 88 gives a side of 72 and a question mark of 44
            // pixels.
            p.setFont(font(int(b.height() * 0.62)));
            p.drawText(b, Qt::AlignCenter, QStringLiteral("?"));
        },
        QColor(100, 181, 246));
    menuButton(
        QStringLiteral("btnQuitter"), 79, 180,
        [&](QPainter &p, QRectF b, QColor c) {
            disc(p, b, c);
            // A cross: leave the program.
            const QRectF r = b.adjusted(b.width() * 0.3, b.height() * 0.3, -b.width() * 0.3, -b.height() * 0.3);
            p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
        },
        QColor(229, 57, 53));
    menuButton(
        QStringLiteral("btnFermer"), 54, 224,
        [&](QPainter &p, QRectF b, QColor c) {
            // A chevron: the strip folds to the right.
            const QRectF r(b.left(), 70, b.width(), b.width());
            // This disc takes its width from the box but starts at y = 70 instead of 26, so it
            // sits lower than the other icons.
            disc(p, r, c);
            p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF m = r.center();
            p.drawPolyline(QPolygonF({m + QPointF(-5, -10), m + QPointF(6, 0), m + QPointF(-5, 10)}));
        },
        QColor(255, 241, 118));
    menuButton(
        QStringLiteral("btnOuvrirMenu"), 96, 186,
        [&](QPainter &p, QRectF b, QColor c) {
            disc(p, b, c);
            p.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPointF m = b.center();
            // The tip is at x = -8, so this chevron points left, opposite to the one on the
            // folding button.
            p.drawPolyline(QPolygonF({m + QPointF(8, -16), m + QPointF(-8, 0), m + QPointF(8, 16)}));
        },
        QColor(255, 241, 118));
}

// ------------------------------------------------------------ splash screen

void drawSplash()
{
    QImage img = canvas(869, 530);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(4, 4, 861, 522), 36, 36);
    QLinearGradient sky(0, 0, 0, 530);
    sky.setColorAt(0, QColor(27, 40, 74));
    sky.setColorAt(1, QColor(52, 96, 160));
    // Filling the path rather than the rectangle keeps the rounded corners transparent.
    p.fillPath(card, sky);
    p.setPen(QPen(Qt::white, 5));
    p.drawPath(card);
    // A light band at the foot, where the loading message is written in red.
    p.save();
    // The clip trims the band to the card's rounded lower corners. The surrounding save and
    // restore remove it again before the title and the star are drawn.
    p.setClipPath(card);
    p.fillRect(QRectF(0, 468, 869, 62), QColor(250, 250, 250));
    p.restore();

    p.setPen(Qt::white);
    p.setFont(font(52));
    p.drawText(QRectF(281, 10, 560, 70), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Grovane Dotline"));

    // A star joined dot by dot.
    QList<QPointF> star;
    // Starts straight up and turns 36 degrees a step, switching between radius 160 and 70: point 0
    // is (250, 140), point 1 about (291, 243). Point 10 falls on point 0 again, so the dot loop
    // stops before it.
    for (int i = 0; i <= 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal r = (i % 2) ? 70 : 160;
        star << QPointF(250 + r * qCos(a), 300 + r * qSin(a));
    }
    // The first eight points give seven segments: the line passes the green dots 1 to 7 and ends
    // at 8, the first yellow one.
    joined(p, star.mid(0, 8), QColor(255, 255, 255, 230), 6);
    for (int i = 0; i < 10; ++i)
        dot(p, star[i], 20, i + 1, i < 7 ? QColor(129, 199, 132) : kYellow);
    p.end();
    save(img, QStringLiteral("lib/ombrixsplashscreenv1/images/splashscreen.png"));

    struct Style
    {
        QString name;
        QColor fill;
    };
    const QList<Style> styles{{QStringLiteral("authenticate"), QColor(21, 101, 192)},
                              {QStringLiteral("id"), QColor(46, 125, 50)},
                              {QStringLiteral("anonymous"), QColor(230, 81, 0)}};
    for (const Style &s : styles) {
        for (int v = 0; v < 3; ++v) {
            QImage b = canvas(373, 60);
            QPainter q(&b);
            q.setRenderHint(QPainter::Antialiasing);
            // The variants are normal, lighter under the pointer and darker when pressed; the
            // suffix chosen below must follow the same order of v.
            const QColor fill = v == 0 ? s.fill : v == 1 ? s.fill.lighter(125) : s.fill.darker(130);
            q.setPen(QPen(Qt::white, 3));
            q.setBrush(fill);
            q.drawRoundedRect(QRectF(2, 2, 369, 56), 14, 14);
            // A person's head at the left, where the avatar goes for a signed-on user.
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(255, 255, 255, 210));
            q.drawEllipse(QPointF(68, 22), 10, 10);
            // Qt counts pie angles in sixteenths of a degree, so this is the upper half of the
            // circle: shoulders centred under the head at x = 68.
            q.drawPie(QRectF(50, 32, 36, 36), 0, 180 * 16);
            q.end();
            const QString suffix = v == 0 ? QString() : v == 1 ? QStringLiteral("-over") : QStringLiteral("-pressed");
            save(b, QStringLiteral("lib/ombrixsplashscreenv1/images/%1%2.png").arg(s.name, suffix));
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any font is loaded or text is painted.
    QGuiApplication app(argc, argv);
    g_root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/andika/Andika-Bold.ttf"));
    // The id is -1 when the file cannot be loaded, and the fallback family then stays. This comes
    // before the drawings because font() reads g_family at each call.
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        g_family = QFontDatabase::applicationFontFamilies(id).first();
    drawBackground();
    drawBubble();
    // Four directions in two states give eight arrow files.
    for (QChar l : {QLatin1Char('H'), QLatin1Char('B'), QLatin1Char('G'), QLatin1Char('D')}) {
        drawArrow(l, false);
        drawArrow(l, true);
    }
    drawMenu();
    drawSplash();
    return 0;
}
