// The pre-fill sweep's malformed amounts: blank, without a value, not a number, in every segment.
#include "PrefillSweep.h"

#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "../support/ScriptedDialogs.h"
#include "../support/TestSupport.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

using namespace PrefillSweepUnit;
using QarnAgency::TAgencyOperation;
using qarn::test::Dialogs;
using ScreenFixtureUnit::FillPersonalDetails;

namespace PrefillSweepMalformedTestUnit {

// The segment with every amount (a value with cents) made malformed the one way.
QString Malformed(const QString& segment, int way)
{
    static const QRegularExpression amount(QStringLiteral("<(\\w+)><Value>-?\\d+\\.\\d\\d</Value></\\1>"));
    QString text = segment;
    QRegularExpressionMatch m;
    qsizetype from = 0;
    while ((m = amount.match(text, from)).hasMatch()) {
        const QString member = m.captured(1);
        const QString made = way == 0   ? QStringLiteral("<%1><Value></Value></%1>").arg(member)
                             : way == 1 ? QStringLiteral("<%1></%1>").arg(member)
                                        : QStringLiteral("<%1><Value>n/a</Value></%1>").arg(member);
        text.replace(m.capturedStart(), m.capturedLength(), made);
        from = m.capturedStart() + made.size();
    }
    return text;
}

} // namespace PrefillSweepMalformedTestUnit

using namespace PrefillSweepMalformedTestUnit;

// A downloaded amount that is blank, has no value or is no number fails its section's
// apply; the lodgment then goes ahead, or says why it cannot: never nothing at all.
TEST_P(PrefillSweepTest, AMalformedAmountNeverStopsTheLodgmentSilently)
{
    const TSegment segment = SegmentOf(QLatin1String(GetParam()));
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way == 0 ? "blank" : way == 1 ? "no value" : "not a number");
        const QString members = Malformed(segment.Text, way);
        if (members == segment.Text)
            return; // no amount in this segment
        qarn::test::ResetCoreState();
        FillPersonalDetails();
        SetLodgerDetails();
        try {
            Download(members + segment.Twin);
        } catch (const std::exception&) {
            // The answer's reader refuses it whole (an amount that is no number): the
            // request step reports that, and nothing reaches the return.
            continue;
        }
        Dialogs().Reset();
        Agency()->Reset();
        Global::SetPageIndex(PasswordLodgePage);
        TLodgeScreen screen;
        screen.Page = PasswordLodgePage;
        screen.Password = QStringLiteral("ABCDEF0123456789");
        screen.IsShown = [] { return Global::PageIndex() == PasswordLodgePage; };
        RunLodgeAction(screen);
        const bool lodged = Agency()->Requests(TAgencyOperation::Lodge).size() == 1;
        EXPECT_TRUE(lodged || !Dialogs().Shown().isEmpty()) << "neither lodged nor told why";
        EXPECT_TRUE(lodged) << Texts().join(QLatin1Char('\n')).toStdString();
    }
}

