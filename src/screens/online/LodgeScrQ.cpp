// Page 8220: the end of the lodgment, with the reminder of overdue returns of earlier
// years, the enrolment reminder and the feedback page.
#include "screens/common/AgencyAddress.h"
#include "screens/common/PrefillSegments.h"
#include "screens/common/QuestionScreen.h"

#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "platform/Shell.h"
#include "shell/ScreenClasses.h"

namespace LodgeScrQUnit {

// Closes the lodgment with fixed advice and two parts that depend on fields. ChildFormShow decides
// whether the overdue box appears and has SetNonLodgerText load the years, which NonLodgerLines
// turns into sentences; AfterFormShow then brings up the enrolment reminder if the address has
// changed. Web addresses go through Address, which pairs a setting name with a fallback. The
// host's button leads back to the estimate, page 8101.
constexpr int EstimatePage = 8101;
constexpr int NonLodgerSegment = 2709;
constexpr int OverdueReported = 2710;
constexpr int AddressChanged = 2860;
constexpr int EnrolmentHelp = 1335;

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "If you find a mistake in the return you lodged, you must request an amendment: <@qarn> cannot "
             "change a lodged return."},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "Keep a copy of your tax return, printed or electronic."},
    {.kind = TCtl::Text, .name = "lblCheckSuper"},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "Select <T1>Next<.> if you wish to review the tax estimate. Otherwise, close <@qarn>."},
    {.kind = TCtl::Text, .name = "AttnTextNonLodg", .box = tlkAttention},
    {.kind = TCtl::Text, .name = "TextLbl5", .text = "We welcome your comments.", .box = tlkAttention},
    {.kind = TCtl::Button, .name = "Button1", .text = "Provide Feedback"},
};

QString Address(const char* setting, const char* fallback)
{
    return AgencyAddress(QLatin1String(setting), QLatin1String(fallback));
}

} // namespace LodgeScrQUnit

class TLodgeScrQ : public TQuestionScreen {
public:
    explicit TLodgeScrQ(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace LodgeScrQUnit;
        BuildForm(Controls);
        Control<TTextLbl>("lblCheckSuper")->FMSetText(
            {QStringLiteral("Check your super through ") +
             AgencyLink(Address("OnlineServicesAddress", "https://www.kvo.gov.au/online"),
                        QStringLiteral("online services")) +
             QStringLiteral(".")});
        // Button1Click is static and uses nothing of the screen, so the lambda captures nothing.
        OnClick("Button1", [] { Button1Click(); });
    }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TLodgeScrQ::ChildFormYesNoClick);
        auto* box = Control<TTextLbl>("AttnTextNonLodg");
        // Hidden first at each show, so a box left visible by an earlier show does not stay when
        // the field is no longer ticked.
        box->hide();
        if (FieldChecked(LodgeScrQUnit::OverdueReported)) {
            // Height calculation is switched on before the text is set, as the number of lines
            // varies with the years found. The box is shown last, with its text complete.
            box->SetCalculateHeight(true);
            SetNonLodgerText();
            box->show();
        }
    }

    void AfterFormShow(QObject*)
    {
        using namespace LodgeScrQUnit;
        // The focus is set before the early return, so the feedback button gets it whether or not
        // the reminder follows.
        Control<QWidget>("Button1")->setFocus(Qt::OtherFocusReason);
        if (!FieldChecked(AddressChanged))
            return;
        // The dialog comes from AfterFormShow, not ChildFormShow, so the page is already up behind
        // it. EnrolmentHelp is the help topic that goes with the mbHelp button.
        qarnMessageDlg(QStringLiteral("Moved address? Move your vote - change your enrolment address online at ") +
                           Address("EnrolmentAddress", "https://www.aec.gov.au/enrol") +
                           QStringLiteral(". To find out more select 'Help'. Otherwise, select 'OK' to continue."),
                       mtInformation, mbOK | mbHelp, EnrolmentHelp, QStringLiteral("Qarn 2015"));
    }

    void ChildFormYesNoClick(QObject*) { SetTarget(LodgeScrQUnit::EstimatePage); }

    static void Button1Click()
    {
        using LodgeScrQUnit::Address;
        qarn::platform::OpenUrl(VisionImpairedActive ? Address("FeedbackVisionImpairedAddress", "https://www.kvo.gov.au/feedback/access")
                                     : Address("FeedbackAddress", "https://www.kvo.gov.au/feedback/qarn2015"));
    }

    // The overdue sentence (latest year first; none for no year or four and more) and
    // the advice on non-lodgment advices.
    static QStringList NonLodgerLines(QList<int> years, const QString& link)
    {
        // Takes the greatest remaining year out of the list in each round: 2011, 2013, 2012
        // becomes 2013, 2012, 2011. The parameter is a copy, so emptying it does not touch the
        // caller's list. Equal years are not merged, and each counts towards the size tested
        // below.
        QStringList ordered;
        while (!years.isEmpty()) {
            qsizetype greatest = 0;
            for (qsizetype i = 1; i < years.size(); ++i)
                if (years.at(i) > years.at(greatest))
                    greatest = i;
            ordered << QString::number(years.takeAt(greatest));
        }
        // Shared ending of both overdue sentences; it continues their last words, "any other
        // overdue returns".
        const QString goTo = QStringLiteral("you may have, go to ") + link + QStringLiteral(".");
        QString overdue;
        if (ordered.size() == 1)
            overdue = QStringLiteral("Our records indicate that you have an overdue tax return for ") + ordered[0] +
                      QStringLiteral(". To find out more information on how to lodge this return, or to lodge any "
                                     "other overdue returns ") +
                      goTo;
        else if (ordered.size() == 2 || ordered.size() == 3)
            overdue = QStringLiteral("Our records indicate that you have overdue tax returns for ") +
                      (ordered.size() == 2 ? ordered[0] : ordered[0] + QStringLiteral(", ") + ordered[1]) +
                      QStringLiteral(" and ") + ordered.last() +
                      QStringLiteral(". To find out more information on how to lodge these returns, or to lodge any "
                                     "other overdue returns ") +
                      goTo;
        QStringList lines;
        // The empty string makes a blank line between the overdue sentence and the advice. Without
        // an overdue sentence the advice stands alone, with no gap above it.
        if (!overdue.isEmpty())
            lines << overdue << QString();
        lines << QStringLiteral("If you were not required to lodge a tax return, you can assist us to update your "
                                "records to reflect this by lodging a 'non lodgment advice' for the relevant income "
                                "year(s). For more information on lodging a 'non lodgment advice', go to ") +
                     link + QStringLiteral(".");
        return lines;
    }

    void SetNonLodgerText()
    {
        using namespace LodgeScrQUnit;
        QList<int> years;
        // When nothing can be loaded the list stays empty, and the box then shows only the advice.
        if (const auto items = LoadPrefillItems(NonLodgerSegment, QStringLiteral("NonLodgerReminders"), QString()))
            for (const TPrefillSegmentItem& item : *items) {
                bool ok = false;
                // A year that is missing or not a number fails the conversion and is skipped, so
                // it neither shows as 0 nor adds to the count that picks the sentence.
                const int year = item.value(QStringLiteral("NonLodgmentYear")).trimmed().toInt(&ok);
                if (ok)
                    years << year;
            }
        const QString link = QStringLiteral("<C12;T4;H'") +
                             Address("LodgingAddress", "https://www.kvo.gov.au/lodging") +
                             QStringLiteral("'>Lodging your tax return<.> on our website");
        Control<TTextLbl>("AttnTextNonLodg")->FMSetText(NonLodgerLines(years, link));
    }
};

QARN_REGISTER_SCREEN(LodgeScrQ, TLodgeScrQ, QARN_SCREEN_HANDLER(TLodgeScrQ, ChildFormShow),
                     QARN_SCREEN_HANDLER(TLodgeScrQ, AfterFormShow))
