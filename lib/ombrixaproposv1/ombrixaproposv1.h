#ifndef OMBRIXAPROPOSV1_H
#define OMBRIXAPROPOSV1_H

#include <QDomDocument>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;
class QTabWidget;
class QTextBrowser;
class OmbrixFlatBoutonV1;

// The about and help window: presentation, built-in help, resources and news feeds,
// a page asking for support and the about page. It also installs the help menu of a
// main window, each entry showing its tab.
class OmbrixAproposV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixAproposV1(QWidget *parent = nullptr);
    ~OmbrixAproposV1() override;

    // Adds the "menuAide" help menu to the window's menu bar (once per window) and
    // connects the close button.
    void obxAproposInstallHelpMenu(QObject *window);

    // The address of a feed ("peda", "news", "forum") for this installation.
    static QString feedUrl(const QString &word, const QString &action);

signals:
    void signalObxAproposSetindex(int onglet);
    void signalObxAproposBtnCloseClicked();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_tabWidget_currentChanged(int index);
    void on_lblPosezVotreQuestion_linkActivated(QString link);
    void slotObxAproposShowWebAide();
    void slotObxAproposShowHelp();
    void slotObxAproposShowResource();
    void slotObxAproposShowNews();
    void slotObxAproposShowForum();
    void slotObxAproposShowContribute();
    void slotObxAproposShowAbout();
    void slotObxAproposChangeTab(int onglet);
    void slotObxAproposFinishedForum(QNetworkReply *reply);
    void slotObxAproposFinishedNews(QNetworkReply *reply);
    void slotObxAproposFinishedResources(QNetworkReply *reply);
    void on_btnAproposClose_clicked();

private:
    struct Form
    {
        QTabWidget *tabWidget = nullptr;
        OmbrixFlatBoutonV1 *btnAproposClose = nullptr;
        QWidget *tabPresentation = nullptr;
        QWidget *tabHelp = nullptr;
        QWidget *tabResources = nullptr;
        QWidget *tabNews = nullptr;
        QWidget *tabForum = nullptr;
        QWidget *tabContribute = nullptr;
        QWidget *tabAbout = nullptr;
        QTextBrowser *textPresentation = nullptr;
        QTextBrowser *textHelp = nullptr;
        QTextBrowser *textResources = nullptr;
        QTextBrowser *textNews = nullptr;
        QTextBrowser *textForum = nullptr;
        QTextBrowser *textContribute = nullptr;
        QTextBrowser *textAbout = nullptr;
        QLabel *lblPosezVotreQuestion = nullptr;
        QLabel *lblAbout = nullptr;
    };
    enum Feed { Resources, News, Forum };

    void setupForm();
    // Every text of the box and of its help menu, in the current language.
    void retranslateForm();
    // The help menu's title and entries (none before the menu is installed).
    void retranslateHelpMenu();
    // The presentation, help and about pages of the box's language.
    void loadPages();
    QString readPageOf(const QString &name) const;
    void applyStyle();
    static QString readPage(const QString &resource);
    void requestFeed(Feed feed);
    // The reply, when it is the one this box sent for the feed; null otherwise.
    QNetworkReply *ownReply(Feed feed, QNetworkReply *reply) const;
    void finishFeed(Feed feed, QNetworkReply *reply);
    bool parseFeed(const QByteArray &body);
    void renderRss(QTextBrowser *page, Feed feed);
    void renderAtom(QTextBrowser *page);
    QString itemHtml(Feed feed) const;
    QTextBrowser *feedPage(Feed feed) const;
    QString failureText(Feed feed) const;
    using FeedSlot = void (OmbrixAproposV1::*)(QNetworkReply *);
    // The slot that takes the manager's answers for a feed.
    static FeedSlot finishedSlot(Feed feed);
    void disconnectFeedSlot(Feed feed);

    Form *m_form;
    QDomDocument m_feedDocument;
    QString m_itemTitle;
    QString m_itemLink;
    QString m_itemDate;
    QString m_itemText;
    QPointer<QNetworkAccessManager> m_networkManager;
    bool m_resourcesRequested = false;
    bool m_forumRequested = false;
    bool m_newsRequested = false;
    QString m_language;
    QPointer<QNetworkReply> m_replies[3];
    QPointer<QMenu> m_menuHelp;
    QAction *m_actionHelp = nullptr;
    QAction *m_actionResources = nullptr;
    QAction *m_actionNews = nullptr;
    QAction *m_actionContribute = nullptr;
    QAction *m_actionAbout = nullptr;
};

#endif // OMBRIXAPROPOSV1_H
