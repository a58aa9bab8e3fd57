#ifndef MAIABASE64TEXT_H
#define MAIABASE64TEXT_H

#include <QMetaType>
#include <QString>

// A text value that is the Base64 form of a file's bytes (standard alphabet,
// padding, no line breaks), written as an XML-RPC string: the same document
// as that text given as a QString. The file is read a chunk at a time when
// the call is written, so that neither its bytes nor the text are held whole
// beside the call's body. A file that cannot be read fails the call.
class MaiaBase64Text
{
public:
    MaiaBase64Text() = default;
    explicit MaiaBase64Text(const QString &filePath);

    QString filePath() const;

private:
    QString m_filePath;
};

Q_DECLARE_METATYPE(MaiaBase64Text)

#endif
