#ifndef TESTMAIN_H
#define TESTMAIN_H

// The main() of a test that runs inside the program's application object. A test whose main
// does more (a private folder, a child mode) builds its application with OMBRIX_TEST_APPLICATION.

#include "grovaneversion.h"
#include "standin.h"

#include <ombrixapplicationv1.h>

#include <QtTest>

// Declares a local variable with the name given as `app`; it lives until the end of the enclosing
// block. The closing semicolon is left to the caller. GROVANE_VERSION has to be a string literal,
// since QStringLiteral accepts nothing else.
#define OMBRIX_TEST_APPLICATION(app, argc, argv)                                                                       \
    OmbrixApplicationV1 app(argc, argv, QStringLiteral("grovane-dotline"), QStringLiteral(GROVANE_VERSION),            \
                            QStringLiteral("nubrant.example"), QStringLiteral("Nubrant"), QStringLiteral("2.0"))

#define OMBRIX_APPLICATION_TEST_MAIN(TestClass)                                                                        \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        OMBRIX_TEST_APPLICATION(app, argc, argv);                                                                      \
        TestClass tc;                                                                                                  \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

// The same, re-run under the shared stand-in first.
#define OMBRIX_STANDIN_APPLICATION_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        ombrixStandinReexec(argc, argv);                                                                               \
        OMBRIX_TEST_APPLICATION(app, argc, argv);                                                                      \
        TestClass tc;                                                                                                  \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }

#endif // TESTMAIN_H
