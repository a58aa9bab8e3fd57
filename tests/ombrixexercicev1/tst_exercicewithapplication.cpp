/*
 * Runs an exercise inside a real OmbrixApplicationV1, from which the display ratio and the sign-on
 * status are then taken. main() builds the application first, because both tests reach it through
 * obxApp(). Each test puts back the shared value it changed as its last step.
 */
#include "testexercise.h"
#include "grovaneversion.h"

#include <ombrixapplicationv1.h>
#include <ombrixexercicev1services.h>
#include <ombrixexercicewidgetairedetravailv1.h>
#include <ombrixexercicewidgettelecommandev1.h>
#include <ombrixgraphicsteteswidgetv1.h>
#include <ombrixnetworkaccessmanagerv1.h>

#include <QtTest>

// The framework inside the real application object: its display ratio and sign-on status.
class TstWithApplication : public QObject
{
    Q_OBJECT
private slots:
    void widgetsFollowTheApplicationRatio();
    void signOnStatusComesFromTheApplication();
};

void TstWithApplication::widgetsFollowTheApplicationRatio()
{
    auto *app = OmbrixApplicationV1::obxApp();
    QVERIFY(app);
    // Both sides are pointers, so equality means that the services hand out the application's own
    // ratio and that the write below reaches the exercise.
    QCOMPARE(OmbrixExerciceServicesV1::displayRatio(), app->displayRatio());
    *app->displayRatio() = 1.5f;
    QWidget page;
    TestExercise ex(&page, 1, 2);
    ex.start();
    QTRY_VERIFY(ex.inState("presentationSequence"));
    // At ratio 1.5 the remote control is 498 * 1.5 = 747 wide and starts at 2325, where the work
    // area ends.
    QCOMPARE(ex.getObxWidgetTelecommande()->geometry(), QRect(2325, 0, 747, 1650));
    QCOMPARE(ex.getObxWidgetAireDeTravail()->size(), QSize(2325, 1650));
    QCOMPARE(ex.obxTetes()->tailleTetes(), 180);
    *app->displayRatio() = 1.0f;
}

void TstWithApplication::signOnStatusComesFromTheApplication()
{
    auto *app = OmbrixApplicationV1::obxApp();
    QVERIFY(app->networkAccessManager());
    // The stand-in value is only for programs without an application object.
    OmbrixExerciceServicesV1::setFallbackSignOnStatus(1);
    QCOMPARE(OmbrixExerciceServicesV1::signOnStatus(), app->networkAccessManager()->obxGetSSOAuthStatus());
    // The application's manager has not signed on, so its -1 must win over the 1 just set as the
    // fallback.
    QCOMPARE(OmbrixExerciceServicesV1::signOnStatus(), -1);
    OmbrixExerciceServicesV1::setFallbackSignOnStatus(-1);
}

int main(int argc, char **argv)
{
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                            QStringLiteral("exo.example"), QStringLiteral("ExoTests"), QStringLiteral("2.0"));
    TstWithApplication tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_exercicewithapplication.moc"
