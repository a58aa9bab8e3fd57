// Screenshots of the module editor's pages for looking at them by eye:
//   QT_QPA_PLATFORM=offscreen ./editorshot /tmp/editor 1024x600 [en | fr-en | en-fr]
// Writes <prefix>-home.png, -exercises.png, -instructions.png, -listen.png, -listen-play.png
// (the instruction's sound bar, then a play), -pictures.png, -save.png, -abstract.png,
// -publish1.png, -publish2.png and -tried.png (the home page after "Try") of the window at the
// given size (the test unit open). "fr-en" starts in French and switches to English in the
// window's language menu once the editor is open ("en-fr" the other way); run it from the
// build folder, where the menu finds the translations.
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
    // The language menu writes its choice: into a home of its own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),
                            QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"));
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("editor");
    const QStringList size = QString::fromLatin1(argc > 2 ? argv[2] : "1024x600").split(QLatin1Char('x'));
    const QStringList languages = QString::fromLatin1(argc > 3 ? argv[3] : "").split(QLatin1Char('-'));
    QTranslator english;
    if (languages.size() == 1 && languages.first() == QLatin1String("en")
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
    const auto chooseLanguage = [w](const QString &code) {
        for (QAction *a : w->form()->menuLangues->actions())
            if (a->objectName() == code)
                a->trigger();
        QTest::qWait(100);
    };
    if (languages.size() == 2)
        chooseLanguage(languages.first());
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
    if (languages.size() == 2)
        chooseLanguage(languages.last());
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
    ui->btnToExercisePage->click();
    e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
    ui->btnMediathequePush->click();
    shoot("publish1");
    QMetaObject::invokeMethod(ui->pageEditorMediathequePush->findChild<QPushButton *>(
                                  QStringLiteral("btnOmbrixMediathequePushSuivant")),
                              "click");
    shoot("publish2");
    QMetaObject::invokeMethod(ui->pageEditorMediathequePush->findChild<QPushButton *>(
                                  QStringLiteral("btnOmbrixMediathequePushQuit")),
                              "click");
    e->stepAssistant()->obxWidgetAssistantSetEtapeCourante(2);
    ui->btnTrySettings->click();
    if (QTest::qWaitFor([&] { return inState(w, "homeState"); }, 10000))
        shoot("tried");
    w->close();
    return 0;
}
