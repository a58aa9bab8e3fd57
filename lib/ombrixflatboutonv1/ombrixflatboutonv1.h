/*
 * Declares a push button whose look comes from plain values (colours, icon paths, margins,
 * paddings, a radius, a font size). Colours and icon paths sit as text in two maps under fixed
 * string keys, so a getter and its setter agree only while both spell the key alike. The inline
 * setters funnel into setCouleur() and setIcone(), and the getters read the stored values without
 * touching the sheet. The Q_PROPERTY names make most of these values reachable by string through
 * QObject::setProperty(), so a settings file can drive the button; that lookup is case-sensitive.
 */
#ifndef OMBRIXFLATBOUTONV1_H
#define OMBRIXFLATBOUTONV1_H

#include <QColor>
#include <QMap>
#include <QPushButton>
#include <QTimer>

// Flat push button that writes its own style sheet from its properties.
// The sheet is generated only while the button is visible, once per change.
class OmbrixFlatBoutonV1 : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor CouleurTexteNormale READ couleurTexteNormale WRITE setCouleurTexteNormale)
    Q_PROPERTY(QColor CouleurTexteSurvol READ couleurTexteSurvol WRITE setCouleurTexteSurvol)
    Q_PROPERTY(QColor CouleurTextePressed READ couleurTextePressed WRITE setCouleurTextePressed)
    Q_PROPERTY(QColor CouleurTexteDisabled READ couleurTexteDisabled WRITE setCouleurTexteDisabled)
    Q_PROPERTY(Qt::Alignment TexteAlignement READ texteAlignement WRITE setTexteAlignement)
    Q_PROPERTY(QString BackgroundAlignement READ backgroundAlignement WRITE setBackgroundAlignement)
    Q_PROPERTY(Qt::Alignment ObxFlatBoutonBackgroundAlignement READ obxFlatBoutonBackgroundAlignement WRITE
                   setObxFlatBoutonBackgroundAlignement)
    Q_PROPERTY(double TextePaddingLeft READ textePaddingLeft WRITE setTextePaddingLeft)
    Q_PROPERTY(int ObxFlatBoutonFontSize READ obxFlatBoutonFontSize WRITE setObxFlatBoutonFontSize)
    Q_PROPERTY(QColor CouleurFondNormale READ couleurFondNormale WRITE setCouleurFondNormale)
    Q_PROPERTY(QColor CouleurFondSurvol READ couleurFondSurvol WRITE setCouleurFondSurvol)
    Q_PROPERTY(QColor CouleurFondPressed READ couleurFondPressed WRITE setCouleurFondPressed)
    Q_PROPERTY(QColor CouleurFondDisabled READ couleurFondDisabled WRITE setCouleurFondDisabled)
    Q_PROPERTY(QString IconeNormale READ iconeNormale WRITE setIconeNormale)
    Q_PROPERTY(QString IconeSurvol READ iconeSurvol WRITE setIconeSurvol)
    Q_PROPERTY(QString IconePressed READ iconePressed WRITE setIconePressed)
    Q_PROPERTY(QString IconeDisabled READ iconeDisabled WRITE setIconeDisabled)
    Q_PROPERTY(int MarginTop READ marginTop WRITE setMarginTop)
    Q_PROPERTY(int MarginRight READ marginRight WRITE setMarginRight)
    Q_PROPERTY(int MarginBottom READ marginBottom WRITE setMarginBottom)
    Q_PROPERTY(int MarginLeft READ marginLeft WRITE setMarginLeft)
    Q_PROPERTY(int BorderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)

public:
    explicit OmbrixFlatBoutonV1(QWidget *parent = nullptr);
    ~OmbrixFlatBoutonV1() override;

    // Colours are kept as text, so each colour getter parses its string again through
    // colorFromText(). A key that was never stored makes value() return a null QString, and the
    // result is whatever colorFromText() makes of that.
    QColor couleurTexteNormale() const
    {
        return colorFromText(m_couleurs.value(QStringLiteral("couleurTexteNormale")));
    }
    QColor couleurTexteSurvol() const { return colorFromText(m_couleurs.value(QStringLiteral("couleurTexteSurvol"))); }
    QColor couleurTextePressed() const
    {
        return colorFromText(m_couleurs.value(QStringLiteral("couleurTextePressed")));
    }
    QColor couleurTexteDisabled() const
    {
        return colorFromText(m_couleurs.value(QStringLiteral("couleurTexteDisabled")));
    }
    QColor couleurFondNormale() const { return colorFromText(m_couleurs.value(QStringLiteral("couleurFondNormale"))); }
    QColor couleurFondSurvol() const { return colorFromText(m_couleurs.value(QStringLiteral("couleurFondSurvol"))); }
    QColor couleurFondPressed() const { return colorFromText(m_couleurs.value(QStringLiteral("couleurFondPressed"))); }
    QColor couleurFondDisabled() const
    {
        return colorFromText(m_couleurs.value(QStringLiteral("couleurFondDisabled")));
    }
    Qt::Alignment texteAlignement() const { return m_texteAlignement; }
    // The text form of the background position, held apart from the flag form returned by
    // obxFlatBoutonBackgroundAlignement(). The two getters read different members and neither
    // converts one into the other.
    QString backgroundAlignement() const { return m_backgroundPosition; }
    Qt::Alignment obxFlatBoutonBackgroundAlignement() const { return m_backgroundAlignement; }
    // The padding is held as an int, so a fraction cannot survive storage: after
    // setTextePaddingLeft(7.5) this can only return a whole number, widened back to double.
    double textePaddingLeft() const { return m_paddingLeft; }
    // Reachable from C++ only: no Q_PROPERTY names the right padding, so setProperty() with such a
    // name would merely add a dynamic property.
    double textePaddingRight() const { return m_paddingRight; }
    int obxFlatBoutonFontSize() const { return m_fontSize; }
    // The icon getters return a path, not a picture. A state without an entry gives a null string,
    // so a caller that loads the file should test isEmpty() first, as
    // OmbrixIdentitesUIV1::on_btnUpdate_clicked() does.
    QString iconeNormale() const { return m_icones.value(QStringLiteral("iconeNormale")); }
    QString iconeSurvol() const { return m_icones.value(QStringLiteral("iconeSurvol")); }
    QString iconePressed() const { return m_icones.value(QStringLiteral("iconePressed")); }
    QString iconeDisabled() const { return m_icones.value(QStringLiteral("iconeDisabled")); }
    int marginTop() const { return m_marginTop; }
    int marginRight() const { return m_marginRight; }
    int marginBottom() const { return m_marginBottom; }
    int marginLeft() const { return m_marginLeft; }
    // Serves both the BorderRadius and the borderRadius property. Property names are
    // case-sensitive, so each spelling needs its own declaration to reach this one member.
    int borderRadius() const { return m_borderRadius; }

    void setCouleurTexteNormale(const QColor &c) { setCouleur(QStringLiteral("couleurTexteNormale"), c); }
    void setCouleurTexteSurvol(const QColor &c) { setCouleur(QStringLiteral("couleurTexteSurvol"), c); }
    void setCouleurTextePressed(const QColor &c) { setCouleur(QStringLiteral("couleurTextePressed"), c); }
    void setCouleurTexteDisabled(const QColor &c) { setCouleur(QStringLiteral("couleurTexteDisabled"), c); }
    void setCouleurFondNormale(const QColor &c) { setCouleur(QStringLiteral("couleurFondNormale"), c); }
    void setCouleurFondSurvol(const QColor &c) { setCouleur(QStringLiteral("couleurFondSurvol"), c); }
    void setCouleurFondPressed(const QColor &c) { setCouleur(QStringLiteral("couleurFondPressed"), c); }
    void setCouleurFondDisabled(const QColor &c) { setCouleur(QStringLiteral("couleurFondDisabled"), c); }
    void setTexteAlignement(Qt::Alignment alignment);
    void setBackgroundAlignement(const QString &position);
    void setObxFlatBoutonBackgroundAlignement(Qt::Alignment alignment);
    void setTextePaddingLeft(double padding);
    void setTextePaddingRight(double padding);
    // The parameters run left, top, right, bottom, while setMargins() takes top, right, bottom,
    // left. With the values 1, 2, 3, 4 the left side is 1 here and 4 there, so arguments cannot be
    // copied from one call to the other.
    void setTextePaddings(double left, double top, double right, double bottom);
    void setObxFlatBoutonFontSize(int size);
    void setIconeNormale(const QString &path) { setIcone(QStringLiteral("iconeNormale"), path); }
    void setIconeSurvol(const QString &path) { setIcone(QStringLiteral("iconeSurvol"), path); }
    void setIconePressed(const QString &path) { setIcone(QStringLiteral("iconePressed"), path); }
    void setIconeDisabled(const QString &path) { setIcone(QStringLiteral("iconeDisabled"), path); }
    void setMarginTop(int v);
    void setMarginRight(int v);
    void setMarginBottom(int v);
    void setMarginLeft(int v);
    void setMargins(int top, int right, int bottom, int left);
    void setMargin(int all);
    void setBorderRadius(int radius);

    void setCouleursTexte(QColor normale, QColor survol, QColor pressed, QColor disabled);
    void setCouleursFond(QColor normale, QColor survol, QColor pressed, QColor disabled);
    void setIcones(QString normale, QString survol, QString pressed, QString disabled);
    void setDisableDelay(int ms);
    // Replaces the generated sheet until the next setter.
    void applyStyleSheet(QString styleSheet);

    // The last sheet generated or applied.
    QString obxStyleSheet() const { return m_styleSheet; }

    // setCouleur() receives a QColor and m_couleurs holds strings, so a colour read back has
    // passed through text. A component that the text form left out would be missing from the
    // getter's result.
    static QString colorToText(const QColor &color);
    static QColor colorFromText(const QString &text);

signals:
    void signalSurvolIn();
    void signalSurvolOut();

public slots:
    void slotDisableTimeout();
    void slotClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The parameter is a plain QEvent, so the override compiles only against a Qt whose
    // QWidget::enterEvent() takes that type.
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The key has to be one of the strings the getters use, such as couleurFondSurvol. With
    // another spelling the value would be stored where no getter looks.
    void setCouleur(const QString &key, const QColor &color);
    void setIcone(const QString &key, const QString &path);
    void storeIcone(const QString &key, const QString &path);
    void changed();
    void updateStyleSheet();
    QString pictureClause(const QString &key) const;

    QMap<QString, QString> m_couleurs;
    QMap<QString, QString> m_icones;
    QString m_styleSheet;
    int m_paddingLeft = 0;
    int m_paddingRight = 0;
    int m_paddingTop = 0;
    int m_paddingBottom = 0;
    int m_marginLeft = 0;
    int m_marginRight = 0;
    int m_marginTop = 0;
    int m_marginBottom = 0;
    int m_borderRadius = 0;
    QString m_texteAlignementDeclaration;
    Qt::Alignment m_texteAlignement;
    // The start value -1 lies outside the range of real font sizes, so it can be told apart from a
    // size that was set.
    int m_fontSize = -1;
    QString m_backgroundPosition;
    Qt::Alignment m_backgroundAlignement;
    QTimer *m_disableTimer;
    bool m_dirty = false;
};

#endif // OMBRIXFLATBOUTONV1_H
