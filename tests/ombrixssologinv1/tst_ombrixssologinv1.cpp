#include "logcapture.h"
#include "ombrixssologinv1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TstOmbrixSSOLoginV1 : public QObject
{
    Q_OBJECT

private slots:
    void statusIsRepeated_data();
    void statusIsRepeated();
    void withoutManagerNothingIsSentOrLogged();
};

void TstOmbrixSSOLoginV1::statusIsRepeated_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("signed on") << 1 << false;
    QTest::newRow("refused") << -1 << true;
    QTest::newRow("signed off") << 0 << true;
}

void TstOmbrixSSOLoginV1::statusIsRepeated()
{
    QFETCH(int, status);
    QFETCH(bool, staysOpen);
    OmbrixSSOLoginV1 login;
    QVERIFY(login.isWindow());
    login.show();
    QSignalSpy done(&login, &OmbrixSSOLoginV1::signalSSOAuthDone);
    login.obxSSOLoginStatus(status);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().first().toInt(), status);
    QCOMPARE(login.isVisible(), staysOpen);
    if (status == -1)
        QVERIFY(!login.findChild<QLabel *>(QStringLiteral("lblMessage"))->text().isEmpty());
}

void TstOmbrixSSOLoginV1::withoutManagerNothingIsSentOrLogged()
{
    LogCapture log;
    OmbrixSSOLoginV1 login;
    login.findChild<QLineEdit *>(QStringLiteral("leLogin"))->setText(QStringLiteral("anne"));
    auto *password = login.findChild<QLineEdit *>(QStringLiteral("lePassword"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    password->setText(QStringLiteral("s3cret-pass"));
    QTest::mouseClick(login.findChild<QPushButton *>(QStringLiteral("btnLogin")), Qt::LeftButton);
    QVERIFY(!login.findChild<QLabel *>(QStringLiteral("lblMessage"))->text().isEmpty());
    QCOMPARE(log.count(QStringLiteral("s3cret-pass")), 0);
}

QTEST_MAIN(TstOmbrixSSOLoginV1)
#include "tst_ombrixssologinv1.moc"
