// The failure box of a unit file shows at once over the window the user works in.
#include "ombrixfilev1messages.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

class TestFileMessages : public QObject
{
    Q_OBJECT

private slots:
    void boxOnTheWindowInUse_data();
    void boxOnTheWindowInUse();
};

void TestFileMessages::boxOnTheWindowInUse_data()
{
    QTest::addColumn<bool>("activate");
    QTest::newRow("the active window") << true;
    QTest::newRow("no active window: the visible one") << false;
}

void TestFileMessages::boxOnTheWindowInUse()
{
    QFETCH(bool, activate);
    QWidget work;
    work.resize(400, 300);
    work.show();
    QVERIFY(QTest::qWaitForWindowExposed(&work));
    if (activate)
        QApplication::setActiveWindow(&work);
    // Made later, so listed last, and never shown (a page kept for later).
    QWidget hidden;
    hidden.resize(200, 100);

    OmbrixFileV1Messages::show(QStringLiteral("Fichier OBX non conforme"), QStringLiteral("/tmp/x.obx"));
    QWidget *box = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (w->property("ombrixFileV1Title").isValid())
            box = w;
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), &work);
    QVERIFY(box->isVisible());
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestFileMessages)
#include "tst_filemessages.moc"
