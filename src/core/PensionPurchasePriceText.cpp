/*
 * Turns the answers of one pension worksheet into numbered lines of text and stores them as a list
 * in one field of the return. ProcessUPPAusPensionWorksheet drives it: it opens the worksheet,
 * asks worksheetEmpty whether there is anything to say, and otherwise collects one text from each
 * GetDataQ function. Those functions read the scratch fields directly, so they give the right
 * answers only while the worksheet is open. Answer and the part helpers shape the wording, so that
 * the questions differ only in their labels and field numbers.
 */
#include "core/PensionPurchasePriceText.h"

#include "QarnFramework/Common/RunTime.h"
#include "core/FieldCatalogue.h"
#include "core/FieldStore.h"
#include "core/ScratchFieldsGuard.h"
#include "core/WorksheetStore.h"

#include <QtCore/QStringList>

#include <initializer_list>
#include <functional>
#include <memory>

namespace PensionPurchasePriceTextUnit {

// Box 1121 lies inside the range worksheetEmpty scans, so anything stored in it makes the
// worksheet count as filled, even with no question answered.
constexpr int WorksheetKind = 1486;
constexpr int ScheduleField = 541;
constexpr int ScheduleFlagField = 2237;
constexpr int DeclarationBox = 1121;
// The part helpers close with this, trailing spaces included, so parts can be joined with a plain
// + and need no separator.
const QString End = QStringLiteral(".  ");

// Exactly 1 means yes; an unanswered question, or any other value, is reported as no.
bool Yes(int field) { return GetFieldVal(field, false) == 1; }
// Text made only of spaces counts as blank, so an optional part is not printed with nothing after
// its label.
bool Blank(int field) { return Trim(GetFieldAll(field)).isEmpty(); }

QString Money(int field)
{
    QString text;
    getMoneyFromField(field, text);
    return text;
}

// The label with the amount of the field, ended.
QString MoneyPart(const char* label, int field) { return QString::fromLatin1(label) + QLatin1Char('$') + Money(field) + End; }
// The label is printed even when the field is empty; a caller with an optional field tests Blank
// first.
QString TextPart(const char* label, int field) { return QString::fromLatin1(label) + GetFieldAll(field) + End; }
QString ListPart(const char* label, int field) { return QString::fromLatin1(label) + GetFieldLstAsStr(field) + End; }

// "no.  " for a question answered no; "yes.  " and the parts otherwise.
QString Answer(int yesField, const std::function<QString()>& parts)
{
    // The parts come as a function so that their fields are read only after a yes; details left
    // behind under a question now answered no stay out of the schedule.
    return Yes(yesField) ? QStringLiteral("yes.  ") + parts() : QStringLiteral("no.  ");
}

} // namespace PensionPurchasePriceTextUnit

bool worksheetEmpty()
{
    // The fields are scanned in two runs because the numbers 750 to 1099 between them are not
    // answers of this worksheet. The text is not trimmed here, unlike in Blank, so a single space
    // already counts as an answer.
    for (int field = 711; field <= 749; ++field)
        if (!GetFieldAll(field).isEmpty())
            return false;
    // This run also takes in 1121, the declaration box, and 1122, the yes/no of question 11.
    for (int field = 1100; field <= 1123; ++field)
        if (!GetFieldAll(field).isEmpty())
            return false;
    return true;
}

// Replaces whatever text held before. Two decimals are always shown: 1234.5 becomes "1234.50",
// without a thousands separator.
void getMoneyFromField(int field, QString& text) { text = FormatFloat(QStringLiteral("0.00"), GetFieldVal(field, false)); }

QString GetDataQ8()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(713, [] {
        QString text = U::MoneyPart("Amount contributed after 30/6/83:  ", 714) +
                       U::MoneyPart("Part of this amount you did not claim as a tax deduction:  ", 715);
        // Only 716 is optional; 714 and 715 are printed with their amounts whatever they hold.
        if (!U::Blank(716))
            text += U::MoneyPart("Rolled over CGT exempt amounts:  ", 716);
        return text;
    });
}

QString GetDataQ9()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(717, [] {
        return U::MoneyPart("Amount contributed before 1/7/83:  ", 718) +
               U::MoneyPart("Part of this amount you did not get a tax deduction or tax offset:  ", 719);
    });
}

QString GetDataQ10()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(720, [] {
        return U::MoneyPart("CGT exempt component:  ", 721) + U::MoneyPart("Undeducted contributions:  ", 722) +
               U::MoneyPart("Concessional component:  ", 723) + U::MoneyPart("Pre July 1983 component:  ", 724) +
               U::MoneyPart("Post June 1983 Untaxed element:  ", 725) +
               U::MoneyPart("Post June 1983 Taxed element:  ", 726) +
               U::MoneyPart("Post June 1994 invalidity component:  ", 727);
    });
}

QString GetDataQ11()
{
    namespace U = PensionPurchasePriceTextUnit;
    // The yes/no of this question is 1122, far from its detail field 728, so the numbering of the
    // neighbouring questions can't be used to derive it.
    return U::Answer(1122, [] { return U::TextPart("Previous rolled over pension or annuity commenced:  ", 728); });
}

QString GetDataQ12()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(729, [] { return U::MoneyPart("Amount paid for annuity:  ", 730); });
}

QString GetDataQ13()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(731, [] {
        QString text = U::TextPart("Length of fixed period:  ", 732);
        if (!U::Blank(733))
            text += U::ListPart("Conditions under which the payments are made:  ", 733);
        return text;
    });
}

QString GetDataQ14()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(734, [] {
        return U::TextPart("Name:  ", 735) + U::TextPart("Date of birth:  ", 736) + U::TextPart("Gender:  ", 737) +
               U::TextPart("Relationship with you:  ", 738);
    });
}

QString GetDataQ15()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(739, [] {
        QString text = U::TextPart("Name:  ", 740) + U::TextPart("Date of birth:  ", 741) +
                       U::TextPart("Date of death:  ", 742) +
                       U::TextPart("Date they first received the pension:  ", 743);
        // The TFN stands between two fixed parts and is left out when blank, so the text is built
        // in steps to keep the order.
        if (!U::Blank(744))
            text += U::TextPart("TFN:  ", 744);
        return text + U::TextPart("Relationship with you:  ", 745);
    });
}

QString GetDataQ16()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(746, [] {
        // The percentage is written without fixed decimals: 50 gives "50%" and 37.5 gives "37.5%".
        return QStringLiteral("Percentage they are entitled:  ") + FloatToStr(GetFieldVal(747, false)) +
               QLatin1Char('%') + U::End;
    });
}

QString GetDataQ17()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(748, [] {
        return U::MoneyPart("How much agreed lump sum becomes payable when pension or annuity stops:  ", 749);
    });
}

QString GetDataQ18()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(1100, [] {
        // A fraction rather than money, so it has four decimals and no dollar sign: 0.5 reads
        // "0.5000".
        return QStringLiteral("Portion eligible for tax offset:  ") +
               FormatFloat(QStringLiteral("0.0000"), GetFieldVal(1101, false)) + U::End;
    });
}

QString GetDataQ19()
{
    // There is nothing to add to a yes, so the empty part leaves "yes.  " alone.
    return PensionPurchasePriceTextUnit::Answer(1102, [] { return QString(); });
}

QString GetDataQ20()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(1103, [] {
        return U::TextPart("Reference no:  ", 1104) + U::TextPart("Korrin officer's name:  ", 1105);
    });
}

QString GetDataQ21()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(1106, [] { return U::TextPart("Reference no:  ", 1107) + U::TextPart("Date:  ", 1108); });
}

QString GetDataQ22()
{
    // This question has no yes/no field; its list is printed every time.
    return PensionPurchasePriceTextUnit::ListPart("Income years ruling to cover:  ", 1109);
}

QString GetDataQ23()
{
    namespace U = PensionPurchasePriceTextUnit;
    return U::Answer(1110, [] {
        QString text = U::TextPart("Years to amend:  ", 1111) +
                       QStringLiteral("Did you include amounts in your return in relation to this issue:  ");
        // A second yes/no inside the answer. A no ends the text here, so with 1110 at 1 and 1112
        // at 0 the years and "no.  " appear, while 1113 to 1115 are not read.
        if (!U::Yes(1112))
            return text + QStringLiteral("no.  ");
        text += QStringLiteral("yes.  ") + U::MoneyPart("How much:  ", 1113);
        if (!U::Blank(1114))
            text += U::ListPart("Explanation of how amount was determined and what is different now:  ", 1114);
        if (!U::Blank(1115))
            text += U::ListPart("Other circumstances:  ", 1115);
        return text;
    });
}

void ProcessUPPAusPensionWorksheet()
{
    namespace U = PensionPurchasePriceTextUnit;
    {
        // The schedule borrows the scratch fields; a worksheet open on screen gets them back.
        const TScratchFieldsGuard guard;
        // The guard above must already exist, because opening the worksheet overwrites the scratch
        // fields it preserves.
        CreateWorksheet(U::WorksheetKind, 0);
        try {
            if (worksheetEmpty()) {
                // A schedule built earlier must not outlive the answers it came from.
                ClearField(U::ScheduleField);
            } else {
                using TQuestion = QString (*)();
                // The position in this array decides the printed number, so the order must follow
                // the question numbers: the first entry is 8 and the sixteenth is 23.
                const TQuestion questions[] = {GetDataQ8,  GetDataQ9,  GetDataQ10, GetDataQ11, GetDataQ12, GetDataQ13,
                                               GetDataQ14, GetDataQ15, GetDataQ16, GetDataQ17, GetDataQ18, GetDataQ19,
                                               GetDataQ20, GetDataQ21, GetDataQ22, GetDataQ23};
                auto lines = std::make_unique<QStringList>();
                *lines << QStringLiteral("ADDITIONAL INFORMATION FOR D9 NAT 16544 - ")
                       << QStringLiteral("1:  ") + GetFieldAll(TaxFileNumberField) + U::End
                       << QStringLiteral("2:  ") + GetFieldAll(FullNameField) + U::End
                       << QStringLiteral("3:  ") + GetFieldAll(DateOfBirthField) + U::End
                       << QStringLiteral("4:  ") + GetFieldAll(583) + QStringLiteral(", ") + GetFieldAll(584) + U::End
                       << QStringLiteral("5:  ") + GetFieldAll(DaytimePhoneAreaCodeField) + QLatin1Char(' ') + GetFieldAll(DaytimePhoneNumberField) + U::End
                       << QStringLiteral("6:  Name of fund or company paying your pension or annuity:  ") +
                              GetFieldAll(712) + U::End
                       << QStringLiteral("7:  Date your pension or annuity commenced:  ") + GetFieldAll(711) + U::End;
                int number = 8;
                for (TQuestion question : questions)
                    *lines << QString::number(number++) + QStringLiteral(":  ") + question();
                *lines << QStringLiteral("Declaration:  ");
                // With the box unticked the "Declaration:" line stays, with no statement after it.
                if (FieldChecked(U::DeclarationBox))
                    *lines << QStringLiteral("I declare that I am applying for my own private ruling and I certify "
                                             "that the information contained in this schedule is True and "
                                             "correct:  yes.");
                // The list is given up only when SetFieldLst reports success; otherwise the
                // unique_ptr still owns and deletes it.
                if (SetFieldLst(U::ScheduleField, lines.get()))
                    lines.release();
            }
        } catch (...) {
            // An exception must not leave the worksheet open. It is closed here before the guard's
            // scope ends, the same order as on the normal path.
            FreeWorksheet(U::WorksheetKind, 0);
            throw;
        }
        FreeWorksheet(U::WorksheetKind, 0);
    }
    // Tested after the guard's scope has ended, so the flag follows what the schedule field holds
    // once the scratch fields are back.
    if (IsNULL(U::ScheduleField))
        ClearField(U::ScheduleFlagField);
}
