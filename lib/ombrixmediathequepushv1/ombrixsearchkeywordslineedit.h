#ifndef OMBRIXSEARCHKEYWORDSLINEEDIT_H
#define OMBRIXSEARCHKEYWORDSLINEEDIT_H

#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// A line edit that looks the typed word up in the public keyword vocabulary service
// (plain HTTP GET, XML answer) and keeps the terms of the last answer.
class OmbrixSearchKeywordsLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit OmbrixSearchKeywordsLineEdit(QWidget *parent = nullptr);
    ~OmbrixSearchKeywordsLineEdit() override;

    void obxFetchDirectTerms(QString keyword);
    // The address of a request ("task" and "arg" queries on the service's path).
    static QUrl obxRequestUrl(const QString &task, const QString &argument);
    // Terms of an answer body: identifier (without "|") to text, "<id>b" for the second text.
    static QMap<QString, QString> obxParseAnswer(const QByteArray &body);

    // Tests hand in a manager when no application object runs.
    void obxSetNetworkAccessManager(QNetworkAccessManager *manager) { m_manager = manager; }

public slots:
    void obxSetAutoSearch(bool on, int delay);
    QStringList obxGetKeywordsDownloaded();

signals:
    void obxSignalKeywordsDownloaded();

private slots:
    void obxTextChanged(QString search);
    void obxReturnPressed();
    void delayReached();
    void keywordsDownloaded();
    void rpcFault(int code, QString errorMessage);

private:
    void send(const QUrl &url);

    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QTimer> m_timer;
    QNetworkReply *m_reply = nullptr;
    bool m_busy = false;
    QString m_lastText;
    QMap<QString, QString> m_keywords;
    bool m_autoSearch = false;
    int m_delay = 1250;
};

#endif // OMBRIXSEARCHKEYWORDSLINEEDIT_H
