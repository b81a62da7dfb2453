/*
 * Lays out a table with, per row, a read-only box for the amount in the return and up to two entry
 * boxes bound to fields. Amounts from a calculation snapshot fill the read-only boxes;
 * ApplyReturnStates then opens or shuts the entries by whether their row has such an amount. Three
 * lists of box pointers tie this together: a row has the same index in each, and a missing entry
 * box is kept as null.
 */
#include "screens/deductions/SuperCoAmountTable.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/TaxEdit.h"
#include "calc/CalcFieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

namespace SuperCoAmountTableUnit {

constexpr int BoxWidth = 110;

TTaxEdit* NewBox(QWidget* parent, const QString& name, const QString& viText)
{
    auto* box = new TTaxEdit(parent);
    box->setObjectName(name);
    box->SetNumericType(ntCurrency);
    box->setFixedWidth(BoxWidth);
    box->SetVIText(viText);
    return box;
}

QLabel* Header(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    label->setFixedWidth(BoxWidth + 20);
    return label;
}

} // namespace SuperCoAmountTableUnit

// The boxes are children of fWidget and fWidget of parent, so Qt deletes them with the parent; the
// lists hold plain pointers that are good for that long.
TSuperCoAmountTable::TSuperCoAmountTable(QWidget* parent, std::span<const TSuperCoRow> rows,
                                         const QStringList& headers, const char* firstPrefix,
                                         const char* secondPrefix)
    : fRows(rows)
{
    namespace U = SuperCoAmountTableUnit;
    fWidget = new QWidget(parent);
    fWidget->setObjectName(QStringLiteral("pAmounts"));
    auto* grid = new QGridLayout(fWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int column = 0; column < headers.size() && column < 3; ++column)
        grid->addWidget(U::Header(fWidget, headers[column]), 0, column + 1);
    int line = 1;
    for (const TSuperCoRow& row : rows) {
        const QString label = QString::fromLatin1(row.label);
        const QString stem = QString::fromLatin1(row.stem);
        auto* caption = new QLabel(label, fWidget);
        caption->setWordWrap(true);
        grid->addWidget(caption, line, 0);
        TTaxEdit* returnBox = U::NewBox(fWidget, QStringLiteral("edReturn") + stem,
                                        label + QLatin1String(", ") + headers.value(0));
        returnBox->DoSetReadOnly(true, false);
        grid->addWidget(returnBox, line, 1);
        fReturn.append(returnBox);
        caption->setBuddy(returnBox);
        // Field 0 means that the row has no box in this column. The null is appended all the same,
        // as leaving it out would shift later rows in the list. Column 0 takes header 1 and grid
        // column 2, after the caption and the return box.
        const auto entry = [&](int field, const char* prefix, int column) -> TTaxEdit* {
            if (field == 0)
                return nullptr;
            TTaxEdit* box = U::NewBox(fWidget, QString::fromLatin1(prefix) + stem,
                                      label + QLatin1String(", ") + headers.value(column + 1));
            box->SetValidChars(row.minus ? QStringLiteral("-,0..9") : QStringLiteral("0..9"));
            box->setMaxLength(row.maxLength);
            SetControlTag(box, field);
            box->setProperty("FieldKind", int(dtCurrency));
            grid->addWidget(box, line, column + 2);
            return box;
        };
        fFirst.append(entry(row.first, firstPrefix, 0));
        fSecond.append(entry(row.second, secondPrefix, 1));
        ++line;
    }
    grid->setColumnStretch(0, 1);
}

// box must not be null: a missing entry box is stored as null, so null would match the first row
// that lacks one.
int TSuperCoAmountTable::RowOf(const TTaxEdit* box) const
{
    for (int row = 0; row < Count(); ++row)
        if (fReturn[row] == box || fFirst[row] == box || fSecond[row] == box)
            return row;
    return -1;
}

// An amount of 0 shows as an empty box, and that is how ApplyReturnStates knows that the row has
// no amount.
void TSuperCoAmountTable::FillReturnBoxes(const TSuperCoContributionsCalc& snapshot)
{
    for (int row = 0; row < Count(); ++row) {
        TTaxEdit* box = fReturn[row];
        const double amount = Amount(snapshot, row);
        if (amount != 0)
            box->SetNumValue(amount);
        else
            box->clear();
        box->setReadOnly(true);
        box->DoSetEnabled(VisionImpairedActive, false);
    }
}

void TSuperCoAmountTable::ClearReturnBoxes()
{
    for (TTaxEdit* box : fReturn)
        box->clear();
}

// Call it after the return boxes are filled or cleared, since it goes by their text. A row without
// an amount loses its entries in the boxes and in the fields. With restore false a row with an
// amount is left as it is, so entries shut earlier are not opened again.
void TSuperCoAmountTable::ApplyReturnStates(bool restore)
{
    for (int row = 0; row < Count(); ++row) {
        const bool hasAmount = !Blank(fReturn[row]);
        for (int column = 0; column < 2; ++column) {
            TTaxEdit* box = Entry(row, column);
            if (!box)
                continue;
            if (hasAmount) {
                if (restore)
                    SetWritable(box, true);
                continue;
            }
            box->clear();
            ClearField(Field(row, column));
            SetWritable(box, false);
        }
    }
}

QList<TTaxEdit*> TSuperCoAmountTable::Entries() const
{
    QList<TTaxEdit*> boxes;
    for (int row = 0; row < Count(); ++row)
        for (TTaxEdit* box : {fFirst[row], fSecond[row]})
            if (box)
                boxes.append(box);
    return boxes;
}

// For two full rows this gives first 0, first 1, second 0, second 1, where Entries gives first 0,
// second 0, first 1, second 1.
QList<TTaxEdit*> TSuperCoAmountTable::EntriesByColumn() const
{
    QList<TTaxEdit*> boxes;
    for (const QList<TTaxEdit*>* column : {&fFirst, &fSecond})
        for (TTaxEdit* box : *column)
            if (box)
                boxes.append(box);
    return boxes;
}

bool TSuperCoAmountTable::Blank(const TTaxEdit* box)
{
    return !box || box->text().trimmed().isEmpty();
}

bool TSuperCoAmountTable::Enterable(const TTaxEdit* box)
{
    return box && box->isEnabled() && !box->isReadOnly();
}

// With VisionImpairedActive a shut box stays enabled but read-only, which is why Enterable tests
// both states.
void TSuperCoAmountTable::SetWritable(TTaxEdit* box, bool writable)
{
    box->SetChangeFocusColor(writable);
    box->DoSetReadOnly(!writable, false);
    box->setEnabled(writable || VisionImpairedActive);
}

// A null box counts as 0 like an empty one, so a row that lacks an entry box needs no test by the
// caller.
double TSuperCoAmountTable::Value(TTaxEdit* box)
{
    return Blank(box) ? 0 : box->NumValue();
}

double SuperCoJointTotal(int field)
{
    return CalcFieldQueries::ColumnSum(SuperCoJointKind, field);
}
