// The schedule of answers sent as additional information (list field 541) with a claim
// for the undeducted purchase price of an Australian pension or annuity, built from the
// questions of worksheet kind 1486.
#pragma once

#include <QtCore/QString>

// Opens worksheet 0 of kind 1486, builds the schedule into 541 (or clears 541 when the
// worksheet is empty), closes it again, and clears 2237 when 541 is then empty.
void ProcessUPPAusPensionWorksheet();
// Every answer field of the open worksheet (711-749, 1100-1123) shows nothing.
bool worksheetEmpty();
// The field's value (an entered zero as its raw value) as "0.00".
void getMoneyFromField(int field, QString& text);

// The answer texts of questions 8 to 23 from the open worksheet.
QString GetDataQ8();
QString GetDataQ9();
QString GetDataQ10();
QString GetDataQ11();
QString GetDataQ12();
QString GetDataQ13();
QString GetDataQ14();
QString GetDataQ15();
QString GetDataQ16();
QString GetDataQ17();
QString GetDataQ18();
QString GetDataQ19();
QString GetDataQ20();
QString GetDataQ21();
QString GetDataQ22();
QString GetDataQ23();
