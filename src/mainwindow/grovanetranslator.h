#ifndef GROVANETRANSLATOR_H
#define GROVANETRANSLATOR_H

#include <QTranslator>

// The interface translator chosen in the language menu. For French, the language
// the texts are written in, it answers every text itself, so that a translator
// installed earlier for another system language cannot show through.
class GrovaneTranslator : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    void setSourceLanguage(bool source) { m_source = source; }
    bool isEmpty() const override { return !m_source && QTranslator::isEmpty(); }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

private:
    bool m_source = false;
};

#endif // GROVANETRANSLATOR_H
