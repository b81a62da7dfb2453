// The fixed lists of the personal-details and income screens: titles, countries and
// occupations, and two small look-ups over XML elements that the occupation and help
// routines share.
#pragma once

#include "core/XMLResource.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// Titles --------------------------------------------------------------------------------

constexpr int TitleCount = 122;

// Clears list and adds the 122 long names (longNames) or codes, in table order.
void GetTitleStrings(QStringList& list, bool longNames);
// The long name and code of entry index; both empty for -1 (or any index outside the table).
void GetTitle(int index, QString& longName, QString& code);
// The first entry whose code equals code exactly (case counts); -1 when none. A common
// title is found among the first five.
int GetTitleIndex(const QString& code);
// The first index from 5 on with the same code as entry index (the title's place in the
// alphabetical part of the list); index itself when there is none.
int ReturnIndexIfCommonTitles(int index);
// The title combo box's form: fills comboItems with the 122 long names and gives the
// index of the title whose code field 6 holds; a common title gives its later place in
// the alphabetical part ("MR" 82, "DR" 41); -1 when field 6 holds no known code.
int GetTitleIndex(QStringList& comboItems);

// Countries -----------------------------------------------------------------------------

// Appends the display names of the resource "COUNTRY_NAMES" to list, without clearing it.
void LoadCountryList(QStringList& list);

// Occupations ---------------------------------------------------------------------------

// True when code is an occupation code of the resource "OccupationCodes": the code of an
// occupation without specialisations, or one listed under an occupation's codes.
bool OccupactionCodeIsValid(const QString& code);
// The help topics of an occupation: key is the occupation name, "|" and the
// specialisation name (no "|": no specialisation). No list (nullopt) for an empty key;
// an empty list when the occupation has no help topics. The code is not used.
std::optional<QStringList> GetHelpCode(int code, const QString& key);
// The help topics of the occupation in field 587 with the specialisation in field 2299.
std::optional<QStringList> GetHelpCode();

// XML look-ups --------------------------------------------------------------------------

// The first child of node whose node name equals name exactly; nil when none.
TQarnXMLNode GetNodeByName(const TQarnXMLNode& node, const QString& name);
// The first child of node whose attribute attributeName equals value (a child without
// the attribute never matches); nil when none.
TQarnXMLNode GetNodeByAttribute(const TQarnXMLNode& node, const QString& attributeName, const QString& value);
