// The report data document: the return snapshot as XML, published by the print job
// before its templates are prepared and read by the section and collection data sets at
// every value request (nothing is cached). Beside it the four master keys, which carry
// the current master record's key to its detail data set from one walk, report and
// print job to the next. Main thread only.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <pugixml.hpp>

#include <memory>

// Replaces the published document (nullptr publishes none).
void SetQarnData(std::shared_ptr<pugi::xml_document> document);
// The published document; nullptr before the first print job.
std::shared_ptr<pugi::xml_document> GetQarnData();
// The "TQarnData" element of the published document; a null node when there is none.
pugi::xml_node QarnDataElement();

// A document read from text as every XML of the program is: no document type, no
// entities beyond the predefined ones. nullptr for text that is no document.
std::shared_ptr<pugi::xml_document> ParseQarnData(const QByteArray& utf8);

struct TMasterKeys {
    QString DepreciationRentalWorksheetID;
    QString BusinessDeductionPPControlBandId;
    QString BusinessDeductionNPPControlBandId;
    QString DeductionforPPQControlBandId;
};
TMasterKeys& MasterKeys();

// Drops the document and empties the keys (the end of the program, and tests).
void ResetDataSetHelper();

// A field element's text as its "type" attribute says: TQarnDoubleField a double (0 for
// empty or unreadable text), TQarnBooleanField a bool ("True"/"False" in any case or a
// number; true for empty or unreadable text), TQarnDateTimeField the day number as a
// short date text ("30/12/1899" for empty text); any other or no type the text itself.
QVariant FieldElementValue(pugi::xml_node element);
