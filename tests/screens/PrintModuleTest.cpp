/*
 * Checks that loading a print module gives either the module or an error that names the cause, and
 * that repeated loads of the built module hand out the same object.
 */
#include "screens/reports/PrintModule.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

TEST(PrintModule, WhatIsNoPrintModuleIsRefusedWithTheLoadersReason)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("libqarn_print.so"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    struct TCase {
        QString fileName;
        const char* reason;
    };
    // The cases fail at different points: no file, a file that is no library, and a real library
    // whose refusal names qarnPrintModule.
    for (const TCase& c : {TCase{dir.filePath(QStringLiteral("missing.so")), "missing.so"},
                           TCase{text, "libqarn_print.so"}, TCase{QStringLiteral("libm.so.6"), "qarnPrintModule"}}) {
        const TPrintModuleLoad load = LoadPrintModule(c.fileName);
        EXPECT_EQ(load.Module, nullptr) << c.reason;
        EXPECT_TRUE(load.Error.contains(QLatin1String(c.reason))) << load.Error.toStdString();
    }
}

TEST(PrintModule, TheBuiltModuleIsFoundAndLoadedOnce)
{
    const TPrintModule* module = LoadedPrintModule();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(&PrintModule(), module);
    // The addresses are compared, so an equal second copy would fail.
    EXPECT_EQ(LoadPrintModule(PrintModulePaths().constLast()).Module, module);
}
