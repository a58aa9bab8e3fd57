/*
 * Runs an exercise in which the dots carry numbers that go up or down by a step, mixed with
 * distractor dots that must not be clicked. Question setup creates the whole chain first, then
 * calls placeIntrus for each gap between neighbours. A press on a distractor goes through
 * m_mapperIntrus to the QObject overload of slotPastilleClicked, which marks it as wrong. The
 * distractors stay in m_listeIntrus, are hidden once the last dot is reached and are deleted by
 * the correction handler.
 */
#include "exercicesauts.h"

#include "ombrixloggerv1.h"

#include <QGraphicsScene>
#include <QSignalMapper>
#include <climits>
#include <cmath>

#include "dotlinerules.h"
#include "ombrixstickylabelv1.h"

ExerciceSauts::ExerciceSauts(QWidget *parent, const QString &unitDir)
    : AbstractExercise(parent, unitDir),
      m_mapperIntrus(new QSignalMapper(this))
{
    m_typeExercice = QStringLiteral("ExerciceSauts");
    OMBRIX_LOG_TRACE << "ExerciceSauts";
    setObxExerciceName(tr("Sauts"));
}

ExerciceSauts::~ExerciceSauts()
{
    OMBRIX_LOG_TRACE << "~ExerciceSauts";
    emit exerciseExited();
}

void ExerciceSauts::slotSequenceEntered()
{
    OMBRIX_LOG_TRACE << "slotSequenceEntered";
    const bool sequence = !valeur(QStringLiteral("sauts/consigneSequence")).toString().isEmpty();
    m_jouerPresentationSequence = sequence;
    m_jouerPresentationExercice = !sequence;
    AbstractExercise::slotSequenceEntered();
}

void ExerciceSauts::slotPresenteSequenceEntered()
{
    OMBRIX_LOG_TRACE << "slotPresenteSequenceEntered";
    const int i = m_numExercice;
    m_nbAbandons = 0;
    m_questionPosee = DotlineRules::cleanInstruction(valeur(QStringLiteral("sauts/consigneSequence")).toString());
    lireNbQuestions(i);
    const QString titre = lireTitreExercice(0);
    m_valeurDepart = valeurType(QStringLiteral("sauts"), 0, QStringLiteral("SautsStartValue")).toInt();
    m_ordreCroissant = valeurType(QStringLiteral("sauts"), 0, QStringLiteral("SautsAscendingOrder")).toBool();
    m_pas = valeurType(QStringLiteral("sauts"), 0, QStringLiteral("SautsStepValue")).toInt();
    m_nbValeursIntermediaires = valeurType(QStringLiteral("sauts"), 0, QStringLiteral("SautsNbMiddleValues")).toInt();
    m_questionPosee = DotlineRules::replaceStep(DotlineRules::replaceOrder(m_questionPosee, m_ordreCroissant), m_pas);
    finPresentationSequence(titre, tr("Exercice sans titre"), {QStringLiteral("Sauts")});
    AbstractExercise::slotPresenteSequenceEntered();
}

void ExerciceSauts::slotPresentationExerciceEntered()
{
    OMBRIX_LOG_TRACE << "slotPresentationExerciceEntered";
    const int i = m_numExercice;
    m_nbAbandons = 0;
    lireNbQuestions(i);
    const QString titre = lireTitreExercice(i);
    const QString defaut = valeur(QStringLiteral("sauts/consigneSauts")).toString();
    m_valeurDepart = valeurType(QStringLiteral("sauts"), i, QStringLiteral("SautsStartValue")).toInt();
    m_ordreCroissant = valeurType(QStringLiteral("sauts"), i, QStringLiteral("SautsAscendingOrder")).toBool();
    m_pas = valeurType(QStringLiteral("sauts"), i, QStringLiteral("SautsStepValue")).toInt();
    m_nbValeursIntermediaires = valeurType(QStringLiteral("sauts"), i, QStringLiteral("SautsNbMiddleValues")).toInt();
    m_questionPosee = valeurType(QStringLiteral("sauts"), i, QStringLiteral("consigneExercice"), defaut).toString();
    m_questionPosee = DotlineRules::replaceStep(
        DotlineRules::replaceOrder(DotlineRules::cleanInstruction(m_questionPosee), m_ordreCroissant), m_pas);
    finPresentationExercice(titre, {QStringLiteral("Sauts")});
}

void ExerciceSauts::slotBilanExerciceEntered()
{
    bilanExercice(false);
}

void ExerciceSauts::slotInitQuestionEntered()
{
    OMBRIX_LOG_TRACE << "slotInitQuestionEntered";
    if (!prepareQuestion())
        return;
    const QFont police = policeGrossie();
    const QList<QPointF> points = pointsQuestion();
    const int n = points.size();
    for (int i = 0; i < n; ++i) {
        ++m_nbPastillesAffichees;
        ++m_nbPastillesExercice;
        const QString texte = QString::number(DotlineRules::chainValue(m_valeurDepart, m_pas, m_ordreCroissant, i));
        OmbrixStickyLabelV1 *pastille = creePastille(i, texte, police, points.at(i));
        if (i == 0)
            pastille->obxStickyLabelSetNormalColor(m_couleurDebut);
        // With a single point the same dot is first and last, and the end colour wins.
        if (i == n - 1) {
            pastille->obxStickyLabelSetNormalColor(m_couleurFin);
            pastille->obxStickyLabelSetNormal();
        }
    }
    // Distractors come after the whole chain so that the overlap test sees every chain dot. There
    // is one call per gap: five dots give four calls.
    if (m_nbValeursIntermediaires > 0 && n >= 2) {
        for (int j = 0; j + 1 < n; ++j)
            placeIntrus(j, m_nbValeursIntermediaires, police);
    }
    terminePreparation();
}

bool ExerciceSauts::dansLImage(const QPointF &centre, double rayon) const
{
    // The bounds are included: for a picture starting at x 0 and 800 wide, a radius of 20 allows
    // centres from 20 to 780. A picture narrower than the disc admits none.
    return centre.x() >= m_xImage + rayon && centre.x() <= m_xImage + m_wImage - rayon
        && centre.y() >= m_yImage + rayon && centre.y() <= m_yImage + m_hImage - rayon;
}

// Scatters distractors around dot j, with values from a pool built on the labels of dots j and j +
// 1; both dots must exist and their labels must be plain numbers. A try that fails is spent and
// not repeated, so a crowded gap can end up with fewer distractors than asked for, or none.
void ExerciceSauts::placeIntrus(int j, int n, const QFont &police)
{
    OmbrixStickyLabelV1 *premier = m_pastilles.at(j);
    OmbrixStickyLabelV1 *second = m_pastilles.at(j + 1);
    const QPointF a = premier->obxStickyLabelGetCenterPosition();
    const QPointF b = second->obxStickyLabelGetCenterPosition();
    // This is the sum of the horizontal and vertical gaps, not the straight distance: centres
    // (100, 100) and (160, 180) give 60 + 80 = 140.
    const double d = std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
    DotlineRules::CandidatePool candidats(premier->obxStickLabelGetText().toLongLong(),
                                          second->obxStickLabelGetText().toLongLong(), m_ordreCroissant);
    const int r = rayon();
    // No picture holds more than a few hundred dots; beyond that, attempts only fail, and a
    // hand-made unit asking millions of them would hold the question for ever.
    constexpr qint64 kEssaisMax = 1000;
    // Widening to 64 bits first keeps n + 1 from overflowing at the largest int. An n of 3 gives 4
    // tries, an n of 5000 gives 1000.
    const qint64 essais = qMin(qint64(n) + 1, kEssaisMax);
    for (qint64 essai = 0; essai < essais && !candidats.isEmpty(); ++essai) {
        // A draw of 10 gives a factor of 0.43, which with d at 140 puts the distractor about 60
        // away from dot j.
        const double f = DotlineRules::tirage(33) / 100.0 + 0.33;
        const int angle = DotlineRules::tirage(360);
        // The pool's count can exceed an int, which is what the draw takes, so a count of
        // 3000000000 is cut to INT_MAX before the cast.
        const qint64 k = DotlineRules::tirage(int(qMin<qint64>(candidats.count(), INT_MAX)));
        const qint64 v = candidats.take(k);
        const QPointF p(a.x() + d * f * std::cos(double(angle)), a.y() + d * f * std::sin(double(angle)));
        if (!dansLImage(p, r))
            continue;
        auto *intrus = new OmbrixStickyLabelV1(r, QString::number(v), m_couleurNormale, m_couleurSelected,
                                               m_couleurClicked, police);
        // A long number widens the dot beyond r: the whole disc stays on the picture.
        if (!dansLImage(p, intrus->obxStickLabelGetRadius())) {
            delete intrus;
            continue;
        }
        // -1 is no position in m_pastilles, so the name cannot stand for a chain dot.
        intrus->setObjectName(QStringLiteral("-1"));
        m_scene->addItem(intrus);
        intrus->obxStickyLabelSetCenterPosition(p);
        // Discs against discs, whatever the scene's index or the items' visibility says.
        bool chevauche = false;
        for (const QList<OmbrixStickyLabelV1 *> *liste : {&m_pastilles, &m_listeIntrus}) {
            for (OmbrixStickyLabelV1 *autre : *liste) {
                const QPointF ecart = autre->pos() - p;
                const double distance = std::hypot(ecart.x(), ecart.y());
                // Two discs of radius 20 overlap at a distance of 39 but not at 40, where they
                // just touch.
                if (distance < intrus->obxStickLabelGetRadius() + autre->obxStickLabelGetRadius()) {
                    chevauche = true;
                    break;
                }
            }
        }
        if (chevauche) {
            m_scene->removeItem(intrus);
            delete intrus;
            continue;
        }
        connect(intrus, qOverload<QObject *>(&OmbrixStickyLabelV1::obxStickyLabelPressed), m_mapperIntrus,
                qOverload<QObject *>(&QSignalMapper::map), Qt::UniqueConnection);
        // Mapping the dot to itself makes mappedObject deliver the very dot that was pressed.
        m_mapperIntrus->setMapping(intrus, intrus);
        m_listeIntrus.append(intrus);
    }
    // This line runs once per gap; UniqueConnection keeps a single press from being handled
    // several times.
    connect(m_mapperIntrus, &QSignalMapper::mappedObject, this,
            qOverload<QObject *>(&ExerciceSauts::slotPastilleClicked), Qt::UniqueConnection);
}

void ExerciceSauts::slotPastilleClicked(QObject *obj)
{
    auto *intrus = qobject_cast<OmbrixStickyLabelV1 *>(obj);
    if (!intrus)
        return;
    intrus->obxStickLabelSetEval(kVisageFaux);
    setObxTeteTelecommande(QStringLiteral("mal"));
}

// A right click also clears the wrong marks left on distractors; after a wrong one they stay
// visible.
bool ExerciceSauts::verifieClic(QString pastilleClicked)
{
    const bool juste = AbstractExercise::verifieClic(pastilleClicked);
    if (juste) {
        for (OmbrixStickyLabelV1 *intrus : qAsConst(m_listeIntrus))
            intrus->obxStickLabelRemoveEval();
    }
    return juste;
}

void ExerciceSauts::slotAfficheVerificationQuestionEntered()
{
    AbstractExercise::slotAfficheVerificationQuestionEntered();
    // With five dots this holds from index 4, the last one, so the distractors remain in place
    // during the earlier steps.
    if (m_numPastille >= m_pastilles.size() - 1) {
        for (OmbrixStickyLabelV1 *intrus : qAsConst(m_listeIntrus))
            intrus->hide();
    }
}

void ExerciceSauts::slotAfficheCorrectionQuestionEntered()
{
    // Each distractor leaves the scene before it is deleted, and the list is then emptied so that
    // verifieClic and the verification handler cannot walk over deleted dots.
    for (OmbrixStickyLabelV1 *intrus : qAsConst(m_listeIntrus)) {
        m_scene->removeItem(intrus);
        delete intrus;
    }
    m_listeIntrus.clear();
    AbstractExercise::slotAfficheCorrectionQuestionEntered();
}
