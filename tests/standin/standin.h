#ifndef STANDIN_H
#define STANDIN_H

#include <ftw.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// For a program that ctest does not start (a bench): a temporary folder of its own (TMPDIR,
// which QDir::tempPath() and the processes it starts follow), removed again when it ends, so
// that nothing it makes lands in the machine's shared temporary folder.
inline void ombrixPrivateTemporaryFolder()
{
    static std::string made;
    const char *inherited = getenv("TMPDIR");
    const char *own = getenv("OMBRIX_PRIVATE_TMPDIR");
    if (!made.empty() || (own && inherited && std::strcmp(own, inherited) == 0))
        return; // made already, here or by the parent process
    std::string path = std::string(inherited && *inherited ? inherited : "/tmp") + "/grovane-bench-XXXXXX";
    if (!mkdtemp(&path[0]))
        return;
    made = path;
    setenv("TMPDIR", made.c_str(), 1);
    setenv("OMBRIX_PRIVATE_TMPDIR", made.c_str(), 1);
    std::atexit([] {
        nftw(
            made.c_str(),
            [](const char *entry, const struct stat *, int, struct FTW *) {
                ::remove(entry);
                return 0;
            },
            16, FTW_DEPTH | FTW_PHYS);
    });
}

// For a program that ctest does not start (a bench): sets every variable of hermetic.env
// that is not set yet, so that each service address points at this machine and discovery is
// off, and gives it a private temporary folder. Call it first in main, before any
// application object. Ends the program when the file cannot be read.
inline void ombrixHermeticEnvironment()
{
    ombrixPrivateTemporaryFolder();
    std::string path(OMBRIX_STANDIN_SCRIPT);
    path = path.substr(0, path.rfind('/') + 1) + "hermetic.env";
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file) {
        // Without it the program would reach the real services and the user's proxy.
        std::fprintf(stderr, "cannot read %s (%s): stopping\n", path.c_str(), std::strerror(errno));
        std::exit(2);
    }
    char line[1024];
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, "OMBRIX_", 7) != 0)
            continue;
        line[std::strcspn(line, "\r\n")] = '\0';
        char *equals = std::strchr(line, '=');
        if (!equals)
            continue;
        *equals = '\0';
        setenv(line, equals + 1, 0);
    }
    std::fclose(file);
}

// Without a stand-in address, re-run this test under the local services stand-in,
// which sets the endpoint variables before the program's constants are built.
#define OMBRIX_STANDIN_MAIN(TestClass) OMBRIX_STANDIN_MAIN_WITH(TestClass, "--http")

// The same, with the sign-on service served over HTTPS by a local CA
// (OMBRIX_EXTRA_CA_FILE names it).
#define OMBRIX_STANDIN_TLS_MAIN(TestClass) OMBRIX_STANDIN_MAIN_WITH(TestClass, "--tls")

// Runs this process again under the stand-in; returns only when python3 could not be started.
inline void ombrixStandinExec(int argc, char **argv, const char *option)
{
    std::vector<char *> args;
    args.push_back(const_cast<char *>("python3"));
    args.push_back(const_cast<char *>(OMBRIX_STANDIN_SCRIPT));
    args.push_back(const_cast<char *>(option));
    args.push_back(const_cast<char *>("--"));
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("python3", args.data());
}

// Re-runs this process under the stand-in unless it already runs under it;
// returns only in the second case. For tests with a main of their own.
inline void ombrixStandinReexec(int argc, char **argv, const char *option = "--http")
{
    if (getenv("OMBRIX_STANDIN_BASE"))
        return;
    ombrixStandinExec(argc, argv, option);
    _exit(127);
}

#define OMBRIX_STANDIN_MAIN_WITH(TestClass, option)                                                                    \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        ombrixStandinReexec(argc, argv, option);                                                                       \
        QApplication app(argc, argv);                                                                                  \
        TestClass tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// For a test whose main builds its own application object: re-runs the process under
// the stand-in when it is not there yet. Returns false once the stand-in is there;
// otherwise it does not return (or returns true when python3 could not be started).
inline bool ombrixStandinReexecNeeded(int argc, char **argv)
{
    if (getenv("OMBRIX_STANDIN_BASE"))
        return false;
    ombrixStandinExec(argc, argv, "--http");
    return true;
}

#endif // STANDIN_H
