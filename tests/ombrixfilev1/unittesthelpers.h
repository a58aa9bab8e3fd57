#ifndef UNITTESTHELPERS_H
#define UNITTESTHELPERS_H

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace UnitTest {

// Runs `work` with the process's file size limit at `limit` bytes, as on a disk that
// fills up: writes past it fail (SIGXFSZ ignored) instead of killing the test.
template <typename Work>
auto withFileSizeLimit(qint64 limit, Work work) -> decltype(work())
{
    struct rlimit saved;
    ::getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = rlim_t(limit);
    auto *previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto result = work();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}

// Runs `work` as a user whom folder permissions stop, even under root: the rights that
// override them leave this thread's effective set meanwhile (they stay permitted, so they
// come back after). Gives false in `*applied` when the set could not be changed.
template <typename Work>
auto withoutPermissionOverride(bool *applied, Work work) -> decltype(work())
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[_LINUX_CAPABILITY_U32S_3] = {};
    *applied = ::syscall(SYS_capget, &header, saved) == 0;
    __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        reduced[i] = saved[i];
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        reduced[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
    *applied = *applied && ::syscall(SYS_capset, &header, reduced) == 0;
    auto result = work();
    if (*applied)
        ::syscall(SYS_capset, &header, saved);
    return result;
}

struct Entry
{
    QString name;
    int method = -1;
    quint32 externalAttr = 0;
    QDateTime time;
    QByteArray data;
};

// Every entry of an archive with its method and content, read through QuaZip.
inline QList<Entry> readEntries(const QString &path)
{
    QList<Entry> entries;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        zip.getCurrentFileInfo(&info);
        Entry e;
        e.name = info.name;
        e.method = info.method;
        e.externalAttr = info.externalAttr;
        e.time = info.dateTime;
        QuaZipFile file(&zip);
        if (file.open(QIODevice::ReadOnly))
            e.data = file.readAll();
        entries << e;
    }
    return entries;
}

// An archive of these entries (name, bytes), written through QuaZip.
inline bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &entry : entries) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)) || f.write(entry.second) != entry.second.size())
            return false;
        f.close();
    }
    zip.close();
    return zip.getZipError() == UNZ_OK;
}

inline QStringList names(const QList<Entry> &entries)
{
    QStringList list;
    for (const Entry &e : entries)
        list << e.name;
    return list;
}

inline QByteArray entryData(const QString &archive, const QString &name)
{
    for (const Entry &e : readEntries(archive)) {
        if (e.name == name)
            return e.data;
    }
    return QByteArray();
}

inline QString fixtureScript()
{
    return QStringLiteral(OMBRIX_TEST_SOURCE_DIR "/unitfixtures.py");
}

// Runs the independent Python writer/reader; returns its standard output.
inline QByteArray runPython(const QStringList &args, bool *ok = nullptr)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList{fixtureScript()} + args);
    const bool finished = python.waitForFinished(60000);
    if (ok)
        *ok = finished && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
    return python.readAllStandardOutput();
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writePicture(const QString &path, int w, int h, QColor color, const char *format = "PNG")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path, format);
}

// Failure boxes are shown without waiting; tests close them between cases.
inline QList<QWidget *> failureBoxes()
{
    QList<QWidget *> boxes;
    for (QWidget *w : QApplication::allWidgets()) {
        if (w->property("ombrixFileV1Title").isValid() && w->isVisible())
            boxes << w;
    }
    return boxes;
}

inline void closeFailureBoxes()
{
    for (QWidget *w : failureBoxes())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Everything below a folder, relative, sorted; hidden entries included.
inline QStringList tree(const QString &folder)
{
    QStringList list;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        list << QDir(folder).relativeFilePath(it.next());
    list.sort();
    return list;
}

} // namespace UnitTest

#endif // UNITTESTHELPERS_H
