/*
 * Builds the four-page upload form in code. setupUi() makes each widget through the helpers below,
 * puts it in a layout and adds the finished pages to one stacked widget, with a navigation bar
 * beneath them. It then sets the starting contents, has retranslateUi() write the labels and tips,
 * and connects slots by object name. That order matters: retranslateUi() uses the widgets without
 * checking them, and connecting by name finds only children that already exist. Qt's parent and
 * child tree under the form owns everything made here.
 */
#include "ombrixmediathequepushv1ui.h"

#include "ombrixsearchkeywordslineedit.h"
#include "ombrixvcardcombobox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The context the translation tools give the form's texts: the form class's own name.
QString tr(const char *text)
{
    // The form class is not a QObject and has no tr() of its own, so the plain tr() calls in its
    // methods land here. When no translation is installed for a text, translate() gives the text
    // itself back and the French source shows.
    return QCoreApplication::translate("Ui::OmbrixMediathequePushV1", text);
}

// Makes a widget that its parent owns and names it in the same step. The name is part of the
// wiring: a slot of the form called on_NAME_clicked() is connected to the child called NAME, so
// renaming one without the other silently cuts the connection.
template <typename T>
T *make(QWidget *parent, const char *name)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Works on a copy of the widget's font, so family and weight stay and only the size becomes 8
// points. Nothing changes on the widget until the caller passes the result to setFont().
QFont smallFont(QWidget *w)
{
    QFont f = w->font();
    f.setPointSize(8);
    return f;
}

// The one-row lists that hold the chosen values of a field.
QListWidget *valueList(QWidget *parent, const char *name, bool wrapAndSort)
{
    auto *list = make<QListWidget>(parent, name);
    // Values stand side by side instead of one under another, which lets the list be a strip
    // beside its combo box.
    list->setFlow(QListView::LeftToRight);
    list->setStyleSheet(QStringLiteral("background: #f5f5f5;"));
    list->setCursor(Qt::PointingHandCursor);
    list->setFrameShape(QFrame::NoFrame);
    // Double-clicking or typing cannot change a value's text: values are added or removed whole,
    // by code.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDropIndicatorShown(false);
    list->setAlternatingRowColors(true);
    list->setFont(smallFont(list));
    // With the flag, values that do not fit go on to a further line and are kept sorted, so an
    // item's row says nothing about when it was added. Without it they stay on a single line in
    // the order of adding.
    if (wrapAndSort) {
        list->setWrapping(true);
        list->setWordWrap(true);
        list->setSortingEnabled(true);
    }
    return list;
}

// The icon is a Qt resource path, given with its leading ":/". The button carries no text, so a
// path missing from the resources leaves it blank without any error.
QPushButton *iconButton(QWidget *parent, const char *name, const char *icon)
{
    auto *b = make<QPushButton>(parent, name);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setIconSize(QSize(48, 48));
    return b;
}

// A label, its combo box and its value list on one row of a grid.
void vocabularyRow(QGridLayout *grid, int row, QLabel *label, QComboBox *combo, QListWidget *list)
{
    // Label, combo box and list take columns 0, 1 and 2, so rows added to the same grid line up
    // under one another.
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1);
    grid->addWidget(list, row, 2);
}

} // namespace

namespace Ui {

// Run it once for a form: each call makes new widgets, and Qt refuses a second layout on a widget
// that has one. Qt's default Tab order follows the order of creation, so moving a make() call also
// moves that field in the Tab sequence, whatever its place in the grid.
void OmbrixMediathequePushV1::setupUi(QWidget *form)
{
    form->setObjectName(QStringLiteral("OmbrixMediathequePushV1"));
    form->resize(1000, 522);
    gridLayout_4 = new QGridLayout(form);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    gridLayout_4->setSpacing(2);
    gridLayout_4->setContentsMargins(2, 2, 2, 2);
    stackedWidgetOmbrixMediathequePush = make<QStackedWidget>(form, "stackedWidgetOmbrixMediathequePush");
    stackedWidgetOmbrixMediathequePush->setFrameShape(QFrame::NoFrame);
    gridLayout_4->addWidget(stackedWidgetOmbrixMediathequePush, 0, 0, 1, 2);

    frmOmbrixMediathequePushPrecedentSuivant = make<QFrame>(form, "frmOmbrixMediathequePushPrecedentSuivant");
    frmOmbrixMediathequePushPrecedentSuivant->setFrameShape(QFrame::StyledPanel);
    frmOmbrixMediathequePushPrecedentSuivant->setFrameShadow(QFrame::Raised);
    // Layouts that are not needed after building are locals. A layout constructed on a widget
    // belongs to that widget and is deleted with it.
    auto *navigation = new QHBoxLayout(frmOmbrixMediathequePushPrecedentSuivant);
    navigation->setSpacing(2);
    navigation->setContentsMargins(2, 2, 2, 2);
    btnOmbrixMediathequePushQuit = iconButton(frmOmbrixMediathequePushPrecedentSuivant, "btnOmbrixMediathequePushQuit",
                                              ":/ombrixmediathequepushv1/OmbrixMediathequeQuit");
    btnOmbrixMediathequePushPrecedent =
        iconButton(frmOmbrixMediathequePushPrecedentSuivant, "btnOmbrixMediathequePushPrecedent",
                   ":/ombrixmediathequepushv1/OmbrixMediathequeFlecheG");
    btnOmbrixMediathequePushSuivant =
        iconButton(frmOmbrixMediathequePushPrecedentSuivant, "btnOmbrixMediathequePushSuivant",
                   ":/ombrixmediathequepushv1/OmbrixMediathequeFlecheD");
    // Neither arrow takes the keyboard focus, by Tab or by click, so the field being edited keeps
    // it when the page is changed. Code that waits for a field to lose focus is therefore not
    // triggered by these two buttons.
    btnOmbrixMediathequePushPrecedent->setFocusPolicy(Qt::NoFocus);
    btnOmbrixMediathequePushSuivant->setFocusPolicy(Qt::NoFocus);
    navigation->addWidget(btnOmbrixMediathequePushQuit);
    // The expanding spacer takes all the spare width, which keeps the quit button at the left edge
    // and the arrows at the right.
    navigation->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    navigation->addWidget(btnOmbrixMediathequePushPrecedent);
    navigation->addWidget(btnOmbrixMediathequePushSuivant);
    // The bar sits in row 1, column 1, under the stack that spans columns 0 and 1; column 0 of
    // this row stays empty.
    gridLayout_4->addWidget(frmOmbrixMediathequePushPrecedentSuivant, 1, 1);

    // Page 1: general metadata, keywords, document type, contributions.
    widgetOmbrixMediathequePushPage1 =
        make<QWidget>(stackedWidgetOmbrixMediathequePush, "widgetOmbrixMediathequePushPage1");
    // Its rows keep their own heights and scroll when the window is short (a netbook's
    // screen under a title bar and a panel) instead of being squeezed over one another.
    auto *page1Frame = new QVBoxLayout(widgetOmbrixMediathequePushPage1);
    page1Frame->setContentsMargins(0, 0, 0, 0);
    auto *page1Scroll = make<QScrollArea>(widgetOmbrixMediathequePushPage1, "scrollAreaOmbrixMediathequePushPage1");
    page1Scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport but is not made smaller than its minimum size.
    // Once the window is lower than that minimum, the vertical bar appears.
    page1Scroll->setWidgetResizable(true);
    page1Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *page1Content = make<QWidget>(page1Scroll, "widgetOmbrixMediathequePushPage1Content");
    auto *page1 = new QVBoxLayout(page1Content);
    // The content has its layout before it is handed over: Qt leaves a scroll area's widget
    // invisible when its layout is added afterwards. Filling that layout later, as the lines below
    // do, is fine. The scroll area owns the content from here on.
    page1Scroll->setWidget(page1Content);
    page1Frame->addWidget(page1Scroll);
    // This box and the other groups of the page start as children of the page, but
    // page1->addWidget() moves each one under page1Content, because a layout adopts its widgets
    // for the widget it lays out. Their parentWidget() is thus the scrolled content, not the page.
    frLOM1_2 = make<QGroupBox>(widgetOmbrixMediathequePushPage1, "frLOM1_2");
    auto *g12 = new QGridLayout(frLOM1_2);
    label_3 = make<QLabel>(frLOM1_2, "label_3");
    cbLOMLang = make<QComboBox>(frLOM1_2, "cbLOMLang");
    lblLOMFR1_2 = make<QLabel>(frLOM1_2, "lblLOMFR1_2");
    leLOMFR1_2 = make<QLineEdit>(frLOM1_2, "leLOMFR1_2");
    lblSCOLOMFR1_4 = make<QLabel>(frLOM1_2, "lblSCOLOMFR1_4");
    lblSCOLOMFR1_4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    teSCOLOMFR1_4 = make<QTextEdit>(frLOM1_2, "teSCOLOMFR1_4");
    // Longer descriptions scroll inside the box instead of pushing the rows below it down.
    teSCOLOMFR1_4->setMaximumHeight(60);
    g12->addWidget(label_3, 0, 0);
    g12->addWidget(cbLOMLang, 0, 1);
    g12->addWidget(lblLOMFR1_2, 1, 0);
    g12->addWidget(leLOMFR1_2, 1, 1);
    g12->addWidget(lblSCOLOMFR1_4, 2, 0);
    g12->addWidget(teSCOLOMFR1_4, 2, 1);
    page1->addWidget(frLOM1_2);

    frLOM1_5 = make<QGroupBox>(widgetOmbrixMediathequePushPage1, "frLOM1_5");
    auto *g15 = new QGridLayout(frLOM1_5);
    lblMotCle = make<QLabel>(frLOM1_5, "lblMotCle");
    // Instantiating make() needs the complete class, hence the include at the top; the header gets
    // by with a forward declaration.
    OmbrixMediathequePushleMotCle = make<OmbrixSearchKeywordsLineEdit>(frLOM1_5, "OmbrixMediathequePushleMotCle");
    OmbrixMediathequePushlwSuggestions = make<QListWidget>(frLOM1_5, "OmbrixMediathequePushlwSuggestions");
    OmbrixMediathequePushlwSuggestions->setAlternatingRowColors(true);
    OmbrixMediathequePushlwSuggestions->setSortingEnabled(true);
    OmbrixMediathequePushlwSuggestions->setFont(smallFont(OmbrixMediathequePushlwSuggestions));
    OmbrixMediathequePushbtnAjoutMotCle = make<QPushButton>(frLOM1_5, "OmbrixMediathequePushbtnAjoutMotCle");
    lblMotCleSelect = make<QLabel>(frLOM1_5, "lblMotCleSelect");
    OmbrixMediathequePushlwMotsCles = make<QListWidget>(frLOM1_5, "OmbrixMediathequePushlwMotsCles");
    // A right click only emits customContextMenuRequested() here. The list shows no menu by
    // itself, so whoever uses the form has to handle that signal.
    OmbrixMediathequePushlwMotsCles->setContextMenuPolicy(Qt::CustomContextMenu);
    OmbrixMediathequePushlwMotsCles->setDragDropMode(QAbstractItemView::NoDragDrop);
    OmbrixMediathequePushlwMotsCles->setAlternatingRowColors(true);
    OmbrixMediathequePushlwMotsCles->setSortingEnabled(true);
    OmbrixMediathequePushlwMotsCles->setFont(smallFont(OmbrixMediathequePushlwMotsCles));
    lblMotCleManuel = make<QLabel>(frLOM1_5, "lblMotCleManuel");
    OmbrixMediathequePushleMotCleManuel = make<QLineEdit>(frLOM1_5, "OmbrixMediathequePushleMotCleManuel");
    OmbrixMediathequePushbtnAjoutMotCle_2 = make<QPushButton>(frLOM1_5, "OmbrixMediathequePushbtnAjoutMotCle_2");
    // Columns 0 and 1 hold the search and the hand-typed word, column 2 the two add buttons and
    // column 3 the chosen keywords. The chosen list spans rows 1 and 2 and so stands beside both
    // ways of adding a word.
    g15->addWidget(lblMotCle, 0, 0);
    g15->addWidget(OmbrixMediathequePushleMotCle, 0, 1);
    g15->addWidget(lblMotCleSelect, 0, 3);
    g15->addWidget(OmbrixMediathequePushlwSuggestions, 1, 0, 1, 2);
    g15->addWidget(OmbrixMediathequePushbtnAjoutMotCle, 1, 2);
    g15->addWidget(OmbrixMediathequePushlwMotsCles, 1, 3, 2, 1);
    g15->addWidget(lblMotCleManuel, 2, 0);
    g15->addWidget(OmbrixMediathequePushleMotCleManuel, 2, 1);
    g15->addWidget(OmbrixMediathequePushbtnAjoutMotCle_2, 2, 2);
    page1->addWidget(frLOM1_5);

    // A QGroupBox in spite of its name, like the other groups of the page.
    horizontalFrame = make<QGroupBox>(widgetOmbrixMediathequePushPage1, "horizontalFrame");
    auto *h110 = new QHBoxLayout(horizontalFrame);
    lblLOM1_10 = make<QLabel>(horizontalFrame, "lblLOM1_10");
    cbLOM1_10 = make<QComboBox>(horizontalFrame, "cbLOM1_10");
    lwLOM1_10 = valueList(horizontalFrame, "lwLOM1_10", true);
    // The list wraps, but its height is fixed at 40 pixels at most and both scroll bars are off,
    // so lines beyond that height lie outside the visible strip.
    lwLOM1_10->setMaximumHeight(40);
    lwLOM1_10->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lwLOM1_10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    h110->addWidget(lblLOM1_10);
    h110->addWidget(cbLOM1_10);
    h110->addWidget(lwLOM1_10);
    page1->addWidget(horizontalFrame);

    frLOM2_3 = make<QGroupBox>(widgetOmbrixMediathequePushPage1, "frLOM2_3");
    auto *v23 = new QVBoxLayout(frLOM2_3);
    lblSCOLOMFR2_3 = make<QLabel>(frLOM2_3, "lblSCOLOMFR2_3");
    frScoLOMFR2_3 = make<QFrame>(frLOM2_3, "frScoLOMFR2_3");
    auto *h23 = new QHBoxLayout(frScoLOMFR2_3);
    cbEntite = make<OmbrixVCardComboBox>(frScoLOMFR2_3, "cbEntite");
    cbRole = make<QComboBox>(frScoLOMFR2_3, "cbRole");
    deDate = make<QDateEdit>(frScoLOMFR2_3, "deDate");
    deDate->setCalendarPopup(true);
    // Affects the display only: 5 March 2024 shows as 05/03/2024, while date() still gives a QDate
    // without any format.
    deDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    btnPlus2_3 = make<QPushButton>(frScoLOMFR2_3, "btnPlus2_3");
    btnPlus2_3->setMaximumSize(30, 30);
    h23->addWidget(cbEntite);
    h23->addWidget(cbRole);
    h23->addWidget(deDate);
    h23->addWidget(btnPlus2_3);
    // A second frame under the entry row, so that the list gets the full width instead of sharing
    // it with the entry fields.
    frScoLOMFR2_3bis = make<QFrame>(frLOM2_3, "frScoLOMFR2_3bis");
    auto *h23bis = new QHBoxLayout(frScoLOMFR2_3bis);
    lwScoLOMFR2_3 = valueList(frScoLOMFR2_3bis, "lwScoLOMFR2_3", true);
    h23bis->addWidget(lwScoLOMFR2_3);
    v23->addWidget(lblSCOLOMFR2_3);
    v23->addWidget(frScoLOMFR2_3);
    v23->addWidget(frScoLOMFR2_3bis);
    page1->addWidget(frLOM2_3);
    // The order of these addWidget() calls fixes the page indexes: Page1 is 0, Page2 is 1,
    // PageLOM9 is 2 and Page3 is 3. Code that goes by index depends on it, and note that the
    // member ending in Page3 is the fourth page.
    stackedWidgetOmbrixMediathequePush->addWidget(widgetOmbrixMediathequePushPage1);

    // Page 2: educational metadata and licence.
    widgetOmbrixMediathequePushPage2 =
        make<QWidget>(stackedWidgetOmbrixMediathequePush, "widgetOmbrixMediathequePushPage2");
    auto *page2 = new QVBoxLayout(widgetOmbrixMediathequePushPage2);
    frLOM5 = make<QGroupBox>(widgetOmbrixMediathequePushPage2, "frLOM5");
    auto *g5 = new QGridLayout(frLOM5);
    // Makes one label, combo box and list and stores them in the members passed by reference. It
    // reads frLOM5, so that box must exist first. It does not place anything: vocabularyRow() does
    // that further down.
    auto educational = [this](const char *label, const char *combo, const char *list, QLabel *&l, QComboBox *&c,
                              QListWidget *&w) {
        l = make<QLabel>(frLOM5, label);
        c = make<QComboBox>(frLOM5, combo);
        // No wrapping and no sorting here: the strip below is only 20 pixels high, room for a
        // single line, and the values keep the order in which they were added.
        w = valueList(frLOM5, list, false);
        w->setMaximumHeight(20);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    };
    educational("lblLOM5_2", "cbLOM5_2", "lwLOM5_2", lblLOM5_2, cbLOM5_2, lwLOM5_2);
    educational("lblLOM5_6", "cbLOM5_6", "lwLOM5_6", lblLOM5_6, cbLOM5_6, lwLOM5_6);
    // Free text rather than a combo box and list, so it is made by hand. Its place between 5_6 and
    // 5_12 keeps the Tab order in step with the grid rows.
    lblLOM5_10 = make<QLabel>(frLOM5, "lblLOM5_10");
    lblLOM5_10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    teLOM5_10 = make<QTextEdit>(frLOM5, "teLOM5_10");
    teLOM5_10->setMaximumHeight(60);
    educational("lblLOM5_12", "cbLOM5_12", "lwLOM5_12", lblLOM5_12, cbLOM5_12, lwLOM5_12);
    educational("lblLOM5_14", "cbLOM5_14", "lwLOM5_14", lblLOM5_14, cbLOM5_14, lwLOM5_14);
    educational("lblLOM5_15", "cbLOM5_15", "lwLOM5_15", lblLOM5_15, cbLOM5_15, lwLOM5_15);
    educational("lblLOM5_16", "cbLOM5_16", "lwLOM5_16", lblLOM5_16, cbLOM5_16, lwLOM5_16);
    vocabularyRow(g5, 0, lblLOM5_2, cbLOM5_2, lwLOM5_2);
    vocabularyRow(g5, 1, lblLOM5_6, cbLOM5_6, lwLOM5_6);
    g5->addWidget(lblLOM5_10, 2, 0);
    // The text box spans columns 1 and 2, the width that a combo box and its list take together in
    // the other rows.
    g5->addWidget(teLOM5_10, 2, 1, 1, 2);
    vocabularyRow(g5, 3, lblLOM5_12, cbLOM5_12, lwLOM5_12);
    vocabularyRow(g5, 4, lblLOM5_14, cbLOM5_14, lwLOM5_14);
    vocabularyRow(g5, 5, lblLOM5_15, cbLOM5_15, lwLOM5_15);
    vocabularyRow(g5, 6, lblLOM5_16, cbLOM5_16, lwLOM5_16);
    page2->addWidget(frLOM5);
    frLOM6 = make<QGroupBox>(widgetOmbrixMediathequePushPage2, "frLOM6");
    auto *v6 = new QVBoxLayout(frLOM6);
    // Made without a parent; v6->addLayout() adopts it, and the widgets in it remain children of
    // frLOM6.
    auto *h6 = new QHBoxLayout;
    lblLOM6Licence = make<QLabel>(frLOM6, "lblLOM6Licence");
    cbLOM6Licence = make<QComboBox>(frLOM6, "cbLOM6Licence");
    // These codes are plain literals, not passed through tr(), so they read the same in each
    // language. An empty combo box selects the first item it receives, which makes cc-by-sa the
    // initial choice.
    cbLOM6Licence->addItems({QStringLiteral("cc-by-sa"), QStringLiteral("cc-by"), QStringLiteral("cc0"),
                             QStringLiteral("cc"), QStringLiteral("lal"), QStringLiteral("gfdl")});
    h6->addWidget(lblLOM6Licence);
    h6->addWidget(cbLOM6Licence);
    v6->addLayout(h6);
    label_2 = make<QLabel>(frLOM6, "label_2");
    QFont italic = label_2->font();
    italic.setItalic(true);
    label_2->setFont(italic);
    // Without wrapping, the note's full length on one line would set the minimum width of the
    // page.
    label_2->setWordWrap(true);
    v6->addWidget(label_2);
    page2->addWidget(frLOM6);
    stackedWidgetOmbrixMediathequePush->addWidget(widgetOmbrixMediathequePushPage2);

    // Page 3: classification.
    widgetOmbrixMediathequePushPageLOM9 =
        make<QWidget>(stackedWidgetOmbrixMediathequePush, "widgetOmbrixMediathequePushPageLOM9");
    auto *page9 = new QVBoxLayout(widgetOmbrixMediathequePushPageLOM9);
    label = make<QLabel>(widgetOmbrixMediathequePushPageLOM9, "label");
    label->setWordWrap(true);
    page9->addWidget(label);
    scrollArea = make<QScrollArea>(widgetOmbrixMediathequePushPageLOM9, "scrollArea");
    scrollArea->setWidgetResizable(true);
    // Has no object name and, until scrollArea->setWidget(), no parent either. That call comes
    // after the layout is set and filled, and makes the scroll area the owner.
    auto *scrollContents = new QWidget;
    auto *h9 = new QHBoxLayout(scrollContents);
    twLOM9_1 = make<QTreeWidget>(scrollContents, "twLOM9_1");
    twLOM9_1->setColumnCount(1);
    twLOM9_1->headerItem()->setText(0, QStringLiteral("1"));
    // The header's text is never seen once it is hidden, which is why the "1" above needs no
    // translation.
    twLOM9_1->setHeaderHidden(true);
    lwLOM9_1selection = make<QListWidget>(scrollContents, "lwLOM9_1selection");
    h9->addWidget(twLOM9_1);
    h9->addWidget(lwLOM9_1selection);
    scrollArea->setWidget(scrollContents);
    page9->addWidget(scrollArea);
    stackedWidgetOmbrixMediathequePush->addWidget(widgetOmbrixMediathequePushPageLOM9);

    // Page 4: upload and log.
    widgetOmbrixMediathequePushPage3 =
        make<QWidget>(stackedWidgetOmbrixMediathequePush, "widgetOmbrixMediathequePushPage3");
    auto *page3 = new QVBoxLayout(widgetOmbrixMediathequePushPage3);
    labelOmbrixMediathequePush = make<QLabel>(widgetOmbrixMediathequePushPage3, "labelOmbrixMediathequePush");
    teOmbrixMediathequePushLog = make<QPlainTextEdit>(widgetOmbrixMediathequePushPage3, "teOmbrixMediathequePushLog");
    // Blocks typing only: text can still be selected and copied, and code can still append lines.
    teOmbrixMediathequePushLog->setReadOnly(true);
    btnOmbrixMediathequePushUpload =
        make<QPushButton>(widgetOmbrixMediathequePushPage3, "btnOmbrixMediathequePushUpload");
    btnOmbrixMediathequePushClose =
        make<QPushButton>(widgetOmbrixMediathequePushPage3, "btnOmbrixMediathequePushClose");
    page3->addWidget(labelOmbrixMediathequePush);
    page3->addWidget(teOmbrixMediathequePushLog);
    page3->addWidget(btnOmbrixMediathequePushUpload);
    page3->addWidget(btnOmbrixMediathequePushClose);
    stackedWidgetOmbrixMediathequePush->addWidget(widgetOmbrixMediathequePushPage3);

    // The starting contents are translated once, in the language installed at this moment. They
    // are kept out of retranslateUi() because a second call there would overwrite what has been
    // typed since.
    leLOMFR1_2->setText(tr("Prérempli selon le titre du document indiqué dans l'éditeur (probable)"));
    teSCOLOMFR1_4->setPlainText(tr("Description dans la langue du document"));
    // An empty item for retranslateUi() to fill with the heading. It must be added before that
    // call, which writes the heading only while the box holds exactly one item; once roles have
    // been added, the heading keeps the text it has.
    cbRole->addItem(QString());
    retranslateUi(form);
    stackedWidgetOmbrixMediathequePush->setCurrentIndex(0);
    // Comes last, when all named children exist. Slots connected here are not set off by the
    // texts, items and page index set above.
    QMetaObject::connectSlotsByName(form);
}

// The form's labels and tips; what the fields hold is the user's and stays.
void OmbrixMediathequePushV1::retranslateUi(QWidget *form)
{
    // Can run again after a change of language, provided setupUi() has filled the pointers first.
    form->setWindowTitle(tr("Publier sur la Médiatheque"));
    label_3->setText(tr("1.3 Langue utilisée pour la ressource :"));
    lblLOMFR1_2->setText(tr("1.2 Titre "));
    leLOMFR1_2->setToolTip(tr("Saisissez le titre que portera le module."));
    lblSCOLOMFR1_4->setText(tr("1.4 Description "));
    lblMotCle->setText(tr("Mots clés (recherche) :"));
    OmbrixMediathequePushleMotCle->setToolTip(
        tr("Saisissez un mot et appuyez sur entrée pour lancer la recherche sur notre serveur de thésaurus"));
    // The arrows are symbols, so they stay out of the translation, unlike the tip that explains
    // them.
    OmbrixMediathequePushbtnAjoutMotCle->setText(QStringLiteral("->"));
    OmbrixMediathequePushbtnAjoutMotCle->setToolTip(tr("Cliquez ici pour ajouter ce mot clé"));
    lblMotCleSelect->setText(tr("1.5 Mots clés sélectionnés :"));
    lblMotCleManuel->setText(tr("Ou ajout d'un mot clé (manuel)"));
    OmbrixMediathequePushbtnAjoutMotCle_2->setText(QStringLiteral("->"));
    OmbrixMediathequePushbtnAjoutMotCle_2->setToolTip(tr("Cliquez ici pour ajouter ce mot clé"));
    lblLOM1_10->setText(tr("1.10 Typologie générale de document"));
    lblSCOLOMFR2_3->setText(tr("2.3 Contributions"));
    // Only the heading item: the roles are the vocabulary's own words.
    if (cbRole->count() == 1)
        cbRole->setItemText(0, tr("Rôle"));
    btnPlus2_3->setText(QStringLiteral("->"));
    // The number opening each text matches the member's suffix, 5.2 for lblLOM5_2, which helps to
    // find the field behind a label.
    lblLOM5_2->setText(tr("5.2 Type ressource pédagogique"));
    lblLOM5_6->setText(tr("5.6 Niveau Public Cible"));
    lblLOM5_10->setText(tr("5.10 Proposition d'utilisation"));
    lblLOM5_12->setText(tr("5.12 Activités induites"));
    lblLOM5_14->setText(tr("5.14 Lieu"));
    lblLOM5_15->setText(tr("5.15 Modalités pédagogiques"));
    lblLOM5_16->setText(tr("5.16 Outils"));
    lblLOM6Licence->setText(tr("6.3 Licence :"));
    label_2->setText(tr("Note: Seules les ressources libres peuvent être hébergées sur la Médiathèque. Assurez-vous "
                        "que la totalité des ressources présentes dans votre module est compatible avec la licence "
                        "que vous choisissez."));
    label->setText(tr("9.1 Classification : sélectionnez par double-clic des items pour un ou plusieurs objectifs de "
                      "classification (parmi compétence, domaine d'enseignement, niveau éducatif détaillé, public "
                      "cible détaillé)"));
    labelOmbrixMediathequePush->setText(tr("Informations techniques (journal entre le client et le serveur):"));
    // The ampersand marks the shortcut letter, Alt+E here and Alt+F on the next button. A
    // translation has to carry its own ampersand, or the shortcut is lost.
    btnOmbrixMediathequePushUpload->setText(tr("&Envoyer sur le serveur"));
    btnOmbrixMediathequePushClose->setText(tr("&Fermer la fenêtre"));
}

} // namespace Ui
