#ifndef OMBRIXWIDGETLOMROWS_H
#define OMBRIXWIDGETLOMROWS_H

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class QComboBox;
class QGridLayout;
class QWidget;

// A repeated field of the forms whose rows are a language box and a text (keywords,
// credits, descriptions).
struct OmbrixWidgetLOMLanguageField
{
    int *counter;
    QWidget *fixedText; // a QLineEdit or a QTextEdit
    QComboBox *fixedBox;
    QGridLayout *layout;
    QString textTag;
    QString boxTag;
    bool multiLine;
    QList<QPair<QString, QWidget *>> *rowWidgets;
};

class OmbrixWidgetLOMRows
{
public:
    // Counts one more row: the first goes into the fixed widgets (only with a value and a
    // language code the vocabulary holds), later ones are created at grid row counter - 1,
    // text in column 2, language in column 1. True when a row was created.
    static bool obxAddLanguageTextRow(const OmbrixWidgetLOMLanguageField &field,
                                      const QMap<QString, QString> &languages, const QString &langCode,
                                      const QString &value);
    // Counts one more row of a vocabulary field (the labels of every vocabulary, in turn):
    // the first refills fixedBox, later ones are boxes created at grid row counter - 1 in
    // column. The row shows value, or the first vocabulary's "not filled in" label when
    // value is null. True when a row was created.
    static bool obxAddVocabularyRow(int *counter, QComboBox *fixedBox, QGridLayout *layout, int column,
                                    const QString &tag, const QList<QMap<QString, QString>> &vocabularies,
                                    const QString &value, QList<QPair<QString, QWidget *>> *rowWidgets);
};

#endif
