// The suffix to MIME type table and its lookup.
#include <ombrixmimetypes.h>

#include <QtTest>

// Checks that a bare file suffix is turned into a MIME type, and that the table behind the lookup
// keeps its size and shape. lookup() runs once per row of lookup_data(), comparing
// mimeTypeForSuffix() with the expected type, where "inconnu" is the answer for a suffix that is
// not found. table() looks at the whole contents instead, which also covers a key the lookup does
// not reach.
class TestMimeTypes : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void table();
};

void TestMimeTypes::lookup_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("type");

    // The one use that matters: JPEG pictures are recognised in any case, nothing else is.
    QTest::newRow("jpg") << "jpg"
                         << "image/jpeg";
    QTest::newRow("JPG") << "JPG"
                         << "image/jpeg";
    QTest::newRow("Jpeg") << "Jpeg"
                          << "image/jpeg";
    QTest::newRow("jPe") << "jPe"
                         << "image/jpeg";
    QTest::newRow("PNG") << "PNG"
                         << "image/png";
    QTest::newRow("mp3") << "mp3"
                         << "audio/mpeg";
    QTest::newRow("ogg") << "ogg"
                         << "audio/ogg";
    QTest::newRow("wav") << "wav"
                         << "audio/x-wav";
    QTest::newRow("zip") << "zip"
                         << "application/zip";
    QTest::newRow("odt") << "odt"
                         << "application/vnd.oasis.opendocument.text";
    QTest::newRow("eps2") << "eps2"
                          << "application/postscript";
    QTest::newRow("js") << "js"
                        << "application/javascript";
    // Text that is not a bare suffix, and suffixes the table lacks.
    QTest::newRow("leading dot") << ".jpg"
                                 << "inconnu";
    // Blanks are not trimmed: " jpg" and "jpg " both miss although "jpg" is known.
    QTest::newRow("blank before") << " jpg"
                                  << "inconnu";
    QTest::newRow("blank after") << "jpg "
                                 << "inconnu";
    // An empty suffix gets the same answer as an unknown one, not an empty string.
    QTest::newRow("empty") << ""
                           << "inconnu";
    QTest::newRow("obx") << "obx"
                         << "inconnu";
    QTest::newRow("obd") << "obd"
                         << "inconnu";
    QTest::newRow("obf") << "obf"
                         << "inconnu";
    QTest::newRow("gz") << "gz"
                        << "inconnu";
    // Suffixes inserted twice keep the later type.
    QTest::newRow("sh") << "sh"
                        << "text/x-sh";
    QTest::newRow("csh") << "csh"
                         << "text/x-csh";
    QTest::newRow("tcl") << "tcl"
                         << "text/x-tcl";
    QTest::newRow("cpt") << "cpt"
                         << "image/x-corelphotopaint";
    QTest::newRow("spl") << "spl"
                         << "application/x-futuresplash";
    QTest::newRow("m3u") << "m3u"
                         << "audio/x-mpegurl";
    QTest::newRow("ra") << "ra"
                        << "audio/x-realaudio";
    QTest::newRow("wrl") << "wrl"
                         << "x-world/x-vrml";
    QTest::newRow("vrml") << "vrml"
                          << "x-world/x-vrml";
    QTest::newRow("ent") << "ent"
                         << "chemical/x-pdb";
    QTest::newRow("asn") << "asn"
                         << "chemical/x-ncbi-asn1-spec";
    QTest::newRow("sdf") << "sdf"
                         << "chemical/x-mdl-sdfile";
    // Types given explicitly, and values that keep their capitals.
    QTest::newRow("stl") << "stl"
                         << "application/sla";
    QTest::newRow("smi") << "smi"
                         << "application/smil";
    QTest::newRow("mif") << "mif"
                         << "application/x-mif";
    QTest::newRow("pcf") << "pcf"
                         << "application/x-font";
    // The table does hold the key pcf.Z, as table() checks, but suffixes are matched in lower
    // case, so this key with its capital is found in neither spelling.
    QTest::newRow("pcf.Z") << "pcf.Z"
                           << "inconnu";
    QTest::newRow("pcf.z") << "pcf.z"
                           << "inconnu";
    QTest::newRow("ts") << "ts"
                        << "video/MP2T";
    // Case is ignored in the suffix but kept in the type: TS finds the entry of ts and the answer
    // is still video/MP2T.
    QTest::newRow("TS") << "TS"
                        << "video/MP2T";
    QTest::newRow("m3u8") << "m3u8"
                          << "application/x-mpegURL";
    QTest::newRow("b") << "b"
                       << "chemical/x-molconn-Z";
    QTest::newRow("xlsm") << "xlsm"
                          << "application/vnd.ms-excel.sheet.macroEnabled.12";
    QTest::newRow("~") << "~"
                       << "application/x-trash";
    QTest::newRow("%") << "%"
                       << "application/x-trash";
}

void TestMimeTypes::lookup()
{
    QFETCH(QString, suffix);
    QFETCH(QString, type);
    QCOMPARE(mimeTypeForSuffix(suffix), type);
}

void TestMimeTypes::table()
{
    const QHash<QString, QString> table = mimeTypesTable();
    // Counts distinct suffixes: one inserted twice takes one place, its later type replacing the
    // earlier. Adding or dropping a suffix changes this number and the list size below.
    QCOMPARE(table.size(), 519);
    QVERIFY(table.contains(QStringLiteral("pcf.Z")));
    int jpeg = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // Keys must have the bare form that lookups use, without a leading dot or a blank; the
        // offending key is printed on failure.
        QVERIFY2(!it.key().startsWith(QLatin1Char('.')) && !it.key().contains(QLatin1Char(' ')), qPrintable(it.key()));
        if (it.value() == QLatin1String("image/jpeg"))
            ++jpeg;
    }
    // The three are jpg, jpeg and jpe, which lookup_data() tries in mixed case.
    QCOMPARE(jpeg, 3);
    const QStringList list = mimeTypesList();
    // The list has one item per suffix rather than per type, so a shared type is repeated:
    // application/x-trash appears five times, ~ and % being two of its suffixes.
    QCOMPARE(list.size(), 519);
    QCOMPARE(list.count(QStringLiteral("application/x-trash")), 5);
}

// No application object is made; the table and its lookup are called as plain functions.
QTEST_APPLESS_MAIN(TestMimeTypes)
#include "tst_mimetypes.moc"
