// Page 2604: the categories of item 24's other income. The ticked boxes are kept as a
// mask in field 552, which routes every later screen of the item; a category left
// unticked loses its data, asking first when the user unticks it.
#include "screens/common/QuestionScreen.h"
#include "screens/income/OtherIncome.h"

#include "Morvik/TaxCheckBox.h"
#include "core/FieldCatalogue.h"
#include "core/FieldQueries.h"
#include "core/ItemPredicates.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QAbstractButton>

namespace Qn19_02Unit {

constexpr int MaskField = 552;
// Unchecked on Next and Back alike; this page never checks it.
constexpr int CategoryLeftField = 2606;
constexpr int LowValuePoolKind = 5;
constexpr int ProjectPoolKind = 16;

// One row ties a box to its bit in the mask, the fields that count as its data, the marker for
// downloaded data, the screen whose review label also ticks it, and the words for the warning.
// Each flag must be a single bit, since the masks are built by OR.
struct TCategory {
    const char* box;
    int flag;
    QList<int> data;
    int downloadedMarker;
    const char* screenClass;
    const char* dataName;
};

// The flags are 1, 2 and 8. Bit 4 has no box here, so a mask built from the boxes never contains
// it, and Next clears that category each time.
const TCategory Categories[] = {
    {"category1LSPACheckBox", 1, {447, 848, 849}, 2446, "TQ19_04", "Category 1 payment data"},
    {"category1OtherCheckBox", 2, {Category1OtherIncomeGrid::Field, 852}, 2381, "TQ19_08", "Category 1 payment data"},
    {"category2CheckBox", 8, {847, 542}, 2447, "TQ19_10", "Category 2 payment data"},
};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Select the categories that your other income was from. You may select more than one "
             "category.</bold>"},
    {.kind = TCtl::Text, .name = "lblCategory1", .text = "<bold>Category 1</bold>"},
    {.kind = TCtl::Check,
     .name = "category1LSPACheckBox",
     .text = "All lump sum payments in arrears (LSPAs), except those payments relating to superannuation income "
             "streams."},
    {.kind = TCtl::Check,
     .name = "category1OtherCheckBox",
     .text = "Foreign exchange gains, lottery prizes related to an investment, reimbursements of tax-related or "
             "election expenses, assessable balancing adjustments and gains on traditional securities."},
    {.kind = TCtl::Edit,
     .name = "edIncomeElsewhere",
     .text = "Category 1 income that you entered elsewhere",
     .numeric = ntCurrency},
    {.kind = TCtl::Text, .name = "lblCategory2", .text = "<bold>Category 2</bold>"},
    {.kind = TCtl::Check,
     .name = "category2CheckBox",
     .text = "Any other income not described in category 1.\nCategory 2 income is used to work out PAYG "
             "instalments."},
};

double NotNull(const QVariant& value)
{
    return value.isNull() ? 0 : value.toDouble();
}

// Category 1 income the user entered at other items: the car and work-asset amounts,
// the first low-value pool and every project pool.
double CalculateIncomeElsewhere()
{
    // The two plain fields are added first; the worksheets below add to them only where records
    // exist.
    double total = GetFieldVal(563) + GetFieldVal(549);
    // Only worksheet 1 of this kind is read, and the count guards against asking for it when there
    // is none.
    if (WorkSheetRecCount(LowValuePoolKind) > 0) {
        QVariant value;
        GetWorkSheetSingletonAttribute(LowValuePoolKind, 1, 727, value);
        total += NotNull(value);
    }
    // Worksheets count from 1, so the loop includes the last one. With 100 and no value on the
    // first and 50 and 25 on the second, 175 is added.
    for (int index = 1; index <= WorkSheetRecCount(ProjectPoolKind); ++index)
        for (const int field : {718, 719}) {
            QVariant value;
            GetWorkSheetSingletonAttribute(ProjectPoolKind, index, field, value);
            total += NotNull(value);
        }
    return total;
}

// The test is for null and not for zero, so a stored 0 counts as data and still brings up the
// question before it is deleted.
bool HasData(const TCategory& category)
{
    for (const int field : category.data)
        if (!IsNULL(field))
            return true;
    return false;
}

} // namespace Qn19_02Unit

// The boxes are the working copy and field 552 the stored one. FormShow fills the boxes from the
// field and the downloaded data, StoreControls writes back changes, Back writes the mask alone,
// and Next writes it and also clears the unticked categories. Unticking may clear a category
// earlier, after a question.
class TQ19_02 : public TQuestionScreen {
public:
    explicit TQ19_02(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn19_02Unit;
        BuildForm(Controls);
        // The amount is worked out on each showing and only displayed; the page stores it nowhere.
        Control<TTaxEdit>("edIncomeElsewhere")->setReadOnly(true);
        for (const TCategory& category : Categories) {
            auto* box = Control<TTaxCheckBox>(category.box);
            // The signal clicked comes from the user only, not from setChecked, so filling the
            // boxes in FormShow asks no questions. The captured reference stays valid because
            // Categories is a static array.
            connect(box, &QAbstractButton::clicked, this, [this, &category] { CategoryCheckBoxClick(category); });
        }
    }

    void FormShow(QObject*)
    {
        using namespace Qn19_02Unit;
        auto mask = static_cast<int>(GetFieldNum(MaskField));
        // Downloaded data or a review label can add a tick but never remove one, so a category
        // with new data shows as ticked even if the stored mask lacks it.
        for (const TCategory& category : Categories)
            if (FieldChecked(category.downloadedMarker) || DisplayReviewLabel(QLatin1String(category.screenClass)))
                mask |= category.flag;
        for (const TCategory& category : Categories)
            Control<TTaxCheckBox>(category.box)->setChecked((mask & category.flag) == category.flag);
        Control<TTaxEdit>("edIncomeElsewhere")->SetNumValue(CalculateIncomeElsewhere());
        // Taken from the boxes and not from mask, so that bits without a box do not look like a
        // change. A stored 13 shows as 9 here.
        fShownMask = TickedMask();
        fMaskStored = false;
    }

    // The store step, by every way off and every save: the boxes as ticked. The data of a
    // category unticked goes on Next (or when the user unticks it and agrees).
    void StoreControls(QObject*)
    {
        const int mask = TickedMask();
        // An untouched page writes nothing. Once a store has happened, equality is no longer
        // enough: shown as 1, saved as 9 and then unticked again, the boxes equal the shown mask,
        // but the field still holds 9 and must be put back to 1.
        if (mask == fShownMask && !fMaskStored)
            return;
        fMaskStored = true;
        if (static_cast<int>(GetFieldNum(Qn19_02Unit::MaskField)) != mask)
            SetFieldNum(Qn19_02Unit::MaskField, mask);
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn19_02Unit;
        const int mask = TickedMask();
        // Nothing ticked clears nothing: leaving the item empty is No's job on the question.
        if (mask == 0) {
            MessageDlg(QStringLiteral("A category type has not been selected. If you did not have other income, "
                                      "select 'Back' then answer no to the question."),
                       mtInformation, mbOK, 0);
            return;
        }
        // Written before the clearing and the calculation, so that whatever reads the field from
        // there on finds the new choice.
        SetFieldNum(MaskField, mask);
        int step = 1;
        // Finds the lowest ticked category and clears the unticked ones among the first four. With
        // mask 10, position 1 is cleared, position 2 sets step to 3, position 3 is cleared and
        // position 4 leaves step alone, so the target is 2607. Flag 1 leads to 2606 and flag 8
        // alone to 2609.
        for (int position = 1; position <= 17; ++position) {
            const int flag = 1 << (position - 1);
            if (mask & flag) {
                if (step == 1)
                    step = position + 1;
            } else if (position <= 4) {
                // No question is asked at this point; data the user was not asked about when
                // unticking is deleted here as well.
                ClearOtherIncomeCategory(flag);
            }
        }
        // Has to follow the loop, so that cleared categories no longer count in the result.
        CalcOtherIncomeReturn();
        SetTarget(2604 + step);
        SetFieldUnchecked(CategoryLeftField);
    }

    // Back keeps the boxes as ticked, before the host goes back.
    void PrevClicked(QObject*)
    {
        using namespace Qn19_02Unit;
        // No category is cleared on this path, so the data of an unticked box is still there if
        // the user returns and ticks it again.
        SetFieldNum(MaskField, TickedMask());
        SetFieldUnchecked(CategoryLeftField);
    }

private:
    // The boxes as ticked when the page showed.
    int fShownMask = 0;
    // A store step wrote the mask on this showing.
    bool fMaskStored = false;

    // The result holds only bits that have a box, so it ranges from 0 to 11.
    int TickedMask() const
    {
        using namespace Qn19_02Unit;
        int mask = 0;
        for (const TCategory& category : Categories)
            if (Control<TTaxCheckBox>(category.box)->isChecked())
                mask |= category.flag;
        return mask;
    }

    void CategoryCheckBoxClick(const Qn19_02Unit::TCategory& category)
    {
        using namespace Qn19_02Unit;
        auto* box = Control<TTaxCheckBox>(category.box);
        // The box has already changed state when clicked arrives, so checked means the user has
        // just ticked it and there is nothing to delete.
        if (box->isChecked())
            return;
        // While the TQ19_05 label shows, unticking passes without a question and the data stays
        // until Next. Category 2, flag 8, is excepted when the other income was downloaded: it is
        // asked about even then.
        const bool examined = (OtherIncomeIsDownloaded() && category.flag == 8)
                              || !DisplayReviewLabel(QStringLiteral("TQ19_05"));
        if (!examined || !HasData(category))
            return;
        const QString question = QStringLiteral("Unticking this check box will result in %1 being deleted.\r\nAre "
                                                "you sure you want to delete this income?")
                                     .arg(QLatin1String(category.dataName));
        if (MessageDlg(question, mtWarning, mbYesNo, 0) != mrYes) {
            // Declining restores the tick, so Next will not clear the data. Since setChecked does
            // not send clicked, this handler is not entered again.
            box->setChecked(true);
            return;
        }
        ClearOtherIncomeCategory(category.flag);
        // The marker must go with the data, or FormShow would tick the box again on the next
        // showing.
        SetFieldUnchecked(category.downloadedMarker);
        // This page's own label stands for all three category screens, so it goes only when none
        // of them has a label left. The test comes after the clearing so that it sees the state
        // the deletion left.
        if (!DisplayReviewLabel(QStringLiteral("TQ19_04")) && !DisplayReviewLabel(QStringLiteral("TQ19_08"))
            && !DisplayReviewLabel(QStringLiteral("TQ19_10")))
            RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
    }
};

QARN_REGISTER_SCREEN(Qn19_02, TQ19_02, QARN_SCREEN_HANDLER(TQ19_02, FormShow),
                     QARN_SCREEN_HANDLER(TQ19_02, UserYesNo), QARN_SCREEN_HANDLER(TQ19_02, PrevClicked),
                     QARN_SCREEN_HANDLER(TQ19_02, StoreControls))
