// The pre-fill sweep's empty lists: a list segment present without an entry, in every segment.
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

namespace PrefillSweepEmptyListTestUnit {

// Whether the full answer's segment is a list: entries of one element name.
bool IsList(const QString& name)
{
    pugi::xml_document doc;
    const QByteArray bytes = FixtureText().toUtf8();
    doc.load_buffer(bytes.constData(), size_t(bytes.size()));
    const pugi::xml_node segment = doc.child("ITRData").child(name.toUtf8().constData());
    int entries = 0;
    for (pugi::xml_node n = segment.first_child(); n; n = n.next_sibling(), ++entries)
        if (qstrcmp(n.name(), segment.first_child().name()) != 0)
            return false;
    return entries >= 2;
}

// The statuses the walk recorded, by item id, other than none.
QMap<QString, int> RecordedStatuses()
{
    QMap<QString, int> statuses;
    const std::unique_ptr<TQarnXMLResource> config = getXMLScreenConfig();
    for (const TQarnXMLNode& item : config->FindNode(QStringLiteral("Prefill")).Children(QStringLiteral("DataItem"))) {
        const QString status = item.Attribute(QStringLiteral("prefillStatus"));
        if (!status.isEmpty() && status != QLatin1String("0"))
            statuses.insert(item.Attribute(QStringLiteral("id")), status.toInt());
    }
    return statuses;
}

} // namespace PrefillSweepEmptyListTestUnit

using namespace PrefillSweepEmptyListTestUnit;

// A list the answer carries without an entry is no data, first time and after data came:
// the section says "No data available", and the rows of the earlier download go.
TEST_P(PrefillSweepTest, AnEmptyListIsNoData)
{
    const QString name = QLatin1String(GetParam());
    if (!IsList(name))
        return;
    const TSegment segment = SegmentOf(name);
    const QString empty = QStringLiteral("<%1></%1>").arg(name) + segment.Twin;
    Download(empty);
    EXPECT_EQ(RecordedStatuses(), (QMap<QString, int>{})) << "first download";
    Download(segment.Text + segment.Twin);
    Download(empty);
    // Individual non-business payment summaries keep the earlier ones for an empty list
    // when there was an answer before (no updated data): their own rule.
    const QMap<QString, int> kept = DiffersOnPurpose(name, "an empty list after data")
                                        ? QMap<QString, int>{{QStringLiteral("DINB"), 2}}
                                        : QMap<QString, int>{};
    EXPECT_EQ(RecordedStatuses(), kept) << "after a download with data";
    if (kept.isEmpty()) {
        EXPECT_TRUE(PlacedGrids().isEmpty()) << "the earlier rows go";
    }
}

