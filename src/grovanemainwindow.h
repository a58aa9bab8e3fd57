#ifndef GROVANEMAINWINDOW_H
#define GROVANEMAINWINDOW_H

#include <QMainWindow>

// The program's main window. It deletes itself when closed, which ends the
// event loop as the last window closes.
class GrovaneMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit GrovaneMainWindow(QWidget *parent = nullptr);
    ~GrovaneMainWindow() override;

public slots:
    // The splash screen's choice: true when the user wants to sign on.
    void slotSessionAuthenticated(bool enable);

private slots:
    void slotObxGVMWSMsetTitle(int authStatus);
    void slotSignOnOutcome(int authStatus);
};

#endif // GROVANEMAINWINDOW_H
