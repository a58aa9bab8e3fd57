// Screenshots of a running jumps exercise, for looking at the screen by eye:
//   xvfb-run -a -s "-screen 0 2048x1100x24" ./dotlineshot /tmp/shot
// writes /tmp/shot-dots.png (dots and arrows), -reveal.png and -giveup.png; with a
// second argument "devine", a guess-the-next question with its keypad (-devine.png).
#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QScreen>
#include <QStateMachine>
#include <QtTest>

#include "dotlinefixture.h"
#include "exercicedevine.h"
#include "exercicesauts.h"
#include "ombrixnumericlinearpadv1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "ombrixstickylabelv1.h"

static bool inState(AbstractExercise *ex, const QString &name)
{
    for (QAbstractState *s : ex->obxStateMachine()->configuration()) {
        if (s->objectName() == name)
            return true;
    }
    return false;
}

static void shoot(const QString &file)
{
    QTest::qWait(400);
    QApplication::primaryScreen()->grabWindow(0).save(file, "PNG");
}

static bool clickUpTo(AbstractExercise *ex, int last, int first = 0)
{
    const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
    for (int i = first; i <= last && i < dots.size(); ++i) {
        if (!QTest::qWaitFor([&] { return inState(ex, QStringLiteral("Question")) && ex->obxNumPastille() == i; }, 10000))
            return false;
        QGraphicsView *view = ex->obxVue();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(dots.at(i)->pos()));
    }
    return true;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dotline");

    DotlineFixture unit;
    const QList<QPointF> dots{QPointF(0.25, 0.833), QPointF(0.25, 0.433), QPointF(0.5, 0.167),
                              QPointF(0.75, 0.433), QPointF(0.75, 0.833), QPointF(0.5, 0.95)};
    unit.write({FixtureExercise{QStringLiteral("La maison"), 2,
                                {DotlineFixture::picture(QStringLiteral("maison.png"), QStringLiteral("Une maison"), dots),
                                 DotlineFixture::picture(QStringLiteral("cabane.png"), QStringLiteral("Une cabane"), dots)}}},
               {{QStringLiteral("sauts/1/SautsStartValue"), 5},
                {QStringLiteral("sauts/1/SautsStepValue"), 5},
                {QStringLiteral("sauts/1/SautsAscendingOrder"), true},
                {QStringLiteral("sauts/1/SautsNbMiddleValues"), 2},
                {QStringLiteral("sauts/1/consigneExercice"), QStringLiteral("Compte de %pas% en %pas% !")}});

    QWidget page;
    page.setGeometry(0, 0, 2048, 1100);
    page.setStyleSheet(QStringLiteral("background-color: #dfe9f5;"));
    page.show();

    if (argc > 2 && qstrcmp(argv[2], "devine") == 0) {
        auto *devine = new ExerciceDevine(&page, unit.path());
        if (!QTest::qWaitFor([&] { return inState(devine, QStringLiteral("presentationExercices")); }, 10000))
            return 1;
        devine->getObxWidgetTelecommande()->ui->btnSuivant->click();
        if (!QTest::qWaitFor([&] { return inState(devine, QStringLiteral("Question")); }, 10000))
            return 2;
        for (const char *key : {"key_1", "key_0", "key_enter"})
            emit devine->obxClavier()->signalNumericLinearPadV1Clicked(QString::fromLatin1(key));
        QTest::qWaitFor([&] { return inState(devine, QStringLiteral("Question")) && devine->obxNumPastille() == 2; }, 10000);
        devine->slotNumericPadKeyPressed(QStringLiteral("key_1"));
        shoot(prefix + QStringLiteral("-devine.png"));
        delete devine;
        return 0;
    }
    auto *ex = new ExerciceSauts(&page, unit.path());
    ex->setObxDelaiAffichage(600000);

    if (!QTest::qWaitFor([&] { return inState(ex, QStringLiteral("presentationExercices")); }, 10000))
        return 1;
    shoot(prefix + QStringLiteral("-presentation.png"));
    ex->getObxWidgetTelecommande()->ui->btnSuivant->click();
    if (!QTest::qWaitFor([&] { return inState(ex, QStringLiteral("Question")); }, 10000) || !clickUpTo(ex, 3))
        return 2;
    QTest::qWaitFor([&] { return inState(ex, QStringLiteral("Question")) && ex->obxNumPastille() == 4; }, 10000);
    shoot(prefix + QStringLiteral("-dots.png"));
    if (!clickUpTo(ex, 5, 4))
        return 3;
    QTest::qWaitFor([&] { return ex->obxItemImage()->isVisible(); }, 10000);
    shoot(prefix + QStringLiteral("-reveal.png"));

    ex->getObxWidgetTelecommande()->ui->btnSuivant->click();
    QTest::qWaitFor([&] { return inState(ex, QStringLiteral("Question")) && ex->obxNumPastille() == 0; }, 10000);
    clickUpTo(ex, 2);
    QTest::qWaitFor([&] { return inState(ex, QStringLiteral("Question")) && ex->obxNumPastille() == 3; }, 10000);
    ex->getObxWidgetTelecommande()->ui->btnCorriger->click();
    QTest::qWaitFor([&] { return inState(ex, QStringLiteral("afficheCorrectionQuestion")); }, 10000);
    shoot(prefix + QStringLiteral("-giveup.png"));
    ex->getObxWidgetTelecommande()->ui->btnSuivant->click();
    QTest::qWaitFor([&] { return inState(ex, QStringLiteral("bilanExercice")); }, 10000);
    shoot(prefix + QStringLiteral("-summary.png"));
    delete ex;
    return 0;
}
