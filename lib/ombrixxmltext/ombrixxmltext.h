#ifndef OMBRIXXMLTEXT_H
#define OMBRIXXMLTEXT_H

// Text nodes that keep every character XML allows, whatever the process-wide DOM policy.
//
// Some modules set QDomImplementation's policy to drop invalid characters; Qt's check then
// also drops every character beyond the BMP (emoji, some CJK), which XML allows. Our writers
// drop only what XML forbids themselves and make the node with the policy relaxed.

#include <QDomDocument>
#include <QDomImplementation>
#include <QString>

// Relaxes the DOM policy while it lives and puts the previous one back. DOM use is on one
// thread.
class OmbrixXmlAcceptText
{
public:
    OmbrixXmlAcceptText()
        : m_previous(QDomImplementation::invalidDataPolicy())
    {
        QDomImplementation::setInvalidDataPolicy(QDomImplementation::AcceptInvalidChars);
    }
    ~OmbrixXmlAcceptText() { QDomImplementation::setInvalidDataPolicy(m_previous); }
    OmbrixXmlAcceptText(const OmbrixXmlAcceptText &) = delete;
    OmbrixXmlAcceptText &operator=(const OmbrixXmlAcceptText &) = delete;

private:
    QDomImplementation::InvalidDataPolicy m_previous;
};

// One UTF-16 unit that XML allows on its own (surrogates are judged in pairs by the caller).
inline bool obxXmlAllowedUnit(ushort u)
{
    return (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE) || u == 0x9 || u == 0xA || u == 0xD;
}

// The text less the characters XML 1.0 forbids: controls other than tab, line feed and
// carriage return, lone surrogates, U+FFFE and U+FFFF. Pairs of surrogates are kept whole.
inline QString obxXmlAllowedText(const QString &text)
{
    const int size = text.size();
    const QChar *data = text.constData();
    int i = 0;
    while (i < size && obxXmlAllowedUnit(data[i].unicode()))
        ++i;
    if (i == size)
        return text;
    QString kept = text.left(i);
    for (; i < size; ++i) {
        const QChar c = data[i];
        if (c.isHighSurrogate() && i + 1 < size && data[i + 1].isLowSurrogate()) {
            kept.append(c).append(data[i + 1]);
            ++i;
        } else if (obxXmlAllowedUnit(c.unicode())) {
            kept.append(c);
        }
    }
    return kept;
}

inline QDomText obxXmlTextNode(QDomDocument &doc, const QString &text)
{
    const OmbrixXmlAcceptText accept;
    return doc.createTextNode(obxXmlAllowedText(text));
}

#endif // OMBRIXXMLTEXT_H
