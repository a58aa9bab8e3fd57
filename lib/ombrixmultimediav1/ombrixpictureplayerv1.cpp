/*
 * Keeps three strings and turns each change into a fresh one-item list for the base player. A
 * setter stores its value and emits a signal; setUp() has tied the four change signals to
 * slotObxSomethingChanged(), which rebuilds the list from the stored strings.
 */
#include "ombrixpictureplayerv1.h"

OmbrixPicturePlayerV1::OmbrixPicturePlayerV1(QWidget *parent)
    : OmbrixMultiMediaV1(OmbrixMultiMediaV1::Full, parent)
{
    setUp();
}

OmbrixPicturePlayerV1::OmbrixPicturePlayerV1(QString picturePath, QString soundPath, QString text, QWidget *parent)
    : OmbrixMultiMediaV1(OmbrixMultiMediaV1::Full, parent),
      m_picturePath(picturePath),
      m_soundPath(soundPath),
      m_text(text)
{
    // The connections made here react only to later signals, and the constructor emits none, so it
    // must set the first list itself.
    setUp();
    obxMultiMediaSetMedias({OmbrixMediaMedias(m_picturePath, m_soundPath, m_text)});
}

void OmbrixPicturePlayerV1::setUp()
{
    obxMultiMediaSetButtonVisible(BtnRecord | BtnPrevious | BtnNext | BtnMagnifyingGlass, false);
    connect(this, &OmbrixPicturePlayerV1::signalOmbrixPicturePlayerPicturePathChanged, this,
            &OmbrixPicturePlayerV1::slotObxSomethingChanged, Qt::UniqueConnection);
    connect(this, &OmbrixPicturePlayerV1::signalOmbrixPicturePlayerSoundPathChanged, this,
            &OmbrixPicturePlayerV1::slotObxSomethingChanged, Qt::UniqueConnection);
    connect(this, &OmbrixPicturePlayerV1::signalOmbrixPicturePlayerTextChanged, this,
            &OmbrixPicturePlayerV1::slotObxSomethingChanged, Qt::UniqueConnection);
    connect(this, &OmbrixPicturePlayerV1::signalOmbrixPicturePlayerMediaChanged, this,
            &OmbrixPicturePlayerV1::slotObxSomethingChanged, Qt::UniqueConnection);
}

void OmbrixPicturePlayerV1::setPicturePath(QString picturePath)
{
    // There is no comparison with the old value: setting the same path again still emits and
    // rebuilds the list.
    m_picturePath = picturePath;
    emit signalOmbrixPicturePlayerPicturePathChanged(m_picturePath);
}

void OmbrixPicturePlayerV1::setSoundPath(QString soundPath)
{
    m_soundPath = soundPath;
    emit signalOmbrixPicturePlayerSoundPathChanged(m_soundPath);
}

void OmbrixPicturePlayerV1::setText(QString text)
{
    m_text = text;
    emit signalOmbrixPicturePlayerTextChanged(m_text);
}

// Stores all three strings before the single signal, so the list is rebuilt once from matching
// values. Three separate setter calls would rebuild it three times, mixing old and new in between.
void OmbrixPicturePlayerV1::setMedia(QString picturePath, QString soundPath, QString text)
{
    m_picturePath = picturePath;
    m_soundPath = soundPath;
    m_text = text;
    emit signalOmbrixPicturePlayerMediaChanged();
}

void OmbrixPicturePlayerV1::slotObxSomethingChanged()
{
    obxMultiMediaSetMedias({OmbrixMediaMedias(m_picturePath, m_soundPath, m_text)});
}
