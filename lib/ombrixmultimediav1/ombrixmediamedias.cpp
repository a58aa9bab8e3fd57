/*
 * Compares, tests and prints three strings as one value: it counts as empty only when all three
 * are empty, and as equal only when all three match.
 */
#include "ombrixmediamedias.h"

#include "ombrixmultimediatrace.h"

OmbrixMediaMedias::OmbrixMediaMedias(const QString &picture, const QString &sound, const QString &text)
    : m_picture(picture),
      m_text(text),
      m_sound(sound)
{
}

void OmbrixMediaMedias::obxMediaMediaSetText(const QString &text)
{
    OMBRIX_MULTIMEDIA_TRACE(text);
    m_text = text;
}

bool OmbrixMediaMedias::obxMediaMediaIsEmpty() const
{
    return m_picture.isEmpty() && m_sound.isEmpty() && m_text.isEmpty();
}

bool OmbrixMediaMedias::operator==(OmbrixMediaMedias other) const
{
    OMBRIX_MULTIMEDIA_TRACE("");
    return m_picture == other.m_picture && m_sound == other.m_sound && m_text == other.m_text;
}

QDebug operator<<(QDebug dbg, const OmbrixMediaMedias &media)
{
    // nospace() also switches off the space that maybeSpace() could add, so the three quoted
    // strings come out back to back.
    dbg.nospace() << media.obxMediaMediaGetPicture() << media.obxMediaMediaGetSound() << media.obxMediaMediaGetText();
    return dbg.maybeSpace();
}
