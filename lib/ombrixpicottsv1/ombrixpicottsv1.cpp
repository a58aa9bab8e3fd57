/*
 * Turns text into a temporary WAV file with the Pico engine and plays it through a QMediaPlayer.
 * obxPicoPlay() synthesises the whole text before it hands the file to the player. For a player
 * created here, slotMediaStatusChanged() then starts playback once the media is loaded and
 * announces the end; a player passed in is not connected to that slot here. When nothing can be
 * spoken, endOfPlay is emitted all the same, so a waiting caller is not left hanging.
 */
#include "ombrixpicottsv1.h"

#include "ombrixloggerv1.h"

#include <QDir>
#include <QFile>
#include <QCursor>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <picoapi.h>
#include <picodefs.h>

#include "ombrixpicosoundfile.h"

namespace {

const char *const kLangDir = "/usr/share/pico/lang/";
// Indexed by m_language, as kSgFiles is, in the order of the codes in obxPicoLangFromCode(): 0 is
// us, 1 is en with the en-GB files, and so on to 5 for it. The three lists must keep the same
// order.
const char *const kTaFiles[] = {"en-US_ta.bin", "en-GB_ta.bin", "de-DE_ta.bin",
                                "es-ES_ta.bin", "fr-FR_ta.bin", "it-IT_ta.bin"};
const char *const kSgFiles[] = {"en-US_lh0_sg.bin", "en-GB_kh0_sg.bin", "de-DE_gl0_sg.bin",
                                "es-ES_zl0_sg.bin", "fr-FR_nk0_sg.bin", "it-IT_cm0_sg.bin"};
constexpr pico_Uint32 kMemorySize = 2500000;
constexpr int kPathSize = 192;
constexpr int kMaxChunk = 128;
constexpr int kSampleBufferSize = 1024;
const char *const kVoiceName = "PicoVoice";
// The engine takes a piece's size as a signed 16-bit count.
constexpr int kMaxPieceBytes = 32767;

QByteArray openTag(int speed)
{
    return QByteArray("<pitch level=\"100\"><speed level=\"") + QByteArray::number(speed) + QByteArray("\">");
}
// Closes the tags in the reverse order of openTag(). Each piece gets both ends, so its markup is
// complete by itself.
const QByteArray kCloseTag("</speed></pitch>");

// Override cursor only where there is a GUI.
struct WaitCursor
{
    bool active = false;
    WaitCursor()
    {
        // The cast also gives null when there is no application object at all.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            active = true;
        }
    }
    ~WaitCursor()
    {
        // Restores only what the constructor pushed, which keeps Qt's stack of override cursors
        // balanced. Being in the destructor, it covers each return of obxPicoPlay().
        if (active)
            QGuiApplication::restoreOverrideCursor();
    }
};

// The format must take an int and then a string, in that order. Without a system there is nothing
// to ask for a message, so an empty one is printed.
void report(pico_System system, const char *format, pico_Status status)
{
    pico_Retstring message;
    message[0] = '\0';
    if (system)
        pico_getSystemStatusMessage(system, status, message);
    fprintf(stderr, format, int(status), message);
}

} // namespace

OmbrixPicottsV1::OmbrixPicottsV1(int language, QObject *parent, QMediaPlayer *player)
    : QObject(parent),
      m_player(player),
      m_language(language)
{
    // Only a player created here gets this object as parent, which is how the destructor tells it
    // from one passed in.
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_player->setVolume(100);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &OmbrixPicottsV1::slotMediaStatusChanged,
                Qt::UniqueConnection);
    }
}

OmbrixPicottsV1::~OmbrixPicottsV1()
{
    // A player that is ours still holds the file; let it go before the files are removed.
    if (m_player && m_player->parent() == this)
        m_player->setMedia(QMediaContent());
    // Deleting the temporary file object also removes the file from disk. Those of earlier plays
    // are children of this object and go with it.
    delete m_tempFile.data();
}

QString OmbrixPicottsV1::obxPicoCurrentFile() const
{
    return m_tempFile ? m_tempFile->fileName() : QString();
}

int OmbrixPicottsV1::obxPicoLangFromCode(const QString &code)
{
    static const QStringList codes{QStringLiteral("us"), QStringLiteral("en"), QStringLiteral("de"),
                                   QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it")};
    return codes.indexOf(code); // "Unset" and anything else give -1
}

// Splits at full stops, which are dropped, and wraps each piece in the tags plus a closing zero
// byte that makes the engine speak what it has so far. Empty parts are kept: "a.b." gives three
// pieces, the last holding only tags.
QList<QByteArray> OmbrixPicottsV1::obxPicoPieces(const QString &text, int speed)
{
    QList<QByteArray> pieces;
    const QByteArray open = openTag(speed);
    // With speed 100 the opening tag takes 38 bytes and the closing one 16, so with the zero byte
    // 32712 bytes are left for text.
    const int room = kMaxPieceBytes - open.size() - kCloseTag.size() - 1;
    for (const QString &piece : text.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive)) {
        QByteArray utf8 = piece.toUtf8();
        // A piece too long for one call is cut at a space (or a character boundary).
        do {
            QByteArray part = utf8;
            if (part.size() > room) {
                int cut = utf8.lastIndexOf(' ', room);
                // A space at position 0 counts as not found, because cutting there would take
                // nothing and the loop would not advance. That case arises after a cut at a space,
                // since the space stays at the head of the rest.
                if (cut <= 0) {
                    cut = room;
                    // Bytes of the form 10xxxxxx continue a UTF-8 character. If the cut falls on
                    // the second byte of é (C3 A9), it steps back one and the whole character goes
                    // to the next piece.
                    while (cut > 0 && (quint8(utf8.at(cut)) & 0xC0) == 0x80)
                        --cut;
                }
                part = utf8.left(cut);
            }
            utf8.remove(0, part.size());
            QByteArray bytes = open + part + kCloseTag;
            bytes.append('\0');
            pieces << bytes;
        } while (!utf8.isEmpty());
    }
    return pieces;
}

void OmbrixPicottsV1::obxPicoPlay(QString texte)
{
    // The language indexes the tables of file names, so anything outside 0 to 5 ends here, before
    // any file is made.
    if (m_language < 0 || m_language > 5) {
        emit endOfPlay();
        return;
    }
    WaitCursor cursor;
    auto *file = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/gv-XXXXXXX.wav"), this);
    m_tempFile = file;
    if (!file->open()) {
        endUnspoken(QStringLiteral("no temporary file in %1").arg(QDir::tempPath()));
        return;
    }
    // The unique name exists only once open() has replaced the X characters of the template.
    const QString fileName = file->fileName();
    file->close(); // the engine writes it by name; the object keeps it for removal
    if (!synthesise(texte, fileName)) {
        endUnspoken(QStringLiteral("the engine failed"));
        return;
    }
    // Only sets the media: for a player created here, playback starts when
    // slotMediaStatusChanged() sees it loaded.
    m_player->setMedia(QUrl::fromLocalFile(fileName));
}

void OmbrixPicottsV1::endUnspoken(const QString &reason)
{
    OMBRIX_LOG_WARN << "OmbrixPicottsV1: cannot speak:" << qUtf8Printable(reason);
    delete m_tempFile.data();
    // The player that asked waits for the end before it moves on; later, since the end
    // may start the next media from inside this call.
    QMetaObject::invokeMethod(this, &OmbrixPicottsV1::endOfPlay, Qt::QueuedConnection);
}

// Runs one complete engine session, from initialisation to shutdown, and returns true only if the
// file was also closed successfully. The do block runs once; a break at a failed step drops to the
// cleanup, which releases just what the handles and voiceCreated show to exist.
bool OmbrixPicottsV1::synthesise(const QString &texte, const QString &fileName)
{
    bool ok = false;
    char *sampleBuffer = static_cast<char *>(malloc(kSampleBufferSize));
    void *memory = malloc(kMemorySize);
    char *taName = static_cast<char *>(malloc(PICO_RETSTRINGSIZE));
    char *sgName = static_cast<char *>(malloc(PICO_RETSTRINGSIZE));
    char taPath[kPathSize];
    char sgPath[kPathSize];
    snprintf(taPath, sizeof taPath, "%s%s", kLangDir, kTaFiles[m_language]);
    snprintf(sgPath, sizeof sgPath, "%s%s", kLangDir, kSgFiles[m_language]);

    pico_System system = nullptr;
    pico_Resource taResource = nullptr;
    pico_Resource sgResource = nullptr;
    pico_Engine engine = nullptr;
    bool voiceCreated = false;
    ombrix_pico_sound_file *sdOut = nullptr;
    pico_Status status = PICO_OK;

    do {
        if (!sampleBuffer || !memory || !taName || !sgName)
            break;
        if ((status = pico_initialize(memory, kMemorySize, &system)) != PICO_OK) {
            report(system, "Cannot initialize pico (%i): %s\n", status);
            // Cleared so that the cleanup does not release something that was not created; the
            // resources and the engine are treated alike.
            system = nullptr;
            break;
        }
        if ((status = pico_loadResource(system, reinterpret_cast<const pico_Char *>(taPath), &taResource)) != PICO_OK) {
            report(system, "Cannot load text analysis resource file (%i): %s\n", status);
            taResource = nullptr;
            break;
        }
        if ((status = pico_loadResource(system, reinterpret_cast<const pico_Char *>(sgPath), &sgResource)) != PICO_OK) {
            report(system, "Cannot load signal generation Lingware resource file (%i): %s\n", status);
            sgResource = nullptr;
            break;
        }
        // A voice is put together from resource names, not handles, so the names are read from the
        // loaded files first.
        if ((status = pico_getResourceName(system, taResource, taName)) != PICO_OK) {
            report(system, "Cannot get the text analysis resource name (%i): %s\n", status);
            break;
        }
        if ((status = pico_getResourceName(system, sgResource, sgName)) != PICO_OK) {
            report(system, "Cannot get the signal generation resource name (%i): %s\n", status);
            break;
        }
        const auto *voice = reinterpret_cast<const pico_Char *>(kVoiceName);
        if ((status = pico_createVoiceDefinition(system, voice)) != PICO_OK) {
            report(system, "Cannot create voice definition (%i): %s\n", status);
            break;
        }
        voiceCreated = true;
        if ((status = pico_addResourceToVoiceDefinition(system, voice, reinterpret_cast<pico_Char *>(taName)))
            != PICO_OK) {
            report(system, "Cannot add the text analysis resource to the voice (%i): %s\n", status);
            break;
        }
        if ((status = pico_addResourceToVoiceDefinition(system, voice, reinterpret_cast<pico_Char *>(sgName)))
            != PICO_OK) {
            report(system, "Cannot add the signal generation resource to the voice (%i): %s\n", status);
            break;
        }
        if ((status = pico_newEngine(system, voice, &engine)) != PICO_OK) {
            report(system, "Cannot create a new pico engine (%i): %s\n", status);
            engine = nullptr;
            break;
        }
        QByteArray outName = fileName.toUtf8();
        sdOut = ombrix_pico_sdf_open_out(system, outName.constData(), 16000);
        if (!sdOut) {
            fprintf(stderr, "Cannot open output wave file\n");
            break;
        }

        bool failed = false;
        int buffered = 0;
        // The buffer counts bytes while the writer wants 16-bit samples, hence the halving: a full
        // buffer of 1024 bytes is 512 samples.
        auto flush = [&] {
            if (buffered > 0)
                ombrix_pico_sdf_put_samples(sdOut, unsigned(buffered / 2), reinterpret_cast<short *>(sampleBuffer));
            buffered = 0;
        };
        for (const QByteArray &piece : obxPicoPieces(texte, m_speed)) {
            const char *text = piece.constData();
            int remaining = piece.size();
            while (remaining > 0 && !failed) {
                pico_Int16 taken = 0;
                // The engine may take fewer bytes than offered, so the loop goes on from where it
                // stopped. The cast to 16 bits cannot overflow, because obxPicoPieces() keeps each
                // piece within 32767 bytes.
                status =
                    pico_putTextUtf8(engine, reinterpret_cast<const pico_Char *>(text), pico_Int16(remaining), &taken);
                if (status != PICO_OK) {
                    report(system, "Cannot put Text (%i): %s\n", status);
                    failed = true;
                    break;
                }
                char chunk[kMaxChunk];
                // Collects audio until the engine is idle and wants more text. Busy means more is
                // to come, and any other status is a failure. The data is stored before the status
                // is examined, so what arrives with the final call is kept.
                for (;;) {
                    pico_Int16 received = 0;
                    pico_Int16 dataType = 0;
                    status = pico_getData(engine, chunk, kMaxChunk, &received, &dataType);
                    if (received > 0) {
                        // Eight full chunks of 128 bytes fill the buffer exactly; a ninth would
                        // overrun it, so the buffer is written out first.
                        if (buffered + received > kSampleBufferSize)
                            flush();
                        memcpy(sampleBuffer + buffered, chunk, size_t(received));
                        buffered += received;
                    }
                    if (status == PICO_STEP_BUSY)
                        continue;
                    if (status != PICO_STEP_IDLE) {
                        report(system, "Cannot get Data (%i): %s\n", status);
                        failed = true;
                    }
                    break;
                }
                // Writes the remainder, which is usually less than a full buffer, before more text
                // goes in.
                flush();
                if (taken <= 0 && !failed) {
                    // The engine took nothing: it will take nothing more of this piece.
                    break;
                }
                text += taken;
                remaining -= taken;
            }
            if (failed)
                break;
        }
        if (failed)
            break;
        // Closed here and not in the cleanup so that a failed close makes the whole synthesis
        // fail. Clearing the handle afterwards prevents a second close.
        const bool closed = ombrix_pico_sdf_close_out(system, sdOut) != 0;
        sdOut = nullptr;
        if (!closed) {
            fprintf(stderr, "Cannot close output wave file\n");
            break;
        }
        ok = true;
    } while (false);

    // Releases in the reverse order of creation, as the engine uses the voice and the voice uses
    // the resources.
    if (sdOut)
        ombrix_pico_sdf_close_out(system, sdOut);
    if (engine)
        pico_disposeEngine(system, &engine);
    if (voiceCreated)
        pico_releaseVoiceDefinition(system, reinterpret_cast<const pico_Char *>(kVoiceName));
    if (sgResource)
        pico_unloadResource(system, &sgResource);
    if (taResource)
        pico_unloadResource(system, &taResource);
    if (system)
        pico_terminate(&system);
    // Freed only after pico_terminate(), because the system and everything created in it live in
    // this block.
    free(memory);
    free(sgName);
    free(taName);
    free(sampleBuffer);
    return ok;
}

void OmbrixPicottsV1::obxPicoPause()
{
    m_player->pause();
}

void OmbrixPicottsV1::obxPicoResume()
{
    m_player->play();
}

void OmbrixPicottsV1::obxPicoStop()
{
    m_player->stop();
    // Makes the player let go of the file. The slot reacts only to loaded and finished media, so
    // it emits no endOfPlay for the emptied player.
    m_player->setMedia(QMediaContent());
}

void OmbrixPicottsV1::slotObxPicoSetLang(QString key)
{
    const QMetaEnum meta = QMetaEnum::fromType<OmbrixLang>();
    bool found = false;
    const int value = meta.keyToValue(key.toUtf8().constData(), &found);
    // An unknown key, or a value with no entry in the file tables, leaves the current language in
    // force.
    if (found && value >= 0 && value <= 5)
        m_language = value;
}

void OmbrixPicottsV1::slotMediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::LoadedMedia) {
        m_player->play();
        emit beginOfPlay();
    } else if (status == QMediaPlayer::EndOfMedia) {
        m_player->stop();
        m_player->setMedia(QMediaContent());
        m_tempFile = nullptr; // the file object stays a child until we go
        // Comes last because a receiver may call obxPicoPlay() straight from this signal; clearing
        // the media or the file pointer afterwards would discard the new speech.
        emit endOfPlay();
    }
}

void OmbrixPicottsV1::play_end()
{
    // Removes the file at once, whereas the end-of-media branch above leaves it on disk until this
    // object is destroyed.
    delete m_tempFile.data();
    emit endOfPlay();
}
