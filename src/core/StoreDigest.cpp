#include "core/StoreDigest.h"

#include "core/FieldStore.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QScopeGuard>
#include <QtCore/QStringList>

namespace StoreDigestUnit {

void AddBytes(QCryptographicHash& hash, const QByteArray& bytes)
{
    const qint64 size = bytes.size();
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&size), sizeof size));
    hash.addData(bytes);
}

// The cell's image with what it owns beside it.
void AddCell(QCryptographicHash& hash, const TDataRecord& cell)
{
    AddBytes(hash, cell.Image());
    AddBytes(hash, cell.Text ? *cell.Text : QByteArray());
    const qint64 lines = cell.List ? cell.List->size() : -1;
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&lines), sizeof lines));
    if (cell.List)
        for (const QString& line : *cell.List)
            AddBytes(hash, line.toUtf8());
    if (cell.Worksheet)
        for (const TWorksheetRec& record : *cell.Worksheet) {
            AddBytes(hash, record.Image());
            AddCell(hash, record.Cell);
        }
}

} // namespace StoreDigestUnit

QByteArray StoreDigest()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int field = 1; field <= MaxFieldNumber; ++field)
        if (const TDataRecord* cell = FieldRecord(field))
            StoreDigestUnit::AddCell(hash, *cell);
    return hash.result();
}

void RunUnchangedWhenSame(const std::function<void()>& calculation)
{
    if (DataChanged || !FieldsArray()) {
        calculation();
        return;
    }
    const QByteArray before = StoreDigest();
    // Also when the calculation raises: what it left is judged as it stands.
    const auto judge = qScopeGuard([&before] {
        if (DataChanged && StoreDigest() == before)
            DataChanged = false;
    });
    calculation();
}
