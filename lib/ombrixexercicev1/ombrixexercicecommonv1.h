/*
 * Declares the non-QObject half of an exercise: its descriptive values, its answer log,
 * general-purpose tables and the events sent to the exercise object. Since it cannot receive
 * events itself, it holds a QObject pointer to post them to. Log lines pass from setObxLogLine
 * into m_logs, and from there either to the log service through obxPushLogs or to a caller through
 * obxCountLogs followed by obxLogsList. Most accessors are virtual so that an exercise can add
 * behaviour to them, as OmbrixExerciceV1 does for the level.
 */
#ifndef OMBRIXEXERCICECOMMONV1_H
#define OMBRIXEXERCICECOMMONV1_H

#include <QDate>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "ombrixevaluationv1.h"

class OmbrixExerciceLogsV1;

// Data every exercise keeps about itself, and its answer log (second base of OmbrixExerciceV1).
class OmbrixExerciceCommonV1
{
public:
    explicit OmbrixExerciceCommonV1(QObject *exercice);
    virtual ~OmbrixExerciceCommonV1();

    // The result is a copy, so changing it does not affect the log.
    virtual QHash<int, QHash<QString, QString>> getObxLogs(const QString &exerciceName = QString());
    virtual QHash<int, QHash<QString, QString>> &getObxLineTable();
    virtual void setObxLineTable(const QHash<int, QHash<QString, QString>> &table);
    virtual QHash<QString, QString> &getObxLogsQuery();
    virtual void setObxNestedTable(const QHash<int, QHash<int, QString>> &table);
    virtual QHash<int, QString> &getObxIntTextTable1();
    virtual void setObxIntTextTable1(const QHash<int, QString> &table);
    virtual QHash<QString, QString> &getObxTextTable1();
    virtual void setObxTextTable1(const QHash<QString, QString> &table);
    virtual QHash<QString, QString> &getObxTextTable2();
    virtual void setObxTextTable2(const QHash<QString, QString> &table);
    virtual QHash<int, QString> &getObxIntTextTable2();
    virtual void setObxIntTextTable2(const QHash<int, QString> &table);
    virtual QHash<int, QString> &getObxIntTextTable3();
    virtual void setObxIntTextTable3(const QHash<int, QString> &table);
    virtual QHash<int, QString> &getObxIntTextTable4();
    virtual void setObxIntTextTable4(const QHash<int, QString> &table);
    virtual QHash<int, QString> &getObxIntTextTable5();
    virtual void setObxIntTextTable5(const QHash<int, QString> &table);

    // Sends the answer log to the log service when the user is signed on.
    virtual void obxPushLogs(const QString &module);

    virtual void obxPostEvent1001();
    // Stores both arguments before posting event 1009; the receiver reads them with getObxLevel
    // and getObxLevelEventValue.
    virtual void obxPostLevelEvent(const QString &level, bool flag);
    virtual void obxPostEvent1002();
    virtual void obxPostEvent1003();
    virtual void obxPostEvent1004();
    virtual void obxPostEvent1005();
    virtual void obxPostEvent1006();
    virtual void obxPostEvent1007();
    virtual void obxPostEvent1008();

    // The last four texts are optional, and an empty one is left out of the stored line.
    virtual void setObxLogLine(const QString &question, const QString &answer, int score, int nbPrintedQuestions,
                               int evaluation, const QString &expected = QString(),
                               const QString &answerDuration = QString(), const QString &answerIntermediate = QString(),
                               const QString &answerProposed = QString());
    virtual void setObxLogsQuery(const QDate &dateBegin, const QDate &dateEnd, const QString &login,
                                 const QString &group, const QString &evaluation, const QString &skill);
    // Empties the log only; the name, level, skill and question total stay set for the next lines.
    virtual void clearObxLogs();

    virtual void setObxExerciceName(const QString &name);
    virtual void setObxEvaluation(const obx::OBX_EVAL &evaluation);
    virtual void setObxLevel(const QString &level);
    virtual void setObxNbTotalQuestions(int n);
    virtual void setObxSkill(const QString &skill);

    virtual QString &getObxExerciceName();
    virtual obx::OBX_EVAL &getObxEvaluation();
    virtual QString &getObxLevel();
    virtual int getObxNbTotalQuestions();
    virtual QString &getObxSkill();
    virtual bool getObxLevelEventValue();

    QHash<int, QHash<int, QString>> getObxNestedTable();
    void setObxLevelEventValue(bool value);
    // Has a side effect when given a name: the matching lines are copied into the selection that
    // obxLogsList reads.
    int obxCountLogs(const QString &exerciceName = QString());
    QStringList obxLogsList(int row, const QStringList &columns);

    // The push map for the current log (without the application fields); public for tests.
    QVariantMap obxBuildPushMap(const QString &module);

    // The sender still belongs to this object, so callers must not delete it.
    OmbrixExerciceLogsV1 *getObxLogsSender() const { return m_logsSender; }

protected:
    int m_nbQuestionsPosees;
    QString m_exerciceName;
    int m_numQuestion;
    int m_nbTotalQuestions;
    QString m_level;
    QString m_skill;
    // Log lines by number, with keys running from 0 to count - 1 without gaps. Each line maps
    // field names to text, numbers included.
    QHash<int, QHash<QString, QString>> m_logs;
    QHash<int, QHash<int, QString>> m_nestedTable;
    obx::OBX_EVAL m_evaluation;
    // Receives the posted events; not owned, and may be null.
    QObject *m_exercice;
    // Values of the selected lines by row, from 0. Row r here and entry r of m_logsSelectionKeys
    // describe the same line, so both must be filled together.
    QHash<int, QStringList> m_logsSelection;
    QHash<int, QHash<QString, QString>> m_lineTable;
    QHash<int, QString> m_intTextTable1;
    QHash<QString, QString> m_textTable1;
    QHash<QString, QString> m_textTable2;
    QHash<int, QString> m_intTextTable2;
    QHash<int, QString> m_intTextTable3;
    QHash<int, QString> m_intTextTable4;
    QHash<int, QString> m_intTextTable5;
    QHash<QString, QString> m_logsQuery;
    // Travels beside event 1009, which has no room for data; starts as true.
    bool m_levelEventFlag;
    // Owned, but without a Qt parent. At destruction it is deleted at once if idle, or left to
    // delete itself if a call is pending.
    OmbrixExerciceLogsV1 *m_logsSender;

private:
    void postPlainEvent(int type);
    // Column order of the selected lines, kept so obxLogsList picks the right values.
    QList<QStringList> m_logsSelectionKeys;
};

#endif
