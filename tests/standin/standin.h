#ifndef STANDIN_H
#define STANDIN_H

#include <unistd.h>
#include <cstdlib>
#include <vector>

// Without a stand-in address, re-run this test under the local services stand-in,
// which sets the endpoint variables before the program's constants are built.
#define OMBRIX_STANDIN_MAIN(TestClass) OMBRIX_STANDIN_MAIN_WITH(TestClass, "--http")

// The same, with the sign-on service served over HTTPS by a local CA
// (OMBRIX_EXTRA_CA_FILE names it).
#define OMBRIX_STANDIN_TLS_MAIN(TestClass) OMBRIX_STANDIN_MAIN_WITH(TestClass, "--tls")

#define OMBRIX_STANDIN_MAIN_WITH(TestClass, option)                                 \
    int main(int argc, char **argv)                                                 \
    {                                                                               \
        if (!getenv("OMBRIX_STANDIN_BASE")) {                                       \
            std::vector<char *> args;                                               \
            args.push_back(const_cast<char *>("python3"));                          \
            args.push_back(const_cast<char *>(OMBRIX_STANDIN_SCRIPT));               \
            args.push_back(const_cast<char *>(option));                             \
            args.push_back(const_cast<char *>("--"));                               \
            for (int i = 0; i < argc; ++i)                                          \
                args.push_back(argv[i]);                                            \
            args.push_back(nullptr);                                                \
            execvp("python3", args.data());                                         \
            return 127;                                                             \
        }                                                                           \
        QApplication app(argc, argv);                                               \
        TestClass tc;                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                  \
        return QTest::qExec(&tc, argc, argv);                                       \
    }

#endif // STANDIN_H
