// Page 7502: the days covered by private patient hospital cover after Yes on page 7501
// (M2). Fewer than 365 days are confirmed before the item goes on as not covered.
#include "core/FieldCatalogue.h"
#include "screens/deductions/SurchargeCover.h"

#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnM2_02Unit {

constexpr int CoveredNoField = 119;
constexpr int CoveredYesField = 120;
constexpr int FromCoveredDaysField = 2660;
constexpr int FullYearSetField = 2671;
constexpr int ChildrenPage = 7503;
const QString Caption = QStringLiteral("Qarn 2015");

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "<bold>For how many days were you and all your dependants covered?</bold>\n"
             "Count the days of <@IncomeYear> on which you and all your dependants had an appropriate level of "
             "private patient hospital cover."},
    {.kind = TCtl::Edit,
     .name = "txtDaysCovered",
     .tag = PrivateHospitalCoverDaysField,
     .field = dtNumeric,
     .text = "Number of days covered",
     .validChars = "0..9",
     .maxLength = 3,
     .numeric = ntNumeric},
};

} // namespace QnM2_02Unit

// UserYesNo aims at the insurance page and marks the move as forward; CheckValid then checks the
// days and either lets that stand, sends the user to the children page instead, or keeps the
// screen open.
class TQM2_02 : public TSurchargeCoverScreen {
public:
    explicit TQM2_02(QWidget* owner) : TSurchargeCoverScreen(owner, QnM2_02Unit::Controls, "txtDaysCovered") {}

    void FormShow(QObject*)
    {
        ShowCover(true);
        // Both ends are included, so nine fields are emptied. This happens on each showing, so
        // coming back to the page clears them again.
        for (int field = 910; field <= 918; ++field)
            ClearField(field);
        SetFieldUnchecked(962);
    }

    void UserYesNo(QObject*)
    {
        // Without this CheckValid would see no forward move and skip its checks.
        LeaveForward();
        SetTarget(InsurancePage);
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        namespace U = QnM2_02Unit;
        if (!LeavingForward())
            return;
        TTaxEdit* edit = DaysEdit();
        // Only a blank is stopped here. A typed 0 counts as a value and goes on to the question
        // about the full year.
        if (edit->text().trimmed().isEmpty()) {
            qarnMessageDlg(QStringLiteral("Number of days you and all your dependants were covered by an appropriate "
                                          "level of private patient hospital cover must have a value."),
                           mtWarning, mbOK, 0, U::Caption);
            edit->setFocus(Qt::OtherFocusReason);
            // Keeps the user on this page until a number is given.
            ScreenValid = false;
            return;
        }
        const double typed = edit->NumValue();
        // The full-year outcome is written first, as if the cover were complete; a confirmed
        // shorter period takes it back further down.
        SetYesNoBoxes(U::CoveredYesField, U::CoveredNoField, true);
        SetFieldVal(SurchargeDaysNotLiableField, FullYear);
        SetFieldChecked(U::FullYearSetField);
        SetFieldUnchecked(U::FromCoveredDaysField);
        // The number typed must be above EnteredZero, not equal to it, for this field to be
        // checked; it was unchecked just before, so an earlier visit's mark does not linger.
        if (GetFieldVal(SurchargeDaysNotLiableField, true) > 0 && typed > EnteredZero)
            SetFieldChecked(U::FromCoveredDaysField);
        // With a full year of 365, 365 days leave here for the insurance page and 364 lead to the
        // question. Three digits can be typed, so larger numbers pass as well.
        if (typed >= FullYear)
            return;
        const int answer = qarnMessageDlg(
            QStringLiteral("The number of days shown does not cover the full year.\r\n\r\nIf the number of days was "
                           "pre-filled, this may be due to some of your pre-fill information not currently being "
                           "available. Use the private health insurance statement issued by your health insurer to "
                           "help you update the number of days you had cover, if necessary. \r\n\r\nIf you did not "
                           "have private patient hospital cover for the full year, select Yes to continue or else "
                           "select No to make a correction."),
            mtWarning, mbYesNo, 0, U::Caption);
        if (answer == mrYes) {
            // Yes confirms the shorter period, so the item's answer turns from covered to not
            // covered.
            SetYesNoBoxes(U::CoveredYesField, U::CoveredNoField, false);
            // The field was checked above together with the full-year value, so that value is put
            // back to 0 here.
            if (FieldChecked(U::FullYearSetField))
                SetFieldVal(SurchargeDaysNotLiableField, 0);
            // Replaces the insurance page chosen in UserYesNo.
            SetTarget(U::ChildrenPage);
        } else {
            // No means the number is to be corrected, so the user stays in the edit; the fields
            // written above are set afresh on the next try.
            edit->setFocus(Qt::OtherFocusReason);
            ScreenValid = false;
        }
    }
};

QARN_REGISTER_SCREEN(QnM2_02, TQM2_02, QARN_SCREEN_HANDLER(TQM2_02, FormShow), QARN_SCREEN_HANDLER(TQM2_02, UserYesNo),
                     QARN_SCREEN_HANDLER(TQM2_02, CheckValid))
