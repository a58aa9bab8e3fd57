#ifndef OMBRIXWIDGETLOMCOMBO_H
#define OMBRIXWIDGETLOMCOMBO_H

#include <QMap>
#include <QString>

class QComboBox;
class QWidget;

// Vocabulary combo boxes of the metadata forms: they show labels, the record turns a
// label back into its code.
class OmbrixWidgetLOMCombo
{
public:
    // Appends the labels after the box's current items, in code order.
    static void obxAppendLabels(QComboBox *box, const QMap<QString, QString> &vocabulary);
    // Looks at the current item, then at items n-1 down to 0, and stops at the first
    // whose text is the label; the signals are blocked while it moves. Ends on item 0
    // when none matches.
    static void obxSelectLabel(QComboBox *box, const QString &label, int n);
    // The label of a code; a null string when the vocabulary lacks it.
    static QString obxLabelOf(const QMap<QString, QString> &vocabulary, const QString &code);
    // The first code (in code order) whose label is the label; null when none.
    static QString obxCodeOf(const QMap<QString, QString> &vocabulary, const QString &label);
    // Text width of a label in the application font, plus the margin the forms give it.
    static int obxTextWidth(const QWidget *widget, const QString &text);
};

#endif
