/*
 * Declares the exercise control: a widget that owns its form, keeps the current level, head name
 * and background, and reports clicks through signals. Setters feed a private layout slot, and
 * button clicks arrive in slots that are connected by name, so those slot names must match the
 * object names in the form.
 */
#ifndef OMBRIXEXERCICEWIDGETTELECOMMANDEV1_H
#define OMBRIXEXERCICEWIDGETTELECOMMANDEV1_H

#include "ombrixexercicewidgettelecommandev1form.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// The column of picture buttons at the right of every exercise screen.
class OmbrixExerciceWidgetTelecommandeV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixExerciceWidgetTelecommandeV1(QWidget *parent = nullptr);
    ~OmbrixExerciceWidgetTelecommandeV1() override;

    void setObxNiveau(const QString &level);
    void setObxNiveau(int level);
    void setObxTete(const QString &name);
    void setObxImageFond(const QString &path);
    void obxResize();
    bool obxFermer();

    int obxNiveau() const { return niveau; }
    QString obxTete() const { return tete; }

    // Created and deleted by this class; outside code may use the widgets but must not delete the
    // structure.
    Ui::OmbrixExerciceWidgetTelecommandeV1 *ui;

signals:
    void btnTelecommandeQuitterClicked();
    void btnTelecommandeQuitterAnnulerClicked();
    void btnTelecommandeQuitterFermerClicked();
    void btnTelecommandeAideClicked();
    void btnTelecommandeNiveauClicked();
    void btnTelecommandeChangeNiveau(int);
    void btnTelecommandeNiveauAnnulerClicked();

public slots:
    void on_btnQuitterRetourMenuPrincipal_clicked();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;

private slots:
    void setDimensionsWidget();
    void on_btnQuitter_clicked();
    void on_btnQuitterAnnuler_clicked();
    void on_btnAide_clicked();

private:
    void setWorkAreasEnabled(bool enabled);

    QPixmap imageFond;
    // Counted from 0; the level pictures are numbered from 1.
    int niveau;
    QString tete;
    // A guarded pointer, because the popup normally lives under our parent and may be destroyed
    // before us; it then reads as null.
    QPointer<QFrame> m_popup;
};

#endif
