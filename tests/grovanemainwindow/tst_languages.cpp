// The language menu as an English-speaking user meets it: every window takes the
// chosen language at once, the choice survives a restart, and the help never is blank.
#include "testmain.h"
#include <QtTest>
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBox>

#include "leftovertexts.h"
#include "grovanemainwindow.h"
#include "ombrixapplicationv1.h"
#include "ombrixaproposv1.h"
#include "ombrixboxfilemanagerv1.h"
#include "ombrixeditor.h"
#include "ombrixinstructionv1.h"
#include "ombrixbullev1.h"
#include "ombrixeditorform.h"
#include "ombrixmediathequepushv1.h"
#include "ombrixmediathequepushv1ui.h"
#include "ombrixmessageboxv1.h"
#include "ombrixmultimediadevicechooserv1.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixscolomfrv1.h"
#include "ombrixssologinv1.h"
#include "ombrixvisionneuseimagev1.h"
#include "ombrixwidgetassistantetapesv1.h"
#include "ombrixzonev1.h"
#include "abstractexercise.h"
#include "unitpackage.h"
#include "windowstate.h"

#include <functional>

// Switches the program's language through the main window's menu and compares the texts that
// widgets show before, during and after the switch. Tests typically make a home window, choose
// "en", read texts, then choose "fr" again, because the application object and its language are
// shared by all tests in the run. Data functions give the row names, and in two of them a row name
// is also the key to a table of functions that make the widget under test. The setup function must
// first move to the build folder and load the translation file, on which the leftover searches
// rely.
class TestLanguages : public QObject
{
    Q_OBJECT
    OmbrixApplicationV1 *app() { return static_cast<OmbrixApplicationV1 *>(qApp); }

    static QAction *languageAction(GrovaneMainWindow *w, const char *code)
    {
        // Actions are recognised by their object name, which is the bare language code, and not by
        // their visible label. A code the menu lacks, such as "de", gives nullptr, and
        // chosenLanguageIsKept uses that answer to decide how to save the value.
        for (QAction *a : w->form()->menuLangues->actions())
            if (a->objectName() == QLatin1String(code))
                return a;
        return nullptr;
    }

    // Chooses a language in the window's menu and lets the posted change events arrive.
    static void choose(GrovaneMainWindow *w, const char *code)
    {
        QAction *a = languageAction(w, code);
        // A failed check returns from this helper only: the test is marked as failed, but its
        // caller carries on in the language it had.
        QVERIFY(a);
        a->trigger();
        QCoreApplication::processEvents();
        // The second pass gives events posted while the first ones were handled their turn before
        // any text is read.
        QCoreApplication::processEvents();
    }

    // The window with every page it makes on the way: the open dialog, the editor.
    static QWidget *wholeWindow(GrovaneMainWindow *w)
    {
        // Each step waits for the state it leads to before the next action is triggered. The
        // result is the window passed in, not a new widget, so whoever receives it must not delete
        // it separately.
        w->form()->action_Ouvrir_un_module->trigger();
        if (!QTest::qWaitFor([&] { return windowIn(w, "boxFileManagerState"); }, 10000))
            return nullptr;
        // Emitted on the dialog's behalf, as if the user had closed it. The window has to be back
        // in its home state before the editor is asked for.
        emit w->obxGVMWSMgetOmbrixBoxFileManager()->signalObxFileCloseOrHide();
        if (!QTest::qWaitFor([&] { return windowIn(w, "homeState"); }, 10000))
            return nullptr;
        w->form()->action_Editeur_de_modules->trigger();
        // Both conditions count: the state must be reached and the editor must exist, or there
        // would be no editor texts to search.
        if (!QTest::qWaitFor([&] { return windowIn(w, "editorState") && w->obxGVMWSMeditor(); }, 10000))
            return nullptr;
        return w;
    }

    // The window with an exercise begun on a unit: its remote control, work area and message panel.
    QWidget *exerciseWindow(GrovaneMainWindow *w)
    {
        // Held in a member so that the unit outlives this call, since the caller goes on reading
        // the window that opened it. The next call replaces it.
        m_unit.reset(new UnitPackage(UnitPackage::activate(true, true, true, true)));
        if (!m_unit->ok)
            return nullptr;
        w->show();
        w->form()->action_Ouvrir_un_module->trigger();
        // The order matters and the chain stops at the first failure: the file is handed to the
        // dialog only once the dialog state is reached, and the home state is awaited only if the
        // file was opened.
        if (!QTest::qWaitFor([&] { return windowIn(w, "boxFileManagerState"); }, 10000)
            || !w->obxGVMWSMgetOmbrixBoxFileManager()->ouvertureFichier(m_unit->path())
            || !QTest::qWaitFor([&] { return windowIn(w, "homeState"); }, 10000))
            return nullptr;
        // Entry 0 is "Point and click" in English, as oneNamePerExerciseType checks.
        w->form()->menuExercices->actions().at(0)->trigger();
        // Polled until true. While no exercise exists yet it answers false, so the wait goes on
        // instead of failing. The configuration holds every active state, nested ones included,
        // hence the search by name through all of them.
        const auto presented = [w] {
            auto *ex = qobject_cast<AbstractExercise *>(w->obxGVMWcurrentExercise());
            if (!ex)
                return false;
            for (QAbstractState *s : ex->obxStateMachine()->configuration())
                if (s->objectName() == QLatin1String("presentationExercices"))
                    return true;
            return false;
        };
        return QTest::qWaitFor(presented, 10000) ? w : nullptr;
    }

    // Every text found is told, where a failure message would cut the list short. The terms
    // of the classification tree below its purposes are the nomenclatures' own French words.
    static bool noneLeft(QStringList left)
    {
        // The slash after the number makes the difference: an entry containing
        // "/twLOM9_1/item0/3/1" is dropped, while "/twLOM9_1/item0/3" with no slash behind it is
        // kept and must be translated.
        static const QRegularExpression nomenclatureTerm(QStringLiteral("/twLOM9_1/item0/\\d+/"));
        // The list was passed by value, so dropping entries here leaves the caller's list
        // untouched.
        left.erase(std::remove_if(left.begin(), left.end(),
                                  [](const QString &text) { return text.contains(nomenclatureTerm); }),
                   left.end());
        for (const QString &text : left)
            qWarning().noquote() << "left:" << text;
        return left.isEmpty();
    }

    using Maker = std::function<QWidget *(GrovaneMainWindow *)>;
    // Keyed by the row name that everyWindowFollowsTheSwitch looks up. A maker returns either the
    // main window it was given, which stays with its owner, or a new parentless widget, which the
    // test deletes. nullptr means the window could not be brought to the wanted state.
    QMap<QString, Maker> m_makers;
    // A text a window composes from what it shows (a help pane, a warning line): what it
    // makes, what is done in it, and the text read.
    struct Composed
    {
        // Must return a fresh widget at each call, owned by the caller: the test makes one before
        // the switch and another after it.
        std::function<QWidget *()> make;
        // Brings the widget to the point where it composes the text. It runs once per widget, so
        // that a later change of text can only come from the switch.
        std::function<void(QWidget *)> act;
        // Called several times on the same widget, so it must only read and change nothing.
        std::function<QString(QWidget *)> read;
    };
    // Filled by the data function of composedTextsFollowTheSwitch, which Qt Test runs before the
    // test itself.
    QMap<QString, Composed> m_composed;
    QScopedPointer<UnitPackage> m_unit;
    // Finds texts still in French, so it is asked while English is chosen; m_english does the
    // reverse. Both are built once from the same translation source.
    QScopedPointer<LeftoverTexts> m_french;
    QScopedPointer<LeftoverTexts> m_english;
    QString m_previousDir;

private slots:
    // Qt Test runs this before the other tests and skips them all if a check in it fails, so a
    // missing translation file is reported once, here.
    void initTestCase()
    {
        // Set before any window exists, because titleRightAfterTheSwitch expects the window title
        // to equal this name.
        app()->setLongName(QStringLiteral("Ombrix Grovane -- Dotline"));
        // The program reads its translations from "lang" in the folder it starts from.
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(OMBRIX_BINARY_DIR));
        QVERIFY(QFile::exists(QStringLiteral("lang/grovane-dotline_en.qm")));
        const QString ts = QStringLiteral(OMBRIX_TEST_SOURCE_DIR "/../../lang/grovane-dotline_en.ts");
        m_french.reset(new LeftoverTexts(ts, LeftoverTexts::French));
        m_english.reset(new LeftoverTexts(ts, LeftoverTexts::English));
        QVERIFY(m_french->isValid() && m_english->isValid());

        m_makers.insert(QStringLiteral("main window, dialog, editor"), &TestLanguages::wholeWindow);
        // Needs a lambda because exerciseWindow stores the unit in this object, whereas
        // wholeWindow is static and can be inserted as it is.
        m_makers.insert(QStringLiteral("exercise and its remote control"),
                        [this](GrovaneMainWindow *w) { return exerciseWindow(w); });
        m_makers.insert(QStringLiteral("open/save dialog"), [](GrovaneMainWindow *) -> QWidget * {
            return new OmbrixBoxFileManagerV1(nullptr, OmbrixBoxFileManagerV1::obxSave);
        });
        m_makers.insert(QStringLiteral("sign-on form"),
                        [](GrovaneMainWindow *) -> QWidget * { return new OmbrixSSOLoginV1(nullptr); });
        m_makers.insert(QStringLiteral("message box"), [](GrovaneMainWindow *) -> QWidget * {
            auto *box = new OmbrixMessageBoxV1(QStringLiteral("t"), QStringLiteral("x"), false, nullptr);
            // Chosen so that the labels of the Yes, No and Cancel buttons are searched along with
            // the rest of the box.
            box->setMode(OmbrixMessageBoxV1::obxYesNoCancelButton);
            return box;
        });
        m_makers.insert(QStringLiteral("help window"),
                        [](GrovaneMainWindow *) -> QWidget * { return new OmbrixAproposV1(nullptr); });
        m_makers.insert(QStringLiteral("editor"),
                        [](GrovaneMainWindow *) -> QWidget * { return new OmbrixEditor(nullptr); });
        m_makers.insert(QStringLiteral("upload wizard"), [](GrovaneMainWindow *) -> QWidget * {
            return new OmbrixMediathequePushV1(nullptr, QStringLiteral("mediatheque"));
        });
        m_makers.insert(QStringLiteral("image viewer"),
                        [](GrovaneMainWindow *) -> QWidget * { return new OmbrixVisionneuseImageV1(nullptr, false); });
    }


    // Every value of every vocabulary list chosen, in the sorted lists too: after a switch
    // each way no value keeps the other language, choosing its new label adds nothing, and
    // written back the record holds the same values.
    void chosenValuesFollowTheSwitch()
    {
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        // Made without a parent, so the switch has to reach it through the application and not
        // through the main window's children.
        OmbrixMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
        Ui::OmbrixMediathequePushV1 *ui = wizard.obxForm();
        // Pairs each combo box with the list that collects its choices. A field's position here is
        // also its position in the counts taken below.
        const QList<QPair<QComboBox *, QListWidget *>> fields{
            {ui->cbLOM1_10, ui->lwLOM1_10},   {ui->cbLOM5_2, ui->lwLOM5_2},   {ui->cbLOM5_6, ui->lwLOM5_6},
            {ui->cbLOM5_12, ui->lwLOM5_12}, {ui->cbLOM5_14, ui->lwLOM5_14}, {ui->cbLOM5_15, ui->lwLOM5_15},
            {ui->cbLOM5_16, ui->lwLOM5_16}};
        // A combo box signals only a real change of index. Starting at 0 with three entries, the
        // loop signals 1 and 2, and the return to 0 at the end is what picks the first entry. It
        // also leaves the box ready for the next run.
        const auto chooseAll = [](QComboBox *combo) {
            for (int i = 0; i < combo->count(); ++i)
                combo->setCurrentIndex(i);
            combo->setCurrentIndex(0);
        };
        QList<int> counts;
        for (const auto &field : fields) {
            chooseAll(field.first);
            // The reference for later: a list with 5 rows now must still have 5 after the same
            // values are picked under their other labels.
            counts << field.second->count();
        }
        const auto stored = [&wizard] {
            // Called by name through the meta-object, which works whatever the slot's access. It
            // writes the form into the record, so it must run before the record is read.
            QMetaObject::invokeMethod(&wizard, "slotUpdateLomFromInterface");
            auto *lom = static_cast<OmbrixSCOLOMFrV1 *>(wizard.obxGetLOM().data());
            // A sorted list orders its rows by their label, so in each language otherwise.
            QStringList types = lom->obxLOMgetGeneralResourceTypes();
            types.sort();
            return QList<QStringList>{types,
                                      lom->obxLOMgetEducationalLearningResourceTypes(),
                                      lom->obxLOMgetEducationalContext(),
                                      lom->obxLOMgetEducationalActivities(),
                                      lom->obxLOMgetEducationalPlaces(),
                                      lom->obxLOMgetEducationalMethods(),
                                      lom->obxLOMgetEducationalTools()};
        };
        const QList<QStringList> values = stored();
        // English comes first and French last, so both directions are covered and the next test
        // finds French again.
        for (const char *language : {"en", "fr"}) {
            choose(w.data(), language);
            // The language to look for is the one just left: French texts once English is chosen,
            // English texts once French is.
            const LeftoverTexts &other = *(QLatin1String(language) == QLatin1String("en") ? m_french : m_english);
            QVERIFY2(noneLeft(other.in(&wizard)), language);
            for (int f = 0; f < fields.size(); ++f) {
                // The labels have changed since the first pass. A list that recognised its values
                // by label alone would take them for new ones and grow.
                chooseAll(fields.at(f).first);
                QCOMPARE(fields.at(f).second->count(), counts.at(f));
            }
            QCOMPARE(stored(), values);
        }
    }

    void editorLabelsFollowTheSwitch_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("pictureTitle");
        // A null title means that no title is typed at all, while the empty string of the "no
        // picture" row is typed like any other. The test tells them apart with isNull.
        QTest::newRow("exercise in progress") << "lb_ExerciseTitle" << QString();
        QTest::newRow("picture title") << "lb_ImageTitle" << "Chat";
        QTest::newRow("no picture") << "lb_ImageTitle" << "";
        QTest::newRow("what the pupil reads") << "lbl_instructionPreview" << QString();
    }

    // A label the editor composes from what it shows (an exercise added, a picture title
    // typed) reads in an editor made before the switch as in one made after it, and back.
    void editorLabelsFollowTheSwitch()
    {
        QFETCH(QString, label);
        QFETCH(QString, pictureTitle);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        const auto shown = [&](OmbrixEditor *editor) {
            editor->form()->btnAddExercise->click();
            if (!pictureTitle.isNull()) {
                // A line edit signals only when its text changes. Typing "x" first makes sure that
                // even the empty title, in a field already empty, counts as a change.
                editor->form()->leImageTitle->setText(QStringLiteral("x"));
                editor->form()->leImageTitle->setText(pictureTitle);
            }
            return editor->findChild<QLabel *>(label)->text();
        };
        // This editor lives through both switches. The one made later, in English, supplies the
        // expected wording, so no label has to be spelled out here.
        OmbrixEditor before(nullptr);
        const QString french = shown(&before);
        choose(w.data(), "en");
        OmbrixEditor after(nullptr);
        const QString english = shown(&after);
        const QString switched = before.findChild<QLabel *>(label)->text();
        // Back to French before the checks, since a failing check returns at once and would leave
        // English to the next test.
        choose(w.data(), "fr");
        // Without this, a label that is never translated would pass the two comparisons that
        // follow.
        QVERIFY2(english != french, qPrintable(english));
        QCOMPARE(switched, english);
        QCOMPARE(before.findChild<QLabel *>(label)->text(), french);
    }

    // In English the editor names each exercise type as the home page and the menus do.
    void oneNamePerExerciseType()
    {
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        choose(w.data(), "en");
        OmbrixEditor editor(nullptr);
        QStringList names;
        // The order of the zones gives each type its index: 0 "Point and click", 1 "Continuous
        // sequence", 2 "Jumps", 3 "Guess the next".
        for (OmbrixZoneV1 *zone : w->obxGVMWSMgetOmbrixPageAccueil()->zones)
            names << zone->bulle()->text();
        QStringList entries;
        for (const QAction *entry : w->form()->menuExercices->actions())
            entries << entry->text();
        // Group boxes carry a title and buttons a text. A name that matches neither kind, or no
        // widget, gives an empty string, which then fails the search for the type's name.
        const auto textOf = [&editor](const char *name) {
            QWidget *widget = editor.findChild<QWidget *>(QLatin1String(name));
            if (auto *box = qobject_cast<QGroupBox *>(widget))
                return box->title();
            auto *button = qobject_cast<QAbstractButton *>(widget);
            return button ? button->text() : QString();
        };
        // The numbers are indexes into the names. The box "gb_sauts" stands for two types, so its
        // title must contain both "Jumps" and "Guess the next".
        const QList<QPair<const char *, QList<int>>> naming{
            {"gb_pointeClique", {0}},        {"gb_suiteContinue", {1}},        {"gb_sauts", {2, 3}},
            {"rbConsignePointeClique", {0}}, {"rbConsigneSuiteContinue", {1}}, {"rbConsigneSauts", {2}},
            {"rbConsigneDevine", {3}}};
        QStringList texts;
        for (const auto &named : naming)
            texts << textOf(named.first);
        choose(w.data(), "fr");

        QCOMPARE(names, (QStringList{"Point and click", "Continuous sequence", "Jumps", "Guess the next"}));
        QCOMPARE(entries, names);
        // Containment, not equality, and case is ignored, because an editor label may wrap the
        // name in a longer phrase.
        for (int i = 0; i < naming.size(); ++i)
            for (int type : naming.at(i).second)
                QVERIFY2(texts.at(i).contains(names.at(type), Qt::CaseInsensitive),
                         qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(naming.at(i).first), texts.at(i))));
    }

    void stepAndActionButtonsReadApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << "fr";
        QTest::newRow("English") << "en";
    }

    // On the editor's save page, the step bar and the page's own buttons each read otherwise.
    void stepAndActionButtonsReadApart()
    {
        QFETCH(QString, language);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        choose(w.data(), qPrintable(language));
        OmbrixEditor editor(nullptr);
        QList<QAbstractButton *> buttons = editor.form()->pageEditorSave->findChildren<QAbstractButton *>();
        auto *steps = editor.findChild<OmbrixWidgetAssistantEtapesV1 *>();
        QVERIFY(steps);
        buttons += steps->findChildren<QAbstractButton *>();
        QMap<QString, QString> seen;
        QStringList twice;
        for (const QAbstractButton *button : qAsConst(buttons)) {
            // Mnemonic marks and the arrow do not make two labels different to a reader: "&Next
            // ->" becomes "Next" and is compared as "next".
            QString text = button->text().remove(QLatin1Char('&'));
            text.remove(QStringLiteral(" ->"));
            // Buttons without text would otherwise all count as the same label.
            if (text.trimmed().isEmpty())
                continue;
            // The map leads from the lower-case label to the button that last used it, so the
            // message can name both buttons of a clash.
            if (seen.contains(text.toLower()))
                twice << seen.value(text.toLower()) + QStringLiteral(" / ") + button->objectName() + QStringLiteral(": ")
                             + text;
            seen.insert(text.toLower(), button->objectName());
        }
        choose(w.data(), "fr");
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral("; "))));
    }

    void cleanupTestCase() { QDir::setCurrent(m_previousDir); }

    void composedTextsFollowTheSwitch_data()
    {
        const auto editor = [] { return new OmbrixEditor(nullptr); };
        // Builds a reader for the named pane. The lambda keeps only the pointer, which is sound
        // because the names passed in are string literals.
        const auto pane = [](const char *name) {
            return [name](QWidget *w) { return w->findChild<QTextEdit *>(QLatin1String(name))->toPlainText(); };
        };
        m_composed.insert(QStringLiteral("editor, a home button hovered"),
                          {editor,
                           [](QWidget *w) {
                               // The event is sent straight to the button, so the help text
                               // appears without a real pointer or a visible window.
                               QEvent enter(QEvent::Enter);
                               QCoreApplication::sendEvent(w->findChild<QWidget *>(QStringLiteral("btnCreateUnit")),
                                                           &enter);
                           },
                           pane("teAideAccueil")});
        m_composed.insert(QStringLiteral("editor, a page of the exercises"),
                          {editor,
                           [](QWidget *w) {
                               auto *box = w->findChild<QToolBox *>(QStringLiteral("tbExercise"));
                               box->setCurrentIndex(box->count() - 1);
                           },
                           pane("teAidePageEditorExercises")});
        m_composed.insert(QStringLiteral("editor, an instruction left"),
                          {editor,
                           [](QWidget *w) {
                               // Emitted on the instruction's behalf, in place of the user leaving
                               // it.
                               emit w->findChild<OmbrixInstructionV1 *>(
                                         QStringLiteral("ombrixInstructionPointeClique"))
                                   ->signalObxInstructionObjectLeaved(QString());
                           },
                           pane("teAidePageEditorExercises")});
        m_composed.insert(QStringLiteral("device chooser"),
                          {[] {
                               return new OmbrixMultiMediaDeviceChooserV1(
                                   nullptr, OmbrixMultiMediaDeviceChooserV1::obxDeviceOutput, true);
                           },
                           [](QWidget *) {},
                           [](QWidget *w) {
                               // The cast holds because a reader only ever receives widgets from
                               // the maker in its own entry.
                               return static_cast<OmbrixMultiMediaDeviceChooserV1 *>(w)
                                   ->obxDeviceChooserGetWarningLabel()
                                   ->text();
                           }});
        QTest::addColumn<QString>("window");
        for (const QString &name : m_composed.keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    // Made before the switch, the text reads as in a window made after it, and back.
    void composedTextsFollowTheSwitch()
    {
        QFETCH(QString, window);
        const Composed c = m_composed.value(window);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        QScopedPointer<QWidget> before(c.make());
        c.act(before.data());
        const QString french = c.read(before.data());
        // An empty pane would equal another empty pane, so the comparison needs some text to start
        // from.
        QVERIFY(!french.isEmpty());
        choose(w.data(), "en");
        QScopedPointer<QWidget> after(c.make());
        c.act(after.data());
        const QString english = c.read(after.data());
        // Read without repeating the action: the older widget must have composed its text anew by
        // itself.
        const QString switched = c.read(before.data());
        choose(w.data(), "fr");
        QVERIFY(english != french);
        QCOMPARE(switched, english);
        QCOMPARE(c.read(before.data()), french);
    }

    void everyWindowFollowsTheSwitch_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("madeAfter");
        // Two rows for each maker, so nine makers give eighteen: one widget has to be retranslated
        // in place, the other has to start out in English.
        for (const QString &name : m_makers.keys()) {
            QTest::newRow(qPrintable(name)) << name << false;
            QTest::newRow(qPrintable(name + QStringLiteral(", made after the switch"))) << name << true;
        }
    }

    // No text is a French source that the English file translates otherwise, and
    // back in French none is left in English.
    void everyWindowFollowsTheSwitch()
    {
        QFETCH(QString, window);
        QFETCH(bool, madeAfter);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        const Maker make = m_makers.value(window);
        QPointer<QWidget> subject;
        if (!madeAfter)
            subject = make(w.data());
        choose(w.data(), "en");
        if (madeAfter)
            subject = make(w.data());
        // Catches a maker that gave up after a timeout and returned nullptr.
        QVERIFY(subject);
        // A widget made after the switch may have posted events that the helper's own passes came
        // too early to deliver.
        QCoreApplication::processEvents();
        QVERIFY2(noneLeft(m_french->in(subject)), "French left after choosing English");

        choose(w.data(), "fr");
        QVERIFY2(noneLeft(m_english->in(subject)), "English left after choosing French");
        // Some makers return the main window itself, which the scoped pointer already owns;
        // deleting it here would destroy it twice.
        if (subject != w.data())
            delete subject;
        choose(w.data(), "fr");
    }

    void chosenLanguageIsKept_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("fileMenu");
        // The test runs without a system language: nothing saved ticks nothing.
        QTest::newRow("nothing saved") << QString() << QString() << "&Fichier";
        QTest::newRow("English") << "en"
                                 << "en"
                                 << "&File";
        QTest::newRow("French") << "fr"
                                << "fr"
                                << "&Fichier";
        // A saved code without a menu entry ticks nothing and leaves the texts in French.
        QTest::newRow("not a language of the menu") << "de" << QString() << "&Fichier";
    }

    // What the menu chose is read again at the next start, before the first window.
    void chosenLanguageIsKept()
    {
        QFETCH(QString, saved);
        QFETCH(QString, ticked);
        QFETCH(QString, fileMenu);
        // Kept to play the fresh start below and to put the shared application back as it was.
        const QString before = app()->language();
        // Choosing in the menu saves the language, so earlier tests may have left a value that
        // would spoil the "nothing saved" row.
        QSettings().remove(QStringLiteral("interface/language"));
        if (!saved.isEmpty()) {
            // The first start: the choice is made in the menu when the menu has it.
            QScopedPointer<GrovaneMainWindow> first(homeWindow());
            QVERIFY(first);
            // "en" and "fr" go through the menu like a user's choice. "de" has no entry there, so
            // it is written to the settings directly.
            if (languageAction(first.data(), qPrintable(saved))) {
                choose(first.data(), qPrintable(saved));
            } else {
                QSettings().setValue(QStringLiteral("interface/language"), saved);
            }
        }
        // On disk, where the next process reads it.
        QSettings().sync();
        // A missing key reads as an empty string, which is just what the "nothing saved" row
        // expects.
        QCOMPARE(QSettings(QSettings().fileName(), QSettings::IniFormat)
                     .value(QStringLiteral("interface/language"))
                     .toString(),
                 saved);

        // The next start, as main does it.
        app()->setLanguage(before);
        // The language was set back just before, so an English window can only come from the saved
        // value. This has to precede the constructor, whose menu title and ticks are checked next.
        GrovaneMainWindow::obxApplySavedLanguage();
        QScopedPointer<GrovaneMainWindow> next(new GrovaneMainWindow(nullptr));
        QCOMPARE(next->form()->menuFichier->title(), fileMenu);
        // An empty expectation equals neither code, so both entries must then be unticked.
        for (const char *code : {"en", "fr"})
            QCOMPARE(languageAction(next.data(), code)->isChecked(), ticked == QLatin1String(code));
        next.reset();
        QSettings().remove(QStringLiteral("interface/language"));
        app()->setLanguage(before);
    }

    void signOnMessagesInTheLanguage_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no address") << "jean" << "pw" << "Please enter a valid e-mail address";
        // The address is well formed here, which leaves the empty password as the only thing to
        // report.
        QTest::newRow("no password") << "jean@ecole.example" << "" << "Please enter your password";
    }

    // What the form says of a typing slip is in the language chosen.
    void signOnMessagesInTheLanguage()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        choose(w.data(), "en");
        OmbrixSSOLoginV1 form(nullptr);
        form.findChild<QLineEdit *>(QStringLiteral("leLogin"))->setText(login);
        form.findChild<QLineEdit *>(QStringLiteral("lePassword"))->setText(password);
        form.findChild<QAbstractButton *>(QStringLiteral("btnLogin"))->click();
        // The click runs its handler directly, so the message can be read at once, before the
        // language is set back.
        const QString shown = form.findChild<QLabel *>(QStringLiteral("lblStatusMessage"))->text();
        choose(w.data(), "fr");
        QCOMPARE(shown, message);
    }

    // The title names the program again at once, not the form's placeholder.
    void titleRightAfterTheSwitch()
    {
        QScopedPointer<GrovaneMainWindow> w(homeWindow());
        QVERIFY(w);
        const QString title = w->windowTitle();
        QCOMPARE(title, app()->longName());
        QAction *en = languageAction(w.data(), "en");
        // Triggered directly because the usual helper also delivers the posted events, and the
        // title has to be right even before those arrive. It is checked again once they have.
        en->trigger();
        QCOMPARE(w->windowTitle(), title);
        QCoreApplication::processEvents();
        QCOMPARE(w->windowTitle(), title);
        choose(w.data(), "fr");
        QCOMPARE(w->windowTitle(), title);
    }
};

int main(int argc, char **argv)
{
    // A private home: the language choice is written to the program's settings.
    QTemporaryDir home;
    // Set before the application object exists, so that whatever it reads at startup already
    // points to the temporary folder. The folder is declared first and is therefore removed last,
    // after the application is gone.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    // No system language of the menu: what is ticked comes from the saved choice alone.
    qputenv("LC_ALL", "C");
    OMBRIX_TEST_APPLICATION(app, argc, argv);
    // Created after the application, which its methods reach through qApp.
    TestLanguages tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_languages.moc"
