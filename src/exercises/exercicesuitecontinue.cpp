/*
 * Runs an exercise in which the pupil clicks dots numbered one by one, upwards or downwards from a
 * start value. Either the sequence or the exercise presentation loads the start value, order and
 * instruction, and question setup builds the labels from them. Handling the clicks is left to
 * AbstractExercise, so no click handler is overridden here.
 */
#include "exercicesuitecontinue.h"

#include "ombrixloggerv1.h"

#include "dotlinerules.h"
#include "ombrixstickylabelv1.h"

ExerciceSuiteContinue::ExerciceSuiteContinue(QWidget *parent, const QString &unitDir)
    : AbstractExercise(parent, unitDir)
{
    m_typeExercice = QStringLiteral("ExerciceSuiteContinue");
    setObxExerciceName(tr("Suite continue"));
    OMBRIX_LOG_TRACE << "ExerciceSuiteContinue";
}

ExerciceSuiteContinue::~ExerciceSuiteContinue()
{
    OMBRIX_LOG_TRACE << "~ExerciceSuiteContinue";
    emit exerciseExited();
}

// The two presentations exclude each other, and the choice depends solely on whether the sequence
// instruction is empty.
void ExerciceSuiteContinue::slotSequenceEntered()
{
    const bool sequence = !valeur(QStringLiteral("suiteContinue/consigneSequence")).toString().isEmpty();
    m_jouerPresentationSequence = sequence;
    m_jouerPresentationExercice = !sequence;
    AbstractExercise::slotSequenceEntered();
}

void ExerciceSuiteContinue::slotPresenteSequenceEntered()
{
    const int i = m_numExercice;
    m_nbAbandons = 0;
    m_questionPosee =
        DotlineRules::cleanInstruction(valeur(QStringLiteral("suiteContinue/consigneSequence")).toString());
    lireNbQuestions(i);
    const QString titre = lireTitreExercice(i);
    m_valeurDepart =
        valeurType(QStringLiteral("suiteContinue"), i, QStringLiteral("SuiteContinueStartValue"), 1).toInt();
    m_ordreCroissant =
        valeurType(QStringLiteral("suiteContinue"), i, QStringLiteral("SuiteContinueAscendingOrder"), true).toBool();
    // The order has to be loaded before this point, because it decides the wording put into the
    // instruction.
    m_questionPosee = DotlineRules::replaceOrder(m_questionPosee, m_ordreCroissant);
    finPresentationSequence(titre, tr("Exercice n°%1").arg(i + 1), {QStringLiteral("SuiteContinue")});
    AbstractExercise::slotPresenteSequenceEntered();
}

void ExerciceSuiteContinue::slotPresentationExerciceEntered()
{
    const int i = m_numExercice;
    m_nbAbandons = 0;
    lireNbQuestions(i);
    const QString titre = lireTitreExercice(i);
    const QString defaut = valeur(QStringLiteral("suiteContinue/consigneSuiteContinue")).toString();
    m_valeurDepart = valeurType(QStringLiteral("suiteContinue"), i, QStringLiteral("SuiteContinueStartValue")).toInt();
    m_ordreCroissant =
        valeurType(QStringLiteral("suiteContinue"), i, QStringLiteral("SuiteContinueAscendingOrder")).toBool();
    // An exercise without an instruction of its own falls back on the general one held in defaut.
    m_questionPosee =
        valeurType(QStringLiteral("suiteContinue"), i, QStringLiteral("consigneExercice"), defaut).toString();
    m_questionPosee = DotlineRules::replaceOrder(DotlineRules::cleanInstruction(m_questionPosee), m_ordreCroissant);
    finPresentationExercice(titre, {QStringLiteral("SuiteContinue")});
}

void ExerciceSuiteContinue::slotBilanExerciceEntered()
{
    bilanExercice(false);
}

void ExerciceSuiteContinue::slotInitQuestionEntered()
{
    // When preparation fails, no dot is created and terminePreparation is not reached.
    if (!prepareQuestion())
        return;
    const QFont police = policeGrossie();
    const QList<QPointF> points = pointsQuestion();
    for (int i = 0; i < points.size(); ++i) {
        ++m_nbPastillesAffichees;
        ++m_nbPastillesExercice;
        // The step is fixed at 1 for this type, and i counts positions from the start of the
        // chain, so the sign of the change comes from m_ordreCroissant alone.
        const QString texte = QString::number(DotlineRules::chainValue(m_valeurDepart, 1, m_ordreCroissant, i));
        OmbrixStickyLabelV1 *pastille = creePastille(i, texte, police, points.at(i));
        if (i == 0)
            pastille->obxStickyLabelSetNormalColor(m_couleurDebut);
    }
    terminePreparation();
}
