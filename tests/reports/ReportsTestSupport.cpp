#include "ReportsTestSupport.h"

#include "../support/TestSupport.h"
#include "reports/DataSetHelper.h"

#include <QtCore/QByteArray>

namespace ReportsTestSupportUnit {
// The document and the master keys live for the program: every test starts without.
const qarn::test::Registrar reset([] { ResetDataSetHelper(); });
} // namespace ReportsTestSupportUnit

void PublishQarnData(const char* xml)
{
    SetQarnData(ParseQarnData(QByteArray(xml)));
}

void PublishSections(const char* sections)
{
    PublishQarnData((QByteArray("<QarnDataStore><TQarnData>") + sections + "</TQarnData></QarnDataStore>").constData());
}

bool SameValue(const QVariant& actual, const QVariant& expected)
{
    if (actual.isValid() != expected.isValid())
        return false;
    return !actual.isValid() || (actual.typeId() == expected.typeId() && actual == expected);
}

QVariant ValueOf(TReportDataSet& dataSet, const QString& name)
{
    QVariant value;
    dataSet.GetValue(name, value);
    return value;
}
