/*
 * Builds a frameless message box in code, with an icon, a title, a text, a frame for added
 * widgets, optional sound controls and a row of buttons of which the mode shows some. A click
 * emits the button's own signal, then the general one, and closeOrHide() then closes or hides the
 * box; setLastClicked() listens to the first signal to record the answer. An application-wide
 * event filter turns Escape and Return into clicks. Once setFittedGeometry() has given a
 * rectangle, the contents are shrunk to it, and later icon changes fit them again.
 */
#include "ombrixmessageboxv1.h"

#include "ombrixflatboutonv1.h"
#include "ombrixloggerv1.h"
#include "ombrixmediamedias.h"
#include "ombrixmultimediav1.h"
#include "ombrixcontrolaudiov1.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QSpacerItem>

static void initMessageBoxResources()
{
    // Q_INIT_RESOURCE has to expand outside any namespace, which is why this helper stands before
    // the anonymous one. It must run before the first ":/ombrixmessageboxv1" path is read.
    Q_INIT_RESOURCE(ombrixmessageboxv1);
}

namespace {

const char *const oupsPicture = ":/ombrixmessageboxv1/icon/oups";
const char *const winkPicture = ":/ombrixmessageboxv1/icon/wink";

OmbrixFlatBoutonV1 *makeButton(QWidget *parent, const char *name, const QString &picture)
{
    auto *button = new OmbrixFlatBoutonV1(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(120, 50);
    button->setProperty("TextePaddingLeft", 40.0);
    // One picture name stands for three resources: "cancel" needs "cancel", "cancelHover" and
    // "cancelPressed" to exist.
    const QString base = QStringLiteral(":/ombrixmessageboxv1/button/") + picture;
    button->setProperty("IconeNormale", base);
    button->setProperty("IconeSurvol", base + QStringLiteral("Hover"));
    button->setProperty("IconePressed", base + QStringLiteral("Pressed"));
    return button;
}

} // namespace

// "#80c5c5c5" is an alpha in front of the colour; "#c5c5c5" an opaque colour.
QColor OmbrixMessageBoxV1::backgroundColourFromText(QString text)
{
    text.remove(QLatin1Char('#'));
    QString alphaText;
    if (text.size() == 8) {
        alphaText = text.left(2);
        text = text.right(6);
    }
    QColor colour(QLatin1Char('#') + text);
    bool ok = false;
    // "80" read as hexadecimal gives an alpha of 128. With six digits alphaText stays empty,
    // toInt() reports failure and the colour remains opaque.
    const int alpha = alphaText.toInt(&ok, 16);
    if (ok)
        colour.setAlpha(alpha);
    return colour;
}

OmbrixMessageBoxV1::OmbrixMessageBoxV1(const QString &title, const QString &text, bool deleteOnClose, QWidget *parent)
    : QWidget(parent),
      ui(new Form),
      m_parent(parent),
      m_deleteOnClose(deleteOnClose),
      m_settings(nullptr),
      m_lastClicked(nullptr),
      m_mode(obxCloseButton),
      m_wink(false)
{
    initMessageBoxResources();
    // Installed on the application, so the filter sees key events whichever widget has the focus.
    // The form does not exist yet at this point; eventFilter() leaves it alone because the box is
    // not visible.
    qApp->installEventFilter(this);
    if (m_deleteOnClose)
        setAttribute(Qt::WA_DeleteOnClose);

    setupForm();

    // Only the family comes from the application font. The point size is read back from the label,
    // so setupForm() has to run first.
    QFont titleFont(QApplication::font().family());
    titleFont.setPointSize(ui->lblTitre->font().pointSize());
    ui->lblTitre->setFont(titleFont);
    ui->lblTitre->setText(title);
    QFont textFont(QApplication::font().family());
    textFont.setPointSize(ui->lblTexte->font().pointSize());
    ui->lblTexte->setFont(textFont);
    ui->lblTexte->setText(text);

    // Lets whatever lies behind the box show through at the corners left free by the rounded main
    // frame.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);

    // The colours are read from a file compiled into the resources, so this depends on
    // initMessageBoxResources() above, and applyColours() depends on both these settings and the
    // finished form.
    m_settings = new QSettings(QStringLiteral(":/ombrixmessageboxv1/settings/conf"), QSettings::IniFormat, this);
    applyColours();

    if (m_parent) {
        // Centred in the parent's own coordinates: a box of 440 x 247 in a parent of 800 x 600
        // goes to (180, 176), the halves being cut to whole numbers.
        move((m_parent->width() - width()) / 2, (m_parent->height() - height()) / 2);
    } else {
        // Modality has to be set before the box is shown; Qt does not apply a change to a visible
        // window until it is hidden and shown again.
        setWindowModality(Qt::ApplicationModal);
        const QRect screen = QApplication::desktop()->screenGeometry(this);
        move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
        raise();
    }

    setMode(obxCloseButton);

    // Qt calls slots in the order of connection. Connecting here, before a caller can, means
    // getLastClicked() is already up to date when a caller's slot for the same signal runs.
    for (auto signal : {&OmbrixMessageBoxV1::signalObxMessageBoxCancel, &OmbrixMessageBoxV1::signalObxMessageBoxOK,
                        &OmbrixMessageBoxV1::signalObxMessageBoxCloseOrHide, &OmbrixMessageBoxV1::signalObxMessageBoxNO,
                        &OmbrixMessageBoxV1::signalObxMessageBoxYES})
        connect(this, signal, this, &OmbrixMessageBoxV1::setLastClicked);
    // Built hidden, so that a box made before its parent is shown does not appear with it.
    hide();
}

OmbrixMessageBoxV1::~OmbrixMessageBoxV1()
{
    // The filter reads the buttons through ui, so it has to be removed before ui is deleted.
    qApp->removeEventFilter(this);
    // Frees only the structure of pointers; the widgets are children of the box and go with it.
    delete ui;
    if (m_settings)
        m_settings->deleteLater();
}

void OmbrixMessageBoxV1::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixMessageBoxV1"));
    resize(440, 247);
    setMinimumSize(300, 200);
    setStyleSheet(QString());

    ui->gridLayout = new QGridLayout(this);
    ui->gridLayout->setSpacing(0);
    ui->gridLayout->setContentsMargins(0, 0, 0, 0);
    // Until fitContents() lifts this constraint, the layout dictates the minimum and maximum size
    // of the box.
    ui->gridLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);

    ui->mainFrame = new QFrame(this);
    ui->mainFrame->setObjectName(QStringLiteral("mainFrame"));
    // The final semicolon matters: setBackgroundColor() appends its own declaration directly to
    // this text.
    ui->mainFrame->setStyleSheet(
        QStringLiteral("  background: #E4E3ED;\n  border-color: #000;\n  border-width: 2px;\n  border-radius: 10px;"));
    ui->mainFrame->setFrameShape(QFrame::StyledPanel);
    ui->mainFrame->setFrameShadow(QFrame::Raised);
    ui->mainFrameLayout = new QGridLayout(ui->mainFrame);
    ui->mainFrameLayout->setSpacing(6);
    ui->mainFrameLayout->setContentsMargins(11, 11, 11, 11);
    ui->gridLayout->addWidget(ui->mainFrame, 0, 0);

    ui->titleGrid = new QGridLayout();
    ui->titleGrid->setSpacing(0);
    ui->mainFrameLayout->addLayout(ui->titleGrid, 0, 0);

    ui->frmMultimedia = new QFrame(ui->mainFrame);
    ui->frmMultimedia->setObjectName(QStringLiteral("frm_multimedia"));
    ui->frmMultimedia->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->frmMultimedia->setFrameShape(QFrame::StyledPanel);
    ui->frmMultimedia->setFrameShadow(QFrame::Raised);
    ui->titleGrid->addWidget(ui->frmMultimedia, 0, 1);

    ui->lblIcone = new QLabel(ui->mainFrame);
    ui->lblIcone->setObjectName(QStringLiteral("lblIcone"));
    ui->lblIcone->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->lblIcone->setMinimumSize(0, 0);
    ui->lblIcone->setMaximumSize(92, 92);
    setIcon(QPixmap(QString::fromLatin1(oupsPicture)));
    ui->lblIcone->setScaledContents(false);
    ui->titleGrid->addWidget(ui->lblIcone, 1, 0);

    ui->lblTitre = new QLabel(ui->mainFrame);
    ui->lblTitre->setObjectName(QStringLiteral("lblTitre"));
    ui->lblTitre->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // setTitleColor() and setTitleFontSize() edit this text in place. They rely on a
    // seven-character colour after the first "#" and on a size written between "font-size:" and
    // "pt".
    ui->lblTitre->setStyleSheet(QStringLiteral("font-weight:bold;\nfont-size:16pt;\ncolor:#aa5500;"));
    ui->lblTitre->setTextFormat(Qt::RichText);
    ui->lblTitre->setScaledContents(true);
    ui->titleGrid->addWidget(ui->lblTitre, 1, 1);

    ui->customFrame = new QFrame(ui->mainFrame);
    ui->customFrame->setObjectName(QStringLiteral("obxMessageBoxCustomFrame"));
    ui->customFrame->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    ui->customFrame->setFrameShape(QFrame::StyledPanel);
    ui->customFrame->setFrameShadow(QFrame::Raised);
    ui->customFrameLayout = new QGridLayout(ui->customFrame);
    ui->customFrameLayout->setSpacing(6);
    ui->customFrameLayout->setContentsMargins(11, 11, 11, 11);
    ui->mainFrameLayout->addWidget(ui->customFrame, 1, 0);

    ui->lblTexte = new QLabel(ui->mainFrame);
    ui->lblTexte->setObjectName(QStringLiteral("lblTexte"));
    ui->lblTexte->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    QFont font;
    font.setPointSize(12);
    ui->lblTexte->setFont(font);
    ui->lblTexte->setTextFormat(Qt::RichText);
    ui->lblTexte->setWordWrap(true);
    ui->lblTexte->setOpenExternalLinks(true);
    ui->mainFrameLayout->addWidget(ui->lblTexte, 2, 0);

    ui->buttonRow = new QHBoxLayout();
    ui->buttonRow->setSpacing(0);
    // The stretch must stay the first item of the row, because fitContents() looks for it at index
    // 0. It also pushes the buttons to the far end.
    ui->buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->buttonBox = new QHBoxLayout();
    ui->buttonBox->setSpacing(0);
    ui->btnAnnuler = makeButton(ui->mainFrame, "btnAnnuler", QStringLiteral("cancel"));
    ui->btnFermer = makeButton(ui->mainFrame, "btnFermer", QStringLiteral("close"));
    ui->btnOK = makeButton(ui->mainFrame, "btnOK", QStringLiteral("ok"));
    ui->btnNon = makeButton(ui->mainFrame, "btnNon", QStringLiteral("close"));
    ui->btnOui = makeButton(ui->mainFrame, "btnOui", QStringLiteral("ok"));
    // The order of this list is the order in the row. Hidden buttons take no room, so each mode
    // shows its buttons side by side.
    for (OmbrixFlatBoutonV1 *b : {ui->btnAnnuler, ui->btnFermer, ui->btnOK, ui->btnNon, ui->btnOui})
        ui->buttonBox->addWidget(b);
    ui->buttonRow->addLayout(ui->buttonBox);
    ui->mainFrameLayout->addLayout(ui->buttonRow, 3, 0);

    retranslateForm();
    using Self = OmbrixMessageBoxV1;
    // The form is set up once per box; running this again would connect the slots twice and answer
    // one click two times.
    connect(ui->btnOK, &QAbstractButton::clicked, this, &Self::on_btnOK_clicked);
    connect(ui->btnFermer, &QAbstractButton::clicked, this, &Self::on_btnFermer_clicked);
    connect(ui->btnAnnuler, &QAbstractButton::clicked, this, &Self::on_btnAnnuler_clicked);
    connect(ui->btnOui, &QAbstractButton::clicked, this, &Self::on_btnOui_clicked);
    connect(ui->btnNon, &QAbstractButton::clicked, this, &Self::on_btnNon_clicked);
}

void OmbrixMessageBoxV1::retranslateForm()
{
    setWindowTitle(tr("OmbrixMessageBoxV1"));
    ui->btnAnnuler->setText(tr("Annuler"));
    ui->btnAnnuler->setWhatsThis(tr("cancel"));
    ui->btnFermer->setText(tr("&Fermer"));
    ui->btnFermer->setWhatsThis(tr("close"));
    ui->btnOK->setText(tr("OK"));
    ui->btnOK->setWhatsThis(tr("ok"));
    ui->btnNon->setText(tr("Non"));
    ui->btnNon->setWhatsThis(tr("no"));
    ui->btnOui->setText(tr("Oui"));
    ui->btnOui->setWhatsThis(tr("yes"));
}

// The title and the text are the caller's: only the box's own words follow the language.
void OmbrixMessageBoxV1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
    QWidget::changeEvent(event);
}

void OmbrixMessageBoxV1::applyColours()
{
    setTitleColor(QColor(m_settings->value(QStringLiteral("colors/title")).toString()));
    setTextColor(QColor(m_settings->value(QStringLiteral("colors/text")).toString()));
    const QString background = m_settings->value(QStringLiteral("colors/background")).toString();
    setBackgroundColor(QColor(background.isEmpty() ? QStringLiteral("#e3e4ed") : background));

    // Runs while the box is being constructed, so this finds the buttons of the form and not those
    // a caller later puts into the custom frame.
    const QList<OmbrixFlatBoutonV1 *> buttons = ui->mainFrame->findChildren<OmbrixFlatBoutonV1 *>();
    // The fallback stands in for a missing or empty entry only; any other text goes to QColor as
    // it is.
    auto colourOr = [this](const char *key, const QColor &fallback) {
        const QString text = m_settings->value(QString::fromLatin1(key)).toString();
        return text.isEmpty() ? fallback : QColor(text);
    };
    // Although the keys carry the name of btnFermer, their colours go to every button found above.
    const QColor textNormal = colourOr("colors/btnFermerTexteNormal", QColor(233, 45, 0, 255));
    const QColor textHover = colourOr("colors/btnFermerTexteSurvol", QColor(249, 80, 0, 255));
    const QColor textPressed = colourOr("colors/btnFermerTextePressed", QColor(249, 80, 0, 255));
    for (OmbrixFlatBoutonV1 *b : buttons) {
        b->setCouleurTexteNormale(textNormal);
        b->setCouleurTexteSurvol(textHover);
        b->setCouleurTextePressed(textPressed);
    }

    // These two have no fallback: without an entry the button keeps the background it already has.
    // The normal background serves for hovering too.
    const QString fondNormal = m_settings->value(QStringLiteral("colors/btnFermerFondNormal")).toString();
    const QString fondPressed = m_settings->value(QStringLiteral("colors/btnFermerFondPressed")).toString();
    for (OmbrixFlatBoutonV1 *b : buttons) {
        if (!fondNormal.isEmpty()) {
            const QColor c = backgroundColourFromText(fondNormal);
            b->setCouleurFondNormale(c);
            b->setCouleurFondSurvol(c);
        }
        if (!fondPressed.isEmpty())
            b->setCouleurFondPressed(backgroundColourFromText(fondPressed));
    }
}

void OmbrixMessageBoxV1::setTitleColor(const QColor &color)
{
    QString sheet = ui->lblTitre->styleSheet();
    const int hash = sheet.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return;
    // color.name() is "#rrggbb", seven characters like the part it replaces, so the rest of the
    // sheet keeps its place and the next call finds the colour again. Any alpha is dropped.
    sheet.replace(hash, 7, color.name());
    ui->lblTitre->setStyleSheet(sheet);
}

void OmbrixMessageBoxV1::setTextColor(const QColor &color)
{
    // Appending is enough, since a later declaration overrides an earlier one in a style sheet.
    // The sheet grows a little with each call.
    ui->lblTexte->setStyleSheet(ui->lblTexte->styleSheet() + QStringLiteral("color:") + color.name()
                                + QStringLiteral(";"));
}

void OmbrixMessageBoxV1::setBackgroundColor(const QColor &color)
{
    ui->mainFrame->setStyleSheet(ui->mainFrame->styleSheet() + QStringLiteral("background-color:") + color.name()
                                 + QStringLiteral(";"));
}

void OmbrixMessageBoxV1::setMode(enumOmbrixMessageBoxMode mode)
{
    // All buttons are hidden first so that the previous mode leaves none behind. The calls to
    // show() below take effect on screen only once the box itself is visible.
    for (OmbrixFlatBoutonV1 *b : {ui->btnAnnuler, ui->btnFermer, ui->btnOK, ui->btnNon, ui->btnOui})
        b->hide();
    switch (mode) {
    case obxNoButton:
        break;
    case obxCloseButton:
        ui->btnFermer->show();
        break;
    case obxAcceptCancelButton:
        ui->btnAnnuler->show();
        ui->btnOK->show();
        break;
    case obxAcceptCancelCloseButton:
        ui->btnAnnuler->show();
        ui->btnOK->show();
        ui->btnFermer->show();
        break;
    case obxYesNoButton:
        ui->btnOui->show();
        ui->btnNon->show();
        break;
    case obxYesNoCancelButton:
        ui->btnAnnuler->show();
        ui->btnOui->show();
        ui->btnNon->show();
        break;
    case obxOKButton:
        ui->btnOK->show();
        break;
    }
    m_mode = mode;
}

void OmbrixMessageBoxV1::setWink(bool wink)
{
    m_wink = wink;
    if (wink) {
        const QPixmap picture(QString::fromLatin1(winkPicture));
        setIcon(picture);
        OMBRIX_LOG_DEBUG << "OmbrixMessageBoxV1::setWink" << ui->lblIcone->size() << picture.size();
    } else {
        setIcon(QPixmap(QString::fromLatin1(oupsPicture)));
    }
}

void OmbrixMessageBoxV1::setIcon(const QPixmap &picture)
{
    // The picture is kept at full size because fitContents() puts a scaled copy on the label. That
    // method sets the label directly and not through setIcon(), which would call it again without
    // end.
    m_icon = picture;
    ui->lblIcone->setPixmap(picture);
    if (m_fitted.isValid())
        fitContents();
}

void OmbrixMessageBoxV1::setFittedGeometry(const QRect &rect)
{
    // A valid rectangle stored here is also the mark by which setIcon() knows that it has to fit
    // the contents again.
    m_fitted = rect;
    fitContents();
}

void OmbrixMessageBoxV1::fitContents()
{
    // The box no longer grows to its contents: they are made to fit its rectangle.
    ui->gridLayout->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
    setFixedSize(m_fitted.size());
    move(m_fitted.topLeft());
    // What is empty takes no room.
    ui->frmMultimedia->setVisible(m_multiMedia != nullptr);
    // The frame's layout is not a widget, so a frame to which nobody added anything gives an empty
    // list and is hidden.
    ui->customFrame->setVisible(!ui->customFrame->findChildren<QWidget *>().isEmpty());
    // Without buttons the stretch would still hold the row 20 pixels high. The mode is read here
    // but setMode() does not fit again, so choose the mode before calling setFittedGeometry().
    if (QSpacerItem *spacer = ui->buttonRow->itemAt(0) ? ui->buttonRow->itemAt(0)->spacerItem() : nullptr) {
        const bool buttons = m_mode != obxNoButton;
        spacer->changeSize(buttons ? 40 : 0, buttons ? 20 : 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
        ui->buttonRow->invalidate();
    }

    // From the full sizes down, the first that lays out with nothing cut.
    const int height = m_fitted.height();
    // The factor goes from 1.0 down to 0.25 in steps of 0.05. At step 10 it is 0.5: margin 6,
    // spacing 3, icon at most 46, title 8 pt and text 6 pt. If no step fits, the sizes of the last
    // one stay.
    for (int step = 20; step >= 5; --step) {
        const double k = step / 20.0;
        const int margin = qRound(11 * k);
        ui->mainFrameLayout->setContentsMargins(margin, margin, margin, margin);
        ui->mainFrameLayout->setSpacing(qRound(6 * k));
        // The icon may take a third of the height at most: a box 150 pixels high limits it to 50
        // even at the full factor.
        const int icon = qMin(qRound(92 * k), height / 3);
        ui->lblIcone->setMaximumSize(icon, icon);
        // Scaled from the kept original each time, so repeated steps do not blur it, and the
        // limits to its own width and height prevent it from being enlarged.
        if (!m_icon.isNull())
            ui->lblIcone->setPixmap(m_icon.scaled(qMin(icon, m_icon.width()), qMin(icon, m_icon.height()),
                                                  Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // The title's size lives in its style sheet, which takes precedence over setFont(), so it
        // is changed there. The text label's sheet holds only a colour, so setFont() works for it.
        // Neither goes below 6 points.
        setTitleFontSize(qMax(6, qRound(16 * k)));
        QFont font = ui->lblTexte->font();
        font.setPointSize(qMax(6, qRound(12 * k)));
        ui->lblTexte->setFont(font);
        // Laid out at once, also while hidden, so that what each label got can be read.
        for (QLayout *layout : {static_cast<QLayout *>(ui->gridLayout), static_cast<QLayout *>(ui->mainFrameLayout)}) {
            // The outer layout comes first: it gives the main frame its size, within which the
            // inner layout then places the labels.
            layout->invalidate();
            layout->activate();
        }
        const QLabel *text = ui->lblTexte;
        const QLabel *title = ui->lblTitre;
        // The text wraps, so its needed height depends on the width it was given. The title does
        // not wrap by itself and is therefore checked for height and width separately.
        const bool textFits = text->heightForWidth(text->width()) <= text->height();
        const bool titleFits =
            title->sizeHint().height() <= title->height() && title->minimumSizeHint().width() <= title->width();
        if (textFits && titleFits)
            break;
    }
}

void OmbrixMessageBoxV1::showMessage(const QString &title, const QString &text, bool wink)
{
    // Both texts must be in place before setWink(), because the fitting it may trigger measures
    // the labels. setWink() also replaces a picture set earlier through setPicture().
    ui->lblTitre->setText(title);
    ui->lblTexte->setText(text);
    setWink(wink); // fits a box that keeps its rectangle
    repaint();
    show();
}

QString OmbrixMessageBoxV1::getTitle() const
{
    return ui->lblTitre->text();
}

void OmbrixMessageBoxV1::setPicture(const QString &path)
{
    // A path that does not exist leaves the current icon as it is.
    if (QFile::exists(path))
        setIcon(QPixmap(path));
}

void OmbrixMessageBoxV1::setTitleFontSize(int points)
{
    QString sheet = ui->lblTitre->styleSheet();
    const QString key = QStringLiteral("font-size:");
    const int start = sheet.indexOf(key);
    if (start < 0)
        return;
    // In "font-size:16pt" this range covers just the "16". If either marker is missing, the sheet
    // is left unchanged.
    const int from = start + key.size();
    const int end = sheet.indexOf(QStringLiteral("pt"), from);
    if (end < 0)
        return;
    sheet.replace(from, end - from, QString::number(points));
    ui->lblTitre->setStyleSheet(sheet);
}

void OmbrixMessageBoxV1::addMultiMedia(const QString &soundPath)
{
    // Call this once per box: the frame accepts a single layout, and the one made below occupies
    // it.
    m_multiMedia = new OmbrixMultiMediaV1(OmbrixMultiMediaV1::Sound, ui->frmMultimedia);
    m_multiMedia->obxMultiMediaSetButtonVisible(OmbrixMultiMediaV1::flagControlButtons(248), false);
    m_multiMedia->obxMultiMediaSetTextVisible(false);
    m_multiMedia->slotObxViewerPlayingMediaFinished();
    // Only the control bar is shown; the sound player widget itself has nothing to show.
    m_multiMedia->hide();

    auto *layout = new QHBoxLayout(ui->frmMultimedia);
    layout->addWidget(m_multiMedia->obxMultiMediaGetControlAudio());

    // A null path makes the player use the message text as it stands now; a later showMessage()
    // does not update it. A path that is given but does not exist sets no medium.
    if (soundPath.isNull()) {
        m_multiMedia->obxMultiMediaSetTTS(4);
        m_multiMedia->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), QString(), ui->lblTexte->text()));
    } else if (QFile::exists(soundPath)) {
        m_multiMedia->obxMultiMediaSetTTS(-1);
        m_multiMedia->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), soundPath, QString()));
    }

    // Moves the box up by the height of the multimedia frame, as y grows downwards.
    move(x(), y() - ui->frmMultimedia->height());
}

// Returns without waiting for an answer, which arrives through the signals. With deleteOnClose the
// box deletes itself once closed, so the returned pointer must not be used after that; otherwise
// it lives until its parent or the caller deletes it. The fourth argument is deleteOnClose here
// but wink in the other overload.
OmbrixMessageBoxV1 *OmbrixMessageBoxV1::showBox(const QString &text, QWidget *parent, const QString &title,
                                                bool deleteOnClose)
{
    auto *box = new OmbrixMessageBoxV1(title, text, deleteOnClose, parent);
    box->show();
    return box;
}

OmbrixMessageBoxV1 *OmbrixMessageBoxV1::showBox(const QString &text, QWidget *parent, const QString &title, bool wink,
                                                bool deleteOnClose)
{
    auto *box = new OmbrixMessageBoxV1(title, text, deleteOnClose, parent);
    box->setWink(wink);
    box->show();
    return box;
}

void OmbrixMessageBoxV1::closeOrHide()
{
    // close() leads to deletion through the attribute set in the constructor, while a hidden box
    // can be used again with showMessage().
    if (m_deleteOnClose)
        close();
    else
        hide();
}

void OmbrixMessageBoxV1::on_btnOK_clicked()
{
    // The specific signal goes first so that setLastClicked() has run before slots of the general
    // signal ask for the button. Closing comes last, so the slots still find the box open. The
    // other click handlers keep the same order.
    emit signalObxMessageBoxOK();
    emit signalObxMessageBoxButtonClicked(Accept);
    closeOrHide();
}

void OmbrixMessageBoxV1::on_btnAnnuler_clicked()
{
    emit signalObxMessageBoxCancel();
    emit signalObxMessageBoxButtonClicked(Reject);
    closeOrHide();
}

void OmbrixMessageBoxV1::on_btnFermer_clicked()
{
    emit signalObxMessageBoxCloseOrHide();
    emit signalObxMessageBoxButtonClicked(CloseOrHide);
    closeOrHide();
}

void OmbrixMessageBoxV1::on_btnOui_clicked()
{
    emit signalObxMessageBoxYES();
    emit signalObxMessageBoxButtonClicked(Yes);
    closeOrHide();
}

void OmbrixMessageBoxV1::on_btnNon_clicked()
{
    emit signalObxMessageBoxNO();
    emit signalObxMessageBoxButtonClicked(No);
    closeOrHide();
}

OmbrixFlatBoutonV1 *OmbrixMessageBoxV1::getLastClicked()
{
    // Null until a first answer; the button belongs to the box and must not be deleted by the
    // caller.
    return m_lastClicked;
}

void OmbrixMessageBoxV1::setLastClicked()
{
    // One slot serves several signals, so the one that called is found by its index. Called
    // directly, there is no sender, the index is -1, nothing matches and the last value stays.
    const QMetaMethod signal = senderSignalIndex() >= 0 ? metaObject()->method(senderSignalIndex()) : QMetaMethod();
    if (signal == QMetaMethod::fromSignal(&OmbrixMessageBoxV1::signalObxMessageBoxOK))
        m_lastClicked = ui->btnOK;
    else if (signal == QMetaMethod::fromSignal(&OmbrixMessageBoxV1::signalObxMessageBoxCancel))
        m_lastClicked = ui->btnAnnuler;
    else if (signal == QMetaMethod::fromSignal(&OmbrixMessageBoxV1::signalObxMessageBoxCloseOrHide))
        m_lastClicked = ui->btnFermer;
    else if (signal == QMetaMethod::fromSignal(&OmbrixMessageBoxV1::signalObxMessageBoxYES))
        m_lastClicked = ui->btnOui;
    else if (signal == QMetaMethod::fromSignal(&OmbrixMessageBoxV1::signalObxMessageBoxNO))
        m_lastClicked = ui->btnNon;
}

bool OmbrixMessageBoxV1::eventFilter(QObject *watched, QEvent *event)
{
    if (!isVisible() || event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // A held key sends repeated releases; skipping them leaves one click for the real release.
    if (key->isAutoRepeat())
        return QWidget::eventFilter(watched, event);

    // Return prefers OK to Fermer when both are shown. In the modes with Oui and Non it presses
    // nothing, and Escape acts only where Annuler is visible.
    switch (key->key()) {
    case Qt::Key_Escape:
        if (ui->btnAnnuler->isVisible())
            ui->btnAnnuler->click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ui->btnOK->isVisible())
            ui->btnOK->click();
        else if (ui->btnFermer->isVisible())
            ui->btnFermer->click();
        break;
    default:
        break;
    }
    // A release that gets this far is consumed even if it pressed no button, so the object it was
    // sent to does not receive it.
    return true;
}
