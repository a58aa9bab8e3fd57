/*
 * Offers a one-picture player through Qt properties, each with a getter, a setter and a notify
 * signal. The class listens to its own signals to pass the strings on to the base player. Data
 * runs one way: a list set directly on the base does not update the strings, and the next setter
 * call replaces it.
 */
#ifndef OMBRIXPICTUREPLAYERV1_H
#define OMBRIXPICTUREPLAYERV1_H

#include <QString>

#include "ombrixmultimediav1.h"

// A player that shows exactly one picture with its sound and text, set up from
// outside property by property; each change rebuilds its one-media list.
class OmbrixPicturePlayerV1 : public OmbrixMultiMediaV1
{
    Q_OBJECT
    Q_PROPERTY(
        QString picturePath READ picturePath WRITE setPicturePath NOTIFY signalOmbrixPicturePlayerPicturePathChanged)
    Q_PROPERTY(QString soundPath READ soundPath WRITE setSoundPath NOTIFY signalOmbrixPicturePlayerSoundPathChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY signalOmbrixPicturePlayerTextChanged)

public:
    explicit OmbrixPicturePlayerV1(QWidget *parent = nullptr);
    OmbrixPicturePlayerV1(QString picturePath, QString soundPath, QString text, QWidget *parent = nullptr);

    QString picturePath() const { return m_picturePath; }
    QString soundPath() const { return m_soundPath; }
    QString text() const { return m_text; }
    void setPicturePath(QString picturePath);
    void setSoundPath(QString soundPath);
    void setText(QString text);
    void setMedia(QString picturePath, QString soundPath, QString text);

signals:
    void signalOmbrixPicturePlayerPicturePathChanged(QString newPicturePath);
    void signalOmbrixPicturePlayerSoundPathChanged(QString newSoundPath);
    void signalOmbrixPicturePlayerTextChanged(QString newText);
    // Carries no values; a receiver reads the three strings through the getters.
    void signalOmbrixPicturePlayerMediaChanged();

private slots:
    void slotObxSomethingChanged();

private:
    // Must run before any setter is used, since setters reach the base player only through the
    // connections made there.
    void setUp();

    QString m_picturePath;
    QString m_soundPath;
    QString m_text;
};

#endif // OMBRIXPICTUREPLAYERV1_H
