#ifndef GROVANESHORTCUTGUARD_H
#define GROVANESHORTCUTGUARD_H

#include <QObject>
#include <QPointer>

class QMenu;

// Keeps the key of a shortcut that started an exercise from reaching that exercise:
// the exercise reads key releases, and the release of Ctrl+4's "4" would otherwise be
// taken as a typed 4. Watches the application; the release is consumed.
class GrovaneShortcutGuard : public QObject
{
    Q_OBJECT
public:
    // The shortcuts of the menu's entries are guarded.
    explicit GrovaneShortcutGuard(QMenu *menu, QObject *parent = nullptr);
    ~GrovaneShortcutGuard() override;

    // To call once the exercise exists: puts the guard before the event filter the
    // exercise installed on the application.
    void obxGuardBeforeExercise();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QMenu> m_menu;
    int m_key = 0; // the key whose release is still to be consumed
};

#endif // GROVANESHORTCUTGUARD_H
