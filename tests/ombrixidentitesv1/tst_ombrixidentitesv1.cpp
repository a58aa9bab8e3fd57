#include <QtTest>
#include <QBuffer>

#include "ombrixidentitesv1.h"

typedef QVariantMap Map;

static QVariant member(const QString &login, const QString &nom)
{
    return Map{{"login", login}, {"nom", nom}, {"prenom", QStringLiteral("P") + nom}};
}

class TestIdentites : public QObject
{
    Q_OBJECT
private slots:
    void anonymousAtStart()
    {
        OmbrixIdentitesV1 id;
        QVERIFY(!id.obxGetPhoto().isNull());
        QCOMPARE(id.obxGetNom(), QString());
    }

    void filling_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<QString>("nom");
        QTest::newRow("no member") << Map() << "";
        QTest::newRow("empty login") << Map{{"0", member("", "Vide")}} << "";
        QTest::newRow("last member wins") << Map{{"0", member("a@x.fr", "Un")}, {"1", member("b@x.fr", "Deux")}} << "Deux";
        // Two members: indexes 0 and 1 are tried, "2" is never read.
        QTest::newRow("gap") << Map{{"0", member("a@x.fr", "Un")}, {"2", member("c@x.fr", "Trois")}} << "Un";
    }
    void filling()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(QString, nom);
        OmbrixIdentitesV1 id;
        QSignalSpy loaded(&id, &OmbrixIdentitesV1::signalLoaded);
        QVariant v = answer;
        id.slotSetFromNetworkReply(v, nullptr);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(id.obxGetNom(), nom);
    }

    void groupsAndPhoto()
    {
        QImage img(8, 8, QImage::Format_ARGB32);
        img.fill(Qt::red);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        Map m{{"login", "a@x.fr"}, {"groupes", QVariantList{"a,b", "c"}}, {"photo", QString::fromLatin1(png.toBase64())}};
        QVariant v = Map{{"0", m}};
        OmbrixIdentitesV1 id;
        id.slotSetFromNetworkReply(v, nullptr);
        QCOMPARE(id.obxGetGroupes(), (QStringList{"a", "b", "c"}));
        QCOMPARE(id.obxGetPhoto().size(), QSize(8, 8));

        // A photo that does not decode leaves an empty picture; an empty group list one empty group.
        Map bad{{"login", "a@x.fr"}, {"groupes", QVariantList()}, {"photo", "@@@"}};
        v = Map{{"0", bad}};
        id.slotSetFromNetworkReply(v, nullptr);
        QVERIFY(id.obxGetPhoto().isNull());
        QCOMPARE(id.obxGetGroupes(), QStringList{QString()});

        id.obxResetIdentite();
        QCOMPARE(id.obxGetLogin(), QString());
        QVERIFY(!id.obxGetPhoto().isNull());
    }
};

QTEST_MAIN(TestIdentites)
#include "tst_ombrixidentitesv1.moc"
