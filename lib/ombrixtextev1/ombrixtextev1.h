/*
 * Declares the editor widget, its designer-style properties and the signals it sends to its host.
 * Callers format text through the public setters, which use the same actions and slots as the tool
 * bar, so buttons and text stay in agreement. The alignment signals also work as inputs: the
 * constructor connects them to the actions, so emitting one realigns the text. The member pointers
 * to Qt objects are non-owning, because those objects belong to the widget tree; the Form struct
 * is the exception.
 */
#ifndef OMBRIXTEXTEV1_H
#define OMBRIXTEXTEV1_H

#include <QTextCharFormat>
#include <QTextFrameFormat>
#include <QWidget>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QMenuBar;
class QTextDocument;
class QTextEdit;
class QToolBar;
class QVBoxLayout;

// A self-contained rich-text editor: a text area under a formatting tool bar, an
// optional menu bar, saving as an ODF text document, printing and inserting pictures.
class OmbrixTexteV1 : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Police READ police WRITE setPolice)
    Q_PROPERTY(bool toolBarVisible READ isToolBarVisible WRITE setToolBarVisible)
    Q_PROPERTY(bool menuBarVisible READ isMenuBarVisible WRITE setMenuBarVisible)

public:
    explicit OmbrixTexteV1(QWidget *parent = nullptr);
    ~OmbrixTexteV1() override;

    QTextDocument *obxTexteGetDocument() const;
    QToolBar *obxTexteGetToolBar() const { return m_toolBar; }
    // Null for an embedded editor until setMenuBarVisible(true) has been called.
    QMenuBar *obxTexteGetMenuBar() const { return m_menuBar; }
    void obxTexteSetAlignment(Qt::Alignment alignment);
    void obxTexteSetBold(bool on);
    void obxTexteSetItalic(bool on);
    void obxTexteSetUnderline(bool on);
    void obxTexteSetFontSize(int size);
    bool obxTexteInsertImage(QString path, qreal width, qreal height, QTextFrameFormat::Position position,
                             QString name);

    QString police() const;
    void setPolice(QString family);
    bool isToolBarVisible() const;
    void setToolBarVisible(bool visible);
    bool isMenuBarVisible() const { return m_menuBarVisible; }
    void setMenuBarVisible(bool on);

signals:
    // Relays the document's modificationChanged, so it fires when the modified state flips, not at
    // each keystroke.
    void somethingHasChangedInText(bool changed);
    // Carries the window title, with its "[*]" placeholder, not the full path.
    void fileNameHasChanged(QString newFileName);
    void alignmentRight();
    void alignmentLeft();
    void alignmentCenter();
    void alignmentJustify();

private slots:
    void setTextFormat();
    void setTextAlign(QAction *action);
    void setTextFamily(QString family);
    void setTextSize(QString size);
    void setTextColor();
    bool fileSave();
    bool fileSaveAs();
    void filePrint();
    void cursorMoved();
    // Takes the character format at the cursor; the alignment is read from the editor itself.
    void updateActions(QTextCharFormat format);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form
    {
        QVBoxLayout *verticalLayout = nullptr;
        QTextEdit *teZoneTexte = nullptr;
    };

    void setupActions();
    void retranslateForm();
    void installMenuBar();
    void applyCharFormat(const QTextCharFormat &format);
    void setFileName(const QString &name);
    void showColorIcon(const QColor &color);
    QAction *makeAction(const char *objectName, const QString &text, const char *themeIcon, const char *fallbackFile,
                        QObject *parent);

    // Allocated in the constructor's initialiser list and deleted in the destructor.
    Form *m_form;
    QAction *m_actionSave = nullptr;
    QAction *m_actionPrint = nullptr;
    QAction *m_actionBold = nullptr;
    QAction *m_actionItalic = nullptr;
    QAction *m_actionUnderline = nullptr;
    QAction *m_actionColor = nullptr;
    QAction *m_actionLeft = nullptr;
    QAction *m_actionCenter = nullptr;
    QAction *m_actionRight = nullptr;
    QAction *m_actionJustify = nullptr;
    // Parent of the four alignment actions, and the source of their order in the tool bar and
    // menu.
    QActionGroup *m_alignGroup = nullptr;
    QFontComboBox *m_comboFont = nullptr;
    QComboBox *m_comboSize = nullptr;
    // Empty until a name is chosen, which makes fileSave ask for one.
    QString m_fileName;
    QToolBar *m_toolBar = nullptr;
    int m_toolBarHeight = 24;
    QMenuBar *m_menuBar = nullptr;
    bool m_menuBarVisible = false;
};

#endif // OMBRIXTEXTEV1_H
