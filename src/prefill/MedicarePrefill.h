// The Medicare benefit tax statement's rows in the net medical expenses table (field
// 500): the pre-fill applier places them, and the T5 screens place and take them out too.
#pragma once

#include <QtCore/QString>

class TSoapObject;

// Takes the placed rows (source "0") out of the table; the user's rows keep their order.
void ClearMedicareGridData();
// Appends a row per expense of every member, numbered from 1, and checks field 2455.
void PrefillMedicalExpense(const TSoapObject& medicareData);
// PrefillMedicalExpense over the stored statement; nothing without one.
void PrefillStoredMedicalExpense();
QString MedicareExpenseDescription(int number, const QString& givenName, const QString& serviceType);
