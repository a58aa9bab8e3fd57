/*
 * Interface of a navigation bar for a wizard. Steps come in as a list of string pairs, and
 * StepEntry keeps two texts next to the button of a step. User actions leave the widget as signals
 * for a step change, next, previous or quit, while the owner sets the position through the
 * obxWidgetAssistantSetEtapeCourante slot and reads it back with currentStep.
 */
#ifndef OMBRIXWIDGETASSISTANTETAPESV1_H
#define OMBRIXWIDGETASSISTANTETAPESV1_H

#include <QFont>
#include <QList>
#include <QMap>
#include <QPair>
#include <QWidget>

class OmbrixFlatBoutonV1;
class QHBoxLayout;
class QSignalMapper;
class QVBoxLayout;

// A bar of numbered steps read from left to right, with quit, back and next buttons.
class OmbrixWidgetAssistantEtapesV1 : public QWidget
{
    Q_OBJECT
public:
    OmbrixWidgetAssistantEtapesV1(const QList<QPair<QString, QString>> &etapes, int stepSize, int neighbourSize,
                                  int currentSize, QWidget *parent = nullptr);
    explicit OmbrixWidgetAssistantEtapesV1(QWidget *parent = nullptr);
    ~OmbrixWidgetAssistantEtapesV1() override;

    void setSteps(const QList<QPair<QString, QString>> &etapes);
    void setStepTitles(const QList<QPair<QString, QString>> &etapes);
    void setFontSizes(int stepSize, int neighbourSize, int currentSize);
    void setNextEnabled(bool enabled);
    void setPreviousEnabled(bool enabled);
    // Stores the flag without touching the buttons, so it has an effect where the flag is read,
    // not on how the buttons look.
    void setStepButtonsClickable(bool clickable) { m_stepButtonsClickable = clickable; }
    bool stepButtonsClickable() const { return m_stepButtonsClickable; }
    OmbrixFlatBoutonV1 *stepButton(int index) const;
    // Hands out a reference that is not const, so a caller who changes the list changes the
    // original and not a copy.
    QList<OmbrixFlatBoutonV1 *> &stepButtons();
    OmbrixFlatBoutonV1 *nextButton() const { return pbSuivant; }
    OmbrixFlatBoutonV1 *previousButton() const { return pbRetour; }
    OmbrixFlatBoutonV1 *quitButton() const { return pbQuitter; }
    int currentStep() const { return m_currentStep; }

public slots:
    void obxWidgetAssistantSetEtapeCourante(int etapeCourante);

signals:
    void signalEtapeHasChanged(int numEtape);
    void signalEtapeSuivanteRequested();
    void signalEtapePrecedenteRequested();
    void signalQuitterRequested();

private slots:
    void boutonEtapeClicked(int numBouton);
    // The slot names follow the pattern that QMetaObject::connectSlotsByName looks for; where that
    // call makes the connection, a slot and its button have to be renamed together.
    void on_pbRetour_clicked();
    void on_pbSuivant_clicked();
    void on_pbQuitter_clicked();

private:
    struct StepEntry
    {
        OmbrixFlatBoutonV1 *button = nullptr;
        QString title;
        QString shortTitle;
    };

    void setupForm();
    void showStepTexts();

    QVBoxLayout *verticalLayout = nullptr;
    QHBoxLayout *hLayoutBoutons = nullptr;
    OmbrixFlatBoutonV1 *pbQuitter = nullptr;
    OmbrixFlatBoutonV1 *pbRetour = nullptr;
    OmbrixFlatBoutonV1 *pbSuivant = nullptr;
    // QMap iterates in ascending key order, so a walk over the entries follows the step numbers.
    QMap<int, StepEntry> m_steps;
    QList<OmbrixFlatBoutonV1 *> m_stepButtonList;
    int m_currentStep = 0;
    int m_stepCount = 0;
    QFont m_stepFont;
    QFont m_neighbourStepFont;
    QFont m_currentStepFont;
    bool m_stepButtonsClickable = true;
    QSignalMapper *m_signalMapper = nullptr;
};

#endif // OMBRIXWIDGETASSISTANTETAPESV1_H
