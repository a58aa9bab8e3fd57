// Draws the four 128 x 128 thumbnail backgrounds of the unit file module.
// Build and run by hand when the artwork changes:
//   g++ -fPIC makebackgrounds.cpp $(pkg-config --cflags --libs Qt5Gui) -o /tmp/mkbg && QT_QPA_PLATFORM=offscreen /tmp/mkbg .
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

// Draws the white rounded card that the four images start from. The outline is 1.5 wide and
// centred on the rectangle's edge, so it spans 0.75 to 127.25 and isn't clipped by the 128 pixel
// image.
static QImage frame()
{
    QImage image(128, 128, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without this the area outside the rounded corners
    // would hold garbage.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 200, 200), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 125, 125), 12, 12);
    return image;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The output directory must already exist, as QImage::save doesn't create it.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    frame().save(dir + "/fond-vide.png");

    { // a page of text
        QImage image = frame();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 150, 150), 1.5));
        p.setBrush(QColor(250, 250, 245));
        QPainterPath page;
        page.moveTo(36, 22);
        page.lineTo(80, 22);
        page.lineTo(94, 36);
        page.lineTo(94, 106);
        page.lineTo(36, 106);
        page.closeSubpath();
        p.drawPath(page);
        // These two lines draw the fold inside the corner that the outline cuts off between (80,
        // 22) and (94, 36).
        p.drawLine(QPointF(80, 22), QPointF(80, 36));
        p.drawLine(QPointF(80, 36), QPointF(94, 36));
        p.setPen(QPen(QColor(110, 130, 170), 3, Qt::SolidLine, Qt::RoundCap));
        // Six lines, at y = 46 to 96; the last stops at x = 70 like the end of a paragraph.
        for (int y = 46; y <= 96; y += 10)
            p.drawLine(QPointF(44, y), QPointF(y == 96 ? 70 : 86, y));
        p.end();
        image.save(dir + "/fond-text.png");
    }
    { // a green musical note
        QImage image = frame();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor green(46, 160, 67);
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.save();
        // Moving the origin to the note head's centre makes the rotation tilt it in place. save
        // and restore keep the second head from inheriting this transform.
        p.translate(50, 90);
        p.rotate(-20);
        p.drawEllipse(QRectF(-13, -9, 26, 18));
        p.restore();
        p.save();
        p.translate(84, 80);
        p.rotate(-20);
        p.drawEllipse(QRectF(-13, -9, 26, 18));
        p.restore();
        p.setPen(QPen(green, 5, Qt::SolidLine, Qt::FlatCap));
        // Each stem stands 10 to the right of its head's centre: 50 + 10 and 84 + 10.
        p.drawLine(QPointF(60, 86), QPointF(60, 30));
        p.drawLine(QPointF(94, 76), QPointF(94, 22));
        p.setPen(QPen(green, 10, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(58, 32), QPointF(96, 24));
        p.end();
        image.save(dir + "/fond-music.png");
    }
    { // a film reel
        QImage image = frame();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor dark(70, 70, 80);
        p.setPen(Qt::NoPen);
        p.setBrush(dark);
        p.drawEllipse(QPointF(64, 64), 40, 40);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(64, 64), 6, 6);
        // Six holes, 60 degrees apart. Each reaches from 15 to 33 from the centre, clear of the
        // hub (6) and the rim (40).
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(64, 64);
            p.rotate(i * 60);
            p.drawEllipse(QPointF(0, -24), 9, 9);
            p.restore();
        }
        p.end();
        image.save(dir + "/fond-video.png");
    }
    return 0;
}
