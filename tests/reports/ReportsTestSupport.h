// Small report data documents for the data-set tests.
#pragma once

#include "reports/ReportDataSet.h"

#include <QtCore/QVariant>

// Publishes the text (a whole document) as the report data document.
void PublishQarnData(const char* xml);
// Wraps sections in <QarnDataStore><TQarnData>...</TQarnData></QarnDataStore>.
void PublishSections(const char* sections);

// The same kind and value.
bool SameValue(const QVariant& actual, const QVariant& expected);

// The data set's answer for name, starting from a null value.
QVariant ValueOf(TReportDataSet& dataSet, const QString& name);
