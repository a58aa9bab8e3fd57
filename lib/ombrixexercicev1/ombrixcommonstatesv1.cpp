/*
 * Adds the shared display work to the state machine's handlers. Entering the sequence shows the
 * remote control and work area and builds the row of heads; later states show, resize or hide that
 * row. Each state handler also calls its base version, and several do nothing else, so the base
 * logic runs whatever is added here.
 */
#include "ombrixcommonstatesv1.h"
#include "ombrixexercicev1services.h"
#include "ombrixexercicewidgetairedetravailv1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixgraphicsteteswidgetv1.h"

#include <QGraphicsScene>

OmbrixCommonStatesV1::OmbrixCommonStatesV1(QWidget *parent)
    : OmbrixStateMachineV1(parent)
{
}

OmbrixCommonStatesV1::~OmbrixCommonStatesV1() = default;

void OmbrixCommonStatesV1::slotSequenceEntered()
{
    m_telecommande->show();
    m_aireDeTravail->show();
    // Built on the first entry only; a later entry reuses the same row. addItem hands the row to
    // the scene, which then owns it, so no parent is given.
    if (!m_tetes) {
        m_tetes = new OmbrixGraphicsTetesWidgetV1(m_nbExercices, 80, nullptr);
        m_aireDeTravail->ui->gvPrincipale->scene()->addItem(m_tetes);
        m_tetes->hide();
        m_tetes->initialiseTetes(m_nbExercices);
        // Works only once m_tetes is set, since setDimensionsWidgets returns at once without a
        // row.
        setDimensionsWidgets();
    }
    // The pupil may leave the sequence presentation at once.
    presentationSequence->assignProperty(m_telecommande->ui->btnSuivant, "enabled", true);
    // The property assignment above is applied when presentationSequence is entered, not at this
    // point.
    OmbrixStateMachineV1::slotSequenceEntered();
}

void OmbrixCommonStatesV1::slotPresenteSequenceEntered()
{
    OmbrixStateMachineV1::slotPresenteSequenceEntered();
}
void OmbrixCommonStatesV1::slotPresenteSequenceExited()
{
    OmbrixStateMachineV1::slotPresenteSequenceExited();
}
void OmbrixCommonStatesV1::slotPresentationExerciceEntered()
{
    OmbrixStateMachineV1::slotPresentationExerciceEntered();
}

void OmbrixCommonStatesV1::slotRealisationExerciceEntered()
{
    OmbrixStateMachineV1::slotRealisationExerciceEntered();
    // The row stays hidden from its creation until an exercise is actually being done.
    if (m_tetes)
        m_tetes->show();
    setObxTeteTelecommande(QStringLiteral("attente"));
    setDimensionsWidgets();
}

void OmbrixCommonStatesV1::slotBilanExerciceEntered()
{
    setObxTeteTelecommande(QStringLiteral("attente"));
    setDimensionsWidgets();
    OmbrixStateMachineV1::slotBilanExerciceEntered();
}

void OmbrixCommonStatesV1::slotBilanExerciceExited()
{
    OmbrixStateMachineV1::slotBilanExerciceExited();
}

void OmbrixCommonStatesV1::slotBilanSequenceEntered()
{
    // The row may not exist if the sequence was never entered.
    if (m_tetes)
        m_tetes->hide();
    OmbrixStateMachineV1::slotBilanSequenceEntered();
}

void OmbrixCommonStatesV1::slotBilanSequenceExited()
{
    OmbrixStateMachineV1::slotBilanSequenceExited();
}
void OmbrixCommonStatesV1::slotInitQuestionEntered()
{
    OmbrixStateMachineV1::slotInitQuestionEntered();
}
void OmbrixCommonStatesV1::slotQuestionEntered()
{
    OmbrixStateMachineV1::slotQuestionEntered();
}
void OmbrixCommonStatesV1::slotQuestionExited()
{
    OmbrixStateMachineV1::slotQuestionExited();
}

void OmbrixCommonStatesV1::slotQuitter()
{
    m_telecommande->ui->framePopupQuitter->show();
    // Disabled so that the button cannot be clicked again while the popup is up.
    m_telecommande->ui->btnQuitter->setEnabled(false);
    OmbrixStateMachineV1::slotQuitter();
}

void OmbrixCommonStatesV1::slotPresentationExerciceExited()
{
    OmbrixStateMachineV1::slotPresentationExerciceExited();
}

void OmbrixCommonStatesV1::setDimensionsWidgets()
{
    if (!m_tetes)
        return;
    const float product = OmbrixExerciceServicesV1::displayRatioValue() * 120.0f;
    m_tetes->setTailleTetes(product > 70.0f ? int(product) : 70);
}

// Neither handler calls setDimensionsWidgets, so this class resizes the heads on state changes,
// not when the window is resized.
void OmbrixCommonStatesV1::resizeEvent(QResizeEvent *) {}
void OmbrixCommonStatesV1::showEvent(QShowEvent *) {}
