#include <QObject>
#include <QtPlugin>

// A minimal Qt plugin whose root object carries the name it was built with.
class TestPlugin_aplug : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.nubrant.grovane.TestPlugin")
public:
    TestPlugin_aplug() { setObjectName(QStringLiteral("aplug")); }
};

#include "aplug.moc"
