// The upload exchange of the wizard against the stand-in's "/Xupload.php".
#include "pushtesthelpers.h"

#include <ombrixmediathequepushv1.h>
#include <ombrixmediathequepushv1ui.h>
#include <ombrixmessageboxv1.h>
#include <ombrixsearchkeywordslineedit.h>
#include <ombrixsitesettingsv1.h>
#include <standin.h>

#include <QCryptographicHash>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {
// The title, description and language in everyOpeningStartsAfresh are all written under this one
// code, so that they describe the unit in the same language.
const QString kFre = QStringLiteral("fre");
}

class TstMediathequePushUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void publishesANewResource();
    void missingIdentifierStopsWithAMessage_data();
    void missingIdentifierStopsWithAMessage();
    void identifierForm_data();
    void identifierForm();
    void statusGivesTheResult_data();
    void statusGivesTheResult();
    void refusedUploadIsReportedAndNotSaved();
    void faultLeavesTheWizardUsable();
    void updatesSendOneCall_data();
    void updatesSendOneCall();
    void publicServicesNeverGetCredentials();
    void everyOpeningStartsAfresh_data();
    void everyOpeningStartsAfresh();

private:
    QJsonArray uploads() { return standinJson(QStringLiteral("__uploads")); }
    int messageBoxes() const;
    // Shared by the tests as the place where makeUnit works; the functions use different unit
    // names, and the folder goes with the test object.
    QTemporaryDir m_dir;
};

int TstMediathequePushUpload::messageBoxes() const
{
    // Goes through allWidgets() so that a box with a parent is counted too. isVisible() is false
    // for a child of a hidden window, so a box counts when it is really shown.
    int count = 0;
    for (QWidget *w : QApplication::allWidgets())
        if (qobject_cast<OmbrixMessageBoxV1 *>(w) && w->isVisible())
            ++count;
    return count;
}

void TstMediathequePushUpload::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which could not build their units
    // without the folder.
    QVERIFY(m_dir.isValid());
    // Signing on once is enough for the whole run; publicServicesNeverGetCredentials needs it,
    // since without a session there would be no credentials to hold back.
    signOn();
}

void TstMediathequePushUpload::init()
{
    // Done before a test rather than after it, so that calls left by a test that stopped halfway
    // do not count in the next one. Exact counts, such as the 2 calls of a new publication, depend
    // on this.
    standinGet(QStringLiteral("__clear"));
}

void TstMediathequePushUpload::cleanup()
{
    // Runs after a failed test as well. A box left open would be counted by messageBoxes() in the
    // next test, which waits for exactly 1.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<OmbrixMessageBoxV1 *>(w))
            w->close();
}

void TstMediathequePushUpload::publishesANewResource()
{
    // The capital, the accents and the blanks of the title are there for the address checked
    // below, where "Été à la mer" becomes "ete-a-la-mer".
    QSharedPointer<OmbrixFileV1> unit = makeUnit(m_dir, QStringLiteral("mon-module"), QStringLiteral("Été à la mer"));
    QVERIFY(unit);
    // Kept because the unit is packed elsewhere for the upload; the end of the test checks that it
    // has its own package name back.
    const QString unitPackage = unit->obxFileGetFileName();
    // (other runs may have left one there: what counts is that this one writes none)
    const QFileInfo shared(QDir::temp().filePath(QStringLiteral("mon-module.obx")));
    // An absent file gives a null date both here and at the end, so "absent before and after"
    // compares equal, while a file created or rewritten in between does not.
    const QDateTime sharedBefore = shared.exists() ? shared.lastModified() : QDateTime();
    OmbrixMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
    wizard.obxSetFile(unit);
    // The spies are set up before the click, as they record nothing emitted before they exist.
    QSignalSpy uploaded(&wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
    QSignalSpy result(&wizard, &OmbrixMediathequePushV1::signalMediathequePushResult);
    // The package as it leaves: read while the call is under way, before the answer.
    QByteArray content;
    const QString packing = OmbrixMediathequePushV1::obxPackingFolder() + QStringLiteral("/mon-module.obx");
    QTimer watch;
    // Fires during uploaded.wait(), when the event loop runs, which is the one time the packed
    // file is there to be read.
    connect(&watch, &QTimer::timeout, [&] {
        QFile packed(packing);
        // Reads one time, and not before the file has 1000 bytes, which passes over a file just
        // created. A partial read would show up below as a different size and MD5.
        if (content.isEmpty() && packed.open(QIODevice::ReadOnly) && packed.size() > 999)
            content = packed.readAll();
    });
    // With an interval of 0 the timer fires at each turn of the event loop, which gives the best
    // chance to meet the short-lived file.
    watch.start(0);
    // click() does nothing on a disabled button, so this also requires that obxSetFile has left
    // the upload button enabled.
    QMetaObject::invokeMethod(wizard.obxForm()->btnOmbrixMediathequePushUpload, "click");
    // wait() succeeds on a signal emitted while it waits, so the exchange has to end after the
    // click has returned, not inside it.
    QVERIFY(uploaded.wait(30000));
    watch.stop();
    // The same value that obxStatusResult gives for "201 Created".
    QCOMPARE(uploaded.first().first().toInt(), 1);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(0).toBool(), true);
    // The second argument is the failure message; it is empty on success and filled in the tests
    // of refused uploads and missing identifiers.
    QCOMPARE(result.first().at(1).toString(), QString());

    const QString base = OmbrixMediathequePushV1::obxIdentifierBase(OmbrixMediathequePushV1::obxMediatheque);
    QCOMPARE(unit->obxFileGetLOM()->obxLOMgetGeneralIdentifierEntry(), base + QStringLiteral("42-ete-a-la-mer"));
    QCOMPARE(unit->obxFileGetLOM()->obxLOMgetGeneralIdentifierCatalog(), QStringLiteral("URI"));
    QCOMPARE(unit->obxFileGetURI(), base + QStringLiteral("42-ete-a-la-mer"));

    const QJsonArray calls = uploads();
    // The order matters: the first call fetches the identifier that the second one needs for its
    // file name and record.
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).toObject().value("method").toString(), QStringLiteral("obx.getNewURI"));
    const QJsonObject file = calls.at(1).toObject();
    QCOMPARE(file.value("method").toString(), QStringLiteral("obx.setFile"));
    QCOMPARE(file.value("params").toInt(), 1);
    // The identifier is added to the package name: "mon-module" and 42 give "mon-module-42.obx",
    // so two units with the same name stay apart.
    QCOMPARE(file.value("DOCUMENT_FICHIER_NOM").toString(), QStringLiteral("mon-module-42.obx"));
    QCOMPARE(file.value("DOCUMENT_TITRE").toString(), QStringLiteral("Été à la mer"));
    QCOMPARE(file.value("DOCUMENT_MIME").toString(), QStringLiteral("application/ombrix"));
    QCOMPARE(file.value("LIST_MATIERES").toString(), QStringLiteral("test"));
    // A new resource has no address to replace; updatesSendOneCall checks that updates do send
    // this field.
    QVERIFY(!file.contains("DOCUMENT_URI"));
    // Split at the commas first, so that the application name must be a whole keyword and not a
    // part of a longer one.
    QVERIFY(file.value("DOCUMENT_KEYWORD").toString().split(',').contains(QCoreApplication::applicationName()));
    // What arrived is the packed unit, whole: its MD5 as sent and as computed over the decoded bytes.
    QVERIFY(!content.isEmpty());
    QCOMPARE(file.value("DOCUMENT_FICHIER_CONTENT_size").toInt(), content.size());
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
    QCOMPARE(file.value("DOCUMENT_MD5").toString(), md5);
    QCOMPARE(file.value("DOCUMENT_FICHIER_CONTENT_md5").toString(), md5);
    // Packed in the user's own folder, out of the shared temporary one, and gone once sent:
    // the unit is again its own package.
    QCOMPARE(QFileInfo(OmbrixMediathequePushV1::obxPackingFolder()).permissions() & 0x0077, QFile::Permissions());
    // The folder must be empty again, or a later run could read an old package in place of its
    // own.
    QVERIFY(QDir(OmbrixMediathequePushV1::obxPackingFolder()).isEmpty());
    QFileInfo sharedAfter(shared.absoluteFilePath());
    QCOMPARE(sharedAfter.exists() ? sharedAfter.lastModified() : QDateTime(), sharedBefore);
    QCOMPARE(unit->obxFileGetFileName(), unitPackage);
    // The record sent inside the unit carries its identifier and an initiator.
    QVERIFY(unit->obxFileGetLOM()->obxLOMgetLifeCycleContributionRoles().contains(QStringLiteral("initiator")));

    const QString log = wizard.obxForm()->teOmbrixMediathequePushLog->toPlainText();
    QVERIFY(log.startsWith(QStringLiteral("1. On demande une URI a 127.0.0.1")));
    QVERIFY(log.contains(QStringLiteral("2. Réponse de la médiathèque à la demande d'URI")));
    QVERIFY(log.contains(QStringLiteral("4. Sauvegarde du fichier .obx avec cette URI dans la partie LOM.")));
    // The status, the "oui" and the message of the answer each stand on a line of their own in the
    // log.
    QVERIFY(log.contains(QStringLiteral("201 Created\noui\nbien reçu")));
    QVERIFY(wizard.obxForm()->frmOmbrixMediathequePushPrecedentSuivant->isEnabled());
    // Upload stays off after a success, so a second click cannot publish the same unit twice,
    // while the page buttons work again. Handing over a unit with obxSetFile turns it on again, as
    // everyOpeningStartsAfresh shows.
    QVERIFY(!wizard.obxForm()->btnOmbrixMediathequePushUpload->isEnabled());
    // overrideCursor() is null when no override is left, so each waiting cursor that was set has
    // been taken back.
    QVERIFY(!QApplication::overrideCursor());
}

void TstMediathequePushUpload::missingIdentifierStopsWithAMessage_data()
{
    QTest::addColumn<QString>("uri");
    QTest::newRow("zero") << QStringLiteral("0");
    // Decodes to two blanks, a 0 and a blank. It is not equal to "0", yet must be refused in the
    // same way.
    QTest::newRow("zero with blanks") << QStringLiteral("%20%200%20");
    QTest::newRow("empty") << QStringLiteral("%20");
    QTest::newRow("not a struct") << QStringLiteral("nostruct");
    // Only the form the media library hands out goes into the record and the file name.
    QTest::newRow("2 MB long") << QStringLiteral("long");
    // Decodes to "../../x/y", a line break and "<b>z</b>": path parts, a control character and
    // tags in a single identifier.
    QTest::newRow("folders, line break, markup") << QStringLiteral("..%2F..%2Fx%2Fy%0A%3Cb%3Ez%3C%2Fb%3E");
}

void TstMediathequePushUpload::missingIdentifierStopsWithAMessage()
{
    QFETCH(QString, uri);
    // The value is joined to the query as it is, which is why the rows give it already
    // percent-encoded.
    standinGet(QStringLiteral("__set?uploaduri=") + uri);
    QSharedPointer<OmbrixFileV1> unit = makeUnit(m_dir, QStringLiteral("sans-uri"), QStringLiteral("Sans URI"));
    QVERIFY(unit);
    OmbrixMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
    wizard.obxSetFile(unit);
    QSignalSpy uploaded(&wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
    QSignalSpy result(&wizard, &OmbrixMediathequePushV1::signalMediathequePushResult);
    QMetaObject::invokeMethod(wizard.obxForm()->btnOmbrixMediathequePushUpload, "click");
    // The uploaded signal does not come on this path, so the test waits for the message box that
    // ends it.
    QTRY_COMPARE_WITH_TIMEOUT(messageBoxes(), 1, 20000);
    QCOMPARE(uploads().size(), 1); // the identifier request only: nothing sent under a shared name
    QCOMPARE(uploaded.count(), 0);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(0).toBool(), false);
    QVERIFY(!result.first().at(1).toString().isEmpty());
    // A refused identifier must leave no trace: neither the file's address nor the record's entry
    // is set, so the unit can be published later as a new one.
    QVERIFY(unit->obxFileGetURI().isEmpty());
    QVERIFY(!wizard.obxForm()->teOmbrixMediathequePushLog->toPlainText().contains(QStringLiteral("<b>")));
    QVERIFY(unit->obxFileGetLOM()->obxLOMgetGeneralIdentifierEntry().isEmpty());
    QVERIFY(wizard.obxForm()->frmOmbrixMediathequePushPrecedentSuivant->isEnabled());
    // Unlike after a success, upload is on again, so that the user can retry without reopening the
    // wizard.
    QVERIFY(wizard.obxForm()->btnOmbrixMediathequePushUpload->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
}

void TstMediathequePushUpload::identifierForm_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<bool>("valid");
    QTest::newRow("digits") << QStringLiteral("42") << true;
    QTest::newRow("token") << QStringLiteral("a1-B_2.c") << true;
    // Builds a string of as many sevens as the cap allows. With the next row, which has one more,
    // it shows that the cap itself is still accepted.
    QTest::newRow("at the length cap") << QString(OmbrixMediathequePushV1::kMaxIdentifierLength, QLatin1Char('7'))
                                       << true;
    QTest::newRow("over the cap") << QString(OmbrixMediathequePushV1::kMaxIdentifierLength + 1, QLatin1Char('7'))
                                  << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("none handed out") << QStringLiteral("0") << false;
    QTest::newRow("climbing folders") << QStringLiteral("../../x/y") << false;
    // A dot is allowed inside, as in "a1-B_2.c", but not twice in a row nor, in the next row, at
    // the start.
    QTest::newRow("two dots") << QStringLiteral("a..b") << false;
    QTest::newRow("hidden") << QStringLiteral(".a") << false;
    QTest::newRow("line break") << QStringLiteral("4\n2") << false;
    QTest::newRow("markup") << QStringLiteral("<b>1</b>") << false;
    QTest::newRow("blank inside") << QStringLiteral("4 2") << false;
    // Letters are limited to plain ASCII ones; a test with QChar::isLetter() would let this row
    // through.
    QTest::newRow("accent") << QStringLiteral("été") << false;
}

void TstMediathequePushUpload::identifierForm()
{
    QFETCH(QString, identifier);
    QFETCH(bool, valid);
    QCOMPARE(OmbrixMediathequePushV1::obxIsValidIdentifier(identifier), valid);
}

void TstMediathequePushUpload::statusGivesTheResult_data()
{
    // The status comes with its text, as in "201 Created", or as a bare code; both forms must be
    // understood.
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("result");
    QTest::newRow("201") << QStringLiteral("201 Created") << 1;
    QTest::newRow("404") << QStringLiteral("404") << -1;
    QTest::newRow("500") << QStringLiteral("500") << -1;
    // 0 means neither accepted nor refused: a redirect is no error code, but does not say that the
    // file was stored. An empty status falls in the same case.
    QTest::newRow("302") << QStringLiteral("302") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TstMediathequePushUpload::statusGivesTheResult()
{
    QFETCH(QString, status);
    QFETCH(int, result);
    QCOMPARE(OmbrixMediathequePushV1::obxStatusResult(status), result);
}

void TstMediathequePushUpload::refusedUploadIsReportedAndNotSaved()
{
    // Leaves the identifier request alone and changes the status of the answer to the file, so the
    // exchange gets as far as the sending.
    standinGet(QStringLiteral("__set?uploadstatus=403%20Forbidden"));
    QSharedPointer<OmbrixFileV1> unit = makeUnit(m_dir, QStringLiteral("refus"), QStringLiteral("Refus"));
    OmbrixMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
    wizard.obxSetFile(unit);
    QSignalSpy uploaded(&wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
    QSignalSpy result(&wizard, &OmbrixMediathequePushV1::signalMediathequePushResult);
    QMetaObject::invokeMethod(wizard.obxForm()->btnOmbrixMediathequePushUpload, "click");
    // The signal does come here, since the file was sent and answered; a missing identifier or a
    // fault ends the exchange without it.
    QVERIFY(uploaded.wait(30000));
    QCOMPARE(uploaded.first().first().toInt(), -1);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(0).toBool(), false);
    // The message must carry the status code, so that the user can tell which refusal it was.
    QVERIFY(result.first().at(1).toString().contains(QStringLiteral("403")));
    // Polled rather than compared at once, because the box may open after the signal is emitted.
    QTRY_COMPARE(messageBoxes(), 1);
    QVERIFY(wizard.obxForm()->frmOmbrixMediathequePushPrecedentSuivant->isEnabled());
    // The packed copy is removed after a refusal too, not just after a success.
    QVERIFY(QDir(OmbrixMediathequePushV1::obxPackingFolder()).isEmpty());
}

void TstMediathequePushUpload::faultLeavesTheWizardUsable()
{
    standinGet(QStringLiteral("__set?upload=fault"));
    QSharedPointer<OmbrixFileV1> unit = makeUnit(m_dir, QStringLiteral("panne"), QStringLiteral("Panne"));
    OmbrixMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
    wizard.obxSetFile(unit);
    QSignalSpy uploaded(&wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
    QSignalSpy quit(&wizard, &OmbrixMediathequePushV1::signalMediathequePushCloseOrHide);
    QSignalSpy result(&wizard, &OmbrixMediathequePushV1::signalMediathequePushResult);
    QMetaObject::invokeMethod(wizard.obxForm()->btnOmbrixMediathequePushUpload, "click");
    // With no uploaded signal to wait for, the page buttons coming back mark the end. The result
    // is counted right after without waiting, so it must have been emitted by then.
    QTRY_VERIFY_WITH_TIMEOUT(wizard.obxForm()->frmOmbrixMediathequePushPrecedentSuivant->isEnabled(), 20000);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first().at(0).toBool(), false);
    QVERIFY(wizard.obxForm()->btnOmbrixMediathequePushUpload->isEnabled());
    QCOMPARE(uploaded.count(), 0);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(QDir(OmbrixMediathequePushV1::obxPackingFolder()).isEmpty());
    // Quitting must still work after a fault. The click runs directly in this thread, so the
    // signal can be counted on the next line.
    QMetaObject::invokeMethod(wizard.obxForm()->btnOmbrixMediathequePushQuit, "click");
    QCOMPARE(quit.count(), 1);
}

void TstMediathequePushUpload::updatesSendOneCall_data()
{
    QTest::addColumn<QString>("fileUri");
    QTest::addColumn<QString>("lomUri");
    QTest::addColumn<QString>("method");
    // The address expected in DOCUMENT_URI: the file's when it is alone, the record's when both
    // are given, so 8-b and not 7-a in the second row.
    QTest::addColumn<QString>("documentUri");
    QTest::newRow("file") << QStringLiteral("http://x/URI/7-a") << QString() << QStringLiteral("obx.updateFile")
                          << QStringLiteral("http://x/URI/7-a");
    // With both identifiers, only the metadata goes.
    QTest::newRow("both") << QStringLiteral("http://x/URI/7-a") << QStringLiteral("http://x/URI/8-b")
                          << QStringLiteral("obx.updateFileLOM") << QStringLiteral("http://x/URI/8-b");
}

void TstMediathequePushUpload::updatesSendOneCall()
{
    QFETCH(QString, fileUri);
    QFETCH(QString, lomUri);
    QFETCH(QString, method);
    QFETCH(QString, documentUri);
    // Capitals, accent and blanks in the package name test how it is simplified: "Mise À Jour"
    // must arrive as "mise-a-jour.obx".
    QSharedPointer<OmbrixFileV1> unit = makeUnit(m_dir, QStringLiteral("Mise À Jour"), QStringLiteral("Mise à jour"));
    OmbrixMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
    wizard.obxSetFile(unit);
    // Has to precede the click: knowing an address is what turns the upload from a new publication
    // into an update.
    wizard.obxSetUpdateFileURI(fileUri);
    // The first row must run without any call to this setter, as for a unit whose record has no
    // address to update.
    if (!lomUri.isEmpty())
        wizard.obxSetUpdateLomURI(lomUri);
    QSignalSpy uploaded(&wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
    QMetaObject::invokeMethod(wizard.obxForm()->btnOmbrixMediathequePushUpload, "click");
    QVERIFY(uploaded.wait(30000));
    const QJsonArray calls = uploads();
    // One call and not two: the address is known, so no identifier is requested first.
    QCOMPARE(calls.size(), 1);
    const QJsonObject call = calls.at(0).toObject();
    QCOMPARE(call.value("method").toString(), method);
    QCOMPARE(call.value("DOCUMENT_URI").toString(), documentUri);
    const QString log = wizard.obxForm()->teOmbrixMediathequePushLog->toPlainText();
    if (lomUri.isEmpty()) {
        // No identifier is added to the name here, unlike "mon-module-42.obx" for a new resource.
        QCOMPARE(call.value("DOCUMENT_FICHIER_NOM").toString(), QStringLiteral("mise-a-jour.obx"));
        QVERIFY(log.contains(QStringLiteral("Sauvegarde du fichier avant upload.")));
    } else {
        // The record travels as text, and the accent of its title must arrive intact.
        QVERIFY(call.value("LOM_FICHIER_CONTENT").toString().contains(QStringLiteral("Mise à jour")));
        QVERIFY(log.startsWith(QStringLiteral("Upload du fichier LOM en cours ...")));
    }
}

void TstMediathequePushUpload::publicServicesNeverGetCredentials()
{
    using OmbrixSiteSettingsV1::keywordServiceBase;
    using OmbrixSiteSettingsV1::pictureCacheBase;
    // The upload address must be accepted. Without this check, a function that refused any address
    // would pass the two checks that follow.
    QVERIFY(OmbrixNetworkAccessManagerV1::obxIsTrustedService(
        QUrl(OmbrixMediathequePushV1::obxUploadEndpoint(OmbrixMediathequePushV1::obxMediatheque))));
    QVERIFY(!OmbrixNetworkAccessManagerV1::obxIsTrustedService(QUrl(keywordServiceBase() + QStringLiteral("x"))));
    // The picture cache's own address (tests may point it at the stand-in) is no service.
    const QByteArray cache = qgetenv("OMBRIX_PICTURE_CACHE_URL");
    qunsetenv("OMBRIX_PICTURE_CACHE_URL");
    QVERIFY(!OmbrixNetworkAccessManagerV1::obxIsTrustedService(QUrl(pictureCacheBase() + QStringLiteral("512/a.jpg"))));
    qputenv("OMBRIX_PICTURE_CACHE_URL", cache);

    // Signed on, a keyword search that the service challenges is not answered with credentials.
    OmbrixSearchKeywordsLineEdit field;
    QSignalSpy downloaded(&field, &OmbrixSearchKeywordsLineEdit::obxSignalKeywordsDownloaded);
    field.setText(QStringLiteral("authentifie"));
    QTest::keyClick(&field, Qt::Key_Return);
    // The signal also comes when the search fails, with an empty list, so the field does not stay
    // waiting.
    QVERIFY(downloaded.wait(20000));
    QVERIFY(field.obxGetKeywordsDownloaded().isEmpty());
    int seen = 0;
    // Goes through the recorded requests and keeps those whose path belongs to the keyword
    // service.
    for (const QJsonValue &value : standinJson(QStringLiteral("__requests"))) {
        const QJsonObject request = value.toObject();
        if (!request.value("path").toString().contains(QStringLiteral("vocabRameau")))
            continue;
        ++seen;
        // A field that is absent reads as an empty string, so this holds for a request without the
        // header.
        QCOMPARE(request.value("authorization").toString(), QString());
    }
    // Exactly 1 proves two things: the loop did check a request, and the challenge was not
    // followed by a second attempt.
    QCOMPARE(seen, 1);
}

void TstMediathequePushUpload::everyOpeningStartsAfresh_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("English") << QStringLiteral("en");
}

// Two publications in one run, as the editor opens the wizard: each opening shows page 1
// with its own buttons and the unit's metadata as they are now, and publishes.
void TstMediathequePushUpload::everyOpeningStartsAfresh()
{
    QFETCH(QString, language);
    // Without the translation the English row could run in French and pass without testing
    // anything new.
    QVERIFY(QFile::exists(QStringLiteral(OMBRIX_BINARY_DIR "/lang/grovane-dotline_en.qm")));
    // The language belongs to the whole application, so it is kept here and put back at the end.
    const QString before = OmbrixApplicationV1::obxApp()->language();
    switchTo(language);
    QSharedPointer<OmbrixFileV1> unit =
        makeUnit(m_dir, QStringLiteral("deux-fois-") + language, QStringLiteral("Deux fois"));
    QVERIFY(unit);
    // One wizard serves both rounds, so whatever the first publication leaves behind is still
    // there when the second begins.
    OmbrixMediathequePushV1 wizard(nullptr, QStringLiteral("mediatheque"));
    Ui::OmbrixMediathequePushV1 *ui = wizard.obxForm();
    QStackedWidget *pages = ui->stackedWidgetOmbrixMediathequePush;
    QSignalSpy uploaded(&wizard, &OmbrixMediathequePushV1::signalMediathequePushFileUploaded);
    for (int round = 1; round <= 2; ++round) {
        const QString description = QStringLiteral("Description n°%1").arg(round);
        // The round number in the title and the description makes a value left from the first
        // round visible in the second.
        unit->obxFileGetLOM()->obxLOMsetGeneralTitle(kFre, QStringLiteral("Titre n°%1").arg(round));
        unit->obxFileGetLOM()->obxLOMsetGeneralDescription(kFre, description);
        unit->obxFileGetLOM()->obxLOMsetGeneralLanguage(kFre);
        // In the second round this wizard has already been taken to its last page and has
        // published. Handing over the unit must bring back page 1, the buttons and the new
        // metadata.
        wizard.obxSetFile(unit);
        wizard.show();
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY2(!ui->btnOmbrixMediathequePushPrecedent->isEnabled(), qPrintable(QString::number(round)));
        QVERIFY(ui->btnOmbrixMediathequePushSuivant->isEnabled());
        QCOMPARE(ui->leLOMFR1_2->text(), QStringLiteral("Titre n°%1").arg(round));
        QCOMPARE(ui->teSCOLOMFR1_4->toPlainText(), description);
        // One click less than there are pages: with 4 pages, 3 clicks lead from index 0 to 3. A
        // disabled button ignores the click, which the index check then reveals.
        for (int page = 1; page < pages->count(); ++page)
            QMetaObject::invokeMethod(ui->btnOmbrixMediathequePushSuivant, "click");
        QCOMPARE(pages->currentIndex(), pages->count() - 1);
        QVERIFY(ui->btnOmbrixMediathequePushUpload->isEnabled());
        QMetaObject::invokeMethod(ui->btnOmbrixMediathequePushUpload, "click");
        // The spy keeps counting over both rounds, so the expected count equals the round number,
        // and last() below is the current one.
        QTRY_COMPARE_WITH_TIMEOUT(uploaded.count(), round, 30000);
        QCOMPARE(uploaded.last().first().toInt(), 1);
        // what went is what the form showed
        QJsonObject sent;
        // Passes over the identifier request and keeps the last file sent.
        for (const QJsonValue &v : uploads())
            if (v.toObject().value("method").toString() == QLatin1String("obx.setFile"))
                sent = v.toObject();
        QCOMPARE(sent.value("DOCUMENT_DESCRIPTIF").toString(), description);
        QMetaObject::invokeMethod(ui->btnOmbrixMediathequePushQuit, "click");
        // Hidden here whatever the Quit click has done, so that the next show() is a real opening.
        wizard.hide();
        // init() does not run between two rounds, so the record is cleared here; otherwise a file
        // from the first round could stand for one that the second did not send.
        standinGet(QStringLiteral("__clear"));
    }
    switchTo(before);
}

PUSH_TEST_MAIN(TstMediathequePushUpload)
#include "tst_mediathequepushupload.moc"
