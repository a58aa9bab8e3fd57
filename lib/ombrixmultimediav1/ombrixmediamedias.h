#ifndef OMBRIXMEDIAMEDIAS_H
#define OMBRIXMEDIAMEDIAS_H

#include <QDebug>
#include <QString>

// One picture, one text and one sound shown together by the media player.
class OmbrixMediaMedias
{
public:
    OmbrixMediaMedias() = default;
    // The sound comes before the text here, although the text is stored first:
    // every caller builds (picture, sound, text).
    OmbrixMediaMedias(const QString &picture, const QString &sound, const QString &text);
    OmbrixMediaMedias(const OmbrixMediaMedias &other) = default;
    OmbrixMediaMedias &operator=(const OmbrixMediaMedias &other) = default;
    ~OmbrixMediaMedias() = default;

    const QString &obxMediaMediaGetPicture() const { return m_picture; }
    const QString &obxMediaMediaGetText() const { return m_text; }
    const QString &obxMediaMediaGetSound() const { return m_sound; }

    void obxMediaMediaSetText(const QString &text);
    bool obxMediaMediaIsEmpty() const;
    bool operator==(OmbrixMediaMedias other) const;
    bool operator!=(const OmbrixMediaMedias &other) const { return !(*this == other); }

private:
    QString m_picture;
    QString m_text;
    QString m_sound;
};

QDebug operator<<(QDebug dbg, const OmbrixMediaMedias &media);

#endif
