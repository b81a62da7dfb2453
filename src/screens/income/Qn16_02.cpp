// Page 2403: one rental property schedule. The user types each line's total; the page
// works out the user's share by the ownership percentage (income rounded down, the
// rest half up), keeps every total current and links the property to its own
// depreciating assets worksheets (pages 2404 to 2406).
#include "screens/common/QuestionScreen.h"
#include "screens/income/DepreciationPages.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/ReturnPredicates.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "model/QarnMath.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"
#include "validation/VError01.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <cmath>

namespace Qn16_02Unit {

// Runs one rental schedule as a form whose amount lines come from a single table. Input reaches
// LineExit, which turns a line's total into the user's share, or edtGrossChange, which adds the
// lines up and writes the results to the controls and the field store. FormCreate opens the
// worksheet, FormShow then decides which controls are open and ends with reCalc, and CheckValid
// decides whether the page may be left. The depreciation button notes the schedule's number and
// the worksheet kind on the host form, where FormCreate finds them on return.
constexpr int ScheduleKind = 4;
constexpr int DepreciationPage = 2404;
constexpr int AnotherPropertyPage = 2407;
// A property linked to depreciation has one kind out of 1725 to 1824, both ends included, which
// makes 100. The search in DepnButtonClick and the scan in ShowDepreciationReview cover the same
// range.
constexpr int FirstDepreciationKind = 1725;
constexpr int LastDepreciationKind = 1824;
constexpr int Address1Field = 748;
constexpr int RolloverField = 747;
constexpr int DepreciationLinkedField = 741;
constexpr int DepreciationKindField = 744;
constexpr int ReviewShownField = 1133;
// Fields 743 and 1125 have no edit on this page. edtGrossChange writes them directly as other
// income plus profit, once from the totals and once from the shares.
constexpr int OtherIncomeAndProfitField = 743;
constexpr int OtherIncomeAndProfitShareField = 1125;
constexpr int GrossRentField = 719;
constexpr int ExpensesField = 739;
constexpr int NetRentField = 740;
constexpr int PlantDepreciationField = 2173;
constexpr int CapitalWorksField = 2174;
// Both limits are exclusive: borrowing expenses of 10000 bring no message and 10001 does, and
// likewise 1000 and 1001 for legal fees.
constexpr int BorrowingLimit = 10000;
constexpr int LegalLimit = 1000;
constexpr int RentHelpTopic = 58;
constexpr int CoOwnerHelpTopic = 10120;
constexpr int DuplicateKeyLength = 20;
const QString Rollover = QStringLiteral("(ROLLOVER)");
const QString ScheduleReviewPrefix = QStringLiteral("Q20|2403|");
const QString ImportedDepreciationPrefix = QStringLiteral("Q20.Rent");
const QString RentQuestionScreen = QStringLiteral("TQ16_01");
const char* const DepreciationReviewText =
    "<X8>Depreciation worksheet(s) exist for this item. Select 'Depreciation worksheet' and review all depreciation "
    "worksheets before proceeding.";

// The choice matters when a share has cents. At 50 %, a total of 101 gives 50.5, which Down makes
// 50 and HalfUp 51. Profit is the one income line in the table that uses HalfUp.
enum class TRounding { Down, HalfUp };

// total and share are field numbers, not amounts; the constructor ties each to an edit through its
// tag. letter is a key as well, since Total and Share build control names from it: "D" leads to
// edtD and edtDShare. A changed letter must also be changed wherever a name is written out, as
// with edtI, edtR, edtV and edtProfit.
struct TLine {
    const char* letter; // edtA.. names: "Gross", "OtherIncome", "Profit", "D".."V"
    const char* label;
    int total;
    int share;
    TRounding rounding;
    const char* hint;
};

// Income lines first, then (D) to (V).
const TLine Lines[] = {
    {"Gross", "(A) Rental income", 717, 1100, TRounding::Down,
     "Enter the amount of gross rental income received from the tenants."},
    {"OtherIncome", "(B) Rental related income", 718, 1101, TRounding::Down,
     "If other rental income was received (for example, compensation for lost rent or retained rental bond money), "
     "enter it here."},
    {"Profit", "(B) Profit on sale of assets", 742, 1102, TRounding::HalfUp, ""},
    {"D", "(D) Advertising for tenants", 720, 1105, TRounding::HalfUp,
     "If you had to advertise to find tenants during the financial year, enter the amount spent here."},
    {"E", "(E) Body corporate fees", 721, 1106, TRounding::HalfUp,
     "Do not separate body corporate fees into the components to which the fees relate. For example, if the body "
     "corporate fees cover maintenance of the gardens and insurance on the building, write the total of the fees "
     "here. Do not show these amounts again. "},
    {"F", "(F) Borrowing expenses", 722, 1107, TRounding::HalfUp,
     "If you borrowed money for the property you may claim the expenses incurred here. Note: Interest on loans should "
     "be entered at label L."},
    {"G", "(G) Cleaning", 723, 1108, TRounding::HalfUp, "Enter the amount spent on cleaning the property (if any)."},
    {"H", "(H) Council rates", 724, 1109, TRounding::HalfUp,
     "Enter the amount of rates charged by the council where the property is located."},
    {"I", "(I) Capital allowances/depreciation on plant", 725, 1110, TRounding::HalfUp,
     "You may depreciate items of plant that you own inside the property \u2013 for  example, carpets and curtains."},
    {"J", "(J) Gardening/lawn mowing", 726, 1111, TRounding::HalfUp,
     "If you paid for gardening or lawn mowing, enter the amount paid here."},
    {"K", "(K) Insurance", 727, 1112, TRounding::HalfUp, "Enter the amount of any insurances taken out for the property."},
    {"L", "(L) Interest on loans", 728, 1113, TRounding::HalfUp, "You may claim interest paid on any borrowed money here."},
    {"M", "(M) Land tax", 729, 1114, TRounding::HalfUp,
     "If you had to pay land tax on the property, enter the amount paid here."},
    {"N", "(N) Legal fees", 730, 1115, TRounding::HalfUp,
     "If you incurred any legal fees in relation to the property, enter the amount paid here."},
    {"O", "(O) Pest control", 731, 1116, TRounding::HalfUp,
     "If you had to spend money on pest control for the property, enter the amount paid here."},
    {"P", "(P) Prop. agent fees/com.", 732, 1117, TRounding::HalfUp,
     "If you paid an agent fees or commission in relation to the rental income, claim the amount here."},
    {"Q", "(Q) Repairs, maintenance", 733, 1118, TRounding::HalfUp,
     "Enter any amount of money spent on repairs or maintenance to the property here."},
    {"R", "(R) Capital works deductions", 734, 1119, TRounding::HalfUp,
     "Some buildings can claim a special building write-off amount. Select the hyperlink for further information."},
    {"S", "(S) Stationery/phone/postage", 735, 1120, TRounding::HalfUp,
     "Enter the amount spent on stationery, phone, postage and other office type expenses incurred in earning income "
     "from this property."},
    {"T", "(T) Travel expenses", 736, 1121, TRounding::HalfUp,
     "If you had to travel to the property for any purpose other than private purposes, you can claim the amount "
     "here."},
    {"U", "(U) Water charges", 737, 1122, TRounding::HalfUp, "Enter the amount paid to the water authority."},
    {"V", "(V) Sundry rental expenses", 738, 1130, TRounding::HalfUp,
     "Add up and enter all other expenses incurred in earning income from this property that have not been claimed "
     "elsewhere."},
};
// These positions must follow the order of the Lines table. Everything from FirstExpenseLine to
// the end is summed as an expense, so a new income line has to go in before it, with the constants
// moved along. It also has to join the income sums, which name their three lines one by one.
constexpr int GrossLine = 0;
constexpr int OtherIncomeLine = 1;
constexpr int ProfitLine = 2;
constexpr int FirstExpenseLine = 3;
constexpr int LineCount = int(std::size(Lines));

// The names are keys: the class finds its controls by them, so a rename has to be made in both
// places. The tags are field numbers, and 748 is also Address1Field, which FormShow reads straight
// from the store.
const TControlDef AddressRows[] = {
    {.kind = TCtl::Text, .name = "TitleLbl", .text = "<bold>Rental property schedule</bold>"},
    {.kind = TCtl::Edit, .name = "edtAddr1", .tag = 748, .field = dtString, .text = "Address of property",
     .validChars = "A..Z,a..z,0..9, ,-,',&,/,(,)", .maxLength = 38},
    {.kind = TCtl::Edit, .name = "edtAddr2", .tag = 711, .field = dtString, .text = "",
     .validChars = "A..Z,a..z,0..9, ,-,',&,/,(,)", .maxLength = 38},
    {.kind = TCtl::Edit, .name = "edtSuburb", .tag = 712, .field = dtString, .text = "Suburb",
     .validChars = "A..Z,a..z, ,-,',&,/,(,)", .maxLength = 27},
    {.kind = TCtl::Combo, .name = "cbxState", .tag = 713, .field = dtString, .text = "State"},
    {.kind = TCtl::Edit, .name = "edtPCode", .tag = 714, .field = dtString, .text = "Postcode", .validChars = "0..9",
     .maxLength = 4},
    {.kind = TCtl::Edit, .name = "edtAcquired", .tag = 715, .field = dtString,
     .text = "Date property first available for rent", .validChars = "0..9,/", .maxLength = 10,
     .numeric = ntDate,
     .hint = "Enter the date that the property was first available for rent. This date can be before the start of the "
             "financial year."},
    {.kind = TCtl::Edit, .name = "edtWeeks", .tag = 716, .field = dtCurrency, .text = "Weeks rented",
     .validChars = "0..9", .maxLength = 2, .numeric = ntCurrency,
     .hint = "Enter the number of weeks during the financial year that the property was rented. The maximum allowed is "
             "52 weeks."},
    {.kind = TCtl::Text, .name = "OwnershipLbl", .text = "Let <@Qarn> calculate your share of income and expenses"},
    {.kind = TCtl::Check, .name = "CheckBoxNo", .tag = 1131, .field = dtCheckBox,
     .text = "No"},
    {.kind = TCtl::Check, .name = "CheckBoxYes", .tag = 1132, .field = dtCheckBox,
     .text = "Yes - enter your ownership percentage"},
    {.kind = TCtl::Edit, .name = "edtOwnership", .tag = 745, .field = dtString, .text = "Ownership percentage",
     .validChars = "-,0..9,.,%", .maxLength = 6},
    {.kind = TCtl::Check, .name = "CheckBoxReview", .tag = 1133, .field = dtCheckBox, .text = "Reminder shown"},
    {.kind = TCtl::Button, .name = "DepnButton", .text = "&Depreciation worksheet"},
    {.kind = TCtl::Text, .name = "NoteLbl",
     .text = "For information on what to enter in each field, select the\ncorresponding item of income and expenses."},
};

const char* const States[] = {"ACT", "NSW", "NT", "QLD", "SA", "TAS", "VIC", "WA"};

using Depreciation::ReadPercentage;

// Two addresses count as the same when their first 20 characters agree, whatever the case. The
// second trim matters when the cut falls after a space: "123 Harbour View Rd Unit 4" is cut to
// "123 Harbour View Rd " and must still equal "123 Harbour View Rd".
QString DuplicateKey(const QString& text)
{
    return text.trimmed().left(DuplicateKeyLength).trimmed().toLower();
}

} // namespace Qn16_02Unit

// A total that the code itself changes needs a call to LineExit or reCalc afterwards, because the
// textEdited signals wired in the constructor answer to the user's typing only.
class TQ16_02 : public TQuestionScreen {
public:
    // The order matters: BuildForm creates the controls that the next lines look up, the grid adds
    // the amount edits, and the handlers come last because Total and Share can find only edits
    // that already exist.
    explicit TQ16_02(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn16_02Unit;
        BuildForm(AddressRows);
        auto* state = Control<TQarnComboBox>("cbxState");
        for (const char* name : States)
            state->addItem(QString::fromLatin1(name));
        // Hidden, yet still in use: its tick records that CheckValid has already given the
        // reminder about missing expenses.
        Control<QWidget>("CheckBoxReview")->setVisible(false);
        // The percentage can be typed only after "Yes" is ticked; CheckBoxYesClick lifts this.
        Ownership()->setReadOnly(true);
        for (const char* name : {"edtAddr1", "edtAddr2", "edtSuburb"})
            Ed(name)->SetCapitaliseWords(true);

        auto* lines = new QWidget(this);
        lines->setObjectName(QStringLiteral("pnlLines"));
        auto* grid = new QGridLayout(lines);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Income"), lines), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Total Amount"), lines), 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Your Share"), lines), 0, 2);
        int row = 1;
        // The subtotal (C) and the Expenses heading go in when the loop reaches the first expense,
        // so rows and line indexes drift apart: Gross has index 0 and row 1, while D has index 3
        // and row 6.
        for (int i = 0; i < LineCount; ++i) {
            if (i == FirstExpenseLine) {
                AddPair(*grid, row++, "AB", "(C) Gross rent (A+B)", GrossRentField, 1103, true);
                grid->addWidget(new QLabel(QStringLiteral("Expenses"), lines), row++, 0);
            }
            const TLine& line = Lines[i];
            AddPair(*grid, row++, line.letter, line.label, line.total, line.share, i == ProfitLine, line.hint);
        }
        AddPair(*grid, row++, "W", "(W) Total expenses", ExpensesField, 1124, true);
        auto* net = NewAmount(lines, "edtNetRent", NetRentField, true);
        grid->addWidget(new QLabel(QStringLiteral("Your net rental income is"), lines), row, 0);
        grid->addWidget(net, row, 2);
        AddFullWidthRow(lines);

        // The index is captured by value, so each edit keeps its own line number. QLineEdit emits
        // textEdited for typing and not for setText, which keeps amounts filled in by the code
        // from counting as input.
        for (int i = 0; i < LineCount; ++i) {
            TTaxEdit* total = Total(i);
            total->OnExit = [this, i](QObject*) { LineExit(i, false); };
            QObject::connect(total, &QLineEdit::textEdited, this, [this] { edtGrossChange(); });
            if (i >= FirstExpenseLine)
                QObject::connect(Share(i), &QLineEdit::textEdited, this, [this] { edtGrossChange(); });
        }
        // The address and the property's details count for the depreciation button too.
        for (const char* name : {"edtAddr1", "edtSuburb", "edtPCode", "edtAcquired", "edtWeeks"})
            QObject::connect(Ed(name), &QLineEdit::textEdited, this, [this] { edtGrossChange(); });
        QObject::connect(state, &TQarnComboBox::Edited, this, [this] { edtGrossChange(); });
        for (const char* name : {"edtI", "edtR"})
            Ed(name)->OnKeyDown = [this](QObject*, int&, QChar&, Qt::KeyboardModifiers) { edtRAndIKeyPress(); };
        Ed("edtAddr1")->OnExit = [this](QObject*) { edtAddr1Exit(); };
        Ed("edtAddr2")->OnExit = [this](QObject*) { edtAddr2Exit(); };
        // The key's release is used, not its press, because by then the typed character is part of
        // the text that edtOwnershipKeyUp reads.
        Ownership()->OnKeyUp = [this](QObject*, int& key, QChar&, Qt::KeyboardModifiers) { edtOwnershipKeyUp(key); };
        Ownership()->OnExit = [this](QObject*) { edtOwnershipExit(); };
        // clicked is not emitted by setChecked, so each handler can untick the other box without
        // running that box's handler.
        QObject::connect(Box("CheckBoxNo"), &QCheckBox::clicked, this, [this] { CheckBoxNoClick(); });
        QObject::connect(Box("CheckBoxYes"), &QCheckBox::clicked, this, [this] { CheckBoxYesClick(); });
        OnClick("DepnButton", [this] { DepnButtonClick(); });
        OnDestroy = [this](QObject*) { ChildFormDestroy(); };
    }

    // There are two ways in. A normal visit prepares a worksheet by kind alone, while a return
    // from the depreciation pages reopens the schedule that was left and fetches the results.
    // ReturnFromDepreciation stays set here because QarnSetFocus still has to see it.
    void FormCreate(QObject*)
    {
        using namespace Qn16_02Unit;
        fDepnButtonClicked = false;
        fReviewLabel2Initialised = false;
        TInterviewForm* host = Host();
        if (!host)
            return;
        if (!host->ReturnFromDepreciation) {
            host->PrepareWorksheet(ScheduleKind);
            return;
        }
        // WorksheetLeftFrom was noted by DepnButtonClick. The schedule is opened before the
        // results are written, since the field calls below name no worksheet themselves.
        host->PrepareSpecificWorksheet(ScheduleKind, static_cast<int16_t>(host->WorksheetLeftFrom), true, true);
        const struct {
            int field;
            int from;
            const char* edit;
        } results[] = {{725, PlantDepreciationField, "edtI"},
                       {734, CapitalWorksField, "edtR"},
                       {742, DepreciationAssessableTotalField, "edtProfit"}};
        // Each result goes into the field and into its edit. A value of 1200 in field 2173, for
        // example, is written to field 725 and to edtI; its share follows when FormShow reaches
        // reCalc.
        for (const auto& result : results) {
            SetFieldVal(result.field, GetFieldVal(result.from));
            Ed(result.edit)->SetNumValue(GetFieldVal(result.from));
        }
        if (RentalDepreciationEntered) {
            SetFieldChecked(DepreciationLinkedField);
            SetFieldVal(DepreciationKindField, host->CurrentWorksheetKind);
        } else {
            SetFieldUnchecked(DepreciationLinkedField);
            ClearField(DepreciationKindField);
        }
    }

    void FormShow(QObject*)
    {
        using namespace Qn16_02Unit;
        // The total column starts closed unless the sharing question is answered and an address is
        // stored. For an existing schedule, the navigation list block further down can open it
        // again.
        const bool answered = Box("CheckBoxNo")->isChecked() || Box("CheckBoxYes")->isChecked();
        if (!answered || GetFieldStr(Address1Field).isEmpty())
            EnableTotalColumn(false);
        fReviewName.clear();
        QString address;
        // The stripped address is for display only. The review keys below are built from the
        // stored text, unchanged.
        StripRolloverText(GetFieldStr(Address1Field), address);
        Ed("edtAddr1")->setText(address);
        bool allReviewed = false;
        if (!GetFieldStr(Address1Field).isEmpty()) {
            // For the address "5 Elm St" the key is "Q20|2403|5 Elm St|depr". When no label is
            // shown under it, the label keyed by the worksheet title is removed.
            fReviewName = ScheduleReviewPrefix + GetFieldStr(Address1Field) + QStringLiteral("|depr");
            if (!DisplayDataReviewLabel(fReviewName))
                RemoveDataReviewLabelVisible(ScheduleReviewPrefix + GetFieldStr(WorksheetTitleField));
            allReviewed = AllSchedulesReviewed();
        }
        ShowDepreciationReview(allReviewed);
        // The address is part of the review key, so it is locked while that label is shown: a
        // changed address would no longer lead to the same key.
        const bool addressOpen = fReviewName.isEmpty() || !DisplayDataReviewLabel(fReviewName);
        for (const char* name : {"edtAddr1", "edtAddr2", "edtSuburb", "edtPCode"})
            Ed(name)->setReadOnly(!addressOpen);
        Control<QWidget>("cbxState")->setEnabled(addressOpen);
        if (Host()) {
            if (TNavNEWStyleWSForm* list = Host()->GetWSNavForm()) {
                // The list keeps the callback, and the page may be destroyed before the next
                // click. A QPointer turns null when its object is destroyed, so such a click does
                // nothing.
                const QPointer<TQ16_02> self(this);
                list->SetOnListClick([self](bool&) {
                    if (self)
                        self->BeforeListClick();
                });
                const bool newEntry = Host()->CreateNewWorksheetSelected();
                Control<QWidget>("DepnButton")->setEnabled(!newEntry);
                if (!newEntry && (Box("CheckBoxNo")->isChecked() ||
                                  (Box("CheckBoxYes")->isChecked() && !Ownership()->text().trimmed().isEmpty())))
                    EnableTotalColumn(true);
                if (WorksheetExist(ScheduleKind) && newEntry)
                    list->ShowAttentionText(QStringLiteral("Worksheets exist for this item. Check all existing "
                                                           "worksheets to ensure you do not duplicate your entries."));
                else
                    list->HideAttentionText();
            }
        }
        QarnSetFocus();
        const bool linked = FieldChecked(DepreciationLinkedField);
        Ed("edtI")->setReadOnly(linked);
        Ed("edtR")->setReadOnly(linked);
        // This ends in edtGrossChange, which sets the depreciation button from the address and the
        // percentage, and so has the last word over the setting made above for a new entry.
        reCalc();
    }

    void QarnSetFocus() override
    {
        // The return flag is used up here. If it stayed set, the next FormCreate would take the
        // return path again and overwrite lines I, R and Profit.
        if (Host() && Host()->ReturnFromDepreciation) {
            Host()->ReturnFromDepreciation = false;
            reCalc();
            Ed("edtI")->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Once there is an address, the sharing question is next: focus goes to the percentage
        // when "Yes" is ticked and to the "No" box otherwise. With no address and
        // VisionImpairedActive set, focus is left where it is.
        if (!Ed("edtAddr1")->text().isEmpty()) {
            if (Box("CheckBoxYes")->isChecked())
                Ownership()->setFocus(Qt::OtherFocusReason);
            else
                Box("CheckBoxNo")->setFocus(Qt::OtherFocusReason);
        } else if (!VisionImpairedActive) {
            Ed("edtAddr1")->setFocus(Qt::OtherFocusReason);
        }
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn16_02Unit;
        // Refuse only ever sets this to false, so it has to start as true or one refusal would
        // last. The checks run in order and the first that fails ends the method, so the user sees
        // one message at a time.
        ScreenValid = true;
        const bool yes = Box("CheckBoxYes")->isChecked();
        const bool no = Box("CheckBoxNo")->isChecked();
        if (yes && Ownership()->text().trimmed().isEmpty())
            return Refuse(QStringLiteral("You must enter your ownership percentage for this rental property."),
                          Ownership());
        // RefusePercentage brings its own message and focus, so Refuse is not called and
        // ScreenValid is cleared by hand.
        if (yes && !PercentageReads()) {
            ScreenValid = false;
            RefusePercentage();
            return;
        }
        const double gross = Ed("edtAB")->NumValue();
        const bool expenses = !Ed("edtW")->text().trimmed().isEmpty();
        // Gross income counts only above 0, while expenses count as soon as line W has any text. A
        // page with neither can be left with the sharing question unanswered.
        if ((gross > 0 || expenses) && !yes && !no)
            return Refuse(QStringLiteral("You must indicate if you want to let Qarn calculate your share of the income "
                                         "and expenses."),
                          Box("CheckBoxNo"));
        // The reminder is given once: the hidden box is ticked, and the same entries pass at the
        // next attempt. fDepnButtonClicked skips it for a user who has pressed the depreciation
        // button, whose expenses may still be to come.
        if (gross > 0 && !expenses && !Box("CheckBoxReview")->isChecked() && !fDepnButtonClicked) {
            Box("CheckBoxReview")->setChecked(true);
            return Refuse(QStringLiteral("If there are no rental expenses then enter 0 (zero) in one of the expense "
                                         "fields."),
                          Ed("edtV"));
        }
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn16_02Unit;
        fReviewName.clear();
        NormaliseGrossRent();
        SetTarget(AnotherPropertyPage);
    }

private:
    TTaxEdit* Ed(const char* name) const { return Control<TTaxEdit>(name); }
    TTaxEdit* Ed(const QString& name) const { return findChild<TTaxEdit*>(name); }
    TTaxCheckBox* Box(const char* name) const { return Control<TTaxCheckBox>(name); }
    TTaxEdit* Ownership() const { return Ed("edtOwnership"); }
    TTaxEdit* Total(int line) const { return Ed(QStringLiteral("edt") + QLatin1String(Qn16_02Unit::Lines[line].letter)); }
    TTaxEdit* Share(int line) const
    {
        return Ed(QStringLiteral("edt") + QLatin1String(Qn16_02Unit::Lines[line].letter) + QStringLiteral("Share"));
    }

    static bool Empty(TTaxEdit* edit) { return edit->text().trimmed().isEmpty(); }
    // A blank edit counts as 0, so no sum depends on what NumValue makes of empty text. Callers
    // that must tell blank from zero ask Empty as well.
    static double Amount(TTaxEdit* edit) { return Empty(edit) ? 0 : edit->NumValue(); }

    // These edits come from no TControlDef table, so the field number and the field kind are
    // attached by hand. The eight characters include a minus sign: 99999999 fits, but below zero
    // -9999999 is the limit.
    TTaxEdit* NewAmount(QWidget* parent, const QString& name, int tag, bool negative, const QString& hint = QString())
    {
        auto* edit = new TTaxEdit(parent);
        edit->setObjectName(name);
        edit->SetNumericType(ntCurrency);
        edit->SetValidChars(negative ? QStringLiteral("-,0..9") : QStringLiteral("0..9"));
        edit->setMaxLength(8);
        edit->SetHint(hint);
        SetControlTag(edit, tag);
        edit->setProperty("FieldKind", int(dtCurrency));
        return edit;
    }

    // computed does two things: it allows a minus sign in both edits and makes the total
    // read-only. The share is read-only in every case, because LineExit or a sum supplies it.
    void AddPair(QGridLayout& grid, int row, const char* letter, const char* label, int totalTag, int shareTag,
                 bool computed, const char* hint = "")
    {
        QWidget* parent = grid.parentWidget();
        const QString name = QStringLiteral("edt") + QLatin1String(letter);
        auto* total = NewAmount(parent, name, totalTag, computed, QString::fromUtf8(hint));
        auto* share = NewAmount(parent, name + QStringLiteral("Share"), shareTag, computed, QString::fromUtf8(hint));
        auto* caption = new QLabel(QString::fromUtf8(label), parent);
        caption->setBuddy(total);
        total->SetVIText(caption->text() + QStringLiteral(" Total Amount"));
        share->SetVIText(caption->text() + QStringLiteral(" Your Share"));
        if (computed)
            total->setReadOnly(true);
        share->setReadOnly(true);
        grid.addWidget(caption, row, 0);
        grid.addWidget(total, row, 1);
        grid.addWidget(share, row, 2);
    }

    void Refuse(const QString& message, QWidget* focus)
    {
        qarnMessageDlg(message, mtInformation, mbOK, 0, QarnCaption);
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
        ScreenValid = false;
    }

    // 1 for amounts entered as the user's share, the percentage with "Yes", else 0.
    double OwnershipPercentage() const
    {
        // The scale is percent, as the share functions take it. "No" means the typed amounts are
        // already the user's own, so a total of 800 gives a share of 800. An unanswered question
        // or an unreadable percentage gives 0, and every share then comes to nothing.
        if (Box("CheckBoxNo")->isChecked())
            return 100;
        double percentage = 0;
        if (Box("CheckBoxYes")->isChecked() && Qn16_02Unit::ReadPercentage(Ownership()->text(), percentage))
            return percentage;
        return 0;
    }

    void EnableTotalColumn(bool enabled)
    {
        using namespace Qn16_02Unit;
        // The total for Profit is skipped because it is fetched from the depreciation pages, not
        // typed; it joins the computed edits below.
        for (int i = 0; i < LineCount; ++i) {
            if (i != ProfitLine)
                Total(i)->setEnabled(enabled);
        }
        QList<TTaxEdit*> shared = {Ed("edtAB"), Ed("edtABShare"), Ed("edtW"), Ed("edtWShare"), Ed("edtNetRent")};
        for (int i = 0; i < LineCount; ++i) {
            shared.append(Share(i));
            if (i == ProfitLine)
                shared.append(Total(i));
        }
        for (TTaxEdit* edit : shared) {
            // A disabled edit cannot take the keyboard focus. With VisionImpairedActive the
            // computed edits are therefore enabled but read-only, so they can be reached and not
            // changed. Otherwise they stay disabled even while the totals are open.
            const bool on = enabled && VisionImpairedActive;
            edit->setEnabled(on);
            if (on)
                edit->setReadOnly(true);
        }
        fTotalColumnEnabled = enabled;
    }

    // The line's share from its total; recalculating, no warning is shown.
    void LineExit(int line, bool recalculating)
    {
        using namespace Qn16_02Unit;
        TTaxEdit* total = Total(line);
        TTaxEdit* share = Share(line);
        if (!recalculating)
            WarnOnExit(line);
        // A blank total gives a blank share, not a zero. For lines (A) and other income the code
        // then carries on, so that edtGrossChange takes the amount out of the sums.
        if (Empty(total)) {
            share->clear();
            if (line > OtherIncomeLine) {
                if (line >= FirstExpenseLine)
                    calcOwnershipExpenses();
                return;
            }
        } else {
            // Worked out exactly: 29 % of $100 is 29, not the 28.999... of 0.29 x 100; the
            // rules are the rental depreciation header's.
            const double whole =
                double(Lines[line].rounding == TRounding::Down
                           ? TQarnMath::RoundDownShare(Amount(total), OwnershipPercentage())
                           : TQarnMath::RoundUpShare(Amount(total), OwnershipPercentage()));
            // A share that comes to 0 is written as EnteredZero, which keeps it apart from a line
            // with no entry. On line (A), 1 at 50 % is 0.5, which rounds down to 0 and gets the
            // marker.
            share->SetNumValue(whole == 0 ? EnteredZero : whole);
        }
        if (line == GrossLine) {
            edtGrossChange();
        } else if (line == OtherIncomeLine) {
            calcOwnershipIncome();
            edtGrossChange();
        } else if (line == ProfitLine) {
            calcOwnershipIncome();
        } else {
            calcOwnershipExpenses();
            edtGrossChange();
        }
    }

    void WarnOnExit(int line)
    {
        using namespace Qn16_02Unit;
        const QString letter = QLatin1String(Lines[line].letter);
        const double total = Amount(Total(line));
        double percentage = 0;
        // Part ownership needs "Yes" and a readable percentage below 100. With interest entered,
        // 50 brings the co-owner message and 100 does not; "No" also brings it, since the amounts
        // may be one owner's part.
        const bool part = Box("CheckBoxYes")->isChecked() && ReadPercentage(Ownership()->text(), percentage) &&
                          percentage < 100;
        if (letter == QLatin1String("F") && total > BorrowingLimit)
            qarnMessageDlg(QStringLiteral("To ensure that you have correctly claimed for borrowing expenses, select "
                                          "'Help'. Otherwise, select 'OK' to continue."),
                           mtWarning, mbOK | mbHelp, RentHelpTopic, QStringLiteral("Warning"));
        else if (letter == QLatin1String("N") && total > LegalLimit)
            qarnMessageDlg(QStringLiteral("To ensure that you have correctly claimed for legal expenses, select 'Help'. "
                                          "Otherwise, select 'OK' to continue."),
                           mtWarning, mbOK | mbHelp, RentHelpTopic, QStringLiteral("Warning"));
        else if (letter == QLatin1String("L") && total > 0 && (part || Box("CheckBoxNo")->isChecked()))
            qarnMessageDlg(QStringLiteral("If you co-own the property with another person, you need to be aware of the "
                                          "way that rental expenses (particularly interest on loans) are divided "
                                          "between co-owners. For more information select 'Help'. Otherwise select "
                                          "'OK'."),
                           mtWarning, mbOK | mbHelp, CoOwnerHelpTopic, QStringLiteral("Warning"));
    }

    void calcOwnershipIncome()
    {
        using namespace Qn16_02Unit;
        // The subtotal's share is filled only when the subtotal itself has a value, so
        // edtGrossChange, which fills edtAB, has to run first.
        if (Empty(Ed("edtAB")))
            return;
        Ed("edtABShare")->SetNumValue(Amount(Share(GrossLine)) + Amount(Share(OtherIncomeLine)) +
                                      Amount(Share(ProfitLine)));
    }

    // Adds shares that are already rounded line by line, so the result can differ from the share
    // of line W. Two expenses of 101 at 50 % give 51 + 51 = 102, though half of 202 is 101.
    void calcOwnershipExpenses()
    {
        using namespace Qn16_02Unit;
        double sum = 0;
        for (int i = FirstExpenseLine; i < LineCount; ++i)
            sum += Plain(Amount(Share(i)));
        Ed("edtWShare")->SetNumValue(sum);
    }

    // Treats anything closer to zero than half a cent as 0, on either side: 0.004 becomes 0 and
    // 0.005 stays. The sums use it so that tiny values cannot add up or upset the comparisons with
    // 0.
    static double Plain(double value) { return std::abs(value) < 0.005 ? 0 : value; }

    // Rebuilds every sum from the line edits, taking the shares as they stand; LineExit is what
    // renews them. With rent of 1001 and one expense of 301 at 50 %, the shares are 500 and 151.
    // Gross then shows 1001 and 500, expenses 301 and 151, and the net is 500 - 151 = 349.
    void edtGrossChange()
    {
        using namespace Qn16_02Unit;
        double percentage = 0;
        const bool percentageOk = !Ownership()->text().trimmed().isEmpty() &&
                                  ReadPercentage(Ownership()->text(), percentage) && percentage >= 0 &&
                                  percentage <= 100;
        // The button needs an address and a settled share, either "No" or a percentage from 0 to
        // 100. As this runs on every edit, the button follows the user's typing.
        Control<QWidget>("DepnButton")
            ->setEnabled(!Ed("edtAddr1")->text().isEmpty() && (percentageOk || Box("CheckBoxNo")->isChecked()));
        const double grossTotal = Plain(Amount(Total(GrossLine))) + Plain(Amount(Total(OtherIncomeLine))) +
                                  Plain(Amount(Total(ProfitLine)));
        const double grossShare = Plain(Amount(Share(GrossLine))) + Plain(Amount(Share(OtherIncomeLine))) +
                                  Plain(Amount(Share(ProfitLine)));
        Ed("edtAB")->SetNumValue(grossTotal);
        Ed("edtABShare")->SetNumValue(grossShare);
        SetFieldVal(OtherIncomeAndProfitField,
                    Plain(Amount(Total(OtherIncomeLine))) + Plain(Amount(Total(ProfitLine))));
        SetFieldVal(OtherIncomeAndProfitShareField,
                    Plain(Amount(Share(OtherIncomeLine))) + Plain(Amount(Share(ProfitLine))));
        SetFieldVal(GrossRentField, grossTotal);
        double expenses = 0;
        double expenseShares = 0;
        bool anyExpense = false;
        for (int i = FirstExpenseLine; i < LineCount; ++i) {
            // Line W stays blank until some expense line has text, because CheckValid reads a
            // blank W as no answer about expenses. When the entries add up to 0, W gets
            // EnteredZero instead.
            anyExpense = anyExpense || !Empty(Total(i));
            expenses += Plain(Amount(Total(i)));
            expenseShares += Plain(Amount(Share(i)));
        }
        if (anyExpense)
            Ed("edtW")->SetNumValue(expenses == 0 ? EnteredZero : expenses);
        else
            Ed("edtW")->clear();
        SetFieldVal(ExpensesField, expenses);
        Ed("edtWShare")->SetNumValue(expenseShares);
        double net = grossShare - expenseShares;
        // Income that the expenses cancel out exactly, such as shares of 500 and 500, is a real
        // result of zero and is marked as one. Without income a net of 0 stays a plain 0.
        if (grossTotal > 0 && net == 0)
            net = EnteredZero;
        Ed("edtNetRent")->SetNumValue(net);
        // This is the user's own net. The gross rent and expenses fields written above hold the
        // totals for the whole property, so subtracting them gives this figure only at full
        // ownership.
        SetFieldVal(NetRentField, net);
    }

    // Works all shares out again after a change of percentage or worksheet, without the exit
    // warnings. Profit waits until the first edtGrossChange has filled edtAB, which
    // calcOwnershipIncome needs. LineExit does not call edtGrossChange for Profit, so the last
    // call is what brings its share into the net.
    void reCalc()
    {
        using namespace Qn16_02Unit;
        for (int i = 0; i < LineCount; ++i) {
            if (i != ProfitLine)
                LineExit(i, true);
        }
        edtGrossChange();
        LineExit(ProfitLine, true);
        calcOwnershipIncome();
        edtGrossChange();
    }

    void edtAddr1Exit()
    {
        using namespace Qn16_02Unit;
        TTaxEdit* edit = Ed("edtAddr1");
        const QString text = edit->text();
        if (ContainsCareOfLine1(text)) {
            qarnMessageDlg(QStringLiteral("Address line 1 field contains incorrect 'care of' reference. The only "
                                          "acceptable 'care of' reference is C/-."),
                           mtError, mbOK, 0, QarnCaption);
            edit->PreventExit();
        }
        // The worksheet title follows the address. When field 747 holds the rollover marker, the
        // title keeps it in front, as in "(ROLLOVER) 5 Elm St", although the edit shows the
        // address alone.
        SetFieldStr(WorksheetTitleField, GetFieldStr(RolloverField) == Rollover ? QStringLiteral("(ROLLOVER) ") + text : text);
        const QString key = DuplicateKey(text);
        const int open = Host() ? Host()->GetLoadedWorksheetNumber() : OpenWorksheetNo;
        // Worksheets are numbered from 1, but the attribute call takes an index from 0, hence
        // number - 1. The open worksheet is skipped, as it would match its own title.
        for (int number = 1; number <= WorkSheetRecCount(ScheduleKind); ++number) {
            if (number == open)
                continue;
            QVariant name;
            GetWorkSheetSingletonAttribute(ScheduleKind, number - 1, WorksheetTitleField, name);
            if (DuplicateKey(name.toString()) != key)
                continue;
            qarnMessageDlg(QStringLiteral("This address has already been used on a previous worksheet. Check all "
                                          "existing worksheets displayed in the window on the left hand side of this "
                                          "screen to ensure you do not duplicate your entries."),
                           mtError, mbOK, 0, QarnCaption);
            edit->PreventExit();
        }
    }

    void edtAddr2Exit()
    {
        TTaxEdit* edit = Ed("edtAddr2");
        if (!ContainsCareOfLine2(edit->text()))
            return;
        qarnMessageDlg(QStringLiteral("Address line 2 field cannot contain 'care of' reference. Delete the 'care of' "
                                      "reference from Address line 2 and enter the full address."),
                       mtError, mbOK, 0, QarnCaption);
        edit->PreventExit();
    }

    void CheckBoxNoClick()
    {
        if (Box("CheckBoxNo")->isChecked()) {
            Box("CheckBoxYes")->setChecked(false);
            // The percentage has no meaning under "No", so it is emptied and locked before reCalc,
            // which then works with 100.
            Ownership()->clear();
            Ownership()->setReadOnly(true);
            EnableTotalColumn(true);
        } else {
            EnableTotalColumn(false);
        }
        // After unticking, neither box is ticked and the percentage is 0, so filled lines show a
        // zero share until the question is answered again.
        reCalc();
    }

    void CheckBoxYesClick()
    {
        // Emptied on ticking and unticking alike, so a percentage from an earlier answer cannot
        // come back. Ticking "Yes" does not open the total column; edtOwnershipKeyUp does that
        // once there is text.
        Ownership()->clear();
        if (Box("CheckBoxYes")->isChecked()) {
            Box("CheckBoxNo")->setChecked(false);
            Ownership()->setReadOnly(false);
        } else {
            Ownership()->setReadOnly(true);
            EnableTotalColumn(false);
        }
        reCalc();
    }

    void edtOwnershipKeyUp(int key)
    {
        TTaxEdit* edit = Ownership();
        if (edit->isReadOnly()) {
            // The release of Tab or Shift reaches the edit that has just received the focus.
            // Without this test, merely tabbing into the locked percentage would bring up the
            // message.
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Shift) {
                qarnMessageDlg(QStringLiteral("You only need to enter your ownership percentage if you indicate that "
                                              "you want Qarn to calculate your share of income and expenses."),
                               mtInformation, mbOK, 0, QarnCaption);
                Box("CheckBoxYes")->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        double percentage = 0;
        const bool number = Qn16_02Unit::ReadPercentage(edit->text(), percentage);
        // Text that makes no number yet ("-", ".") waits for the next key and reads as empty.
        if (number && percentage == 0) {
            edit->clear();
        } else if (number && (percentage <= EnteredZero || percentage > 100)) {
            RefusePercentage();
            return;
        }
        // The column follows the text: it opens with the first entry and closes when the
        // percentage is emptied. The flag avoids setting all the edits again at each key.
        if (!fTotalColumnEnabled && !Empty(edit))
            EnableTotalColumn(true);
        if (!Box("CheckBoxNo")->isChecked() && Empty(edit))
            EnableTotalColumn(false);
        reCalc();
    }

    // An entered percentage that makes no number ("12.5.5", "%") is refused as one out of range.
    bool PercentageReads() const
    {
        double percentage = 0;
        return Ownership()->isReadOnly() || Ownership()->text().trimmed().isEmpty() ||
               Qn16_02Unit::ReadPercentage(Ownership()->text(), percentage);
    }

    // The message, the percentage emptied and the total column off until a valid one is typed.
    void RefusePercentage(bool focus = true)
    {
        TTaxEdit* edit = Ownership();
        qarnMessageDlg(QStringLiteral("The ownership percentage must be between 0 and 100."), mtError, mbOK, 0,
                       QarnCaption);
        // Emptied before reCalc, so the shares are worked out from 0 and not from the refused
        // figure.
        edit->clear();
        EnableTotalColumn(false);
        if (focus)
            edit->setFocus(Qt::OtherFocusReason);
        reCalc();
    }

    void edtOwnershipExit()
    {
        if (PercentageReads())
            return;
        // The argument false leaves the focus alone, because PreventExit is what keeps the user in
        // the edit.
        RefusePercentage(false);
        Ownership()->PreventExit();
    }

    void edtRAndIKeyPress()
    {
        // FormShow and DepnButtonClick lock both lines together, according to field 741. While
        // they are open, the key passes without a message.
        if (!Ed("edtI")->isReadOnly() && !Ed("edtR")->isReadOnly())
            return;
        qarnMessageDlg(QStringLiteral("As a depreciation worksheet has been completed for (I) Capital "
                                      "allowances/depreciation on plant\r\n and/or (R) Capital works deductions, you "
                                      "cannot manually enter data or edit existing data at this field.\r\n Worksheets "
                                      "must continue to be used for all depreciating assets. If you wish to manually "
                                      "enter data\r\n for all your depreciating assets you will need to delete any "
                                      "existing depreciation worksheets."),
                       mtWarning, mbOK, 0, QarnCaption);
    }

    void DepnButtonClick()
    {
        using namespace Qn16_02Unit;
        const bool linked = FieldChecked(DepreciationLinkedField);
        TTaxEdit* plant = Ed("edtI");
        TTaxEdit* works = Ed("edtR");
        // The locks are renewed from the link first, since the next test relies on them: an amount
        // in a locked line came from the worksheets, while one in an open line was typed and bars
        // the way to them.
        plant->setReadOnly(linked);
        works->setReadOnly(linked);
        if ((Amount(plant) > 0 && !plant->isReadOnly()) || (Amount(works) > 0 && !works->isReadOnly())) {
            ShowMessage(QStringLiteral("As you have manually entered data into (I) Capital allowances/depreciation on "
                                       "plant or (R) Capital works deductions, you cannot complete the depreciation "
                                       "worksheet. Manual entries must continue to be made for all your depreciating "
                                       "assets. If you wish to use depreciation worksheets for your depreciating "
                                       "assets, you will need to delete any existing data manually entered at (I) or "
                                       "(R)."));
            return;
        }
        // A schedule that already has a kind keeps it, so its own worksheets open again. Otherwise
        // the first kind without a worksheet is taken: if 1725 and 1726 are in use, the loop stops
        // with 1727.
        int kind = GetFieldVal(DepreciationKindField) > 0 ? int(GetFieldVal(DepreciationKindField)) : 0;
        for (int candidate = FirstDepreciationKind; kind == 0 && candidate <= LastDepreciationKind; ++candidate) {
            if (!WorksheetExist(candidate))
                kind = candidate;
        }
        // Every one of the hundred kinds is taken: the worksheet would have none of its own.
        if (kind == 0) {
            ShowMessage(QStringLiteral("Depreciation worksheets are already used for 100 rental properties. No further "
                                       "rental property can have its own depreciation worksheets."));
            return;
        }
        TInterviewForm* host = Host();
        if (!host)
            return;
        // Set before the page changes, because FormCreate stores this kind in field 744 on return.
        // WorksheetLeftFrom below is needed for the same journey, to find this schedule again.
        host->CurrentWorksheetKind = kind;
        fDepnButtonClicked = true;
        host->WorksheetLeftFrom = OpenWorksheetNo;
        // The list's callback belongs to this page, so it is taken off before another page uses
        // the list; a click there must not normalise this schedule's rent.
        if (TNavNEWStyleWSForm* list = host->GetWSNavForm())
            list->SetOnListClick(nullptr);
        Control<QWidget>("DepnButton")->setEnabled(false);
        SetTarget(DepreciationPage);
        host->ShowNewScreenFromChild(true);
    }

    // The open schedule is stored as it is switched: its gross rent is normalised first.
    void BeforeListClick() { NormaliseGrossRent(); }

    void ChildFormDestroy()
    {
        // The navigation list belongs to the host, so this page's callback and warning text have
        // to be removed when the page goes. Without a host there is nothing to undo.
        if (!Host())
            return;
        if (TNavNEWStyleWSForm* list = Host()->GetWSNavForm()) {
            list->SetOnListClick(nullptr);
            list->HideAttentionText();
        }
    }

    TReviewLabel* ReviewLabel2() override
    {
        TReviewLabel* label = TQuestionScreen::ReviewLabel2();
        // The wording is set on the first call only, though ShowDepreciationReview asks for the
        // label several times. The base class may give no label, and then the flag stays false for
        // a later try.
        if (label && !fReviewLabel2Initialised) {
            fReviewLabel2Initialised = true;
            label->SetUseDefaultReviewText(false);
            label->FMSetText({QString::fromUtf8(Qn16_02Unit::DepreciationReviewText)});
        }
        return label;
    }

    // Whether every stored schedule with a name has been reviewed.
    static bool AllSchedulesReviewed()
    {
        using namespace Qn16_02Unit;
        const int count = WorkSheetRecCount(ScheduleKind);
        for (int index = 0; index < count; ++index) {
            QVariant name;
            QVariant address;
            GetWorkSheetSingletonAttribute(ScheduleKind, index, WorksheetTitleField, name);
            if (name.toString().isEmpty())
                continue;
            GetWorkSheetSingletonAttribute(ScheduleKind, index, Address1Field, address);
            // One match is enough: a label still shown for the schedule's title, with the title
            // equal to the stored address. With no schedules, or only unnamed ones, the answer is
            // true.
            if (DisplayDataReviewLabel(ScheduleReviewPrefix + name.toString()) && address.toString() == name.toString())
                return false;
        }
        return true;
    }

    // The second review label while an imported depreciation worksheet of a property
    // waits for review; once none does and every schedule is reviewed, the rent
    // question's own label goes too.
    void ShowDepreciationReview(bool allSchedulesReviewed)
    {
        using namespace Qn16_02Unit;
        // Hidden first, so a label from an earlier showing does not remain when the scan finds
        // nothing.
        if (TReviewLabel* label = ReviewLabel2())
            label->hide();
        for (int kind = FirstDepreciationKind; kind <= LastDepreciationKind; ++kind) {
            // The rollover names a property's worksheet with its number.
            const QString prefix = ImportedDepreciationPrefix + QString::number(kind);
            // For kind 1725 the prefix is "Q20.Rent1725". Either call is enough to show the label,
            // and the first find ends the scan, which leaves the rent question's label in place.
            if (UnreviewedImportedWorksheetExists(kind, prefix, true)
                || UnreviewedImportedWorksheetExists(kind, prefix, false)) {
                if (TReviewLabel* label = ReviewLabel2())
                    label->show();
                ShowReviewLabel2();
                return;
            }
        }
        if (allSchedulesReviewed) {
            RemoveReviewLabelVisible(RentQuestionScreen);
            SetDefaultReviewLabelVisibility(false);
        }
    }

    void NormaliseGrossRent()
    {
        using namespace Qn16_02Unit;
        TTaxEdit* gross = Total(GrossLine);
        TTaxEdit* share = Share(GrossLine);
        // A schedule with an address must not keep a blank gross rent, so blank or zero becomes
        // EnteredZero in both the total and the share. If the address is empty, the marker is
        // taken back to a plain 0, so an unused schedule does not look as if it had been filled
        // in.
        if (!Ed("edtAddr1")->text().isEmpty() && Plain(Amount(gross)) == 0) {
            gross->SetNumValue(EnteredZero);
            share->SetNumValue(EnteredZero);
        } else if (Ed("edtAddr1")->text().isEmpty() && Amount(gross) == EnteredZero) {
            gross->SetNumValue(0);
            share->SetNumValue(0);
        }
    }

    bool fDepnButtonClicked = false;
    bool fReviewLabel2Initialised = false;
    // EnableTotalColumn keeps this in step with the edits. It is what edtOwnershipKeyUp asks
    // before opening the column, so the edits should not be enabled or disabled as a group by
    // other means.
    bool fTotalColumnEnabled = true;
    // Review key of the schedule on show. It is empty when no address is stored, and FormShow then
    // leaves the address open for typing.
    QString fReviewName;
};

// Links the page's name to its class and its four event handlers. A handler left out here would
// compile without complaint, but the form would have no link to it.
QARN_REGISTER_SCREEN(Qn16_02, TQ16_02, QARN_SCREEN_HANDLER(TQ16_02, FormCreate),
                     QARN_SCREEN_HANDLER(TQ16_02, FormShow), QARN_SCREEN_HANDLER(TQ16_02, CheckValid),
                     QARN_SCREEN_HANDLER(TQ16_02, UserYesNo))
