// Page 2315: each row of other foreign income with an amount or deductions split into
// dividend or managed investment scheme income from foreign companies and the rest.
// The split goes back into columns 6 and 7 of grid 2631, also when it is refused.
#include "screens/income/ForeignIncomeGrid.h"

#include "Morvik/TaxStringColumn.h"
#include "Morvik/XGrid.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <algorithm>

namespace ForeignIncomeDetailsUnit {

constexpr int SourceField = 2631;
constexpr int SourceRowWidth = 8;
constexpr int SourceDividendCol = 6;
constexpr int SourceOtherCol = 7;
constexpr int CapitalGainScreen = 17;

constexpr int ColDescription = 0;
constexpr int ColAmount = 1;
constexpr int ColDeductions = 2;
constexpr int ColDividend = 3;
constexpr int ColOther = 4;
constexpr int ColSourceRow = 5;

const char* const SignedWhole = "-,0..9";
constexpr double SplitLimit = 9999999999;

const TGridColumnDef Columns[] = {
    {.header = "Description\n(Not sent to the KVO)", .width = 200, .maxLength = 30, .readOnly = true},
    {.header = "Amount\nreceived", .width = 90, .type = ctNumeric, .maxLength = 8, .readOnly = true},
    {.header = "Allowable\ndeductions", .width = 90, .type = ctNumeric, .maxLength = 8, .readOnly = true},
    {.header = "Net dividend income or managed\ninvestment scheme income from\nforeign companies including\nforeign "
               "partnerships",
     .width = 200,
     .type = ctNumeric,
     .maxLength = 11,
     .validChars = SignedWhole},
    {.header = "Remaining foreign\nincome or loss",
     .width = 130,
     .type = ctNumeric,
     .maxLength = 11,
     .validChars = SignedWhole},
    {.header = "PartnershipID", .hidden = true},
};

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "On the previous screen you provided an amount for income or deductions. You need to split the total of "
             "Amount received less the Allowable deductions in each row into:\n"
             "- net dividend income or managed investment scheme income from foreign companies including foreign "
             "partnerships, and\n"
             "- remaining foreign income or loss.\n"
             "Enter zero if there is no amount to be shown. To show a loss enter a minus (-) sign and then the "
             "amount.\n"
             "The two right hand columns must add up to the Amount received less the Allowable deductions in each "
             "row."},
};

const TControlDef Below[] = {
    {.kind = TCtl::Text,
     .name = "lblFooter",
     .text = "The dividend and managed investment scheme amounts also work out item IT5, net financial investment "
             "loss."},
};

const char* const Incomplete =
    "The 'Net dividend income or managed investment scheme income from foreign companies including foreign "
    "partnerships' and 'Remaining foreign income or loss' columns must be completed for any rows that have an amount "
    "in the 'Amount received' or 'Allowable deductions' columns. If the value is zero enter '0'.";
const char* const NotEqual =
    "The total of the 'Net dividend income or managed investment scheme income from foreign companies including "
    "foreign partnerships' and 'Remaining foreign income or loss' columns must equal the 'Amount received' minus the "
    "'Allowable deductions' columns for each source of foreign income.";

bool Taken(const QString& text)
{
    return !text.trimmed().isEmpty() && text.trimmed() != QLatin1String("0");
}

int64_t Whole(const QString& text)
{
    return text.trimmed().toLongLong();
}

} // namespace ForeignIncomeDetailsUnit

class TForeignIncomeDetails : public TForeignGridScreen {
public:
    explicit TForeignIncomeDetails(QWidget* owner) : TForeignGridScreen(owner)
    {
        using namespace ForeignIncomeDetailsUnit;
        BuildGridPage(Intro, Columns, 0, Below, true);
        // Whole amounts, a loss with its minus sign: checked as the cell is left.
        for (const int column : {ColDividend, ColOther}) {
            auto* amount = static_cast<TTaxStringColumn*>(fGrid->Columns(column));
            amount->SetMinValue(-SplitLimit);
            amount->SetMaxValue(SplitLimit);
        }
    }

    void FormShow(QObject*) { CreateForeignIncomeDetailsGrid(); }

    void CreateForeignIncomeDetailsGrid()
    {
        using namespace ForeignIncomeDetailsUnit;
        QStringList details;
        int taken = 0;
        if (const QStringList* source = GetFieldLst(SourceField)) {
            for (int index = 0; (index + 1) * SourceRowWidth <= source->size(); ++index) {
                const auto cell = [&](int column) { return source->at(index * SourceRowWidth + column); };
                if (!Taken(cell(1)) && !Taken(cell(2)))
                    continue;
                details << cell(0) << cell(1) << cell(2) << cell(SourceDividendCol) << cell(SourceOtherCol)
                        << QString::number(index);
                ++taken;
            }
        }
        fGrid->LoadGrid(&details);
        // The grid keeps one row to type in, which is skipped without a description.
        fGrid->SetRowCount(std::max(taken, 1));
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace ForeignIncomeDetailsUnit;
        // The typed split is kept whichever way the page is left.
        const bool forward = LeavingForward();
        for (int row = 1; forward && row <= fGrid->RowCount(); ++row) {
            if (Cell(ColDescription, row).isEmpty())
                continue;
            const QString dividend = Cell(ColDividend, row);
            const QString other = Cell(ColOther, row);
            if (dividend.isEmpty() || other.isEmpty()) {
                Refuse(QString::fromLatin1(Incomplete), dividend.isEmpty() ? ColDividend : ColOther, row);
                break;
            }
            if (Whole(Cell(ColAmount, row)) - Whole(Cell(ColDeductions, row)) != Whole(dividend) + Whole(other)) {
                Refuse(QString::fromLatin1(NotEqual), ColDividend, row);
                break;
            }
        }
        SaveData();
    }

    // The split columns back into their rows of grid 2631.
    void SaveData()
    {
        using namespace ForeignIncomeDetailsUnit;
        const QStringList* stored = GetFieldLst(SourceField);
        if (!stored)
            return;
        auto* source = new QStringList(*stored);
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            if (Cell(ColDescription, row).isEmpty())
                continue;
            bool ok = false;
            const int index = Cell(ColSourceRow, row).toInt(&ok);
            if (!ok || index < 0 || (index + 1) * SourceRowWidth > source->size())
                continue;
            (*source)[index * SourceRowWidth + SourceDividendCol] = Cell(ColDividend, row);
            (*source)[index * SourceRowWidth + SourceOtherCol] = Cell(ColOther, row);
        }
        SetFieldLst(SourceField, source);
    }

    void UserYesNo(QObject*)
    {
        Global::SetQuestionAndScreen(CurrentQuestion, ForeignIncomeDetailsUnit::CapitalGainScreen);
    }

private:
    void Refuse(const QString& message, int column, int row)
    {
        ScreenValid = false;
        MessageDlg(message, mtInformation, mbOK, 0);
        fGrid->setFocus(Qt::OtherFocusReason);
        fGrid->FocusCell(column, row);
    }
};

QARN_REGISTER_SCREEN(ForeignIncomeDetails, TForeignIncomeDetails,
                     QARN_SCREEN_HANDLER(TForeignIncomeDetails, FormShow),
                     QARN_SCREEN_HANDLER(TForeignIncomeDetails, CheckValid),
                     QARN_SCREEN_HANDLER(TForeignIncomeDetails, UserYesNo))
