// Screenshots of the module editor's pages for looking at them by eye:
//   QT_QPA_PLATFORM=offscreen ./editorshot /tmp/editor 1024x600 [en]
// Writes <prefix>-home.png, -exercises.png, -instructions.png, -listen.png, -listen-play.png
// (the instruction's sound bar, then a play), -pictures.png, -save.png, -publish.png
// and -abstract.png of the window at the given size (the test unit open).
#include "grovaneversion.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QStackedWidget>
#include <QStateMachine>
#include <QToolBox>
#include <QtTest>

#include "grovanemainwindow.h"
#include "ombrixapplicationv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixeditor.h"
#include "ombrixeditorform.h"
#include "ombrixinstructionv1.h"
#include "ombrixwidgetassistantetapesv1.h"
#include "unitpackage.h"

static bool inState(GrovaneMainWindow *w, const char *name)
{
    for (QAbstractState *s : w->obxGVMWSMstateMachine()->configuration())
        if (s->objectName() == QLatin1String(name))
            return true;
    return false;
}

int main(int argc, char **argv)
{
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                            QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("editor");
    const QStringList size = QString::fromLatin1(argc > 2 ? argv[2] : "1024x600").split(QLatin1Char('x'));
    QTranslator english;
    if (argc > 3
        && english.load(QStringLiteral("grovane-dotline_en"),
                        QCoreApplication::applicationDirPath() + QStringLiteral("/../../lang")))
        app.installTranslator(&english);

    UnitPackage unit(UnitPackage::activate(true, true, true, false));
    if (!unit.ok)
        return 1;
    auto *w = new GrovaneMainWindow(nullptr);
    w->resize(size.value(0).toInt(), size.value(1).toInt());
    w->show();
    if (!QTest::qWaitFor([&] { return inState(w, "homeState"); }, 10000))
        return 2;
    w->form()->action_Ouvrir_un_module->trigger();
    if (!QTest::qWaitFor([&] { return inState(w, "boxFileManagerState"); }, 10000))
        return 3;
    w->obxGVMWSMgetOmbrixBoxFileManager()->ouvertureFichier(unit.path());
    if (!QTest::qWaitFor([&] { return inState(w, "homeState"); }, 10000))
        return 4;
    w->form()->action_Editeur_de_modules->trigger();
    if (!QTest::qWaitFor([&] { return inState(w, "editorState") && w->obxGVMWSMeditor(); }, 10000))
        return 5;
    OmbrixEditor *e = w->obxGVMWSMeditor();
    Ui::OmbrixEditor *ui = e->form();
    const auto shoot = [&](const char *name) {
        QTest::qWait(300);
        w->grab().save(prefix + QLatin1Char('-') + QLatin1String(name) + QStringLiteral(".png"), "PNG");
    };
    shoot("home");
    ui->btnModifyCurrentUnit->click();
    ui->tbExercise->setCurrentWidget(ui->setImages);
    shoot("exercises");
    ui->tbExercise->setCurrentWidget(ui->ExerciseTitle);
    ui->rbConsigneSauts->click();
    shoot("instructions");
    // The instruction's sound: its control bar, then a play (no sound server here).
    ui->ombrixInstructionSauts->on_obxInstructionBtnShowControlAudio_clicked();
    shoot("listen");
    if (auto *play = ui->ombrixInstructionSauts->findChild<QAbstractButton *>(QStringLiteral("btnOmbrixControlAudioPlay"))) {
        play->click();
        QTest::qWait(1500);
    }
    shoot("listen-play");
    ui->ombrixInstructionSauts->on_obxInstructionBtnShowControlAudio_clicked();
    ui->btnAddPictures->click();
    shoot("pictures");
    ui->btnleavePicturesChoice->click();
    e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
    shoot("save");
    ui->btnShowAbstract->click();
    shoot("abstract");
    // The publish wizard's first page.
    ui->btnMediathequePush->click();
    shoot("publish");
    w->close();
    return 0;
}
