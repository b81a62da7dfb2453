/*
 * Feeds reports from the Qarn data document, either as single values found by a dotted path or as
 * collections walked record by record. A walk starts with MyFirst, which counts the usable records
 * and finds the first; MyNext moves on, and CheckEOF keeps its own count of the rows. Master
 * collections put the key of their current row into the shared MasterKeys, and detail collections
 * use only records with that key. A master must therefore stand on its row before its detail
 * starts.
 */
#include "reports/DataSetBase.h"

#include "reports/DataSetHelper.h"

#include <cstring>

namespace DataSetBaseUnit {

struct TMasterDetail {
    const char* Master;
    const char* MasterKeyField;
    QString TMasterKeys::*Key;
    const char* Detail;
    const char* DetailKeyField;
    // The header of rental depreciation refreshes its key when "RentalHeader" is read,
    // not on Next.
    bool RefreshOnNext;
};

// A header row with WorksheetID 3 limits DepreciationRental to the records whose WorkSheetNumber
// is 3.
const TMasterDetail MasterDetails[] = {
    {"DepreciationRentalHeader", "WorksheetID", &TMasterKeys::DepreciationRentalWorksheetID, "DepreciationRental",
     "WorkSheetNumber", false},
    {"BusinessDeductionPP", "ControlBandId", &TMasterKeys::BusinessDeductionPPControlBandId,
     "BusinessDeductionPPCostElement", "ControlDataBandId", true},
    {"BusinessDeductionNPP", "ControlBandId", &TMasterKeys::BusinessDeductionNPPControlBandId,
     "BusinessDeductionNPPCostElement", "ControlDataBandId", true},
    {"DeductionforPPQ", "ControlBandId", &TMasterKeys::DeductionforPPQControlBandId, "DeductionforPPQCostElement",
     "ControlDataBandId", true},
};

const TMasterDetail* AsMaster(const QString& node)
{
    for (const TMasterDetail& pair : MasterDetails)
        if (node == QLatin1String(pair.Master))
            return &pair;
    return nullptr;
}

const TMasterDetail* AsDetail(const QString& node)
{
    for (const TMasterDetail& pair : MasterDetails)
        if (node == QLatin1String(pair.Detail))
            return &pair;
    return nullptr;
}

// A missing collection gives a null node, whose children are an empty range, so it counts as
// having no records.
pugi::xml_node CollectionElement(const QString& node)
{
    return QarnDataElement().child(node.toUtf8().constData());
}

bool IsRecord(pugi::xml_node child)
{
    return child.type() == pugi::node_element && std::strcmp(child.name(), "Record") == 0;
}

} // namespace DataSetBaseUnit

namespace ReportData {

TDataSetBase::TDataSetBase(const QString& userName)
{
    SetUserName(userName);
}

QVariant TDataSetBase::Get(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('.'));
    if (parts.size() != 2 && parts.size() != 3)
        return QString();
    // Looking up a child of a null node gives null again, so a gap anywhere in the path is caught
    // by the one test below. A missing element gives an invalid QVariant, a path of the wrong
    // length an empty string.
    pugi::xml_node node = QarnDataElement();
    for (const QString& part : parts)
        node = node.child(part.toUtf8().constData());
    if (!node)
        return QVariant();
    return FieldElementValue(node);
}

void TDataSetBase::GetValue(const QString& varName, QVariant& value)
{
    value = Get(UserName() + QLatin1Char('.') + varName);
}

TCollectionBase::TCollectionBase(const QString& element) : FNodeName(element)
{
    SetUserName(element + QLatin1String("Collection"));
    FRangeEnd = TRangeEnd::Eof;
    FRangeEndCount = 0;
}

QVariant TCollectionBase::Get(const QString& name) const
{
    // A row handle belongs to the document it was taken from, so after a change of document it is
    // not read.
    if (!FCurrentRow || FDocument != GetQarnData())
        return QString();
    const pugi::xml_node field = FCurrentRow.child(name.toUtf8().constData());
    if (!field)
        return QString();
    return FieldElementValue(field);
}

void TCollectionBase::GetValue(const QString& varName, QVariant& value)
{
    value = Get(varName);
}

// Keys are compared as text, so "01" does not match "1". A record may repeat the key field, and
// one match is enough; a record without the field is left out even when the key is empty.
bool TCollectionBase::UseNode(pugi::xml_node record) const
{
    const DataSetBaseUnit::TMasterDetail* pair = DataSetBaseUnit::AsDetail(FNodeName);
    if (!pair)
        return true;
    const QString& key = MasterKeys().*(pair->Key);
    for (pugi::xml_node field = record.child(pair->DetailKeyField); field;
         field = field.next_sibling(pair->DetailKeyField))
        if (QString::fromUtf8(field.text().get()) == key)
            return true;
    return false;
}

int TCollectionBase::CollectionGetCount() const
{
    int count = 0;
    for (pugi::xml_node child : DataSetBaseUnit::CollectionElement(FNodeName).children())
        if (DataSetBaseUnit::IsRecord(child) && UseNode(child))
            ++count;
    return count;
}

// Numbers the records through the same filter as CollectionGetCount. If the second and fourth
// records match the key, the count is 2 and row 2 is the fourth record. A number past the end
// gives a null node.
pugi::xml_node TCollectionBase::CollectionGetValues() const
{
    int number = 0;
    for (pugi::xml_node child : DataSetBaseUnit::CollectionElement(FNodeName).children())
        if (DataSetBaseUnit::IsRecord(child) && UseNode(child) && ++number == FCurrentRowNo)
            return child;
    return pugi::xml_node();
}

void TCollectionBase::SetCurrentRow()
{
    FDocument = GetQarnData();
    FCurrentRow = CollectionGetValues();
}

void TCollectionBase::SetMasterKey(bool inNext)
{
    const DataSetBaseUnit::TMasterDetail* pair = DataSetBaseUnit::AsMaster(FNodeName);
    if (!pair || (inNext && !pair->RefreshOnNext))
        return;
    // Reads the current row, so it has to follow SetCurrentRow.
    MasterKeys().*(pair->Key) = Get(QString::fromLatin1(pair->MasterKeyField)).toString();
}

void TCollectionBase::MyFirst()
{
    FCurrentRowNo = 1;
    FRangeEndCount = CollectionGetCount();
    SetCurrentRow();
    SetMasterKey(false);
    FEof = 0;
}

// Past the last row only the number moves on; the row and the master key stay at the last record.
void TCollectionBase::MyNext()
{
    ++FCurrentRowNo;
    if (FCurrentRowNo <= FRangeEndCount) {
        // Without a master's filter the next record is the next "Record" sibling: a walk
        // need not count from the first record again at every step.
        if (FCurrentRow && FDocument == GetQarnData() && !DataSetBaseUnit::AsDetail(FNodeName)) {
            pugi::xml_node next = FCurrentRow.next_sibling();
            while (next && !DataSetBaseUnit::IsRecord(next))
                next = next.next_sibling();
            FCurrentRow = next;
        } else
            SetCurrentRow();
        SetMasterKey(true);
    }
}

// Each call counts one row, whatever MyNext does: with 2 records the calls give false, false,
// true. An extra call in a walk would end it early.
bool TCollectionBase::CheckEOF()
{
    const bool eof = FEof == FRangeEndCount;
    ++FEof;
    return eof;
}

TSalaryCollection::TSalaryCollection() : TCollectionBase(QStringLiteral("Salary"))
{
    FRangeEnd = TRangeEnd::Count;
    FRangeEndCount = 5;
}

// Gives five rows however many records exist. With 2 records, rows 3 to 5 have no node and their
// fields read as empty strings.
void TSalaryCollection::MyFirst()
{
    FCurrentRowNo = 1;
    FRangeEndCount = 5;
    SetCurrentRow();
    FEof = 0;
}

TDepreciationRentalHeaderCollection::TDepreciationRentalHeaderCollection()
    : TCollectionBase(QStringLiteral("DepreciationRentalHeader"))
{
}

void TDepreciationRentalHeaderCollection::GetValue(const QString& varName, QVariant& value)
{
    value = Get(varName);
    // Reading this field is what moves the key on to the current header, so it must be read before
    // the detail rows are counted.
    if (varName == QLatin1String("RentalHeader"))
        MasterKeys().DepreciationRentalWorksheetID = Get(QStringLiteral("WorksheetID")).toString();
}

} // namespace ReportData
