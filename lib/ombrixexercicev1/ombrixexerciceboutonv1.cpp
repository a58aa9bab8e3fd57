/*
 * A push button whose whole look is a generated style sheet, compiled only when the flat button is
 * not available. Each setter stores its value and calls updateStyle, which rebuilds the sheet from
 * all the fields, so the setters may be called in any order.
 */
#include "ombrixexerciceboutonv1.h"

#ifndef OBX_EXO_HAVE_FLATBOUTON
#include <QFile>
#include <cmath>

OmbrixExerciceBoutonV1::OmbrixExerciceBoutonV1(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    updateStyle();
}

QString OmbrixExerciceBoutonV1::existingPath(const QString &path)
{
    // A missing file is stored as an empty path, which updateStyle treats as "no picture" and not
    // as a broken one.
    return (!path.isEmpty() && QFile::exists(path)) ? path : QString();
}

void OmbrixExerciceBoutonV1::setIconeNormale(const QString &path) { m_iconeNormale = existingPath(path); updateStyle(); }
void OmbrixExerciceBoutonV1::setIconeSurvol(const QString &path) { m_iconeSurvol = existingPath(path); updateStyle(); }
void OmbrixExerciceBoutonV1::setIconePressed(const QString &path) { m_iconePressed = existingPath(path); updateStyle(); }
void OmbrixExerciceBoutonV1::setIconeDisabled(const QString &path) { m_iconeDisabled = existingPath(path); updateStyle(); }
void OmbrixExerciceBoutonV1::setTexteAlignement(Qt::Alignment alignement) { m_alignement = alignement; updateStyle(); }
// Rounded down to whole pixels: 12.7 becomes 12.
void OmbrixExerciceBoutonV1::setTextePaddingLeft(double padding) { m_paddingLeft = std::floor(padding); updateStyle(); }
void OmbrixExerciceBoutonV1::setCouleurTexteNormale(const QColor &c) { m_couleurNormale = c; updateStyle(); }
void OmbrixExerciceBoutonV1::setCouleurTexteSurvol(const QColor &c) { m_couleurSurvol = c; updateStyle(); }
void OmbrixExerciceBoutonV1::setCouleurTextePressed(const QColor &c) { m_couleurPressed = c; updateStyle(); }

void OmbrixExerciceBoutonV1::updateStyle()
{
    // Writes one rule for one button state. Picture and colour are left out when unset; with
    // neither, padding 12 and left alignment, the rule holds only the border, background,
    // "padding-left: 12px" and "text-align: left".
    auto state = [this](const QString &selector, const QString &image, const QColor &colour) {
        QString s = selector + QLatin1String(" { border: none; background: transparent;");
        if (!image.isEmpty())
            s += QStringLiteral(" border-image: url(%1);").arg(image);
        if (colour.isValid())
            s += QStringLiteral(" color: %1;").arg(colour.name());
        s += QStringLiteral(" padding-left: %1px;").arg(int(m_paddingLeft));
        // The default, Qt::AlignCenter, has neither flag, so no text-align is written. Left wins
        // if both flags are set.
        if (m_alignement & Qt::AlignLeft)
            s += QLatin1String(" text-align: left;");
        else if (m_alignement & Qt::AlignRight)
            s += QLatin1String(" text-align: right;");
        return s + QLatin1String(" }\n");
    };
    // The order matters: among equally specific rules the later one wins. A pressed button is
    // usually hovered too, so the pressed rule must follow the hover rule. Hover and pressed
    // borrow the normal picture or colour when they have none of their own.
    QString sheet = state(QStringLiteral("QPushButton"), m_iconeNormale, m_couleurNormale);
    sheet += state(QStringLiteral("QPushButton:hover"), m_iconeSurvol.isEmpty() ? m_iconeNormale : m_iconeSurvol,
                   m_couleurSurvol.isValid() ? m_couleurSurvol : m_couleurNormale);
    sheet += state(QStringLiteral("QPushButton:pressed"), m_iconePressed.isEmpty() ? m_iconeNormale : m_iconePressed,
                   m_couleurPressed.isValid() ? m_couleurPressed : m_couleurNormale);
    // The grey text is fixed; only the picture can be chosen for this state.
    sheet += state(QStringLiteral("QPushButton:disabled"), m_iconeDisabled.isEmpty() ? m_iconeNormale : m_iconeDisabled,
                   QColor(Qt::gray));
    // Replaces the button's entire sheet, so a style set on it from outside is lost at the next
    // setter call.
    setStyleSheet(sheet);
}
#endif
