/*
 * Renames one file over another, with both names converted to the file system's encoding.
 */
#include "ombrixaudiofiles.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

namespace OmbrixAudioV1 {

int replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

} // namespace OmbrixAudioV1
