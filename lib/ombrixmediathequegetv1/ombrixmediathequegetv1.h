#ifndef OMBRIXMEDIATHEQUEGETV1_H
#define OMBRIXMEDIATHEQUEGETV1_H

#include <QSharedPointer>
#include <QWidget>

class OmbrixFileV1;

// Searches an online resource service and opens its hits as units.
class OmbrixMediathequeGetV1 : public QWidget
{
    Q_OBJECT
public:
    enum enumMediathequeView { obxMediathequeList = 0, obxMediathequeThumbnails = 1 };
    Q_ENUM(enumMediathequeView)

    OmbrixMediathequeGetV1(QWidget *parent, QString serviceName);
    ~OmbrixMediathequeGetV1() override;

    void obxSetFile(QSharedPointer<OmbrixFileV1> file);
    QSharedPointer<OmbrixFileV1> obxGetFile() const { return m_file; }
    void obxHideCloseButton(bool hide);
    void obxSetSearchFrameVisible(bool visible);
    void obxSetView(enumMediathequeView view);
    enumMediathequeView obxGetView() const { return m_view; }
    void obxSearch(QString text);
    QString obxGetLastSearch() const { return m_lastSearch; }

signals:
    void signalMediathequeFileDownloaded(QSharedPointer<OmbrixFileV1> obxFile, int code);
    void signalObxMediathequeGetCloseOrHide();

private:
    QSharedPointer<OmbrixFileV1> m_file;
    enumMediathequeView m_view = obxMediathequeList;
    QString m_lastSearch;
};

#endif // OMBRIXMEDIATHEQUEGETV1_H
