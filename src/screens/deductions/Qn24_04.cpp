// Page 3902: the categories of self-education expenses. One box stands for categories A
// and E; unticking a category that holds data asks first and clears it on Yes.
#include "screens/deductions/WorkExpenseTable.h"

#include "Morvik/TaxCheckBox.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QAbstractButton>

namespace Qn24_04Unit {

// Lets the user tick up to four boxes that stand for five expense categories, and keeps the choice
// in the shared SelfEducationCategoryFlags. FormShow fills the flags and sets the boxes from them,
// and each click updates the flags. On leaving, UserYesNo clears the categories not chosen and
// targets the page of the first one that is.
constexpr int ThisPage = 3902;
constexpr int TotalField = 86;
constexpr int CodeField = 87;
// The last character of each name must be its category number, 1 to 4, because CategoryClick reads
// it from there. The same number less one indexes both arrays.
const char* const BoxNames[] = {"cbxCategoryAorE_1", "cbxCategoryB_2", "cbxCategoryC_3", "cbxCategoryD_4"};
const char* const CategoryNames[] = {"Category A and Category E", "Category B", "Category C", "Category D"};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Select the categories of self-education expenses you wish to claim.</bold>"},
    {.kind = TCtl::Check, .name = "cbxCategoryAorE_1", .text = "Category A and Category E – General expenses"},
    {.kind = TCtl::Check, .name = "cbxCategoryB_2", .text = "Category B – Decline in value of depreciating assets"},
    {.kind = TCtl::Check, .name = "cbxCategoryC_3", .text = "Category C – Repairs to items of equipment"},
    {.kind = TCtl::Check,
     .name = "cbxCategoryD_4",
     .text = "Category D – Car expenses using either the cents per kilometre method or the 12% of original value "
             "method"},
};

// Categories 1 to 5 use every second field from 564: category 1 gives 564 and category 5 gives
// 572.
int TableField(int category)
{
    return 562 + 2 * category;
}

// Clears the table field and the odd-numbered field after it, for example 566 and 567 for category
// 2, and removes the review label of that category's page.
void ClearCategory(int category)
{
    ClearField(TableField(category));
    ClearField(563 + 2 * category);
    RemoveReviewLabelVisible(SelfEducationScreenClass(category));
}

} // namespace Qn24_04Unit

class TQ24_04 : public TQuestionScreen {
public:
    explicit TQ24_04(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(Qn24_04Unit::Controls);
        for (const char* name : Qn24_04Unit::BoxNames) {
            auto* box = Control<TTaxCheckBox>(name);
            connect(box, &QAbstractButton::clicked, this, [this, box] { CategoryClick(box); });
        }
    }

    void FormShow(QObject*)
    {
        using namespace Qn24_04Unit;
        for (int category = 1; category <= 4; ++category)
            SelfEducationCategoryFlags.at(size_t(category - 1)) = SelfEducationCategoryChosen(category);
        // Category E has no box of its own, so its flag copies that of category A.
        SelfEducationCategoryFlags[4] = SelfEducationCategoryFlags[0];
        for (int category = 1; category <= 4; ++category)
            Control<TTaxCheckBox>(BoxNames[category - 1])->setChecked(SelfEducationCategoryFlags.at(size_t(category - 1)));
        CalcRebate();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn24_04Unit;
        if (!LeavingForward())
            return;
        // One ticked box is enough to move forward.
        for (const char* name : BoxNames)
            if (Control<TTaxCheckBox>(name)->isChecked())
                return;
        RefuseLeave(QStringLiteral("Select the button next to the category or categories you wish to claim."),
                    Control<TTaxCheckBox>(BoxNames[0]), mtError);
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn24_04Unit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // The total goes first and the categories not chosen next, so CalcRebate below works on
        // what is left.
        ClearField(TotalField);
        // Runs to 5, unlike the loops over the boxes, so that category E is cleared along with an
        // unticked category A.
        for (int category = 1; category <= 5; ++category)
            if (!SelfEducationCategoryFlags.at(size_t(category - 1)))
                ClearCategory(category);
        CalcRebate();
        for (int category = 1; category <= 4; ++category) {
            if (SelfEducationCategoryFlags.at(size_t(category - 1))) {
                // The category pages follow this one in order: category 2 gives 3902 + 2 = 3904.
                SetTarget(ThisPage + category);
                return;
            }
        }
        // Reached only when no category is flagged; the course description code then has nothing
        // to describe.
        ClearField(CodeField);
        SetTarget(NextQuestion);
    }

private:
    void CategoryClick(TTaxCheckBox* box)
    {
        using namespace Qn24_04Unit;
        // The category is the digit that ends the box's name.
        const int category = box->objectName().right(1).toInt();
        if (!box->isChecked()) {
            // The first box also answers for category E, so data in either table makes it ask.
            const bool hasData = !IsNULL(TableField(category)) || (category == 1 && !IsNULL(TableField(5)));
            if (hasData) {
                const QString question = QStringLiteral("You have already entered information for \"%1\".\r\nAre "
                                                        "you sure you wish to delete this information?")
                                             .arg(QLatin1String(CategoryNames[category - 1]));
                if (MessageDlg(question, mtWarning, mbYesNo, 0) != mrYes) {
                    // The box is already unticked when the click arrives, so refusing means
                    // ticking it again. The early return leaves flags and fields untouched, and
                    // setChecked does not raise another click.
                    box->setChecked(true);
                    return;
                }
                if (category == 1)
                    ClearCategory(5);
                ClearCategory(category);
            }
        }
        SelfEducationCategoryFlags.at(size_t(category - 1)) = box->isChecked();
        SelfEducationCategoryFlags[4] = SelfEducationCategoryFlags[0];
    }
};

QARN_REGISTER_SCREEN(Qn24_04, TQ24_04, QARN_SCREEN_HANDLER(TQ24_04, FormShow), QARN_SCREEN_HANDLER(TQ24_04, CheckValid),
                     QARN_SCREEN_HANDLER(TQ24_04, UserYesNo))
