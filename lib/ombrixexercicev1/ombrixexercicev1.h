/*
 * Joins a QObject with the common exercise data and adds the visible panels. QObject is the first
 * base, as moc requires, and is therefore already constructed when the common base receives this
 * object as its event target. The setters are virtual slots, so a concrete exercise can override
 * them and signals can be connected to them.
 */
#ifndef OMBRIXEXERCICEV1_H
#define OMBRIXEXERCICEV1_H

#include "ombrixexercicecommonv1.h"

#include <QObject>
#include <QString>

class QWidget;
class OmbrixExerciceWidgetTelecommandeV1;
class OmbrixExerciceWidgetAireDeTravailV1;
class OmbrixExerciceWidgetMessageV1;

// Base object of every exercise: owns its remote control, work area and message panel.
class OmbrixExerciceV1 : public QObject, public OmbrixExerciceCommonV1
{
    Q_OBJECT
public:
    explicit OmbrixExerciceV1(QWidget *parent = nullptr);
    ~OmbrixExerciceV1() override;

    // The three panel getters lend pointers that stay valid only as long as the exercise, whose
    // destructor deletes the panels.
    OmbrixExerciceWidgetTelecommandeV1 *getObxWidgetTelecommande() const { return m_telecommande; }
    OmbrixExerciceWidgetAireDeTravailV1 *getObxWidgetAireDeTravail() const { return m_aireDeTravail; }
    OmbrixExerciceWidgetMessageV1 *getObxWidgetMessage() const { return m_message; }

    QString getObxLangue() const { return m_langue; }
    void setObxLangue(const QString &langue) { m_langue = langue; }
    QString getObxTheme() const { return m_theme; }

    // Where the evaluation thresholds are read; the framework's resource by default.
    static QString obxConfPath();

public slots:
    virtual void setObxLevel(const QString &level) override;
    // Adds nothing to the base version except being available as a slot.
    virtual void setObxNbTotalQuestions(int n) override;
    virtual void setObxThemeTeteTelecommande();
    virtual void setObxTeteTelecommande(const QString &state);
    virtual double setObxEvaluationFromErrors(int errors, int total);
    virtual void setObxTheme(const QString &theme);
    virtual void obxExerciceAbsent(const QString &typeName, QWidget *parent);

    void slotObxFermerExercice();

protected:
    // Starts as "chiffres"; setObxTheme only stores the new name.
    QString m_theme;
    QString m_langue;
    OmbrixExerciceWidgetTelecommandeV1 *m_telecommande;
    OmbrixExerciceWidgetAireDeTravailV1 *m_aireDeTravail;
    OmbrixExerciceWidgetMessageV1 *m_message;
};

#endif
