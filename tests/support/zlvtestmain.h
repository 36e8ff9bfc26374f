/*
 * Supplies main() for test programs, with or without a GUI. The sandbox is declared before the
 * application object, so the environment is already redirected when Qt first reads it. As locals
 * are destroyed in reverse order, the temporary home outlives both the test object and the
 * application. The result of qExec becomes the exit code.
 */
#ifndef ZLVTESTMAIN_H
#define ZLVTESTMAIN_H

#include "testsandbox.h"
#include "testwaits.h"

#include <QApplication>
#include <QCoreApplication>
#include <QtTest>

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, but the user folders are sandboxed first.
#define ZLV_TEST_MAIN(TestObject)                                   \
    int main(int argc, char** argv)                                 \
    {                                                               \
        zlvtest::UserFolderSandbox sandbox;                         \
        QApplication app(argc, argv);                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                    \
        TestObject tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return QTest::qExec(&tc, argc, argv);                       \
    }

// Builds only a QCoreApplication, so it suits tests that need no widgets, pixmaps or other GUI
// classes.
#define ZLV_TEST_GUILESS_MAIN(TestObject)                           \
    int main(int argc, char** argv)                                 \
    {                                                               \
        zlvtest::UserFolderSandbox sandbox;                         \
        QCoreApplication app(argc, argv);                           \
        TestObject tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return QTest::qExec(&tc, argc, argv);                       \
    }

#endif // ZLVTESTMAIN_H
