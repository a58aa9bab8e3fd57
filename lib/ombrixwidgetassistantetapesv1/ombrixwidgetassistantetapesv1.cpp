/*
 * Shows a row of step buttons between a quit button and two arrows, and tracks the current step.
 * Clicks on steps, clicks on arrows and calls from code all end in
 * obxWidgetAssistantSetEtapeCourante, which redraws the titles, emits signalEtapeHasChanged and
 * then closes the arrows at the ends. The buttons carry no step logic: a signal mapper turns each
 * click into an index. setupForm and the mapper must come before setSteps, which inserts into the
 * layout and registers the buttons.
 */
#include "ombrixwidgetassistantetapesv1.h"

#include "ombrixflatboutonv1.h"

#include <QHBoxLayout>
#include <QSignalMapper>
#include <QSpacerItem>
#include <QVBoxLayout>

static void initResources()
{
    Q_INIT_RESOURCE(ombrixwidgetassistantetapesv1);
}

// Signals emitted while the steps and fonts are set reach nobody, as no receiver can be connected
// yet.
OmbrixWidgetAssistantEtapesV1::OmbrixWidgetAssistantEtapesV1(const QList<QPair<QString, QString>> &etapes, int stepSize,
                                                             int neighbourSize, int currentSize, QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    m_signalMapper = new QSignalMapper(this);
    m_stepButtonsClickable = true;
    setSteps(etapes);
    setFontSizes(stepSize, neighbourSize, currentSize);
    pbSuivant->setEnabled(false);
}

// Starts without steps; the caller supplies them through setSteps. These default sizes are in
// points, whereas setFontSizes works in pixels.
OmbrixWidgetAssistantEtapesV1::OmbrixWidgetAssistantEtapesV1(QWidget *parent)
    : QWidget(parent)
{
    const QString family = font().family();
    m_stepFont = QFont(family, 12);
    m_neighbourStepFont = QFont(family, 16);
    m_currentStepFont = QFont(family, 20);
    m_stepButtonsClickable = true;
    m_signalMapper = new QSignalMapper(this);
    setupForm();
}

OmbrixWidgetAssistantEtapesV1::~OmbrixWidgetAssistantEtapesV1() = default;

void OmbrixWidgetAssistantEtapesV1::setupForm()
{
    initResources();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixWidgetAssistantEtapesV1"));
    resize(929, 71);
    setAutoFillBackground(false);
    setWindowTitle(tr("Form"));
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    hLayoutBoutons = new QHBoxLayout();
    hLayoutBoutons->setObjectName(QStringLiteral("hLayoutBoutons"));
    hLayoutBoutons->setSpacing(0);
    verticalLayout->addLayout(hLayoutBoutons);

    auto makeButton = [this](const char *name, int icon) {
        auto *b = new OmbrixFlatBoutonV1(this);
        b->setObjectName(QLatin1String(name));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setMinimumSize(48, 48);
        b->setMaximumSize(48, 48);
        b->setText(QString());
        b->setIconSize(QSize(icon, icon));
        return b;
    };
    pbQuitter = makeButton("pbQuitter", 48);
    pbRetour = makeButton("pbRetour", 32);
    pbSuivant = makeButton("pbSuivant", 32);
    pbRetour->setFlat(true);
    pbSuivant->setFlat(true);

    hLayoutBoutons->addWidget(pbQuitter);
    // Two stretches in a row: setSteps inserts its buttons between them, which keeps the steps
    // centred.
    hLayoutBoutons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hLayoutBoutons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hLayoutBoutons->addWidget(pbRetour);
    hLayoutBoutons->addWidget(pbSuivant);

    pbSuivant->setIconeNormale(QStringLiteral(":/widgetAssistantEtapes/flecheDroite"));
    pbSuivant->setIconeSurvol(QStringLiteral(":/widgetAssistantEtapes/flecheDroiteOver"));
    pbSuivant->setIconeDisabled(QStringLiteral(":/widgetAssistantEtapes/flecheDroiteGris"));
    pbRetour->setIconeNormale(QStringLiteral(":/widgetAssistantEtapes/flecheGauche"));
    pbRetour->setIconeSurvol(QStringLiteral(":/widgetAssistantEtapes/flecheGaucheOver"));
    pbRetour->setIconeDisabled(QStringLiteral(":/widgetAssistantEtapes/flecheGaucheGris"));
    pbQuitter->setIconeNormale(QStringLiteral(":/widgetAssistantEtapes/quitter"));
    pbQuitter->setIconeSurvol(QStringLiteral(":/widgetAssistantEtapes/quitterOver"));

    // Connects the on_<name>_clicked slots by object name, so the buttons must already be named
    // children here, and renaming one silently cuts its slot off.
    QMetaObject::connectSlotsByName(this);
}

void OmbrixWidgetAssistantEtapesV1::setSteps(const QList<QPair<QString, QString>> &etapes)
{
    // Deferred deletion lets setSteps be called from a step button's own click without destroying
    // the button while it is still emitting.
    for (const StepEntry &entry : qAsConst(m_steps))
        entry.button->deleteLater();
    m_steps.clear();
    for (int k = 0; k < etapes.size(); ++k) {
        auto *button = new OmbrixFlatBoutonV1(nullptr);
        connect(button, SIGNAL(clicked()), m_signalMapper, SLOT(map()));
        m_signalMapper->setMapping(button, k);
        // Positions 0 and 1 hold the quit button and the first stretch, so step 0 lands at 2 and
        // step 1 at 3. Inserting also gives the button its parent.
        hLayoutBoutons->insertWidget(k + 2, button);
        m_steps.insert(k, StepEntry{button, etapes.at(k).first, etapes.at(k).second});
    }
    // setSteps can run many times on the same mapper; UniqueConnection keeps one click from being
    // delivered several times.
    connect(m_signalMapper, SIGNAL(mapped(int)), this, SLOT(boutonEtapeClicked(int)), Qt::UniqueConnection);
    m_stepCount = etapes.size();
    obxWidgetAssistantSetEtapeCourante(0);
}

// Ends by setting the current step again to apply the fonts, so receivers of signalEtapeHasChanged
// are notified although the step is the same.
void OmbrixWidgetAssistantEtapesV1::setFontSizes(int stepSize, int neighbourSize, int currentSize)
{
    m_stepFont = font();
    m_stepFont.setPixelSize(stepSize);
    m_neighbourStepFont = font();
    m_neighbourStepFont.setPixelSize(neighbourSize);
    m_currentStepFont = font();
    m_currentStepFont.setPixelSize(currentSize);
    m_currentStepFont.setWeight(QFont::Bold);
    obxWidgetAssistantSetEtapeCourante(m_currentStep);
}

void OmbrixWidgetAssistantEtapesV1::setNextEnabled(bool enabled)
{
    pbSuivant->setEnabled(enabled);
}

void OmbrixWidgetAssistantEtapesV1::setPreviousEnabled(bool enabled)
{
    pbRetour->setEnabled(enabled);
}

OmbrixFlatBoutonV1 *OmbrixWidgetAssistantEtapesV1::stepButton(int index) const
{
    if (index < 0 || index >= m_steps.size())
        return nullptr;
    return m_steps.value(index).button;
}

// The list is rebuilt in step order on each call and returned by reference, so a reference kept
// from an earlier call changes with the next one.
QList<OmbrixFlatBoutonV1 *> &OmbrixWidgetAssistantEtapesV1::stepButtons()
{
    m_stepButtonList.clear();
    for (int i = 0; i < m_stepCount; ++i)
        m_stepButtonList.append(m_steps.value(i).button);
    return m_stepButtonList;
}

// With three steps, step 0 ends with both arrows disabled and step 2 with the next arrow disabled.
// At step 1 neither is touched, so they keep the state they had or the one a receiver sets. To
// open the next arrow on the first step, call setNextEnabled after this method has returned.
void OmbrixWidgetAssistantEtapesV1::obxWidgetAssistantSetEtapeCourante(int etapeCourante)
{
    m_currentStep = etapeCourante;
    showStepTexts();
    emit signalEtapeHasChanged(m_currentStep);
    // receivers have run: the ends close the arrows again whatever they enabled
    if (m_currentStep == 0) {
        pbRetour->setEnabled(false);
        pbSuivant->setEnabled(false);
    } else if (m_currentStep == m_stepCount - 1) {
        pbSuivant->setEnabled(false);
    }
}

// A language switch: the same steps under new names, the current step kept.
void OmbrixWidgetAssistantEtapesV1::setStepTitles(const QList<QPair<QString, QString>> &etapes)
{
    // Stops at the shorter of the two lists: extra titles are ignored, and steps without a new
    // title keep the old one.
    for (int k = 0; k < etapes.size() && k < m_stepCount; ++k) {
        m_steps[k].title = etapes.at(k).first;
        m_steps[k].shortTitle = etapes.at(k).second;
    }
    // Only the texts are redrawn; going through obxWidgetAssistantSetEtapeCourante would emit a
    // step change and could close the arrows.
    showStepTexts();
}

// The current step and its neighbours show full titles, the others their short ones, and each but
// the last ends in an arrow. With five steps and step 2 current, 1 and 3 get the neighbour font,
// while 0 and 4 get the short titles.
void OmbrixWidgetAssistantEtapesV1::showStepTexts()
{
    const QString arrow = QStringLiteral(" ->");
    const int last = m_stepCount - 1;
    for (int i = 0; i < m_stepCount; ++i) {
        const StepEntry entry = m_steps.value(i);
        if (i == m_currentStep || i == m_currentStep + 1) {
            entry.button->setFont(i == m_currentStep ? m_currentStepFont : m_neighbourStepFont);
            entry.button->setText(i == last ? entry.title : entry.title + arrow);
        } else if (i == m_currentStep - 1) {
            entry.button->setFont(m_neighbourStepFont);
            // A step before the current one cannot be the last, so the arrow needs no test.
            entry.button->setText(entry.title + arrow);
        } else {
            entry.button->setFont(m_stepFont);
            entry.button->setText(i == last ? entry.shortTitle : entry.shortTitle + arrow);
        }
    }
}

void OmbrixWidgetAssistantEtapesV1::boutonEtapeClicked(int numBouton)
{
    // A click on the current step is ignored, so it sends no repeated change signal.
    if (m_stepButtonsClickable && numBouton != m_currentStep)
        obxWidgetAssistantSetEtapeCourante(numBouton);
}

void OmbrixWidgetAssistantEtapesV1::on_pbSuivant_clicked()
{
    // Sent before the move, so receivers still find the old step current. The bound is tested
    // afterwards and takes in any step change they made; on the last step the request is the whole
    // effect.
    emit signalEtapeSuivanteRequested();
    if (m_currentStep < m_stepCount - 1) {
        ++m_currentStep;
        m_stepButtonsClickable = true;
        obxWidgetAssistantSetEtapeCourante(m_currentStep);
    }
}

void OmbrixWidgetAssistantEtapesV1::on_pbRetour_clicked()
{
    emit signalEtapePrecedenteRequested();
    // Keeps the index from falling below 0; on the first step only the request signal goes out.
    if (m_currentStep > 0) {
        --m_currentStep;
        m_stepButtonsClickable = true;
        obxWidgetAssistantSetEtapeCourante(m_currentStep);
    }
}

void OmbrixWidgetAssistantEtapesV1::on_pbQuitter_clicked()
{
    // Closes nothing by itself: leaving is up to whoever receives the signal.
    emit signalQuitterRequested();
}
