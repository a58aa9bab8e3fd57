/*
 * Holds the pointers to the control's widgets and the two functions that create them and set their
 * texts. The pointers are null until setupUi has run, and retranslateUi uses them without a check,
 * so it must come second. Qt parents own the widgets, so destroying this structure deletes none of
 * them.
 */
#ifndef OMBRIXEXERCICEWIDGETTELECOMMANDEV1FORM_H
#define OMBRIXEXERCICEWIDGETTELECOMMANDEV1FORM_H

#include "ombrixflatboutonv1.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

// The remote control's form: its widgets are public so the state machine can reach them.
class Ui_OmbrixExerciceWidgetTelecommandeV1
{
public:
    QFrame *framePopupQuitter = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    OmbrixFlatBoutonV1 *btnQuitterRetourMenuPrincipal = nullptr;
    OmbrixFlatBoutonV1 *btnQuitterAnnuler = nullptr;
    QLabel *lbImageFond = nullptr;
    OmbrixFlatBoutonV1 *btnVerifier = nullptr;
    QLabel *lblNiveauEnCours = nullptr;
    OmbrixFlatBoutonV1 *btnQuitter = nullptr;
    OmbrixFlatBoutonV1 *btnAide = nullptr;
    OmbrixFlatBoutonV1 *btnRefaire = nullptr;
    OmbrixFlatBoutonV1 *btnSuivant = nullptr;
    OmbrixFlatBoutonV1 *btnCorriger = nullptr;
    QLabel *lblImageTop = nullptr;
    QLabel *lblCustom1 = nullptr;
    QLabel *lblCustom2 = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

namespace Ui {
// Gives the form the Ui:: name used by the widget, which has the same class name outside the
// namespace.
class OmbrixExerciceWidgetTelecommandeV1 : public Ui_OmbrixExerciceWidgetTelecommandeV1
{};
} // namespace Ui

#endif
