#ifndef OMBRIXNUMERICLINEARPADV1_H
#define OMBRIXNUMERICLINEARPADV1_H

#include <QList>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QSignalMapper;
class QVBoxLayout;

namespace Ui {
struct OmbrixNumericLinearPadv1
{
    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *hl_keys = nullptr;
    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
} // namespace Ui

// One row of thirteen picture keys (minus, 0 to 9, backspace, enter). It only
// reports which key was clicked; collecting digits is the exercise's job.
class OmbrixNumericLinearPadv1 : public QWidget
{
    Q_OBJECT

public:
    explicit OmbrixNumericLinearPadv1(float keySize, QWidget *parent = nullptr);
    ~OmbrixNumericLinearPadv1() override;

    void obxSetKeySize(float keySize);
    float obxKeySize() const;
    QList<QAbstractButton *> obxKeys() const;

signals:
    void signalNumericLinearPadV1Clicked(const QString &key);

private:
    Ui::OmbrixNumericLinearPadv1 *ui;
    QSignalMapper *m_mapper;
    float m_keySize;
    bool m_debug = false;
    QList<QAbstractButton *> m_keys;
};

#endif
