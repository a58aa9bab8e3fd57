/*
 * Drives the four dot exercises through their real widgets and state machines, on units that
 * DotlineFixture writes into temporary folders. The usual path is: write a unit, launch() the
 * exercise with short delays, wait for a named state, press a button or click a dot, then read the
 * dots, the score and the logs. The waits are needed because the exercises move on through timers
 * and queued events. The tests share one page, and some also change the shared display ratio, so a
 * test must put back what it changes there.
 */
#include <QAbstractButton>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStateMachine>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <functional>

#include "dotlinefixture.h"
#include "logcapture.h"
#include "exercicedevine.h"
#include "exercicepointeclique.h"
#include "exercicesauts.h"
#include "exercicesuitecontinue.h"
#include "ombrixedgev1.h"
#include "ombrixexercicev1services.h"
#include "ombrixexercicewidgetairedetravailv1.h"
#include "ombrixexercicewidgetmessagev1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "ombrixgraphicsteteswidgetv1.h"
#include "ombrixmediamedias.h"
#include "ombrixmultimediasettingsv1.h"
#include "ombrixmultimediav1.h"
#include "ombrixnumericlinearpadv1.h"
#include "ombrixsmileyv1.h"
#include "ombrixstickylabelv1.h"
#include "stringevent.h"

namespace {

// Upper bound in milliseconds for one wait. The waits end as soon as their condition holds, so a
// large value costs time only when a test fails.
const int kWait = 10000;

// Looks for the name among all active states, parents included. A misspelt name is not reported:
// it just gives false, and the wait around it runs out.
bool inState(AbstractExercise *ex, const QString &name)
{
    const auto states = ex->obxStateMachine()->configuration();
    for (QAbstractState *s : states) {
        if (s->objectName() == name)
            return true;
    }
    return false;
}

// Any name other than the two tested gives the verify button, so a spelling mistake here clicks
// that one instead of failing.
QAbstractButton *button(AbstractExercise *ex, const char *name)
{
    auto *ui = ex->getObxWidgetTelecommande()->ui;
    if (qstrcmp(name, "suivant") == 0)
        return ui->btnSuivant;
    if (qstrcmp(name, "corriger") == 0)
        return ui->btnCorriger;
    return ui->btnVerifier;
}

// Sends a real mouse click through the view to the dot's centre. If several items cover that
// point, the one drawn on top gets it, which overlappingDotsTakeOneClick relies on.
void clickDot(AbstractExercise *ex, OmbrixStickyLabelV1 *dot)
{
    QGraphicsView *view = ex->obxVue();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(dot->pos()));
}

// qsrand() is marked deprecated in later Qt 5 releases, hence the warning switched off around this
// one function.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
void seed(uint value)
{
    // Restarts the qrand() sequence of this thread, so draws made with it can be repeated from the
    // seed printed by a failing test.
    qsrand(value);
}
QT_WARNING_POP

void releaseKey(Qt::Key key, QWidget *target)
{
    // A release without a press, because the exercises act on key releases. sendEvent() returns
    // after the event was handled, so a typed digit can be checked on the next line.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString());
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data feeds
// rows to the one named before it. The helpers stay outside the slots section so that they are not
// taken for tests.
class TestDotlineExercises : public QObject
{
    Q_OBJECT

private:
    // The parent page handed to the exercises. It is made in initTestCase() and deleted in
    // cleanupTestCase(), so the same window, with its size and title, passes from one test to the
    // next.
    QWidget *m_page = nullptr;

    // A unit of two exercises: two pictures (5 and 3 dots) asked both, then one picture of 4 dots.
    void writeUnit(DotlineFixture &unit, const QVariantMap &extra = QVariantMap())
    {
        // Both pictures are asked, in an order that changes from run to run. Tests therefore
        // accept 5 or 3 dots, or play on until the picture they need appears. Whatever the order,
        // the exercise has 8 dots.
        FixtureExercise first{QStringLiteral("Maisons"),
                              2,
                              {DotlineFixture::picture(QStringLiteral("maison.png"), QStringLiteral("Une maison"),
                                                       DotlineFixture::houseDots(5)),
                               DotlineFixture::picture(QStringLiteral("toit.png"), QStringLiteral("Un toit"),
                                                       DotlineFixture::houseDots(3))}};
        FixtureExercise second{QStringLiteral("Abri"),
                               1,
                               {DotlineFixture::picture(QStringLiteral("abri.png"), QStringLiteral("Un abri"),
                                                        DotlineFixture::houseDots(4))}};
        unit.write({first, second}, extra);
    }

    template <class T>
    T *launch(const DotlineFixture &unit)
    {
        // The caller owns the result. Tests in which the exercise deletes itself keep it in a
        // QPointer; the others use a unique_ptr declared after the unit, so that the exercise goes
        // before its folder.
        auto *ex = new T(m_page, unit.path());
        // Sixty milliseconds for the display delays keep the runs short. They are set before
        // control returns to the event loop; a test that needs a longer stay sets it again after
        // launch().
        ex->setObxDelaiAffichage(60);
        ex->setObxDelais(60, 60, 60);
        return ex;
    }

    // Waits for the question, then clicks its dots in order, once the wrong one first
    // when asked; true when the picture was revealed.
    bool playQuestion(AbstractExercise *ex, int wrongClicks = 0)
    {
        if (!QTest::qWaitFor([&] { return inState(ex, QStringLiteral("Question")); }, kWait))
            return false;
        // Read after the question has started, since each question has its own list of dots.
        const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
        // The last dot is a wrong answer as long as there are at least two. With a single dot it
        // would be the right one, so no wrong click is made then.
        for (int w = 0; w < wrongClicks && dots.size() > 1; ++w)
            clickDot(ex, dots.last());
        for (int i = 0; i < dots.size(); ++i) {
            // The number alone is not enough: a click sent before the machine is back in its
            // question state might not be taken as the next answer.
            if (!QTest::qWaitFor([&] { return inState(ex, QStringLiteral("Question")) && ex->obxNumPastille() == i; },
                                 kWait))
                return false;
            clickDot(ex, dots.at(i));
        }
        // The picture item is tested for null before its visibility is read; its appearance marks
        // the end of the question.
        return QTest::qWaitFor([&] { return ex->obxItemImage() && ex->obxItemImage()->isVisible(); }, kWait);
    }

private slots:
    void initTestCase()
    {
        // At 2048 pixels wide the page matches a display ratio of 1, the value that the layout
        // tests start from and restore.
        m_page = new QWidget;
        m_page->resize(2048, 1100);
        m_page->setWindowTitle(QStringLiteral("Page d'accueil"));
        m_page->show();
    }
    void cleanupTestCase() { delete m_page; }

    void pointAndClickRunsEndToEnd()
    {
        DotlineFixture unit;
        // The instruction carries a style sheet and a line break between its paragraphs. The plain
        // question text must keep neither, so "Cliquevite" is expected, with no space.
        writeUnit(
            unit,
            {{QStringLiteral("pointeClique/1/consigneExercice"),
              QStringLiteral("<html><head><style>p{}</style></head><body><p>Clique</p>\n<p>vite</p></body></html>")},
             {QStringLiteral("pointeClique/1/PointeCliqueShowNumbers"), true}});
        // A QPointer, because leaving through the popup at the end makes the exercise delete
        // itself; the pointer then turns null and the test can wait for that.
        QPointer<ExercicePointeClique> ex = launch<ExercicePointeClique>(unit);
        QSignalSpy exited(ex.data(), &AbstractExercise::exerciseExited);
        // The module name is the "titre" key that the fixture writes.
        QCOMPARE(ex->obxModuleName(), QStringLiteral("Ma maison"));

        QTRY_VERIFY_WITH_TIMEOUT(inState(ex, QStringLiteral("presentationExercices")), kWait);
        QVERIFY(ex->getObxWidgetMessage()->isVisible());
        QCOMPARE(ex->obxQuestionPosee(), QStringLiteral("Cliquevite"));
        // The page is made active first, so the check after the next state change shows whether
        // the question took the activation away.
        QApplication::setActiveWindow(m_page);
        button(ex, "suivant")->click();

        QTRY_VERIFY_WITH_TIMEOUT(inState(ex, QStringLiteral("Question")), kWait);
        QCOMPARE(QApplication::activeWindow(), m_page);
        // The title is the window's own: a question does not rewrite it.
        QCOMPARE(m_page->windowTitle(), QStringLiteral("Page d'accueil"));
        QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
        // The question order is random, so the first picture may be either one; the steps below
        // use dot indexes up to 2, which both have.
        QVERIFY(dots.size() == 5 || dots.size() == 3);
        QCOMPARE(dots.first()->obxStickLabelGetText(), QStringLiteral("1"));
        // The next dot is the only selected one, above the others.
        QCOMPARE(dots.first()->obxStickyLabelGetState(), 2);
        // The expected dot is raised to 11 and falls back to 10 once joined, so it receives the
        // click even where another dot overlaps it.
        QCOMPARE(dots.first()->zValue(), 11.0);
        // State 1 is a dot still waiting, 2 the one to click next and 3 a dot already joined, as
        // the checks below follow them.
        QCOMPARE(dots.at(1)->obxStickyLabelGetState(), 1);
        // One arrow for every pair of neighbours: 4 for five dots, 2 for three.
        QCOMPARE(ex->obxFleches().size(), dots.size() - 1);

        // A wrong click: face on that dot, nothing moves on.
        clickDot(ex, dots.at(2));
        QVERIFY(dots.at(2)->obxStickLabelGetSmiley() && dots.at(2)->obxStickLabelGetSmiley()->isVisible());
        // Read without waiting: the click is judged while it is being delivered. The expected
        // number must stay at 0 as well.
        QCOMPARE(ex->getObxEvaluation(), obx::evalD);
        QCOMPARE(ex->obxNumPastille(), 0);

        clickDot(ex, dots.at(0));
        // Waits for the number and the state together before the next click, as playQuestion()
        // does.
        QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == 1 && inState(ex, QStringLiteral("Question")), kWait);
        QCOMPARE(dots.at(0)->obxStickyLabelGetState(), 3);
        QCOMPARE(dots.at(0)->zValue(), 10.0);
        // Arrow 0 leads from dot 0 to dot 1, so it must stay hidden until dot 1 is found too.
        QVERIFY(!ex->obxFleches().at(0)->isVisible());
        // The remote's head smiled at the right dot; a dot already joined is a wrong click too.
        QCOMPARE(ex->getObxWidgetTelecommande()->obxTete(), QStringLiteral("tresbien"));
        // The second wrong click of this question; both turn up in its log line further down.
        clickDot(ex, dots.at(0));
        QCOMPARE(ex->getObxEvaluation(), obx::evalD);
        QCOMPARE(ex->getObxWidgetTelecommande()->obxTete(), QStringLiteral("mal"));
        QCOMPARE(ex->obxNumPastille(), 1);
        clickDot(ex, dots.at(1));
        QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == 2 && inState(ex, QStringLiteral("Question")), kWait);
        QVERIFY(ex->obxFleches().at(0)->isVisible());
        // The right click took the faces away.
        QTRY_VERIFY_WITH_TIMEOUT(!dots.at(0)->obxStickLabelGetSmiley()->isVisible(), kWait);
        QCOMPARE(dots.at(1)->obxStickyLabelGetState(), 3);
        QCOMPARE(dots.at(2)->obxStickyLabelGetState(), 2);
        // On the first turn the condition already holds; on the others it waits for the previous
        // click to be accepted.
        for (int i = 2; i < dots.size(); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == i && inState(ex, QStringLiteral("Question")), kWait);
            clickDot(ex, dots.at(i));
        }
        // The reveal: the picture and its title, no dot and no arrow.
        QTRY_VERIFY_WITH_TIMEOUT(ex->obxItemImage()->isVisible(), kWait);
        QVERIFY(ex->obxCadreTitre()->isVisible());
        for (OmbrixStickyLabelV1 *d : dots)
            QVERIFY(!d->isVisible());
        // Visible is not enough, since an item without a pixmap can be visible too.
        QVERIFY(!ex->obxItemImage()->pixmap().isNull());

        // The second question, then the summary.
        QVERIFY(playQuestion(ex));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex, QStringLiteral("bilanExercice")), kWait);
        // Every finished run of an exercise adds a pair: the exercise's index from 0 and the
        // number of questions given up.
        QCOMPARE(ex->obxResultatsExercices(), (QList<QPair<int, int>>{{0, 0}}));
        // Two wrong clicks were made and the score is still 100: here it follows the questions not
        // given up. One of two gives 50 in sequenceInstructionUsesEachExercisesPictures.
        QCOMPARE(ex->obxScore(), 100);
        QCOMPARE(ex->getObxEvaluation(), obx::evalA);
        QVERIFY(ex->getObxWidgetMessage()->isVisible());
        // The scene is emptied for the summary, so from here on only the size of the dots list is
        // used, not the dots themselves.
        QCOMPARE(ex->obxScene()->items().size(), 0);
        // The summary's picture and message show whole, with no scroll bar in the box.
        QTextEdit *box = ex->getObxWidgetMessage()->teConsigne;
        QVERIFY(!box->verticalScrollBar()->isVisible());
        QVERIFY(!box->horizontalScrollBar()->isVisible());
        // A hidden scroll bar could also mean text cut off, so the document's height is compared
        // with the visible height.
        QVERIFY(box->viewport()->height() >= box->document()->size().height());
        QCOMPARE(box->verticalScrollBar()->value(), 0);

        const auto logs = ex->getObxLogs();
        // One line for each of the two questions, then one for the summary.
        QCOMPARE(logs.size(), 3);
        // The wrong clicks are the one on dot 2 and the one on the joined dot 0. The right ones
        // equal the dots of whichever picture came first.
        QCOMPARE(logs.value(0).value(QStringLiteral("answer")),
                 QStringLiteral("Exercice en cours -- Clics Faux : 2 -- Clics Justes : %1").arg(dots.size()));
        // A completed question is logged with 0 in spite of its wrong clicks; the abandoned one
        // further down has 5.
        QCOMPARE(logs.value(0).value(QStringLiteral("evaluation")), QStringLiteral("0"));
        QCOMPARE(logs.value(0).value(QStringLiteral("nbPrintedQuestions")), QString::number(dots.size()));
        QCOMPARE(logs.value(0).value(QStringLiteral("expected")), QStringLiteral("Exercice réalisé"));
        QCOMPARE(logs.value(0).value(QStringLiteral("exerciceName")), QStringLiteral("Pointe et Clique"));
        QCOMPARE(logs.value(2).value(QStringLiteral("score")), QStringLiteral("100"));
        // The summary's line counts the dots of the exercise's last question (5 + 3 in all).
        QCOMPARE(logs.value(2).value(QStringLiteral("nbPrintedQuestions")), QString::number(8 - dots.size()));
        QCOMPARE(logs.value(2).value(QStringLiteral("question")), QStringLiteral("Cliquevite"));
        // Unlike the printed count above, these totals cover both questions: 5 + 3 = 8 right
        // clicks and the two wrong ones.
        QCOMPARE(logs.value(2).value(QStringLiteral("answer")),
                 QStringLiteral("Exercice terminé -- Nombre Clics Faux : 2 -- Nombre de clics justes : 8 -- "
                                "Nombre d'abandon(s) : 0"));

        // Second exercise: give the question up, then its summary and the sequence's.
        button(ex, "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex, QStringLiteral("presentationExercices")), kWait);
        QCOMPARE(ex->obxNumExercice(), 1);
        button(ex, "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex, QStringLiteral("Question")), kWait);
        // Dot 0 is expected, so these two clicks are wrong; the question is then given up with no
        // dot found, which the log shows as 2 wrong and 0 right.
        clickDot(ex, ex->obxPastilles().at(2));
        clickDot(ex, ex->obxPastilles().at(3));
        button(ex, "corriger")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex, QStringLiteral("afficheCorrectionQuestion")), kWait);
        // Giving up draws the whole path, including arrows between dots that the pupil did not
        // find.
        for (OmbrixEdgeV1 *f : ex->obxFleches())
            QVERIFY(f->isVisible());
        // The dots not found are shown in state 2, the look of the expected one.
        QCOMPARE(ex->obxPastilles().at(1)->obxStickyLabelGetState(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex, QStringLiteral("bilanExercice")), kWait);
        const auto logs2 = ex->getObxLogs();
        QCOMPARE(logs2.value(3).value(QStringLiteral("answer")),
                 QStringLiteral("Question abandonnée -- Clics Faux : 2 -- Clics Justes : 0"));
        QCOMPARE(logs2.value(3).value(QStringLiteral("evaluation")), QStringLiteral("5"));
        QCOMPARE(ex->obxScore(), 0); // one question, given up
        QCOMPARE(ex->getObxEvaluation(), obx::evalD);
        // The only question given up: no happy head beside "0 of 1".
        QCOMPARE(ex->obxTetes()->etatTete(1), obx::evalD);
        QVERIFY(ex->getObxWidgetMessage()->teConsigne->toHtml().contains(QLatin1String(":/bilan/mal")));
        QVERIFY(!ex->getObxWidgetMessage()->teConsigne->toHtml().contains(QLatin1String(":/bilan/tresbien")));
        button(ex, "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex, QStringLiteral("bilanSequence")), kWait);
        // The second pair is exercise 1 with its single question given up.
        QCOMPARE(ex->obxResultatsExercices(), (QList<QPair<int, int>>{{0, 0}, {1, 1}}));
        QVERIFY(ex->getObxWidgetMessage()->isVisible());
        // The sequence summary says the same of each exercise.
        const QString sequence = ex->getObxWidgetMessage()->teConsigne->toHtml();
        // Exactly one good and one bad face for the two exercises: a count catches a doubled or
        // missing face, which contains() would let through.
        QCOMPARE(sequence.count(QLatin1String(":/bilan/tresbien")), 1);
        QCOMPARE(sequence.count(QLatin1String(":/bilan/mal")), 1);

        // Leaving through the quit popup deletes the exercise.
        ex->getObxWidgetTelecommande()->ui->btnQuitter->click();
        // The first button opens the popup and this one confirms. The exercise is deleted later,
        // from the event loop, hence the wait on the QPointer.
        ex->getObxWidgetTelecommande()->ui->btnQuitterRetourMenuPrincipal->click();
        QTRY_VERIFY_WITH_TIMEOUT(ex.isNull(), kWait);
        // The spy is a separate object and can still be read after the exercise is gone; leaving
        // must be announced once, not twice.
        QCOMPARE(exited.count(), 1);
    }

    void continuousSequenceScoresEachExercise()
    {
        DotlineFixture unit;
        // Exercise 1 counts up from 5 and exercise 2 down from 2. The instruction stands under a
        // key without an exercise number, so it serves both, and %ordre% is filled in for each.
        writeUnit(unit,
                  {{QStringLiteral("suiteContinue/1/SuiteContinueStartValue"), 5},
                   {QStringLiteral("suiteContinue/1/SuiteContinueAscendingOrder"), true},
                   {QStringLiteral("suiteContinue/2/SuiteContinueStartValue"), 2},
                   {QStringLiteral("suiteContinue/2/SuiteContinueAscendingOrder"), false},
                   {QStringLiteral("suiteContinue/consigneSuiteContinue"), QStringLiteral("Ordre %ordre%")}});
        // Declared after the unit, so it is destroyed first and the folder is still there while
        // the exercise shuts down.
        std::unique_ptr<ExerciceSuiteContinue> ex(launch<ExerciceSuiteContinue>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        QCOMPARE(ex->obxQuestionPosee(), QStringLiteral("Ordre croissant"));
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
        QStringList texts;
        for (OmbrixStickyLabelV1 *d : dots)
            texts << d->obxStickLabelGetText();
        // Three texts are the most that both pictures can give; the five-dot one goes on to 9.
        QCOMPARE(texts.mid(0, 3), (QStringList{"5", "6", "7"}));
        // The first dot takes couleurDebut and the second couleurNormale from the fixture. Dot 1
        // is the last one in neither picture, so the end colour cannot interfere.
        QCOMPARE(dots.first()->obxStickyLabelGetFillColor(), QColor(233, 30, 99));
        QCOMPARE(dots.at(1)->obxStickyLabelGetFillColor(), QColor(30, 136, 229));
        for (OmbrixStickyLabelV1 *d : dots)
            QCOMPARE(d->obxStickyLabelGetState(), 1); // nothing highlighted

        // 8 dots over the two questions, 4 wrong clicks: 50 %.
        QVERIFY(playQuestion(ex.get(), 2));
        QVERIFY(playQuestion(ex.get(), 2));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        // The wrong clicks are taken off the dots: (8 - 4) / 8 is 50. Right clicks over all clicks
        // would give 8 / 12, about 67.
        QCOMPARE(ex->obxScore(), 50);
        QCOMPARE(ex->getObxEvaluation(), obx::evalC);

        // The next exercise starts from zero: its perfect run scores 100.
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        QCOMPARE(ex->obxQuestionPosee(), QStringLiteral("Ordre décroissant"));
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        QStringList down;
        for (OmbrixStickyLabelV1 *d : ex->obxPastilles())
            down << d->obxStickLabelGetText();
        // Counting down from 2 over four dots passes zero, so a negative label is covered too.
        QCOMPARE(down, (QStringList{"2", "1", "0", "-1"}));
        QVERIFY(playQuestion(ex.get()));
        // No wrong click this time. Had the four of the first exercise been carried over, the
        // score could not be 100.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        QCOMPARE(ex->obxScore(), 100);
        QCOMPARE(ex->getObxEvaluation(), obx::evalA);
    }

    void jumpsWithDistractors()
    {
        DotlineFixture unit;
        // Jumps of 10 leave nine whole values between two dots, and eight distractors are asked
        // for there. The second exercise has no settings, since this test stays in the first.
        writeUnit(unit,
                  {{QStringLiteral("sauts/1/SautsStartValue"), 10},
                   {QStringLiteral("sauts/1/SautsStepValue"), 10},
                   {QStringLiteral("sauts/1/SautsAscendingOrder"), true},
                   {QStringLiteral("sauts/1/SautsNbMiddleValues"), 8},
                   {QStringLiteral("sauts/1/consigneExercice"),
                    QStringLiteral("Clique sur les gommettes en sautant de %pas% en %pas% dans l'ordre %ordre% !")}});
        std::unique_ptr<ExerciceSauts> ex(launch<ExerciceSauts>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        QCOMPARE(ex->obxQuestionPosee(),
                 QStringLiteral("Clique sur les gommettes en sautant de 10 en 10 dans l'ordre croissant !"));
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        // Find the 5-dot picture (the question order is random).
        if (ex->obxPastilles().size() != 5) {
            // Both pictures are asked, so if the three-dot one came first, playing it leaves the
            // five-dot one.
            QVERIFY(playQuestion(ex.get()));
            // Dot 0 must be expected again; otherwise the state alone could still be that of the
            // question just played.
            QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")) && ex->obxNumPastille() == 0, kWait);
        }
        const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
        QCOMPARE(dots.size(), 5);
        // The last of five dots starting at 10 is 10 + 4 * 10 = 50.
        QCOMPARE(dots.last()->obxStickLabelGetText(), QStringLiteral("50"));
        // The last dot has couleurFin and the first couleurDebut, both set by the fixture.
        QCOMPARE(dots.last()->obxStickyLabelGetFillColor(), QColor(156, 39, 176));
        QCOMPARE(dots.first()->obxStickyLabelGetFillColor(), QColor(233, 30, 99));

        const QList<OmbrixStickyLabelV1 *> intrus = ex->obxIntrus();
        QVERIFY(!intrus.isEmpty());
        for (OmbrixStickyLabelV1 *d : intrus) {
            const int v = d->obxStickLabelGetText().toInt();
            // Distractors lie strictly between the first and last values and are never multiples
            // of 10, so none can carry the number of a real dot.
            QVERIFY(v % 10 != 0 && v > 10 && v < 50);
            const QRectF picture = ex->obxItemImage()->sceneBoundingRect();
            // Only the centre is tested here, with one pixel of tolerance;
            // jumpsDistractorsStayClear checks the whole disc.
            QVERIFY(picture.adjusted(-1, -1, 1, 1).contains(d->pos()));
        }
        // A distractor shows a face but changes nothing.
        const int wrongBefore = ex->getObxLogs().size();
        const int expected = ex->obxNumPastille();
        clickDot(ex.get(), intrus.first());
        QVERIFY(intrus.first()->obxStickLabelGetSmiley() && intrus.first()->obxStickLabelGetSmiley()->isVisible());
        // The expected dot is compared with the value read before the click, so the check does not
        // depend on where the question stands.
        QCOMPARE(ex->obxNumPastille(), expected);
        // A wrong numbered dot sets evalD; a distractor must leave the evaluation as it was.
        QCOMPARE(ex->getObxEvaluation(), obx::evalY);
        // Finding the next dot fades the distractors' faces.
        clickDot(ex.get(), dots.at(expected));
        QTRY_VERIFY_WITH_TIMEOUT(!intrus.first()->obxStickLabelGetSmiley()->isVisible(), kWait);
        for (int i = expected + 1; i < dots.size(); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == i && inState(ex.get(), QStringLiteral("Question")), kWait);
            clickDot(ex.get(), dots.at(i));
        }
        QTRY_VERIFY_WITH_TIMEOUT(ex->obxItemImage()->isVisible(), kWait);
        // The reveal hides the distractors along with the dots.
        for (OmbrixStickyLabelV1 *d : ex->obxIntrus())
            QVERIFY(!d->isVisible());
        // wrongBefore is the number of log lines before this question: 0, or 1 if the three-dot
        // picture was played first. It is therefore also the index of this question's line, and
        // the click on a distractor must not count in it.
        QTRY_VERIFY_WITH_TIMEOUT(ex->getObxLogs().size() > wrongBefore, kWait);
        QVERIFY(ex->getObxLogs()
                    .value(wrongBefore)
                    .value(QStringLiteral("answer"))
                    .contains(QStringLiteral("Clics Faux : 0")));
    }

    // Whatever the draws and the page size, every distractor lies whole on the picture and
    // covers no numbered dot (nor another distractor).
    void jumpsDistractorsStayClear_data()
    {
        // The display ratio is the width over 2048, so the rows run at 1.0 and 0.5. At the smaller
        // size the discs have less room to avoid each other.
        QTest::addColumn<QSize>("page");
        QTest::newRow("full page") << QSize(2048, 1100);
        QTest::newRow("netbook") << QSize(1024, 600);
    }
    void jumpsDistractorsStayClear()
    {
        QFETCH(QSize, page);
        // Kept for the scope guard, because the page is shared with the tests that follow.
        const QSize before = m_page->size();
        m_page->resize(page);
        // This points at the one ratio that exercises launched afterwards read, so it must be set
        // before launch().
        float *shared = OmbrixExerciceServicesV1::displayRatio();
        *shared = float(page.width()) / 2048.0f;
        // A failed QVERIFY returns from the function at once. The guard still restores the ratio
        // and the page, so one failure does not spread to later tests.
        auto restore = qScopeGuard([&] {
            *shared = 1.0f;
            m_page->resize(before);
        });
        // Close dots along the edges and in the middle, so that both faults have room to show.
        QList<QPointF> ring;
        // Sixteen steps of 0.39 radian make almost a full turn. With a radius of 0.47 the centres
        // run from about 0.03 to 0.97 of the picture, close to its edges.
        for (int k = 0; k < 16; ++k)
            ring << QPointF(0.5 + 0.47 * std::cos(k * 0.39), 0.5 + 0.47 * std::sin(k * 0.39));
        DotlineFixture unit;
        // From 1 in steps of 3 there are just two free values between neighbours, 2 and 3 between
        // 1 and 4, and two distractors are asked for, so both are wanted in every gap.
        unit.write({FixtureExercise{QStringLiteral("Anneau"),
                                    1,
                                    {DotlineFixture::picture(QStringLiteral("anneau.png"), QStringLiteral("Un anneau"),
                                                             ring)}}},
                   {{QStringLiteral("sauts/1/SautsStartValue"), 1},
                    {QStringLiteral("sauts/1/SautsStepValue"), 3},
                    {QStringLiteral("sauts/1/SautsAscendingOrder"), true},
                    {QStringLiteral("sauts/1/SautsNbMiddleValues"), 2}});
        // Counts the distractors over all seeds. If none were placed, the loops below would check
        // nothing and the test would pass without meaning.
        int seen = 0;
        for (uint s = 0; s < 40; ++s) {
            std::unique_ptr<ExerciceSauts> ex(launch<ExerciceSauts>(unit));
            QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
            // Seeded right before the click that leads to the question, so draws made while
            // launching do not shift the sequence.
            seed(s);
            button(ex.get(), "suivant")->click();
            QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
            const QRectF picture = ex->obxItemImage()->sceneBoundingRect();
            const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
            const QList<OmbrixStickyLabelV1 *> intrus = ex->obxIntrus();
            seen += intrus.size();
            for (OmbrixStickyLabelV1 *d : intrus) {
                const int r = d->obxStickLabelGetRadius();
                // The position is the centre, so the disc spans r on each side: at (100, 80) with
                // r 20 it goes from (80, 60) to (120, 100).
                const QRectF disc(d->pos() - QPointF(r, r), QSizeF(2 * r, 2 * r));
                // The message carries the seed and the geometry, enough to replay the one draw
                // that failed.
                QVERIFY2(picture.contains(disc), qPrintable(QStringLiteral("seed %1: distractor %2 at (%3, %4) r %5")
                                                                .arg(s)
                                                                .arg(d->obxStickLabelGetText())
                                                                .arg(d->pos().x())
                                                                .arg(d->pos().y())
                                                                .arg(r)));
                QList<OmbrixStickyLabelV1 *> others = dots;
                // The distractor itself is left out: its distance to itself is 0 and would fail
                // the check.
                for (OmbrixStickyLabelV1 *o : intrus)
                    if (o != d)
                        others << o;
                for (OmbrixStickyLabelV1 *o : qAsConst(others)) {
                    const QPointF gap = d->pos() - o->pos();
                    const double distance = std::hypot(gap.x(), gap.y());
                    // Two discs are apart when their centres are at least the sum of the radii
                    // away from each other; touching is allowed.
                    QVERIFY2(distance >= r + o->obxStickLabelGetRadius(),
                             qPrintable(QStringLiteral("seed %1: distractor %2 on dot %3")
                                            .arg(s)
                                            .arg(d->obxStickLabelGetText(), o->obxStickLabelGetText())));
                }
            }
        }
        QVERIFY(seen > 0);
    }

    void hugePictureIsLeftOut()
    {
        // A few kilobytes of PNG that would take 1.6 GB once decoded.
        DotlineFixture unit;
        // The fixture first draws its ordinary picture under this name; the huge one then takes
        // its place, so it has to be saved after write().
        unit.write({FixtureExercise{QStringLiteral("Immense"),
                                    1,
                                    {DotlineFixture::picture(QStringLiteral("immense.png"), QStringLiteral("i"),
                                                             DotlineFixture::houseDots(3))}}});
        {
            // One bit a pixel keeps the test's own image at 20000 * 20000 / 8 = 50 MB, while four
            // bytes a pixel would make the 1.6 GB.
            QImage huge(20000, 20000, QImage::Format_Mono);
            huge.fill(0);
            QVERIFY(huge.save(unit.path() + QStringLiteral("/data/immense.png"), "PNG"));
        }
        // The small file shows that the refusal rests on the picture's dimensions and not on the
        // bytes on disk.
        QVERIFY(QFileInfo(unit.path() + QStringLiteral("/data/immense.png")).size() < 4 * 1024 * 1024);
        // Must exist before the launch, since it collects the messages logged from here on.
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("Image trop grande.*20000 x 20000"))));
        // The question goes on without its picture, as with a missing one.
        QVERIFY(ex->obxItemImage());
        // The item is there but empty, and the dots are placed all the same, so code reading the
        // pixmap must accept a null one.
        QVERIFY(ex->obxItemImage()->pixmap().isNull());
        QCOMPARE(ex->obxPastilles().size(), 3);
    }

    void jumpsWithFarTooManyDistractors()
    {
        // Values no editor offers: each attempt to place a distractor is cheap, but millions
        // of them between every two dots would keep the question from ever showing.
        DotlineFixture unit;
        // The widest case here, five dots, ends at 1 + 4 * 100000000 = 400000001, which still fits
        // an int. The distractor count of two thousand million is near the top of that range.
        writeUnit(unit,
                  {{QStringLiteral("sauts/1/SautsStartValue"), 1},
                   {QStringLiteral("sauts/1/SautsStepValue"), 100000000},
                   {QStringLiteral("sauts/1/SautsAscendingOrder"), true},
                   {QStringLiteral("sauts/1/SautsNbMiddleValues"), 2000000000}});
        std::unique_ptr<ExerciceSauts> ex(launch<ExerciceSauts>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        // This wait is the real check: without a bound on the placing attempts, the question would
        // not appear within kWait.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        // The picture still gets distractors, as many as fit.
        QVERIFY(!ex->obxIntrus().isEmpty());
        // The question must also be playable to its end, with the distractors lying around the
        // dots.
        QVERIFY(playQuestion(ex.get()));
    }

    // Help shows the instruction panel for a while; a replayed exercise adds a second
    // pass to the sequence summary.
    void helpReplayAndSequenceSummary()
    {
        DotlineFixture unit;
        writeUnit(unit, {{QStringLiteral("pointeClique/1/consigneExercice"), QStringLiteral("Relie les points")}});
        // An empty file is enough, since the test reads back the path and not the sound. The
        // number in the name counts exercises from 0. The temporary QFile closes at the end of the
        // statement.
        QFile(unit.path() + QStringLiteral("/data/instructions/PointeClique0.ogg")).open(QIODevice::WriteOnly);
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        // Milliseconds that the help stays up: long enough to find the panel visible right after
        // the click, short enough to wait for its end.
        constexpr int kAide = 400;
        ex->setObxDelaiAide(kAide);
        auto *t = ex->getObxWidgetTelecommande()->ui;
        OmbrixExerciceWidgetMessageV1 *panel = ex->getObxWidgetMessage();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        OmbrixGraphicsTetesWidgetV1 *tetes = ex->obxTetes();
        QVERIFY(tetes);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        QVERIFY(!panel->isVisible());
        // The panel is hidden during the question but its player already holds the recording of
        // exercise 0.
        QVERIFY(panel->obxMultimedia()->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound().endsWith(
            QStringLiteral("/PointeClique0.ogg")));

        // Taken before the click, so a window that appears because of it can be told from the
        // existing ones.
        const QList<QWidget *> windowsBefore = QApplication::topLevelWidgets();
        QVERIFY(t->btnAide->isEnabled());
        t->btnAide->click();
        QVERIFY(panel->isVisible());
        QVERIFY(panel->teConsigne->toPlainText().contains(QStringLiteral("Relie les points")));
        // No help box of the framework beside it.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(windowsBefore.contains(w) || !w->isVisible());
        // The panel goes by itself when the delay has passed, and the question underneath is still
        // running.
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isVisible(), kWait);
        QVERIFY(inState(ex.get(), QStringLiteral("Question")));

        // Help again, and the exercise ends before the help would have gone: the
        // summary's panel stays, the help's hiding stopped.
        ex->setObxDelaiAide(60000);
        t->btnAide->click();
        // The timer is a named child of the exercise; the test needs it to tell a stopped hiding
        // from one that has not happened yet.
        QTimer *aide = ex->findChild<QTimer *>(QStringLiteral("minuterieAide"));
        QVERIFY(aide && aide->isActive());
        QVERIFY(panel->isVisible());
        QVERIFY(playQuestion(ex.get()));
        QVERIFY(playQuestion(ex.get()));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        // With a delay of a minute the timer cannot have run out by now, so being inactive means
        // that it was stopped. Left running, it would later hide the summary's panel.
        QVERIFY(!aide->isActive());
        QVERIFY(panel->isVisible());

        QCOMPARE(tetes->etatTete(0), obx::evalA);
        // The summary silences the instruction sound.
        QVERIFY(panel->obxMultimedia()->obxMultiMediaGetCurrentMedia().obxMediaMediaIsEmpty());

        // Again, both questions given up: two abandons of two, letter D, and a head no
        // better than that score.
        t->btnRefaire->click();
        // Starting over leads back to the presentation of the same exercise, with the number of
        // abandons at 0 again.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        QCOMPARE(ex->obxNumExercice(), 0);
        QCOMPARE(ex->obxNbAbandons(), 0);
        button(ex.get(), "suivant")->click();
        for (int q = 0; q < 2; ++q) {
            QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
            // Both questions are given up without a click. The wait after it lets the correction
            // finish before the next question or the summary.
            button(ex.get(), "corriger")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!inState(ex.get(), QStringLiteral("afficheCorrectionQuestion")), kWait);
        }
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        // The second pass is added beside the first instead of replacing it: exercise 0 without an
        // abandon, then exercise 0 with two.
        QCOMPARE(ex->obxResultatsExercices(), (QList<QPair<int, int>>{{0, 0}, {0, 2}}));
        QCOMPARE(ex->obxScore(), 0);
        QCOMPARE(ex->getObxEvaluation(), obx::evalD);
        // The head follows the latest pass: it was evalA after the first one.
        QCOMPARE(tetes->etatTete(0), obx::evalD);
        QVERIFY(panel->teConsigne->toPlainText().contains(QStringLiteral("Tu as réussi 0 exercice(s) sur 2 en ")));

        button(ex.get(), "suivant")->click();
        // The number is tested too, because the exercise just replayed has a presentation of the
        // same name.
        QTRY_VERIFY_WITH_TIMEOUT(
            inState(ex.get(), QStringLiteral("presentationExercices")) && ex->obxNumExercice() == 1, kWait);
        button(ex.get(), "suivant")->click();
        QVERIFY(playQuestion(ex.get()));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanSequence")), kWait);
        QVERIFY(panel->isVisible());
        // Nothing follows the sequence summary, so the button that moves on must be off.
        QVERIFY(!t->btnSuivant->isEnabled());
        QCOMPARE(panel->lbTitre->text(), QStringLiteral("Pointe et Clique"));
        // Row "Maisons": two passes; row "Abri": one; faces 92 pixels wide.
        QTextDocument *doc = panel->teConsigne->document();
        QStringList rows;
        // Walks the summary as laid out, block by block. An image is a fragment with an image
        // format; other fragments are text, and blank ones are spacing to skip. The list thus
        // keeps the order in which titles and faces are read.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.charFormat().isImageFormat()) {
                    const QTextImageFormat img = f.charFormat().toImageFormat();
                    QCOMPARE(int(img.width()), 92);
                    rows << img.name();
                } else if (!f.text().trimmed().isEmpty()) {
                    rows << f.text().trimmed();
                }
            }
        }
        // Each title is followed by one face for each pass, so the replayed exercise has its good
        // and its bad one side by side.
        QCOMPARE(
            rows,
            (QStringList{QStringLiteral("Maisons"), QStringLiteral(":/bilan/tresbien"), QStringLiteral(":/bilan/mal"),
                         QStringLiteral("Abri"), QStringLiteral(":/bilan/tresbien")}));
    }

    // Dots placed closer than their radius overlap; a click where they overlap is one
    // click, on the dot drawn on top.
    void overlappingDotsTakeOneClick_data()
    {
        // Both exercises get the same overlapping dots; they differ in which dot lies on top, and
        // so in the expected count of wrong clicks.
        QTest::addColumn<bool>("pointAndClick");
        QTest::addColumn<QString>("answer");
        // The expected dot lies on top: the click is right and nothing else.
        QTest::newRow("point and click") << true
                                         << QStringLiteral("Exercice en cours -- Clics Faux : 0 -- Clics Justes : 3");
        // The later dot lies on top of the expected one: one wrong click, on it only.
        QTest::newRow("continuous sequence")
            << false << QStringLiteral("Exercice en cours -- Clics Faux : 1 -- Clics Justes : 3");
    }
    void overlappingDotsTakeOneClick()
    {
        QFETCH(bool, pointAndClick);
        QFETCH(QString, answer);
        DotlineFixture unit;
        // The first two dots are a hundredth of the picture's width apart, less than a radius. The
        // third stands clear of them and only ends the question.
        unit.write(
            {FixtureExercise{QStringLiteral("Serre"),
                             1,
                             {DotlineFixture::picture(QStringLiteral("m.png"), QString(),
                                                      {QPointF(0.30, 0.5), QPointF(0.31, 0.5), QPointF(0.7, 0.5)})}}});
        // Held by the base class so that both exercises share the rest of the test.
        std::unique_ptr<AbstractExercise> ex;
        if (pointAndClick)
            ex.reset(launch<ExercicePointeClique>(unit));
        else
            ex.reset(launch<ExerciceSuiteContinue>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
        const qreal r = dots.at(0)->obxStickLabelGetRadius();
        const qreal gap = QLineF(dots.at(0)->pos(), dots.at(1)->pos()).length();
        // For a radius of 20, the gap has to lie between 5 and 20. Then dot 1 covers the centre of
        // dot 0, while a point 15 pixels to the outer side of either centre belongs to that dot
        // alone.
        QVERIFY(gap < r && gap + 15 > r && 15 < r); // 15 px aside from a centre leaves the other dot
        QGraphicsView *view = ex->obxVue();
        auto clickAt = [view](const QPointF &p) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(p));
        };

        // A click on dot 0's centre, which dot 1 covers too.
        clickAt(dots.at(0)->pos());
        if (pointAndClick) {
            // Point and click raises the expected dot, so dot 0 takes the click although dot 1
            // covers the same place. Dot 1 has no face at all, which shows that the click did not
            // reach it as well.
            QCOMPARE(ex->getObxEvaluation(), obx::evalA);
            QVERIFY(!dots.at(1)->obxStickLabelGetSmiley());
            QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == 1 && inState(ex.get(), QStringLiteral("Question")), kWait);
            // Dot 1, now on top, over the joined dot 0.
            clickAt(dots.at(1)->pos());
            QVERIFY(!dots.at(0)->obxStickLabelGetSmiley());
        } else {
            // This exercise does not highlight the next dot, so dot 1, the later one, stays on top
            // and takes the click as a wrong answer.
            QCOMPARE(ex->getObxEvaluation(), obx::evalD);
            QVERIFY(dots.at(1)->obxStickLabelGetSmiley() && dots.at(1)->obxStickLabelGetSmiley()->isVisible());
            QCOMPARE(ex->obxNumPastille(), 0);
            // Dot 0 where dot 1 does not reach it, then dot 1 where dot 0 does not.
            clickAt(dots.at(0)->pos() - QPointF(15, 0));
            QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == 1 && inState(ex.get(), QStringLiteral("Question")), kWait);
            // Fifteen pixels to the right of dot 1 is gap + 15 from dot 0, beyond its radius.
            clickAt(dots.at(1)->pos() + QPointF(15, 0));
        }
        QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == 2 && inState(ex.get(), QStringLiteral("Question")), kWait);
        clickAt(dots.at(2)->pos());
        // The log line is written when the question ends, so the counts are final once it is
        // there.
        QTRY_VERIFY_WITH_TIMEOUT(!ex->getObxLogs().isEmpty(), kWait);
        QCOMPARE(ex->getObxLogs().value(0).value(QStringLiteral("answer")), answer);
    }

    void doubleClickIsOneAnswer_data()
    {
        // Waiting or not decides on which side of the state change the second press falls. Either
        // way the pair of presses must count as one answer.
        QTest::addColumn<bool>("waitBetweenPresses");
        QTest::addColumn<bool>("onTheExpectedDot");
        QTest::addColumn<QString>("answer");
        // The second press comes before the state machine has moved on, or after it.
        QTest::newRow("expected dot, at once")
            << false << true << QStringLiteral("Exercice en cours -- Clics Faux : 0 -- Clics Justes : 3");
        QTest::newRow("expected dot, once judged")
            << true << true << QStringLiteral("Exercice en cours -- Clics Faux : 0 -- Clics Justes : 3");
        QTest::newRow("wrong dot first") << false << false
                                         << QStringLiteral("Exercice en cours -- Clics Faux : 1 -- Clics Justes : 3");
    }
    // Plays a whole question with double clicks, then reads the counts: three right clicks for
    // three dots, however the second presses were timed.
    void doubleClickIsOneAnswer()
    {
        QFETCH(bool, waitBetweenPresses);
        QFETCH(bool, onTheExpectedDot);
        QFETCH(QString, answer);
        DotlineFixture unit;
        unit.write({FixtureExercise{
            QStringLiteral("Serre"),
            1,
            {DotlineFixture::picture(QStringLiteral("m.png"), QString(), DotlineFixture::houseDots(3))}}});
        std::unique_ptr<AbstractExercise> ex(launch<ExercicePointeClique>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
        QCOMPARE(dots.size(), 3);
        QGraphicsView *view = ex->obxVue();
        // What a real double click delivers: press, release, double click, release.
        auto doubleClick = [&](OmbrixStickyLabelV1 *dot, int expectedNext) {
            // Worked out once, so the second press lands on the same spot even if the dot has
            // changed in the meantime.
            const QPoint at = view->mapFromScene(dot->pos());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            // QTRY macros leave the function by a plain return, so this lambda must return
            // nothing. After the last dot there is no next number to wait for; the visible picture
            // stands in for it.
            if (waitBetweenPresses)
                QTRY_VERIFY_WITH_TIMEOUT(
                    (ex->obxNumPastille() == expectedNext && inState(ex.get(), QStringLiteral("Question")))
                        || ex->obxItemImage()->isVisible(),
                    kWait);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        };
        // Dot 2 is double-clicked while dot 0 is expected. The two presses must show as a single
        // wrong click in the log, and the expected dot must not change.
        if (!onTheExpectedDot) {
            doubleClick(dots.at(2), 0);
            QCOMPARE(ex->obxNumPastille(), 0);
        }
        for (int i = 0; i < dots.size(); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == i && inState(ex.get(), QStringLiteral("Question")), kWait);
            doubleClick(dots.at(i), i + 1);
            // After the last dot the question is over, so the face and the evaluation are checked
            // only before that. A second press judged on its own would hit a dot already joined,
            // which is a wrong click.
            if (i + 1 < dots.size()) {
                QCOMPARE(ex->getObxEvaluation(), obx::evalA);
                QVERIFY(!dots.at(i)->obxStickLabelGetSmiley() || !dots.at(i)->obxStickLabelGetSmiley()->isVisible());
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!ex->getObxLogs().isEmpty(), kWait);
        QCOMPARE(ex->getObxLogs().value(0).value(QStringLiteral("answer")), answer);
    }

    // Every wrong answer shows the wrong-answer face, whatever the draws of the exercise.
    void wrongAnswersShowTheWrongFace_data()
    {
        // The exercise is picked by name because each has its own way of answering wrongly.
        QTest::addColumn<QString>("kind");
        QTest::newRow("point and click, a wrong dot") << QStringLiteral("pointeClique");
        QTest::newRow("jumps, a distractor") << QStringLiteral("sauts");
        QTest::newRow("guess the next, a wrong value") << QStringLiteral("devine");
    }
    void wrongAnswersShowTheWrongFace()
    {
        QFETCH(QString, kind);
        DotlineFixture unit;
        // Only the jumps settings are written. Guess the next has no group of its own here and
        // falls back on them, as guessGiveUpWritesTheValues shows.
        writeUnit(unit,
                  {{QStringLiteral("sauts/1/SautsStartValue"), 10},
                   {QStringLiteral("sauts/1/SautsStepValue"), 10},
                   {QStringLiteral("sauts/1/SautsAscendingOrder"), true},
                   {QStringLiteral("sauts/1/SautsNbMiddleValues"), 8}});
        std::unique_ptr<AbstractExercise> ex;
        if (kind == QLatin1String("pointeClique"))
            ex.reset(launch<ExercicePointeClique>(unit));
        else if (kind == QLatin1String("sauts"))
            ex.reset(launch<ExerciceSauts>(unit));
        else
            ex.reset(launch<ExerciceDevine>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);

        OmbrixStickyLabelV1 *target = nullptr;
        // The lambdas refer to ex and target, so target has to be set before the first call.
        std::function<void()> answerWrong;
        if (kind == QLatin1String("pointeClique")) {
            // The last dot is wrong as long as dot 0 is expected, and a wrong click does not
            // change that, so it can be repeated for each seed.
            target = ex->obxPastilles().last();
            answerWrong = [&] { clickDot(ex.get(), target); };
        } else if (kind == QLatin1String("sauts")) {
            QVERIFY(!ex->obxIntrus().isEmpty());
            target = ex->obxIntrus().first();
            answerWrong = [&] { clickDot(ex.get(), target); };
        } else {
            // Dot 1 is the first to be guessed. Enter without a digit submits its "?", which
            // counts as wrong.
            target = ex->obxPastilles().at(1);
            answerWrong = [this] { releaseKey(Qt::Key_Enter, m_page); };
        }
        // Sixty-four seeds, because a face chosen at random could be right by luck in a single
        // try. The same question serves for all of them.
        for (uint s = 0; s < 64; ++s) {
            seed(s);
            answerWrong();
            QVERIFY(target->obxStickLabelGetSmiley() && target->obxStickLabelGetSmiley()->isVisible());
            // The seed in the message allows the failing draw to be repeated.
            QVERIFY2(target->obxStickLabelGetEval() == obx::evalD,
                     qPrintable(QStringLiteral("seed %1: face %2").arg(s).arg(int(target->obxStickLabelGetEval()))));
            QCOMPARE(ex->getObxWidgetTelecommande()->obxTete(), QStringLiteral("mal"));
        }
        // Nothing was found: the same dot is still expected.
        QCOMPARE(ex->obxNumPastille(), kind == QLatin1String("devine") ? 1 : 0);
    }

    void guessTheNextWithKeypadAndKeyboard()
    {
        DotlineFixture unit;
        // From 3 in steps of 4 the dots are 3, 7, 11 and so on. Dot 0 is given, so 7 is the first
        // value to guess.
        writeUnit(unit,
                  {{QStringLiteral("devine/1/DevineStartValue"), 3},
                   {QStringLiteral("devine/1/DevineStepValue"), 4},
                   {QStringLiteral("devine/1/DevineAscendingOrder"), true}});
        std::unique_ptr<ExerciceDevine> ex(launch<ExerciceDevine>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        // On the presentation, a key of the keyboard acts as "Suivant".
        releaseKey(Qt::Key_Return, m_page);
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);

        const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
        QCOMPARE(dots.first()->obxStickLabelGetText(), QStringLiteral("3"));
        // The value to find is hidden behind "?", and its dot is made larger and lifted above the
        // others until it is found.
        QCOMPARE(dots.at(1)->obxStickLabelGetText(), QStringLiteral("?"));
        const int r = dots.first()->obxStickLabelGetRadius();
        QCOMPARE(dots.at(1)->obxStickLabelGetRadius(), 2 * r);
        QCOMPARE(dots.at(1)->zValue(), 20.0);
        QCOMPARE(dots.at(1)->obxStickyLabelGetState(), 2);
        QVERIFY(ex->obxFlecheIndice());
        // The keypad is there during the question and goes with the reveal, as checked at the end.
        QVERIFY(ex->obxClavier()->isVisible());

        // Clicks the pad's key with the given object name. A name that matches no key clicks
        // nothing, so the checks after it have to notice.
        auto keys = ex->obxClavier()->obxKeys();
        auto press = [&keys](const QString &name) {
            for (QAbstractButton *k : keys) {
                if (k->objectName() == name)
                    k->click();
            }
        };
        // 9 is off the grid: wrong, "?" again with a face.
        press(QStringLiteral("key_9"));
        // Digits are written on the dot while typing; they are judged only on Enter.
        QCOMPARE(dots.at(1)->obxStickLabelGetText(), QStringLiteral("9"));
        press(QStringLiteral("key_enter"));
        QCOMPARE(dots.at(1)->obxStickLabelGetText(), QStringLiteral("?"));
        QVERIFY(dots.at(1)->obxStickLabelGetSmiley()->isVisible());
        QCOMPARE(ex->getObxEvaluation(), obx::evalD);
        // The face goes after a second; Enter on "?" is wrong as well.
        QTRY_VERIFY_WITH_TIMEOUT(!dots.at(1)->obxStickLabelGetSmiley()->isVisible(), kWait);
        // The previous face was waited away first, so the one seen after this press is a new one.
        press(QStringLiteral("key_enter"));
        QCOMPARE(dots.at(1)->obxStickLabelGetText(), QStringLiteral("?"));
        QVERIFY(dots.at(1)->obxStickLabelGetSmiley()->isVisible());
        // 11 is the next dot's value: wrong while dot 1 is guessed.
        press(QStringLiteral("key_1"));
        press(QStringLiteral("key_1"));
        // The third wrong answer, after 9 and the empty Enter. These three are the wrong clicks in
        // the final log line.
        press(QStringLiteral("key_enter"));
        QCOMPARE(dots.at(1)->obxStickLabelGetText(), QStringLiteral("?"));
        // 7, typed on the keyboard.
        releaseKey(Qt::Key_7, m_page);
        QCOMPARE(dots.at(1)->obxStickLabelGetText(), QStringLiteral("7"));
        releaseKey(Qt::Key_Enter, m_page);
        // Once found, the dot takes the joined state and goes back to its normal radius and
        // height; the arrow from dot 0 appears at the same time.
        QCOMPARE(dots.at(1)->obxStickyLabelGetState(), 3);
        QCOMPARE(dots.at(1)->obxStickLabelGetRadius(), r);
        QCOMPARE(dots.at(1)->zValue(), 10.0);
        QVERIFY(ex->obxFleches().at(0)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == 2 && inState(ex.get(), QStringLiteral("Question")), kWait);
        QCOMPARE(dots.at(2)->zValue(), 20.0);
        for (int i = 2; i < dots.size(); ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == i && inState(ex.get(), QStringLiteral("Question")), kWait);
            // The value of dot i is typed digit by digit: for i = 2 it is 3 + 4 * 2 = 11.
            for (QChar c : QString::number(3 + 4 * i))
                press(QStringLiteral("key_") + c);
            press(QStringLiteral("key_enter"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(ex->obxItemImage()->isVisible(), kWait);
        QVERIFY(!ex->obxClavier()->isVisible());
        // Waits for the log line as well, as it may be written after the picture has appeared.
        QTRY_COMPARE_WITH_TIMEOUT(ex->getObxLogs().size(), 1, kWait);
        const auto logs = ex->getObxLogs();
        // One less than the dots, because dot 0 was shown and not answered.
        QCOMPARE(logs.value(0).value(QStringLiteral("answer")),
                 QStringLiteral("Exercice en cours -- Clics Faux : 3 -- Clics Justes : %1").arg(dots.size() - 1));
    }

    void guessGiveUpWritesTheValues()
    {
        DotlineFixture unit;
        // No "devine" group: the jumps settings are used.
        writeUnit(unit,
                  {{QStringLiteral("sauts/1/SautsStartValue"), 20},
                   {QStringLiteral("sauts/1/SautsStepValue"), 5},
                   {QStringLiteral("sauts/1/SautsAscendingOrder"), false}});
        std::unique_ptr<ExerciceDevine> ex(launch<ExerciceDevine>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        // Types 15, the value after 20 in steps of 5 downwards, and sends it with Return, which
        // works like Enter.
        releaseKey(Qt::Key_1, m_page);
        releaseKey(Qt::Key_5, m_page);
        releaseKey(Qt::Key_Return, m_page);
        QTRY_VERIFY_WITH_TIMEOUT(ex->obxNumPastille() == 2 && inState(ex.get(), QStringLiteral("Question")), kWait);
        button(ex.get(), "corriger")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("afficheCorrectionQuestion")), kWait);
        // Dot 2 was still to be guessed when the question was given up, yet it must now read 10.
        // Three texts are compared because the picture may have only three dots.
        QStringList texts;
        for (OmbrixStickyLabelV1 *d : ex->obxPastilles())
            texts << d->obxStickLabelGetText();
        QCOMPARE(texts.mid(0, 3), (QStringList{"20", "15", "10"}));
        // The hint arrow and the keypad belong to guessing, so neither may remain during the
        // correction.
        QVERIFY(!ex->obxFlecheIndice());
        QVERIFY(!ex->obxClavier()->isVisible());
    }

    // The time spent on a question given up counts in the exercise's time.
    void givenUpQuestionCountsItsTime()
    {
        DotlineFixture unit;
        // One exercise with one question, so the exercise's time in the summary comes from the
        // abandoned question alone.
        unit.write({FixtureExercise{QStringLiteral("Abri"),
                                    1,
                                    {DotlineFixture::picture(QStringLiteral("abri.png"), QStringLiteral("Un abri"),
                                                             DotlineFixture::houseDots(4))}}});
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        // Durations are logged in whole seconds; just over one second is the shortest wait that
        // must show as more than 00s.
        QTest::qWait(1100);
        button(ex.get(), "corriger")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        // The last line is the summary; the check that follows makes sure of it before its
        // duration is read.
        const QHash<QString, QString> summary = ex->getObxLogs().value(ex->getObxLogs().size() - 1);
        QVERIFY2(summary.value(QStringLiteral("answer")).startsWith(QStringLiteral("Exercice terminé")),
                 qPrintable(summary.value(QStringLiteral("answer"))));
        const QString duration = summary.value(QStringLiteral("answerDuration"));
        // Tests only that some seconds were counted and no minute, since a slow machine may take
        // longer than the pause itself.
        QVERIFY2(duration.startsWith(QStringLiteral("00h:00min:")) && duration != QStringLiteral("00h:00min:00s"),
                 qPrintable(duration));
    }

    void pauseEndsWithItsReveal()
    {
        DotlineFixture unit;
        writeUnit(unit);
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        // Replaces the 60 ms of launch(), which would end the reveal before the test could pause
        // it.
        ex->setObxDelaiAffichage(60000); // the reveal waits for the pupil
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();

        // Space while a question waits does nothing.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        releaseKey(Qt::Key_Space, m_page);
        QVERIFY(!ex->obxEnPause());

        // Space works as a pause only while the picture is revealed, so the question has to be
        // finished first.
        QVERIFY(playQuestion(ex.get()));
        releaseKey(Qt::Key_Space, m_page);
        QVERIFY(ex->obxEnPause());
        QVERIFY(ex->obxItemPause()->isVisible());
        QVERIFY(!ex->obxItemPause()->pixmap().isNull());
        // "Suivant" instead of a second Space: the pause goes with the reveal.
        button(ex.get(), "suivant")->click();
        // If the pause had outlived the reveal, its sign would lie over this question and the next
        // Space would end the pause instead of starting one.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        QVERIFY(!ex->obxEnPause());
        QVERIFY(!ex->obxItemPause()->isVisible());
        // So the first Space of the next reveal pauses again, and the second moves on.
        QVERIFY(playQuestion(ex.get()));
        releaseKey(Qt::Key_Space, m_page);
        QVERIFY(ex->obxEnPause());
        // The pause holds the exercise in the reveal state.
        QVERIFY(inState(ex.get(), QStringLiteral("afficheVerificationQuestion")));
        // Both questions are done, so leaving the pause leads to the summary.
        releaseKey(Qt::Key_Space, m_page);
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        QVERIFY(!ex->obxEnPause());
    }

    void keyFilter_data()
    {
        // The text is the name that the signal must carry. An empty one means that the key is
        // ignored, as for the letter.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("minus") << int(Qt::Key_Minus) << QStringLiteral("key_minus");
        QTest::newRow("0") << int(Qt::Key_0) << QStringLiteral("key_0");
        QTest::newRow("9") << int(Qt::Key_9) << QStringLiteral("key_9");
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << QStringLiteral("key_backspace");
        // Return and Enter, two keys for Qt, give the same name, so the exercises need to know
        // only one.
        QTest::newRow("return") << int(Qt::Key_Return) << QStringLiteral("key_enter");
        QTest::newRow("enter") << int(Qt::Key_Enter) << QStringLiteral("key_enter");
        QTest::newRow("a letter") << int(Qt::Key_A) << QString();
    }
    void keyFilter()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        DotlineFixture unit;
        writeUnit(unit);
        std::unique_ptr<ExerciceSuiteContinue> ex(launch<ExerciceSuiteContinue>(unit));
        QSignalSpy spy(ex.get(), &AbstractExercise::signalKeyPressed);
        // A field that has nothing to do with the exercise and is not shown: its key events reach
        // the exercise's filter all the same.
        QLineEdit field;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString());
        // Every key release is swallowed while the exercise exists.
        QVERIFY(!QCoreApplication::sendEvent(&field, &release) || release.isAccepted());
        QCOMPARE(spy.count(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(spy.first().first().toString(), text);
        // The last argument marks the event as an auto-repeat. A key held down must not count as
        // several answers, so the count stays where it was.
        QKeyEvent repeated(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(&field, &repeated);
        QCOMPARE(spy.count(), text.isEmpty() ? 0 : 1);
    }

    void layoutFromTheRatio_data()
    {
        // At 0.5 the sizes are halved, and the places where the layout rounds or cuts to whole
        // pixels show.
        QTest::addColumn<float>("ratio");
        QTest::newRow("1.0") << 1.0f;
        QTest::newRow("0.5") << 0.5f;
    }
    void layoutFromTheRatio()
    {
        QFETCH(float, ratio);
        // Set before the launch, because the sizes are worked out from this shared value. The
        // guard puts 1.0 back even when a check fails.
        float *shared = OmbrixExerciceServicesV1::displayRatio();
        *shared = ratio;
        auto restore = qScopeGuard([shared] { *shared = 1.0f; });
        DotlineFixture unit;
        writeUnit(unit);
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        QGraphicsView *work = ex->getObxWidgetAireDeTravail()->ui->gvPrincipale;
        // The work area is 1550 of the 2048 pixels at full size, so 775 at half size.
        QCOMPARE(work->width(), qRound(1550 * ratio));
        const QSizeF heads = ex->obxTetes()->geometry().size();
        // At ratio 1 the view is 1550 - 250 = 1300 wide, which leaves 125 on each side; that is
        // the x of its position checked below.
        QCOMPARE(ex->obxVue()->width(), int(work->width() - 250 * ratio));
        // The inner int() matters: the height is cut to whole pixels twice, and cutting only once
        // could give a result one pixel off.
        QCOMPARE(ex->obxVue()->height(), int(int(work->height() - heads.height() - 60 * ratio) - 100 * ratio));
        QCOMPARE(ex->obxVue()->graphicsProxyWidget()->pos(), QPointF(int(125 * ratio), int(100 * ratio)));
        // The remote control begins where the work area ends.
        QCOMPARE(ex->getObxWidgetTelecommande()->pos(), QPoint(int(1550 * ratio), 0));
        QCOMPARE(ex->obxTetes()->pos(),
                 QPointF((work->width() - heads.width()) / 2, work->height() - heads.height() - 60 * ratio));

        // A second exercise on the same page, made for its keypad. It is deleted before the first
        // one is played further.
        std::unique_ptr<ExerciceDevine> devine(launch<ExerciceDevine>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(devine.get(), QStringLiteral("presentationExercices")), kWait);
        OmbrixNumericLinearPadv1 *pad = devine->obxClavier();
        // Keys are 90 pixels wide at full size and 45 at half size.
        QCOMPARE(pad->obxKeys().first()->width(), int(90 * ratio));
        QGraphicsView *devineWork = devine->getObxWidgetAireDeTravail()->ui->gvPrincipale;
        // The pad is centred across the work area, with a gap of 60 pixels times the ratio under
        // it.
        QCOMPARE(
            pad->graphicsProxyWidget()->pos(),
            QPointF((devineWork->width() - pad->width()) / 2, int(devineWork->height() - pad->height() - ratio * 60)));
        devine.reset();

        // The message panel floats over the work area at its own size, centred across it.
        OmbrixExerciceWidgetMessageV1 *panel = ex->getObxWidgetMessage();
        QGraphicsProxyWidget *proxy = panel->graphicsProxyWidget();
        QVERIFY(proxy);
        // The panel's proxy must have the panel's own size; stretched to the work area it would no
        // longer float over it.
        QCOMPARE(proxy->size(), QSizeF(panel->size()));
        QCOMPARE(int(proxy->pos().x()), (ex->getObxWidgetAireDeTravail()->width() - panel->width()) / 2);
        // The picture fits the view less the dot margin, centred.
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        const QRectF picture = ex->obxItemImage()->sceneBoundingRect();
        // The picture keeps its proportions, so as a rule only one side reaches its limit. The
        // first check sets the limits, and the second asks that one side comes within a pixel of
        // them.
        QVERIFY(picture.width() <= ex->obxVue()->width() - 5 && picture.height() <= ex->obxVue()->height() - 10);
        QVERIFY(qAbs(picture.width() - (ex->obxVue()->width() - 5)) <= 1
                || qAbs(picture.height() - (ex->obxVue()->height() - 10)) <= 1);
        QCOMPARE(picture.center().x(), ex->obxVue()->width() / 2.0);
        QCOMPARE(ex->obxCadreTitre()->pos(), ex->obxItemImage()->pos() + QPointF(20, 20));
        // Without numbers every dot is blank and exactly of the unit's radius.
        for (OmbrixStickyLabelV1 *d : ex->obxPastilles()) {
            QVERIFY(d->obxStickLabelGetText().isEmpty());
            // The unit's 20 is expected at both ratios: the radius is not scaled.
            QCOMPARE(d->obxStickLabelGetRadius(), 20);
        }
        // Every dot stands on its fraction of the picture.
        const QList<QPointF> fractions =
            ex->obxPastilles().size() == 5 ? DotlineFixture::houseDots(5) : DotlineFixture::houseDots(3);
        for (int i = 0; i < fractions.size(); ++i) {
            // A fraction is taken of the picture as shown and added to its corner: (0.25, 0.433)
            // in a picture of 800 x 600 is 200 to the right and 259.8 down.
            const QPointF expected = picture.topLeft()
                + QPointF(picture.width() * fractions.at(i).x(), picture.height() * fractions.at(i).y());
            // The sum of the two differences must be under a hundredth of a pixel, which allows
            // for floating-point error and nothing more.
            QVERIFY((ex->obxPastilles().at(i)->pos() - expected).manhattanLength() < 0.01);
        }
    }

    void hostilePicturePathsAreSkipped_data()
    {
        QTest::addColumn<QString>("path");
        // The two ways for a path to leave the unit's data folder: climbing with ".." and starting
        // from the root.
        QTest::newRow("climbing out") << QStringLiteral("../../etc/passwd");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd");
    }
    void hostilePicturePathsAreSkipped()
    {
        QFETCH(QString, path);
        DotlineFixture unit;
        FixturePicture hostile = DotlineFixture::picture(path, QStringLiteral("x"), DotlineFixture::houseDots());
        // The settings name the path, but no picture is made for it.
        hostile.draw = false;
        // The refused picture is the only one of its exercise, which is thus left empty. The
        // second exercise is a normal one, to show that the sequence goes on.
        unit.write({FixtureExercise{QStringLiteral("Piège"), 1, {hostile}},
                    FixtureExercise{QStringLiteral("Sain & <b>sauf</b>"),
                                    1,
                                    {DotlineFixture::picture(QStringLiteral("maison.png"), QStringLiteral("m"),
                                                             DotlineFixture::houseDots())}}});
        // Started before the launch, so that the messages about refused pictures are collected.
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        // The first exercise has nothing left: the second one is presented straight away.
        QTRY_VERIFY_WITH_TIMEOUT(
            inState(ex.get(), QStringLiteral("presentationExercices")) && ex->obxNumExercice() == 1, kWait);
        // Two messages are expected: one for the refused picture and one for the exercise left
        // without any.
        QVERIFY(log.contains(QStringLiteral("Image refusee")));
        QVERIFY(log.contains(QStringLiteral("sans image")));
        // The unit's title is shown as written, not read as markup.
        QLabel *title = ex->getObxWidgetMessage()->lbTitre;
        // The title keeps its ampersand and tags as typed; the plain text format is what stops the
        // label from reading them as markup.
        QCOMPARE(title->text(), QStringLiteral("Sain & <b>sauf</b>"));
        QCOMPARE(title->textFormat(), Qt::PlainText);
        button(ex.get(), "suivant")->click();
        QVERIFY(playQuestion(ex.get()));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanSequence")), kWait);
        // Only exercise 1 has a result: the skipped one adds no pair, not even one with zeros.
        QCOMPARE(ex->obxResultatsExercices(), (QList<QPair<int, int>>{{1, 0}}));
    }

    void thinUnitsNeitherCrashNorHang_data()
    {
        // Each kind is a unit with nothing to play, built in its own way by the branches of the
        // test.
        QTest::addColumn<int>("kind");
        QTest::newRow("no settings file") << 0;
        QTest::newRow("exercise without picture") << 1;
        QTest::newRow("nbImagesToShow missing") << 2;
        QTest::newRow("exercise count far beyond the file") << 3;
    }
    void thinUnitsNeitherCrashNorHang()
    {
        QFETCH(int, kind);
        DotlineFixture unit;
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        // Kind 0 passes all the branches by, so its unit has folders but no settings file. The
        // false given to write() leaves the colours out, so those units have none either.
        if (kind == 1)
            unit.write({FixtureExercise{QStringLiteral("Vide"), 3, {}}}, {}, false);
        if (kind == 2) {
            unit.write({FixtureExercise{
                           QStringLiteral("Sans nombre"),
                           1,
                           {DotlineFixture::picture(QStringLiteral("m.png"), QString(), DotlineFixture::houseDots())}}},
                       {}, false);
            // This object must be gone before the launch: its destructor writes the change to the
            // file that the exercise reads.
            QSettings conf(unit.confPath(), QSettings::IniFormat);
            conf.remove(QStringLiteral("images/1/nbImagesToShow"));
        }
        if (kind == 3) {
            unit.write({FixtureExercise{QStringLiteral("Vide"), 3, {}}}, {}, false);
            QSettings conf(unit.confPath(), QSettings::IniFormat);
            // Overwrites the array size that QSettings stored, 1, with two hundred million.
            // Walking all those missing entries would take far longer than the wait.
            conf.setValue(QStringLiteral("images/size"), 200000000);
        }
        std::unique_ptr<ExerciceSauts> ex(launch<ExerciceSauts>(unit));
        // With no exercise left to present, the machine must reach the sequence summary without a
        // single click.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanSequence")), kWait);
        QVERIFY(log.contains(QStringLiteral("sans image")));
        if (kind == 3)
            QVERIFY(log.contains(QStringLiteral("ramenee de 200000000")));
        // An exercise that was not played leaves neither a result nor a log line.
        QVERIFY(ex->obxResultatsExercices().isEmpty());
        QVERIFY(ex->getObxLogs().isEmpty());
    }

    void hugeDotRadiusIsBounded()
    {
        DotlineFixture unit;
        // The extra key is written after the fixture's own radius of 20 and replaces it.
        unit.write({FixtureExercise{
                       QStringLiteral("Gros points"),
                       1,
                       {DotlineFixture::picture(QStringLiteral("m.png"), QString(), DotlineFixture::houseDots(3))}}},
                   {{QStringLiteral("rayonStickyLabels"), 1000000}});
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        // The warning must name the setting and the value found, so that the unit can be
        // corrected.
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("rayonStickyLabels.*1000000"))));
        QCOMPARE(ex->obxPastilles().size(), 3);
        // The expected bound is a radius of 200, so 400 across, plus 10 pixels of room around the
        // disc.
        for (OmbrixStickyLabelV1 *d : ex->obxPastilles())
            QVERIFY2(d->boundingRect().width() <= 2 * 200 + 10, qPrintable(QString::number(d->boundingRect().width())));
    }

    void brokenDotPositions()
    {
        DotlineFixture unit;
        writeUnit(unit);
        {
            // The scope ends before the launch, so the changed positions are on disk by then.
            QSettings conf(unit.confPath(), QSettings::IniFormat);
            // Both pictures of the exercise are damaged, as either may be asked first.
            for (int j = 1; j <= 2; ++j) {
                // The values fail in different ways: nan and inf are not finite, abc is no number
                // and 1e300 is finite but far outside any picture. Points are numbered from 1, as
                // QSettings writes them.
                conf.setValue(QStringLiteral("images/1/pictures/%1/points/1/pointx").arg(j), QStringLiteral("nan"));
                conf.setValue(QStringLiteral("images/1/pictures/%1/points/2/pointy").arg(j), QStringLiteral("inf"));
                conf.setValue(QStringLiteral("images/1/pictures/%1/points/3/pointx").arg(j), QStringLiteral("abc"));
                conf.setValue(QStringLiteral("images/1/pictures/%1/points/3/pointy").arg(j), 1e300);
            }
        }
        LogCapture log(OmbrixLoggingV1::LevelWarn);
        std::unique_ptr<ExerciceSauts> ex(launch<ExerciceSauts>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        // One message for each bad coordinate of a picture: four, although eight were written over
        // the two pictures.
        QCOMPARE(log.count(QStringLiteral("Position de gommette invalide")), 4);
        // A position that is not finite would spoil the arrows and the scene's geometry, so each
        // dot must have been given a usable one.
        for (OmbrixStickyLabelV1 *d : ex->obxPastilles())
            QVERIFY(qIsFinite(d->pos().x()) && qIsFinite(d->pos().y()));
        // Giving up draws the whole path through the replaced positions, so that step is exercised
        // too.
        button(ex.get(), "corriger")->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            inState(ex.get(), QStringLiteral("Question")) || inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
    }

    void jumpsChainOfOneDot()
    {
        DotlineFixture unit;
        // Four distractors are asked for, but with one dot there is no gap between two dots to put
        // them in.
        unit.write({FixtureExercise{
                       QStringLiteral("Un point"),
                       1,
                       {DotlineFixture::picture(QStringLiteral("m.png"), QString(), DotlineFixture::houseDots(1))}}},
                   {{QStringLiteral("sauts/1/SautsStartValue"), 2},
                    {QStringLiteral("sauts/1/SautsStepValue"), 5},
                    {QStringLiteral("sauts/1/SautsNbMiddleValues"), 4}});
        std::unique_ptr<ExerciceSauts> ex(launch<ExerciceSauts>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        QCOMPARE(ex->obxPastilles().size(), 1);
        // The dot is both first and last; the end colour wins over the start colour.
        QCOMPARE(ex->obxPastilles().first()->obxStickyLabelGetFillColor(), QColor(156, 39, 176));
        QVERIFY(ex->obxIntrus().isEmpty());
        // Arrows join neighbours, so a single dot has none.
        QVERIFY(ex->obxFleches().isEmpty());
        // Its first right click is also the last: the picture shows.
        QVERIFY(playQuestion(ex.get()));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
    }

    void guessWithOneDotRevealsAtOnce()
    {
        DotlineFixture unit;
        // Guess the next gives the value of dot 0, so a picture of one dot leaves nothing to ask.
        unit.write({FixtureExercise{
                       QStringLiteral("Un point"),
                       1,
                       {DotlineFixture::picture(QStringLiteral("m.png"), QString(), DotlineFixture::houseDots(1))}}},
                   {{QStringLiteral("devine/1/DevineStartValue"), 1}, {QStringLiteral("devine/1/DevineStepValue"), 1}});
        std::unique_ptr<ExerciceDevine> ex(launch<ExerciceDevine>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        button(ex.get(), "suivant")->click();
        // No answer is sent: the exercise must run through the reveal and reach its summary by
        // itself.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        releaseKey(Qt::Key_Enter, m_page); // on the summary: acts as "Suivant"
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanSequence")), kWait);
        // The exercise still counts as played and has its pair in the results.
        QCOMPARE(ex->obxResultatsExercices().size(), 1);
    }

    void sequenceInstructionUsesEachExercisesPictures()
    {
        DotlineFixture unit;
        // Exercise 1 asks for two pictures, exercise 2 has only one.
        writeUnit(unit, {{QStringLiteral("pointeClique/consigneSequence"), QStringLiteral("   ")}});
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        // An instruction made of blanks only is enough to present the whole sequence once.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationSequence")), kWait);
        QVERIFY(ex->getObxWidgetMessage()->isVisible());
        button(ex.get(), "suivant")->click();
        QVERIFY(playQuestion(ex.get()));
        // The state alone would not do: dot 0 being expected shows that the second question has
        // begun.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")) && ex->obxNumPastille() == 0, kWait);
        button(ex.get(), "corriger")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        // One question done and one given up out of two.
        QCOMPARE(ex->obxScore(), 50);
        button(ex.get(), "suivant")->click();
        // With a sequence presentation the next exercise starts at its question, so the number
        // tells it from the first exercise.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")) && ex->obxNumExercice() == 1, kWait);
        // The total must come from this exercise's own setting, 1, and not from the 2 of the first
        // exercise.
        QCOMPARE(ex->getObxNbTotalQuestions(), 1);
        QCOMPARE(ex->obxPastilles().size(), 4);
        QVERIFY(playQuestion(ex.get()));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("bilanExercice")), kWait);
        // The abandons of the first exercise do not count against the second.
        QCOMPARE(ex->obxResultatsExercices(), (QList<QPair<int, int>>{{0, 1}, {1, 0}}));
        // One question out of one. Counting the earlier abandon would lower it.
        QCOMPARE(ex->obxScore(), 100);
    }

    void sequenceInstructionKeepsTheFirstExercisesValues()
    {
        DotlineFixture unit;
        // The two exercises differ in start, step and order, so the numbers on the dots show which
        // settings were used.
        writeUnit(
            unit,
            {{QStringLiteral("sauts/consigneSequence"), QStringLiteral("<p>De %pas% en %pas%, ordre %ordre%</p>")},
             {QStringLiteral("sauts/1/SautsStartValue"), 10},
             {QStringLiteral("sauts/1/SautsStepValue"), 5},
             {QStringLiteral("sauts/1/SautsAscendingOrder"), true},
             {QStringLiteral("sauts/2/SautsStartValue"), 100},
             {QStringLiteral("sauts/2/SautsStepValue"), 50},
             {QStringLiteral("sauts/2/SautsAscendingOrder"), false}});
        // Both recordings exist, so the test shows that the sequence presentation prefers the name
        // without a number.
        QFile(unit.path() + QStringLiteral("/data/instructions/Sauts.ogg")).open(QIODevice::WriteOnly);
        QFile(unit.path() + QStringLiteral("/data/instructions/Sauts0.ogg")).open(QIODevice::WriteOnly);
        std::unique_ptr<ExerciceSauts> ex(launch<ExerciceSauts>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationSequence")), kWait);
        // The step and the order are filled in from the first exercise, and the paragraph tags are
        // gone.
        QCOMPARE(ex->obxQuestionPosee(), QStringLiteral("De 5 en 5, ordre croissant"));
        QVERIFY2(ex->obxSonConsigne().endsWith(QStringLiteral("/data/instructions/Sauts.ogg")),
                 qPrintable(ex->obxSonConsigne()));
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        // Straight on to the second exercise: no presentation, the first exercise's numbering.
        ex->obxStateMachine()->postEvent(new StringEvent(QStringLiteral("exerciceVide")));
        // The posted event makes the machine leave the exercise as if it were empty, which spares
        // playing it to the end.
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")) && ex->obxNumExercice() == 1, kWait);
        QVERIFY(!inState(ex.get(), QStringLiteral("presentationExercices")));
        QStringList texts;
        for (OmbrixStickyLabelV1 *d : ex->obxPastilles())
            texts << d->obxStickLabelGetText();
        // Four dots, so this is the second exercise's picture, but they are numbered from 10 in
        // steps of 5. Its own settings would give 100, 50, 0 and -50.
        QCOMPARE(texts, (QStringList{"10", "15", "20", "25"}));
    }

    void continuousSequenceDefaults_data()
    {
        // The unit sets neither a start value nor an order, and the defaults then depend on which
        // presentation is shown.
        QTest::addColumn<bool>("sequence");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("sequence presentation: 1, ascending") << true << QStringList{"1", "2"};
        QTest::newRow("exercise presentation: 0, descending") << false << QStringList{"0", "-1"};
    }
    void continuousSequenceDefaults()
    {
        QFETCH(bool, sequence);
        QFETCH(QStringList, first);
        DotlineFixture unit;
        QVariantMap extra;
        // This key alone switches to the sequence presentation; everything else is the same in
        // both rows.
        if (sequence)
            extra.insert(QStringLiteral("suiteContinue/consigneSequence"), QStringLiteral("Suis les nombres"));
        writeUnit(unit, extra);
        std::unique_ptr<ExerciceSuiteContinue> ex(launch<ExerciceSuiteContinue>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(
            inState(ex.get(),
                    sequence ? QStringLiteral("presentationSequence") : QStringLiteral("presentationExercices")),
            kWait);
        button(ex.get(), "suivant")->click();
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("Question")), kWait);
        const QList<OmbrixStickyLabelV1 *> dots = ex->obxPastilles();
        // Two labels are enough to show both the start value and the direction.
        QCOMPARE((QStringList{dots.at(0)->obxStickLabelGetText(), dots.at(1)->obxStickLabelGetText()}), first);
    }

    void levelFromTheUnit_data()
    {
        // The fixture writes level 2, so the missing case must not also expect 2, or a key that is
        // never read would go unnoticed.
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("level");
        QTest::newRow("written") << true << QStringLiteral("2");
        QTest::newRow("missing") << false << QStringLiteral("1");
    }
    void levelFromTheUnit()
    {
        QFETCH(bool, written);
        QFETCH(QString, level);
        DotlineFixture unit;
        writeUnit(unit);
        // The unnamed QSettings object is destroyed at the end of the statement, which writes the
        // removal to disk before the launch.
        if (!written)
            QSettings(unit.confPath(), QSettings::IniFormat).remove(QStringLiteral("niveauDifficulte"));
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        // The exercise gives the level as text and the remote control as a number; both are
        // compared with the same row.
        QCOMPARE(ex->getObxLevel(), level);
        // The remote control shows the level picture of that number plus one.
        QCOMPARE(ex->getObxWidgetTelecommande()->obxNiveau(), level.toInt());
    }

    void instructionSounds()
    {
        DotlineFixture unit;
        writeUnit(unit);
        // The two recordings follow different naming patterns, and each exercise has only one of
        // them, so both patterns must be tried. The numbers count exercises from 0.
        QFile(unit.path() + QStringLiteral("/data/instructions/DevineSuivant0.ogg")).open(QIODevice::WriteOnly);
        QFile(unit.path() + QStringLiteral("/data/instructions/Devine1.ogg")).open(QIODevice::WriteOnly);
        std::unique_ptr<ExerciceDevine> ex(launch<ExerciceDevine>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        QVERIFY2(ex->obxSonConsigne().endsWith(QStringLiteral("/data/instructions/DevineSuivant0.ogg")),
                 qPrintable(ex->obxSonConsigne()));
        // The panel's player holds that sound and nothing else.
        const OmbrixMediaMedias media = ex->getObxWidgetMessage()->obxMultimedia()->obxMultiMediaGetCurrentMedia();
        QCOMPARE(media.obxMediaMediaGetSound(), ex->obxSonConsigne());
        QVERIFY(media.obxMediaMediaGetPicture().isEmpty() && media.obxMediaMediaGetText().isEmpty());
        // With a recording no speech language is set, and -1 stands for that; otherwise the
        // instruction could be heard twice.
        QCOMPARE(ex->getObxWidgetMessage()->obxMultimedia()->obxMultiMediaGetTTS(), -1);
        // Moves on to the second exercise without playing the first, to check its recording.
        ex->obxStateMachine()->postEvent(new StringEvent(QStringLiteral("exerciceVide")));
        QTRY_VERIFY_WITH_TIMEOUT(
            inState(ex.get(), QStringLiteral("presentationExercices")) && ex->obxNumExercice() == 1, kWait);
        QVERIFY2(ex->obxSonConsigne().endsWith(QStringLiteral("/data/instructions/Devine1.ogg")),
                 qPrintable(ex->obxSonConsigne()));
    }

    // Without a recording the panel's player reads the instruction aloud; the setting that
    // other players start from stays as it was.
    void instructionIsSpokenWithoutRecording()
    {
        DotlineFixture unit;
        writeUnit(unit,
                  {{QStringLiteral("sauts/1/consigneExercice"),
                    QStringLiteral("Clique de %pas% en %pas% dans l'ordre %ordre% !")},
                   {QStringLiteral("sauts/1/SautsStepValue"), 2},
                   {QStringLiteral("sauts/1/SautsAscendingOrder"), true}});
        // The settings object shared by all players is read before the launch, so that a change
        // made by the exercise would show.
        const auto shared = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
        const int before = shared->obxMultiMediaSettingsGetTTSLanguage();
        std::unique_ptr<ExerciceSauts> ex(launch<ExerciceSauts>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        OmbrixMultiMediaV1 *player = ex->getObxWidgetMessage()->obxMultimedia();
        const OmbrixMediaMedias media = player->obxMultiMediaGetCurrentMedia();
        // The text to speak has its placeholders already filled in.
        QCOMPARE(media.obxMediaMediaGetText(), QStringLiteral("Clique de 2 en 2 dans l'ordre croissant !"));
        QVERIFY(media.obxMediaMediaGetSound().isEmpty());
        // The language is set on this panel's player; the shared setting is compared with its
        // earlier value below.
        QCOMPARE(player->obxMultiMediaGetTTS(), shared->obxMultiMediaSettingsLangFromIso6391(QStringLiteral("fr")));
        // Without this, the comparison above would also hold if both sides were -1 and nothing
        // were spoken.
        QVERIFY(player->obxMultiMediaGetTTS() != -1);
        QCOMPARE(shared->obxMultiMediaSettingsGetTTSLanguage(), before);
        QVERIFY(ex->obxSonConsigne().isEmpty());
    }

    void instructionPicturesComeFromTheUnit()
    {
        DotlineFixture unit;
        writeUnit(unit);
        // A second temporary folder beside the unit's, holding a real and readable picture, so a
        // refusal cannot be put down to a missing file.
        QTemporaryDir outside;
        QImage(8, 8, QImage::Format_RGB32).save(outside.path() + QStringLiteral("/dehors.png"), "PNG");
        std::unique_ptr<ExercicePointeClique> ex(launch<ExercicePointeClique>(unit));
        QTRY_VERIFY_WITH_TIMEOUT(inState(ex.get(), QStringLiteral("presentationExercices")), kWait);
        OmbrixExerciceWidgetMessageV1 *panel = ex->getObxWidgetMessage();
        // The panel must know the unit's folder, since relative picture paths in an instruction
        // start from there.
        QCOMPARE(panel->obxDossierUnite(), QDir(unit.path()).absolutePath());

        const QString dehors = outside.path() + QStringLiteral("/dehors.png");
        // The three kinds of source: a path inside the unit, a file outside it and a built-in
        // resource.
        panel->setObxConsigne(
            QStringLiteral("<img src=\"data/maison.png\"><img src=\"%1\"><img src=\":/evaluation/neutre\">")
                .arg(dehors));
        QTextDocument *doc = panel->teConsigne->document();
        // The document may hand back an image or the undecoded bytes of the file, so both are
        // turned into an image before its size is compared.
        auto picture = [doc](const QString &src) {
            const QVariant v = doc->resource(QTextDocument::ImageResource, QUrl(src));
            return v.canConvert<QImage>() && v.type() != QVariant::ByteArray ? v.value<QImage>()
                                                                             : QImage::fromData(v.toByteArray());
        };
        // The unit's own picture and the resources show; a file outside the unit does not.
        QCOMPARE(picture(QStringLiteral("data/maison.png")).size(), QSize(400, 300));
        QVERIFY(!picture(QStringLiteral(":/evaluation/neutre")).isNull());
        // The outside file is 8 x 8, so a size of 1 x 1 shows that a blank took its place and the
        // file was not loaded.
        QCOMPARE(picture(QUrl::fromLocalFile(dehors).toString()).size(), QSize(1, 1));
    }

    void missingUnitFolderDeletesTheExercise()
    {
        // Built without launch(), since there is nothing to play. The exercise deletes itself, so
        // a QPointer watches it and no unique_ptr may own it.
        QPointer<ExercicePointeClique> ex = new ExercicePointeClique(m_page, QStringLiteral("/nonexistent/unit"));
        // The spy is connected after the constructor, so the test also needs the exit to be
        // announced later, from the event loop.
        QSignalSpy exited(ex.data(), &AbstractExercise::exerciseExited);
        QTRY_VERIFY_WITH_TIMEOUT(ex.isNull(), kWait);
        QCOMPARE(exited.count(), 1);
        // This closes the shared page along with any other window still open. A test added after
        // this slot would have to show the page again.
        QApplication::closeAllWindows();
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestDotlineExercises)
#include "tst_dotlineexercises.moc"
