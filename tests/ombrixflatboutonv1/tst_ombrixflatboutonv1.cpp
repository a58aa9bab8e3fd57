/*
 * Checks the style sheet text that a flat button builds from its properties, then its behaviour on
 * a click. Most cases make a fresh button, set properties, show it and compare the generated sheet
 * character for character, so the expected strings depend on order and spacing, not only on what
 * the rules mean. The block for the normal state comes from each data row, while the blocks for
 * the other states are shared in one constant. Buttons live on the stack and take their state with
 * them; only the application's override cursor could outlast a case.
 */
#include <QtTest>
#include <QApplication>

#include "ombrixflatboutonv1.h"

// A name without a comma: given straight to the macro below, QMap<QString, QVariant> would be
// split into two macro arguments.
typedef QMap<QString, QVariant> PropertyMap;
Q_DECLARE_METATYPE(PropertyMap)

static const QString defaultTail = QStringLiteral(
    "QPushButton:hover{color:rgba(0,0,255,255);background-color:rgba(0,0,0,0);image-position: center;}\n"
    "QPushButton:pressed{color:rgba(0,0,255,255);background-color:rgba(0,0,0,0);image-position: center;}\n"
    "QPushButton:disabled{border: none; color:rgba(160,160,164,255);background-color:rgba(0,0,0,0);image:none;image-position: center;}\n"
    "QToolTip {background: #f5ffbb; color: black; border-color: #000; border-width: 1px; border-style:solid; }\n"
    "QPushButton:focus {border: none;outline: none;}");

class TestFlatBouton : public QObject
{
    Q_OBJECT
private slots:
    // Showing alone generates nothing: without a single setter call the sheet stays empty, while
    // focus policy and cursor already have their values.
    void untouchedButtonHasNoSheet()
    {
        OmbrixFlatBoutonV1 b;
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QCOMPARE(b.styleSheet(), QString());
        QCOMPARE(b.focusPolicy(), Qt::NoFocus);
        QCOMPARE(b.cursor().shape(), Qt::PointingHandCursor);
    }

    // Setters called on a hidden button only store their value; show() then builds one sheet that
    // holds them all.
    void generationWaitsUntilShown()
    {
        OmbrixFlatBoutonV1 b;
        b.setBorderRadius(4);
        b.setMarginTop(2);
        QCOMPARE(b.styleSheet(), QString());
        b.show();
        QVERIFY(b.styleSheet().contains("border-radius:4px;"));
        // The four numbers are top, right, bottom and left as in CSS, so a top margin of 2 fills
        // only the first.
        QVERIFY(b.styleSheet().contains("margin: 2px 0px 0px 0px ;"));
        // While visible, each setter regenerates at once.
        b.setBorderRadius(9);
        QVERIFY(b.styleSheet().contains("border-radius:9px;"));
    }

    // Each row gives Qt property names with their values, and the text expected for the normal
    // state alone. The other states must come out as in defaultTail for every row.
    void sheet_data()
    {
        QTest::addColumn<PropertyMap>("properties");
        QTest::addColumn<QString>("normalBlock");

        // A setter has to run for a sheet to exist, so this row sets a radius of 0, which adds
        // nothing to the block.
        QTest::newRow("defaults after one setter")
            << PropertyMap{{"BorderRadius", 0}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
        // A radius above 0 replaces "border: none" by a zero-width border with the radius. The key
        // starts with a small letter here and with a capital above; both must be declared
        // properties, since setProperty() gives false for undeclared names.
        QTest::newRow("radius 10")
            << PropertyMap{{"borderRadius", 10}}
            << "QPushButton{border:0px solid red; border-radius:10px;color:rgba(0,0,0,255);background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
        QTest::newRow("top margin 5")
            << PropertyMap{{"MarginTop", 5}}
            << "QPushButton{margin: 5px 0px 0px 0px ;border: none; color:rgba(0,0,0,255);background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
        QTest::newRow("font size -1 and 0 give nothing")
            << PropertyMap{{"ObxFlatBoutonFontSize", 0}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
        QTest::newRow("font size 14")
            << PropertyMap{{"ObxFlatBoutonFontSize", 14}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);font-size:14pt;background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
        // The fraction is cut off, not rounded: 12.7 gives 12px, not 13px.
        QTest::newRow("padding 12.7")
            << PropertyMap{{"TextePaddingLeft", 12.7}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);padding-left: 12px;background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
        // Vertical flags add no word to text-align, so left with vcenter gives just "left".
        QTest::newRow("left and vcenter")
            << PropertyMap{{"TexteAlignement", QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter))}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);text-align: left;background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
        // The word "center" needs both centre flags, as in the next row; with the horizontal one
        // alone the key stays with an empty value.
        QTest::newRow("hcenter alone gives no word")
            << PropertyMap{{"TexteAlignement", QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter))}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);text-align: ;background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
        QTest::newRow("center")
            << PropertyMap{{"TexteAlignement", QVariant::fromValue(Qt::Alignment(Qt::AlignCenter))}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);text-align: center;background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
        // Alpha is written on the 0 to 255 scale like the other channels, so 128 appears
        // unchanged.
        QTest::newRow("colours")
            << PropertyMap{{"CouleurTexteNormale", QColor(Qt::red)}, {"CouleurFondNormale", QColor(0, 0, 255, 128)}}
            << "QPushButton{border: none; color:rgba(255,0,0,255);background-repeat: no-repeat;background-color:rgba(0,0,255,128);}\n";
        QTest::newRow("invalid background colour")
            << PropertyMap{{"CouleurFondNormale", QColor()}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);background-repeat: no-repeat;background-color:(0,0,0,0);}\n";
        // The rows need a path that exists, and the build file serves: the button puts it in the
        // sheet although it is no image.
        const QString pic = QStringLiteral(OMBRIX_TEST_SOURCE_DIR "/CMakeLists.txt");
        // With no background alignment set, the picture is stretched through border-image; setting
        // one, as in the next row, switches to background-image with a position.
        QTest::newRow("stretched picture")
            << PropertyMap{{"IconeNormale", pic}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);background-repeat: no-repeat;background-color:rgba(0,0,0,0);border-image:url('"
                + pic + "');image-position: center;}\n";
        QTest::newRow("positioned picture")
            << PropertyMap{{"IconeNormale", pic},
                           {"ObxFlatBoutonBackgroundAlignement",
                            QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter | Qt::AlignTop))}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);background-repeat: no-repeat;background-color:rgba(0,0,0,0);background-image:url('"
                + pic + "');background-position: center top;}\n";
        // A path that names no file leaves the same block as the defaults, with no url in it.
        QTest::newRow("missing picture")
            << PropertyMap{{"IconeNormale", QStringLiteral("/no/such/picture.png")}}
            << "QPushButton{border: none; color:rgba(0,0,0,255);background-repeat: no-repeat;background-color:rgba(0,0,0,0);}\n";
    }
    void sheet()
    {
        QFETCH(PropertyMap, properties);
        QFETCH(QString, normalBlock);
        OmbrixFlatBoutonV1 b;
        // The map hands out its keys in sorted order, not in the order a row lists them. All are
        // set before show(), so the sheet compared below is the one built on showing.
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            QVERIFY2(b.setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
        b.show();
        QCOMPARE(b.styleSheet(), normalBlock + defaultTail);
        QCOMPARE(b.obxStyleSheet(), b.styleSheet());
    }

    // Each state takes its own picture; a missing file leaves that state without one.
    void picturesOfEveryState()
    {
        const QString pic = QStringLiteral(OMBRIX_TEST_SOURCE_DIR "/CMakeLists.txt");
        const QString other = QStringLiteral(OMBRIX_TEST_SOURCE_DIR "/tst_ombrixflatboutonv1.cpp");
        OmbrixFlatBoutonV1 b;
        // The arguments are normal, hover, pressed and disabled, as the expected sheet shows: pic
        // appears in the first and last block, other in hover, and pressed has no picture.
        b.setIcones(pic, other, QStringLiteral("/no/such/picture.png"), pic);
        // The missing path is already dropped by the setter, before any sheet is built.
        QCOMPARE(b.iconePressed(), QString());
        b.show();
        const QString stretched = "border-image:url('%1');image-position: center;";
        // The picture part ends with its own image-position and the hover and disabled blocks add
        // theirs after it, so it appears twice there. In the disabled block the picture also takes
        // the place of "image:none;".
        QCOMPARE(
            b.styleSheet(),
            "QPushButton{border: none; color:rgba(0,0,0,255);background-repeat: no-repeat;background-color:rgba(0,0,0,0);"
                + stretched.arg(pic)
                + "}\n"
                  "QPushButton:hover{color:rgba(0,0,255,255);background-color:rgba(0,0,0,0);"
                + stretched.arg(other)
                + "image-position: center;}\n"
                  "QPushButton:pressed{color:rgba(0,0,255,255);background-color:rgba(0,0,0,0);image-position: center;}\n"
                  "QPushButton:disabled{border: none; color:rgba(160,160,164,255);background-color:rgba(0,0,0,0);"
                + stretched.arg(pic)
                + "image-position: center;}\n"
                  "QToolTip {background: #f5ffbb; color: black; border-color: #000; border-width: 1px; border-style:solid; }\n"
                  "QPushButton:focus {border: none;outline: none;}");
    }

    void readBack()
    {
        OmbrixFlatBoutonV1 b;
        b.setTextePaddingLeft(12.7);
        // The fraction is lost when the value is stored, not just when the sheet is written.
        QCOMPARE(b.property("TextePaddingLeft").toDouble(), 12.0);
        b.setCouleurFondNormale(QColor());
        // A background colour may be invalid and reads back as such, unlike a text colour, which
        // invalidTextColourKeepsOld() shows keeping its old value.
        QVERIFY(!b.property("CouleurFondNormale").value<QColor>().isValid());
        b.setCouleurFondNormale(QColor(1, 2, 3, 4));
        QCOMPARE(b.couleurFondNormale(), QColor(1, 2, 3, 4));
        // Qt::gray is 160,160,164, the disabled text colour in defaultTail.
        QCOMPARE(b.couleurTexteDisabled(), QColor(Qt::gray));
        b.setIconeNormale(QStringLiteral("/no/such/file"));
        QCOMPARE(b.iconeNormale(), QString());
    }

    void backgroundPosition_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("words");
        // Without any flag the result is "left" alone, with no word for the vertical axis.
        QTest::newRow("none") << 0 << "left";
        QTest::newRow("hcenter top") << int(Qt::AlignHCenter | Qt::AlignTop) << "center top";
        // Each axis gives its own word, horizontal first, so the centre is "center center" here
        // but a single "center" in text-align.
        QTest::newRow("center") << int(Qt::AlignCenter) << "center center";
        QTest::newRow("right bottom") << int(Qt::AlignRight | Qt::AlignBottom) << "right bottom";
    }
    // The button is never shown: the words come straight from the stored alignment and need no
    // sheet.
    void backgroundPosition()
    {
        QFETCH(int, alignment);
        QFETCH(QString, words);
        OmbrixFlatBoutonV1 b;
        b.setObxFlatBoutonBackgroundAlignement(Qt::Alignment(alignment));
        QCOMPARE(b.backgroundAlignement(), words);
    }

    // An invalid colour in the list means "leave this state alone". Hover gets one and stays at
    // its default blue, while pressed, next in the list, still takes its green.
    void invalidTextColourKeepsOld()
    {
        OmbrixFlatBoutonV1 b;
        b.setCouleursTexte(QColor(Qt::red), QColor(), QColor(Qt::green), QColor());
        QCOMPARE(b.couleurTexteNormale(), QColor(Qt::red));
        QCOMPARE(b.couleurTexteSurvol(), QColor(Qt::blue));
        QCOMPARE(b.couleurTextePressed(), QColor(Qt::green));
    }

    void applyStyleSheetUntilNextSetter()
    {
        OmbrixFlatBoutonV1 b;
        b.show();
        b.applyStyleSheet(QStringLiteral("QPushButton{color:red;}"));
        QCOMPARE(b.styleSheet(), QStringLiteral("QPushButton{color:red;}"));
        // Even a radius that adds nothing to the sheet makes the setter rebuild it, which discards
        // the sheet applied by hand.
        b.setBorderRadius(0);
        QVERIFY(b.styleSheet().startsWith("QPushButton{border: none; "));
    }

    void disableDelay()
    {
        OmbrixFlatBoutonV1 b;
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        // With no delay set, a click must leave the button enabled and push no wait cursor.
        QTest::mouseClick(&b, Qt::LeftButton);
        QVERIFY(b.isEnabled());
        QVERIFY(!QApplication::overrideCursor());

        b.setDisableDelay(300);
        b.setDisableDelay(300); // one connection only
        QTest::mouseClick(&b, Qt::LeftButton);
        QVERIFY(!b.isEnabled());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The button comes back through the event loop, so this polls; the 10 seconds leave room
        // for a slow machine, far above the 300 ms asked for.
        QTRY_VERIFY_WITH_TIMEOUT(b.isEnabled(), 10000);
        // Override cursors form a stack, so a null result means that every wait cursor pushed was
        // also taken off.
        QVERIFY(!QApplication::overrideCursor());
    }

    void survolInBeforeLaterClickedReceivers()
    {
        OmbrixFlatBoutonV1 b;
        QStringList order;
        connect(&b, &OmbrixFlatBoutonV1::signalSurvolIn, [&] { order << "survol"; });
        connect(&b, &QPushButton::clicked, [&] { order << "clicked"; });
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QTest::mouseClick(&b, Qt::LeftButton);
        // Both receivers write to one list, so the comparison checks their order and also that
        // each ran exactly once.
        QCOMPARE(order, (QStringList{"survol", "clicked"}));
    }
};

QTEST_MAIN(TestFlatBouton)
#include "tst_ombrixflatboutonv1.moc"
