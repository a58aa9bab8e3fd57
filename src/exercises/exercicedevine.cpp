/*
 * Runs an exercise in which the pupil types the value of the next dot instead of clicking it. A
 * presentation handler loads start value, step and order; question setup then writes the first
 * value, puts a question mark on the other dots and points m_numPastille at dot 1. Pad and
 * keyboard keys both end in slotNumericPadKeyPressed, which edits that dot's text and hands Enter
 * to verifieClic. A right answer posts QuestionVerifie, and the correction handler fills in the
 * values. showNextStickyLabel enlarges the dot and draws its arrow; restoreStickyLabel undoes
 * both.
 */
#include "exercicedevine.h"

#include "ombrixloggerv1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTimer>

#include "dotlinerules.h"
#include "ombrixedgev1.h"
#include "ombrixexercicewidgetairedetravailv1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "ombrixgraphicsteteswidgetv1.h"
#include "ombrixnumericlinearpadv1.h"
#include "ombrixstickylabelv1.h"

ExerciceDevine::ExerciceDevine(QWidget *parent, const QString &unitDir)
    : AbstractExercise(parent, unitDir),
      m_clavier(nullptr),
      m_proxyClavier(nullptr),
      m_flecheIndice(nullptr)
{
    m_typeExercice = QStringLiteral("ExerciceDevine");
    OMBRIX_LOG_TRACE << "ExerciceDevine";
    m_clavier = new OmbrixNumericLinearPadv1(ratioAffichage() * 90, nullptr);
    connect(m_clavier, &OmbrixNumericLinearPadv1::signalNumericLinearPadV1Clicked, this,
            &ExerciceDevine::slotNumericPadKeyPressed);
    // The scene wraps the pad in a proxy item and owns both, so neither is deleted by this class.
    // The high z value keeps the pad above the dots, which are raised to 20 at most here.
    m_proxyClavier = m_aireDeTravail->ui->gvPrincipale->scene()->addWidget(m_clavier);
    m_proxyClavier->setZValue(1000);
    m_proxyClavier->hide();
    setObxExerciceName(tr("Devine le suivant"));
    connect(this, &AbstractExercise::signalKeyPressed, this, &ExerciceDevine::slotNumericPadKeyPressed);
}

ExerciceDevine::~ExerciceDevine()
{
    OMBRIX_LOG_TRACE << "~ExerciceDevine";
    emit exerciseExited();
    m_flecheIndice = nullptr; // an item of the scene, which the base deletes
}

// Gives the dot being guessed, or null when m_numPastille is outside the list, as with a chain of
// one dot (index 1, size 1). Callers test for null before using it.
OmbrixStickyLabelV1 *ExerciceDevine::pastilleDevinee() const
{
    if (m_numPastille < 0 || m_numPastille >= m_pastilles.size())
        return nullptr;
    return m_pastilles.at(m_numPastille);
}

// The hint arrow goes with the scene's items, so the pointer is reset to keep the next
// showNextStickyLabel or restoreStickyLabel from deleting it again.
void ExerciceDevine::clearScene()
{
    AbstractExercise::clearScene();
    m_flecheIndice = nullptr;
}

void ExerciceDevine::slotSequenceEntered()
{
    const bool sequence = !valeur(QStringLiteral("devine/consigneSequence")).toString().isEmpty();
    m_jouerPresentationSequence = sequence;
    m_jouerPresentationExercice = !sequence;
    AbstractExercise::slotSequenceEntered();
}

// The editor records this type's sounds as "DevineSuivant"; "Devine" is still accepted.
static const QStringList kMotsSon{QStringLiteral("DevineSuivant"), QStringLiteral("Devine")};

void ExerciceDevine::slotPresenteSequenceEntered()
{
    const int i = m_numExercice;
    m_nbAbandons = 0;
    m_questionPosee = DotlineRules::cleanInstruction(valeur(QStringLiteral("devine/consigneSequence")).toString());
    lireNbQuestions(i);
    const QString titre = lireTitreExercice(i);
    m_valeurDepart = valeurType(QStringLiteral("devine"), i, QStringLiteral("DevineStartValue")).toInt();
    m_ordreCroissant = valeurType(QStringLiteral("devine"), i, QStringLiteral("DevineAscendingOrder")).toBool();
    m_pas = valeurType(QStringLiteral("devine"), i, QStringLiteral("DevineStepValue")).toInt();
    m_questionPosee = DotlineRules::replaceOrder(DotlineRules::replaceStep(m_questionPosee, m_pas), m_ordreCroissant);
    finPresentationSequence(titre, tr("Exercice n°%1").arg(i + 1), kMotsSon);
    AbstractExercise::slotPresenteSequenceEntered();
}

void ExerciceDevine::slotPresentationExerciceEntered()
{
    const int i = m_numExercice;
    m_nbAbandons = 0;
    lireNbQuestions(i);
    const QString titre = lireTitreExercice(i);
    // A unit without a devine group takes its start value, order, step and instruction from the
    // sauts group. A null m_moduleConf leads there too.
    if (m_moduleConf && m_moduleConf->childGroups().contains(QStringLiteral("devine"))) {
        const QString defaut = valeur(QStringLiteral("devine/consigneDevine")).toString();
        m_valeurDepart = valeurType(QStringLiteral("devine"), i, QStringLiteral("DevineStartValue")).toInt();
        m_ordreCroissant = valeurType(QStringLiteral("devine"), i, QStringLiteral("DevineAscendingOrder")).toBool();
        m_pas = valeurType(QStringLiteral("devine"), i, QStringLiteral("DevineStepValue")).toInt();
        m_questionPosee =
            valeurType(QStringLiteral("devine"), i, QStringLiteral("consigneExercice"), defaut).toString();
    } else {
        m_valeurDepart = valeurType(QStringLiteral("sauts"), i, QStringLiteral("SautsStartValue")).toInt();
        m_ordreCroissant = valeurType(QStringLiteral("sauts"), i, QStringLiteral("SautsAscendingOrder")).toBool();
        m_pas = valeurType(QStringLiteral("sauts"), i, QStringLiteral("SautsStepValue")).toInt();
        m_questionPosee = valeurType(QStringLiteral("sauts"), i, QStringLiteral("consigneExercice")).toString();
    }
    m_questionPosee = DotlineRules::replaceOrder(
        DotlineRules::replaceStep(DotlineRules::cleanInstruction(m_questionPosee), m_pas), m_ordreCroissant);
    finPresentationExercice(titre, kMotsSon);
}

void ExerciceDevine::slotBilanExerciceEntered()
{
    if (m_proxyClavier)
        m_proxyClavier->hide();
    bilanExercice(false);
}

void ExerciceDevine::slotInitQuestionEntered()
{
    OMBRIX_LOG_TRACE << "slotInitQuestionEntered" << m_numQuestion << "/" << getObxNbTotalQuestions();
    if (!prepareQuestion())
        return;
    const QList<QPointF> points = pointsQuestion();
    for (int i = 0; i < points.size(); ++i) {
        ++m_nbPastillesAffichees;
        ++m_nbPastillesExercice;
        // A start value of 7 with four points gives the labels 7, ?, ?, ?.
        const QString texte = i == 0 ? QString::number(m_valeurDepart) : QStringLiteral("?");
        OmbrixStickyLabelV1 *pastille = creePastille(i, texte, QFont(), points.at(i));
        if (i == 0)
            pastille->obxStickyLabelSetNormalColor(m_couleurDebut);
        pastille->obxStickLabelSetClickable(false);
    }
    // Dot 0 already shows its value, so guessing begins at index 1. showNextStickyLabel relies on
    // this too when it reads the dot before the current one.
    m_numPastille = 1;
    terminePreparation();
}

void ExerciceDevine::slotQuestionEntered()
{
    AbstractExercise::slotQuestionEntered();
    // A chain of fewer than two dots leaves nothing to guess: the picture shows at once.
    if (!pastilleDevinee()) {
        obxPostStringEvent(QStringLiteral("QuestionVerifie"));
        return;
    }
    showNextStickyLabel();
    if (m_tetes)
        Question->assignProperty(m_tetes, "visible", false);
    if (m_proxyClavier)
        m_proxyClavier->show();
}

// Enlarges the dot to guess, raises it above the others and draws the hint arrow to it.
// m_numPastille must be at least 1, because the arrow starts from the dot at m_numPastille - 1.
void ExerciceDevine::showNextStickyLabel()
{
    OmbrixStickyLabelV1 *d = pastilleDevinee();
    if (!d)
        return;
    const int r = rayon();
    d->obxStickLabelSetBaseRadius(4 * r);
    d->obxStickyLabelSetSelected();
    d->setZValue(20);
    QFont police = d->obxStickLabelGetFont();
    // A QFont sized in pixels reports a point size of -1, so the unit in use is the one doubled:
    // 12 points become 24, or 16 pixels become 32.
    if (police.pointSize() > 0)
        police.setPointSize(police.pointSize() * 2);
    else
        police.setPixelSize(police.pixelSize() * 2);
    d->obxStickLabelSetFont(police);
    if (m_flecheIndice) {
        m_scene->removeItem(m_flecheIndice);
        delete m_flecheIndice;
        m_flecheIndice = nullptr;
    }
    m_flecheIndice = new OmbrixEdgeV1(m_pastilles.at(m_numPastille - 1), d, 10, 2);
    m_scene->addItem(m_flecheIndice);
}

// Brings the radius back from 4 r to 2 r and the z value from 20 to 10, and deletes the arrow. The
// font size is taken from the application font rather than halved, so a second call, as when the
// correction follows a right answer, does not shrink the text further.
void ExerciceDevine::restoreStickyLabel()
{
    OmbrixStickyLabelV1 *d = pastilleDevinee();
    if (d) {
        const int r = rayon();
        m_scene->removeItem(d);
        d->obxStickLabelSetBaseRadius(2 * r);
        d->obxStickyLabelSetClicked();
        QFont police = d->obxStickLabelGetFont();
        if (QApplication::font().pointSize() > 0)
            police.setPointSize(QApplication::font().pointSize());
        else
            police.setPixelSize(QApplication::font().pixelSize());
        d->obxStickLabelSetFont(police);
        d->setZValue(10);
        m_scene->addItem(d);
    }
    if (m_flecheIndice) {
        m_scene->removeItem(m_flecheIndice);
        delete m_flecheIndice;
        m_flecheIndice = nullptr;
    }
}

// Outside the Question state, any key presses the next button if it is enabled. During a question,
// Enter checks the typed text and other keys go to editGuess.
void ExerciceDevine::slotNumericPadKeyPressed(QString key)
{
    OMBRIX_LOG_DEBUG << key << sequenceMachine->configuration().size();
    if (!sequenceMachine->configuration().contains(Question)) {
        QAbstractButton *suivant = m_telecommande->ui->btnSuivant;
        if (suivant->isEnabled())
            suivant->click();
        return;
    }
    OmbrixStickyLabelV1 *d = pastilleDevinee();
    if (!d)
        return;
    QString t = d->obxStickLabelGetText();
    if (key == QLatin1String("key_enter")) {
        // The typed value is turned into a position in the chain, because verifieClic compares
        // positions: with m_numPastille at 1, the answer passes only if the index is 1.
        const int index = DotlineRules::guessedIndex(t, m_valeurDepart, m_pas, m_ordreCroissant);
        if (!verifieClic(QString::number(index))) {
            t = QStringLiteral("?");
            d->obxStickLabelSetEval(kVisageFaux);
            QTimer::singleShot(1000, d, &OmbrixStickyLabelV1::obxStickLabelRemoveEval);
        }
    } else {
        t = DotlineRules::editGuess(t, key);
    }
    // After a right answer t still holds the typed value, so the dot keeps it; after a wrong one
    // the dot goes back to a question mark.
    d->obxStickLabelSetText(t);
}

// Counts the answer as right only if the index is exactly that of the current dot. The text is
// compared as well as the number, since toInt gives 0 for text that is not a number and reads 01
// as 1.
bool ExerciceDevine::verifieClic(QString index)
{
    OmbrixStickyLabelV1 *d = pastilleDevinee();
    if (d && index.toInt() == m_numPastille && index == QString::number(m_numPastille)) {
        compteReponseJuste();
        restoreStickyLabel();
        d->obxStickyLabelSetClicked();
        d->setZValue(10);
        if (m_numPastille - 1 < m_fleches.size())
            m_fleches.at(m_numPastille - 1)->show();
        obxPostStringEvent(QStringLiteral("QuestionVerifie"));
        return true;
    }
    compteReponseFausse();
    return false;
}

void ExerciceDevine::slotPastilleClicked(QString)
{
    slotNumericPadKeyPressed(QStringLiteral("key_enter"));
}

void ExerciceDevine::slotAfficheVerificationQuestionEntered()
{
    if (m_proxyClavier)
        m_proxyClavier->hide();
    AbstractExercise::slotAfficheVerificationQuestionEntered();
}

void ExerciceDevine::slotAfficheCorrectionQuestionEntered()
{
    for (int i = qMax(0, m_numPastille); i < m_pastilles.size(); ++i)
        m_pastilles.at(i)->obxStickLabelSetText(
            QString::number(DotlineRules::chainValue(m_valeurDepart, m_pas, m_ordreCroissant, i)));
    restoreStickyLabel();
    AbstractExercise::slotAfficheCorrectionQuestionEntered();
    if (m_proxyClavier)
        m_proxyClavier->hide();
}

void ExerciceDevine::setDimensionsWidgets(float)
{
    const float r = ratioAffichage();
    AbstractExercise::setDimensionsWidgets(r);
    if (!m_proxyClavier)
        return;
    QGraphicsView *gv = m_aireDeTravail->ui->gvPrincipale;
    // The pad's size must be settled before it is used for centring. In a view of 1000 by 800, a
    // pad of 400 by 100 at a ratio of 1 lands at x 300, y 640.
    m_clavier->adjustSize();
    const int x = (gv->width() - m_clavier->width()) / 2;
    const int y = int(gv->height() - m_clavier->height() - r * 60);
    m_proxyClavier->setPos(x, y);
}
