// Draws the pictures of the dot-to-dot exercises (faces, keypad keys, summary
// heads, pause sign). Run it from the repository root after changing a drawing:
//   QT_QPA_PLATFORM=offscreen ./dotlineart /path/to/repo
// The PNG files it writes are committed; the build does not run it.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// A mood selects a disc colour in moodColor() and a mouth in drawFace(). A value added here needs
// a case in both switches; without one the disc turns gray and the mouth path stays empty.
enum class Mood { VeryGood, Good, Average, Bad, Waiting, Nothing, Neutral };

QColor moodColor(Mood m)
{
    switch (m) {
    case Mood::VeryGood:
        return QColor(76, 175, 80);
    case Mood::Good:
        return QColor(156, 204, 101);
    case Mood::Average:
        return QColor(255, 202, 40);
    case Mood::Bad:
        return QColor(239, 83, 80);
    case Mood::Waiting:
        return QColor(176, 176, 176);
    case Mood::Nothing:
        return QColor(144, 164, 174);
    case Mood::Neutral:
        return QColor(255, 213, 79);
    }
    // All enumerators return above, so this serves only a value cast from outside the enum.
    return Qt::gray;
}

// A round face filling the square of side s.
void drawFace(QPainter &p, qreal s, Mood m)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The line width scales with the face: 2 for a side of 48, about 3.8 for 92. Below a side of
    // 36 the minimum of 1.5 keeps outlines visible.
    const qreal lw = qMax<qreal>(1.5, s / 24.0);
    // A pen is centred on the edge it draws, so the disc is inset by a full line width. At side 48
    // it spans 2 to 46 and its outline reaches 1 to 47, inside the image.
    QRectF disc(lw, lw, s - 2 * lw, s - 2 * lw);
    p.setPen(QPen(QColor(60, 60, 60), lw));
    p.setBrush(moodColor(m));
    p.drawEllipse(disc);

    const qreal eyeR = s / 14.0;
    // Positions are fractions of the side, so one drawing serves all sizes: at 48 the eyes sit at
    // x 16.8 and 31.2, y 19.2.
    const QPointF le(s * 0.35, s * 0.40), re(s * 0.65, s * 0.40);
    p.setBrush(QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    // This mood has flat dashes for eyes. They are lines, so they need a pen, which was just
    // switched off for the filled eyes.
    if (m == Mood::Nothing) {
        p.setPen(QPen(QColor(40, 40, 40), lw, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(le - QPointF(eyeR, 0), le + QPointF(eyeR, 0));
        p.drawLine(re - QPointF(eyeR, 0), re + QPointF(eyeR, 0));
    } else {
        p.drawEllipse(le, eyeR, eyeR);
        p.drawEllipse(re, eyeR, eyeR);
    }

    QPen mouth(QColor(40, 40, 40), lw * 1.4, Qt::SolidLine, Qt::RoundCap);
    p.setPen(mouth);
    // Without this the eye brush would fill the area between the mouth curve and its chord.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    const qreal x0 = s * 0.30, x1 = s * 0.70, y = s * 0.66;
    switch (m) {
    case Mood::VeryGood:
        // y grows downwards, so a control point below the ends gives a smile. At side 48 the ends
        // are at y 28.8 and the control point at 42.24; the curve passes halfway between, at
        // 35.52.
        path.moveTo(x0 - s * 0.04, y - s * 0.06);
        path.quadTo(s * 0.5, y + s * 0.22, x1 + s * 0.04, y - s * 0.06);
        break;
    case Mood::Good:
        // The same smile, but flatter: at side 48 it dips 3.6 below its ends instead of 6.72.
        path.moveTo(x0, y - s * 0.03);
        path.quadTo(s * 0.5, y + s * 0.12, x1, y - s * 0.03);
        break;
    case Mood::Average:
    case Mood::Neutral:
        path.moveTo(x0, y);
        path.lineTo(x1, y);
        break;
    case Mood::Bad:
        // Here the control point lies above the ends, 25.92 against 34.56 at side 48, which turns
        // the curve into a frown.
        path.moveTo(x0, y + s * 0.06);
        path.quadTo(s * 0.5, y - s * 0.12, x1, y + s * 0.06);
        break;
    case Mood::Waiting:
        // Three filled dots at 0.38, 0.50 and 0.62 of the side replace the mouth. The path is
        // still empty, so the function returns without drawing it.
        p.setBrush(QColor(40, 40, 40));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(s * (0.38 + 0.12 * i), y), lw, lw);
        return;
    case Mood::Nothing:
        path.moveTo(s * 0.42, y);
        path.lineTo(s * 0.58, y);
        break;
    }
    p.drawPath(path);
}

bool saveFace(const QString &file, int size, Mood m)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size has undefined pixels; clearing them keeps the corners around the
    // disc transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    drawFace(p, size, m);
    // Painting is finished before the image is written out. The result of save() is passed up, so
    // a folder that cannot be written shows in the exit code.
    p.end();
    return img.save(file, "PNG");
}

// A blue rounded key with a white symbol; the hover variant is a lighter blue.
bool saveKey(const QString &file, const QString &symbol, bool hover)
{
    const int s = 90;
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(13, 71, 161), 3));
    p.setBrush(hover ? QColor(66, 165, 245) : QColor(30, 136, 229));
    // With a pen 3 wide, the border covers 1.5 to 88.5 of the 90 pixels and is not clipped.
    p.drawRoundedRect(QRectF(3, 3, s - 6, s - 6), 16, 16);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // "minus" and "backspace" are names of line drawings; other symbols are printed as text. The
    // round caps add 3.5 at both ends, so the minus runs from 24.5 to 65.5.
    if (symbol == QLatin1String("minus")) {
        p.drawLine(QPointF(28, 45), QPointF(62, 45));
    } else if (symbol == QLatin1String("backspace")) {
        // An arrow to the left: the shaft ends at the tip (26, 45), and two arms go back from it
        // 14 right and 14 up or down.
        p.drawLine(QPointF(64, 45), QPointF(26, 45));
        p.drawLine(QPointF(26, 45), QPointF(40, 31));
        p.drawLine(QPointF(26, 45), QPointF(40, 59));
    } else {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        // Two characters such as "OK" need the smaller size to fit the key; a single digit can use
        // 52.
        f.setPixelSize(symbol.size() > 1 ? 34 : 52);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, symbol);
    }
    p.end();
    return img.save(file, "PNG");
}

bool savePause(const QString &file)
{
    const int s = 200;
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(13, 71, 161), 8));
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QRectF(6, 6, s - 12, s - 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 136, 229));
    // The bars span x 62 to 88 and 112 to 138, mirrored around the centre at 100, and y 52 to 148.
    p.drawRoundedRect(QRectF(62, 52, 26, 96), 6, 6);
    p.drawRoundedRect(QRectF(112, 52, 26, 96), 6, 6);
    p.end();
    return img.save(file, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing text needs a QGuiApplication, so it is created before the first picture.
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    bool ok = true;

    const QString faces = root + QStringLiteral("/lib/ombrixstickylabelv1/pictures/");
    // save() does not create folders, so a missing one is made first; an existing one is left as
    // it is.
    QDir().mkpath(faces);
    // The file names are the same six letters that end the resource paths chosen in
    // obxStickLabelSetEval().
    const QList<QPair<QString, Mood>> letters = {
        {QStringLiteral("A"), Mood::VeryGood}, {QStringLiteral("B"), Mood::Good},
        {QStringLiteral("C"), Mood::Average},  {QStringLiteral("D"), Mood::Bad},
        {QStringLiteral("Y"), Mood::Waiting},  {QStringLiteral("Z"), Mood::Nothing}};
    // The &= operator evaluates its right side even after a failure, so one bad file does not stop
    // the others and is still remembered in the exit code.
    for (const auto &l : letters)
        ok &= saveFace(faces + l.first + QStringLiteral(".png"), 48, l.second);

    const QString keys = root + QStringLiteral("/lib/ombrixnumericlinearpadv1/pictures/");
    QDir().mkpath(keys);
    // Pairs of file stem and symbol: minus, ten digits, backspace and enter make 13 keys, hence 26
    // files with the hover variants.
    QList<QPair<QString, QString>> keyList = {{QStringLiteral("key_minus"), QStringLiteral("minus")}};
    for (int d = 0; d <= 9; ++d)
        keyList.append({QStringLiteral("key_%1").arg(d), QString::number(d)});
    keyList.append({QStringLiteral("key_backspace"), QStringLiteral("backspace")});
    keyList.append({QStringLiteral("key_enter"), QStringLiteral("OK")});
    for (const auto &k : keyList) {
        ok &= saveKey(keys + k.first + QStringLiteral(".png"), k.second, false);
        ok &= saveKey(keys + k.first + QStringLiteral("_hover.png"), k.second, true);
    }

    const QString src = root + QStringLiteral("/src/pictures/");
    QDir().mkpath(src);
    const QList<QPair<QString, Mood>> heads = {
        {QStringLiteral("tresbien"), Mood::VeryGood}, {QStringLiteral("bien"), Mood::Good},
        {QStringLiteral("moyen"), Mood::Average},     {QStringLiteral("mal"), Mood::Bad},
        {QStringLiteral("attente"), Mood::Waiting},   {QStringLiteral("rien"), Mood::Nothing}};
    for (const auto &h : heads)
        ok &= saveFace(src + QStringLiteral("bilan_") + h.first + QStringLiteral(".png"), 92, h.second);
    ok &= saveFace(src + QStringLiteral("neutre.png"), 64, Mood::Neutral);
    ok &= savePause(src + QStringLiteral("pause.png"));
    return ok ? 0 : 1;
}
