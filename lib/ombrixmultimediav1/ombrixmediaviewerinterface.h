/*
 * Defines the contract between a media player and the widget that shows its media: content goes in
 * through the setters, playback is driven through the slots, and progress comes back through the
 * signals. Concrete viewers must supply the pure virtual members; the other virtual ones have
 * bodies that do nothing or return a neutral value, so callers can use a viewer through this type
 * without knowing which features it has. The protected helpers give subclasses the alignment
 * markup, the settings and a connected audio player.
 */
#ifndef OMBRIXMEDIAVIEWERINTERFACE_H
#define OMBRIXMEDIAVIEWERINTERFACE_H

#include <QAudioDeviceInfo>
#include <QMediaPlayer>
#include <QMultimedia>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include "ombrixmultimediasettingsv1.h"

class OmbrixAudioPlayerV1;
class QAudioProbe;
class QBoxLayout;
class QTextEdit;

// The widget through which the media player shows one media at a time.
class OmbrixMediaViewerInterface : public QWidget
{
    Q_OBJECT
public:
    // The side on which the text stands beside the media; obxMediaViewerPlaceText() maps each
    // value to a layout direction.
    enum enumAlignment { Top = 0, Right = 1, Bottom = 2, Left = 3 };
    Q_ENUM(enumAlignment)

    OmbrixMediaViewerInterface();
    // Drops this viewer's share of the settings. An audio player is not deleted here: it has no Qt
    // parent, so the subclass must release it.
    ~OmbrixMediaViewerInterface() override;

    virtual void obxMediaViewerSetPicture(const QString &picture) = 0;
    virtual void obxMediaViewerSetText(const QString &text) = 0;
    virtual void obxMediaViewerSetSound(const QString &sound) = 0;
    virtual void obxMediaViewerSetMedia(const QString &picture, const QString &sound, const QString &text) = 0;
    virtual void obxMediaViewerSetTextPosition(enumAlignment position) = 0;
    virtual void obxMediaViewerSetTextVisible(bool visible);
    virtual void obxMediaViewerSetOutputDevice(const QAudioDeviceInfo &device);
    virtual void obxMediaViewerSetInputDevice(const QAudioDeviceInfo &device);
    // Null unless a viewer overrides it, so check before use; the same holds for the audio probe
    // and the media player.
    virtual QTextEdit *obxMediaViewerGetTextEdit();
    virtual QBoxLayout *obxMediaViewerGetLayout() = 0;
    virtual QAudioProbe *obxMediaViewerGetAudioProbe();
    virtual void obxMediaViewerSetOutputFile(const QString &file);
    virtual void obxMediaViewerRefresh();
    virtual QMediaPlayer *obxMediaViewerGetMediaPlayer();
    virtual void obxMediaViewerReserved();
    virtual Qt::Alignment obxMediaViewerGetTextAlignment();
    virtual void obxMediaViewerSetTextAlignment(Qt::Alignment alignment);
    virtual int obxMediaViewerGetFontSize();
    virtual void obxMediaViewerSetFontSize(int pointSize);

public slots:
    virtual void slotObxMediaViewerPlay() = 0;
    virtual void slotObxMediaViewerPause() = 0;
    virtual void slotObxMediaViewerStop() = 0;
    virtual void slotObxMediaViewerResume() = 0;
    // The recording slots are empty by default, so a viewer that only plays can stay connected to
    // recording controls.
    virtual void slotObxMediaViewerStartRecording() {}
    virtual void slotObxMediaViewerStopRecording() {}
    virtual void slotObxMediaViewerPauseRecording() {}
    virtual void slotObxMediaViewerResumeRecording() {}
    virtual void slotObxMediaViewerAvailabilityChanged() {}

signals:
    void signalObxMediaFinished();
    void signalObxMediaPaused(qint64 time);
    void signalObxMediaStopped(qint64 time);
    // The audio player's duration, position and end signals are forwarded straight to the matching
    // signals here.
    void signalObxMediaDuration(qint64 duration);
    void signalObxMediaPositionChanged(qint64 position);
    void signalObxMediaViewerMediaStatusChanged(QMediaPlayer::MediaStatus newStatus);
    void signalObxMediaViewerRecordingStarted();
    void signalObxMediaViewerRecordingStopped();
    void signalObxMediaViewerRecordingPaused();
    void signalObxMediaViewerRecordingResumed();
    void signalObxMediaViewerIsAvailable(bool available);
    void signalObxMediaViewerLevel(qreal level);

protected:
    // Takes the application's shared audio settings (may stay null without an application).
    void obxMediaViewerTakeSettings();
    // Gives 1.0 while m_settings is null.
    qreal obxMediaViewerSettingsVolume() const;
    // Gives the system's default input while m_settings is null.
    QAudioDeviceInfo obxMediaViewerSettingsInputDevice() const;
    // The alignment contract shared by the viewers that have a text edit.
    Qt::Alignment alignmentFromPrefix() const;
    // Changes only the markup that later decoratedText() calls use; no text edit is touched.
    void setPrefixFromAlignment(Qt::Alignment alignment);
    // Until an alignment is set both wrappers are empty and the text passes through unchanged.
    QString decoratedText(const QString &text) const { return m_alignPrefix + text + m_alignSuffix; }
    // An audio player (no Qt parent) at the settings' volume on the sound, whose
    // duration, position and end become this viewer's signals.
    OmbrixAudioPlayerV1 *obxMediaViewerCreateAudioPlayer(const QString &sound);
    // Puts the text edit, the layout's first item, on the side asked for.
    static void obxMediaViewerPlaceText(QBoxLayout *layout, enumAlignment position);
    static int obxMediaViewerFontSizeOf(const QTextEdit *edit);
    static void obxMediaViewerSetFontSizeOf(QTextEdit *edit, int pointSize);

    // Null until obxMediaViewerTakeSettings() is called; the share then keeps the settings alive
    // as long as the viewer holds it.
    QSharedPointer<OmbrixMultiMediaSettingsV1> m_settings;
    QString m_alignPrefix;
    QString m_alignSuffix;
};

#endif
