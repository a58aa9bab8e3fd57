/*
 * Draws a flat push button by generating a Qt style sheet from stored colours, pictures, margins
 * and paddings. Setters store a value and call changed(), which marks the sheet stale and tries to
 * rebuild it. updateStyleSheet() does nothing while the button is hidden, so settings made early
 * are gathered and applied once by showEvent(). A separate path, with a timer, can disable the
 * button for a while after a mouse release to hold back repeated clicks. Hovering is reported
 * through signals besides being styled.
 */
#include "ombrixflatboutonv1.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <cmath>

OmbrixFlatBoutonV1::OmbrixFlatBoutonV1(QWidget *parent)
    : QPushButton(parent),
      m_disableTimer(new QTimer)
{
    // Every key is present from the start; the setters called below then replace these empty
    // values.
    const QStringList colourKeys = {QStringLiteral("couleurTexteNormale"), QStringLiteral("couleurTexteSurvol"),
                                    QStringLiteral("couleurTextePressed"), QStringLiteral("couleurTexteDisabled"),
                                    QStringLiteral("couleurFondNormale"),  QStringLiteral("couleurFondSurvol"),
                                    QStringLiteral("couleurFondPressed"),  QStringLiteral("couleurFondDisabled")};
    for (const QString &key : colourKeys)
        m_couleurs.insert(key, QString());
    const QStringList pictureKeys = {QStringLiteral("iconeNormale"), QStringLiteral("iconeSurvol"),
                                     QStringLiteral("iconePressed"), QStringLiteral("iconeDisabled")};
    for (const QString &key : pictureKeys)
        m_icones.insert(key, QString());

    setCursor(Qt::PointingHandCursor);
    setDisableDelay(0);
    setFocusPolicy(Qt::NoFocus);
    setCouleursTexte(QColor(Qt::black), QColor(Qt::blue), QColor(Qt::blue), QColor(Qt::gray));
    setCouleursFond(QColor(Qt::transparent), QColor(Qt::transparent), QColor(Qt::transparent), QColor(Qt::transparent));
    setIcones(QString(), QString(), QString(), QString());
    connect(this, &QPushButton::clicked, this, &OmbrixFlatBoutonV1::slotClicked, Qt::UniqueConnection);
    // Untouched buttons keep the widget style's own look.
    m_dirty = false;
}

OmbrixFlatBoutonV1::~OmbrixFlatBoutonV1()
{
    // The timer is created without a parent, so Qt does not delete it with the button.
    delete m_disableTimer;
}

// An invalid colour becomes a text without the "rgba" prefix, which colorFromText() turns back
// into an invalid colour, so both directions agree.
QString OmbrixFlatBoutonV1::colorToText(const QColor &color)
{
    if (!color.isValid())
        return QStringLiteral("(0,0,0,0)");
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

// Expects the form colorToText() writes, with alpha from 0 to 255: "rgba(255,0,0,128)" is a
// half-transparent red. Another prefix or fewer than four parts gives an invalid colour.
QColor OmbrixFlatBoutonV1::colorFromText(const QString &text)
{
    if (!text.startsWith(QLatin1String("rgba(")))
        return QColor();
    QString inner = text;
    inner.remove(QLatin1String("rgba(")).remove(QLatin1Char(')'));
    const QStringList parts = inner.split(QLatin1Char(','));
    if (parts.size() < 4)
        return QColor();
    return QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
}

// The flag is set before the update because updateStyleSheet() returns at once without it. On a
// hidden button it stays set until showEvent().
void OmbrixFlatBoutonV1::changed()
{
    m_dirty = true;
    updateStyleSheet();
}

void OmbrixFlatBoutonV1::setCouleur(const QString &key, const QColor &color)
{
    m_couleurs.insert(key, colorToText(color));
    changed();
}

// The path is tested once, when stored: a file missing at that moment counts as no picture, even
// if it appears later. Does not call changed(), so that setIcones() can store four paths and
// rebuild once.
void OmbrixFlatBoutonV1::storeIcone(const QString &key, const QString &path)
{
    m_icones.insert(key, (!path.isEmpty() && QFile::exists(path)) ? path : QString());
}

void OmbrixFlatBoutonV1::setIcone(const QString &key, const QString &path)
{
    storeIcone(key, path);
    changed();
}

// An invalid colour means "leave this state as it is", so one state can be changed without knowing
// the others.
void OmbrixFlatBoutonV1::setCouleursTexte(QColor normale, QColor survol, QColor pressed, QColor disabled)
{
    if (normale.isValid())
        setCouleurTexteNormale(normale);
    if (survol.isValid())
        setCouleurTexteSurvol(survol);
    if (pressed.isValid())
        setCouleurTextePressed(pressed);
    if (disabled.isValid())
        setCouleurTexteDisabled(disabled);
    changed();
}

void OmbrixFlatBoutonV1::setCouleursFond(QColor normale, QColor survol, QColor pressed, QColor disabled)
{
    if (normale.isValid())
        setCouleurFondNormale(normale);
    if (survol.isValid())
        setCouleurFondSurvol(survol);
    if (pressed.isValid())
        setCouleurFondPressed(pressed);
    if (disabled.isValid())
        setCouleurFondDisabled(disabled);
}

void OmbrixFlatBoutonV1::setIcones(QString normale, QString survol, QString pressed, QString disabled)
{
    storeIcone(QStringLiteral("iconeNormale"), normale);
    storeIcone(QStringLiteral("iconeSurvol"), survol);
    storeIcone(QStringLiteral("iconePressed"), pressed);
    storeIcone(QStringLiteral("iconeDisabled"), disabled);
    changed();
}

// Each flag adds its word, but "center" needs both centring flags: Qt::AlignCenter gives
// "text-align: center;", while AlignLeft with AlignVCenter gives just "left".
void OmbrixFlatBoutonV1::setTexteAlignement(Qt::Alignment alignment)
{
    m_texteAlignement = alignment;
    QStringList words;
    if (alignment & Qt::AlignLeft)
        words << QStringLiteral("left");
    if (alignment & Qt::AlignRight)
        words << QStringLiteral("right");
    if ((alignment & Qt::AlignHCenter) && (alignment & Qt::AlignVCenter))
        words << QStringLiteral("center");
    if (alignment & Qt::AlignJustify)
        words << QStringLiteral("justify");
    if (alignment & Qt::AlignTop)
        words << QStringLiteral("top");
    if (alignment & Qt::AlignBottom)
        words << QStringLiteral("bottom");
    m_texteAlignementDeclaration = QStringLiteral("text-align: ") + words.join(QLatin1Char(' ')) + QLatin1Char(';');
    changed();
}

// A non-empty position also changes how pictures are drawn: pictureClause() then uses
// background-image instead of border-image.
void OmbrixFlatBoutonV1::setBackgroundAlignement(const QString &position)
{
    m_backgroundPosition = position;
    changed();
}

// Builds the horizontal word first, with left as the default, then the vertical one: AlignRight
// with AlignTop gives "right top", and Qt::AlignCenter gives "center center".
void OmbrixFlatBoutonV1::setObxFlatBoutonBackgroundAlignement(Qt::Alignment alignment)
{
    QString words;
    if (alignment & Qt::AlignRight)
        words = QStringLiteral("right");
    else if (alignment & Qt::AlignHCenter)
        words = QStringLiteral("center");
    else
        words = QStringLiteral("left");
    if (alignment & Qt::AlignTop)
        words += QStringLiteral(" top");
    else if (alignment & Qt::AlignBottom)
        words += QStringLiteral(" bottom");
    if (alignment & Qt::AlignVCenter)
        words += QStringLiteral(" center");
    m_backgroundAlignement = alignment;
    setBackgroundAlignement(words);
}

// Rounds down to whole pixels: 7.9 gives 7. A result of zero or less is left out of the sheet.
void OmbrixFlatBoutonV1::setTextePaddingLeft(double padding)
{
    m_paddingLeft = int(std::floor(padding));
    changed();
}

void OmbrixFlatBoutonV1::setTextePaddingRight(double padding)
{
    m_paddingRight = int(std::floor(padding));
    changed();
}

// The order here is left, top, right, bottom, whereas setMargins() takes top, right, bottom, left.
void OmbrixFlatBoutonV1::setTextePaddings(double left, double top, double right, double bottom)
{
    m_paddingLeft = int(std::floor(left));
    m_paddingTop = int(std::floor(top));
    m_paddingRight = int(std::floor(right));
    m_paddingBottom = int(std::floor(bottom));
    changed();
}

// The size is in points; zero or less leaves the font size out of the sheet.
void OmbrixFlatBoutonV1::setObxFlatBoutonFontSize(int size)
{
    m_fontSize = size;
    changed();
}

void OmbrixFlatBoutonV1::setMarginTop(int v)
{
    m_marginTop = v;
    changed();
}
void OmbrixFlatBoutonV1::setMarginRight(int v)
{
    m_marginRight = v;
    changed();
}
void OmbrixFlatBoutonV1::setMarginBottom(int v)
{
    m_marginBottom = v;
    changed();
}
void OmbrixFlatBoutonV1::setMarginLeft(int v)
{
    m_marginLeft = v;
    changed();
}

void OmbrixFlatBoutonV1::setMargins(int top, int right, int bottom, int left)
{
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
    m_marginLeft = left;
    changed();
}

void OmbrixFlatBoutonV1::setMargin(int all)
{
    setMargins(all, all, all, all);
}

void OmbrixFlatBoutonV1::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    changed();
}

// A delay of 0 switches the temporary disabling off, since mouseReleaseEvent() tests for more than
// 0. The unique connection lets this be called repeatedly without slotDisableTimeout() running
// several times per timeout.
void OmbrixFlatBoutonV1::setDisableDelay(int ms)
{
    m_disableTimer->setInterval(ms);
    connect(m_disableTimer, &QTimer::timeout, this, &OmbrixFlatBoutonV1::slotDisableTimeout, Qt::UniqueConnection);
}

// Puts a caller's sheet in place of the generated one. Clearing the flag keeps showEvent() from
// overwriting it, but the next setter that calls changed() brings the generated sheet back.
void OmbrixFlatBoutonV1::applyStyleSheet(QString styleSheet)
{
    m_styleSheet = styleSheet;
    setStyleSheet(m_styleSheet);
    m_dirty = false;
}

// A border-image is stretched over the button, while a background-image keeps its own size and is
// placed by the position. Without a picture the clause is empty.
QString OmbrixFlatBoutonV1::pictureClause(const QString &key) const
{
    const QString path = m_icones.value(key);
    if (path.isEmpty())
        return QString();
    if (!m_backgroundPosition.isEmpty()) {
        return QStringLiteral("background-image:url('") + path + QStringLiteral("');")
            + QStringLiteral("background-position: ") + m_backgroundPosition + QLatin1Char(';');
    }
    return QStringLiteral("border-image:url('") + path + QStringLiteral("');")
        + QStringLiteral("image-position: center;");
}

void OmbrixFlatBoutonV1::updateStyleSheet()
{
    // isVisible() is also false while a parent is hidden. The flag is left set in that case, so
    // the work is postponed, not lost.
    if (!m_dirty || !isVisible())
        return;

    QString s;
    s += QStringLiteral("QPushButton{");
    // One positive margin is enough to write all four, in the top, right, bottom, left order of
    // style sheets.
    if (m_marginTop > 0 || m_marginRight > 0 || m_marginBottom > 0 || m_marginLeft > 0) {
        s += QStringLiteral("margin: %1px %2px %3px %4px ;")
                 .arg(m_marginTop)
                 .arg(m_marginRight)
                 .arg(m_marginBottom)
                 .arg(m_marginLeft);
    }
    if (m_borderRadius < 1)
        s += QStringLiteral("border: none; ");
    else
        s += QStringLiteral("border:0px solid red; border-radius:%1px;").arg(m_borderRadius);
    s += QStringLiteral("color:") + m_couleurs.value(QStringLiteral("couleurTexteNormale")) + QLatin1Char(';');
    s += m_texteAlignementDeclaration;
    if (m_fontSize > 0)
        s += QStringLiteral("font-size:%1pt;").arg(m_fontSize);
    if (m_paddingLeft > 0)
        s += QStringLiteral("padding-left: %1px").arg(m_paddingLeft) + QLatin1Char(';');
    if (m_paddingRight > 0)
        s += QStringLiteral("padding-right: %1px").arg(m_paddingRight) + QLatin1Char(';');
    if (m_paddingTop > 0)
        s += QStringLiteral("padding-top: %1px").arg(m_paddingTop) + QLatin1Char(';');
    if (m_paddingBottom > 0)
        s += QStringLiteral("padding-bottom: %1px").arg(m_paddingBottom) + QLatin1Char(';');
    s += QStringLiteral("background-repeat: no-repeat;");
    s +=
        QStringLiteral("background-color:") + m_couleurs.value(QStringLiteral("couleurFondNormale")) + QLatin1Char(';');
    s += pictureClause(QStringLiteral("iconeNormale"));
    s += QStringLiteral("}\n");

    // The order of the rules counts: at equal specificity the later one wins. A pressed button is
    // usually hovered too, so the pressed rule must follow this one, and the disabled rule comes
    // after both.
    s += QStringLiteral("QPushButton:hover{color:") + m_couleurs.value(QStringLiteral("couleurTexteSurvol"))
        + QLatin1Char(';') + QStringLiteral("background-color:") + m_couleurs.value(QStringLiteral("couleurFondSurvol"))
        + QLatin1Char(';') + pictureClause(QStringLiteral("iconeSurvol"))
        + QStringLiteral("image-position: center;}\n");

    s += QStringLiteral("QPushButton:pressed{color:") + m_couleurs.value(QStringLiteral("couleurTextePressed"))
        + QLatin1Char(';') + QStringLiteral("background-color:")
        + m_couleurs.value(QStringLiteral("couleurFondPressed")) + QLatin1Char(';')
        + pictureClause(QStringLiteral("iconePressed")) + QStringLiteral("image-position: center;}\n");

    s += QStringLiteral("QPushButton:disabled{border: none; color:")
        + m_couleurs.value(QStringLiteral("couleurTexteDisabled")) + QLatin1Char(';')
        + QStringLiteral("background-color:") + m_couleurs.value(QStringLiteral("couleurFondDisabled"))
        + QLatin1Char(';');
    if (m_icones.value(QStringLiteral("iconeDisabled")).isEmpty())
        s += QStringLiteral("image:none;");
    else
        s += pictureClause(QStringLiteral("iconeDisabled"));
    s += QStringLiteral("image-position: center;}\n");

    // A widget's style sheet also reaches its tooltip, so the tooltip is given colours of its own
    // here.
    s += QStringLiteral(
        "QToolTip {background: #f5ffbb; color: black; border-color: #000; border-width: 1px; border-style:solid; }\n");
    s += QStringLiteral("QPushButton:focus {border: none;outline: none;}");

    m_styleSheet = s;
    // The flag is cleared only after the sheet is set; from then on showEvent() does not rebuild
    // until a setter changes something.
    setStyleSheet(m_styleSheet);
    m_dirty = false;
}

void OmbrixFlatBoutonV1::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first because it emits clicked(); a button disabled beforehand would not
    // report the click.
    QPushButton::mouseReleaseEvent(event);
    if (m_disableTimer->interval() > 0) {
        m_disableTimer->start();
        // Override cursors form a stack, so this one needs exactly one restore, done in
        // slotDisableTimeout(). The disabled button receives no further release meanwhile, so a
        // second cursor is not pushed.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        setEnabled(false);
    }
}

void OmbrixFlatBoutonV1::enterEvent(QEvent *)
{
    emit signalSurvolIn();
}

void OmbrixFlatBoutonV1::leaveEvent(QEvent *)
{
    emit signalSurvolOut();
}

void OmbrixFlatBoutonV1::showEvent(QShowEvent *event)
{
    // By the time this event arrives the widget counts as visible, so updateStyleSheet() passes
    // its isVisible() test and applies what was set while hidden.
    QPushButton::showEvent(event);
    if (m_dirty)
        updateStyleSheet();
}

void OmbrixFlatBoutonV1::slotDisableTimeout()
{
    setEnabled(true);
    QApplication::restoreOverrideCursor();
    // The timer repeats by default; without the stop it would fire again and restore a cursor that
    // this button did not set.
    m_disableTimer->stop();
}

// Listeners receive the hover signal on a click as well as on entry, so they must accept it
// several times before signalSurvolOut.
void OmbrixFlatBoutonV1::slotClicked()
{
    emit signalSurvolIn();
}
