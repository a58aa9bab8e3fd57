/*
 * Builds a rich-text editing widget and keeps its controls and the edited document in step, in
 * both directions. A user's choice of weight, family, size or colour ends in applyCharFormat,
 * which merges it into the document, while alignment goes through the action group to
 * setTextAlign. A cursor move comes back through updateActions, which sets the controls from the
 * text with their signals blocked. The document's modified flag drives the save action and the
 * window's modified mark, and a successful save clears it. The layout and text area must exist
 * before setupActions runs, and the actions before installMenuBar.
 */
#include "ombrixtextev1.h"

#include "ombrixfilev1.h"
#include "ombrixloggerv1.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QImageReader>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

// Kept at global scope because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initTexteResources()
{
    Q_INIT_RESOURCE(ombrixtextev1);
}

namespace {
// The "[*]" is Qt's placeholder: QWidget shows the modified mark there and hides it otherwise, so
// any title set on this widget needs one.
QString untitled()
{
    return OmbrixTexteV1::tr("Sans nom") + QStringLiteral("[*]");
}
} // namespace

// Without a parent the widget is a window and gets its menu bar at once. Embedded in another
// widget it starts with the tool bar alone, until setMenuBarVisible(true) installs the menus.
OmbrixTexteV1::OmbrixTexteV1(QWidget *parent)
    : QWidget(parent),
      m_form(new Form)
{
    // Comes before setupActions, whose fallback icons are read from resource paths.
    initTexteResources();
    m_form->verticalLayout = new QVBoxLayout(this);
    m_form->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_form->teZoneTexte = new QTextEdit(this);
    m_form->teZoneTexte->setObjectName(QStringLiteral("teZoneTexte"));
    m_form->verticalLayout->addWidget(m_form->teZoneTexte);

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixTexteV1"));
    resize(400, 300);
    m_toolBarHeight = 24;
    m_menuBarVisible = isWindow();
    if (m_menuBarVisible)
        m_menuBar = new QMenuBar(this);
    // Set before the modified flag is connected, since setWindowModified needs the "[*]" of the
    // title to show anything.
    setWindowTitle(untitled());

    setupActions();
    // Has to follow setupActions: the menus reuse its actions, and inserting at index 0 puts the
    // menu bar above the tool bar already placed there.
    if (isWindow())
        installMenuBar();

    QTextDocument *document = m_form->teZoneTexte->document();
    connect(document, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(document, &QTextDocument::modificationChanged, m_actionSave, &QAction::setEnabled);
    connect(document, &QTextDocument::modificationChanged, this, &OmbrixTexteV1::somethingHasChangedInText);
    connect(m_form->teZoneTexte, &QTextEdit::cursorPositionChanged, this, &OmbrixTexteV1::cursorMoved);
    // The group emits triggered() for a user's choice but not for setChecked(), so updateActions
    // can tick the buttons without realigning the text.
    connect(m_alignGroup, &QActionGroup::triggered, this, &OmbrixTexteV1::setTextAlign);
    // Each alignment signal relays the matching action's triggered(), which the group turns into setTextAlign.
    const struct
    {
        void (OmbrixTexteV1::*signal)();
        QAction *action;
    } alignments[] = {{&OmbrixTexteV1::alignmentRight, m_actionRight},
                      {&OmbrixTexteV1::alignmentLeft, m_actionLeft},
                      {&OmbrixTexteV1::alignmentCenter, m_actionCenter},
                      {&OmbrixTexteV1::alignmentJustify, m_actionJustify}};
    for (const auto &a : alignments) {
        // The lambda keeps a copy of this pointer, as the array it comes from is gone once the
        // constructor returns.
        QAction *action = a.action;
        // Emitting triggered() directly reaches the group but leaves the action's checked state
        // alone, which is why obxTexteSetAlignment refreshes the buttons afterwards.
        connect(this, a.signal, action, [action] { emit action->triggered(false); });
    }
    // textActivated reports choices made by the user, not changes made from code. That is why
    // setPolice and obxTexteSetFontSize apply the format themselves after setting their combo box.
    connect(m_comboFont, &QComboBox::textActivated, this, &OmbrixTexteV1::setTextFamily);
    connect(m_comboSize, &QComboBox::textActivated, this, &OmbrixTexteV1::setTextSize);
}

OmbrixTexteV1::~OmbrixTexteV1()
{
    // Frees the struct alone: the layout and the text area it points to are children of this
    // widget, and Qt deletes them.
    delete m_form;
}

// The parent does more than own the action: with a QActionGroup as parent, the new action also
// joins that group, which is how the alignment actions become members.
QAction *OmbrixTexteV1::makeAction(const char *objectName, const QString &text, const char *themeIcon,
                                   const char *fallbackFile, QObject *parent)
{
    // The theme's icon wins when the theme has one. Otherwise "/filesave.png", for example, is
    // looked up as ":/images/win/filesave.png".
    const QIcon fallback(QStringLiteral(":/images/win") + QLatin1String(fallbackFile));
    auto *action = new QAction(QIcon::fromTheme(QLatin1String(themeIcon), fallback), text, parent);
    action->setObjectName(QLatin1String(objectName));
    return action;
}

// Actions are created with empty texts, and retranslateForm fills them in at the end. The wording
// thus has one home, used again when the language changes.
void OmbrixTexteV1::setupActions()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setFixedHeight(m_toolBarHeight);

    m_actionSave = makeAction("save", QString(), "document-save", "/filesave.png", this);
    m_actionSave->setShortcut(QKeySequence::Save);
    // A new document has nothing to save; modificationChanged(true) enables the action at the
    // first edit.
    m_actionSave->setEnabled(false);
    connect(m_actionSave, &QAction::triggered, this, &OmbrixTexteV1::fileSave);

    m_actionPrint = makeAction("print", QString(), "document-print", "/fileprint.png", this);
    m_actionPrint->setShortcut(QKeySequence::Print);
    m_actionPrint->setPriority(QAction::LowPriority);
    connect(m_actionPrint, &QAction::triggered, this, &OmbrixTexteV1::filePrint);

    // Bold, italic and underline share one slot, because setTextFormat reads the three checked
    // states together instead of asking which action fired.
    auto formatAction = [this](const char *name, const QString &text, const char *theme, const char *file,
                               const QKeySequence &shortcut) {
        QAction *action = makeAction(name, text, theme, file, this);
        action->setShortcut(shortcut);
        action->setCheckable(true);
        action->setPriority(QAction::LowPriority);
        connect(action, &QAction::triggered, this, &OmbrixTexteV1::setTextFormat);
        return action;
    };
    m_actionBold = formatAction("bold", QString(), "format-text-bold", "/textbold.png", Qt::CTRL + Qt::Key_B);
    QFont bold;
    // The same weight that setTextFormat writes and updateActions tests against, so the three must
    // change together.
    bold.setWeight(75);
    m_actionBold->setFont(bold);
    m_actionItalic = formatAction("italique", QString(), "format-text-italic", "/textitalic.png", Qt::CTRL + Qt::Key_I);
    QFont italic;
    italic.setItalic(true);
    m_actionItalic->setFont(italic);
    m_actionUnderline =
        formatAction("underline", QString(), "format-text-underline", "/textunder.png", Qt::CTRL + Qt::Key_U);
    QFont underline;
    underline.setUnderline(true);
    m_actionUnderline->setFont(underline);

    // An action group is exclusive by default, so choosing one alignment unticks the previous one.
    m_alignGroup = new QActionGroup(this);
    m_alignGroup->setObjectName(QStringLiteral("groupalign"));
    auto alignAction = [this](const char *name, const QString &text, const char *theme, const char *file,
                              const QKeySequence &shortcut) {
        QAction *action = makeAction(name, text, theme, file, m_alignGroup);
        action->setShortcut(shortcut);
        action->setCheckable(true);
        action->setPriority(QAction::LowPriority);
        return action;
    };
    // The group lists its actions in the order of their creation, and the tool bar and menu follow
    // that list. Under a right-to-left layout the right button is therefore created first and the
    // left one third.
    const bool leftToRight = QApplication::isLeftToRight();
    auto makeLeft = [&] {
        m_actionLeft =
            alignAction("alignleft", QString(), "format-justify-left", "/textleft.png", Qt::CTRL + Qt::Key_L);
    };
    auto makeRight = [&] {
        m_actionRight =
            alignAction("alignright", QString(), "format-justify-right", "/textright.png", Qt::CTRL + Qt::Key_R);
    };
    if (leftToRight)
        makeLeft();
    else
        makeRight();
    m_actionCenter =
        alignAction("aligncenter", QString(), "format-justify-center", "/textcenter.png", Qt::CTRL + Qt::Key_E);
    if (leftToRight)
        makeRight();
    else
        makeLeft();
    m_actionJustify =
        alignAction("alignjustify", QString(), "format-justify-fill", "/textjustify.png", Qt::CTRL + Qt::Key_J);

    // Black matches the colour updateActions shows for text that carries no foreground of its own.
    QPixmap black(16, 16);
    black.fill(Qt::black);
    m_actionColor = new QAction(QIcon(black), QString(), this);
    m_actionColor->setObjectName(QStringLiteral("color"));
    connect(m_actionColor, &QAction::triggered, this, &OmbrixTexteV1::setTextColor);

    m_toolBar->addAction(m_actionSave);
    m_toolBar->addAction(m_actionPrint);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_actionBold);
    m_toolBar->addAction(m_actionItalic);
    m_toolBar->addAction(m_actionUnderline);
    m_toolBar->addSeparator();
    m_toolBar->addActions(m_alignGroup->actions());
    m_toolBar->addSeparator();

    m_comboFont = new QFontComboBox(m_toolBar);
    m_comboFont->setObjectName(QStringLiteral("combofont"));
    m_comboFont->setEditable(false);
    m_toolBar->addWidget(m_comboFont);

    m_comboSize = new QComboBox(m_toolBar);
    m_comboSize->setObjectName(QStringLiteral("comboSize"));
    // Editable, so a size missing from the list can be typed in; setTextSize discards what is not
    // a positive number.
    m_comboSize->setEditable(true);
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        m_comboSize->addItem(QString::number(size));
    // findText gives -1 when the application font's size is not in the list, and the box then
    // starts with no entry selected.
    m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(QApplication::font().pointSize())));
    m_toolBar->addWidget(m_comboSize);
    m_toolBar->addAction(m_actionColor);

    // Index 0 puts the bar above the text area, which is already in the layout.
    m_form->verticalLayout->insertWidget(0, m_toolBar);
    retranslateForm();
}

// Runs at the end of setupActions, after the menus are installed and on each language change, so
// it has to cope with a menu bar that is absent or still empty.
void OmbrixTexteV1::retranslateForm()
{
    m_toolBar->setWindowTitle(tr("&Édition"));
    const struct
    {
        QAction *action;
        QString text;
    } actions[] = {
        {m_actionSave, tr("&Enregistrer")},
        {m_actionPrint, tr("Im&primer...")},
        {m_actionBold, tr("&Gras")},
        {m_actionItalic, tr("&Italique")},
        {m_actionUnderline, tr("&Souligné")},
        {m_actionLeft, tr("À gauc&he")},
        {m_actionRight, QApplication::isLeftToRight() ? tr("À d&roite") : tr("&À d&roite")},
        {m_actionCenter, tr("Au c&entre")},
        {m_actionJustify, tr("&Justifié")},
        {m_actionColor, tr("&Couleur...")},
    };
    for (const auto &a : actions)
        a.action->setText(a.text);
    // An embedded editor has no menu bar at this point.
    if (!m_menuBar)
        return;
    // The menus are not kept as members and are found by object name, so these names must match
    // the ones given in installMenuBar. In a window the first call comes before the menus exist,
    // hence the test for null.
    if (auto *menu = m_menuBar->findChild<QMenu *>(QStringLiteral("fichier")))
        menu->setTitle(tr("&Fichier"));
    if (auto *menu = m_menuBar->findChild<QMenu *>(QStringLiteral("format")))
        menu->setTitle(tr("F&ormat"));
}

void OmbrixTexteV1::changeEvent(QEvent *event)
{
    // The tool bar pointer is null until setupActions starts, and retranslateForm would
    // dereference it.
    if (event->type() == QEvent::LanguageChange && m_toolBar)
        retranslateForm();
    QWidget::changeEvent(event);
}

// The menus hold the same QAction objects as the tool bar, so ticks, enabled state and shortcuts
// are shared and need no syncing. A second call would add a second pair of menus, which
// setMenuBarVisible avoids by looking for the first.
void OmbrixTexteV1::installMenuBar()
{
    if (!m_menuBar)
        m_menuBar = new QMenuBar(this);
    m_form->verticalLayout->insertWidget(0, m_menuBar);

    auto *fileMenu = new QMenu(m_menuBar);
    fileMenu->setObjectName(QStringLiteral("fichier"));
    fileMenu->addAction(m_actionSave);
    fileMenu->addAction(m_actionPrint);

    auto *formatMenu = new QMenu(m_menuBar);
    formatMenu->setObjectName(QStringLiteral("format"));
    formatMenu->addAction(m_actionBold);
    formatMenu->addAction(m_actionItalic);
    formatMenu->addAction(m_actionUnderline);
    formatMenu->addSeparator();
    formatMenu->addActions(m_alignGroup->actions());
    formatMenu->addSeparator();
    formatMenu->addAction(m_actionColor);

    m_menuBar->addMenu(fileMenu);
    m_menuBar->addMenu(formatMenu);
    retranslateForm();
}

QTextDocument *OmbrixTexteV1::obxTexteGetDocument() const
{
    return m_form->teZoneTexte->document();
}

// Merging touches just the properties set in the given format: a new family leaves the size and
// weight of the text as they were.
void OmbrixTexteV1::applyCharFormat(const QTextCharFormat &format)
{
    // textCursor() returns a copy, so selecting the word below does not change the selection the
    // user sees.
    QTextCursor cursor = m_form->teZoneTexte->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Sets the format for what is typed next. Where the cursor touches no word, this is the only
    // effect of the call.
    m_form->teZoneTexte->mergeCurrentCharFormat(format);
}

// Writes the three properties on every call. Over a selection, toggling bold therefore also sets
// italic and underline to what their buttons show.
void OmbrixTexteV1::setTextFormat()
{
    QTextCharFormat format;
    format.setFontWeight(m_actionBold->isChecked() ? 75 : 50);
    format.setFontItalic(m_actionItalic->isChecked());
    format.setFontUnderline(m_actionUnderline->isChecked());
    applyCharFormat(format);
}

void OmbrixTexteV1::setTextFamily(QString family)
{
    QTextCharFormat format;
    format.setFontFamily(family);
    applyCharFormat(format);
}

void OmbrixTexteV1::setTextSize(QString size)
{
    const qreal pointSize = size.toDouble();
    if (pointSize > 0) {
        QTextCharFormat format;
        format.setFontPointSize(pointSize);
        applyCharFormat(format);
    }
}

void OmbrixTexteV1::setTextColor()
{
    const QColor color = QColorDialog::getColor(m_form->teZoneTexte->textColor(), this, QString());
    // The dialog returns an invalid colour when it is cancelled.
    if (!color.isValid())
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    applyCharFormat(format);
    // Colouring text need not move the cursor, so the icon cannot count on cursorMoved to be
    // refreshed.
    showColorIcon(color);
}

void OmbrixTexteV1::showColorIcon(const QColor &color)
{
    QPixmap square(16, 16);
    square.fill(color);
    m_actionColor->setIcon(QIcon(square));
}

// AlignAbsolute keeps left and right literal; without it Qt swaps the two in right-to-left
// paragraphs. An action that is none of the four changes nothing.
void OmbrixTexteV1::setTextAlign(QAction *action)
{
    QTextEdit *edit = m_form->teZoneTexte;
    if (action == m_actionLeft)
        edit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (action == m_actionCenter)
        edit->setAlignment(Qt::AlignHCenter);
    else if (action == m_actionRight)
        edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (action == m_actionJustify)
        edit->setAlignment(Qt::AlignJustify);
}

// Each signal runs through the action and its group to setTextAlign before emit returns, so the
// refresh at the end already sees the new alignment. The flags are tested in order: AlignRight
// combined with AlignHCenter gives right. A purely vertical flag leaves the text unaligned.
void OmbrixTexteV1::obxTexteSetAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        emit alignmentRight();
    else if (alignment & Qt::AlignLeft)
        emit alignmentLeft();
    else if (alignment & Qt::AlignHCenter)
        emit alignmentCenter();
    else if (alignment & Qt::AlignJustify)
        emit alignmentJustify();
    updateActions(m_form->teZoneTexte->currentCharFormat());
}

// setChecked() does not emit triggered(), so the format has to be applied by hand here, as in the
// italic and underline setters.
void OmbrixTexteV1::obxTexteSetBold(bool on)
{
    m_actionBold->setChecked(on);
    setTextFormat();
}

void OmbrixTexteV1::obxTexteSetItalic(bool on)
{
    m_actionItalic->setChecked(on);
    setTextFormat();
}

void OmbrixTexteV1::obxTexteSetUnderline(bool on)
{
    m_actionUnderline->setChecked(on);
    setTextFormat();
}

// A size outside the list leaves the combo box without a selected entry but is still applied to
// the text. Zero or less is ignored by setTextSize.
void OmbrixTexteV1::obxTexteSetFontSize(int size)
{
    const QString text = QString::number(size);
    m_comboSize->setCurrentIndex(m_comboSize->findText(text));
    setTextSize(text);
}

void OmbrixTexteV1::cursorMoved()
{
    updateActions(m_form->teZoneTexte->currentCharFormat());
}

// Shows the format at the cursor in the controls. Signals stay blocked meanwhile, so that a
// listener on toggled() or currentFontChanged() does not take a cursor move for a user's choice.
void OmbrixTexteV1::updateActions(QTextCharFormat format)
{
    const QList<QObject *> controls = {m_actionBold,   m_actionItalic, m_actionUnderline, m_actionColor, m_actionLeft,
                                       m_actionCenter, m_actionRight,  m_actionJustify,   m_comboFont,   m_comboSize};
    // The earlier states are kept and put back at the end, so a control that was already blocked
    // by someone else stays blocked.
    QList<bool> wasBlocked;
    for (QObject *control : controls)
        wasBlocked.append(control->blockSignals(true));

    // Any weight from 75 up counts as bold: 87 ticks the button, 63 does not.
    m_actionBold->setChecked(format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= 75);
    m_actionItalic->setChecked(format.fontItalic());
    m_actionUnderline->setChecked(format.fontUnderline());
    showColorIcon(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(Qt::black));
    // Alignment belongs to the paragraph, not to the character format passed in, so it is read
    // from the editor.
    const Qt::Alignment alignment = m_form->teZoneTexte->alignment();
    m_actionLeft->setChecked(alignment & Qt::AlignLeft);
    m_actionCenter->setChecked(alignment & Qt::AlignHCenter);
    m_actionRight->setChecked(alignment & Qt::AlignRight);
    m_actionJustify->setChecked(alignment & Qt::AlignJustify);
    m_comboFont->setCurrentFont(format.font());
    const qreal pointSize = format.fontPointSize();
    // Sizes are cut to whole points for the lookup, so 10.5 selects "10". A format without a point
    // size reports 0 and clears the selection.
    m_comboSize->setCurrentIndex(pointSize > 0 ? m_comboSize->findText(QString::number(int(pointSize))) : -1);

    for (int i = 0; i < controls.size(); ++i)
        controls.at(i)->blockSignals(wasBlocked.at(i));
}

// Returns true once the file is fully in place, and false when the user cancels or a step fails.
bool OmbrixTexteV1::fileSave()
{
    // fileSaveAs calls back here after setting a non-empty name, so the two do not loop.
    if (m_fileName.isEmpty())
        return fileSaveAs();
    // Written beside the target and renamed once complete, so that a failed write
    // (full disk) leaves the previous file whole. The format follows the suffix. The
    // ODF writer closes its device, so the document is built in memory first.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The suffix is lowered first, so "Notes.ODT" asks for the "odt" format. An unsupported format
    // makes write() fail before the target is touched.
    QTextDocumentWriter writer(&buffer, QFileInfo(m_fileName).suffix().toLower().toLatin1());
    if (!writer.write(m_form->teZoneTexte->document()))
        return false;
    QSaveFile file(m_fileName);
    // The tests stop at the first failure, so commit() is reached only after every byte was
    // accepted. Without a commit, QSaveFile drops its temporary file and keeps the old target.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(buffer.data()) == buffer.data().size() && file.commit();
    // Clearing the flag also disables the save action through modificationChanged.
    if (written)
        m_form->teZoneTexte->document()->setModified(false);
    return written;
}

bool OmbrixTexteV1::fileSaveAs()
{
    QString name =
        QFileDialog::getSaveFileName(this, tr("Sauvegarder sous..."), QString(), QWidget::tr("Fichiers ODF (*.odt)"));
    if (name.isEmpty())
        return false;
    // fileSave picks the format from the suffix, so one is guaranteed here: "report" becomes
    // "report.odt", while "report.ODT" is kept.
    if (!name.endsWith(QLatin1String(".odt"), Qt::CaseInsensitive))
        name += QLatin1String(".odt");
    setFileName(name);
    return fileSave();
}

// The title, and with it the signal's argument, is the bare file name plus the placeholder:
// "/tmp/a.odt" gives "a.odt[*]". An empty name brings back the untitled form.
void OmbrixTexteV1::setFileName(const QString &name)
{
    m_fileName = name;
    m_form->teZoneTexte->document()->setModified(false);
    const QString title = name.isEmpty() ? untitled() : QFileInfo(name).fileName() + QStringLiteral("[*]");
    setWindowTitle(title);
    emit fileNameHasChanged(title);
}

void OmbrixTexteV1::filePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    auto *dialog = new QPrintDialog(&printer, this);
    // The selection choice is offered only when there is one to print.
    if (m_form->teZoneTexte->textCursor().hasSelection())
        dialog->addEnabledOption(QAbstractPrintDialog::PrintSelection);
    dialog->setWindowTitle(tr("Imprimer le document"));
    if (dialog->exec() == QDialog::Accepted)
        m_form->teZoneTexte->print(&printer);
    // The dialog points to the local printer, so it is deleted before the printer goes out of
    // scope and not left to its parent.
    delete dialog;
}

// Returns false, with the document unchanged, only when the path does not exist. A picture refused
// for its size still gets its place in the text, as an empty image, and the call returns true.
bool OmbrixTexteV1::obxTexteInsertImage(QString path, qreal width, qreal height, QTextFrameFormat::Position position,
                                        QString name)
{
    if (!QFileInfo::exists(path)) {
        OMBRIX_LOG_DEBUG << "bool OmbrixTexteV1::obxTexteInsertImage(QString, qreal, qreal, "
                            "QTextFrameFormat::Position, QString)"
                         << "ligne" << 467 << "Le fichier n'existe pas" << path;
        return false;
    }
    if (name.isEmpty())
        name = path;

    QImageReader reader(path);
    // Goes by the file's content, so a picture with a misleading suffix can still be read.
    reader.setDecideFormatFromContent(true);
    QImage picture;
    const QSize declared = OmbrixFileV1::obxFilePictureDeclaredSize(reader);
    // A small file can declare a huge picture: the unit files' bound holds here too (a picture
    // that declares no size is read, as the reader finds it).
    if (!declared.isValid() || OmbrixFileV1::obxFilePictureSizeFits(declared))
        picture = reader.read();
    else
        OMBRIX_LOG_WARN << "picture too large, inserted empty:" << path << declared;
    // A zero in either dimension keeps the natural size. Otherwise the picture is fitted inside
    // the box: 400x200 into 100x100 gives 100x50.
    if (width != 0 && height != 0)
        picture = picture.scaled(int(width), int(height), Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // This URL ties the two halves together: the picture is stored under it and the image format
    // names it. Reusing a name replaces the picture stored earlier.
    const QUrl url(name, QUrl::TolerantMode);
    QTextDocument *document = m_form->teZoneTexte->document();
    document->addResource(QTextDocument::ImageResource, url, picture);
    QTextImageFormat format;
    format.setName(url.toString());
    m_form->teZoneTexte->textCursor().insertImage(format, position);
    return true;
}

QString OmbrixTexteV1::police() const
{
    return m_comboFont->currentFont().family();
}

// Changing the combo box from code does not emit textActivated, so the family is applied to the
// text here.
void OmbrixTexteV1::setPolice(QString family)
{
    m_comboFont->setCurrentFont(QFont(family));
    setTextFamily(family);
}

bool OmbrixTexteV1::isToolBarVisible() const
{
    // Shown state, so the property reads back what was written even before show().
    return !m_toolBar->isHidden();
}

void OmbrixTexteV1::setToolBarVisible(bool visible)
{
    m_toolBar->setVisible(visible);
}

void OmbrixTexteV1::setMenuBarVisible(bool on)
{
    // The bar alone proves nothing, as the constructor creates it before its menus; finding the
    // "fichier" menu shows that installMenuBar has run.
    if (on && !(m_menuBar && m_menuBar->findChild<QMenu *>(QStringLiteral("fichier"))))
        installMenuBar();
    m_menuBarVisible = on;
}
