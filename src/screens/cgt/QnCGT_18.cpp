// Section 4 of the shares and trusts sections: the non-assessable payments received for
// the asset, one row a payment, in list field 738 of the open worksheet. The two pages
// share one design; the trusts page works out each row's date of CGT event and which
// amount columns apply to a payment of that date.
#include "screens/common/QuestionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "Morvik/XGrid.h"
#include "cgt/CGTAssetChecks.h"
#include "cgt/CGTFields.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "screens/cgt/SectionScreen.h"
#include "screens/common/BoundGrid.h"
#include "screens/common/DownloadedRowsGrid.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QDate>

#include <array>

namespace QnCGT_18Unit {

constexpr int AcquiredField = 726;
constexpr int EffectiveField = 729;
// Each page writes its own event code here in FormCreate: "G1" for shares, "E4" for trusts.
constexpr int EventCodeField = 748;
constexpr int OtherTrustKind = 453;
// The shares page binds its type box to this field by tag. The trusts page has no such box and
// writes the value itself.
constexpr int AssetTypeField = 1150;
constexpr int SharesPaymentsPage = 2012;

// Zero-based positions in SharesColumns. The row checks and the sort order rely on them, so moving
// a column there means changing these too.
enum : int { PaidCol = 0, ReceivedCol = 1, SharesAmountCol = 3, ExcludedCol = 4 };
// Positions in TrustColumns. The payment date comes first in both grids, so PaidCol serves both.
enum : int { EventDateCol = 1, DescriptionCol = 2, ConcessionCol = 4, TaxFreeCol = 5, ExemptedCol = 6 };

const std::array<TGridColumnDef, 6> SharesColumns = {{
    {.header = "Date payment\nmade", .width = 90, .type = ctDate, .maxLength = 10},
    {.header = "Date of receipt", .width = 90, .type = ctDate, .maxLength = 10},
    {.header = "Description", .width = 180, .maxLength = 40},
    {.header = "Amount", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Amount\nexcluded", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Comments", .width = 180, .maxLength = 50},
}};

// The date of CGT event is hidden and read-only because PaymentRow fills it from the payment date.
// Hidden columns still count in the positions above.
const std::array<TGridColumnDef, 8> TrustColumns = {{
    {.header = "Date of\npayment", .width = 90, .type = ctDate, .maxLength = 10},
    {.header = "Date of CGT event", .width = 90, .type = ctDate, .maxLength = 10, .hidden = true, .readOnly = true},
    {.header = "Description", .width = 160, .maxLength = 40},
    {.header = "Total non-\nassessable amount", .width = 90, .type = ctNumeric, .hidden = true, .readOnly = true},
    {.header = "CGT\nconcession\namounts", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Tax\nfree\namounts", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Tax\nexempted\namounts", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
    {.header = "Tax\ndeferred\namounts", .width = 90, .type = ctNumeric, .maxLength = 8, .validChars = "0..9"},
}};

const TControlDef SharesControls[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text, .name = "lblSection", .text = "<bold>Section 4 – Non-assessable payments</bold>"},
    {.kind = TCtl::Text,
     .name = "lblInstructions",
     .text = "Enter the details of any non-assessable payments you received in respect of these shares. Do not "
             "include dividends or amounts received for the disposal of the shares. Refer to CGT event G1.\n"
             "Enter the details of all payments received in the period you have owned these shares to correctly "
             "calculate your cost base adjustments or capital gain. If you completed section 2 only include details "
             "of non-assessable payments that you received after the date of the cost base calculation that you "
             "entered on that screen."},
    {.kind = TCtl::Edit, .name = "CGTEventEdit", .text = "CGT event"},
    {.kind = TCtl::Combo, .name = "TypeTexTTaxComboBox", .tag = 1150, .field = dtSmallStr, .text = "Asset Type"},
    {.kind = TCtl::Edit, .name = "edtVIAssetType", .text = "Asset Type"},
    KeyboardShortcutsNote,
};

const TControlDef TrustControls[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "", .box = tlkDirection},
    {.kind = TCtl::Text, .name = "lblAssetName", .text = ""},
    {.kind = TCtl::Text, .name = "lblSection", .text = "<bold>Section 4d – Non-assessable payments</bold>"},
    {.kind = TCtl::Text,
     .name = "lblInstructions",
     .text = "Enter the details of any non-assessable payments you received in respect of this trust interest. "
             "Remember you do not need to complete this section if the trustee made a non-assessable payment to you "
             "and your only interest in the trust was as a purely discretionary beneficiary."},
    {.kind = TCtl::Edit, .name = "CGTEventEdit", .text = "CGT event"},
    KeyboardShortcutsNote,
};

// There is one numbered section to each column, in column order: the grid shows section column +
// 1, so a new column needs a section in the same place.
const TControlDef SharesGuidance[] = {
    {.kind = TCtl::Text,
     .name = "YBLbl",
     .text = "<s1>Enter the date the payment was made by the company.\n"
             "<s2>Enter the date that you received the payment.\n"
             "<s3>Enter a brief description of the payment.\n"
             "<s4>Enter the amount of the non-assessable distribution/capital payment.\n"
             "<s5>Enter any amounts included in the amount entered in the previous column that are not part of the "
             "non-assessable amount included in the distribution.\n"
             "<s6>Enter any comments you wish to record for this non-assessable distribution/capital payment.",
     .box = tlkAttention},
};

// Sections 2 and 4 describe hidden columns and must stay to keep the count in step. The CGT
// concession column, for instance, is column 4 and shows section 5.
const TControlDef TrustGuidance[] = {
    {.kind = TCtl::Text,
     .name = "YBLbl",
     .text = "<s1>This is the date the trust made the payment. If the exact date is unknown or you are using an "
             "annual distribution statement, use '30/6/xxxx', where 'xxxx' is the tax year to which the distribution "
             "relates.\n"
             "<s2>Enter the date of the CGT event.\n"
             "<s3>Enter a brief description of the payment\n"
             "<s4>Enter the total amount of the non-assessable payment received.\n"
             "<s5>Enter the amount identified as CGT concession amounts on your trust distribution statement(s). This "
             "relates to any discount or small business active asset concessions claimed by the trust.\n"
             "<s6>Enter the amount identified as tax free on your trust distribution statement(s). Up to 30 June 2001 "
             "this relates to any PDF/Infrastructure or capital allowances claimed by the trust. From 1 July 2001 only "
             "PDF/Infrastructure amounts are tax free.\n"
             "<s7>Enter the amount identified as tax exempted on your trust distribution statement(s). This is exempt "
             "income of the trust, amounts on which the trust has already paid tax or income you had to repay to the "
             "trust.\n"
             "<s8>Enter any amounts included in the total non-assessable amount that have not been entered in any of "
             "the previous columns.",
     .box = tlkAttention},
};

// The order matters: FormShow picks the entry at index 1, the non-active asset.
const char* const SharesTypes[] = {"OA – Active asset – Other asset or CGT event",
                                   "ON – Non-active asset – Other asset CGT event"};

// Gives no value for a blank date, and also when CGTDate cannot read the text. The callers
// therefore treat an unreadable date like a missing one.
std::optional<double> EnteredDate(const QString& text)
{
    if (IsDateNull(text))
        return std::nullopt;
    return CGTDate(text);
}

// Turns a calendar date into the same day number CGTDate gives for typed text, so the two can be
// compared. The date must be a real one, because the result is dereferenced without a test.
double Day(int day, int month, int year)
{
    return *CGTDate(QDate(year, month, day).toString(QStringLiteral("dd/MM/yyyy")));
}

// The payment's date against the asset's acquisition and its cost base effective date.
std::optional<QString> CheckPaymentDate(std::optional<double> paid)
{
    // Either date may be missing from the worksheet, and the test that needs it is then passed
    // over.
    const auto acquired = EnteredDate(GetFieldStr(AcquiredField));
    const auto effective = EnteredDate(GetFieldStr(EffectiveField));
    if (paid && acquired && *paid < *acquired)
        return QStringLiteral("Check dates. A non-assessable receipt cannot be received before the date of acquisition.");
    // The two limits differ on the day itself. With an acquisition on 01/07/2000 a payment that
    // day passes, but with an effective date of 01/07/2000 the first payment accepted is on
    // 02/07/2000, since a cost base worked out on that day is taken to cover it.
    if (paid && effective && *paid <= *effective)
        return QStringLiteral(
            "Check dates. A non-assessable receipt cannot be received before the cost base effective date.");
    return std::nullopt;
}

// Returns the message for the first rule the row breaks, or nothing. A wholly blank row breaks
// none, so unused grid rows pass.
std::optional<QString> CheckSharesRow(const QStringList& cells)
{
    const auto paid = EnteredDate(cells[PaidCol]);
    const auto received = EnteredDate(cells[ReceivedCol]);
    const QString amount = cells[SharesAmountCol].trimmed();
    const QString excluded = cells[ExcludedCol].trimmed();
    if (auto problem = CheckPaymentDate(paid))
        return problem;
    // True when exactly one of the two is filled in: a date without an amount, or an amount
    // without a date. An unreadable date counts as missing here.
    if ((paid || !amount.isEmpty()) && (!paid || amount.isEmpty()))
        return QStringLiteral("If either the 'Date payment made' column or the 'Amount' column \r\n"
                              "have been completed, both columns must be completed.");
    // The date of receipt is tested as well as the payment date, so an early one stored in the row
    // is caught even where its column is not shown.
    if ((paid && *paid < FirstCGTDay()) || (received && *received < FirstCGTDay()))
        return BeforeCGTMessage;
    // Both cells must be filled for the comparison, and equal amounts pass: 500 excluded out of
    // 500 is accepted, 501 is not. The columns take at most eight digits, well within a 64-bit
    // number.
    if (!amount.isEmpty() && !excluded.isEmpty() && excluded.toLongLong() > amount.toLongLong())
        return QStringLiteral("Check the amount entered in the Amount excluded column. This cannot exceed the amount "
                              "of the non-assessable payment shown in the Amount column.");
    return std::nullopt;
}

// The trust grid pairs the date with the description, not with an amount, so a row with amounts
// alone passes these rules.
std::optional<QString> CheckTrustRow(const QStringList& cells)
{
    const auto paid = EnteredDate(cells[PaidCol]);
    const bool described = !cells[DescriptionCol].trimmed().isEmpty();
    if (auto problem = CheckPaymentDate(paid))
        return problem;
    if ((paid || described) && (!paid || !described))
        return QStringLiteral("If either the 'Date of payment' column or the 'Description' column \r\n"
                              "have been completed, both columns must be completed.");
    return std::nullopt;
}

// What sets the two payments pages apart in TPaymentsScreen, apart from their controls, columns
// and guidance.
struct TPaymentsSettings {
    const char* eventCode;
    // Read as UTF-8, since the trusts text holds a long dash; the code and the sort columns are
    // read as Latin-1 and must stay plain.
    const char* eventText;
    // Zero-based column numbers separated by commas, the first being the main key.
    const char* sortColumns;
    // Tells whether the rows are also checked when the user leaves by Back.
    bool checkOnBack;
    // Takes the cells of one row in column order, hidden columns included, and returns the message
    // that stops the user or nothing.
    std::optional<QString> (*checkRow)(const QStringList&);
};

} // namespace QnCGT_18Unit

// Common part of both payments pages. The constructor builds the page from the arrays it is given,
// FormCreate opens the worksheet and records the event, CheckValid passes each row to the page's
// own rule, and UserYesNo sorts the rows and moves on.
class TPaymentsScreen : public TQuestionScreen {
public:
    TPaymentsScreen(QWidget* owner, const QnCGT_18Unit::TPaymentsSettings& settings,
                    std::span<const TControlDef> controls, std::span<const TGridColumnDef> columns,
                    std::span<const TControlDef> guidance)
        : TQuestionScreen(owner), fSettings(settings)
    {
        // The arrays must hold the names looked up later: lblHeading, lblAssetName and
        // CGTEventEdit among the controls, YBLbl in the guidance. The guidance is built after the
        // grid has been added.
        BuildForm(controls);
        fGrid = NewBoundGrid(this, "XGrid1", columns, CGTFields::Payments, 220);
        fGrid->SetRowCount(8);
        fGrid->SetRowAutoInc(false);
        AddFullWidthRow(fGrid);
        BuildForm(guidance);
        fGuidance = Control<TTextLbl>("YBLbl");
        Control<TTaxEdit>("CGTEventEdit")->setReadOnly(true);
        Control<TTaxEdit>("CGTEventEdit")->setFixedWidth(320);
    }

    void FormCreate(QObject*)
    {
        // The worksheet is opened before the event code is written to it. The heading label is
        // handed over here as well, so the special heading for other trusts has to be set
        // afterwards.
        fKind = OpenSectionWorksheet(Control<TTextLbl>("lblHeading"));
        // An interest in another kind of trust uses these pages under a heading of its own.
        if (const TInterviewForm* host = Host(); host && host->CGTWorksheet == QnCGT_18Unit::OtherTrustKind)
            Control<TTextLbl>("lblHeading")->FMSetText({QStringLiteral("Interest in a trust other than a unit trust")});
        Control<TTaxEdit>("CGTEventEdit")->setText(QString::fromUtf8(fSettings.eventText));
        SetFieldStr(QnCGT_18Unit::EventCodeField, QString::fromLatin1(fSettings.eventCode));
    }

    void FormShow(QObject*)
    {
        ShowRegisteredAssetName(Control<TTextLbl>("lblAssetName"));
        Control<TTextLbl>("stxF9Msg")->setVisible(VisionImpairedActive);
        // Starts at the first column's section; from then on the grid's cell events choose it.
        fGuidance->SetCurrentSection(1);
        fGuidance->SetTabStop(false);
    }

    void UserYesNo(QObject*)
    {
        // Rows are put in date order only on the way out, so they do not move about under the user
        // while being entered.
        fGrid->SortXGrid(QString::fromLatin1(fSettings.sortColumns));
        SetTarget(Global::PageIndex() + 1);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        SetYesNoHandler(&TPaymentsScreen::UserYesNo);
        // The shares page checks its rows in both directions, the trusts page lets Back through
        // unchecked. A worksheet without a title is not checked on either.
        if ((!fSettings.checkOnBack && LeavingByBack()) || GetFieldStr(WorksheetTitleField).isEmpty())
            return;
        // Grid rows count from 1 and columns from 0, hence the two different loops.
        for (int row = 1; row <= fGrid->RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < fGrid->ColCount(); ++column)
                cells.append(fGrid->GetCell(column, row));
            // Stops at the first bad row, so the user is told of one problem at a time and lands
            // on that row's payment date.
            if (const auto problem = fSettings.checkRow(cells)) {
                RefuseLeave(*problem, fGrid);
                fGrid->FocusCell(QnCGT_18Unit::PaidCol, row);
                return;
            }
        }
    }

protected:
    QnCGT_18Unit::TPaymentsSettings fSettings;
    QarnGrid* fGrid = nullptr;
    TTextLbl* fGuidance = nullptr;
    int fKind = 0;
};

namespace QnCGT_18Unit {
// Sorted by date of payment, then by date of receipt where payments share a date.
const TPaymentsSettings SharesSettings{.eventCode = "G1",
                                       .eventText = "G1 - Capital payment for shares",
                                       .sortColumns = "0,1",
                                       .checkOnBack = true,
                                       .checkRow = CheckSharesRow};
// Sorted by payment date alone, as column 1 is here worked out from it.
const TPaymentsSettings TrustSettings{.eventCode = "E4",
                                      .eventText = "E4 – Capital payment for trust interest",
                                      .sortColumns = "0",
                                      .checkOnBack = false,
                                      .checkRow = CheckTrustRow};
} // namespace QnCGT_18Unit

class TQCGT_18 : public TPaymentsScreen {
public:
    explicit TQCGT_18(QWidget* owner)
        : TPaymentsScreen(owner, QnCGT_18Unit::SharesSettings, QnCGT_18Unit::SharesControls,
                          QnCGT_18Unit::SharesColumns, QnCGT_18Unit::SharesGuidance)
    {
        fGrid->OnCurrentCellChanged = [this](QObject*, int column, int) { fGuidance->SetCurrentSection(column + 1); };
        auto* types = TypeBox();
        for (const char* type : QnCGT_18Unit::SharesTypes)
            types->addItem(QString::fromUtf8(type));
        // The type is fixed by FormShow, so the box only displays it.
        types->setEnabled(false);
        types->setFixedWidth(420);
        Control<TTaxEdit>("edtVIAssetType")->setReadOnly(true);
    }

    void FormCreate(QObject* sender)
    {
        using namespace QnCGT_18Unit;
        // The date of receipt is kept, and checked, but not asked for on the shares page.
        if (Global::PageIndex() == SharesPaymentsPage) {
            // The column is hidden and not removed, so the later columns keep their positions and
            // CheckSharesRow still finds its cells.
            fGrid->SetColCalc(ReceivedCol);
            fGrid->SetColReadOnly(ReceivedCol, true, false);
            fGrid->SetColWidths(ReceivedCol, -1);
        }
        TPaymentsScreen::FormCreate(sender);
    }

    void FormShow(QObject* sender)
    {
        TPaymentsScreen::FormShow(sender);
        Control<TTaxEdit>("CGTEventEdit")->setFocus(Qt::OtherFocusReason);
        // This must come before the text is copied to the read-only box below, which shows the
        // current entry in place of the list for vision-impaired users.
        TypeBox()->setCurrentIndex(1);
        auto* readOnly = Control<TTaxEdit>("edtVIAssetType");
        readOnly->setText(TypeBox()->currentText());
        ShowTypeForVisionImpaired(TypeBox(), readOnly);
    }

private:
    TQarnComboBox* TypeBox() const { return Control<TQarnComboBox>("TypeTexTTaxComboBox"); }
};

// The trusts page. Its cell events do the work: every move in the grid runs PaymentRow, which
// derives the event date and settles which amount columns the row may use.
class TQCGT_18b : public TPaymentsScreen {
public:
    explicit TQCGT_18b(QWidget* owner)
        : TPaymentsScreen(owner, QnCGT_18Unit::TrustSettings, QnCGT_18Unit::TrustControls,
                          QnCGT_18Unit::TrustColumns, QnCGT_18Unit::TrustGuidance)
    {
        // The row's rules run on the cell left and on the cell moved to, whatever the way;
        // the note on the concession column only when the user comes to it.
        fGrid->OnExitCell = [this](QObject*, int, int row) { PaymentRow(row, false); };
        // Column changes within a row count too, so a newly typed payment date takes effect as
        // soon as the user steps to the next cell.
        fGrid->OnCurrentCellChanged = [this](QObject*, int, int row) { PaymentRow(row, true); };
        fGrid->OnEnterCell = [this](QObject*, int column, int) { fGuidance->SetCurrentSection(column + 1); };
    }

    void FormShow(QObject* sender)
    {
        // Set at each show, as this page has no type box to supply it.
        SetFieldStr(QnCGT_18Unit::AssetTypeField, QStringLiteral("ON"));
        TPaymentsScreen::FormShow(sender);
    }

    // The row's date of CGT event follows its payment date, and the amount columns that
    // did not exist at that date are emptied and locked.
    void PaymentRow(int row, bool entered)
    {
        using namespace QnCGT_18Unit;
        // Data rows start at 1, so a lower number means there is no row to work on.
        if (row < 1)
            return;
        const QString typed = fGrid->GetCell(PaidCol, row);
        const auto paid = EnteredDate(typed);
        // Without a readable payment date there is no event date to derive. The amounts are left
        // as they are, so clearing a date does not cost the user what was typed.
        if (!paid) {
            fGrid->SetCell(EventDateCol, row, QString());
            return;
        }
        // After 30 June 1998 the event falls at the end of the income year of the payment; up to
        // that day it is the payment date itself.
        if (*paid > Day(30, 6, 1998)) {
            // Day numbers count from 30 December 1899, and the cast drops any part of a day.
            const QDate date = QDate(1899, 12, 30).addDays(qint64(*paid));
            // The income year ends on 30 June, so July to December belong to the next year:
            // 01/07/1998 gives 30/06/1999, and 15/03/2000 gives 30/06/2000.
            const int year = date.year() + (date.month() >= 7 ? 1 : 0);
            fGrid->SetCell(EventDateCol, row, QStringLiteral("30/06/%1").arg(year));
        } else {
            fGrid->SetCell(EventDateCol, row, typed);
        }
        // A lock applies to a whole column, not to one row. All three are lifted first, or the
        // locks set for the last row visited would carry over to this one.
        for (int column : {ConcessionCol, TaxFreeCol, ExemptedCol})
            fGrid->SetColUnCalc(column);
        // A payment before 21/09/1999 has no concession amount. One dated 01/01/1988, for example,
        // closes this column and the tax exempted one but leaves tax free open.
        if (*paid < IndexationDay()) {
            fGrid->SetCell(ConcessionCol, row, QString());
            fGrid->SetColCalc(ConcessionCol);
        }
        // From 01/07/2001 the concession cell is blanked but its column is not locked. The user
        // can still step into it, and is then told why no amount is needed.
        if (*paid > Day(30, 6, 2001)) {
            fGrid->SetCell(ConcessionCol, row, QString());
            // Needs both tests: entered is false when a cell is being left, and the column test
            // keeps the message from appearing on every move along the row.
            if (entered && fGrid->Col() == ConcessionCol)
                ShowMessage(QStringLiteral("As the date of receipt of your non-assessable amount is after 30 June "
                                           "2001, \r\nyou do not have to enter the CGT concession amount."));
        }
        // The first payment date with a tax free amount is 18/12/1986; one on 17/12/1986 has all
        // three columns closed.
        if (*paid < Day(18, 12, 1986)) {
            fGrid->SetCell(TaxFreeCol, row, QString());
            fGrid->SetColCalc(TaxFreeCol);
        }
        // A payment on 30/06/1990 closes the tax exempted column, one on 01/07/1990 leaves it
        // open.
        if (*paid < Day(1, 7, 1990)) {
            fGrid->SetCell(ExemptedCol, row, QString());
            fGrid->SetColCalc(ExemptedCol);
        }
    }
};

// Each class registers under its own name even for inherited handlers: QnCGT_18 adds to FormCreate
// and FormShow, QnCGT_18b to FormShow alone, and the rest comes from TPaymentsScreen.
QARN_REGISTER_SCREEN(QnCGT_18, TQCGT_18, QARN_SCREEN_HANDLER(TQCGT_18, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_18, FormShow), QARN_SCREEN_HANDLER(TQCGT_18, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_18, CheckValid))
QARN_REGISTER_SCREEN(QnCGT_18b, TQCGT_18b, QARN_SCREEN_HANDLER(TQCGT_18b, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_18b, FormShow), QARN_SCREEN_HANDLER(TQCGT_18b, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_18b, CheckValid))
