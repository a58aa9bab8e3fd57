#ifndef GROVANEMAINWINDOW_H
#define GROVANEMAINWINDOW_H

#include "grovanemainwindowstatemachinev1.h"

#include <QPointer>

class GrovaneShortcutGuard;

// The program's main window: launches the dot-to-dot exercise of a zone and offers
// on the home page only the exercise types that the open unit activates. It deletes
// itself when closed, which ends the event loop as the last window closes.
class GrovaneMainWindow : public GrovaneMainWindowStateMachineV1
{
public:
    explicit GrovaneMainWindow(QWidget *parent = nullptr);
    ~GrovaneMainWindow() override;

    // The settings key that activates exercise type i (0 to 3).
    static QString activationKey(int number);
    // How a settings value reads as a switch: false when empty, "0" or "false" in any case.
    static bool activationValue(const QVariant &value);

    QObject *obxGVMWcurrentExercise() const { return m_exercise.data(); }

protected:
    void slotObxGVMWSMlaunchExercise(int number = 0) override;
    void slotObxGVMWSMhomeStateEntered() override;

private:
    // The exercise deletes itself when it is left.
    QPointer<QObject> m_exercise;
    // A shortcut that starts an exercise is the window's, key release included.
    GrovaneShortcutGuard *m_shortcutGuard = nullptr;
};

#endif // GROVANEMAINWINDOW_H
