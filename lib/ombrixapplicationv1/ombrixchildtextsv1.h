#ifndef OMBRIXCHILDTEXTSV1_H
#define OMBRIXCHILDTEXTSV1_H

#include <QString>

#include <initializer_list>
#include <utility>

class QWidget;

// Gives each named descendant of root its text: a label's, a button's or a check box's.
// Forms whose widgets have no member of their own retranslate through it.
void obxSetChildTexts(QWidget *root, std::initializer_list<std::pair<const char *, QString>> texts);

#endif // OMBRIXCHILDTEXTSV1_H
