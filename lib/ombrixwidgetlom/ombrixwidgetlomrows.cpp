/*
 * Adds repeatable rows to the grids of metadata forms. Both methods raise the caller's counter
 * first: row 1 uses widgets the form already has, and later rows create their own and append them
 * to the caller's list. The result is true when new widgets were created and false when the fixed
 * ones were used.
 */
#include "ombrixwidgetlomrows.h"

#include "ombrixwidgetlomcombo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTextEdit>

namespace {
void setText(QWidget *widget, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
    else if (auto *multi = qobject_cast<QTextEdit *>(widget))
        multi->setText(text);
}
} // namespace

bool OmbrixWidgetLOMRows::obxAddLanguageTextRow(const OmbrixWidgetLOMLanguageField &field,
                                                const QMap<QString, QString> &languages, const QString &langCode,
                                                const QString &value)
{
    const QString label = OmbrixWidgetLOMCombo::obxLabelOf(languages, langCode);
    const int n = ++*field.counter;
    // A missing language or value does not stop the row: it is still counted, and a new one is
    // created with an empty text.
    const bool present = !label.isNull() && !value.isNull();
    if (n == 1) {
        if (present) {
            setText(field.fixedText, value);
            // The scan covers the first languages.size() items, so the language labels have to
            // start at item 0 of the box.
            OmbrixWidgetLOMCombo::obxSelectLabel(field.fixedBox, label, languages.size());
        }
        return false;
    }
    QWidget *text = nullptr;
    if (field.multiLine) {
        auto *edit = new QTextEdit;
        edit->setMaximumHeight(60);
        text = edit;
    } else {
        text = new QLineEdit;
    }
    text->setObjectName(field.textTag + QString::number(n));
    auto *box = new QComboBox;
    box->setObjectName(field.boxTag + QString::number(n));
    OmbrixWidgetLOMCombo::obxAppendLabels(box, languages);
    if (present) {
        setText(text, value);
        OmbrixWidgetLOMCombo::obxSelectLabel(box, label, languages.size());
    }
    // Rows count from 0 in the grid, so n = 2 lands in row 1.
    field.layout->addWidget(text, n - 1, 2);
    field.layout->addWidget(box, n - 1, 1);
    // The list holds the bare tag, the same for each row, while the object name also carries the
    // row number.
    field.rowWidgets->append(qMakePair(field.textTag, text));
    field.rowWidgets->append(qMakePair(field.boxTag, static_cast<QWidget *>(box)));
    text->show();
    box->show();
    return true;
}

bool OmbrixWidgetLOMRows::obxAddVocabularyRow(int *counter, QComboBox *fixedBox, QGridLayout *layout, int column,
                                              const QString &tag, const QList<QMap<QString, QString>> &vocabularies,
                                              const QString &value, QList<QPair<QString, QWidget *>> *rowWidgets)
{
    const int n = ++*counter;
    QComboBox *box = fixedBox;
    if (n == 1) {
        box->clear();
    } else {
        box = new QComboBox;
        rowWidgets->append(qMakePair(tag, static_cast<QWidget *>(box)));
    }
    int labels = 0;
    for (const auto &vocabulary : vocabularies) {
        OmbrixWidgetLOMCombo::obxAppendLabels(box, vocabulary);
        // The box starts empty, so this sum equals its item count: vocabularies of 4 and 6 labels
        // make the scan below start at item 9.
        labels += vocabulary.size();
    }
    // A null value selects the label that the first vocabulary gives for a null code. With no
    // vocabularies, value(0) returns an empty map, so the lookup finds nothing instead of reading
    // past the list.
    const QString target =
        value.isNull() ? OmbrixWidgetLOMCombo::obxLabelOf(vocabularies.value(0), QString()) : value;
    OmbrixWidgetLOMCombo::obxSelectLabel(box, target, labels);
    if (n == 1)
        return false;
    layout->addWidget(box, n - 1, column);
    box->show();
    return true;
}
