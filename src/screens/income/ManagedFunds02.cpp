// Page 302: one managed fund statement (worksheet kind 799) with its fund name and the
// trust, capital gains and foreign source amounts; the worksheet list beside it makes,
// chooses and deletes statements. Capital gains are refused while page 307 sends them
// to item 18; deleting a statement takes its rows out of item 18.
#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "calc/CalcItem13.h"
#include "core/CGTManagedFundRows.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/ItemPredicates.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "screens/income/ManagedFundsCommon.h"
#include "shell/InterviewForm.h"
#include "shell/NavNEWStyleWSForm.h"
#include "shell/ScreenClasses.h"
#include "validation/ValidationDriver.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QPushButton>

namespace ManagedFunds02Unit {

using namespace ManagedFunds;

constexpr int Page305 = 305;
constexpr int Page304 = 304;
constexpr int IT5ShownField = 1104;
// Holds the last number given to a statement. Nothing in this class lowers it on a deletion, so a
// deleted statement's number is not handed out again here.
constexpr int UniqueCounter = 3040;
constexpr int AdditionalInfoField = 1563;
// The additional information list is flat: row r starts at cell 4 * r, and that first cell is the
// fund name.
constexpr int AdditionalInfoCells = 4;
constexpr int DeletedFlag = 3037;
constexpr int ReviewItem18Flag = 3038;
// These two belong to page 305 but take part in this page's checks, so they are read from the
// stored fields and not from a box.
constexpr int NetForeignRent = 742; // 20R of page 305
constexpr int TrusteeCredit = 737;  // 13S of page 305
// Its first ten characters, "(PRE-FILL)", are what the name exit looks for when it works out the
// source.
const QString PrefillPrefix = QStringLiteral("(PRE-FILL) ");

// The total's field number is the share's plus 10 throughout the three tables, for example 711 and
// 721 for label 13U.
const TAmountRow TrustRows[] = {
    {"13U", "Non-primary production income", "edtNPPIncome", 711, "edtNPPIncomeTotal", 721, true},
    {"13C", "Franked distributions", "edtFrankedDist", 712, "edtFrankedDistTotal", 722},
    {"13Y", "Other deductions relating to non-primary production distributions", "edtOtherNPPDeductions", 713,
     "edtOtherNPPDeductionsTotal", 723},
    {"13Q", "Franking credit from franked dividends", "edtFrankingCredit", 714, "edtFrankingCreditTotal", 724},
    {"13R", "TFN amounts withheld from interest, dividends and unit trust distributions", "edtTFNAmtWithheld", 715,
     "edtTFNAmtWithheldTotal", 725},
};
const TAmountRow GainRows[] = {
    {"18A", "Net capital gains", "edtNetCG", 716, "edtNetCGTotal", 726},
    {"18H", "Total current year capital gains", "edtTotalCYCG", 717, "edtTotalCYCGTotal", 727},
};
const TAmountRow ForeignRows[] = {
    {"20E", "Assessable foreign source income", "edtAssForeignIncome", 718, "edtAssForeignIncomeTotal", 728, false, 14},
    {"20M", "Other net foreign source income", "edtOtherNetForeignInc", 719, "edtOtherNetForeignIncTotal", 729, true},
    {"20O", "Foreign tax paid", "edtForeignTaxPaid", 720, "edtForeignTaxPaidTotal", 730},
};
// The same groups build the boxes, drive the total column and are scanned by DataEntered, so a row
// added to a table takes part in all three.
const TAmountGroup Groups[] = {
    {"<T1>Trust items<.>", TrustRows},
    {"<T1>Capital gains<.>", GainRows},
    {"<T1>Foreign source items<.>", ForeignRows},
};

const TControlDef Top[] = {
    {.kind = TCtl::Text,
     .name = "lblInstruction",
     .text = "<T1>This section is for items from managed funds only.<.>\nAmounts from other sources belong at items 13, "
             "18 or 20. Each statement needs a worksheet of its own. Show your share amount below.\nUse the "
             "<T1>Existing Worksheets<.> list to create a worksheet or review one you have made."},
    {.kind = TCtl::Edit,
     .name = "NameOfFundTaxEdit",
     .tag = 739,
     .field = dtString,
     .text = "Fund name (not sent to the KVO)",
     .validChars = "A..Z,a..z,0..9, ,`,',\",\\,!,@,#,$,%,&,*,(,),_,-,=,{,},[,],;,:,.,?,/",
     .maxLength = 30},
    SourceRow,
    HoldersRow,
};
// The tick is set again from the page 305 data whenever a statement is opened, so it follows that
// data and not just the last click.
const TControlDef Bottom[] = {
    {.kind = TCtl::Check,
     .name = "chkScreen305",
     .tag = 731,
     .field = dtCheckBox,
     .text = "If your managed funds statement includes any amounts for labels that are not shown on this screen, "
             "select this checkbox then select Next and show those amounts on the next screen."},
    IT5NoteRow,
};

const char* const InfoFields[] = {"edtSource", "edtNoAcctHolders"};
// Leaving one of these boxes runs IT5FieldsExit, and FormShow runs it for them once as the page
// appears.
const char* const IT5Fields[] = {"edtNPPIncome", "edtFrankedDist", "edtOtherNPPDeductions", "edtOtherNetForeignInc"};

const QString NeedsName = QStringLiteral("You must enter a name for this managed fund");
const QString BothGains = QStringLiteral("You must fill in both \"Net capital gains\" and \"Total current year capital "
                                         "gains\" if you fill in either of these fields.");
const QString NetAboveTotal =
    QStringLiteral("\"Net capital gains\" cannot be greater than \"Total current year capital gains\".");
const QString TrustCredits = QStringLiteral(
    "Trust credits or deductions cannot be shown unless trust income is also shown - complete Label 13U - Non primary "
    "production income or Label 13C - Franked distributions.");
const QString ForeignBelow = QStringLiteral(
    "Assessable foreign source income (label 20E) cannot be less than the sum of:\n- Other net foreign source income "
    "(label 20M) and\n- Net foreign rent (label 20R) on the next screen, if applicable. \n\nMake the necessary "
    "adjustments before continuing. The amount at 20E is not included in your taxable income.");
const QString ForeignBoth = QStringLiteral(
    "Labels 20E and 20M must both be completed. Only the amount shown at 20M is included in your taxable income.");
const QString GainsRefused = QStringLiteral(
    "This field is not editable because you do not meet the requirements to enter capital gains information in the "
    "Managed funds section. \n\nYou can enter capital gains amounts from your managed funds distribution statements in "
    "item 18 – Capital gains.");
const QString Page305Pending = QStringLiteral(
    "You have indicated that your managed fund statement includes amounts for labels that are not included on this "
    "screen. Select Next and enter these amounts on the following screen or uncheck the checkbox on this screen before "
    "creating a new worksheet.");
const QString DropPage305 = QStringLiteral(
    "Additional data exists for this worksheet.\n\nAre you sure you want to delete it?\n\nIf you select 'Yes' all "
    "additional data for this worksheet will be lost. If you select 'No' you will remain on this screen, and all "
    "additional data for this worksheet will remain.");
const QString DeleteQuestion = QStringLiteral(
    "Are you sure you want to delete the selected worksheet?\n\nIf the capital gain components of your managed funds "
    "data were pre-filled into item 18 – Capital gains, this data will also be lost. You will need to review item 18 "
    "– Capital gains before lodgment to ensure it is correct.");

// A renamed fund renames its rows of the additional information table. When another
// statement still has the old name, only one row moves with this statement.
void RenameAdditionalInfoRows(const QString& oldName, const QString& newName)
{
    QStringList* rows = GetFieldLst(AdditionalInfoField);
    if (!rows)
        return;
    // Counts the other statements that still carry the old name. The index starts at 0 while
    // OpenWorksheetNo starts at 1, hence the + 1 when the open statement is skipped.
    int others = 0;
    const int count = WorkSheetRecCount(StatementKind);
    for (int index = 0; index < count; ++index) {
        if (index + 1 == OpenWorksheetNo)
            continue;
        QVariant name;
        GetWorkSheetSingletonAttribute(StatementKind, index, FundNameField, name);
        if (name.toString() == oldName)
            ++others;
    }
    bool changed = false;
    // Walks from the last row to the first. Twelve cells give rows 2, 1 and 0; an empty list
    // starts at -1 and skips the loop.
    for (qsizetype row = rows->size() / AdditionalInfoCells - 1; row >= 0; --row) {
        // A reference into the list, so the assignment below changes the row in place.
        QString& cell = (*rows)[row * AdditionalInfoCells];
        if (cell != oldName)
            continue;
        cell = newName;
        changed = true;
        // Say two statements are called Alpha, rows 0 and 3 carry that name, and the open
        // statement becomes Beta. Then others is 1, row 3 is renamed and the loop stops, leaving
        // row 0 for the other Alpha.
        if (others > 0)
            break;
    }
    if (changed)
        SetFieldLst(AdditionalInfoField, rows);
}

} // namespace ManagedFunds02Unit

// Edits one statement at a time while the worksheet list switches between them. Choosing in the
// list runs ListClick, which may refuse, and then OnSelectWS, which opens the statement and
// refreshes the page. The Next button goes through UserYesNo, which notes the press and picks the
// target, and CheckValid, which applies the rules. The checkbox stands for data on page 305, and
// the flags below tell a user's click on it from a change made by code or by a switch.
class TQManagedFunds02 : public ManagedFunds::TStatementPage {
public:
    explicit TQManagedFunds02(QWidget* owner)
        : TStatementPage(owner, ManagedFunds02Unit::Groups, ManagedFunds02Unit::InfoFields,
                         ManagedFunds02Unit::IT5ShownField, "NameOfFundTaxEdit")
    {
        using namespace ManagedFunds02Unit;
        // The controls have to exist before the handlers below can be attached, because those look
        // them up by name.
        BuildForm(Top);
        BuildAmountColumns(*this, Groups);
        BuildForm(Bottom);
        Name()->SetVIText(QStringLiteral("Fund name not sent to the KVO"));
        // The name on entry is what NameOfFundTaxEditExit compares with to notice a renaming.
        Name()->OnEnter = [this](QObject*) { fNameOnEntry = Name()->text(); };
        Name()->OnExit = [this](QObject*) { NameOfFundTaxEditExit(); };
        for (const char* name : IT5Fields)
            Control<TTaxEdit>(name)->OnExit = [this](QObject* sender) { IT5FieldsExit(sender); };
        for (const char* name : {"edtNetCG", "edtTotalCYCG"})
            Control<TTaxEdit>(name)->OnKeyDown = [this](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers) {
                GainsKeyDown(key, keyChar);
            };
        for (TTaxEdit* edit : InfoEdits())
            edit->installEventFilter(this);
        // The user's click ends any switch before the box changes; Qt reports the click
        // itself only after the change, the press before it.
        connect(Box(), &QCheckBox::pressed, this, [this] { fSwitching = false; });
        // Qt sends toggled for changes made by code as well, which is why chkScreen305Change first
        // looks at fSettingBox.
        connect(Box(), &QCheckBox::toggled, this, [this](bool checked) { chkScreen305Change(checked); });
    }

    void ChildFormCreate(QObject*)
    {
        using namespace ManagedFunds02Unit;
        // A fresh page starts with no switch under way, no foreign income warning given and no
        // name remembered.
        fIndex = 0;
        fSwitching = fForeignWarned = fNextPressed = false;
        fNameOnEntry.clear();
        if (TInterviewForm* host = Host()) {
            // Coming back from page 305 reopens the statement whose number UserYesNo stored; from
            // elsewhere the host prepares the kind without a given number.
            if (Global::LastPageIndex() == Page305)
                host->PrepareSpecificWorksheet(int16_t(StatementKind), int16_t(GetFieldVal(Page305StatementNo)), true,
                                               true);
            else
                host->PrepareWorksheet(int16_t(StatementKind));
            if (TNavNEWStyleWSForm* pane = host->GetWSNavForm()) {
                // The list's callbacks may run after this page is gone. The pointer is then null:
                // deletions and clicks are answered with false, and a selection is ignored.
                const QPointer<TQManagedFunds02> self(this);
                pane->InitialiseEvents(
                    nullptr,
                    [self](int, int wsNo, bool& continueDel) {
                        continueDel = self && self->OnDeleteMessage(wsNo);
                    },
                    nullptr, nullptr, nullptr,
                    [self](bool& continueClick) { continueClick = self && self->ListClick(); }, nullptr,
                    [self](int wsId, int wsNo, bool newItem) {
                        if (self)
                            self->OnSelectWS(wsId, wsNo, newItem);
                    },
                    false);
            }
        }
        MakeInfoFieldsFocusable(*this, Groups, {"edtSource", "edtNoAcctHolders"});
        // While an option on page 307 is Yes, both gain boxes are read-only, and GainsKeyDown
        // explains why when a key is pressed in them.
        const bool gainsLocked = IsAnyOptionOnScreen307Yes();
        for (const char* name : {"edtNetCG", "edtTotalCYCG"})
            Control<TTaxEdit>(name)->setReadOnly(gainsLocked);
    }

    void FormShow(QObject*)
    {
        using namespace ManagedFunds02Unit;
        Name()->setReadOnly(false);
        auto* note = Control<TTextLbl>("lblIT5");
        note->FMSetText({IT5Note});
        note->setVisible(FieldChecked(IT5ShownField));
        // Brings the total column, the remembered name and the checkbox in line with the statement
        // now open.
        AfterStatementOpened();
        // A statement without a prefill sequence was not downloaded and has no markers to remove.
        if (!IsNULL(PrefillSeqField)) {
            const int seq = int(GetFieldVal(PrefillSeqField));
            RemoveDataReviewLabelVisible(StatementMarker("TQManagedFunds02", seq));
            // The marker for the other page stays while that page holds data, since showing this
            // page does not show those amounts.
            if (!Page305HasData())
                RemoveDataReviewLabelVisible(StatementMarker("TQManagedFunds08", seq));
        }
        ReviewMarkerCheck(*this);
        // The exit handler is run by hand so that the loaded amounts are treated as if each box
        // had just been left.
        for (const char* name : IT5Fields)
            IT5FieldsExit(Control<TTaxEdit>(name));
    }

    void UserYesNo(QObject* sender)
    {
        using namespace ManagedFunds02Unit;
        // Typed text goes into the fields first, so the steps below work with what is on the
        // screen.
        if (TInterviewForm* host = Host())
            host->UpdateTaxFieldsFromForm();
        const QString prefilledBefore = QStringLiteral("TQManagedFunds02|prefilled before");
        // Works once: the label is removed inside the block, so the next click finds it gone and
        // leaves the review labels alone.
        if (DisplayDataReviewLabel(prefilledBefore)) {
            RemoveDataReviewLabelVisible(prefilledBefore);
            RemoveReviewLabelVisible(QStringLiteral("TQManagedFunds01"));
            SetDefaultReviewLabelVisibility(false);
        }
        if (IsNext(sender)) {
            // Tells Check that Next caused the validation, which matters for the foreign income
            // rule.
            fNextPressed = true;
            SetTarget(Box()->isChecked() ? Page305 : Page304);
        }
        ReviewMarkerCheck(*this);
        // Stored for every button, so page 305 and the way back from it refer to the same
        // statement.
        SetFieldVal(Page305StatementNo, OpenWorksheetNo);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Starts from valid, as the checks only ever lower the flag.
        ScreenValid = true;
        Check();
        // The press counts for one validation; a later check for another reason must not inherit
        // it.
        fNextPressed = false;
    }

    // Navigator events -------------------------------------------------------------------
    bool ListClick()
    {
        using namespace ManagedFunds02Unit;
        // Set before the checks, so that box changes caused by the switch are not taken for the
        // user's. A refused click leaves it set until the user presses the box or a statement is
        // opened.
        fSwitching = true;
        // A tick without page 305 data is a promise not yet kept, so the list is held back and the
        // focus moves to Next.
        if (Box()->isChecked() && !Page305ShownData()) {
            ShowMessage(Page305Pending);
            if (Host() && Host()->btnNext)
                Host()->btnNext->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // The rule shows its own message and sets the focus, so returning false is enough.
        if (!TrustCreditsRule())
            return false;
        if ((DataEntered() || Box()->isChecked()) && Name()->text().isEmpty()) {
            ShowMessage(NeedsName);
            Name()->setFocus(Qt::OtherFocusReason);
            return false;
        }
        return true;
    }

    void OnSelectWS(int wsId, int wsNo, bool)
    {
        // The open statement is checked and stored also when a new one is chosen.
        if (TInterviewForm* host = Host())
            host->PrepareSpecificWorksheet(int16_t(wsId < 0 ? OpenWorksheetKind : wsId), int16_t(wsNo), true, true);
        // The fields now belong to the chosen statement. The refresh runs while fSwitching is
        // still set, and the flag is dropped afterwards.
        AfterStatementOpened();
        fSwitching = false;
    }

    bool OnDeleteMessage(int wsNo)
    {
        using namespace ManagedFunds02Unit;
        if (qarnMessageDlg(DeleteQuestion, mtInformation, mbYesNo, 0, QarnCaption) != mrYes)
            return false;
        // Done before true is returned, while the statement still exists and its unique number can
        // be read.
        DeleteCGTMFRecCorrespondingToWorksheet(StatementUniqueNo(wsNo));
        SetFieldChecked(DeletedFlag);
        if (GetMFDeletedFromCGReviewFlagStatus())
            SetFieldChecked(ReviewItem18Flag);
        // Once the capital gains list is missing or empty, the event selection made for managed
        // funds has no row left to stand for and goes as well.
        const QStringList* rows = GetFieldLst(1215);
        if (!rows || rows->isEmpty())
            RemoveCGTEventSelectionForManagedFunds();
        return true;
    }

private:
    TTaxEdit* Name() const { return Control<TTaxEdit>("NameOfFundTaxEdit"); }
    TTaxCheckBox* Box() const { return Control<TTaxCheckBox>("chkScreen305"); }
    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }

    // Page 305 holds data for the open statement: its fields as stored now.
    static bool Page305ShownData() { return ManagedFunds::Page305HasData(); }

    int StatementUniqueNo(int wsNo) const
    {
        // The open statement's number comes from the live fields. Others are looked up in the
        // store by a zero-based index, so statement 3 is index 2; text that is no number gives 0.
        if (wsNo == OpenWorksheetNo)
            return int(GetFieldVal(ManagedFunds::UniqueNoField));
        QVariant value;
        GetWorkSheetSingletonAttribute(ManagedFunds::StatementKind, wsNo - 1, ManagedFunds::UniqueNoField, value);
        return int(StrToFloatDef(value.toString(), 0));
    }

    void AfterStatementOpened()
    {
        if (TInterviewForm* host = Host())
            fIndex = host->GetLoadedWorksheetNumber();
        ManagedFunds::ShowTotalColumn(*this, ManagedFunds02Unit::Groups);
        // The name field may keep the focus across the switch: its entry is now.
        fNameOnEntry = Name()->text();
        const bool hasData = ManagedFunds::Page305HasData();
        // The flag keeps chkScreen305Change from asking about a deletion when the tick merely
        // follows the newly opened statement.
        fSettingBox = true;
        Box()->setChecked(hasData);
        fSettingBox = false;
    }

    void GainsKeyDown(int& key, QChar& keyChar)
    {
        if (!IsAnyOptionOnScreen307Yes())
            return;
        // The key is swallowed before the message, so nothing reaches the box.
        key = 0;
        keyChar = QChar();
        ShowMessage(ManagedFunds02Unit::GainsRefused);
        // In vision-impaired mode the focus stays where it is; otherwise it moves to the fund
        // name.
        if (!VisionImpairedActive)
            Name()->setFocus(Qt::OtherFocusReason);
    }

    void NameOfFundTaxEditExit()
    {
        using namespace ManagedFunds02Unit;
        const QString name = Name()->text();
        const bool downloaded = !IsNULL(PrefillSeqField);
        // The box shows the bare name, while the title of a downloaded statement carries the
        // prefix: Alpha is stored as "(PRE-FILL) Alpha".
        SetFieldStr(WorksheetTitleField, downloaded ? PrefillPrefix + name : name);
        if (name != fNameOnEntry) {
            RenameAdditionalInfoRows(fNameOnEntry, name);
            // The new name becomes the one to compare with, so leaving the box again without a
            // change renames nothing.
            fNameOnEntry = name;
        }
        if (!name.isEmpty()) {
            // Reads back the title stored just above, so that line has to run first.
            const QString source = GetFieldAll(WorksheetTitleField).left(10) == QLatin1String("(PRE-FILL)")
                                       ? QStringLiteral("PRE-FILL")
                                       : QStringLiteral("MANUAL");
            Edit("edtSource")->setText(source);
            SetFieldStr(SourceField, source);
        }
        // A statement is numbered once it is named: leaving the name of a new statement
        // empty makes no statement.
        if (!name.isEmpty() && IsNULL(UniqueNoField)) {
            // With the counter at 4, the statement gets 5 and the counter becomes 5. The test for
            // an empty number keeps a later renaming from numbering the statement again.
            const double next = GetFieldVal(UniqueCounter) + 1;
            SetFieldVal(UniqueCounter, next);
            SetFieldVal(UniqueNoField, next);
        }
    }

    void chkScreen305Change(bool checked)
    {
        using namespace ManagedFunds02Unit;
        if (fSettingBox)
            return;
        const bool hasData = ManagedFunds::Page305HasData();
        // During a switch the box may lose its tick without the user touching it. If page 305 data
        // exists the tick is put back silently, and no question is asked.
        if (fSwitching) {
            if (!checked && hasData)
                SetBoxQuietly(true);
            return;
        }
        // Ticking the box destroys nothing, and neither does unticking it when page 305 is empty.
        if (checked || !hasData)
            return;
        if (qarnMessageDlg(DropPage305, mtWarning, mbYesNo, 0, QarnCaption) == mrYes) {
            for (int field : ManagedFunds::Page305Fields)
                ClearField(field);
            // Recalculated after the fields are cleared, so that the results no longer include the
            // page 305 amounts.
            CalculateManagedFunds();
            if (!IsNULL(PrefillSeqField))
                RemoveDataReviewLabelVisible(StatementMarker("TQManagedFunds08", int(GetFieldVal(PrefillSeqField))));
            ReviewMarkerCheck(*this);
        } else {
            // The data was kept, so the tick has to return to match it.
            SetBoxQuietly(true);
        }
    }

    void SetBoxQuietly(bool checked)
    {
        // The flag must be up before setChecked, because toggled is handled during that call.
        fSettingBox = true;
        Box()->setChecked(checked);
        fSettingBox = false;
    }

    bool DataEntered() const
    {
        // Looks at text and not at value, so a typed 0 counts as data. The fund name is left out,
        // because callers use the result to decide whether a name is required.
        for (const auto& group : ManagedFunds02Unit::Groups)
            for (const auto& row : group.rows)
                if (!Edit(row.shareName)->text().isEmpty() || !Edit(row.totalName)->text().isEmpty())
                    return true;
        return !Edit("edtSource")->text().isEmpty() || !Edit("edtNoAcctHolders")->text().isEmpty() ||
               Box()->isChecked();
    }

    bool TrustCreditsRule()
    {
        using ManagedFunds::TypedAmount;
        // The first three amounts are read from the boxes as typed; the trustee credit has its box
        // on page 305, so its stored value is used.
        const bool credits = TypedAmount(Edit("edtOtherNPPDeductions")) > 0 ||
                             TypedAmount(Edit("edtFrankingCredit")) > 0 ||
                             TypedAmount(Edit("edtTFNAmtWithheld")) > 0 ||
                             GetFieldVal(ManagedFunds02Unit::TrusteeCredit) > 0;
        // A franking credit of 50 with 13U and 13C both empty is refused. Any amount other than 0
        // at either label satisfies the rule, so a loss at 13U will do.
        if (!credits || TypedAmount(Edit("edtNPPIncome")) != 0 || TypedAmount(Edit("edtFrankedDist")) != 0)
            return true;
        ShowMessage(ManagedFunds02Unit::TrustCredits);
        Edit("edtNPPIncome")->setFocus(Qt::OtherFocusReason);
        return false;
    }

    void Check()
    {
        using namespace ManagedFunds02Unit;
        using ManagedFunds::TypedAmount;
        // The rules run in order and the first one broken ends the check, so the taxpayer sees one
        // message at a time.
        if (DataEntered() && Name()->text().isEmpty())
            return Refuse(NeedsName, Name());
        const double net = TypedAmount(Edit("edtNetCG"));
        const double total = TypedAmount(Edit("edtTotalCYCG"));
        // Filled in: a typed 0 is an amount.
        if ((Edit("edtNetCG")->NumValue() > 0) != (Edit("edtTotalCYCG")->NumValue() > 0))
            return Refuse(BothGains, Edit("edtNetCG"));
        // Net 500 against a total of 400 is refused; equal amounts pass.
        if (total < net)
            return Refuse(NetAboveTotal, Edit("edtTotalCYCG"));
        if (!TrustCreditsRule()) {
            // TrustCreditsRule also serves ListClick and leaves ScreenValid alone, so the flag is
            // lowered here.
            ScreenValid = false;
            return;
        }
        TTaxEdit* assessable = Edit("edtAssForeignIncome");
        const double e = TypedAmount(assessable);
        // The first Next gives the warning and stays. With the box ticked, a second Next passes
        // this rule, so that the net foreign rent on page 305 can still be reached and changed.
        const bool skipForeign = Box()->isChecked() && fNextPressed && fForeignWarned;
        if (ForeignIncomeBelow(e, TypedAmount(Edit("edtOtherNetForeignInc")), GetFieldVal(NetForeignRent)) &&
            !skipForeign) {
            // Set before refusing, since it is what lets the next attempt through.
            fForeignWarned = true;
            return Refuse(ForeignBelow, assessable);
        }
        // Applies even when the rule above was skipped: 20E above the zero limit needs text at
        // 20M, and a typed 0 there is enough.
        if (e > EnteredZero && Edit("edtOtherNetForeignInc")->text().isEmpty())
            Refuse(ForeignBoth, Edit("edtOtherNetForeignInc"));
    }

    int fIndex = 0;
    // Raised by a click in the worksheet list, and lowered once a statement is opened or the user
    // presses the checkbox.
    bool fSwitching = false;
    bool fForeignWarned = false;
    bool fNextPressed = false;
    // Up only while code sets the checkbox, so the change handler can leave at once.
    bool fSettingBox = false;
    QString fNameOnEntry;
};

// These are the handlers the framework is given; the list, checkbox and name events are connected
// in the constructor and in ChildFormCreate.
QARN_REGISTER_SCREEN(ManagedFunds02, TQManagedFunds02, QARN_SCREEN_HANDLER(TQManagedFunds02, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQManagedFunds02, FormShow), QARN_SCREEN_HANDLER(TQManagedFunds02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQManagedFunds02, CheckValid))
