// The wizard's form: pages and navigation, keywords, the binding to the unit's record
// and the classification page.
#include "pushtesthelpers.h"

#include <ombrixmediathequepushv1.h>
#include <ombrixmediathequepushv1ui.h>
#include <ombrixscolomfrv1.h>
#include <ombrixvcardcombobox.h>
#include <standin.h>
#include <vcardproperty.h>

#include <QSignalSpy>

using Wizard = OmbrixMediathequePushV1;

namespace {

// Gives the texts from top to bottom, so comparing them checks the order of the rows as well as
// their contents.
QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Builds a contributor whose name stands both in FN, which the tests read back through
// formattedName(), and in the structured name, whose first part stays empty.
vCard card(const QString &name)
{
    vCard c;
    c.addProperty(vCardProperty(QStringLiteral("FN"), name));
    c.addProperty(vCardProperty::createName(QString(), name));
    return c;
}

// Finds a contribution by the start of its text, since the rows read "name (role)" and the role's
// label changes with the language. Returns the first match or nullptr, so callers check it before
// use.
QListWidgetItem *rowStartingWith(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(text))
            return list->item(i);
    return nullptr;
}

} // namespace

// Drives the wizard through its own widgets and compares three things: what the form shows, what
// the record holds, and what is left after a write-back. Most tests bind a fresh record with
// obxSetLOM(), act on the form, then call slotUpdateLomFromInterface by name to store the fields.
// The classification page differs: it loads when entered and stores when left, so its tests switch
// pages instead.
class TstMediathequePushForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void navigationStopsAtBothEnds();
    void firstPageRowsNeverOverlap();
    void serviceByNameIsCaseSensitive_data();
    void serviceByNameIsCaseSensitive();
    void dataServiceOpensOnTheUploadPage();
    void keywordsAreAddedOnce();
    void emptyRecordGetsTheDefaults();
    void storedValuesShowTheirLabels();
    void valueListsAddOnceAndRemoveOnClick();
    void contributionsRowsAndRemoval();
    void typedPersonIsTheStoredContributor();
    void twoFillsKeepOneInitiator();
    void vocabulariesFollowTheLanguage();
    void titleKeywordsAndLicenceWrittenBack();
    void treeShowsTheFourNomenclatures();
    void leafTaxonIsStoredAndReloaded();
    void emptyClassificationPreselectsTheDefaultOnce();
    void nextUnitKeepsItsClassification();

private:
    // Holds the unit made by twoFillsKeepOneInitiator(); QTemporaryDir deletes the folder when the
    // test object goes.
    QTemporaryDir m_dir;
};

// Runs once before the tests; if a check fails here, Qt Test skips them all.
void TstMediathequePushForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
    signOn();
}

void TstMediathequePushForm::navigationStopsAtBothEnds()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    QCOMPARE(ui->stackedWidgetOmbrixMediathequePush->currentIndex(), 0);
    QVERIFY(!ui->btnOmbrixMediathequePushPrecedent->isEnabled());
    QVERIFY(ui->btnOmbrixMediathequePushSuivant->isEnabled());
    // Five clicks for three steps: the form goes from page 0 to page 3 and the two surplus clicks
    // must change nothing.
    for (int i = 0; i < 5; ++i)
        QMetaObject::invokeMethod(ui->btnOmbrixMediathequePushSuivant, "click");
    QCOMPARE(ui->stackedWidgetOmbrixMediathequePush->currentIndex(), 3);
    QVERIFY(!ui->btnOmbrixMediathequePushSuivant->isEnabled());
    QVERIFY(ui->btnOmbrixMediathequePushPrecedent->isEnabled());
    // A disabled button ignores click(), so the slot is called directly to show that it keeps the
    // upper bound by itself.
    QMetaObject::invokeMethod(&w, "gestionBtnSuivantPrecedent", Q_ARG(int, 1));
    QCOMPARE(ui->stackedWidgetOmbrixMediathequePush->currentIndex(), 3);
    QMetaObject::invokeMethod(ui->btnOmbrixMediathequePushPrecedent, "click");
    QCOMPARE(ui->stackedWidgetOmbrixMediathequePush->currentIndex(), 2);
}

// In a short window the first page's rows keep their heights, one below the other
// (the page scrolls), and none is cut.
void TstMediathequePushForm::firstPageRowsNeverOverlap()
{
    // Inside a short page, as in the editor: a window would grow to its contents.
    QWidget host;
    host.resize(1000, 380);
    Wizard w(&host, QStringLiteral("mediatheque"));
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    w.setGeometry(0, 0, 1000, 380);
    host.show();
    // Heights and positions mean something only once the window is shown and its layouts have run.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const QList<QWidget *> rows{ui->frLOM1_2, ui->frLOM1_5, ui->horizontalFrame, ui->frLOM2_3};
    // Starts above the page, so a first row at y = 0 passes.
    int bottom = -1;
    for (QWidget *row : rows) {
        QVERIFY2(row->height() >= row->minimumSizeHint().height(),
                 qPrintable(row->objectName() + QStringLiteral(" squeezed")));
        // A row's own y is relative to its parent; mapping it to the page lets rows with different
        // parents be compared.
        const int top = row->mapTo(ui->widgetOmbrixMediathequePushPage1, QPoint(0, 0)).y();
        QVERIFY2(top >= bottom, qPrintable(row->objectName() + QStringLiteral(" over the row above")));
        // The lower edge of this row is the limit for the next. With a top of 40 and a height of
        // 30, the next row may start at 70 but not at 69.
        bottom = top + row->height();
    }
    // The casts give the initializer list one common type. The height asked for is the smaller of
    // the size hint and the maximum height, because a field with a fixed upper limit cannot grow
    // to a larger hint: with a hint of 40 and a maximum of 30, 30 is enough.
    for (QWidget *field : {static_cast<QWidget *>(ui->cbLOMLang), static_cast<QWidget *>(ui->leLOMFR1_2),
                           static_cast<QWidget *>(ui->teSCOLOMFR1_4), static_cast<QWidget *>(ui->label_3),
                           static_cast<QWidget *>(ui->lblLOMFR1_2), static_cast<QWidget *>(ui->lblSCOLOMFR1_4)})
        QVERIFY2(field->height() >= qMin(field->minimumSizeHint().height(), field->maximumHeight()),
                 qPrintable(field->objectName() + QStringLiteral(" cut")));
}

void TstMediathequePushForm::serviceByNameIsCaseSensitive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("service");
    QTest::newRow("data") << QStringLiteral("data") << int(Wizard::obxData);
    // Only the exact lower-case name selects the data service; "Data" falls back to the same
    // service as an unknown name.
    QTest::newRow("Data") << QStringLiteral("Data") << int(Wizard::obxMediatheque);
    QTest::newRow("fichiers") << QStringLiteral("fichiers") << int(Wizard::obxFichiers);
    QTest::newRow("other") << QStringLiteral("mediatheque") << int(Wizard::obxMediatheque);
}

void TstMediathequePushForm::serviceByNameIsCaseSensitive()
{
    QFETCH(QString, name);
    QFETCH(int, service);
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    w.obxSetServiceDistant(name);
    QCOMPARE(int(w.obxGetServiceDistantEnum()), service);
    // The Qt property must give the same number as the getter.
    QCOMPARE(w.property("serviceDistant").toInt(), service);
}

void TstMediathequePushForm::dataServiceOpensOnTheUploadPage()
{
    Wizard w(nullptr, QStringLiteral("data"));
    w.show();
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    // The data service needs only the upload page, so the wizard opens there and hides the buttons
    // that would lead away from it.
    QCOMPARE(ui->stackedWidgetOmbrixMediathequePush->currentWidget(), ui->widgetOmbrixMediathequePushPage3);
    QVERIFY(!ui->frmOmbrixMediathequePushPrecedentSuivant->isVisible());
    // A top-level wizard offers its close button, which only hides it.
    QVERIFY(ui->btnOmbrixMediathequePushClose->isVisible());
    // Changing the service on an open wizard must move it to that service's page at once; the
    // navigation stays hidden.
    w.obxSetServiceDistantEnum(Wizard::obxFichiers);
    QCOMPARE(ui->stackedWidgetOmbrixMediathequePush->currentIndex(), 0);
    QVERIFY(!ui->frmOmbrixMediathequePushPrecedentSuivant->isVisible());
    QSignalSpy quit(&w, &Wizard::signalMediathequePushCloseOrHide);
    QMetaObject::invokeMethod(ui->btnOmbrixMediathequePushClose, "click");
    QVERIFY(!w.isVisible());
    // Closing a top-level wizard hides it without the signal, so a listener is not told to close
    // anything.
    QCOMPARE(quit.count(), 0);

    QWidget editor;
    // The editor is the parent and deletes this wizard, hence the bare new.
    auto *inside = new Wizard(&editor, QStringLiteral("mediatheque"));
    // Without this the last check would pass for the wrong reason, as isVisible() is false for any
    // widget whose window is not shown.
    editor.show();
    inside->obxSetServiceDistantEnum(Wizard::obxData);
    QVERIFY(!inside->obxForm()->btnOmbrixMediathequePushClose->isVisible());
}

void TstMediathequePushForm::keywordsAreAddedOnce()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    // "chat" is already a chosen keyword, so the suggestion of the same spelling is the duplicate
    // and "Chat" is a different word.
    ui->OmbrixMediathequePushlwMotsCles->addItem(QStringLiteral("chat"));
    ui->OmbrixMediathequePushlwSuggestions->addItem(QStringLiteral("chat"));
    ui->OmbrixMediathequePushlwSuggestions->addItem(QStringLiteral("Chat"));
    QListWidgetItem *same = ui->OmbrixMediathequePushlwSuggestions
                                ->findItems(QStringLiteral("chat"), Qt::MatchExactly | Qt::MatchCaseSensitive)
                                .first();
    // Emitting the list's signal reaches the wizard's handler with exactly this item, without
    // depending on mouse positions.
    emit ui->OmbrixMediathequePushlwSuggestions->itemDoubleClicked(same);
    QCOMPARE(rows(ui->OmbrixMediathequePushlwMotsCles), QStringList{QStringLiteral("chat")});
    // A refused duplicate stays among the suggestions; only a word that was really added leaves
    // them.
    QCOMPARE(ui->OmbrixMediathequePushlwSuggestions->count(), 2);
    QListWidgetItem *other = ui->OmbrixMediathequePushlwSuggestions
                                 ->findItems(QStringLiteral("Chat"), Qt::MatchExactly | Qt::MatchCaseSensitive)
                                 .first();
    // The accepted suggestion leaves its list, so the pointer is not used after this line.
    emit ui->OmbrixMediathequePushlwSuggestions->itemDoubleClicked(other);
    QCOMPARE(rows(ui->OmbrixMediathequePushlwMotsCles), (QStringList{QStringLiteral("Chat"), QStringLiteral("chat")}));
    QCOMPARE(ui->OmbrixMediathequePushlwSuggestions->count(), 1);

    // Blanks stay with "->" and go with Return; the manual text wins over a selected suggestion.
    ui->OmbrixMediathequePushlwSuggestions->item(0)->setSelected(true);
    // A suggestion is selected at this point too, so the click has two possible sources and the
    // typed text must win.
    ui->OmbrixMediathequePushleMotCleManuel->setText(QStringLiteral(" mer "));
    QMetaObject::invokeMethod(ui->OmbrixMediathequePushbtnAjoutMotCle, "click");
    QVERIFY(rows(ui->OmbrixMediathequePushlwMotsCles).contains(QStringLiteral(" mer ")));
    QVERIFY(ui->OmbrixMediathequePushleMotCleManuel->text().isEmpty());
    // The selected suggestion is still there, which shows that the click took the typed text
    // alone.
    QCOMPARE(ui->OmbrixMediathequePushlwSuggestions->count(), 1);
    ui->OmbrixMediathequePushleMotCleManuel->setText(QStringLiteral(" mer "));
    QTest::keyClick(ui->OmbrixMediathequePushleMotCleManuel, Qt::Key_Return);
    QVERIFY(rows(ui->OmbrixMediathequePushlwMotsCles).contains(QStringLiteral("mer")));
    // The four are "Chat", "chat", " mer " with its blanks and "mer" without them: the two ways of
    // adding give two different words.
    QCOMPARE(ui->OmbrixMediathequePushlwMotsCles->count(), 4);
}

void TstMediathequePushForm::emptyRecordGetsTheDefaults()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    // The form takes the base type, while the vocabularies used below belong to the derived
    // record. The shared pointer owns the object; the raw pointer beside it is valid only as long
    // as that lives.
    auto record = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    w.obxSetLOM(record);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    auto *lom = static_cast<OmbrixSCOLOMFrV1 *>(record.data());
    // The vocabulary maps stored keys to labels. The expected rows are looked up in it, so the
    // test does not fix the wording of a language.
    const auto places = lom->obxLOMgetEducationalPlaceVocabulary();
    QCOMPARE(rows(ui->lwLOM5_14),
             (QStringList{places.value("en salle de classe"), places.value("en salle informatique"),
                          places.value("en salle multimédia")}));
    const auto tools = lom->obxLOMgetEducationalToolVocabulary();
    QCOMPARE(
        rows(ui->lwLOM5_16),
        (QStringList{tools.value("ordinateur"), tools.value("tablette informatique"), tools.value("vidéoprojecteur")}));
    // The two default contexts come from different vocabularies, the general one and the French
    // one, and must appear together in one list.
    QCOMPARE(rows(ui->lwLOM5_6),
             (QStringList{lom->obxLOMgetEducationalContextVocabulary().value("school"),
                          lom->obxLOMgetEducationalContextVocabularyFr().value("enseignement primaire")}));
    QCOMPARE(rows(ui->lwLOM5_2),
             QStringList{lom->obxLOMgetEducationalLearningResourceTypeVocabulary().value("exercise")});
    QCOMPARE(rows(ui->lwLOM1_10),
             QStringList{lom->obxLOMgetGeneralResourceTypeVocabulary().value("collection de données")});
    // These two lists have no default: an empty record leaves them empty.
    QCOMPARE(ui->lwLOM5_12->count(), 0);
    QCOMPARE(ui->lwLOM5_15->count(), 0);
    QCOMPARE(ui->cbLOM6Licence->currentText(), QStringLiteral("cc-by-sa"));
    // The description hint is only a placeholder: written back, no description is stored.
    QVERIFY(ui->teSCOLOMFR1_4->toPlainText().isEmpty());
    QCOMPARE(ui->teSCOLOMFR1_4->placeholderText(),
             QStringLiteral("Écrivez ici une description rapide de la ressource ..."));
    QMetaObject::invokeMethod(&w, "slotUpdateLomFromInterface");
    QStringList descriptions = lom->obxLOMgetGeneralDescription(QStringLiteral("fre"));
    // Empty strings are dropped first, so an empty entry does not count as a stored description.
    descriptions.removeAll(QString());
    QVERIFY(descriptions.isEmpty());
    // The three defaults were only rows in the form; the write-back must store them, and once
    // each.
    QCOMPARE(lom->obxLOMgetEducationalPlaces().size(), 3);
    QCOMPARE(lom->obxLOMgetEducationalTools().size(), 3);
}

void TstMediathequePushForm::storedValuesShowTheirLabels()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    auto record = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    auto *lom = static_cast<OmbrixSCOLOMFrV1 *>(record.data());
    // Stored before the record is bound, because the defaults are for empty lists: a list that has
    // a value must show that one alone.
    QVERIFY(lom->obxLOMaddEducationalLearningResourceType(QStringLiteral("exercise")));
    QVERIFY(lom->obxLOMaddEducationalPlace(QStringLiteral("en salle de classe")));
    lom->obxLOMsetGeneralDescription(QStringLiteral("fre"), QStringLiteral("  Relier les points  "));
    w.obxSetLOM(record);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    QCOMPARE(rows(ui->lwLOM5_2),
             QStringList{lom->obxLOMgetEducationalLearningResourceTypeVocabulary().value("exercise")});
    QCOMPARE(rows(ui->lwLOM5_14), QStringList{lom->obxLOMgetEducationalPlaceVocabulary().value("en salle de classe")});
    // The blanks around the stored description are trimmed for display.
    QCOMPARE(ui->teSCOLOMFR1_4->toPlainText(), QStringLiteral("Relier les points"));
}

void TstMediathequePushForm::valueListsAddOnceAndRemoveOnClick()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    auto record = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    w.obxSetLOM(record);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    QCOMPARE(ui->lwLOM5_12->count(), 0);
    ui->cbLOM5_12->setCurrentIndex(1);
    const QString label = ui->cbLOM5_12->currentText();
    // setCurrentIndex() signals only when the index changes. Going to 2 and back to 1 is therefore
    // the way to choose the first value a second time.
    ui->cbLOM5_12->setCurrentIndex(2);
    ui->cbLOM5_12->setCurrentIndex(1);
    QCOMPARE(rows(ui->lwLOM5_12).count(label), 1);
    // Three choices of two different values give two rows.
    QCOMPARE(ui->lwLOM5_12->count(), 2);
    QListWidgetItem *row = ui->lwLOM5_12->findItems(label, Qt::MatchExactly).first();
    // A click on a row removes it, so the pointer is not used again.
    emit ui->lwLOM5_12->itemClicked(row);
    QCOMPARE(ui->lwLOM5_12->count(), 1);
    QMetaObject::invokeMethod(&w, "slotUpdateLomFromInterface");
    auto *lom = static_cast<OmbrixSCOLOMFrV1 *>(record.data());
    // The write-back stores what is in the list at that moment, so the removed value does not
    // reach the record.
    QCOMPARE(lom->obxLOMgetEducationalActivities().size(), 1);
    QVERIFY(!lom->obxLOMgetEducationalActivities().first().endsWith(QLatin1Char(';') + label));
}

void TstMediathequePushForm::contributionsRowsAndRemoval()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    auto record = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    // Entities are looked up by role and date together, so the test adds and reads them with the
    // same day.
    const QDate day(2024, 3, 1);
    QVERIFY(record->obxLOMaddLifeCycleContribution(QStringLiteral("content provider"), card("Fournisseur"), day));
    QVERIFY(record->obxLOMaddLifeCycleContribution(QStringLiteral("author"), card("Autrice"), day));
    w.obxSetLOM(record);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    QListWidgetItem *fixed = rowStartingWith(ui->lwScoLOMFR2_3, QStringLiteral("Fournisseur ("));
    QListWidgetItem *removable = rowStartingWith(ui->lwScoLOMFR2_3, QStringLiteral("Autrice ("));
    QVERIFY(fixed && removable);
    // The flag in UserRole tells whether a click may remove the row; the content provider's is
    // false.
    QCOMPARE(fixed->data(Qt::UserRole).toBool(), false);
    emit ui->lwScoLOMFR2_3->itemClicked(fixed);
    QVERIFY(rowStartingWith(ui->lwScoLOMFR2_3, QStringLiteral("Fournisseur (")));
    emit ui->lwScoLOMFR2_3->itemClicked(removable);
    QVERIFY(!rowStartingWith(ui->lwScoLOMFR2_3, QStringLiteral("Autrice (")));
    // The author is gone from the record already, before any write-back: the click changes both
    // the list and the record.
    for (const vCard &left : record->obxLOMgetLifeCycleContributionEntities(QStringLiteral("author"), day))
        QVERIFY(left.formattedName() != QStringLiteral("Autrice"));
    QMetaObject::invokeMethod(&w, "slotUpdateLomFromInterface");
    // Writing back must neither drop the fixed provider nor add it a second time.
    QCOMPARE(record->obxLOMgetLifeCycleContributionEntities(QStringLiteral("content provider"), day).size(), 1);
}

void TstMediathequePushForm::typedPersonIsTheStoredContributor()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    auto record = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    w.obxSetLOM(record);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    // A card of an earlier lookup is not the person whose name is typed.
    ui->cbEntite->obxAddVCard(card(QStringLiteral("Ancienne Recherche")));
    // Changing the text does not remove the earlier card from the box, so the contributor has to
    // follow the text and not whatever card is there.
    ui->cbEntite->setEditText(QStringLiteral("Claire Dupont"));
    ui->cbRole->setCurrentIndex(ui->cbRole->count() - 1);
    const QString role = ui->cbRole->currentText();
    ui->deDate->setDate(QDate(2025, 5, 6));
    QMetaObject::invokeMethod(ui->btnPlus2_3, "click");
    QListWidgetItem *row = rowStartingWith(ui->lwScoLOMFR2_3, QStringLiteral("Claire Dupont ("));
    QVERIFY(row);
    QCOMPARE(row->text(), QStringLiteral("Claire Dupont (%1)").arg(role));
    // The row carries the whole card as bytes in the role after UserRole; reading it back shows
    // that it belongs to the typed person and not to the earlier lookup.
    const QList<vCard> stored = vCard::fromByteArray(row->data(Qt::UserRole + 1).toByteArray());
    QVERIFY(!stored.isEmpty());
    QCOMPARE(stored.first().formattedName(), QStringLiteral("Claire Dupont"));
    QMetaObject::invokeMethod(&w, "slotUpdateLomFromInterface");
    QStringList names;
    // The box gave the role's label, while the record lists roles by key, so all of them are
    // searched on that date.
    for (const QString &key : record->obxLOMgetLifeCycleContributionRoles())
        for (const vCard &c : record->obxLOMgetLifeCycleContributionEntities(key, QDate(2025, 5, 6)))
            names << c.formattedName();
    // One name over all the roles: adding the row and writing back afterwards together store the
    // person once.
    QCOMPARE(names, QStringList{QStringLiteral("Claire Dupont")});

    // The matching card of the lookup is taken whole when the typed name is its name.
    ui->cbEntite->setEditText(QStringLiteral("Ancienne Recherche"));
    QCOMPARE(ui->cbEntite->obxGetVCardForText().formattedName(), QStringLiteral("Ancienne Recherche"));
    // A blank name adds nothing.
    ui->cbEntite->setEditText(QStringLiteral("  "));
    const int before = ui->lwScoLOMFR2_3->count();
    QMetaObject::invokeMethod(ui->btnPlus2_3, "click");
    // The count is compared, not the text, since a nameless row would be hard to look for.
    QCOMPARE(ui->lwScoLOMFR2_3->count(), before);
}

// Binding a unit adds an initiator dated today. Binding the same unit again must find that entry
// and leave it alone, or the record would gain one at each opening.
void TstMediathequePushForm::twoFillsKeepOneInitiator()
{
    QSharedPointer<OmbrixFileV1> unit = makeUnit(m_dir, QStringLiteral("initiateur"), QStringLiteral("Initiateur"));
    QVERIFY(unit);
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    w.obxSetFile(unit);
    w.obxSetFile(unit);
    const auto lom = unit->obxFileGetLOM();
    QVERIFY(lom->obxLOMgetLifeCycleContributionRoles().contains(QStringLiteral("initiator")));
    QCOMPARE(lom->obxLOMgetLifeCycleContributionEntities(QStringLiteral("initiator"), QDate::currentDate()).size(), 1);
    QCOMPARE(w.obxForm()->leLOMFR1_2->text(), QStringLiteral("Initiateur"));
}

// A switch relabels the offered and chosen values; the record keeps its keys and gains nothing.
void TstMediathequePushForm::vocabulariesFollowTheLanguage()
{
    // Checked first, because without the translation the labels would stay French and the later
    // comparisons would fail with a misleading message.
    QVERIFY(QFile::exists(QStringLiteral(OMBRIX_BINARY_DIR "/lang/grovane-dotline_en.qm")));
    // The language belongs to the whole application and outlives this test, so it is kept for the
    // switch back at the end.
    const QString before = OmbrixApplicationV1::obxApp()->language();
    switchTo(QStringLiteral("fr"));
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    auto record = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    auto *lom = static_cast<OmbrixSCOLOMFrV1 *>(record.data());
    const QDate day(2024, 3, 1);
    QVERIFY(lom->obxLOMaddEducationalPlace(QStringLiteral("en salle de classe")));
    QVERIFY(lom->obxLOMaddEducationalContext(QStringLiteral("school")));
    QVERIFY(record->obxLOMaddLifeCycleContribution(QStringLiteral("author"), card("Autrice"), day));
    w.obxSetLOM(record);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    // A contribution added in the form, under the label of its role.
    ui->cbEntite->setEditText(QStringLiteral("Claire Dupont"));
    ui->cbRole->setCurrentIndex(ui->cbRole->count() - 1);
    QMetaObject::invokeMethod(ui->btnPlus2_3, "click");
    // Roles, rows and offered values are noted before the switch; the same figures afterwards show
    // that entries were relabelled, not added.
    const QStringList roles = record->obxLOMgetLifeCycleContributionRoles();
    const int contributions = ui->lwScoLOMFR2_3->count();
    const int offered = ui->cbLOM5_14->count();
    const QString frenchPlace = rows(ui->lwLOM5_14).value(0);

    switchTo(QStringLiteral("en"));
    // Built after the switch, so its vocabularies are in English and supply the expected labels
    // for the form that was already open.
    OmbrixSCOLOMFrV1 english;
    const QString place = english.obxLOMgetEducationalPlaceVocabulary().value(QStringLiteral("en salle de classe"));
    // If both languages had the same label, the comparisons below would pass without any
    // relabelling.
    QVERIFY(place != frenchPlace);
    QCOMPARE(rows(ui->lwLOM5_14), QStringList{place});
    QCOMPARE(rows(ui->lwLOM5_6).value(0),
             english.obxLOMgetEducationalContextVocabulary().value(QStringLiteral("school")));
    // The same number of choices: the box was refilled and not extended with a second set in
    // English.
    QCOMPARE(ui->cbLOM5_14->count(), offered);
    QVERIFY(ui->cbLOM5_14->findText(place) >= 0);
    const QString author = english.obxLOMgetLifeCycleContributionRoleVocabulary().value(QStringLiteral("author"));
    QVERIFY(rowStartingWith(ui->lwScoLOMFR2_3, QStringLiteral("Autrice (%1)").arg(author)));
    QCOMPARE(ui->lwScoLOMFR2_3->count(), contributions);
    QCOMPARE(record->obxLOMgetLifeCycleContributionRoles(), roles);

    // Written back in English, the same keys.
    QMetaObject::invokeMethod(&w, "slotUpdateLomFromInterface");
    QCOMPARE(lom->obxLOMgetEducationalPlaces().size(), 1);
    // The key is itself a French phrase and must stay so under English; storing the visible label
    // instead would change the record with the language.
    QVERIFY(lom->obxLOMgetEducationalPlaces().first().endsWith(QStringLiteral("en salle de classe")));
    QCOMPARE(lom->obxLOMgetEducationalContext().size(), 1);
    QVERIFY(lom->obxLOMgetEducationalContext().first().endsWith(QStringLiteral("school")));
    QCOMPARE(record->obxLOMgetLifeCycleContributionRoles(), roles);

    switchTo(QStringLiteral("fr"));
    // The way back gives the first label again, so switching loses nothing.
    QCOMPARE(rows(ui->lwLOM5_14), QStringList{frenchPlace});
    switchTo(before);
}

void TstMediathequePushForm::titleKeywordsAndLicenceWrittenBack()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    auto record = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    record->obxLOMaddGeneralKeyword(QStringLiteral("fre"), QStringLiteral("points"));
    w.obxSetLOM(record);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    QCOMPARE(rows(ui->OmbrixMediathequePushlwMotsCles), QStringList{QStringLiteral("points")});
    ui->leLOMFR1_2->setText(QStringLiteral("  Mon titre  "));
    ui->OmbrixMediathequePushleMotCleManuel->setText(QStringLiteral("animaux"));
    // The second add button must take the typed keyword too.
    QMetaObject::invokeMethod(ui->OmbrixMediathequePushbtnAjoutMotCle_2, "click");
    ui->cbLOM6Licence->setCurrentText(QStringLiteral("cc0"));
    QMetaObject::invokeMethod(&w, "slotUpdateLomFromInterface");
    // The blanks around the typed title are not stored.
    QCOMPARE(record->obxLOMgetGeneralTitle(QStringLiteral("fre")), QStringLiteral("Mon titre"));
    QStringList keywords = record->obxLOMgetGeneralKeywords(QStringLiteral("fre"));
    // Sorted, because the test asks which keywords are stored, not in what order.
    keywords.sort();
    QCOMPARE(keywords, (QStringList{QStringLiteral("animaux"), QStringLiteral("points")}));
    // The licence has no field of its own here: it is stored as the rights description, and the
    // form reads it back from there.
    QCOMPARE(record->obxLOMgetRightsDescription(QStringLiteral("fre")), QStringLiteral("cc0"));
    // Filled again from the record, the licence comes back.
    w.obxSetLOM(record);
    QCOMPARE(ui->cbLOM6Licence->currentText(), QStringLiteral("cc0"));
}

void TstMediathequePushForm::treeShowsTheFourNomenclatures()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    // The tree is filled when the wizard is built; no record is needed.
    QTreeWidget *tree = w.obxForm()->twLOM9_1;
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *top = tree->topLevelItem(0);
    QCOMPARE(top->text(0), QStringLiteral("Objectif de classification"));
    QStringList children;
    for (int i = 0; i < top->childCount(); ++i) {
        children << top->child(i)->text(0);
        // 75 is QFont::Bold on the weight scale of Qt 5.
        QCOMPARE(top->child(i)->font(0).weight(), 75);
    }
    QCOMPARE(children,
             (QStringList{QStringLiteral("compétence"), QStringLiteral("domaine d'enseignement"),
                          QStringLiteral("niveau éducatif détaillé"), QStringLiteral("public cible détaillé")}));
    // MatchRecursive is needed for this to mean anything: without it only the single top-level
    // item would be searched.
    QVERIFY(tree->findItems(QStringLiteral("cadre pédagogique"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    // Top-level terms are italic, narrower terms upright.
    QTreeWidgetItem *langue = tree->findItems(QStringLiteral("compétence 1 - la maîtrise de la langue française"),
                                              Qt::MatchExactly | Qt::MatchRecursive)
                                  .first();
    QVERIFY(langue->font(0).italic());
    QVERIFY(!langue->child(0)->font(0).italic());
}

void TstMediathequePushForm::leafTaxonIsStoredAndReloaded()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    auto record = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    w.obxSetLOM(record);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    // Entering the page loads the record's classification, and with none stored it puts the
    // default in the list, which is why the list is cleared next.
    ui->stackedWidgetOmbrixMediathequePush->setCurrentWidget(ui->widgetOmbrixMediathequePushPageLOM9);
    ui->lwLOM9_1selection->clear(); // the default competence
    QTreeWidget *tree = ui->twLOM9_1;
    const QString langue = QStringLiteral("compétence 1 - la maîtrise de la langue française");
    emit tree->itemDoubleClicked(tree->findItems(langue, Qt::MatchExactly | Qt::MatchRecursive).first(), 0);
    // This term has narrower terms below it; a double click on such a node must not select it.
    QCOMPARE(ui->lwLOM9_1selection->count(), 0);
    emit tree->itemDoubleClicked(
        tree->findItems(QStringLiteral("écrire"), Qt::MatchExactly | Qt::MatchRecursive).first(), 0);
    QCOMPARE(ui->lwLOM9_1selection->count(), 1);
    QListWidgetItem *row = ui->lwLOM9_1selection->item(0);
    // The path starts at the nomenclature and leaves out the tree's top node, "Objectif de
    // classification".
    const QString path = QStringLiteral("compétence/") + langue + QStringLiteral("/écrire");
    QCOMPARE(row->text(), QStringLiteral("écrire"));
    QCOMPARE(row->toolTip(), path);
    // The row shows the short term but carries its identifier, which is what the record needs.
    QCOMPARE(row->data(Qt::WhatsThisRole).toString(), QStringLiteral("scolomfr-voc-016-num-0012"));

    // Leaving the page is what stores the selection; the list is emptied then and filled from the
    // record on the next visit.
    ui->stackedWidgetOmbrixMediathequePush->setCurrentIndex(0);
    QCOMPARE(ui->lwLOM9_1selection->count(), 0);
    const OmbrixLOMClassifications table = record->obxLOMgetClassifications();
    QCOMPARE(table.size(), 1);
    // The table has two levels: the outer entry holds a map from source to taxa. One chosen leaf
    // must give one entry at both levels.
    const auto sources = table.constBegin().value();
    QCOMPARE(sources.size(), 1);
    QVERIFY(sources.constBegin().value().contains(QStringLiteral("scolomfr-voc-016-num-0012")));
    QVERIFY(sources.constBegin().key().contains(QStringLiteral("scolomfr-voc-016")));

    ui->stackedWidgetOmbrixMediathequePush->setCurrentWidget(ui->widgetOmbrixMediathequePushPageLOM9);
    QCOMPARE(ui->lwLOM9_1selection->count(), 1);
    QCOMPARE(ui->lwLOM9_1selection->item(0)->text(), QStringLiteral("écrire"));
    // The full path is back as well, not only the term's own text.
    QCOMPARE(ui->lwLOM9_1selection->item(0)->toolTip(), path);
}

void TstMediathequePushForm::emptyClassificationPreselectsTheDefaultOnce()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    auto record = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    w.obxSetLOM(record);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    const QString expected = QStringLiteral("domaine 1 - s'approprier un environnement informatique de travail");
    // The first round stores the default on leaving, so the second finds it in the record. It must
    // then appear once, not once from the record and once more as the default.
    for (int round = 0; round < 2; ++round) {
        ui->stackedWidgetOmbrixMediathequePush->setCurrentWidget(ui->widgetOmbrixMediathequePushPageLOM9);
        QCOMPARE(rows(ui->lwLOM9_1selection), QStringList{expected});
        ui->stackedWidgetOmbrixMediathequePush->setCurrentIndex(1);
    }
    // Every row removed: the record's classification is empty and the default comes back.
    ui->stackedWidgetOmbrixMediathequePush->setCurrentWidget(ui->widgetOmbrixMediathequePushPageLOM9);
    emit ui->lwLOM9_1selection->itemClicked(ui->lwLOM9_1selection->item(0));
    // Leaving with an empty list has to clear what the earlier visits stored; otherwise the
    // removed row would return from the record.
    ui->stackedWidgetOmbrixMediathequePush->setCurrentIndex(1);
    QVERIFY(record->obxLOMgetClassifications().isEmpty());
    ui->stackedWidgetOmbrixMediathequePush->setCurrentWidget(ui->widgetOmbrixMediathequePushPageLOM9);
    QCOMPARE(rows(ui->lwLOM9_1selection), QStringList{expected});
}

void TstMediathequePushForm::nextUnitKeepsItsClassification()
{
    Wizard w(nullptr, QStringLiteral("mediatheque"));
    auto first = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    w.obxSetLOM(first);
    Ui::OmbrixMediathequePushV1 *ui = w.obxForm();
    // The teacher left the wizard on the classification page; the next unit comes in.
    ui->stackedWidgetOmbrixMediathequePush->setCurrentWidget(ui->widgetOmbrixMediathequePushPageLOM9);
    auto next = QSharedPointer<OmbrixLOMV1>(new OmbrixSCOLOMFrV1);
    // The stored path, "compétence 1/écrire", is not the one the tree shows for this identifier.
    // The row expected at the end is still "écrire".
    QVERIFY(next->obxLOMaddClassification(QStringLiteral("competency"),
                                          {{QStringLiteral("fre"), {QStringLiteral("scolomfr-voc-016")}}},
                                          QStringLiteral("scolomfr-voc-016-num-0012"),
                                          {{QStringLiteral("fre"), {QStringLiteral("compétence 1/écrire")}}}));
    // Binding a record returns the form to page 0, and leaving the classification page stores its
    // list. The rows of the first unit, here the default, must not be written into the next one on
    // the way.
    w.obxSetLOM(next);
    QCOMPARE(ui->stackedWidgetOmbrixMediathequePush->currentIndex(), 0);
    // A second entry here would be the first unit's default, carried over by the page change.
    QCOMPARE(next->obxLOMgetClassifications().size(), 1);
    ui->stackedWidgetOmbrixMediathequePush->setCurrentWidget(ui->widgetOmbrixMediathequePushPageLOM9);
    // Only the unit's own term is shown; the default is for records without a classification.
    QCOMPARE(rows(ui->lwLOM9_1selection), QStringList{QStringLiteral("écrire")});
}

// As the class is defined in this .cpp file, its moc output is included below.
PUSH_TEST_MAIN(TstMediathequePushForm)
#include "tst_mediathequepushform.moc"
