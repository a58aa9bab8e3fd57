#ifndef OMBRIXAUDIOFILES_H
#define OMBRIXAUDIOFILES_H

#include <QString>

namespace OmbrixAudioV1 {

// Puts the file `from` in the place of `to` in one step (a rename over it), so that a
// sound is never missing on the way: when the rename fails, `to` is as it was and `from`
// stays for the caller to remove. Answers 0, or the system's error.
int replaceFile(const QString &from, const QString &to);

} // namespace OmbrixAudioV1

#endif // OMBRIXAUDIOFILES_H
