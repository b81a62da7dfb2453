// Page 7507: the days covered when no exemption road applies (M2); a full year has the
// days not liable derived from income.
#include "core/FieldCatalogue.h"
#include "screens/deductions/SurchargeCover.h"

#include "calc/uCalcIncomeForSurcharge.h"
#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnM2_13Unit {

// StoreControls sets this pair from the days typed; the page has no Yes and No question of its own
// for it.
constexpr int CoveredNoField = 119;
constexpr int CoveredYesField = 120;
constexpr int DaysFromIncomeField = 860;
// Marks that the days not liable were taken from a typed part-year count above zero; StoreControls
// clears it before deciding again.
constexpr int FromCoveredDaysField = 2660;
constexpr int ResultPage = 7508;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>For how many days were you and all your non-exempt dependants covered?</bold>\n"
             "Count the days of <@IncomeYear> on which you and all your non-exempt dependants had an appropriate "
             "level of private patient hospital cover."},
    {.kind = TCtl::Edit,
     .name = "txtDaysCovered",
     .tag = PrivateHospitalCoverDaysField,
     .field = dtNumeric,
     .text = "Number of days covered",
     .validChars = "0..9",
     .maxLength = 3,
     .numeric = ntNumeric},
};

} // namespace QnM2_13Unit

// The edit named here is the one DaysEdit() hands back to the methods below, so the name must
// match the control table.
class TQM2_13 : public TSurchargeCoverScreen {
public:
    explicit TQM2_13(QWidget* owner) : TSurchargeCoverScreen(owner, QnM2_13Unit::Controls, "txtDaysCovered") {}

    void FormShow(QObject*)
    {
        ShowCover(true);
        // Showing the page is enough to set these marks, before anything is typed;
        // DaysFromIncomeField is ticked by page 7506 in the same way.
        SetFieldUnchecked(962);
        SetFieldChecked(QnM2_13Unit::DaysFromIncomeField);
    }

    void UserYesNo(QObject*)
    {
        // Goes with the LeavingForward() test in CheckValid, which insists on a count for a
        // forward move only.
        LeaveForward();
        SetTarget(QnM2_13Unit::ResultPage);
    }

    // Spaces alone count as empty, while a typed 0 is text and passes. Leaving in another
    // direction with an empty edit is allowed.
    void CheckValid(QObject*, TCloseAction&)
    {
        TTaxEdit* edit = DaysEdit();
        const QString text = edit->text().trimmed();
        if (LeavingForward() && text.isEmpty()) {
            qarnMessageDlg(QStringLiteral("Number of days you and all your non-exempt dependants were covered by an "
                                          "appropriate level of private patient hospital cover must have a value."),
                           mtWarning, mbOK, 0, QStringLiteral("Qarn 2015"));
            edit->setFocus(Qt::OtherFocusReason);
            // This flag carries the refusal, as the close action passed in is not used.
            ScreenValid = false;
        }
    }

    // The cover answers and days follow the days typed, by every way off and every save.
    void StoreControls(QObject*)
    {
        namespace U = QnM2_13Unit;
        TTaxEdit* edit = DaysEdit();
        const QString text = edit->text().trimmed();
        const double typed = edit->NumValue();
        // An empty edit counts as part of the year, so it ticks the No box just as 364 does; 365
        // ticks the Yes box.
        const bool partYear = text.isEmpty() || typed < FullYear;
        SetYesNoBoxes(U::CoveredYesField, U::CoveredNoField, !partYear);
        // A typed part-year count goes straight into the days not liable: 200 stores 200 there. A
        // full year and an empty edit both take the other branch, where the figure is derived.
        if (!text.isEmpty() && partYear) {
            SetFieldVal(SurchargeDaysNotLiableField, typed);
            SetFieldUnchecked(U::FromCoveredDaysField);
            // The mark was cleared just above, so a count changed from 200 to 0 does not keep it;
            // a typed zero fails the comparison with EnteredZero.
            if (GetFieldVal(SurchargeDaysNotLiableField, true) > 0 && typed > EnteredZero)
                SetFieldChecked(U::FromCoveredDaysField);
        } else {
            // The days covered as typed take part in the derivation.
            if (!text.isEmpty())
                SetFieldVal(PrivateHospitalCoverDaysField, typed);
            // Runs for an empty edit as well, in which case this method has not written the days
            // covered beforehand.
            CalculateM2DaysCovered();
        }
    }
};

QARN_REGISTER_SCREEN(QnM2_13, TQM2_13, QARN_SCREEN_HANDLER(TQM2_13, FormShow), QARN_SCREEN_HANDLER(TQM2_13, UserYesNo),
                     QARN_SCREEN_HANDLER(TQM2_13, CheckValid),
                     QARN_SCREEN_HANDLER(TQM2_13, StoreControls))
