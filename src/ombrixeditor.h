#ifndef OMBRIXEDITOR_H
#define OMBRIXEDITOR_H

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class QPushButton;
class GrovaneMainWindowStateMachineV1;
class OmbrixFileV1;

// The module editor page. It takes the main window's unit and open/save dialog when
// the window hands itself over, and tells the window when it is left.
class OmbrixEditor : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixEditor(QWidget *parent = nullptr);
    ~OmbrixEditor() override;

    void obxEditorSetMainWindow(GrovaneMainWindowStateMachineV1 *mainWindow);
    QSharedPointer<OmbrixFileV1> obxEditorGetFile() const { return m_file; }
    GrovaneMainWindowStateMachineV1 *obxEditorGetMainWindow() const { return m_mainWindow; }

signals:
    void signalObxEditorLeaveEditor();
    void signalObxEditorOpenUnit();
    void signalObxEditorSaveUnit();
    void signalObxEditorTrySettings(QSharedPointer<OmbrixFileV1> file);

private slots:
    void on_btnQuitter_clicked();

private:
    QPointer<GrovaneMainWindowStateMachineV1> m_mainWindow;
    QSharedPointer<OmbrixFileV1> m_file;
    QPushButton *btnQuitter;
};

#endif // OMBRIXEDITOR_H
