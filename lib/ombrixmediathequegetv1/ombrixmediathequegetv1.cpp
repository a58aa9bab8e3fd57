#include "ombrixmediathequegetv1.h"

#include "ombrixfilev1.h"

static void releaseLater(OmbrixFileV1 *file)
{
    file->deleteLater();
}

OmbrixMediathequeGetV1::OmbrixMediathequeGetV1(QWidget *parent, QString)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OmbrixMediathequeGetV1"));
    OmbrixFileV1 *own = new OmbrixFileV1(this);
    own->setObjectName(QStringLiteral("depuis ombrixmediathequeget"));
    m_file = QSharedPointer<OmbrixFileV1>(own, releaseLater);
}

OmbrixMediathequeGetV1::~OmbrixMediathequeGetV1() = default;

void OmbrixMediathequeGetV1::obxSetFile(QSharedPointer<OmbrixFileV1> file)
{
    m_file = file;
}

void OmbrixMediathequeGetV1::obxHideCloseButton(bool) {}

void OmbrixMediathequeGetV1::obxSetSearchFrameVisible(bool) {}

void OmbrixMediathequeGetV1::obxSetView(enumMediathequeView view)
{
    m_view = view;
}

void OmbrixMediathequeGetV1::obxSearch(QString text)
{
    m_lastSearch = text;
}
