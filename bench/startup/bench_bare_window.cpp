// The anchor of the start-up bench: a bare Qt Widgets program, built with the same flags
// as the rest and linking Qt Widgets alone, that shows one label. Prints "painted" at the
// label's first paint, then "peak <KiB>" and "libraries <count>" once it is on screen.
#include "../benchenv.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_done && event->type() == QEvent::Paint) {
            m_done = true;
            std::printf("painted\n");
            std::fflush(stdout);
            QTimer::singleShot(200, [] {
                std::printf("peak %ld\nlibraries %d\n", benchPeakKiB(), benchLibraryCount());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstPaint paint;
    QLabel label(QStringLiteral("Grovane Dotline"));
    label.installEventFilter(&paint);
    label.show();
    return app.exec();
}
