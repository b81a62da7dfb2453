// Page 2401: whether there was rental income. The framed panel tells which of last
// year's rental schedules were downloaded; No clears the item with every rental
// schedule and every rental depreciation worksheet.
#include "screens/common/PrefillSegments.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/RunTime.h"
#include "calc/CalcWorksheetTotals.h"
#include "core/FieldStore.h"
#include "core/ReviewLabels.h"
#include "core/VariableManager.h"
#include "core/WorksheetStore.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QDate>
#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

namespace Qn16_01Unit {

// Asks the rental question and shows what was downloaded from last year's return. The constructor
// builds an empty panel, and ChildFormCreate then fills or hides it according to two stored flags,
// with DisplayRentalPropertyText turning the downloaded segment into lines. UserYesNo moves on at
// Yes. At No it clears the item and, if that went through, deletes the depreciation worksheets.
constexpr int RentalSegmentField = 2591;
constexpr int SchedulesDownloadedField = 2592;
constexpr int IncompleteAddressField = 2593;
constexpr int ScheduleKind = 4;
// The range includes both ends, so 1725 to 1824 makes 100 worksheet kinds to empty.
constexpr int FirstDepreciationKind = 1725;
constexpr int LastDepreciationKind = 1824;
const QString PrefillReviewKey = QStringLiteral("TQ16_01|prefill");

// 195 to 199, the schedules (755) and 931 to 950.
QList<int> ItemFields()
{
    // Makes 26 fields in all: the six named here and the 20 from 931 to 950, both ends included.
    QList<int> fields = {195, 196, 197, 198, 199, 755};
    for (int field = 931; field <= 950; ++field)
        fields.append(field);
    return fields;
}

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<bold>Did you earn rental income or was your property available for rent?</bold>"},
    {.kind = TCtl::Text,
     .name = "lblGuide",
     .text = "Show only Australian rental income and expenses at this item.\n<bold>Do not show at this item:</bold>\n"
             "<X10>\u2022<X20> a low-value pool deduction: it belongs at item D6\n"
             "<X10>\u2022<X20> foreign source rental income, or the expenses of earning rental income from "
             "properties outside Australia: show them at <G2301>item 20<.>."},
    {.kind = TCtl::Text,
     .name = "lblCGT",
     .text = "If you disposed of a rental property during the income year, capital gains tax may apply: see "
             "<G2001>item 18<.>.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "lblRentalInfo",
     .text = "The KVO has provided special tax information on rental properties. To see information on claiming "
             "expenses, or how to avoid common mistakes, read <C12;T4;J58>Residential rental properties<.>.",
     .box = tlkAttention},
};

// SBTextLbl1 has no text because its lines depend on the download and are set in ChildFormCreate.
const TControlDef PanelRows[] = {
    {.kind = TCtl::Text, .name = "SBTextLbl1"},
    {.kind = TCtl::Text,
     .name = "SBTextLbl2",
     .text = "At least one rental property schedule from your <@PreviousIncomeYear> tax return contained incomplete "
             "address details and has been excluded from pre-filling. Complete a separate schedule for each rental "
             "property and provide full address details."},
};

// The date part of a downloaded date, in the program's short format.
QString ShortDate(const QString& text)
{
    // Ten characters hold an ISO date, so a time behind it is cut off before parsing.
    const QDate iso = QDate::fromString(text.left(10), Qt::ISODate);
    if (iso.isValid())
        return DateToStr(QDateToDateTime(iso));
    // Text that is not ISO gets a second try as a date in the program's own format. If that fails
    // too the result is empty, and the caller leaves the date out.
    TDateTime date = 0;
    return TryStrToDate(text.trimmed(), date) ? DateToStr(date) : QString();
}

QString Escaped(const TPrefillSegmentItem& item, const char* key)
{
    // Downloaded text goes into a label that reads markup, so a "<" in an address could otherwise
    // be taken for a tag. Trimming turns a part made of blanks into an empty one, which the caller
    // skips.
    return TTextLbl::EscapeMarkup(item.value(QLatin1String(key)).trimmed());
}

} // namespace Qn16_01Unit

class TQ16_01 : public TQuestionScreen {
public:
    explicit TQ16_01(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn16_01Unit;
        // Opening the question counts as having reviewed the rental pre-fill.
        RemoveReviewLabelVisible(PrefillReviewKey);
        BuildForm(Controls);
        auto* panel = new QFrame(this);
        // ChildFormCreate asks for the panel by this name when it has to hide it, so the two must
        // match.
        panel->setObjectName(QStringLiteral("Panel1"));
        panel->setFrameShape(QFrame::Box);
        BuildInto(panel, PanelRows);
        AddFullWidthRow(panel);
    }

    void ChildFormCreate(QObject*)
    {
        using namespace Qn16_01Unit;
        auto* first = Control<TTextLbl>("SBTextLbl1");
        auto* second = Control<TTextLbl>("SBTextLbl2");
        // With both flags set, both texts show. With downloaded alone the second is hidden, with
        // incomplete alone the first, and with neither the whole panel goes, so that no empty
        // frame is left.
        const bool downloaded = FieldChecked(SchedulesDownloadedField);
        const bool incomplete = FieldChecked(IncompleteAddressField);
        if (downloaded) {
            first->FMSetText(DisplayRentalPropertyText());
            second->setVisible(incomplete);
        } else if (incomplete) {
            first->setVisible(false);
        } else {
            Control<QWidget>("Panel1")->setVisible(false);
        }
    }

    // One line for the introduction and one for each downloaded property.
    static QStringList DisplayRentalPropertyText()
    {
        using namespace Qn16_01Unit;
        QStringList lines = {TVariableManager::ReplaceVariables(
            QStringLiteral("To assist you to prepare your tax return, Qarn has downloaded the rental property schedule "
                           "details from your <@PreviousIncomeYear> tax return:"))};
        const auto schedules =
            LoadPrefillItems(RentalSegmentField, QStringLiteral("RentalIncome"), QStringLiteral("RentalSchedules"));
        // Without a readable segment the introduction stands alone.
        if (!schedules)
            return lines;
        for (const TPrefillSegmentItem& schedule : *schedules) {
            QString line = QStringLiteral("<X10>\u2022<X20> Your property at");
            const struct {
                const char* key;
                const char* separator;
            } parts[] = {{"PropertyAddress/Line1", " "},
                         {"PropertyAddress/Line2", " "},
                         {"PropertyAddress/Suburb", ", "},
                         {"PropertyAddress/State", ", "},
                         {"PropertyAddress/PostCode", ", "}};
            // The separator comes before its part and is added only with it, so a missing part
            // leaves no stray comma. Line1 "A", an empty Line2, Suburb "B" and State "C" give
            // "Your property at A, B, C".
            for (const auto& part : parts) {
                const QString text = Escaped(schedule, part.key);
                if (!text.isEmpty())
                    line += QLatin1String(part.separator) + text;
            }
            const QString earned = ShortDate(schedule.value(QStringLiteral("DateIncomeFirstEarned")));
            if (!earned.isEmpty())
                line += QStringLiteral(" first earned rental income on ") + earned + QLatin1Char('.');
            lines.append(line);
        }
        return lines;
    }

    void UserYesNo(QObject* sender)
    {
        using namespace Qn16_01Unit;
        if (IsYes(sender)) {
            SetTarget(NextScreen);
        } else {
            // The worksheets are deleted only if the item was really cleared. If not, they stay
            // with the data they belong to, though the target is still the next question.
            if (ClearItemOnNo(ItemFields())) {
                for (int kind = FirstDepreciationKind; kind <= LastDepreciationKind; ++kind) {
                    ProcessWorksheet(kind);
                    // The count is read once and the loop runs from the last record to the first.
                    // With three records it deletes 3, 2 and 1, so the numbers still to come hold
                    // good even if a deletion moves later records down.
                    for (int number = WorkSheetRecCount(kind); number >= 1; --number)
                        DeleteWorksheet2(kind, number);
                }
            }
            // Outside the condition, so the rental schedules are processed whether or not the
            // clearing took place.
            ProcessWorksheet(ScheduleKind);
            SetTarget(NextQuestion);
        }
        ShowPage();
    }
};

// ChildFormCreate looks up labels and the panel by name, so it depends on the constructor having
// built them.
QARN_REGISTER_SCREEN(Qn16_01, TQ16_01, QARN_SCREEN_HANDLER(TQ16_01, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ16_01, UserYesNo))
