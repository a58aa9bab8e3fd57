#ifndef OMBRIXPICOTTSV1_H
#define OMBRIXPICOTTSV1_H

#include <QByteArray>
#include <QList>
#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryFile>

// Speaks a text: synthesised by the SVOX pico engine into a temporary WAV file,
// then played by a media player.
class OmbrixPicottsV1 : public QObject
{
    Q_OBJECT
public:
    enum OmbrixLang { None = -1, us = 0, en = 1, de = 2, es = 3, fr = 4, it = 5 };
    Q_ENUM(OmbrixLang)

    OmbrixPicottsV1(int language, QObject *parent = nullptr, QMediaPlayer *player = nullptr);
    ~OmbrixPicottsV1() override;

    void obxPicoSetSpeed(int speed) { m_speed = speed; }
    int obxPicoGetSpeed() const { return m_speed; }
    void obxPicoSetLanguage(int language) { m_language = language; }
    int obxPicoGetLanguage() const { return m_language; }
    QMediaPlayer *obxPicoPlayer() const { return m_player; }
    // The file of the utterance being played; empty when none.
    QString obxPicoCurrentFile() const;

    static int obxPicoLangFromCode(const QString &code);
    // The marked-up pieces handed to the engine for a text, each with its closing zero byte.
    static QList<QByteArray> obxPicoPieces(const QString &text, int speed);

public slots:
    void obxPicoPlay(QString texte);
    void obxPicoPause();
    void obxPicoResume();
    void obxPicoStop();
    void slotObxPicoSetLang(QString key);

signals:
    void beginOfPlay();
    void endOfPlay();

private slots:
    void slotMediaStatusChanged(QMediaPlayer::MediaStatus status);
    void play_end();

private:
    bool synthesise(const QString &texte, const QString &fileName);
    // An utterance that cannot be synthesised still ends, so its player does not hang.
    void endUnspoken(const QString &reason);

    QMediaPlayer *m_player = nullptr;
    int m_language = -1;
    QPointer<QTemporaryFile> m_tempFile;
    int m_speed = 100;
};

#endif
