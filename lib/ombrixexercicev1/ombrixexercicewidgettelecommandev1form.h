#ifndef OMBRIXEXERCICEWIDGETTELECOMMANDEV1FORM_H
#define OMBRIXEXERCICEWIDGETTELECOMMANDEV1FORM_H

#include "ombrixexerciceboutonv1.h"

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
    OmbrixExerciceBoutonV1 *btnQuitterRetourMenuPrincipal = nullptr;
    OmbrixExerciceBoutonV1 *btnQuitterAnnuler = nullptr;
    QLabel *lbImageFond = nullptr;
    OmbrixExerciceBoutonV1 *btnVerifier = nullptr;
    QLabel *lblNiveauEnCours = nullptr;
    OmbrixExerciceBoutonV1 *btnQuitter = nullptr;
    OmbrixExerciceBoutonV1 *btnAide = nullptr;
    OmbrixExerciceBoutonV1 *btnRefaire = nullptr;
    OmbrixExerciceBoutonV1 *btnSuivant = nullptr;
    OmbrixExerciceBoutonV1 *btnCorriger = nullptr;
    QLabel *lblImageTop = nullptr;
    QLabel *lblCustom1 = nullptr;
    QLabel *lblCustom2 = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

namespace Ui {
class OmbrixExerciceWidgetTelecommandeV1 : public Ui_OmbrixExerciceWidgetTelecommandeV1 {};
}

#endif
