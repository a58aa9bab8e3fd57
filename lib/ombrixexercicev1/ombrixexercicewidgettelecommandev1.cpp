/*
 * Builds and lays out a column of picture buttons, labels and optional fields beside the work
 * area, and runs its quit popup. setupUi creates the widgets at design size; setDimensionsWidget
 * then recomputes sizes and positions from the display ratio, the background picture and an INI
 * settings file. The setters store a value and mostly go back through that layout. Object names
 * tie the parts together: they select the icons, the settings entries and the slots connected by
 * name. The quit button disables the column and the work areas and shows the popup, whose buttons
 * end or cancel that state.
 */
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicev1services.h"
#include "ombrixpageaccueilv1.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QSettings>
#include <cmath>

namespace {
// Root of the Qt resource paths used here; initResources() is called in the constructor before a
// picture is loaded from it.
const QString kPrefix = QStringLiteral(":/ombrixexercicev1/");

// The object name matters as much as the geometry: slot connection, icon paths and the settings
// lookup all go by it, so renaming a button breaks all three.
OmbrixFlatBoutonV1 *makeButton(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    OmbrixFlatBoutonV1 *b = new OmbrixFlatBoutonV1(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    QFont font;
    font.setBold(true);
    font.setWeight(75);
    b->setFont(font);
    return b;
}

// Like makeButton, names the widget so that the settings list can find it; the geometry is the
// design size before scaling.
QLabel *makeLabel(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    QLabel *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h);
    return l;
}

// Sizes scaled by the ratio are rounded (halves upward; they are never negative).
int roundUp(double v)
{
    return int(std::floor(v + 0.5));
}

// The style sheet of a progress bar or line edit: font size from its height, text centred.
QString sizedStyle(QString style, double heightScaled)
{
    // A field 36 pixels high gets 36 / 1.8 = 20, written as "20" without decimals.
    const QString s = QString::number(std::round(heightScaled / 1.8), 'g', 6);
    // A FONTSIZE placeholder is replaced by the bare number, so the style must supply the unit
    // itself. Without a placeholder, a size in px is added unless the style already sets one.
    // Additions are appended directly, so a style must end with a semicolon for them to parse.
    if (style.contains(QLatin1String("FONTSIZE")))
        style.replace(QLatin1String("FONTSIZE"), s);
    else if (!style.contains(QLatin1String("font-size")))
        style += QStringLiteral(" font-size: %1px;").arg(s);
    if (!style.contains(QLatin1String("text-align")))
        style += QLatin1String("text-align: center;");
    return style;
}
} // namespace

void Ui_OmbrixExerciceWidgetTelecommandeV1::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("OmbrixExerciceWidgetTelecommandeV1"));
    // Design size at ratio 1; setDimensionsWidget replaces it with the size of the scaled
    // background.
    form->resize(498, 1100);
    form->setStyleSheet(QString());

    framePopupQuitter = new QFrame(form);
    framePopupQuitter->setObjectName(QStringLiteral("framePopupQuitter"));
    framePopupQuitter->setGeometry(10, 974, 124, 101);
    framePopupQuitter->setFrameShape(QFrame::StyledPanel);
    framePopupQuitter->setFrameShadow(QFrame::Raised);
    framePopupQuitter->setStyleSheet(
        QStringLiteral("background-color: #cccccc;\nborder-top-left-radius: 10px;\nborder-top-right-radius: 10px;\n"
                       "border-bottom-left-radius: 10px;\nborder-bottom-right-radius: 10px;"));
    gridLayout_4 = new QGridLayout(framePopupQuitter);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));

    QFont bold;
    bold.setBold(true);
    bold.setWeight(75);
    btnQuitterRetourMenuPrincipal = new OmbrixFlatBoutonV1(framePopupQuitter);
    btnQuitterRetourMenuPrincipal->setObjectName(QStringLiteral("btnQuitterRetourMenuPrincipal"));
    // Equal minimum and maximum sizes keep the grid layout from stretching the button.
    btnQuitterRetourMenuPrincipal->setMinimumSize(100, 30);
    btnQuitterRetourMenuPrincipal->setMaximumSize(100, 30);
    btnQuitterRetourMenuPrincipal->setFont(bold);
    btnQuitterRetourMenuPrincipal->setStyleSheet(QStringLiteral("color: orange;"));
    btnQuitterRetourMenuPrincipal->setProperty("CouleurTexteSurvol", QColor(QStringLiteral("#0000ff")));
    btnQuitterRetourMenuPrincipal->setProperty("CouleurTexteNormale", QColor(QStringLiteral("#ffa500")));
    gridLayout_4->addWidget(btnQuitterRetourMenuPrincipal, 0, 0);

    btnQuitterAnnuler = new OmbrixFlatBoutonV1(framePopupQuitter);
    btnQuitterAnnuler->setObjectName(QStringLiteral("btnQuitterAnnuler"));
    btnQuitterAnnuler->setMinimumSize(100, 30);
    btnQuitterAnnuler->setMaximumSize(100, 30);
    btnQuitterAnnuler->setFont(bold);
    btnQuitterAnnuler->setProperty("CouleurTexteSurvol", QColor(QStringLiteral("#0000ff")));
    gridLayout_4->addWidget(btnQuitterAnnuler, 1, 0);

    // Created before the column's buttons and labels because later siblings are stacked on top;
    // created after them, it would cover them.
    lbImageFond = makeLabel(form, "lbImageFond", 0, 0, 498, 1100);

    btnVerifier = makeButton(form, "btnVerifier", 0, 150, 498, 60);
    btnVerifier->setAcceptDrops(true);
    btnVerifier->setStyleSheet(QString());

    lblNiveauEnCours = makeLabel(form, "lblNiveauEnCours", 0, 50, 498, 100);
    lblNiveauEnCours->setFrameShape(QFrame::NoFrame);
    lblNiveauEnCours->setScaledContents(false);

    btnQuitter = makeButton(form, "btnQuitter", 0, 740, 498, 60);
    btnQuitter->setMinimumSize(0, 0);
    btnQuitter->setIconSize(QSize(60, 60));
    btnAide = makeButton(form, "btnAide", 0, 620, 498, 60);
    btnAide->setMinimumSize(0, 0);
    btnAide->setMouseTracking(true);
    btnAide->setIconSize(QSize(60, 60));
    btnRefaire = makeButton(form, "btnRefaire", 0, 290, 498, 60);
    btnRefaire->setIconSize(QSize(60, 60));
    btnSuivant = makeButton(form, "btnSuivant", 0, 230, 498, 60);
    btnSuivant->setIconSize(QSize(60, 60));
    btnCorriger = makeButton(form, "btnCorriger", 0, 680, 498, 60);
    btnCorriger->setIconSize(QSize(60, 60));

    lblImageTop = makeLabel(form, "lblImageTop", 0, 0, 498, 50);
    lblCustom1 = makeLabel(form, "lblCustom1", 150, 890, 120, 80);
    lblCustom2 = makeLabel(form, "lblCustom2", 310, 890, 120, 80);

    retranslateUi(form);
    // Connects slots named on_<object name>_<signal> to the matching children. It must run after
    // the names are set and while the popup is still a descendant of the form; the connections
    // survive the popup's later change of parent.
    QMetaObject::connectSlotsByName(form);
}

void Ui_OmbrixExerciceWidgetTelecommandeV1::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("OmbrixExerciceWidgetTelecommandeV1", "Form"));
    btnQuitterRetourMenuPrincipal->setText(QCoreApplication::translate("OmbrixExerciceWidgetTelecommandeV1", "Fermer"));
    btnQuitterAnnuler->setText(QCoreApplication::translate("OmbrixExerciceWidgetTelecommandeV1", "Annuler"));
    lbImageFond->setText(QString());
    // The octal escapes are the UTF-8 bytes of an accented e, which keeps the source in plain
    // ASCII.
    btnVerifier->setText(QCoreApplication::translate("OmbrixExerciceWidgetTelecommandeV1", "V\303\251rification"));
    lblNiveauEnCours->setText(QString());
    btnQuitter->setText(QCoreApplication::translate("OmbrixExerciceWidgetTelecommandeV1", "Sortie"));
    btnAide->setText(QCoreApplication::translate("OmbrixExerciceWidgetTelecommandeV1", "Aide"));
    btnRefaire->setText(QCoreApplication::translate("OmbrixExerciceWidgetTelecommandeV1", "D\303\251but"));
    btnSuivant->setText(QCoreApplication::translate("OmbrixExerciceWidgetTelecommandeV1", "Suivant"));
    btnCorriger->setText(QCoreApplication::translate("OmbrixExerciceWidgetTelecommandeV1", "Solution"));
    lblImageTop->setText(QString());
    lblCustom1->setText(QString());
    lblCustom2->setText(QString());
}

// The order matters: resources first, then the form, then the popup pointer, because setting the
// background already runs a full layout that uses all three.
OmbrixExerciceWidgetTelecommandeV1::OmbrixExerciceWidgetTelecommandeV1(QWidget *parent)
    : QWidget(parent),
      ui(new Ui::OmbrixExerciceWidgetTelecommandeV1),
      niveau(0),
      tete(QStringLiteral("attente"))
{
    OmbrixExerciceServicesV1::initResources();
    ui->setupUi(this);
    m_popup = ui->framePopupQuitter;

    // When a home page is found, its size changes rerun the layout; otherwise the layout follows
    // the setters and obxResize().
    if (OmbrixPageAccueilV1 *page = OmbrixExerciceServicesV1::homePage(parent))
        connect(page, &OmbrixPageAccueilV1::dimensionsChangees, this, &OmbrixExerciceWidgetTelecommandeV1::setDimensionsWidget,
                Qt::UniqueConnection);

    raise();
    setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0);"));
    // This runs the first layout, which moves the popup under our parent if there is one.
    setObxImageFond(kPrefix + QStringLiteral("fonds/telecommande"));

    QList<OmbrixFlatBoutonV1 *> buttons = findChildren<OmbrixFlatBoutonV1 *>();
    // After that move findChildren() on this widget no longer reaches the popup's buttons, so they
    // are added here. Without a parent the popup is still ours and its buttons are already in the
    // list.
    if (m_popup && m_popup->parentWidget() != this)
        buttons += m_popup->findChildren<OmbrixFlatBoutonV1 *>();
    for (OmbrixFlatBoutonV1 *b : qAsConst(buttons)) {
        // The object name gives three picture paths: btnAide uses boutons/btnAide,
        // boutons/btnAideOver and boutons/btnAideDisabled.
        const QString base = kPrefix + QStringLiteral("boutons/") + b->objectName();
        b->setIconeNormale(base);
        b->setIconeSurvol(base + QStringLiteral("Over"));
        b->setIconeDisabled(base + QStringLiteral("Disabled"));
        b->setTexteAlignement(Qt::AlignLeft);
    }
    setDimensionsWidget();
}

OmbrixExerciceWidgetTelecommandeV1::~OmbrixExerciceWidgetTelecommandeV1()
{
    // The popup lives under our parent; take it back so it goes with us.
    if (m_popup)
        m_popup->setParent(this);
    // Frees just the structure of pointers; the widgets themselves are deleted by Qt through their
    // parents.
    delete ui;
}

// Changes the level picture without a full layout, so the label keeps the size and place of the
// last one. Text that is not a number gives level 0.
void OmbrixExerciceWidgetTelecommandeV1::setObxNiveau(const QString &level)
{
    const float r = OmbrixExerciceServicesV1::displayRatioValue();
    niveau = level.toInt();
    // Levels count from 0 and pictures from 1: level "2" shows niveaux/3. If that picture does not
    // load, the label is emptied.
    const QPixmap pic(kPrefix + QStringLiteral("niveaux/") + QString::number(niveau + 1));
    if (pic.isNull())
        ui->lblNiveauEnCours->setPixmap(QPixmap());
    else
        ui->lblNiveauEnCours->setPixmap(pic.scaledToWidth(
            qMin(int(498.0 * double(r)), qMax(0, width() - ui->lblNiveauEnCours->x())), Qt::SmoothTransformation));
    ui->lblNiveauEnCours->update();
}

// Unlike the text overload, this reruns the full layout, which also resizes the level label and so
// can move what stands below it.
void OmbrixExerciceWidgetTelecommandeV1::setObxNiveau(int level)
{
    niveau = level;
    setDimensionsWidget();
}

void OmbrixExerciceWidgetTelecommandeV1::setObxTete(const QString &name)
{
    tete = name;
    setDimensionsWidget();
}

// The background determines the control's size: if the path loads no picture, the control shrinks
// to 0 by 0 and nothing in the column has room.
void OmbrixExerciceWidgetTelecommandeV1::setObxImageFond(const QString &path)
{
    imageFond = QPixmap(path);
    setDimensionsWidget();
}

void OmbrixExerciceWidgetTelecommandeV1::obxResize()
{
    setDimensionsWidget();
}

bool OmbrixExerciceWidgetTelecommandeV1::obxFermer()
{
    return close();
}

// Hides the popup but leaves the control and the work areas disabled, unlike the cancel slot; what
// happens next is up to the receiver of the signal.
void OmbrixExerciceWidgetTelecommandeV1::on_btnQuitterRetourMenuPrincipal_clicked()
{
    if (m_popup)
        m_popup->setVisible(false);
    emit btnTelecommandeQuitterFermerClicked();
}

void OmbrixExerciceWidgetTelecommandeV1::keyPressEvent(QKeyEvent *e)
{
    QWidget::keyPressEvent(e);
}

void OmbrixExerciceWidgetTelecommandeV1::keyReleaseEvent(QKeyEvent *e)
{
    QWidget::keyReleaseEvent(e);
}

void OmbrixExerciceWidgetTelecommandeV1::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

// Recomputes the whole layout from the stored background, level and display ratio, reading the
// settings afresh at each call. The order is fixed: the background gives the width that limits
// everything else, the top picture gives the column's start, and the popup is placed last because
// it needs the final position of btnQuitter.
void OmbrixExerciceWidgetTelecommandeV1::setDimensionsWidget()
{
    const float r = OmbrixExerciceServicesV1::displayRatioValue();
    const double rd = double(r);

    // The background sets the control's size; it stands right of the work area.
    QPixmap fond;
    if (!imageFond.isNull())
        fond = imageFond.scaled(roundUp(imageFond.width() * rd), roundUp(imageFond.height() * rd), Qt::KeepAspectRatio,
                                Qt::SmoothTransformation);
    // Must come before any use of room(), which measures against this width.
    setFixedSize(fond.size());
    move(int(1550.0 * rd), 0);
    ui->lbImageFond->setPixmap(fond);
    ui->lbImageFond->setFixedSize(fond.size());

    // Text colours and gaps shared by every button of the column.
    QSettings conf(OmbrixExerciceServicesV1::confPath(), QSettings::IniFormat);
    // An optional factor for button pictures and for the heights of custom labels and fields. With
    // a factor of 1.2 and a ratio of 0.5, f is 0.6; when it is absent or 0, f is the plain ratio.
    // Horizontal positions use the plain ratio in either case.
    const double h = conf.value(QStringLiteral("resizeHeightFactor"), 0).toDouble();
    const QString cNormale = conf.value(QStringLiteral("CouleurTexteNormale")).toString();
    const QString cSurvol = conf.value(QStringLiteral("CouleurTexteSurvol")).toString();
    const QString cPressed = conf.value(QStringLiteral("CouleurTextePressed")).toString();
    const int G = conf.value(QStringLiteral("generalGap"), 0).toInt();
    const float f = h > 0 ? float(h * rd) : r;
    const double fd = double(f);

    // Head picture and level picture, scaled to the column's width. Everything of the
    // column stays inside the control: the gap scales with it, and what would run past
    // its right edge is made smaller, keeping its proportions.
    const int W = int(498.0 * rd);
    const int gx = int(G * rd);
    // Width left between x and the right edge, or 0 when x is already past it, so sizes derived
    // from it cannot be negative.
    auto room = [this](int x) { return qMax(0, this->width() - x); };
    // A missing picture gives an empty pixmap, whose label then takes 0 by 0 and uses no height in
    // the column.
    auto scaledToW = [W, &room, gx](const QString &path) {
        const QPixmap pic(path);
        return pic.isNull() ? QPixmap() : pic.scaledToWidth(qMin(W, room(gx)), Qt::SmoothTransformation);
    };
    ui->lblImageTop->move(gx, 0);
    const QPixmap top = scaledToW(kPrefix + QStringLiteral("boutons/top"));
    ui->lblImageTop->setPixmap(top);
    ui->lblImageTop->resize(top.size());
    // Sized here but not moved: the label gets its vertical place when the settings list names it.
    const QPixmap level = scaledToW(kPrefix + QStringLiteral("niveaux/") + QString::number(niveau + 1));
    ui->lblNiveauEnCours->setPixmap(level);
    ui->lblNiveauEnCours->resize(level.size());

    // The column's buttons, labels and fields, from top to bottom, in the order the
    // framework's settings list them.
    int y = ui->lblImageTop->height();
    // QSettings numbers array entries from 1 in the file, while setArrayIndex() counts from 0.
    const int n = conf.beginReadArray(QStringLiteral("telecommande"));
    for (int i = 0; i < n; ++i) {
        conf.setArrayIndex(i);
        const QString name = conf.value(QStringLiteral("name")).toString();
        if (name.isEmpty())
            continue;
        const int gap = conf.value(QStringLiteral("gap"), 0).toInt();
        const int padding = conf.value(QStringLiteral("padding"), 0).toInt();
        const int width = conf.value(QStringLiteral("width"), 0).toInt();
        const int height = conf.value(QStringLiteral("height"), 0).toInt();

        // The type of the child with this name selects the branch, and a name that matches no
        // child is ignored. The popup's buttons are not found here once the popup has moved under
        // our parent.
        if (OmbrixFlatBoutonV1 *b = findChild<OmbrixFlatBoutonV1 *>(name)) {
            // For a button a negative gap counts as 0, so it cannot start left of the general gap.
            const int g = gap > 0 ? gap : 0;
            if (!cNormale.isEmpty())
                b->setCouleurTexteNormale(QColor(cNormale));
            // Without a hover colour the pressed colour is not applied either; with one, a missing
            // pressed colour falls back to it.
            if (!cSurvol.isEmpty()) {
                b->setCouleurTexteSurvol(QColor(cSurvol));
                b->setCouleurTextePressed(QColor(cPressed.isEmpty() ? cSurvol : cPressed));
            }
            b->setTextePaddingLeft(padding * rd);
            const QPixmap pic(kPrefix + QStringLiteral("boutons/") + name);
            // The gaps are added before scaling and cut once: 10 and 5 at ratio 0.5 give 7.
            const int x = int((g + G) * rd);
            const int w = roundUp(pic.width() * fd);
            const int h = roundUp(pic.height() * fd);
            // Shrinks in proportion to fit: 400 by 80 with room for 300 becomes 300 by 60. The
            // division is sound because w is greater than a room of at least 0. A missing picture
            // gives w = 0 and the button takes no space.
            if (w > room(x))
                b->resize(room(x), roundUp(double(h) * room(x) / w));
            else
                b->resize(w, h);
            b->move(x, y);
            y += b->height();
        } else if (QLabel *l = findChild<QLabel *>(name)) {
            // Picture labels such as the level were sized above, so they just need their place;
            // names containing "custom" go on to the settings-driven set-up below.
            if (!name.contains(QLatin1String("custom"), Qt::CaseInsensitive)) {
                l->move(gx, y);
                y += l->height();
                continue;
            }
            // Here 0 or a missing gap means 100, and a negative value is kept, unlike for buttons.
            const int o = gap != 0 ? gap : 100;
            const int x = int((o + G) * rd);
            l->move(x, y);
            // The fallback takes 60% of the control, whose width is already scaled, so the ratio
            // is not applied again: 500 gives 300.
            const int w = width > 0 ? int(width * rd) : int(0.6 * this->width());
            l->resize(qMin(w, room(x)), int(height * fd));
            const QString image = conf.value(QStringLiteral("image")).toString();
            // The value of "image" merely switches the picture on; the file is chosen by the last
            // character of the name, so lblCustom2 loads fonds/imageLblCustom2.
            if (!image.isEmpty()) {
                const QPixmap pic(kPrefix + QStringLiteral("fonds/imageLblCustom") + name.right(1));
                l->setPixmap(pic.isNull() ? QPixmap() : pic.scaledToWidth(l->width(), Qt::SmoothTransformation));
            } else {
                l->setStyleSheet(
                    QStringLiteral("background-image:url(") + kPrefix
                    + QStringLiteral("fonds/lblCustom);background-repeat: repeat-x;background-position: top right;"));
            }
            QFont font = QApplication::font();
            const int pointSize = conf.value(QStringLiteral("pointSize"), 0).toInt();
            if (pointSize > 0)
                font.setPointSize(int(pointSize * rd));
            l->setFont(font);
            l->setAlignment(Qt::AlignCenter);
            const QString text = conf.value(QStringLiteral("text")).toString();
            // An empty entry keeps the text the label already has.
            if (!text.isEmpty())
                l->setText(text);
            const QString textColor = conf.value(QStringLiteral("textColor")).toString();
            if (!textColor.isEmpty()) {
                QPalette pal = l->palette();
                pal.setColor(QPalette::All, QPalette::WindowText, QColor(textColor));
                l->setPalette(pal);
            }
            y += l->height();
        } else if (QProgressBar *p = findChild<QProgressBar *>(name)) {
            // setupUi creates no progress bar or line edit, so this branch and the next serve
            // fields added as children by other code. Padding is their left position, and the move
            // comes first because room() is then asked about the new x.
            p->move(int(padding * rd), y);
            p->resize(qMin(int(width * rd), room(p->x())), int(height * fd));
            p->setStyleSheet(sizedStyle(conf.value(QStringLiteral("style")).toString(), height * fd));
            y = int(double(y) + p->height() + std::round(5.0f * f));
        } else if (QLineEdit *e = findChild<QLineEdit *>(name)) {
            e->move(int(padding * rd), y);
            e->resize(qMin(int(width * rd), room(e->x())), int(height * fd));
            // The font follows the plain ratio here, as does the gap below the field, whereas the
            // progress bar uses f for both.
            e->setStyleSheet(sizedStyle(conf.value(QStringLiteral("style")).toString(), height * rd));
            y = int(double(y) + e->height() + std::round(5.0f * r));
        }
    }
    // Must precede beginGroup(), otherwise the popup's keys would be looked up inside the array.
    conf.endArray();

    // The quit popup's buttons take their properties from the settings.
    conf.beginGroup(QStringLiteral("popupQuitter"));
    const int p = conf.value(QStringLiteral("gap"), 0).toInt();
    for (OmbrixFlatBoutonV1 *b : {ui->btnQuitterRetourMenuPrincipal, ui->btnQuitterAnnuler}) {
        conf.beginGroup(b->objectName());
        // Each key stored under the button's name is set as the property of the same name, so new
        // properties can be configured without a change here.
        const QStringList keys = conf.childKeys();
        // Not used
        for (const QString &key : keys)
            b->setProperty(key.toLatin1().constData(), conf.value(key));
        conf.endGroup();
    }
    conf.endGroup();

    // The popup stands under our parent so that it stays usable while we are disabled.
    if (m_popup) {
        // Reparenting hides a widget: do it once, the popup starts hidden anyway.
        QWidget *pw = parentWidget();
        if (pw && m_popup->parentWidget() != pw)
            m_popup->setParent(pw);
        const QWidget *q = ui->btnQuitter;
        // The popup stands to the left of the control, shifted right by the unscaled gap: x 1550,
        // gap 20 and width 124 give 1446. Its bottom ends 25 scaled pixels above that of
        // btnQuitter: 740 + 60 - 101 - 25 = 674 at ratio 1. Under our parent this y fits because
        // the control itself sits at y 0.
        m_popup->move(x() + p - m_popup->width(), int(q->y() + q->height() - m_popup->height() - 25.0 * rd));
        m_popup->raise();
    }
}

// Finds the work areas by object name anywhere below our parent, so an area under another name is
// not affected. Without a parent it does nothing.
void OmbrixExerciceWidgetTelecommandeV1::setWorkAreasEnabled(bool enabled)
{
    if (QWidget *pw = parentWidget()) {
        const QList<QWidget *> areas =
            pw->findChildren<QWidget *>(QStringLiteral("OmbrixExerciceWidgetAireDeTravailV1"));
        for (QWidget *w : areas)
            w->setEnabled(enabled);
    }
}

void OmbrixExerciceWidgetTelecommandeV1::on_btnQuitter_clicked()
{
    setWorkAreasEnabled(false);
    // Disabling the control disables its children too, which blocks the column while the popup
    // waits for an answer.
    setEnabled(false);
    if (m_popup)
        m_popup->setVisible(true);
    emit btnTelecommandeQuitterClicked();
}

// Undoes on_btnQuitter_clicked step by step; both must change the same set of widgets, or
// something stays disabled after a cancel.
void OmbrixExerciceWidgetTelecommandeV1::on_btnQuitterAnnuler_clicked()
{
    setWorkAreasEnabled(true);
    setEnabled(true);
    if (m_popup)
        m_popup->setVisible(false);
    emit btnTelecommandeQuitterAnnulerClicked();
}

void OmbrixExerciceWidgetTelecommandeV1::on_btnAide_clicked()
{
    emit btnTelecommandeAideClicked();
}
