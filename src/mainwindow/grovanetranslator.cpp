/*
 * Asks the loaded file first; when that has no answer and the source language is set, returns the
 * source text itself, with "%n" filled in: "%n mots" and 3 give "3 mots".
 */
#include "grovanetranslator.h"

QString GrovaneTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                     int n) const
{
    const QString translated = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!translated.isEmpty() || !m_source || !sourceText)
        return translated;
    QString text = QString::fromUtf8(sourceText);
    if (n >= 0)
        text.replace(QStringLiteral("%n"), QString::number(n));
    return text;
}
