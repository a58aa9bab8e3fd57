// Screenshots of a running exercise, for looking at the screen by eye:
//   xvfb-run -a -s "-screen 0 2048x1100x24" ./dotlineshot /tmp/shot [type]
// type is pointeclique, suitecontinue, sauts (the default) or devine. Writes
// /tmp/shot-<type>-presentation.png, -dots.png (dots and arrows half way), -reveal.png,
// -giveup.png, -summary.png and -sequence.png.
#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QScreen>
#include <QStateMachine>
#include <QtTest>

#include "dotlinefixture.h"
#include "exercicedevine.h"
#include "exercicepointeclique.h"
#include "exercicesauts.h"
#include "exercicesuitecontinue.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "ombrixnumericlinearpadv1.h"
#include "ombrixstickylabelv1.h"

// The configuration holds all active states at once, parents included, so the state is looked up
// by object name among them.
static bool inState(AbstractExercise *ex, const QString &name)
{
    for (QAbstractState *s : ex->obxStateMachine()->configuration()) {
        if (s->objectName() == name)
            return true;
    }
    return false;
}

// The pause lets pending painting and short animations reach the screen before the whole of it is
// grabbed.
static void shoot(const QString &file)
{
    QTest::qWait(400);
    QApplication::primaryScreen()->grabWindow(0).save(file, "PNG");
}

// Both conditions count: the machine must accept answers again and must have moved on to dot i, or
// the next answer would go to the wrong step.
static bool waitDot(AbstractExercise *ex, int i)
{
    return QTest::qWaitFor([&] { return inState(ex, QStringLiteral("Question")) && ex->obxNumPastille() == i; }, 10000);
}

// Finds dots first..last: clicks them, or types their values for guess the next.
static bool findUpTo(AbstractExercise *ex, int last, int first, int start, int step)
{
    const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
    auto *devine = qobject_cast<ExerciceDevine *>(ex);
    // A last beyond the list is cut short without failing: the loop ends and the result is still
    // true.
    for (int i = first; i <= last && i < dots.size(); ++i) {
        if (!waitDot(ex, i))
            return false;
        if (devine) {
            // With start 2 and step 3, dot 4 has the value 14, sent as key_1, key_4 and then
            // key_enter. Values must not be negative, since a minus sign would give the name key_-
            // here.
            for (QChar c : QString::number(start + i * step))
                devine->slotNumericPadKeyPressed(QStringLiteral("key_") + c);
            devine->slotNumericPadKeyPressed(QStringLiteral("key_enter"));
        } else {
            QGraphicsView *view = ex->obxVue();
            // The dot's position is in scene coordinates, while the click needs those of the
            // viewport.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(dots.at(i)->pos()));
        }
    }
    return true;
}

// The exit code tells the stage that was not reached: 1 the presentation, 2 the first question, 3
// its middle, 4 its end, 5 the middle of the second question.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // An unknown type runs the jumps exercise too, but its own text still goes into the file
    // names.
    const QString type = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("sauts");
    const QString prefix =
        (argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dotline")) + QLatin1Char('-') + type;

    DotlineFixture unit;
    // Six dots, so that with four found the screenshot shows joined and waiting dots together.
    const QList<QPointF> dots{QPointF(0.25, 0.833), QPointF(0.25, 0.433), QPointF(0.5, 0.167),
                              QPointF(0.75, 0.433), QPointF(0.75, 0.833), QPointF(0.5, 0.95)};
    // Two pictures are asked: the first is solved for the reveal, the second is given up for the
    // correction.
    unit.write(
        {FixtureExercise{QStringLiteral("La maison"),
                         2,
                         {DotlineFixture::picture(QStringLiteral("maison.png"), QStringLiteral("Une maison"), dots),
                          DotlineFixture::picture(QStringLiteral("cabane.png"), QStringLiteral("Une cabane"), dots)}}},
        {{QStringLiteral("pointeClique/1/PointeCliqueShowNumbers"), true},
         {QStringLiteral("pointeClique/1/consigneExercice"), QStringLiteral("Clique sur les gommettes dans l'ordre !")},
         {QStringLiteral("suiteContinue/1/SuiteContinueStartValue"), 1},
         {QStringLiteral("suiteContinue/1/SuiteContinueAscendingOrder"), true},
         {QStringLiteral("suiteContinue/1/consigneExercice"),
          QStringLiteral("Suis les nombres dans l'ordre %ordre% !")},
         {QStringLiteral("sauts/1/SautsStartValue"), 5},
         {QStringLiteral("sauts/1/SautsStepValue"), 5},
         {QStringLiteral("sauts/1/SautsAscendingOrder"), true},
         {QStringLiteral("sauts/1/SautsNbMiddleValues"), 2},
         {QStringLiteral("sauts/1/consigneExercice"), QStringLiteral("Compte de %pas% en %pas% !")},
         {QStringLiteral("devine/1/DevineStartValue"), 2},
         {QStringLiteral("devine/1/DevineStepValue"), 3},
         {QStringLiteral("devine/1/DevineAscendingOrder"), true},
         {QStringLiteral("devine/1/consigneExercice"),
          QStringLiteral("Devine le nombre suivant, de %pas% en %pas% !")}});

    QWidget page;
    page.setGeometry(0, 0, 2048, 1100);
    page.setStyleSheet(QStringLiteral("background-color: #dfe9f5;"));
    page.show();

    AbstractExercise *ex = nullptr;
    int start = 0;
    int step = 1;
    if (type == QLatin1String("pointeclique")) {
        ex = new ExercicePointeClique(&page, unit.path());
    } else if (type == QLatin1String("suitecontinue")) {
        ex = new ExerciceSuiteContinue(&page, unit.path());
    } else if (type == QLatin1String("devine")) {
        ex = new ExerciceDevine(&page, unit.path());
        // Must repeat the start and step written in the unit above, since findUpTo() works out the
        // typed values from them.
        start = 2;
        step = 3;
    } else {
        ex = new ExerciceSauts(&page, unit.path());
    }
    // Ten minutes: the reveal and the correction stay until the button is clicked, so the
    // screenshots cannot miss them.
    ex->setObxDelaiAffichage(600000);

    if (!QTest::qWaitFor([&] { return inState(ex, QStringLiteral("presentationExercices")); }, 10000))
        return 1;
    shoot(prefix + QStringLiteral("-presentation.png"));
    ex->getObxWidgetTelecommande()->ui->btnSuivant->click();
    if (!QTest::qWaitFor([&] { return inState(ex, QStringLiteral("Question")); }, 10000))
        return 2;
    // Guess the next gives the value of dot 0 itself, so the first answer is for dot 1.
    const int first = qobject_cast<ExerciceDevine *>(ex) ? 1 : 0;
    // After dots up to 3 are found, waiting for dot 4 lets the last arrow and colour settle before
    // the picture is taken.
    if (!findUpTo(ex, 3, first, start, step) || !waitDot(ex, 4))
        return 3;
    shoot(prefix + QStringLiteral("-dots.png"));
    if (!findUpTo(ex, 5, 4, start, step))
        return 4;
    // The result is not looked at: if the picture does not show in time, the screenshot is still
    // taken and shows the state reached.
    QTest::qWaitFor([&] { return ex->obxItemImage()->isVisible(); }, 10000);
    shoot(prefix + QStringLiteral("-reveal.png"));

    // Leaves the reveal for the second picture, whose question is abandoned at dot 3.
    ex->getObxWidgetTelecommande()->ui->btnSuivant->click();
    if (!waitDot(ex, first) || !findUpTo(ex, 2, first, start, step) || !waitDot(ex, 3))
        return 5;
    ex->getObxWidgetTelecommande()->ui->btnCorriger->click();
    QTest::qWaitFor([&] { return inState(ex, QStringLiteral("afficheCorrectionQuestion")); }, 10000);
    shoot(prefix + QStringLiteral("-giveup.png"));
    ex->getObxWidgetTelecommande()->ui->btnSuivant->click();
    QTest::qWaitFor([&] { return inState(ex, QStringLiteral("bilanExercice")); }, 10000);
    shoot(prefix + QStringLiteral("-summary.png"));
    ex->getObxWidgetTelecommande()->ui->btnSuivant->click();
    QTest::qWaitFor([&] { return inState(ex, QStringLiteral("bilanSequence")); }, 10000);
    shoot(prefix + QStringLiteral("-sequence.png"));
    // Deleted while its page and its unit folder still exist.
    delete ex;
    return 0;
}
