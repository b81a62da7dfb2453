// Reads of stored worksheet records that leave the scratch fields alone, so that they
// are safe while a worksheet is open.
#pragma once

#include <QtCore/QString>

// The number stored for the field in record number of the kind; false when the record
// holds no number for it.
bool StoredWorksheetNumber(int kind, int number, int field, double& value);
// The text stored for the field in record number of the kind; empty when none.
QString StoredWorksheetText(int kind, int number, int field);
