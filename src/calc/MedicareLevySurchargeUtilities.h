// Helpers of the Medicare levy surcharge screens (item M2): the days entered, and the
// private patient hospital cover periods downloaded by pre-fill (field 972, five lines
// a period: insurer id, insurer name, membership number, start date, end date).
#pragma once

#include "QarnFramework/Common/RunTime.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

struct TM2DatesStatus {
    bool IsFullYear = false;
    int TotalDays = 0;
};

struct TDates {
    TDateTime StartDate = 0;
    TDateTime EndDate = 0;
};

// True for an empty text or a whole number below 365; a text that is no whole number
// counts as nothing entered.
bool DaysEnteredIsLessThanFullYear(const QString& text);
bool HasTargetRemainder(int index, int remainder);
// The list's line as a row of the marked-up label: the label in the emphasised style
// at the left margin, the value at position 150.
QString GetFormattedFieldInformation(const QString& label, const QStringList& list, int line);
// The downloaded cover periods as label rows for display. The downloaded values are
// outside text: a label passes its own escape routine so that none of them reads as markup.
using TShowAsText = std::function<QString(const QString&)>;
QStringList GetDownloadedMedicareLevySurchargeData(const TShowAsText& showAsText = {});
// The days of the income year covered by the downloaded periods.
std::unique_ptr<TM2DatesStatus> CheckValidGetDays();
