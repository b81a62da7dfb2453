/*
 * Holds the numbered fields as an array of typed cells and offers get, set, test and clear
 * functions for each kind. A field setter finds its cell with FieldRecord, asks Takes whether the
 * declared or held kind allows the write, and then changes the cell, in part through the
 * SetDataRec functions, which work on worksheet records too. CreateFields must come before any use
 * and InitFields then fills in the defaults; without a store, reads give empty values and writes
 * do nothing. The cell's payload bytes are shared between kinds, so DataType has to be checked
 * before they are read.
 */
#include "core/FieldStore.h"

#include "core/FieldCatalogue.h"
#include "core/FieldKindReport.h"
#include "core/Globals.h"
#include "core/LogManager.h"
#include "core/MessageDlg.h"
#include "core/MoneyMath.h"
#include "core/SingleByteText.h"
#include "core/WorksheetStore.h"

#include <QtCore/QVariant>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>

// Setters raise it when a write alters a value; nothing in this file lowers it again.
bool DataChanged = false;
// These flags and the next ones are not cells; FreeFields resets them separately, even when there
// is no store.
std::array<bool, 4> CarExpenseMethodFlags{};
std::array<bool, 5> SelfEducationCategoryFlags{};

const QString DataExistsQuestion = QStringLiteral(
    "Data exists for this item.\r\n\r\nAre you sure you want to delete it?\r\n\r\n"
    "If you select 'Yes' all data for this item will be lost. If you select 'No' you will move to the "
    "next item or section within this item, and all data for this item will remain.");

namespace FieldStoreUnit {

// Null until CreateFields and again after DestroyFields. Field f sits at index f - 1.
std::unique_ptr<TDataArray> store;

// All empty texts share one block.
const std::shared_ptr<const QByteArray>& EmptyText()
{
    // Sharing works because the bytes are const: a new text gets a block of its own instead of
    // changing this one.
    static const std::shared_ptr<const QByteArray> empty = std::make_shared<const QByteArray>();
    return empty;
}

bool IsNumberKind(TDataType kind)
{
    return kind == dtNumeric || kind == dtCurrency || kind == dtCurrencyCnt;
}

bool IsTextKind(TDataType kind)
{
    return kind == dtString || kind == dtSmallStr;
}

TWrongKindReporter& Reporter()
{
    // Made on first use, so a reporter can be installed even while other files' globals are being
    // set up.
    static TWrongKindReporter reporter;
    return reporter;
}

// The worksheet kind the shown page's scratch declarations belong to; 0 when none.
int shownWorksheetKind = 0;

// One slot for each field number, field f at index f - 1. Slots of scratch fields count only while
// the worksheet kinds match; DeclaredFieldKind checks that.
std::array<TDataType, MaxFieldNumber>& ShownKinds()
{
    static std::array<TDataType, MaxFieldNumber> kinds{};
    return kinds;
}

bool SameFamily(TDataType a, TDataType b)
{
    // Number kinds stand in for each other, and so do the two text kinds: a currency write fits a
    // dtNumeric cell, and a text may move between dtSmallStr and dtString as its length changes.
    return a == b || (IsNumberKind(a) && IsNumberKind(b)) || (IsTextKind(a) && IsTextKind(b));
}

void ReportWrongKind(int field, TDataType kind, TDataType written)
{
    // Logged first, so the entry exists even if the reporter does not return normally.
    WriteLog(TLogMessageType::ERROR, TLogFunctionalArea::GENERAL,
             QStringLiteral("Field %1 is a %2 field; a %3 write was refused")
                 .arg(field)
                 .arg(FieldKindName(kind), FieldKindName(written)));
    // Calling an empty std::function would throw, hence the test.
    if (Reporter())
        Reporter()(field, kind, written);
}

// Whether a write through the accessor of `written` fits the field: the kind the
// catalogue or the shown page declares for it, else the kind its cell holds (an empty
// cell takes any). A misfit is reported. A cell holding another kind than the declared
// one (left so by an earlier version, or read so from a file) takes the declared kind.
bool Takes(int field, TDataRecord& cell, TDataType written)
{
    const TDataType declared = DeclaredFieldKind(field);
    if (declared != dtNone) {
        // The declaration decides, not the cell: field 380 is declared a list, so an amount is
        // refused even if its cell happens to hold a number.
        if (!SameFamily(declared, written)) {
            ReportWrongKind(field, declared, written);
            return false;
        }
        // The old content is dropped and the cell becomes empty, so that the setter which follows
        // gives it the right kind. If field 380 held a number, SetFieldLst would start from a
        // fresh cell here.
        if (cell.DataType != dtNone && !SameFamily(cell.DataType, declared))
            cell = TDataRecord();
        return true;
    }
    if (cell.DataType == dtNone || SameFamily(cell.DataType, written))
        return true;
    ReportWrongKind(field, cell.DataType, written);
    return false;
}

// Fields 9/10, 17/18, 19/20, 33/34 and 132/133 .. 142/143 are radio pairs.
int RadioPartner(int field)
{
    switch (field) {
    case 9: return 10;
    case 10: return 9;
    case 17: return 18;
    case 18: return 17;
    case 19: return 20;
    case 20: return 19;
    case 33: return 34;
    case 34: return 33;
    default: break;
    }
    // The even number comes first in each pair: 132 gives 133 and 143 gives 142. The result 0 can
    // mean "no partner" because field numbers start at 1.
    if (field >= 132 && field <= 143)
        return field % 2 == 0 ? field + 1 : field - 1;
    return 0;
}

double CellNumber(const TDataRecord& cell)
{
    // A cell of another kind counts as 0, so that its payload bytes are not read as a double.
    return IsNumberKind(cell.DataType) ? cell.Value() : 0.0;
}

QString ListText(const QStringList& list)
{
    QString text;
    for (const QString& line : list) {
        // The last line gets a line feed too: "a" and "b" give "a\nb\n", while GetFieldLstAsStr
        // gives "a\nb".
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

bool DataExistsInSection(const QList<int>& fields)
{
    for (int field : fields) {
        // Two fields have a looser idea of empty than IsNULL: field 2714 counts as data from a
        // sixth list entry on, and field 2682 does not count when it holds the entered zero.
        if (field == 2714) {
            const QStringList* list = GetFieldLst(field);
            if (list && list->size() > 5)
                return true;
        } else if (field == 2682) {
            if (IsNotNULL(field) && GetFieldVal(field) != EnteredZero)
                return true;
        } else if (IsNotNULL(field)) {
            return true;
        }
    }
    return false;
}

// The question and its answer in the log; anything but Yes keeps the data.
bool ConfirmClearing(const QString& question)
{
    const bool confirmed =
        qarnMessageDlg(question, mtWarning, mbYesNo, false, false, QStringLiteral("Warning"), 0) == mrYes;
    WriteDataExists(confirmed);
    return confirmed;
}

void ClearEach(const QList<int>& fields)
{
    for (int field : fields)
        ClearField(field);
}

} // namespace FieldStoreUnit

void InstallWrongKindReporter(TWrongKindReporter reporter)
{
    FieldStoreUnit::Reporter() = std::move(reporter);
}

void DeclareShownFieldKinds(const std::vector<std::pair<int, TDataType>>& kinds)
{
    // Emptied first, so the declarations of the previous page do not linger. When a field is named
    // twice, the later entry wins. Invalid numbers are skipped because they would index outside
    // the array. The bound worksheet kind is left alone; BindShownScratchKinds sets it.
    FieldStoreUnit::ShownKinds().fill(dtNone);
    for (const auto& [field, kind] : kinds)
        if (ValidFieldTag(field))
            FieldStoreUnit::ShownKinds()[size_t(field - 1)] = kind;
}

void ForgetShownFieldKinds()
{
    FieldStoreUnit::ShownKinds().fill(dtNone);
    FieldStoreUnit::shownWorksheetKind = 0;
}

void BindShownScratchKinds(int worksheetKind)
{
    FieldStoreUnit::shownWorksheetKind = worksheetKind;
}

TDataType DeclaredFieldKind(int field)
{
    if (!ValidFieldTag(field))
        return dtNone;
    const bool scratch = (field >= ScratchFirstRange[0] && field <= ScratchFirstRange[1])
        || (field >= ScratchSecondRange[0] && field <= ScratchSecondRange[1]);
    // Tested before either source of kinds is asked. The comparison with 0 is needed because 0
    // means "none" on both sides: with no worksheet open and none bound, the two would be equal
    // and the page's scratch declarations would wrongly apply.
    if (scratch && (OpenWorksheetKind == 0 || OpenWorksheetKind != FieldStoreUnit::shownWorksheetKind))
        return dtNone;
    const TDataType fixed = CatalogueFieldKind(field);
    return fixed != dtNone ? fixed : FieldStoreUnit::ShownKinds()[size_t(field - 1)];
}

QString FieldKindName(TDataType kind)
{
    switch (kind) {
    case dtNone: return QStringLiteral("empty");
    case dtNumeric: return QStringLiteral("number");
    case dtCurrency: return QStringLiteral("currency");
    case dtCurrencyCnt: return QStringLiteral("amount with cents");
    case dtString: return QStringLiteral("text");
    case dtSmallStr: return QStringLiteral("short text");
    case dtCheckBox: return QStringLiteral("check box");
    case dtList: return QStringLiteral("list");
    case dtWorksheet: return QStringLiteral("worksheet");
    }
    // Reached by a value outside the enum, which FromImage can produce because it takes the kind
    // byte as it finds it.
    return QStringLiteral("kind %1").arg(int(kind));
}

// TDataRecord ---------------------------------------------------------------------------

double TDataRecord::Value() const
{
    double value;
    // Copied bytewise, since the payload is a byte array and need not be aligned for a double.
    // Meaningful for the number kinds alone; a short text or a tick uses the same bytes.
    std::memcpy(&value, Payload.data(), sizeof value);
    return value;
}

void TDataRecord::SetValue(double value)
{
    std::memcpy(Payload.data(), &value, sizeof value);
}

QByteArray TDataRecord::STxt() const
{
    // Byte 0 is the length, the characters follow. The limit keeps a length byte read from a file
    // from reaching past the text area.
    const int length = std::min<int>(Payload[0], SmallStrCapacity);
    return QByteArray(reinterpret_cast<const char*>(Payload.data() + 1), length);
}

void TDataRecord::SetSTxt(const QByteArray& text)
{
    const int length = std::min<int>(int(text.size()), SmallStrCapacity);
    // Clearing the whole payload removes the rest of a longer earlier text, so equal texts give
    // equal images.
    Payload.fill(0);
    Payload[0] = uint8_t(length);
    std::memcpy(Payload.data() + 1, text.constData(), size_t(length));
}

bool TDataRecord::Checked() const
{
    return Payload[0] != 0;
}

void TDataRecord::SetChecked(bool checked)
{
    // Writes byte 0 alone: byte 1 holds EType, which therefore survives ticking and clearing.
    Payload[0] = checked ? 1 : 0;
}

uint8_t TDataRecord::EType() const
{
    return Payload[1];
}

void TDataRecord::SetEType(uint8_t value)
{
    Payload[1] = value;
}

QByteArray TDataRecord::Image() const
{
    // The image is the two kind bytes followed by the payload. For dtString, dtList and
    // dtWorksheet it carries the kind but not the content, which lives behind a pointer.
    QByteArray image(ImageSize, '\0');
    image[0] = char(DataType);
    image[1] = char(Redundant);
    std::memcpy(image.data() + 2, Payload.data(), Payload.size());
    // A reference means nothing outside this run.
    if (DataType == dtString || DataType == dtList || DataType == dtWorksheet)
        std::memset(image.data() + 2, 0, 4);
    return image;
}

TDataRecord TDataRecord::FromImage(const char* image)
{
    TDataRecord cell;
    cell.DataType = TDataType(uint8_t(image[0]));
    cell.Redundant = TDataType(uint8_t(image[1]));
    // The caller must supply ImageSize bytes. Text, List and Worksheet stay null, so a dtString
    // cell read this way gives an empty text until its content is set.
    std::memcpy(cell.Payload.data(), image + 2, cell.Payload.size());
    return cell;
}

QByteArray TWorksheetRec::Image() const
{
    // Layout: number in bytes 0 and 1, field in bytes 2 to 5, both little-endian, and the cell
    // from byte 6. Number 1 with field 1199 begins 01 00 AF 04 00 00. FromImage must mirror any
    // change here.
    QByteArray image(ImageSize, '\0');
    const uint16_t number = qToLittleEndian(Number);
    const int32_t field = qToLittleEndian(Field);
    std::memcpy(image.data(), &number, 2);
    std::memcpy(image.data() + 2, &field, 4);
    const QByteArray cell = Cell.Image();
    std::memcpy(image.data() + 6, cell.constData(), TDataRecord::ImageSize);
    return image;
}

TWorksheetRec TWorksheetRec::FromImage(const char* image)
{
    TWorksheetRec rec;
    uint16_t number;
    int32_t field;
    std::memcpy(&number, image, 2);
    std::memcpy(&field, image + 2, 4);
    rec.Number = qFromLittleEndian(number);
    rec.Field = qFromLittleEndian(field);
    rec.Cell = TDataRecord::FromImage(image + 6);
    return rec;
}

// The store -----------------------------------------------------------------------------

PDataArray FieldsArray()
{
    return FieldStoreUnit::store.get();
}

TDataRecord* FieldRecord(int field)
{
    // The one gate to the cells for the field functions: they rely on nullptr for a missing store
    // or a number out of range. The pointer is valid until DestroyFields.
    if (!FieldStoreUnit::store || !ValidFieldTag(field))
        return nullptr;
    return &(*FieldStoreUnit::store)[size_t(field - 1)];
}

void CreateFields()
{
    // A second call keeps the existing cells and their data.
    if (!FieldStoreUnit::store)
        FieldStoreUnit::store = std::make_unique<TDataArray>();
}

void InitFields()
{
    if (!FieldStoreUnit::store)
        return;
    // Of the radio pairs, ticking 9, 19, 33 and 142 also clears 10, 20, 34 and 143. The defaults
    // go through the ordinary setters, so DataChanged can be set when this function returns.
    for (int field : {9, 19, 30, 33, 142, 178, 181, 184, 193})
        SetFieldChecked(field);
    // Writing 0 to an empty cell makes it a currency cell without setting DataChanged.
    for (int field : {2450, 2451, 2452, 2453, 2847})
        SetFieldVal(field, 0);
    SetFieldStr(TaxAgentNumberField, QStringLiteral("11110047"));
    // Unlike 0, a value of -1 counts as data for IsNULL.
    SetFieldVal(514, -1);
    SetFieldUnchecked(2215);
    SetFieldUnchecked(2577);
    if (CGTModuleActive) {
        SetFieldStr(TaxAgentNumberField, QStringLiteral("11110047"));
        SetFieldVal(514, -1);
        // The capital gains program keeps a number of its own in the occupation's text
        // field: its kind is set with it, not changed by a write.
        ReinitialiseField(OccupationNameField, dtCurrency);
        SetFieldVal(OccupationNameField, -1);
    }
    SetFieldChecked(2363);
    for (int field : {2608, 2676, 2680, 2682, 2684, 2685, 89, 2686, 2687, 2688, 2689, 2690, 2691, 2692, 2699,
                      2700, 2701, 2704, 2705, 2706, 2708})
        SetFieldVal(field, 0);
}

void FreeFields(bool resetKinds)
{
    CarExpenseMethodFlags.fill(false);
    SelfEducationCategoryFlags.fill(false);
    if (!FieldStoreUnit::store)
        return;
    // The open worksheet's payloads belong to its records.
    ClearFieldMaps();
    // ClearField alone leaves numbers, short texts and check boxes with their kind. With
    // resetKinds the cells become new, so an undeclared field can then take a first write of any
    // kind.
    for (int field = 1; field <= MaxFieldNumber; ++field) {
        ClearField(field);
        if (resetKinds)
            *FieldRecord(field) = TDataRecord();
    }
}

void DestroyFields()
{
    // Comes first because the open worksheet's maps have to be cleared while the cells still
    // exist.
    FreeFields(false);
    FieldStoreUnit::store.reset();
}

bool ValidFieldTag(int field)
{
    return field >= 1 && field <= MaxFieldNumber;
}

TDataType FieldType(int field)
{
    const TDataRecord* cell = FieldRecord(field);
    return cell ? cell->DataType : dtNone;
}

void InitDataRec(TDataRecord& cell, TDataType kind)
{
    // Text and List are released, but the payload bytes stay as they were. ReinitialiseField
    // starts from a new cell instead.
    if (cell.DataType == dtString)
        cell.Text.reset();
    else if (cell.DataType == dtList)
        cell.List.reset();
    cell.DataType = kind;
    // A text cell gets the shared empty block; a list cell stays without a list until
    // SetDataRecLst supplies one.
    if (kind == dtString)
        cell.Text = FieldStoreUnit::EmptyText();
    else if (kind == dtList)
        cell.List.reset();
}

void InitField(int field, TDataType kind)
{
    if (TDataRecord* cell = FieldRecord(field))
        InitDataRec(*cell, kind);
}

void ReinitialiseField(int field, TDataType kind)
{
    TDataRecord* cell = FieldRecord(field);
    if (!cell)
        return;
    *cell = TDataRecord();
    cell->DataType = kind;
    // Sets the second kind byte too, which InitDataRec does not; Image writes both.
    cell->Redundant = kind;
}

void ClearDataRecord(TDataRecord& cell)
{
    // Cells with content behind a pointer release it and become dtNone, while the others keep
    // their kind with an emptied payload. So an undeclared field that held a long text accepts an
    // amount after clearing, but one that held a short text still refuses it.
    switch (cell.DataType) {
    case dtString:
        if (cell.Text) {
            cell.Text.reset();
            cell.DataType = dtNone;
        }
        break;
    case dtSmallStr:
        cell.SetSTxt(QByteArray());
        break;
    case dtCheckBox:
        cell.SetChecked(false);
        break;
    case dtList:
        // A list shared with an open worksheet's record stays intact for the record.
        if (cell.List) {
            cell.List.reset();
            cell.DataType = dtNone;
        }
        break;
    case dtWorksheet:
        if (cell.Worksheet) {
            cell.Worksheet.reset();
            cell.DataType = dtNone;
        }
        break;
    case dtNone:
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        cell.SetValue(0.0);
        break;
    }
}

void ClearField(int field)
{
    if (TDataRecord* cell = FieldRecord(field))
        ClearDataRecord(*cell);
}

// Numbers -------------------------------------------------------------------------------

void SetDataRecVal(TDataRecord& cell, double value)
{
    if (cell.DataType == dtNone) {
        // The value starts at 0, so the comparison below sees a change for 5 but none for 0.
        cell.DataType = dtCurrency;
        cell.SetValue(0.0);
    }
    // Leaves a cell of another kind alone without a report; SetFieldVal has already had Takes
    // report it.
    if (!FieldStoreUnit::IsNumberKind(cell.DataType))
        return;
    if (cell.Value() != value)
        DataChanged = true;
    cell.SetValue(value);
}

void SetFieldVal(int field, double value)
{
    // dtCurrency stands for the whole number family here, and a dtNumeric cell keeps its own kind.
    if (TDataRecord* cell = FieldRecord(field); cell && FieldStoreUnit::Takes(field, *cell, dtCurrency))
        SetDataRecVal(*cell, value);
}

void SetFieldNum(int field, int value)
{
    SetFieldVal(field, double(value));
}

double GetDataRecVal(const TDataRecord& cell, bool zeroSmallValues)
{
    const double value = FieldStoreUnit::CellNumber(cell);
    return zeroSmallValues ? WithoutEnteredZero(value) : value;
}

// 0.004 becomes 0; 0.005, negative values and real amounts pass unchanged.
double WithoutEnteredZero(double value) { return value > 0.0 && value < 0.005 ? 0.0 : value; }

double GetFieldVal(int field, bool zeroSmallValues)
{
    const TDataRecord* cell = FieldRecord(field);
    return cell ? GetDataRecVal(*cell, zeroSmallValues) : 0.0;
}

int64_t GetFieldNum(int field)
{
    return MoneyMath::Round(GetFieldVal(field, false));
}

// Texts ---------------------------------------------------------------------------------

bool SetDataRecStr(TDataRecord& cell, const QString& text)
{
    if (cell.DataType == dtNone)
        cell.DataType = dtSmallStr;
    if (cell.DataType != dtString && cell.DataType != dtSmallStr)
        return false;
    // Drops this cell's hold on the block; a copied cell that shares it keeps its text.
    cell.Text.reset();
    const QByteArray bytes = ToStoreBytes(QStringView(text).left(ShortStrCapacity));
    // The length picks the storage: up to SmallStrCapacity bytes fit in the payload, one more
    // needs a block of its own. The kind can therefore change with each write, which is why text
    // kinds should be tested as a pair.
    if (bytes.size() <= SmallStrCapacity) {
        cell.DataType = dtSmallStr;
        cell.SetSTxt(bytes);
    } else {
        cell.DataType = dtString;
        cell.Text = std::make_shared<const QByteArray>(bytes);
    }
    return true;
}

void SetFieldStr(int field, const QString& text)
{
    TDataRecord* cell = FieldRecord(field);
    if (!cell || !FieldStoreUnit::Takes(field, *cell, dtSmallStr))
        return;
    // Compared before the write, while the old text is still there, but after Takes, which may
    // have emptied the cell.
    if (text != GetFieldStr(field))
        DataChanged = true;
    SetDataRecStr(*cell, text);
}

void ForceStringType(int field)
{
    TDataRecord* cell = FieldRecord(field);
    if (!cell || cell->DataType == dtString)
        return;
    // Read before InitDataRec, which releases the old text. A cell without text, such as a number,
    // ends up with an empty one. A later write of a short text turns the cell back into
    // dtSmallStr.
    const QByteArray bytes = ToStoreBytes(GetDataRecStr(*cell));
    InitDataRec(*cell, dtString);
    cell->Text = std::make_shared<const QByteArray>(bytes);
}

QString GetDataRecStr(const TDataRecord& cell)
{
    if (cell.DataType == dtSmallStr)
        return FromStoreBytes(cell.STxt());
    if (cell.DataType == dtString && cell.Text)
        return FromStoreBytes(*cell.Text);
    return QString();
}

QString GetFieldStr(int field)
{
    const TDataRecord* cell = FieldRecord(field);
    return cell ? GetDataRecStr(*cell) : QString();
}

// Lists ---------------------------------------------------------------------------------

bool SetDataRecLst(TDataRecord& cell, QStringList* list)
{
    if (cell.DataType == dtNone)
        cell.DataType = dtList;
    if (cell.DataType != dtList)
        return false;
    // The cell takes ownership and deletes the list when its last holder lets go, so the caller
    // must not delete it or pass one that another shared pointer owns. Setting the list the cell
    // already holds must do nothing: a reset would delete that very list and keep a dangling
    // pointer.
    if (cell.List.get() != list)
        cell.List.reset(list);
    return true;
}

bool SetFieldLst(int field, QStringList* list)
{
    TDataRecord* cell = FieldRecord(field);
    // On false the list was not taken over and still belongs to the caller.
    return cell && FieldStoreUnit::Takes(field, *cell, dtList) && SetDataRecLst(*cell, list);
}

QStringList* GetFieldLst(int field)
{
    const TDataRecord* cell = FieldRecord(field);
    // An empty cell is let through and normally gives nullptr too. The caller borrows the list and
    // may change it in place, which does not set DataChanged.
    if (!cell || (cell->DataType != dtList && cell->DataType != dtNone))
        return nullptr;
    return cell->List.get();
}

QString GetFieldLstAsStr(int field)
{
    const TDataRecord* cell = FieldRecord(field);
    if (!cell || cell->DataType != dtList || !cell->List)
        return QString();
    return cell->List->join(QLatin1Char('\n'));
}

// Check boxes ---------------------------------------------------------------------------

void SetFieldChecked(int field)
{
    TDataRecord* cell = FieldRecord(field);
    if (!cell || !FieldStoreUnit::Takes(field, *cell, dtCheckBox))
        return;
    if (cell->DataType == dtNone)
        cell->DataType = dtCheckBox;
    if (cell->DataType != dtCheckBox)
        return;
    // Ticking one of a pair clears the other: ticking 10 clears 9. SetFieldUnchecked does not
    // touch the partner, so both may be off.
    const int partnerField = FieldStoreUnit::RadioPartner(field);
    if (!partnerField) {
        cell->SetChecked(true);
        return;
    }
    if (!cell->Checked())
        DataChanged = true;
    cell->SetChecked(true);
    // Only a box has a checked byte to clear; a partner of another kind keeps its value.
    TDataRecord* partner = FieldRecord(partnerField);
    // No null test is needed: the field's own cell was found, so the store exists, and the partner
    // numbers are valid.
    if (partner->DataType == dtCheckBox || partner->DataType == dtNone) {
        if (partner->Checked())
            DataChanged = true;
        partner->SetChecked(false);
    }
}

void SetFieldUnchecked(int field)
{
    TDataRecord* cell = FieldRecord(field);
    if (!cell || !FieldStoreUnit::Takes(field, *cell, dtCheckBox))
        return;
    if (cell->DataType == dtNone)
        cell->DataType = dtCheckBox;
    if (cell->DataType != dtCheckBox)
        return;
    if (cell->Checked())
        DataChanged = true;
    cell->SetChecked(false);
}

bool FieldChecked(int field)
{
    const TDataRecord* cell = FieldRecord(field);
    return cell && (cell->DataType == dtCheckBox || cell->DataType == dtNone) && cell->Checked();
}

// Not the opposite of FieldChecked: for a field of another kind or without a cell, both are false.
// An empty cell counts as not ticked.
bool FieldNotChecked(int field)
{
    const TDataRecord* cell = FieldRecord(field);
    return cell && (cell->DataType == dtCheckBox || cell->DataType == dtNone) && !cell->Checked();
}

// Display and tests ---------------------------------------------------------------------

QString GetDataRecAll(const TDataRecord& record)
{
    const TDataRecord* cell = &record;
    switch (cell->DataType) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt: {
        const double value = cell->Value();
        // The same limit as in IsNullRecord, so a number shows as blank exactly when it counts as
        // null.
        if (std::fabs(value) < 0.001)
            return QString();
        if (cell->DataType == dtNumeric)
            return IntToStr(MoneyMath::Round(value));
        // 12.3 shows as "12" in a dtCurrency cell and with two decimals in a dtCurrencyCnt cell.
        return FormatFloat(cell->DataType == dtCurrency ? QStringLiteral("0") : QStringLiteral("0.00"), value);
    }
    case dtString:
    case dtSmallStr:
        return GetDataRecStr(*cell);
    case dtCheckBox:
        return cell->Checked() ? QStringLiteral("X") : QString();
    case dtList:
        return cell->List ? FieldStoreUnit::ListText(*cell->List) : QString();
    case dtWorksheet:
    case dtNone:
        break;
    }
    return QString();
}

QString GetFieldAll(int field)
{
    const TDataRecord* cell = FieldRecord(field);
    return cell ? GetDataRecAll(*cell) : QString();
}

bool IsNULL(int field)
{
    const TDataRecord* cell = FieldRecord(field);
    return !cell || IsNullRecord(*cell);
}

bool IsNullRecord(const TDataRecord& cell)
{
    // Null means "shows nothing of use": an unticked box, a text of blanks and a list without
    // entries are null, but a list holding one empty line is not. Negative numbers count as data.
    switch (cell.DataType) {
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        return std::fabs(cell.Value()) < 0.001;
    case dtString:
    case dtSmallStr:
        return Trim(GetDataRecStr(cell)).isEmpty();
    case dtCheckBox:
        return !cell.Checked();
    case dtList:
        return !cell.List || cell.List->isEmpty();
    case dtWorksheet:
        return !cell.Worksheet || cell.Worksheet->empty();
    case dtNone:
        break;
    }
    return true;
}

bool IsNotNULL(int field)
{
    return !IsNULL(field);
}

bool IsZero(int field, bool exactZero)
{
    const double value = GetFieldVal(field, false);
    // Two different questions. With exactZero the value must be 0, which an empty or non-number
    // field also meets. Without it the field must hold the entered zero, so IsNotZero(field,
    // false) is true for an empty field.
    return exactZero ? std::fabs(value) < 1e-12 : value == EnteredZero;
}

bool IsNotZero(int field, bool exactZero)
{
    return !IsZero(field, exactZero);
}

bool IsGreaterThanZero(int field)
{
    return GetFieldVal(field, false) > 0.005;
}

bool IsLessThanZero(int field)
{
    return GetFieldVal(field, false) < 0.0;
}

bool IsLessEqualZero(int field)
{
    const double value = GetFieldVal(field, false);
    // A plain 0 does not count, since it is also what an empty field gives; zero must have been
    // entered.
    return value < 0.0 || value == EnteredZero;
}

bool FieldDataExists(const QList<int>& fields)
{
    for (int field : fields)
        if (IsNotNULL(field))
            return true;
    return false;
}

// Clearing ------------------------------------------------------------------------------

bool ClearFields(const QList<int>& fields, bool ask, bool& asked, const QString& question)
{
    // Set before the first return, so the caller can tell whether the question was shown. The
    // result true means "go on", also when there was nothing to clear; false means that the user
    // declined.
    asked = false;
    if (!FieldDataExists(fields))
        return true;
    if (ask) {
        asked = true;
        if (!FieldStoreUnit::ConfirmClearing(question))
            return false;
    }
    FieldStoreUnit::ClearEach(fields);
    return true;
}

bool ClearFields(const QList<int>& fields, bool ask)
{
    bool asked = false;
    return ClearFields(fields, ask, asked, DataExistsQuestion);
}

bool ClearFieldsDetectDialog(const QList<int>& fields, bool ask)
{
    return ClearFields(fields, ask);
}

bool ClearSectionFieldsMessage(const QList<int>& fields, const QString& question, bool ask)
{
    // Uses the section's own idea of data. If field 2714 has five entries and the rest is empty,
    // nothing is asked or cleared; if another field has data, the list goes as well.
    if (!FieldStoreUnit::DataExistsInSection(fields))
        return true;
    if (ask && !FieldStoreUnit::ConfirmClearing(question))
        return false;
    FieldStoreUnit::ClearEach(fields);
    return true;
}

bool ClearSectionFields(const QList<int>& fields, bool ask)
{
    return ClearSectionFieldsMessage(fields, DataExistsQuestion, ask);
}

// Conversion and shell helpers ------------------------------------------------------------

double PercStrToFloatDef(const QString& text, double defaultValue)
{
    // Text from the percent sign on is ignored: "12.5%" is read as "12.5", and "%" alone gives the
    // default.
    const qsizetype percent = text.indexOf(QLatin1Char('%'));
    return StrToFloatDef(percent < 0 ? text : text.left(percent), defaultValue);
}

int CalcAge(TDateTime dateOfBirth, TDateTime date)
{
    int birthYear, birthMonth, birthDay, year, month, day;
    DecodeDate(dateOfBirth, birthYear, birthMonth, birthDay);
    DecodeDate(date, year, month, day);
    int age = year - birthYear;
    // One year less until the birthday is reached: born 15 June 1980, a person is 39 on 14 June
    // 2020 and 40 the day after.
    if (month < birthMonth || (month == birthMonth && day < birthDay))
        --age;
    return age;
}

double CalcExactAge(TDateTime dateOfBirth, TDateTime date)
{
    int birthYear, birthMonth, birthDay, year, month, day;
    DecodeDate(dateOfBirth, birthYear, birthMonth, birthDay);
    DecodeDate(date, year, month, day);
    // A birthday on 29 February moves to the 28th in a common year, where the 29th could not be
    // encoded.
    const int birthdayDay = std::min(birthDay, DaysInAMonth(year, birthMonth));
    const TDateTime birthday = EncodeDate(year, birthMonth, birthdayDay);
    // The day difference is negative before the birthday: born 1 July 1980, on 1 June 2020 the
    // result is 40 - 30 / 365, about 39.92.
    return (year - birthYear) + (date - birthday) / 365.0;
}

bool TaxPayerAgeFallsBetweenAges(double age, double lower, double upper)
{
    return lower <= age && age <= upper;
}

bool IsDateNull(const QString& text)
{
    // The second text is an empty date mask. Its slashes survive trimming, so it needs a test of
    // its own.
    if (Trim(text).isEmpty() || text == QLatin1String("  /  /    "))
        return true;
    TDateTime date;
    return !TryStrToDate(text, date);
}

int StrToNum(const QString& text)
{
    const QChar separator = FormatSettings().DecimalSeparator;
    QString kept;
    for (QChar c : text)
        if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == separator)
            kept += c;
    // Text such as "n/a" leaves nothing to convert and gives 0; "$250" gives 250.
    return kept.isEmpty() ? 0 : StrToInt(kept);
}

int64_t RoundUp(bool byText, double x)
{
    // 2.3 gives 3 and 2.0 gives 2. With byText the printed form decides whether there is a
    // fraction, otherwise the exact value does.
    const int64_t whole = MoneyMath::Trunc(x);
    // A sum a hair below a whole number is that number, not one more.
    const bool hasFraction = byText ? FloatToStr(x).contains(QLatin1Char('.')) : MoneyMath::Floor(x) != MoneyMath::Ceil(x);
    return hasFraction ? whole + 1 : whole;
}

double GetDouble(double value)
{
    // Marks a 0 as entered, so it can be told from an empty field; StringToDouble turns the marker
    // back into 0.
    return value == 0.0 ? EnteredZero : value;
}

double StringToDouble(const QString& text)
{
    const double value = StrToFloat(text);
    return value == EnteredZero ? 0.0 : value;
}

bool IntInArray(int value, std::span<const int> values, int highestIndex)
{
    // highestIndex is inclusive and limited to the values present: 10 with three values searches
    // indexes 0 to 2. An empty span gives -1, so the loop does not run.
    const int last = std::min(highestIndex, int(values.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (values[size_t(i)] == value)
            return true;
    return false;
}

