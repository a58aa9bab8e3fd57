/*
 * Builds a unit of three exercises on disk, loads it into the editor and compares the summary page
 * with the expected French text. The fixture's files go into the editor's working folder before
 * loadUnit(); the form is then partly changed and the summary button clicked. render() turns the
 * resulting rich text document into plain lines, naming the status pictures it recognises, so that
 * one string comparison covers text, tables and pictures. Colours and alignment are lost in that
 * form and are checked on the blocks themselves.
 */
#include "../grovane/dotlinefixture.h"
#include "ombrixeditor.h"
#include "ombrixeditorform.h"
#include "ombrixfilev1.h"
#include "ombrixinstructionv1.h"
#include "ombrixtextev1.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

namespace {

// Spreads n points along a slanting line, as fractions of the picture. For 21 points the last is
// at about (0.86, 0.8). The height grows by 0.03 a point, so more than 27 points would run past
// the bottom edge. Zero gives an empty list.
QList<QPointF> dots(int n)
{
    QList<QPointF> points;
    for (int i = 0; i < n; ++i)
        points << QPointF(0.1 + 0.8 * i / qMax(1, n), 0.2 + 0.03 * i);
    return points;
}

// Copies the files with their relative paths, making the folders they need. An existing target is
// removed first, because QFile::copy does not overwrite.
void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        QFile::copy(file, target);
    }
}

// The document as text: one line per paragraph, table cells as "|" lines, pictures
// as [ok32], [warning64], ... or [picture] for anything else.
QString render(QTextDocument *doc)
{
    const QList<QPair<QString, QImage>> status{
        {"ok", QImage(":/icons/ok")}, {"warning", QImage(":/icons/warning")}, {"notok", QImage(":/icons/notok")}};
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // A cursor placed on the block has a current table only inside a cell, which is what tells
        // cell paragraphs from ordinary ones.
        QString line = QTextCursor(b).currentTable() ? QStringLiteral("|") : QString();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) {
                line += f.text();
                continue;
            }
            // An image fragment holds only a name; the pixels come from the document's resources
            // under that name.
            const QImage image =
                doc->resource(QTextDocument::ImageResource, QUrl(f.charFormat().toImageFormat().name()))
                    .value<QImage>();
            QString name = QStringLiteral("picture");
            // Images match only if their pixels are equal, so the scaling mode here must be the
            // one the summary page uses. An image that matches no icon at 32 or 64 stays
            // "picture".
            for (const auto &s : status)
                for (int side : {32, 64})
                    if (image == s.second.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation))
                        name = s.first + QString::number(side);
            line += QLatin1Char('[') + name + QLatin1Char(']');
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestEditorAbstract : public QObject
{
    Q_OBJECT
private slots:
    // Zero and one take the singular, as French does, and have a leading space; from two on the
    // line is plural and has none.
    void exerciseCountLine_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << 0 << QStringLiteral(" Nombre d'exercices : 0 exercice.");
        QTest::newRow("one") << 1 << QStringLiteral(" Nombre d'exercices : 1 exercice.");
        QTest::newRow("two") << 2 << QStringLiteral("Nombre d'exercices : 2 exercices.");
        QTest::newRow("twelve") << 12 << QStringLiteral("Nombre d'exercices : 12 exercices.");
    }
    void exerciseCountLine()
    {
        QFETCH(int, n);
        QFETCH(QString, line);
        QCOMPARE(OmbrixEditor::abstractExerciseCount(n), line);
    }

    // Status pictures for missing pictures, too few pictures and dot counts at the bounds.
    void abstractOfAUnit()
    {
        DotlineFixture fixture;
        const auto pic = [](const QString &file, const QString &title, int n) {
            return DotlineFixture::picture(file, title, dots(n));
        };
        // The number is how many pictures are to be shown. None of 5 gives notok32, 3 of 5 gives
        // warning32, and 2 of 2 in the last exercise gives no status picture.
        FixtureExercise none{QStringLiteral("Sans image"), 5, {}};
        // The dot counts sit at the bounds: 5 and 20 are still ok, while 4 here and 21 in the next
        // exercise give a warning, and 0 gives notok.
        FixtureExercise three{QStringLiteral("Trois images"),
                              5,
                              {pic("a.png", "Quatre", 4), pic("b.png", "Cinq", 5), pic("c.png", "Vingt", 20)}};
        // e.png is never drawn: its row stays, without a picture
        FixtureExercise bounds{QStringLiteral("Bornes"), 2, {pic("d.png", "Trop", 21), pic("e.png", "Vide", 0)}};
        bounds.pictures[1].draw = false;
        // The number in a key is the exercise's position counted from 1: suiteContinue/2 supplies
        // the start value 7 shown under exercise 2. Exercise 3 gets no settings here.
        fixture.write({none, three, bounds},
                      {{"auteur", "Léa Martin"},
                       {"pointeClique/1/PointeCliqueShowNumbers", false},
                       {"suiteContinue/1/SuiteContinueStartValue", 1},
                       {"suiteContinue/1/SuiteContinueAscendingOrder", true},
                       {"sauts/1/SautsStartValue", 1},
                       {"sauts/1/SautsStepValue", 2},
                       {"sauts/1/SautsNbMiddleValues", 0},
                       {"sauts/1/SautsAscendingOrder", true},
                       {"pointeClique/2/PointeCliqueShowNumbers", true},
                       {"suiteContinue/2/SuiteContinueStartValue", 7},
                       {"suiteContinue/2/SuiteContinueAscendingOrder", false},
                       {"sauts/2/SautsStartValue", 3},
                       {"sauts/2/SautsStepValue", 4},
                       {"sauts/2/SautsNbMiddleValues", 2},
                       {"sauts/2/SautsAscendingOrder", false}});
        QSharedPointer<OmbrixFileV1> unit(new OmbrixFileV1());
        OmbrixEditor editor;
        editor.obxEditorSetUnit(unit);
        // The files must be in the working folder before loadUnit() reads the unit.
        copyTree(fixture.path(), editor.workingFolder());
        editor.loadUnit();
        Ui::OmbrixEditor *ui = editor.form();
        QCOMPARE(ui->lwExercisesTitle->count(), 3);
        // These values are entered in the form after loading and never saved here, so the summary
        // has to take them from the form.
        ui->sbLevel->setValue(1);
        ui->te_description->setPlainText(QStringLiteral("Des maisons"));
        ui->ombrixInstructionSauts->obxInstructionSetSingleInstruction(true);
        ui->ombrixInstructionSauts->obxInstructionSetText(QStringLiteral("Saute pour tout le module"));
        ui->ombrixInstructionDevine->obxInstructionSetText(QStringLiteral("Devine la suite"));
        // These two instructions keep the text they have after loading. Reading it from the form
        // saves the test from repeating its wording.
        const QString pointe = ui->ombrixInstructionPointeClique->obxInstructionGetPlainText();
        const QString suite = ui->ombrixInstructionSuiteContinue->obxInstructionGetPlainText();

        ui->btnShowAbstract->click();
        QCOMPARE(ui->swAssistant->currentWidget(), ui->pageEditorAbstract);
        QTextDocument *doc = ui->wg_text->obxTexteGetDocument();
        const QString text = render(doc);
        // A tab separates two entries on one line. The totals add up over the exercises: 0 + 3 + 2
        // = 5 pictures and 4 + 5 + 20 + 21 + 0 = 50 points. Each picture takes four cells: image,
        // title, number of points and status.
        const QStringList expected{
            "Titre du module : Ma maison",
            "Auteur : Léa Martin",
            "Description : Des maisons\tNiveau de difficulté : 1",
            "Consigne Pointe et clique",
            pointe,
            "Consigne Suite continue",
            suite,
            "Consigne Sauts",
            "Saute pour tout le module",
            "Consigne Devine",
            "Devine la suite",
            "Remarque : Les %ordre% et %pas% seront remplacés automatiquement par la bonne valeur dans l'exercice",
            "Nombre d'exercices : 3 exercices.\tNombre d'images 5.\tNombre total de points : 50.",
            "",
            "Exercice N°1\tSans image",
            "Nombre d'images dans l'exercice : 0 [notok32]\tImages à montrer : 5",
            "Exercice Pointe et clique",
            "Montrer les numéros : non",
            "Exercice Suite continue",
            "Valeur de départ : 1\tOrdre : croissant",
            "Exercice Sauts et Devine",
            "Valeur de départ : 1\tOrdre : croissant",
            "Valeur du saut : 2\tNombre de valeurs intermédiaires : 0",
            "",
            "Exercice N°2\tTrois images",
            "Nombre d'images dans l'exercice : 3 [warning32]\tImages à montrer : 5",
            "Exercice Pointe et clique",
            "Montrer les numéros : oui",
            "Exercice Suite continue",
            "Valeur de départ : 7\tOrdre : décroissant",
            "Exercice Sauts et Devine",
            "Valeur de départ : 3\tOrdre : décroissant",
            "Valeur du saut : 4\tNombre de valeurs intermédiaires : 2",
            "",
            "|[picture]",
            "|Quatre",
            "|Points sur l'image : 4",
            "|[warning64]",
            "|[picture]",
            "|Cinq",
            "|Points sur l'image : 5",
            "|[ok64]",
            "|[picture]",
            "|Vingt",
            "|Points sur l'image : 20",
            "|[ok64]",
            "",
            "Exercice N°3\tBornes",
            "Nombre d'images dans l'exercice : 2 \tImages à montrer : 2",
        };
        // The text is fixed only up to the picture count of exercise 3, as the lines of its
        // settings depend on values this test does not write.
        QString prefix = expected.join(QLatin1Char('\n'));
        if (!text.startsWith(prefix)) {
            // show the first differing line
            const QStringList got = text.split(QLatin1Char('\n'));
            // QCOMPARE leaves the test at the first line that differs. value(i) gives an empty
            // string past the end, so a text that is too short fails here instead of stopping on a
            // bad index.
            for (int i = 0; i < expected.size(); ++i)
                QCOMPARE(got.value(i), expected.at(i));
        }
        // The picture that was never drawn leaves an empty cell, hence the lone "|", but keeps its
        // title, count and status. The final line break stands for the empty paragraph Qt keeps
        // after a table.
        QVERIFY2(text.endsWith("|[picture]\n|Trop\n|Points sur l'image : 21\n|[warning64]\n"
                               "|\n|Vide\n|Points sur l'image : 0\n|[notok64]\n"),
                 qPrintable(text.right(200)));

        // the title line is centred and large, the exercise lines are a grey band
        const QTextBlock title = doc->firstBlock();
        QCOMPARE(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QTextBlock next = title.next();
        // A block inserted without a format of its own takes over that of the block before, so the
        // centring has to be reset after the title.
        QVERIFY(!(next.blockFormat().alignment() & Qt::AlignHCenter));
        int bands = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const bool grey = b.blockFormat().background().color() == QColor(Qt::lightGray)
                && b.blockFormat().background().style() == Qt::SolidPattern;
            // Checks both directions: each "Exercice N°" line is grey and no other paragraph is,
            // table cells and headings such as "Exercice Sauts et Devine" included.
            QVERIFY2(grey == b.text().startsWith(QStringLiteral("Exercice N°")), qPrintable(b.text()));
            bands += grey;
        }
        QCOMPARE(bands, 3);
        QCOMPARE(QTextCursor(doc->findBlock(0)).charFormat().fontPointSize(), 10.0);

        // a second click rebuilds instead of appending
        ui->btnShowAbstract->click();
        QCOMPARE(render(doc), text);
    }
};

QTEST_MAIN(TestEditorAbstract)
#include "tst_editorabstract.moc"
