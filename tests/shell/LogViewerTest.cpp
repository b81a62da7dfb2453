// The log viewer shows the log as the log routines give it, and says when its earlier
// lines are left out.
#include "core/FileAccess.h"
#include "core/LogManager.h"
#include "shell/LogViewer.h"

#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>

namespace LogViewerTestUnit {

// Replaces the log with what write puts in it.
void RewriteLog(const std::function<void(QFile&)>& write)
{
    QFile file(GetLogFilePathAndName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    write(file);
}

} // namespace LogViewerTestUnit

TEST(LogViewer, ALogPastTheReadLimitShowsItsLastLinesUnderANote)
{
    using LogViewerTestUnit::RewriteLog;
    QByteArray kept;
    {
        QFile file(GetLogFilePathAndName());
        if (file.open(QIODevice::ReadOnly))
            kept = file.readAll();
    }
    const auto restore = qScopeGuard([&kept] { RewriteLog([&kept](QFile& file) { file.write(kept); }); });

    // Twice the limit, made sparse: the oldest line, zero bytes up to a line end, the newest lines.
    const QByteArray tail = "\nnewer\nnewest\n";
    RewriteLog([&tail](QFile& file) {
        file.write("the oldest line\n");
        ASSERT_TRUE(file.resize(2 * MaxLogFileBytes - tail.size()));
        ASSERT_TRUE(file.seek(file.size()));
        file.write(tail);
    });
    TLogViewerForm viewer;
    EXPECT_EQ(viewer.txtFilePath->text(), GetLogFilePathAndName());
    EXPECT_EQ(viewer.memLogMessages->toPlainText(),
              "Earlier lines of the log are not shown. The whole log is in the file named above.\nnewer\nnewest\n");

    // Within the limit, the whole log and no note.
    RewriteLog([](QFile& file) { file.write("the only line\n"); });
    viewer.LoadData();
    EXPECT_EQ(viewer.memLogMessages->toPlainText(), "the only line\n");
}
