/*
 * Gives exercise code one button type name, with the class behind it settled at compile time by
 * OBX_EXO_HAVE_FLATBOUTON. The macro must be set alike for all code that includes this header, or
 * the same name would mean different classes.
 */
#ifndef OMBRIXEXERCICEBOUTONV1_H
#define OMBRIXEXERCICEBOUTONV1_H

/* The picture button of the remote control: the application core's flat button when it is
 * part of the build, otherwise a small stand-in with the same properties. */

#ifdef OBX_EXO_HAVE_FLATBOUTON
#include <ombrixflatboutonv1.h>
/* Being a typedef here, the name cannot be forward declared as a class; include this header
   instead. */
typedef OmbrixFlatBoutonV1 OmbrixExerciceBoutonV1;
#else
#include <QColor>
#include <QPushButton>

/* Properties can be set by name at run time, where setProperty with a misspelt name just adds a
   dynamic property and changes nothing on screen. Keep the names as they are. */
class OmbrixExerciceBoutonV1 : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString IconeNormale READ iconeNormale WRITE setIconeNormale)
    Q_PROPERTY(QString IconeSurvol READ iconeSurvol WRITE setIconeSurvol)
    Q_PROPERTY(QString IconePressed READ iconePressed WRITE setIconePressed)
    Q_PROPERTY(QString IconeDisabled READ iconeDisabled WRITE setIconeDisabled)
    Q_PROPERTY(Qt::Alignment TexteAlignement READ texteAlignement WRITE setTexteAlignement)
    Q_PROPERTY(double TextePaddingLeft READ textePaddingLeft WRITE setTextePaddingLeft)
    Q_PROPERTY(QColor CouleurTexteNormale READ couleurTexteNormale WRITE setCouleurTexteNormale)
    Q_PROPERTY(QColor CouleurTexteSurvol READ couleurTexteSurvol WRITE setCouleurTexteSurvol)
    Q_PROPERTY(QColor CouleurTextePressed READ couleurTextePressed WRITE setCouleurTextePressed)
public:
    explicit OmbrixExerciceBoutonV1(QWidget *parent = nullptr);

    /* Returns the path as stored, which is empty if the file did not exist when it was set. */
    QString iconeNormale() const { return m_iconeNormale; }
    QString iconeSurvol() const { return m_iconeSurvol; }
    QString iconePressed() const { return m_iconePressed; }
    QString iconeDisabled() const { return m_iconeDisabled; }
    Qt::Alignment texteAlignement() const { return m_alignement; }
    double textePaddingLeft() const { return m_paddingLeft; }
    QColor couleurTexteNormale() const { return m_couleurNormale; }
    QColor couleurTexteSurvol() const { return m_couleurSurvol; }
    QColor couleurTextePressed() const { return m_couleurPressed; }

    /* The file is looked for only during this call; a picture created later is not picked up until
       the path is set again. */
    void setIconeNormale(const QString &path);
    void setIconeSurvol(const QString &path);
    void setIconePressed(const QString &path);
    void setIconeDisabled(const QString &path);
    void setTexteAlignement(Qt::Alignment alignement);
    void setTextePaddingLeft(double padding);
    void setCouleurTexteNormale(const QColor &c);
    void setCouleurTexteSurvol(const QColor &c);
    void setCouleurTextePressed(const QColor &c);

private:
    /* Has to run after any change to the fields below, as nothing else carries them to the screen. */
    void updateStyle();
    static QString existingPath(const QString &path);

    QString m_iconeNormale, m_iconeSurvol, m_iconePressed, m_iconeDisabled;
    Qt::Alignment m_alignement = Qt::AlignCenter;
    double m_paddingLeft = 0;
    /* A default QColor is invalid and stands for "not set": hover and pressed then use the normal
       colour, and an unset normal colour writes no colour at all. */
    QColor m_couleurNormale, m_couleurSurvol, m_couleurPressed;
};
#endif

#endif
