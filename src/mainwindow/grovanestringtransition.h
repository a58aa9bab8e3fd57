#ifndef GROVANESTRINGTRANSITION_H
#define GROVANESTRINGTRANSITION_H

#include <QAbstractTransition>
#include <QString>

// Fires on a GrovaneStringEvent whose text equals its own, case included.
class GrovaneStringTransition : public QAbstractTransition
{
    Q_OBJECT
public:
    explicit GrovaneStringTransition(const QString &value)
        : m_value(value)
    {
    }

protected:
    bool eventTest(QEvent *e) override;
    void onTransition(QEvent *) override {}

private:
    QString m_value;
};

#endif // GROVANESTRINGTRANSITION_H
