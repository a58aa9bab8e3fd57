/*
 * Runs an exercise in which the pupil clicks the dots of a picture in order, the next one being
 * highlighted. The presentation handlers load the settings of the current exercise, question setup
 * creates the dots from them, and slotQuestionEntered marks the dot at m_numPastille. Handling the
 * clicks is left to AbstractExercise.
 */
#include "exercicepointeclique.h"

#include "dotlinerules.h"
#include "ombrixloggerv1.h"
#include "ombrixstickylabelv1.h"

ExercicePointeClique::ExercicePointeClique(QWidget *parent, const QString &unitDir)
    : AbstractExercise(parent, unitDir)
{
    m_typeExercice = QStringLiteral("ExercicePointeClique");
    setObxExerciceName(tr("Pointe et Clique"));
    OMBRIX_LOG_TRACE << "ExercicePointeClique"
                     << " ===== Constructeur =====";
}

ExercicePointeClique::~ExercicePointeClique()
{
    OMBRIX_LOG_TRACE << "~ExercicePointeClique"
                     << " ===== Destructeur =====";
    emit exerciseExited();
}

// A non-empty sequence instruction selects the sequence presentation, an empty one the exercise
// presentation. Both flags are set before the base handler runs, and exactly one of them is true.
void ExercicePointeClique::slotSequenceEntered()
{
    const bool sequence = !valeur(QStringLiteral("pointeClique/consigneSequence")).toString().isEmpty();
    m_jouerPresentationSequence = sequence;
    m_jouerPresentationExercice = !sequence;
    AbstractExercise::slotSequenceEntered();
}

void ExercicePointeClique::slotPresenteSequenceEntered()
{
    const int i = m_numExercice;
    m_nbAbandons = 0;
    m_questionPosee =
        DotlineRules::cleanInstruction(valeur(QStringLiteral("pointeClique/consigneSequence")).toString());
    lireNbQuestions(i);
    const QString titre = lireTitreExercice(i);
    m_afficheNumeros =
        valeurType(QStringLiteral("pointeClique"), i, QStringLiteral("PointeCliqueShowNumbers")).toBool();
    // Start value and order are read from the suiteContinue group, not from pointeClique, with 1
    // and true passed as fallbacks.
    m_valeurDepart =
        valeurType(QStringLiteral("suiteContinue"), i, QStringLiteral("SuiteContinueStartValue"), 1).toInt();
    m_ordreCroissant =
        valeurType(QStringLiteral("suiteContinue"), i, QStringLiteral("SuiteContinueAscendingOrder"), true).toBool();
    finPresentationSequence(titre, tr("Exercice n°%1").arg(i + 1), {QStringLiteral("PointeClique")});
    AbstractExercise::slotPresenteSequenceEntered();
}

void ExercicePointeClique::slotPresentationExerciceEntered()
{
    const int i = m_numExercice;
    m_nbAbandons = 0;
    lireNbQuestions(i);
    const QString titre = lireTitreExercice(i);
    // The general instruction serves as the fallback for an exercise that has none of its own.
    const QString defaut = valeur(QStringLiteral("pointeClique/consignePointeClique")).toString();
    m_questionPosee =
        valeurType(QStringLiteral("pointeClique"), i, QStringLiteral("consigneExercice"), defaut).toString();
    m_afficheNumeros =
        valeurType(QStringLiteral("pointeClique"), i, QStringLiteral("PointeCliqueShowNumbers")).toBool();
    m_valeurDepart =
        valeurType(QStringLiteral("suiteContinue"), i, QStringLiteral("SuiteContinueStartValue"), 1).toInt();
    m_ordreCroissant =
        valeurType(QStringLiteral("suiteContinue"), i, QStringLiteral("SuiteContinueAscendingOrder"), true).toBool();
    m_questionPosee = DotlineRules::cleanInstruction(m_questionPosee);
    finPresentationExercice(titre, {QStringLiteral("PointeClique")});
}

void ExercicePointeClique::slotBilanExerciceEntered()
{
    bilanExercice(true);
}

void ExercicePointeClique::slotInitQuestionEntered()
{
    if (!prepareQuestion())
        return;
    const QFont police = policeGrossie();
    const QList<QPointF> points = pointsQuestion();
    for (int i = 0; i < points.size(); ++i) {
        // The text stays empty when numbers are off, so the highlight is then what tells the pupil
        // where to click.
        QString texte;
        if (m_afficheNumeros)
            texte = QString::number(DotlineRules::chainValue(m_valeurDepart, 1, m_ordreCroissant, i));
        creePastille(i, texte, police, points.at(i));
    }
    terminePreparation();
}

// Raises the highlighted dot to z 11 so that it is drawn over lower neighbours. The range test
// skips the highlight when the index is past the end, for instance 5 with five dots.
void ExercicePointeClique::slotQuestionEntered()
{
    AbstractExercise::slotQuestionEntered();
    if (m_numPastille >= 0 && m_numPastille < m_pastilles.size()) {
        m_pastilles.at(m_numPastille)->obxStickyLabelSetSelected();
        m_pastilles.at(m_numPastille)->setZValue(11);
    }
}
