/*
 * Fills vocabulary combo boxes, selects their items and translates between codes and labels,
 * through static helpers that keep no state.
 */
#include "ombrixwidgetlomcombo.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>

void OmbrixWidgetLOMCombo::obxAppendLabels(QComboBox *box, const QMap<QString, QString> &vocabulary)
{
    box->addItems(vocabulary.values());
}

void OmbrixWidgetLOMCombo::obxSelectLabel(QComboBox *box, const QString &label, int n)
{
    // The text is compared before n is tested, so item 0 still gets its turn: n = 3 tries the
    // current item, then 2, 1 and 0, while n = 0 leaves the box where it is.
    for (;;) {
        if (box->currentText() == label)
            return;
        if (n <= 0)
            return;
        --n;
        const bool blocked = box->blockSignals(true);
        box->setCurrentIndex(n);
        box->blockSignals(blocked);
    }
}

QString OmbrixWidgetLOMCombo::obxLabelOf(const QMap<QString, QString> &vocabulary, const QString &code)
{
    auto it = vocabulary.constFind(code.isNull() ? QString(QLatin1String("")) : code);
    return it == vocabulary.constEnd() ? QString() : it.value();
}

QString OmbrixWidgetLOMCombo::obxCodeOf(const QMap<QString, QString> &vocabulary, const QString &label)
{
    for (auto it = vocabulary.constBegin(); it != vocabulary.constEnd(); ++it)
        if (it.value() == label)
            return it.key();
    return QString();
}

int OmbrixWidgetLOMCombo::obxTextWidth(const QWidget *, const QString &text)
{
    return QFontMetrics(QApplication::font()).boundingRect(text).width() + 10;
}
