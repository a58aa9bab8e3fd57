/*
 * Checks the parts of the exercise framework one at a time: identity strings, random seeding,
 * grading, the remote control's head and level picture, and the size, position and drawing of the
 * row of heads. A data-driven test takes its rows from the slot of the same name ending in _data,
 * and builds fresh objects for each row. The state shared between tests is the display ratio,
 * reached through the pointer that displayRatio() returns; it scales the pixel sizes checked here.
 */
#include "testexercise.h"

#include <ombrixexercicev1services.h>
#include <ombrixexercicewidgettelecommandev1.h>
#include <ombrixgraphicsellipseitem.h>
#include <ombrixgraphicsteteswidgetv1.h>

#include <QDateTime>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <ombrixmessageboxv1.h>

class TstExercice : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after each test and each data row, failed ones included. Without it a
    // ratio set by headsSizeFollowsRatio would leak into tests whose pixel sizes assume ratio 1.
    void cleanup() { *OmbrixExerciceServicesV1::displayRatio() = 1.0f; }
    void identity();
    void seedFromTheMillisecondClock();
    void missingExerciseTypeBox();
    void evaluationFromErrors_data();
    void evaluationFromErrors();
    void headTextsOnRemoteControl_data();
    void headTextsOnRemoteControl();
    void levelPicture_data();
    void levelPicture();
    void headsSizeFollowsRatio_data();
    void headsSizeFollowsRatio();
    void headsRowGeometry();
    void currentHeadStyle();
    void setTailleTetesRedrawsInLastStyle();
    void headsEdgeCases();
    void discTextPlacement_data();
    void discTextPlacement();
};

void TstExercice::identity()
{
    QWidget page;
    TestExercise ex(&page);
    QCOMPARE(ex.objectName(), QStringLiteral("OmbrixExerciceV1"));
    QCOMPARE(ex.property("OmbrixType").toString(), QStringLiteral("OmbrixExerciceV1"));
    QCOMPARE(ex.getObxTheme(), QStringLiteral("chiffres"));
    QCOMPARE(ex.getObxLangue(), QStringLiteral("fre"));
    // The three widgets stand on the page, hidden until the exercise shows them.
    QCOMPARE(ex.getObxWidgetTelecommande()->parentWidget(), &page);
    // isHidden() is asked instead of !isVisible() because the page is never shown: no child could
    // be visible, so the weaker check would pass even if the exercise had called show().
    QVERIFY(ex.getObxWidgetTelecommande()->isHidden());
    QVERIFY(ex.getObxWidgetAireDeTravail());
    QVERIFY(ex.getObxWidgetMessage());
}

void TstExercice::seedFromTheMillisecondClock()
{
    // Each exercise object seeds qrand() with the low 16 bits of the millisecond clock, so
    // its draws are those of one of the seeds of the milliseconds it was built in.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Puts the generator in a known state first. If the constructor did not seed, the draws
        // below would be those of 12345 and would almost surely match no candidate.
        qsrand(12345);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        // The draws must follow the construction directly and on the same thread, because qrand()
        // keeps its state per thread and each call advances it.
        TestExercise ex;
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        QList<int> draws;
        for (int i = 0; i < 4; ++i)
            draws << qrand();
        bool found = false;
        // The exact millisecond of the seeding is unknown, so each one between the two readings is
        // tried, both ends included. Four draws are compared, not one, to make a chance match with
        // a wrong seed unlikely.
        for (qint64 t = before; t <= after && !found; ++t) {
            qsrand(uint(t & 0xFFFF));
            QList<int> expected;
            for (int i = 0; i < 4; ++i)
                expected << qrand();
            found = expected == draws;
        }
        QVERIFY2(found, qPrintable(QStringLiteral("built between %1 and %2 ms").arg(before).arg(after)));
        // Two clocks 65536 ms apart give the same seed.
        qsrand(uint(before & 0xFFFF));
        const int first = qrand();
        // Adding 65536 changes only bits above the low 16, which the mask drops: 70000 and 135536
        // both give 4464.
        qsrand(uint((before + 65536) & 0xFFFF));
        QCOMPARE(qrand(), first);
    }
    QT_WARNING_POP
}

void TstExercice::missingExerciseTypeBox()
{
    QWidget page;
    page.resize(800, 600);
    TestExercise ex(&page);
    ex.obxExerciceAbsent(QStringLiteral("Sauts"), &page);
    // The search covers the page's whole subtree, so a count of one also shows that building the
    // exercise there added no box of its own.
    const QList<OmbrixMessageBoxV1 *> boxes = page.findChildren<OmbrixMessageBoxV1 *>();
    QCOMPARE(boxes.count(), 1);
    // The QPointer turns null when the box is destroyed, which lets the last check observe the
    // deletion without reading a dangling pointer.
    QPointer<OmbrixMessageBoxV1> box = boxes.first();
    QVERIFY(!box->isHidden()); // shown at once, on the given parent
    QCOMPARE(box->getTitle(), QStringLiteral("Exercice absent du module"));
    QLabel *text = box->findChild<QLabel *>(QStringLiteral("lblTexte"));
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("Ce module ne contient aucun exercice de type <i>Sauts</i>"));
    box->close(); // deleted on close
    // A deletion on close may be deferred to the event loop, which QTRY_VERIFY keeps running while
    // it polls.
    QTRY_VERIFY(box.isNull());
}

// The share of errors picks the grade, and a value equal to a threshold still gets the better one:
// up to 10 percent is evalA, up to 30 evalB, up to 60 evalC, and evalD above. So 3 errors in 10
// give 30.0 and evalB, while 11 in 100 have just left evalA.
void TstExercice::evaluationFromErrors_data()
{
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("total");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("head");
    // The enum travels as an int, since a custom type in a data table would first have to be
    // declared as a metatype.
    QTest::addColumn<int>("evaluation");
    QTest::newRow("none") << 0 << 5 << 0.0 << "tresbien" << int(obx::evalA);
    QTest::newRow("at very good threshold") << 1 << 10 << 10.0 << "tresbien" << int(obx::evalA);
    QTest::newRow("just above") << 11 << 100 << 11.0 << "bien" << int(obx::evalB);
    QTest::newRow("at good threshold") << 3 << 10 << 30.0 << "bien" << int(obx::evalB);
    // Integer division would return 33, so this row shows that the percentage keeps its fraction.
    QTest::newRow("not truncated") << 1 << 3 << 100.0 / 3 << "moyen" << int(obx::evalC);
    QTest::newRow("at average threshold") << 6 << 10 << 60.0 << "moyen" << int(obx::evalC);
    QTest::newRow("bad") << 7 << 10 << 70.0 << "mal" << int(obx::evalD);
    // With a total of 0 there is nothing to divide by: the result is -1 and both head and
    // evaluation take their waiting values.
    QTest::newRow("no questions") << 0 << 0 << -1.0 << "attente" << int(obx::evalY);
}

void TstExercice::evaluationFromErrors()
{
    QFETCH(int, errors);
    QFETCH(int, total);
    QFETCH(double, percent);
    QFETCH(QString, head);
    QFETCH(int, evaluation);
    TestExercise ex;
    // This call must come first, as the next two checks read what it left on the remote control
    // and in the exercise. QCOMPARE allows doubles a small relative tolerance, so the 100.0 / 3
    // row does not hang on the last bit.
    QCOMPARE(ex.setObxEvaluationFromErrors(errors, total), percent);
    QCOMPARE(ex.getObxWidgetTelecommande()->obxTete(), head);
    QCOMPARE(int(ex.getObxEvaluation()), evaluation);
}

// A head name has to match exactly: nothing is trimmed and case counts. Text that matches no name
// selects "attente" and does not keep the previous head.
void TstExercice::headTextsOnRemoteControl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("accepted") << "bien"
                              << "bien";
    QTest::newRow("padded") << " bien "
                            << "attente";
    QTest::newRow("empty") << ""
                           << "attente";
    QTest::newRow("blank") << "   "
                           << "attente";
    QTest::newRow("other case") << "Bien"
                                << "attente";
    QTest::newRow("unknown") << "super"
                             << "attente";
}

void TstExercice::headTextsOnRemoteControl()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TestExercise ex;
    ex.setObxTeteTelecommande(text);
    QCOMPARE(ex.getObxWidgetTelecommande()->obxTete(), shown);
}

// Text that is no number counts as level 0 and shows its picture. A number past the last picture
// is kept as the index, but then the label stays without a picture.
void TstExercice::levelPicture_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("picture");
    QTest::newRow("not a number") << "abc" << 0 << true;
    QTest::newRow("first") << "0" << 0 << true;
    QTest::newRow("last") << "4" << 4 << true;
    QTest::newRow("beyond") << "5" << 5 << false;
}

void TstExercice::levelPicture()
{
    QFETCH(QString, level);
    QFETCH(int, index);
    QFETCH(bool, picture);
    TestExercise ex;
    ex.setObxLevel(level);
    // The exercise keeps the text as it was given, even "abc"; only the remote control works with
    // the converted index.
    QCOMPARE(ex.getObxLevel(), level);
    auto *tc = ex.getObxWidgetTelecommande();
    QCOMPARE(tc->obxNiveau(), index);
    // The overload that returns by value gives a null pixmap for a label without one, so no
    // pointer has to be checked.
    const QPixmap shown = tc->ui->lblNiveauEnCours->pixmap(Qt::ReturnByValue);
    QCOMPARE(!shown.isNull(), picture);
    // Levels count from 0 but the picture resources from 1, so level "4" is compared with
    // niveaux/5.
    if (picture) {
        // Our own picture of that level, scaled to the column's width right of its gap
        // (498 - 35 at ratio 1).
        const QPixmap expected = QPixmap(QStringLiteral(":/ombrixexercicev1/niveaux/%1").arg(index + 1))
                                     .scaledToWidth(463, Qt::SmoothTransformation);
        QCOMPARE(shown.toImage(), expected.toImage());
    }
    // The next layout sizes the label from it: no picture, no room taken.
    tc->obxResize();
    QCOMPARE(tc->ui->lblNiveauEnCours->height() == 0, !picture);
}

// The size is 120 times the ratio, but not below 70: ratio 0.5 would give 60 and is raised to 70,
// while 0.6 gives 72 and stands.
void TstExercice::headsSizeFollowsRatio_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("size");
    QTest::newRow("0.5 floor") << 0.5f << 70;
    QTest::newRow("0.6") << 0.6f << 72;
    QTest::newRow("1.0") << 1.0f << 120;
    QTest::newRow("1.5") << 1.5f << 180;
}

void TstExercice::headsSizeFollowsRatio()
{
    QFETCH(float, ratio);
    QFETCH(int, size);
    *OmbrixExerciceServicesV1::displayRatio() = ratio;
    // One question in each of three exercises. The row has one head per exercise, hence the three
    // waiting states expected below.
    TestExercise ex(nullptr, 1, 3);
    ex.start();
    QTRY_VERIFY(ex.inState("presentationSequence"));
    QVERIFY(ex.obxTetes());
    QVERIFY(!ex.obxTetes()->isVisible()); // hidden until the first question
    QCOMPARE(ex.obxTetes()->etatsTetes(), (QList<obx::OBX_EVAL>{obx::evalY, obx::evalY, obx::evalY}));
    QCOMPARE(ex.obxTetes()->tailleTetes(), size);
}

void TstExercice::headsRowGeometry()
{
    OmbrixGraphicsTetesWidgetV1 row(3, 80);
    const auto heads = row.tetes();
    QCOMPARE(heads.count(), 3);
    // Heads are spaced by their size plus a margin of 15, so head i starts at 15 + i * 95. The row
    // is then 15 + 3 * 95 = 300 wide and 80 + 2 * 15 = 110 high.
    QCOMPARE(heads.at(0)->pos(), QPointF(15, 15));
    QCOMPARE(heads.at(1)->pos(), QPointF(110, 15));
    QCOMPARE(heads.at(2)->pos(), QPointF(205, 15));
    QCOMPARE(row.geometry().size(), QSizeF(300, 110));
    QCOMPARE(heads.at(0)->pixmap().size(), QSize(80, 80));
}

void TstExercice::currentHeadStyle()
{
    OmbrixGraphicsTetesWidgetV1 row(3, 80);
    QGraphicsPixmapItem *head = row.tetes().at(1);
    // The current style enlarges the head from 80 to 96 and moves it by half the growth, 8 pixels,
    // up and left, which keeps it centred on its slot: (110, 15) becomes (102, 7). The number 3
    // goes on a disc a third of the head wide, 80 / 3 = 26.
    row.setEtatTete(1, obx::evalY, false, 3);
    QCOMPARE(head->pixmap().size(), QSize(96, 96));
    QCOMPARE(head->pos(), QPointF(102, 7));
    QCOMPARE(head->childItems().count(), 1);
    auto *disc = dynamic_cast<OmbrixGraphicsEllipseItem *>(head->childItems().first());
    QVERIFY(disc);
    QCOMPARE(disc->number(), 3);
    QCOMPARE(disc->size(), 26);
    QCOMPARE(disc->rect(), QRectF(0, 0, 26, 26));
    row.setEtatTete(1, obx::evalY, false, 3);
    QCOMPARE(head->pos(), QPointF(102, 7)); // not moved twice
    QCOMPARE(head->childItems().count(), 1); // the disc replaced, not added

    // The plain style restores the picture's size and removes the disc, but does not move the
    // head, so the position expected below is still the shifted one.
    row.setEtatTete(1, obx::evalA, true, -1);
    QCOMPARE(head->pixmap().size(), QSize(80, 80));
    QVERIFY(head->childItems().isEmpty());
    QCOMPARE(head->pos(), QPointF(102, 7));
    QCOMPARE(row.etatTete(1), obx::evalA);
    // The comparison is pixel by pixel, so the expected picture must go through the same scaling
    // mode as the head's own.
    const QImage expected = QPixmap(QStringLiteral(":/evaluation/tresbien"))
                                .scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .toImage();
    QCOMPARE(head->pixmap().toImage(), expected);
}

void TstExercice::setTailleTetesRedrawsInLastStyle()
{
    OmbrixGraphicsTetesWidgetV1 row(3, 80);
    // Besides drawing head 2, this call sets the style and the number that setTailleTetes() reuses
    // for the whole row.
    row.setEtatTete(2, obx::evalB, false, 5);
    row.setTailleTetes(80);
    // Back in their slots, then each head redrawn in the current style; the last index moves
    // along with the redraw, so every head is shifted once.
    QCOMPARE(row.tetes().at(0)->pos(), QPointF(7, 7));
    // Each slot loses the same 8 pixels: 15, 110 and 205 become 7, 102 and 197.
    QCOMPARE(row.tetes().at(1)->pos(), QPointF(102, 7));
    QCOMPARE(row.tetes().at(2)->pos(), QPointF(197, 7));
    for (QGraphicsPixmapItem *h : row.tetes()) {
        QCOMPARE(h->pixmap().size(), QSize(96, 96));
        QCOMPARE(h->childItems().count(), 1);
    }
    // At size 100 the step is 115, so the row is 15 + 345 = 360 wide and 100 + 30 = 130 high.
    row.setTailleTetes(100);
    QCOMPARE(row.geometry().size(), QSizeF(15 + 3 * 115, 130));
}

void TstExercice::headsEdgeCases()
{
    OmbrixGraphicsTetesWidgetV1 row(2, 80);
    const QSizeF before = row.geometry().size();
    row.setEtatTete(7, obx::evalA, true, -1); // outside: nothing changes
    QCOMPARE(row.etatsTetes(), (QList<obx::OBX_EVAL>{obx::evalY, obx::evalY}));
    // Reading outside the row answers evalZ, which differs from evalY, the state the heads start
    // in.
    QCOMPARE(row.etatTete(-1), obx::evalZ);
    QCOMPARE(row.etatTete(2), obx::evalZ);
    // Asking for no heads empties the row but leaves its geometry at the previous size.
    row.initialiseTetes(0);
    QVERIFY(row.tetes().isEmpty());
    QCOMPARE(row.geometry().size(), before);
    // In an empty row even index 0 is outside; the call only has to return without reaching for a
    // head.
    row.setEtatTete(0, obx::evalA, true, -1);
}

void TstExercice::discTextPlacement_data()
{
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QPointF>("origin");
    // The diameter is a third of the head in whole pixels, and the point size half the diameter:
    // 120 gives 40, then 20.
    QTest::newRow("80") << 80 << 26 << 13 << QPointF(6, 18);
    QTest::newRow("120") << 120 << 40 << 20 << QPointF(10, 28);
}

void TstExercice::discTextPlacement()
{
    QFETCH(int, head);
    QFETCH(int, diameter);
    QFETCH(int, pointSize);
    QFETCH(QPointF, origin);
    OmbrixGraphicsEllipseItem disc(1, 0, 0, head / 3);
    QCOMPARE(disc.size(), diameter);
    QCOMPARE(OmbrixGraphicsEllipseItem::textPointSize(diameter), pointSize);
    QCOMPARE(OmbrixGraphicsEllipseItem::textOrigin(diameter), origin);
    // It paints without trouble.
    QImage image(64, 64, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    disc.paint(&painter, &option);
}

// QTEST_MAIN creates the QApplication that widgets and pixmaps need before any test runs. The moc
// file is included because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstExercice)
#include "tst_exercice.moc"
