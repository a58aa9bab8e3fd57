/*
 * Checks the numeric pad as one row of 13 square keys: their size, their order, the name each
 * click sends and the pictures they carry. The tests build their own pad and reach its keys
 * through obxKeys(), whose order they rely on: minus at index 0, digit d at index d + 1, backspace
 * at 11 and enter at 12.
 */
#include <QAbstractButton>
#include <QLayout>
#include <QSignalSpy>
#include <QtTest>

#include "ombrixflatboutonv1.h"
#include "ombrixnumericlinearpadv1.h"

class TestNumericPad : public QObject
{
    Q_OBJECT

private slots:
    void keySize_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<int>("side");
        // The size is cut to whole pixels, not rounded: 90 * 1.5 is exactly 135, while 89.9 must
        // give 89.
        QTest::newRow("90 x 1.5") << float(90 * 1.5) << 135;
        QTest::newRow("89.9 truncated") << 89.9f << 89;
        QTest::newRow("90") << 90.0f << 90;
    }
    void keySize()
    {
        QFETCH(float, size);
        QFETCH(int, side);
        OmbrixNumericLinearPadv1 pad(size);
        QCOMPARE(pad.obxKeys().size(), 13);
        for (QAbstractButton *key : pad.obxKeys()) {
            QCOMPARE(key->minimumSize(), QSize(side, side));
            QCOMPARE(key->maximumSize(), QSize(side, side));
        }
        // Resizing an existing pad cuts the same way, so 50.7 gives 50.
        pad.obxSetKeySize(50.7f);
        QCOMPARE(pad.obxKeys().first()->minimumSize(), QSize(50, 50));
    }

    void keysInOrderWithNames()
    {
        OmbrixNumericLinearPadv1 pad(90);
        QSignalSpy spy(&pad, &OmbrixNumericLinearPadv1::signalNumericLinearPadV1Clicked);
        QStringList expected{QStringLiteral("key_minus")};
        for (int d = 0; d <= 9; ++d)
            expected << QStringLiteral("key_%1").arg(d);
        expected << QStringLiteral("key_backspace") << QStringLiteral("key_enter");
        for (QAbstractButton *key : pad.obxKeys())
            key->click();
        QCOMPARE(spy.count(), 13);
        for (int i = 0; i < 13; ++i)
            QCOMPARE(spy.at(i).at(0).toString(), expected.at(i));
    }

    void zeroThenEnter()
    {
        OmbrixNumericLinearPadv1 pad(90);
        QSignalSpy spy(&pad, &OmbrixNumericLinearPadv1::signalNumericLinearPadV1Clicked);
        pad.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pad));
        // Unlike click() above, these are real mouse events, hence the wait for an exposed window.
        // Index 1 is key_0, since minus comes first.
        QTest::mouseClick(pad.obxKeys().at(1), Qt::LeftButton);
        QTest::mouseClick(pad.obxKeys().at(12), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("key_0"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("key_enter"));
    }

    void rowWidth()
    {
        OmbrixNumericLinearPadv1 pad(90);
        // 13 keys of 90 and 12 gaps of 2 make 1170 + 24 = 1194, which leaves no room for outer
        // margins.
        QCOMPARE(pad.layout()->minimumSize().width(), 13 * 90 + 12 * 2);
        // Spare room must go around the keys and never stretch them.
        pad.resize(3000, 300);
        QCOMPARE(pad.obxKeys().first()->size(), QSize(90, 90));
    }

    void picturesAreResources()
    {
        OmbrixNumericLinearPadv1 pad(90);
        for (QAbstractButton *key : pad.obxKeys()) {
            const QString name = key->objectName();
            // A missing resource would load as a null pixmap of size 0 x 0, so the size also
            // proves that the picture exists.
            QCOMPARE(QPixmap(QStringLiteral(":/keys/") + name).size(), QSize(90, 90));
            QCOMPARE(QPixmap(QStringLiteral(":/keys/") + name + QStringLiteral("_hover")).size(), QSize(90, 90));
            // Flat picture buttons: the key's picture, and the lighter one under the mouse and pressed.
            QVERIFY(qobject_cast<OmbrixFlatBoutonV1 *>(key));
            QCOMPARE(key->property("IconeNormale").toString(), QStringLiteral(":/keys/") + name);
            QCOMPARE(key->property("IconeSurvol").toString(),
                     QStringLiteral(":/keys/") + name + QStringLiteral("_hover"));
            QCOMPARE(key->property("IconePressed").toString(),
                     QStringLiteral(":/keys/") + name + QStringLiteral("_hover"));
        }
    }
};

QTEST_MAIN(TestNumericPad)
#include "tst_ombrixnumericlinearpadv1.moc"
