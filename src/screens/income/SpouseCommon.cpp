/*
 * Keeps the spouse's period, names, sex and date of birth consistent between the edits on a page
 * and the stored fields. TSpousePeriod does most of it: Show loads the stored full-year answer and
 * remembers it, clicks and date exits write changes to the fields at once, Check tests the dates
 * on leaving, and Recalculate compares the remembered state with the final one. Show therefore has
 * to run before the user can change anything. The full-year box and the dates exclude each other,
 * so ticking the box empties both dates on the page and in the store. The free functions build the
 * name rows, read dates and join names.
 */
#include "screens/income/SpouseCommon.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/Textlbl.h"
#include "QarnFramework/Common/TaxConstants.h"
#include "calc/CalcZoneOffsets.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ReturnPredicates.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>

namespace SpouseCommonUnit {

constexpr int SpouseMaleField = 2078;
constexpr int SpouseFemaleField = 2079;

const QString FullYearDatesMessage = QStringLiteral(
    "The dates you have entered show that you had a spouse for the full year. If this is correct then tick the check "
    "box located above the dates. If this is not correct then change either the 'From' or the 'To' date listed.");
const QString ToBeforeFromMessage = QStringLiteral("The Date To must be after the Date From.");

// Both ends count. The first day is fixed here while the last comes from TaxYearEnd, so a change
// of year has to touch this line too.
bool InYear(TDateTime date)
{
    return date >= EncodeDate(2014, 7, 1) && date <= TaxYearEnd();
}

// Clicks on a read-only edit, which has no click event of its own.
class TClickFilter : public QObject {
public:
    // The edit is the parent, so the filter lives exactly as long as the edit it watches.
    TClickFilter(QObject* parent, QWidget* focusAfter) : QObject(parent), fFocusAfter(focusAfter) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Acts on the release and lets all other events through, so a click gives one message and
        // not two.
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        ShowChangeSpouseDateOfBirthMessage();
        if (fFocusAfter)
            fFocusAfter->setFocus(Qt::OtherFocusReason);
        // The release is used up here and does not reach the edit.
        return true;
    }

private:
    // Turns null if the widget is destroyed first, which is why the focus call tests it.
    QPointer<QWidget> fFocusAfter;
};

} // namespace SpouseCommonUnit

void ExplainSpouseDateOfBirth(TTaxEdit* dateOfBirth, QWidget* focusAfter)
{
    dateOfBirth->DoSetReadOnly(true, false);
    dateOfBirth->installEventFilter(new SpouseCommonUnit::TClickFilter(dateOfBirth, focusAfter));
}

std::array<TControlDef, 3> SpouseNameRows(const char* family, const char* given, const char* other, bool spousePrefix)
{
    const char* const chars = "A..Z,a..z,0..9,-, ,'";
    return {{
        {.kind = TCtl::Edit, .name = family, .tag = SpouseFamilyNameField, .field = dtString,
         .text = spousePrefix ? "Spouse's family name" : "Family name", .validChars = chars, .maxLength = 30},
        {.kind = TCtl::Edit, .name = given, .tag = SpouseGivenNameField, .field = dtString,
         .text = spousePrefix ? "Spouse's given name" : "Given name", .validChars = chars, .maxLength = 15},
        {.kind = TCtl::Edit, .name = other, .tag = SpouseOtherGivenNamesField, .field = dtString,
         .text = spousePrefix ? "Spouse's other names" : "Other names", .validChars = chars, .maxLength = 30},
    }};
}

const TControlDef SpouseDefinitionRow = {
    .kind = TCtl::Text,
    .name = "lblSpouse",
    .text = "Your spouse includes another person, of any sex, with whom you were in a relationship registered under a "
            "state or territory law, or who lived with you on a genuine domestic basis as a couple."};

bool ReadSpouseDate(const QString& text, TDateTime& date)
{
    // The blank test comes first, so an empty mask counts as no date and is not parsed.
    return !IsDateNull(text) && TryStrToDate(text.trimmed(), date, QStringLiteral("dd/mm/yyyy"));
}

QString JoinGivenNames(const QString& given, const QString& other)
{
    // "Ann " and " Mary Jane" give "Ann Mary Jane". With a blank given name and other names
    // present, the result begins with the blank.
    QString names = given.trimmed();
    if (!other.trimmed().isEmpty())
        names += QLatin1Char(' ') + other.trimmed();
    return names;
}

void SpouseSexClick(TTaxCheckBox* clicked, TTaxCheckBox* other, bool male)
{
    using namespace SpouseCommonUnit;
    // Also ends the call at once if unticking the other box below brings its own click here.
    if (!clicked->isChecked())
        return;
    other->setChecked(false);
    if (male) {
        SetFieldChecked(SpouseMaleField);
        SetFieldUnchecked(SpouseFemaleField);
    } else {
        SetFieldChecked(SpouseFemaleField);
        SetFieldUnchecked(SpouseMaleField);
    }
}

QString SpouseSexNote(bool male)
{
    return QStringLiteral("You have indicated that your spouse is ") + (male ? QStringLiteral("Male") : QStringLiteral("Female"))
           + QStringLiteral(". You cannot change this answer at this screen. If you wish to change this answer, you "
                            "will need to click \"Personal Details\" on the main menu and then click \"Did you have a "
                            "spouse at any time during <@IncomeYear>.");
}

TSpousePeriod::TSpousePeriod(TQuestionScreen* screen, TTaxCheckBox* fullYear, TTaxEdit* from, TTaxEdit* to,
                             TTextLbl* periodText)
    : QObject(screen), fScreen(screen), fFullYear(fullYear), fFrom(from), fTo(to), fPeriodText(periodText)
{
    // Listens to clicked, which Qt does not send for setChecked, so Show can set the box without
    // running BoxClicked and rewriting fields.
    connect(fFullYear, &QAbstractButton::clicked, this, [this] { BoxClicked(); });
}

void TSpousePeriod::ApplyBox(bool ticked)
{
    using namespace SpouseCommonUnit;
    // The dates are emptied in the fields as well as the edits; otherwise the old period would
    // still be stored beside the full-year tick.
    if (ticked) {
        SetFieldChecked(SpouseFullYearField);
        SetFieldUnchecked(SpousePartYearField);
        SetFieldStr(SpouseFromField, QString());
        SetFieldStr(SpouseToField, QString());
        fFrom->clear();
        fTo->clear();
    } else {
        SetFieldUnchecked(SpouseFullYearField);
        SetFieldUnchecked(SpousePartYearField);
    }
    fFrom->setEnabled(!ticked);
    fTo->setEnabled(!ticked);
    // The period text becomes a tab stop for screen reader users only while the dates can be
    // filled in.
    if (fPeriodText)
        fPeriodText->SetTabStop(VisionImpairedActive && !ticked);
}

void TSpousePeriod::Show(bool rememberFirstDay)
{
    const bool ticked = FieldChecked(SpouseFullYearField);
    fFullYear->setChecked(ticked);
    if (ticked)
        ApplyBox(true);
    else {
        // Does not call ApplyBox(false), which would clear the part-year field merely because the
        // page was opened.
        fFrom->setEnabled(true);
        fTo->setEnabled(true);
        if (fPeriodText)
            fPeriodText->SetTabStop(VisionImpairedActive);
    }
    // Taken after the box is set, because HasSpouseOnFirstDay below reads the box itself.
    fFullYearChecked = ticked;
    if (rememberFirstDay)
        fPrevHasSpouseOnFirstDay = HasSpouseOnFirstDay();
}

void TSpousePeriod::BoxClicked()
{
    ApplyBox(fFullYear->isChecked());
}

void TSpousePeriod::DateExit(TTaxEdit* edit, int field)
{
    using namespace SpouseCommonUnit;
    if (!edit->text().trimmed().isEmpty()) {
        // Stored and read back, so the edit shows the text as the field gives it, and the
        // comparison below works on that.
        SetFieldStr(field, edit->text());
        edit->setText(GetFieldStr(field));
    }
    // An exact comparison of texts. Both edits must hold the first and last day of the year;
    // anything else ends here without a message.
    if (fFrom->text() != StartTaxYear || fTo->text() != EndTaxYear)
        return;
    fScreen->MessageDlg(FullYearDatesMessage, mtInformation, mbOK, 0);
    if (edit != fFrom) {
        fFrom->clear();
        fFrom->setText(GetFieldStr(SpouseFromField));
    }
    // The focus goes back to From once the exit under way is settled.
    fFrom->PreventExit();
}

bool TSpousePeriod::HasSpouseOnFirstDay() const
{
    return fFullYear->isChecked() || fFrom->text() == StartTaxYear;
}

void TSpousePeriod::Recalculate() const
{
    // Passes old and new values in pairs. A box ticked at Show, then cleared with From on the
    // first day, gives full year true to false but first day true to true.
    RecalculateT1T8T10(fFullYearChecked, fFullYear->isChecked(), fPrevHasSpouseOnFirstDay, HasSpouseOnFirstDay());
}

bool TSpousePeriod::BothDatesNull() const
{
    return IsDateNull(fFrom->text()) && IsDateNull(fTo->text());
}

bool TSpousePeriod::AnyDate() const
{
    return !BothDatesNull();
}

QString TSpousePeriod::Check(const TSpousePeriodTexts& texts, QWidget*& focus) const
{
    using namespace SpouseCommonUnit;
    // The order decides which message a date gets: a lone From of 10/07/2013 is reported as
    // lacking To, because the year is tested only when both dates can be read.
    TDateTime from = 0;
    TDateTime to = 0;
    const bool hasFrom = ReadSpouseDate(fFrom->text(), from);
    const bool hasTo = ReadSpouseDate(fTo->text(), to);
    if (hasFrom && hasTo && !InYear(from)) {
        focus = fFrom;
        return QString::fromUtf8(texts.fromOutside);
    }
    if (hasFrom && !hasTo) {
        focus = fTo;
        return QString::fromUtf8(texts.fromWithoutTo);
    }
    if (hasTo && hasFrom && !InYear(to)) {
        focus = fTo;
        return QString::fromUtf8(texts.toOutside);
    }
    // From 01/10/2014 with To 01/09/2014 is refused and To emptied, while the same day in both
    // passes. The method is const, yet it changes the edit through its pointer.
    if (hasTo && hasFrom && to < from) {
        fTo->clear();
        focus = fTo;
        return ToBeforeFromMessage;
    }
    if (hasTo && !hasFrom) {
        focus = fFrom;
        return QString::fromUtf8(texts.toWithoutFrom);
    }
    return QString();
}
