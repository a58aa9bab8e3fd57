#ifndef STRINGTRANSITION_H
#define STRINGTRANSITION_H

#include <QAbstractTransition>
#include <QString>

// Fires on a StringEvent whose text equals the transition's text (case-sensitive).
class StringTransition : public QAbstractTransition
{
    Q_OBJECT
public:
    explicit StringTransition(const QString &value);

    QString value() const { return m_value; }

protected:
    bool eventTest(QEvent *e) override;
    void onTransition(QEvent *) override;

private:
    QString m_value;
};

#endif
