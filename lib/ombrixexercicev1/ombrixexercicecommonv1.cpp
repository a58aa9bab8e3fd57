/*
 * Keeps an exercise's answer log and working tables, and tells the exercise object about changes
 * through posted Qt events. The exercise's name, level, skill and question total are set first,
 * because each new log line copies their current values. Lines are numbered from 0 in order of
 * arrival, and the filtering, counting and push code depends on that numbering. A push flattens
 * the log into one map, which a separately allocated sender transmits and which may outlive this
 * object.
 */
#include "ombrixexercicecommonv1.h"
#include "ombrixexercicelogsv1.h"
#include "ombrixexercicev1services.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QVariantMap>

// The exercise pointer is only stored here, as the target of later events, and may be null, in
// which case no event is posted. The log sender gets no parent because the destructor decides when
// it goes.
OmbrixExerciceCommonV1::OmbrixExerciceCommonV1(QObject *exercice)
    : m_nbQuestionsPosees(0),
      m_numQuestion(0),
      m_nbTotalQuestions(0),
      m_evaluation(obx::evalY),
      m_exercice(exercice),
      m_levelEventFlag(true),
      m_logsSender(new OmbrixExerciceLogsV1(nullptr))
{
}

OmbrixExerciceCommonV1::~OmbrixExerciceCommonV1()
{
    // A push sent just before (the usual case: the exercise is being destroyed) must
    // be allowed to leave: the sender goes away once the call has been answered.
    if (m_logsSender->obxIsBusy())
        m_logsSender->obxDeleteWhenDone();
    else
        delete m_logsSender;
    m_logsSender = nullptr;
}

QHash<int, QHash<QString, QString>> OmbrixExerciceCommonV1::getObxLogs(const QString &exerciceName)
{
    if (exerciceName.isEmpty())
        return m_logs;
    QHash<int, QHash<QString, QString>> result;
    // Walking the keys from 0 to count - 1 keeps the answers in order, which iterating over the
    // QHash would not. It works because setObxLogLine numbers the lines without gaps.
    for (int i = 0; i < m_logs.count(); ++i) {
        const QHash<QString, QString> line = m_logs.value(i);
        if (line.value(QStringLiteral("exerciceName")) == exerciceName)
            result.insert(result.count(), line);
    }
    return result;
}

QHash<int, QHash<QString, QString>> &OmbrixExerciceCommonV1::getObxLineTable()
{
    return m_lineTable;
}

void OmbrixExerciceCommonV1::setObxLineTable(const QHash<int, QHash<QString, QString>> &table)
{
    // An empty table is ignored and the previous one stays. To empty it, clear it through the
    // reference returned by getObxLineTable.
    if (table.isEmpty())
        return;
    m_lineTable = table;
}

QHash<QString, QString> &OmbrixExerciceCommonV1::getObxLogsQuery()
{
    return m_logsQuery;
}
// Unlike setObxLineTable, this setter and those of the text tables below accept an empty table and
// so can erase the old content. The text table getters return references to the live members, so
// callers can also edit them in place.
void OmbrixExerciceCommonV1::setObxNestedTable(const QHash<int, QHash<int, QString>> &table)
{
    m_nestedTable = table;
}
QHash<int, QString> &OmbrixExerciceCommonV1::getObxIntTextTable1()
{
    return m_intTextTable1;
}
void OmbrixExerciceCommonV1::setObxIntTextTable1(const QHash<int, QString> &table)
{
    m_intTextTable1 = table;
}
QHash<QString, QString> &OmbrixExerciceCommonV1::getObxTextTable1()
{
    return m_textTable1;
}
void OmbrixExerciceCommonV1::setObxTextTable1(const QHash<QString, QString> &table)
{
    m_textTable1 = table;
}
QHash<QString, QString> &OmbrixExerciceCommonV1::getObxTextTable2()
{
    return m_textTable2;
}
void OmbrixExerciceCommonV1::setObxTextTable2(const QHash<QString, QString> &table)
{
    m_textTable2 = table;
}
QHash<int, QString> &OmbrixExerciceCommonV1::getObxIntTextTable2()
{
    return m_intTextTable2;
}
void OmbrixExerciceCommonV1::setObxIntTextTable2(const QHash<int, QString> &table)
{
    m_intTextTable2 = table;
}
QHash<int, QString> &OmbrixExerciceCommonV1::getObxIntTextTable3()
{
    return m_intTextTable3;
}
void OmbrixExerciceCommonV1::setObxIntTextTable3(const QHash<int, QString> &table)
{
    m_intTextTable3 = table;
}
QHash<int, QString> &OmbrixExerciceCommonV1::getObxIntTextTable4()
{
    return m_intTextTable4;
}
void OmbrixExerciceCommonV1::setObxIntTextTable4(const QHash<int, QString> &table)
{
    m_intTextTable4 = table;
}
QHash<int, QString> &OmbrixExerciceCommonV1::getObxIntTextTable5()
{
    return m_intTextTable5;
}
void OmbrixExerciceCommonV1::setObxIntTextTable5(const QHash<int, QString> &table)
{
    m_intTextTable5 = table;
}

QVariantMap OmbrixExerciceCommonV1::obxBuildPushMap(const QString &module)
{
    // Pairs each suffix of the push map with the log line key it is read from. Two suffixes share
    // "evaluation", so the same value is sent under both. The strings on the right must match
    // those used in setObxLogLine, otherwise the field is sent empty.
    static const struct
    {
        const char *suffix;
        const char *key;
    } fields[] = {
        {"_exercice_name", "exerciceName"},
        {"_exercice_level", "level"},
        {"_exercice_skill", "skill"},
        {"_exercice_score", "score"},
        {"_exercice_nb_total_questions", "nbTotalQuestions"},
        {"_exercice_nb_printed_questions", "nbPrintedQuestions"},
        {"_exercice_evaluation", "evaluation"},
        {"_question_date", nullptr},
        {"_question_question", "question"},
        {"_question_answer", "answer"},
        {"_question_expected", "expected"},
        {"_question_answer_time", "answerDuration"},
        {"_question_answer_intermediate", "answerIntermediate"},
        {"_question_proposed", "answerProposed"},
        {"_question_evaluation", "evaluation"},
    };

    QVariantMap map;
    map.insert(QStringLiteral("module_name"), module);
    const int n = m_logs.count();
    for (int i = 0; i < n; ++i) {
        const QHash<QString, QString> line = m_logs.value(i);
        const QString prefix = QString::number(i);
        for (const auto &f : fields) {
            const QString key = prefix + QLatin1String(f.suffix);
            // A null key marks the date, which a log line does not hold: the moment the map is
            // built is used. For the other fields, one left out of the line still gets its entry,
            // with an empty string.
            if (f.key)
                map.insert(key, line.value(QLatin1String(f.key)));
            else
                map.insert(key, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
    }
    // Gives the range of numeric prefixes in the map: a count of 3 means prefixes 0 to 2.
    map.insert(QStringLiteral("exercice_nb_questions_log"), n);
    return map;
}

// Event 1000 is posted whether or not anything was sent, and without waiting for the service's
// answer, so receiving it does not mean that the log has arrived.
void OmbrixExerciceCommonV1::obxPushLogs(const QString &module)
{
    if (OmbrixExerciceServicesV1::signOnStatus() == 1)
        m_logsSender->obxLogsPush(obxBuildPushMap(module));
    postPlainEvent(1000);
}

void OmbrixExerciceCommonV1::postPlainEvent(int type)
{
    // postEvent takes ownership of the event, which must therefore be on the heap, and returns
    // before it is handled. The receiver sees it once control is back in its event loop.
    if (m_exercice)
        QCoreApplication::postEvent(m_exercice, new QEvent(QEvent::Type(type)));
}

// This method and the obxPostEvent1002 to 1008 methods post an event whose type is the number in
// their name and which carries no data.
void OmbrixExerciceCommonV1::obxPostEvent1001()
{
    postPlainEvent(1001);
}

void OmbrixExerciceCommonV1::obxPostLevelEvent(const QString &level, bool flag)
{
    // The event carries only its type, so the level and flag are stored before posting for the
    // receiver to read back. If this is called twice before delivery, both events find the second
    // pair of values. The member is written directly, without going through the virtual
    // setObxLevel.
    m_level = level;
    m_levelEventFlag = flag;
    postPlainEvent(1009);
}

void OmbrixExerciceCommonV1::obxPostEvent1002()
{
    postPlainEvent(1002);
}
void OmbrixExerciceCommonV1::obxPostEvent1003()
{
    postPlainEvent(1003);
}
void OmbrixExerciceCommonV1::obxPostEvent1004()
{
    postPlainEvent(1004);
}
void OmbrixExerciceCommonV1::obxPostEvent1005()
{
    postPlainEvent(1005);
}
void OmbrixExerciceCommonV1::obxPostEvent1006()
{
    postPlainEvent(1006);
}
void OmbrixExerciceCommonV1::obxPostEvent1007()
{
    postPlainEvent(1007);
}
void OmbrixExerciceCommonV1::obxPostEvent1008()
{
    postPlainEvent(1008);
}

// Name, level, skill and question total come from the members as they are now, so they must be set
// before the line is added; later changes do not alter lines already logged. The evaluation is the
// argument, not m_evaluation.
void OmbrixExerciceCommonV1::setObxLogLine(const QString &question, const QString &answer, int score,
                                           int nbPrintedQuestions, int evaluation, const QString &expected,
                                           const QString &answerDuration, const QString &answerIntermediate,
                                           const QString &answerProposed)
{
    QHash<QString, QString> line;
    line.insert(QStringLiteral("exerciceName"), m_exerciceName);
    line.insert(QStringLiteral("level"), m_level);
    line.insert(QStringLiteral("score"), QString::number(score));
    line.insert(QStringLiteral("nbTotalQuestions"), QString::number(m_nbTotalQuestions));
    line.insert(QStringLiteral("nbPrintedQuestions"), QString::number(nbPrintedQuestions));
    line.insert(QStringLiteral("question"), question);
    line.insert(QStringLiteral("answer"), answer);
    line.insert(QStringLiteral("evaluation"), QString::number(evaluation));
    // Empty optional texts are left out of the line, so two lines may have different sets of keys.
    // Readers must look fields up by name and accept a missing one.
    if (!expected.isEmpty())
        line.insert(QStringLiteral("expected"), expected);
    if (!m_skill.isEmpty())
        line.insert(QStringLiteral("skill"), m_skill);
    if (!answerDuration.isEmpty())
        line.insert(QStringLiteral("answerDuration"), answerDuration);
    if (!answerIntermediate.isEmpty())
        line.insert(QStringLiteral("answerIntermediate"), answerIntermediate);
    if (!answerProposed.isEmpty())
        line.insert(QStringLiteral("answerProposed"), answerProposed);
    // The current count is the next free key: 0 on an empty log, then 1, and again 0 after
    // clearObxLogs. Removing a single line from the middle would break this, as the next insert
    // could overwrite an existing one.
    m_logs.insert(m_logs.count(), line);
}

// Only stores the criteria for whoever reads getObxLogsQuery; no search is started. All six
// entries are replaced at each call, and an invalid date is stored as an empty string.
void OmbrixExerciceCommonV1::setObxLogsQuery(const QDate &dateBegin, const QDate &dateEnd, const QString &login,
                                             const QString &group, const QString &evaluation, const QString &skill)
{
    m_logsQuery.insert(QStringLiteral("login"), login);
    m_logsQuery.insert(QStringLiteral("group"), group);
    m_logsQuery.insert(QStringLiteral("dateBegin"), dateBegin.toString(QStringLiteral("yyyy-MM-dd")));
    m_logsQuery.insert(QStringLiteral("dateEnd"), dateEnd.toString(QStringLiteral("yyyy-MM-dd")));
    m_logsQuery.insert(QStringLiteral("evaluation"), evaluation);
    m_logsQuery.insert(QStringLiteral("skill"), skill);
}

void OmbrixExerciceCommonV1::clearObxLogs()
{
    m_logs.clear();
}

void OmbrixExerciceCommonV1::setObxExerciceName(const QString &name)
{
    m_exerciceName = name;
}
void OmbrixExerciceCommonV1::setObxEvaluation(const obx::OBX_EVAL &evaluation)
{
    m_evaluation = evaluation;
}
void OmbrixExerciceCommonV1::setObxLevel(const QString &level)
{
    m_level = level;
}
void OmbrixExerciceCommonV1::setObxNbTotalQuestions(int n)
{
    m_nbTotalQuestions = n;
}
void OmbrixExerciceCommonV1::setObxSkill(const QString &skill)
{
    m_skill = skill;
}

QString &OmbrixExerciceCommonV1::getObxExerciceName()
{
    return m_exerciceName;
}
// As with the name, level and skill getters, the result refers to the member itself. Writing
// through it bypasses the virtual setter and whatever an override adds to it.
obx::OBX_EVAL &OmbrixExerciceCommonV1::getObxEvaluation()
{
    return m_evaluation;
}
QString &OmbrixExerciceCommonV1::getObxLevel()
{
    return m_level;
}
int OmbrixExerciceCommonV1::getObxNbTotalQuestions()
{
    return m_nbTotalQuestions;
}
QString &OmbrixExerciceCommonV1::getObxSkill()
{
    return m_skill;
}
bool OmbrixExerciceCommonV1::getObxLevelEventValue()
{
    return m_levelEventFlag;
}

// Returns a copy, unlike the text table getters, so a changed table has to be handed back through
// setObxNestedTable.
QHash<int, QHash<int, QString>> OmbrixExerciceCommonV1::getObxNestedTable()
{
    return m_nestedTable;
}
void OmbrixExerciceCommonV1::setObxLevelEventValue(bool value)
{
    m_levelEventFlag = value;
}

int OmbrixExerciceCommonV1::obxCountLogs(const QString &exerciceName)
{
    // With an empty name the size of the whole log is returned and the selection read by
    // obxLogsList is left alone.
    if (exerciceName.isEmpty())
        return m_logs.count();
    for (int i = 0; i < m_logs.count(); ++i) {
        const QHash<QString, QString> line = m_logs.value(i);
        if (line.value(QStringLiteral("exerciceName")) == exerciceName) {
            // Values and keys of the same unmodified QHash come in the same order, so position p
            // in one list belongs to position p in the other. The keys are saved for each row
            // because optional fields make rows differ.
            m_logsSelection.insert(m_logsSelection.count(), line.values());
            m_logsSelectionKeys.append(line.keys());
        }
    }
    return m_logsSelection.count();
}

// Reads a row of the selection filled by obxCountLogs, which must have been called with a name
// first. Asking for "question" and "skill" on a row logged without a skill gives the question
// followed by an empty string, so results stay aligned with the requested columns.
QStringList OmbrixExerciceCommonV1::obxLogsList(int row, const QStringList &columns)
{
    if (m_logsSelection.isEmpty() || row < 0)
        return QStringList();
    // Without column names the values come in the hash's own order, which callers cannot rely on.
    // A row past the end gives an empty list.
    if (columns.isEmpty())
        return m_logsSelection.value(row);
    // at() requires a valid index, unlike value(), so the row is checked before the key list is
    // read.
    if (row >= m_logsSelectionKeys.count())
        return QStringList();
    // Columns are looked up by name in the row itself; a column the row lacks reads empty.
    const QStringList keys = m_logsSelectionKeys.at(row);
    const QStringList values = m_logsSelection.value(row);
    QStringList result;
    for (const QString &column : columns) {
        const int pos = keys.indexOf(column);
        result.append(pos >= 0 && pos < values.count() ? values.at(pos) : QString());
    }
    return result;
}
