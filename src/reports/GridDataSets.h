// The 79 grid data sets as one table: user name "Grid" + Name + "DS", the list field
// they read, the cells of one stored row (the stride), the worksheet element of the
// export (none for 16), the exposed columns and the default kind of a value. A column
// whose kind differs from the default is an exception name, matched with its letter
// case; any other name, exposed or not, reads with the default kind.
#pragma once

#include "reports/GridBase.h"

#include <QtCore/QString>

#include <span>
#include <utility>
#include <vector>

namespace ReportData {

enum class TGridValueKind : char { Text = 'T', Number = 'N', Date = 'D' };

struct TGridMember {
    const char* Name;  // "448", "894A"
    int Field;
    int CellsARow;
    const char* WorksheetElement; // nullptr: never exported
    // "Name=indexK|..." in the member's order, K the kind letter (T, N, D).
    const char* Columns;
    TGridValueKind DefaultKind;
};

std::span<const TGridMember> GridMembers();
// The member whose component name ("Grid448", "Grid894A") is given; nullptr for none.
const TGridMember* FindGridMember(const QString& component);

// One member: a value never raises. An empty date cell gives the empty text, a date or
// number cell that does not read gives the raw text or 0 with a DEBUG line.
class TGridDataSet final : public TGridBase {
public:
    explicit TGridDataSet(const TGridMember& member);
    const TGridMember& Member() const { return FMember; }
    // The component name on the report form ("Grid448").
    QString ComponentName() const;
    void GetValue(const QString& varName, QVariant& value) override;
    // The kind of a requested name.
    TGridValueKind KindOf(const QString& varName) const;

private:
    const TGridMember& FMember;
    std::vector<std::pair<QString, TGridValueKind>> FExceptions;
};

// The rollover export of one grid: the member of that component name bound to its
// field and appended under node; nothing for an unknown name or a member without a
// worksheet element.
void AddReportGridXMLNode(const QString& component, pugi::xml_node node);

} // namespace ReportData
