// The business industry code list, read once per run from the resource "ANZSIC": each
// description with its numeric code, sorted by description.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

struct TIndustryCode {
    QString Description;
    int Code = 0;
};

// Builds the list once; later calls do nothing.
void InitialiseItemsBusinessAct();
// The list (empty until InitialiseItemsBusinessAct).
const QList<TIndustryCode>& ItemsBusinessAct();
// Frees the list at the end of the run; the next InitialiseItemsBusinessAct reads it again.
void FreeItemsBusinessAct();

// The code of the first entry whose description equals description, letter case
// ignored; false when there is none.
bool IndustryCodeOfDescription(const QString& description, int& code);
// The description of the first entry with the code; false (description unchanged) when
// there is none.
bool IndustryDescriptionOfCode(int code, QString& description);
