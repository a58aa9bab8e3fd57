#ifndef OMBRIXWIDGETLOMUI_H
#define OMBRIXWIDGETLOMUI_H

#include <QString>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// Building blocks that every metadata form lays out the same way.
class OmbrixWidgetLOMUi
{
public:
    static const char *obxGroupBoxStyle();
    // A "+" button, at most 30 x 30.
    static QPushButton *obxPlusButton(const QString &objectName, QWidget *parent);
    // frAuthenticate: its label, a spacer and btnAuthenticate on one line.
    static QFrame *obxGateFrame(QWidget *parent, QLabel **label, QPushButton **button);
    // A grid with the forms' usual spacing and no margins.
    static QGridLayout *obxGrid(const QString &objectName);
};

#endif
