/*
 * Stores only a path; nothing here opens or checks the file.
 */
#include "maiabase64text.h"

MaiaBase64Text::MaiaBase64Text(const QString &filePath)
    : m_filePath(filePath)
{
}

QString MaiaBase64Text::filePath() const
{
    return m_filePath;
}
