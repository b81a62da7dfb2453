// The ZLT lodgment text: the return written line by line ("^", a tag, the value) by
// walking the tag map, stored in field 2348 for the lodgment to encrypt.
#pragma once

#include "core/ZltSpec.h"

#include "platform/TextError.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <initializer_list>

// What the lodgment text asks of the capital gains module, installed by the program; the
// default answers no schedule. TagMap gives the tag map PrepZlt walks ("ZLTTags"; a test
// may give a small one of its own).
struct TZltServices {
    std::function<bool()> BWScheduleRequired = [] { return false; };
    std::function<TExpList()> TagMap = [] { return GetZltSpec(QStringLiteral("ZLTTags")); };
};
TZltServices& ZltServices();

// An amount or digits value too long for its tag: cutting it would lodge another number.
class EZltValueTooLong : public ETextError {
public:
    using ETextError::ETextError;
};

// The list field that receives the text.
constexpr int ZltTextField = 2348;

// Replaces field 2348 with the text of the current return, built from the tag map.
void PrepZlt();
// The text of the current return built from spec (whose records the walk may change).
QString PrepZltEI(TExpList& spec);

// The one routine that makes a value line: "^", the tag and the value (or, without a tag,
// the value and the mark) and CR LF. The user's text never starts a line of its own:
// CR and LF are removed and "^" becomes a blank.
QString ZltValueLine(const QString& tag, const QString& value, const QString& mark = QString());
QString CleanZltValue(const QString& value);

bool IsScalarData(QChar dataType);
bool IsOneOf(const QString& text, const QStringList& list);
bool IsOneOf(int number, std::initializer_list<int> list);
// Field 275 is checked and the car-expense worksheet or one of grids 449, 450, 548, 452
// holds detail.
bool IsWREExists();
// A grid cell (inWorksheet false) or a worksheet value formatted by the record's type.
void FormatScalarData(QString& value, const TExpRecord& record, bool inWorksheet);
// The text of the grid whose record index points at; index leaves at the first record
// after its columns.
void FormatGridData(const TExpList& spec, size_t& index, bool withDisplayTexts, QString& text,
                    bool withContinuationMarks);
