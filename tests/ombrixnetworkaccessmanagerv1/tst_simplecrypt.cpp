/*
 * Checks the enciphering of strings and byte arrays with a 64-bit key: round trips, the layout of
 * the bytes, the refusals with their error codes, and where the message key comes from. A cipher
 * is a version byte and a flags byte in clear, then a chained body holding a random byte, an
 * optional checksum or hash, and the payload, compressed or not. Layout tests undo the chaining
 * with unchain() and look at the body. The key tests start this same program again, and main()
 * then prints the key instead of running the tests.
 */
#include <QtTest>

#include <cstdio>

#include "simplecrypt.h"

// Used lowest byte first: body byte 0 meets 0xef, byte 1 meets 0xcd, and byte 8 meets 0xef again.
static const quint64 key = Q_UINT64_C(0x0123456789abcdef);

// Undoes the chaining so a test can look at the body bytes.
static QByteArray unchain(const QByteArray &cipher, quint64 k)
{
    // The version and flags bytes are not chained, so they are dropped first.
    QByteArray body = cipher.mid(2);
    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // Kept before it is overwritten: the next byte is chained to this cipher byte, not to its
        // plain value.
        const char c = body.at(i);
        body[i] = char(c ^ char((k >> (8 * (i % 8))) & 0xFF) ^ previous);
        previous = c;
    }
    return body;
}

class TestSimpleCrypt : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("flags");
        QTest::newRow("empty") << QString() << 0x02;
        QTest::newRow("short") << QStringLiteral("HELLO:grovane-dotline:ssoRequest:") << 0x02;
        QTest::newRow("unicode") << QStringLiteral("IPCSSOLOGIN:Zoé œ 😀") << 0x02;
        // Under default settings the flags are 0x02, checksum only. 4000 equal letters shrink
        // well, so compression is chosen as well and adds 0x01.
        QTest::newRow("long repetitive") << QString(4000, QLatin1Char('a')) << 0x03;
    }
    void roundTrip()
    {
        QFETCH(QString, plain);
        QFETCH(int, flags);
        SimpleCrypt crypt(key);
        const QByteArray cipher = crypt.encipher(plain);
        QCOMPARE(crypt.lastError(), 0);
        QCOMPARE(int(cipher.at(0)), 3);
        QCOMPARE(int(cipher.at(1)), flags);
        // Two header bytes, one random byte and two checksum bytes, with no payload.
        if (plain.isEmpty())
            QCOMPARE(cipher.size(), 5);
        QCOMPARE(crypt.decipherText(cipher), plain);
        QCOMPARE(crypt.lastError(), 0);
        // The text forms are the Base64 of the same bytes.
        const QString text = crypt.encipherText(plain);
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QCOMPARE(crypt.decipherText(text), plain);
    }

    // The checksum is qChecksum's CRC over the payload, big-endian, after the random byte.
    // The compressed payload is qCompress's form: qUncompress reads it, for every size.
    void compressedPayloadIsQtForm_data()
    {
        QTest::addColumn<int>("size");
        // Sizes just below, at and above 512, and one past 64 KiB, besides very small ones.
        for (int size : {1, 40, 511, 512, 513, 70000})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void compressedPayloadIsQtForm()
    {
        QFETCH(int, size);
        QByteArray plain;
        // A cycle of 13 letters that begins a, h, b, so the data repeats without being one single
        // letter.
        for (int i = 0; i < size; ++i)
            plain.append(char('a' + (i * 7) % 13));
        SimpleCrypt crypt(key);
        crypt.setCompressionMode(SimpleCrypt::CompressionAlways);
        // Without a checksum the payload starts right after the random byte, which is why mid(1)
        // is enough below.
        crypt.setIntegrityProtectionMode(SimpleCrypt::ProtectionNone);
        const QByteArray body = unchain(crypt.encipher(plain), key);
        QCOMPARE(qUncompress(body.mid(1)), plain);
        QCOMPARE(crypt.decipher(crypt.encipher(plain)), plain);
    }

    void bodyLayout()
    {
        // Default settings leave three letters uncompressed, so the plain text shows in the body:
        // random byte at 0, checksum at 1 and 2, payload from 3.
        SimpleCrypt crypt(key);
        const QByteArray plain("abc");
        const QByteArray body = unchain(crypt.encipher(plain), key);
        QCOMPARE(body.mid(3), plain);
        const quint16 sum = qChecksum(plain.constData(), 3);
        // High byte first, whatever the byte order of the machine.
        QCOMPARE(quint8(body.at(1)), quint8(sum >> 8));
        QCOMPARE(quint8(body.at(2)), quint8(sum & 0xFF));
    }

    void randomByteVaries()
    {
        SimpleCrypt crypt(key);
        QSet<QByteArray> seen;
        for (int i = 0; i < 20; ++i) {
            const QByteArray c = crypt.encipher(QStringLiteral("same"));
            QCOMPARE(crypt.decipherText(c), QStringLiteral("same"));
            seen.insert(c);
        }
        // Repeats are likely among 20 draws of one byte, so only a second distinct cipher is asked
        // for. Each of them must still decipher to the same text.
        QVERIFY(seen.size() > 1);
    }

    void otherModes_data()
    {
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::addColumn<int>("flags");
        // The flags add up: 0x01 for compression, 0x02 for a checksum, 0x04 for a hash. The last
        // row has 0x01 and 0x02, hence 0x03.
        QTest::newRow("hash") << int(SimpleCrypt::CompressionNever) << int(SimpleCrypt::ProtectionHash) << 0x04;
        QTest::newRow("none") << int(SimpleCrypt::CompressionNever) << int(SimpleCrypt::ProtectionNone) << 0x00;
        QTest::newRow("always") << int(SimpleCrypt::CompressionAlways) << int(SimpleCrypt::ProtectionChecksum) << 0x03;
    }
    void otherModes()
    {
        QFETCH(int, compression);
        QFETCH(int, protection);
        QFETCH(int, flags);
        SimpleCrypt writer(key);
        writer.setCompressionMode(SimpleCrypt::CompressionMode(compression));
        writer.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
        const QByteArray c = writer.encipher(QStringLiteral("message"));
        QCOMPARE(int(c.at(1)), flags);
        SimpleCrypt reader(key); // default settings read every form
        QCOMPARE(reader.decipherText(c), QStringLiteral("message"));
        QCOMPARE(reader.lastError(), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("cipher");
        QTest::addColumn<int>("error");
        // The codes met in these tests: 0 for no error, 1 for no key, 2 for an unknown version or
        // empty input, 3 for failed integrity.
        QTest::newRow("empty input") << QByteArray() << 2;
        // The literal is split because a and the letters after it are hexadecimal digits and would
        // be read as part of the \x02 escape.
        QTest::newRow("wrong version") << QByteArray("\x02\x02"
                                                     "abcd",
                                                     6)
                                       << 2;
        // A header without a body deciphers to an empty message, not an error. The length is given
        // because the flags byte is a NUL.
        QTest::newRow("version only, no flags") << QByteArray("\x03\x00", 2) << 0;
        QTest::newRow("one byte") << QByteArray("\x03", 1) << 0;
        // Two bytes follow the header, where the random byte and the checksum need three.
        QTest::newRow("checksum without room") << QByteArray("\x03\x02\x11\x22", 4) << 3;
        QTest::newRow("hash without room") << QByteArray("\x03\x04\x11\x22\x33", 5) << 3;
    }
    void refusals()
    {
        QFETCH(QByteArray, cipher);
        QFETCH(int, error);
        SimpleCrypt crypt(key);
        // The result is empty in every row, so lastError() alone tells a refusal from an empty
        // message.
        QCOMPARE(crypt.decipher(cipher), QByteArray());
        QCOMPARE(crypt.lastError(), error);
    }

    void wrongKeyFailsIntegrity()
    {
        SimpleCrypt writer(key);
        // Only the two lowest key bytes differ. That already alters the random byte and the high
        // byte of the checksum, then two payload bytes in each group of eight.
        SimpleCrypt reader(key ^ 0x5a5a);
        const QByteArray c = writer.encipher(QStringLiteral("IPCSSOLOGIN:bG9naW4=:cGFzcw=="));
        QCOMPARE(reader.decipher(c), QByteArray());
        QCOMPARE(reader.lastError(), 3);
    }

    void noKey()
    {
        SimpleCrypt crypt;
        QCOMPARE(crypt.encipher(QStringLiteral("x")), QByteArray());
        QCOMPARE(crypt.lastError(), 1);
        // This header gives no error when a key is set, so the code 1 comes from the missing key
        // alone.
        QCOMPARE(crypt.decipher(QByteArray("\x03\x02", 2)), QByteArray());
        QCOMPARE(crypt.lastError(), 1);
    }

    // A compressed payload that claims gigabytes is refused before anything is allocated.
    void lyingCompressedSize()
    {
        SimpleCrypt crypt(key);
        crypt.setIntegrityProtectionMode(SimpleCrypt::ProtectionNone);
        crypt.setCompressionMode(SimpleCrypt::CompressionAlways);
        // qCompress puts the plain size in four bytes, high byte first, before the data. Changing
        // 00 00 00 01 to 7f 00 00 01 makes one byte claim to be 2130706433.
        QByteArray plain = qCompress(QByteArray("x"), 9);
        plain[0] = char(0x7f); // declared size near 2 GiB
        // Build by hand: encipher the forged payload as if it were compressed.
        SimpleCrypt raw(key);
        raw.setIntegrityProtectionMode(SimpleCrypt::ProtectionNone);
        raw.setCompressionMode(SimpleCrypt::CompressionNever);
        QByteArray c = raw.encipher(plain);
        // Sets the compression flag on a payload enciphered without it. The flags byte lies
        // outside the chaining, so the body still deciphers as it was.
        c[1] = 0x01;
        QCOMPARE(crypt.decipher(c), QByteArray());
        // The refusal shows as an empty result only; the error code stays 0.
        QCOMPARE(crypt.lastError(), 0);
    }

    // The key is read once per process: each case runs in a child with a configuration of its own.
    void keySetting_data()
    {
        QTest::addColumn<QString>("setting");
        // Hexadecimal without a prefix, as the child prints it: 4660 is 1234. The word "default"
        // stands for whatever key a child without a setting reports.
        QTest::addColumn<QString>("expected");
        QTest::newRow("hexadecimal") << "0x1234abcd"
                                     << "1234abcd";
        QTest::newRow("decimal") << "4660"
                                 << "1234";
        QTest::newRow("largest") << "0xffffffffffffffff"
                                 << "ffffffffffffffff";
        QTest::newRow("not a number") << "clef"
                                      << "default";
        // A null string, not just an empty one: keyInChild() then writes no configuration file at
        // all.
        QTest::newRow("none") << QString() << "default";
    }
    void keySetting()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        // Asked of a child too, so the test needs no copy of the built-in key. An empty text would
        // mean that the child failed.
        const QString fallback = keyInChild(QString());
        QVERIFY(!fallback.isEmpty());
        QVERIFY2(fallback != "0", "the built-in key is no key");
        QCOMPARE(keyInChild(setting), expected == "default" ? fallback : expected);
    }

private:
    // The key a fresh process reads from a configuration holding `setting` (none if null).
    static QString keyInChild(const QString &setting)
    {
        // Removed when this function returns, so the child must have ended by then;
        // waitForFinished() sees to that.
        QTemporaryDir config;
        if (!setting.isNull()) {
            QDir(config.path()).mkpath("ombrix");
            QFile file(config.filePath("ombrix/OmbrixLocalSocketIpc.conf"));
            if (!file.open(QIODevice::WriteOnly))
                return QString();
            file.write("[General]\nmessageCipherKey=" + setting.toUtf8() + "\n");
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Makes the child look for its settings under the temporary folder instead of the user's
        // own.
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("SIMPLECRYPT_KEY_CHILD", "1");
        child.setProcessEnvironment(env);
        // This very program; the variable set above sends it down the key-printing branch of
        // main().
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // A timeout, a crash or a non-zero exit all give an empty text, which can't equal an
        // expected key.
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            return QString();
        return QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Has to come before the tests: a child that ran them would start children of its own, without
    // end.
    if (qEnvironmentVariableIsSet("SIMPLECRYPT_KEY_CHILD")) {
        std::printf("%llx\n", static_cast<unsigned long long>(SimpleCrypt::obxMessageKey()));
        return 0;
    }
    TestSimpleCrypt test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_simplecrypt.moc"
