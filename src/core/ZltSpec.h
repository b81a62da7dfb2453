// The ZLT tag map: which lodgment tag belongs to which return field, which columns a grid
// and which fields a worksheet schedule carries, and the kind and length of each value.
#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

struct TExpRecord {
    // Return field; inside a grid the 1-based column (0: none); on a grid or worksheet
    // header its list field; 0 on an end entry.
    int16_t FieldNumber = 0;
    QString TagStr;
    // First character of "mandatory", blank when absent; 'E' on a worksheet's end entry.
    QChar Mandatory = QLatin1Char(' ');
    // First character of "type", blank when absent; 'G' grid header, 'W' worksheet header.
    QChar DataType = QLatin1Char(' ');
    int16_t MaxLength = 0;
    int16_t ChildNodesCount = 0;
    QString CheckedValue;
    QString UnCheckedValue;
    QString DisplayText;
};

// The entries in document order. A caller may free entries as it walks (reset() leaves
// a null behind); freeing the list skips nulls.
using TExpList = std::vector<std::unique_ptr<TExpRecord>>;

// Reads the named tag specification (every caller passes "ZLTTags") afresh. Raises
// EResNotFound or EXMLError before any list exists, and EConvertError for a missing or
// malformed number that the format requires.
TExpList GetZltSpec(const QString& resourceName);
// Frees every remaining entry and leaves the list empty.
void FreeExpList(TExpList& list);
