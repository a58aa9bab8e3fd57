/*
 * Builds a page with a centred notice and a quit button, and takes the unit and sets the title
 * once it is given its main window. A click on the button only emits signalObxEditorLeaveEditor;
 * the page does not hide or close itself.
 */
#include "ombrixeditor.h"

#include "grovanemainwindowstatemachinev1.h"
#include "ombrixapplicationv1.h"
#include "ombrixloggerv1.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OmbrixEditor::OmbrixEditor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OmbrixEditor"));
    QLabel *notice = new QLabel(tr("L'éditeur de modules arrive dans une prochaine version."), this);
    notice->setAlignment(Qt::AlignCenter);
    btnQuitter = new QPushButton(tr("Quitter l'éditeur"), this);
    btnQuitter->setObjectName(QStringLiteral("btnQuitter"));
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->addWidget(notice, 1);
    layout->addWidget(btnQuitter, 0, Qt::AlignHCenter);
    // Ties btnQuitter's clicked() to on_btnQuitter_clicked through the object name, so the name
    // must be set before this call and match the slot's.
    QMetaObject::connectSlotsByName(this);
}

OmbrixEditor::~OmbrixEditor()
{
}

void OmbrixEditor::obxEditorSetMainWindow(GrovaneMainWindowStateMachineV1 *mainWindow)
{
    OMBRIX_LOG_TRACE << Q_FUNC_INFO;
    m_mainWindow = mainWindow;
    // Null only clears the pointer; the unit and the title stay as they were.
    if (!mainWindow)
        return;
    // Read at this moment: a unit set on the window later needs another call.
    m_file = mainWindow->obxGVMWSMgetOmbrixFile();
    QString title = tr("Éditeur de modules");
    if (OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp())
        title = app->longName() + QStringLiteral(" -- ") + title;
    mainWindow->setWindowTitle(title);
}

void OmbrixEditor::on_btnQuitter_clicked()
{
    emit signalObxEditorLeaveEditor();
}
