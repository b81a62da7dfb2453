/*
 * Gives the payment summary worksheets their common edit lookup, review-marker clearing, payer
 * checks and table rows. TNamedEdits finds controls by built name on each call, so it holds no
 * pointers to them and reads whatever the screen shows at that moment. The marker functions take a
 * worksheet's own marker away before deciding about the item's marker. Dates pass through
 * WorksheetDate, so the payment date check and the age test read text in the same way.
 */
#include "screens/income/PaymentSummaryWorksheet.h"

#include "core/AmountSums.h"
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/StoredWorksheets.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/TaxEdit.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"

#include <QtCore/QDate>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <cmath>

// The object name is the listed name plus the suffix, so "Gross" with "Edit" looks for
// "GrossEdit". An ordinal outside the list or a name with no such edit gives null, which the other
// methods treat as an empty edit.
TTaxEdit* TNamedEdits::Edit(int ordinal) const
{
    if (ordinal < 0 || ordinal >= int(fNames.size()))
        return nullptr;
    return fScreen.findChild<TTaxEdit*>(QString::fromLatin1(fNames[ordinal]) + QString::fromLatin1(fSuffix));
}

bool TNamedEdits::Defined(int ordinal) const
{
    const TTaxEdit* edit = Edit(ordinal);
    return edit && !edit->text().trimmed().isEmpty();
}

bool TNamedEdits::AnyDefined() const
{
    for (int ordinal = 0; ordinal < int(fNames.size()); ++ordinal) {
        if (Defined(ordinal))
            return true;
    }
    return false;
}

// An empty or absent edit gives a default amount, so a caller that must tell blank from zero has
// to ask Defined first.
MoneyMath::TAmount TNamedEdits::Value(int ordinal) const
{
    TTaxEdit* edit = Edit(ordinal);
    if (!edit || !Defined(ordinal))
        return MoneyMath::TAmount();
    return EnteredAmount(edit->NumValue());
}

// Differs from Value only in the conversion: the number goes through FromDollars without
// EnteredAmount, which keeps a typed 0 distinct from a blank.
MoneyMath::TAmount TNamedEdits::HeldValue(int ordinal) const
{
    TTaxEdit* edit = Edit(ordinal);
    if (!edit || !Defined(ordinal))
        return MoneyMath::TAmount();
    return MoneyMath::FromDollars(edit->NumValue());
}

void ShowEnteredZeros(std::initializer_list<TTaxEdit*> edits)
{
    for (TTaxEdit* edit : edits) {
        const int field = edit ? ControlTag(edit) : 0;
        // Both tests are needed: a field that was never filled must stay blank, and only one that
        // holds a zero gets the text. Null edits and edits without a field are passed over.
        if (field > 0 && IsNotNULL(field) && IsZero(field, false))
            edit->setText(QStringLiteral("0"));
    }
}

// Returns true only when the last marker of the kind has gone. With two downloaded worksheets,
// showing the first returns false because the second still has its marker; showing the second then
// clears the item's marker as well.
bool ClearDownloadedWorksheetMarker(TChildForm& screen, int kind, const QString& dataPrefix,
                                    const QString& itemMarker, int recordField)
{
    if (IsNULL(recordField))
        return false;
    // Must come before the loop, which also visits the worksheet being shown and would otherwise
    // find this same marker and stop.
    RemoveDataReviewLabelVisible(dataPrefix + GetFieldStr(recordField));
    // Stored worksheets are numbered from 1, so the count itself is a valid number.
    for (int number = 1; number <= StoredWorksheetCount(kind); ++number) {
        const QString record = StoredWorksheetText(kind, number, recordField);
        if (!record.isEmpty() && DisplayDataReviewLabel(dataPrefix + record))
            return false;
    }
    RemoveReviewLabelVisible(itemMarker);
    screen.SetDefaultReviewLabelVisibility(false);
    return true;
}

bool ClearPrefilledBeforeMarker(TChildForm& screen, const QString& dataPrefix, const QString& itemMarker)
{
    const QString before = dataPrefix + QStringLiteral("prefilled before");
    if (!DisplayDataReviewLabel(before))
        return false;
    RemoveDataReviewLabelVisible(before);
    RemoveReviewLabelVisible(itemMarker);
    screen.SetDefaultReviewLabelVisibility(false);
    return true;
}

// Stops at the first failure, so the user sees one message with the focus on the edit it concerns.
// All three edits must exist, as they are read without a null test.
bool PayerDetailsPass(TQuestionScreen& screen, const TPayerChecks& checks)
{
    const auto blank = [](const TTaxEdit* edit) { return edit->text().trimmed().isEmpty(); };
    const auto refuse = [&](const QString& message, TTaxEdit* focus, TMsgDlgType box) {
        screen.RefuseLeave(message, focus, box);
        return false;
    };
    if (blank(checks.name))
        return refuse(QStringLiteral("You must enter the payer name as shown on your payment summary."), checks.name,
                      checks.box);
    if (blank(checks.abn))
        return refuse(QStringLiteral("You must enter your payer's Australian business number as shown on your payment "
                                     "summary."),
                      checks.abn, checks.box);
    // The blank test above has already handled a missing number, so this message is about a wrong
    // one only. Its box is an information box whatever type the caller chose.
    if (!ValidABNNo(checks.abn->text(), false, true))
        return refuse(QStringLiteral("Invalid Australian business number (ABN)"), checks.abn, mtInformation);
    if (blank(checks.date))
        return refuse(QStringLiteral("You must enter the date of payment as shown on your payment summary."),
                      checks.date, checks.box);
    const QDate paid = WorksheetDate(checks.date->text());
    // Both ends are included: 1/7/2014 and 30/6/2015 pass, 30/6/2014 and 1/7/2015 are refused.
    // Text that is no date gets the same message as a date out of range.
    if (!paid.isValid() || paid < QDate(2014, 7, 1) || paid > QDate(2015, 6, 30))
        return refuse(checks.outOfYear, checks.date, checks.box);
    return true;
}

QDate WorksheetDate(const QString& text)
{
    // The day comes first, so 1/7/2014 is 1 July. Text that does not fit the pattern gives an
    // invalid date, which callers must test for.
    return QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
}

QWidget* NavigatorDeleteButton(QWidget& screen)
{
    // The button belongs to the surrounding window and not to the worksheet page, so the search
    // starts at the top. Falling back to the screen means the result is never null.
    QWidget* top = screen.window();
    QWidget* button = top ? top->findChild<QPushButton*>(QStringLiteral("bDelete")) : nullptr;
    return button ? button : &screen;
}

void DisableCaption(QWidget* control)
{
    if (!control || !control->parentWidget())
        return;
    for (QLabel* label : control->parentWidget()->findChildren<QLabel*>()) {
        // The buddy link identifies the caption, so a label that was not made the control's buddy
        // stays as it is.
        if (label->buddy() == control)
            label->setEnabled(false);
    }
}

const TControlDef VisionImpairedWarning = {
    .kind = TCtl::Text,
    .name = "stxVIWarning",
    .text = "Vision impaired users may require assistance with completing this screen."};

TControlDef PayersNameRow(int tag)
{
    return {.kind = TCtl::Edit,
            .name = "PayersNameEdit",
            .tag = tag,
            .field = dtString,
            .text = "Payer's name",
            .validChars = "A..Z,a..z,0..9, ,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?,/",
            .maxLength = 76};
}

TControlDef ABNRow(const char* name, int tag)
{
    return {.kind = TCtl::Edit,
            .name = name,
            .tag = tag,
            .field = dtString,
            .text = "Payer's Australian business number",
            .validChars = "0..9",
            .maxLength = AbnEditLength,
            .numeric = ntABN};
}

TControlDef DateOfPaymentRow(int tag)
{
    return {.kind = TCtl::Edit,
            .name = "DateOfPaymentEdit",
            .tag = tag,
            .field = dtString,
            .text = "Date of payment",
            .validChars = "0..9,/",
            .maxLength = 10,
            .numeric = ntDate};
}

TControlDef RecordIdRow(int tag)
{
    return {.kind = TCtl::Edit, .name = "ItemId", .tag = tag, .field = dtNumeric, .text = "", .numeric = ntNumeric};
}

void GuidanceFirstForVisionImpaired(TChildForm& screen, QWidget* guidance)
{
    if (!VisionImpairedActive)
        return;
    // Turned off before the focus policies change, so that the order with the guidance first is
    // kept.
    screen.SetAllowTabOrderChange(false);
    if (guidance)
        guidance->setFocusPolicy(Qt::TabFocus);
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->buddy())
            label->setFocusPolicy(Qt::NoFocus);
    }
}

QDate DateOfBirthOrEarliest()
{
    const QDate born = WorksheetDate(GetFieldStr(DateOfBirthField));
    // The substitute lies before any real birth date, so TurnsSixtyWithinTheYear answers true for
    // a taxpayer without a usable date of birth.
    return born.isValid() ? born : QDate(100, 1, 1);
}

bool TurnsSixtyWithinTheYear(const QDate& born)
{
    // Born on 1 July 1954 a person is 60 on 1 July 2014, the first day PayerDetailsPass accepts; a
    // birth date of 2 July 1954 gives false.
    return born <= QDate(1954, 7, 1);
}
