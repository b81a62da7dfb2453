/*
 * Builds the two money columns of a managed fund statement from the row tables a page passes in,
 * and handles what the user does around them. Controls are tied to the tables by object name:
 * BuildAmountColumns creates the edits under the names in each row, and the later steps look them
 * up by those names, so it has to run first. The Source field decides whether the totals show, and
 * a click on a read-only edit becomes a message and a move to a field that can be typed in.
 * ReviewMarkerCheck works across all stored statements instead.
 */
#include "screens/income/ManagedFundsCommon.h"

#include "Morvik/TaxEdit.h"
#include "QarnFramework/Common/RunTime.h"
#include "core/AmountSums.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/MoneyMath.h"
#include "core/ReviewLabels.h"
#include "core/WorksheetStore.h"

#include "shell/InterviewForm.h"

#include <QtCore/QEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <vector>

namespace ManagedFunds {

// The header declares this array with the same length, so a field added here means changing both.
const int Page305Fields[18] = {734, 744, 735, 745, 736, 746, 737, 747, 738, 748, 740, 749, 741, 1102, 742, 1100, 743, 1101};

const QString IT5Note = QStringLiteral(
    "<@QarnCapitalized> uses the amounts shown at labels <T1>13U, 13C, 13Y, 20M<T0> and <T1>20F<T0> in the "
    "calculation of <C12;J1225><T1>IT5<T0> – Net financial investment loss<.>. If these amounts do not come from a "
    "Managed investment scheme you should not show the amounts here. Instead, show them at item <T1>13<T0> – Trusts "
    "and item <T1>20<T0> – Foreign income.");

// Eight characters are just enough for "PRE-FILL", the value ShowTotalColumn tests for.
const TControlDef SourceRow{
    .kind = TCtl::Edit, .name = "edtSource", .tag = SourceField, .field = dtString, .text = "Source", .maxLength = 8};
// A number, as the statement's record holds it: a text binding would refuse the number
// and store the statement without it.
const TControlDef HoldersRow{.kind = TCtl::Edit,
                             .name = "edtNoAcctHolders",
                             .tag = HoldersField,
                             .field = dtNumeric,
                             .text = "No of account holders",
                             .maxLength = 2,
                             .numeric = ntNumeric};
// IT5FieldsExit looks the label up by this name.
const TControlDef IT5NoteRow{.kind = TCtl::Text, .name = "lblIT5", .text = "", .box = tlkAttention};

const QString ReadOnlyMessage =
    QStringLiteral("This is a non-editable field. The value in this field is for information purposes only.");

} // namespace ManagedFunds

namespace ManagedFundsCommonUnit {

// The first is created by BuildAmountColumns, the second by HoldersRow; both follow the visibility
// of the totals.
const char* const TotalHeadings[] = {"lblTotalIncome", "edtNoAcctHolders"};

// "13U" as a screen reader says it: "13 U".
QString SpokenCode(const char* code)
{
    // The split is fixed after two characters, so a code has to start with a two-digit item
    // number.
    const QString text = QString::fromLatin1(code);
    return text.left(2) + QLatin1Char(' ') + text.mid(2);
}

} // namespace ManagedFundsCommonUnit

namespace ManagedFunds {

// Each row is built as two ordinary edits, one below the other, and the total is then moved up
// into column 2 of its share's grid row.
void BuildAmountColumns(TQuestionScreen& screen, std::span<const TAmountGroup> groups)
{
    auto* panel = new QWidget(&screen);
    panel->setObjectName(QStringLiteral("pnlAmounts"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* share = new QLabel(QStringLiteral("<b>Your share</b>"), panel);
    auto* total = new QLabel(QStringLiteral("<b>Total income</b>"), panel);
    total->setObjectName(QStringLiteral("lblTotalIncome"));
    grid->addWidget(share, 0, 1);
    grid->addWidget(total, 0, 2);
    // The empty column 3 takes the spare width, which keeps the edits next to their captions.
    grid->setColumnStretch(3, 1);
    for (const TAmountGroup& group : groups) {
        std::vector<TControlDef> rows;
        rows.push_back({.kind = TCtl::Text, .name = "", .text = group.heading});
        screen.BuildInto(panel, rows);
        for (const TAmountRow& row : group.rows) {
            const QString caption = QString::fromLatin1(row.code) + QStringLiteral("  ") + QString::fromLatin1(row.caption);
            // A named local, because the definition below takes a pointer into these bytes and it
            // must stay valid until BuildInto has run.
            const QByteArray captionBytes = caption.toUtf8();
            // A signed row gets 13 characters in both edits and ignores shareLength; an unsigned
            // share uses its own shareLength and its total 11.
            const TControlDef defs[] = {
                // Statement amounts carry their cents.
                {.kind = TCtl::Edit, .name = row.shareName, .tag = row.shareTag, .field = dtCurrencyCnt,
                 .text = captionBytes.constData(), .validChars = row.isSigned ? "-,0..9,." : "0..9,.",
                 .maxLength = row.isSigned ? 13 : row.shareLength, .numeric = ntCurrencyCnt},
                {.kind = TCtl::Edit, .name = row.totalName, .tag = row.totalTag, .field = dtCurrencyCnt, .text = "",
                 .maxLength = row.isSigned ? 13 : 11, .numeric = ntCurrencyCnt},
            };
            screen.BuildInto(panel, defs);
            auto* shareEdit = screen.Control<TTaxEdit>(row.shareName);
            auto* totalEdit = screen.Control<TTaxEdit>(row.totalName);
            // The total stands beside its share; its own caption row goes.
            int at = grid->indexOf(shareEdit);
            int shareRow = 0, col = 0, rowSpan = 0, colSpan = 0;
            // Only the two row numbers matter here; the column and the spans are fetched because
            // the call fills in all four.
            grid->getItemPosition(at, &shareRow, &col, &rowSpan, &colSpan);
            int totalRow = 0;
            grid->getItemPosition(grid->indexOf(totalEdit), &totalRow, &col, &rowSpan, &colSpan);
            if (QLayoutItem* item = grid->itemAtPosition(totalRow, 0); item && item->widget())
                delete item->widget();
            grid->removeWidget(totalEdit);
            grid->addWidget(totalEdit, shareRow, 2);
            totalEdit->setReadOnly(true);
            // The column headings are separate labels, so each edit carries its column in its own
            // spoken text; code 13U ends in "label 13 U, your share".
            shareEdit->SetVIText(QString::fromLatin1(row.caption) + QStringLiteral(", label ") +
                                 ManagedFundsCommonUnit::SpokenCode(row.code) + QStringLiteral(", your share"));
            totalEdit->SetVIText(QString::fromLatin1(row.caption) + QStringLiteral(", total income"));
        }
    }
    screen.AddFullWidthRow(panel);
}

// Sets the visibility in both directions, so it can be called again after the source changes.
// Amounts in hidden totals are not cleared.
void ShowTotalColumn(TQuestionScreen& screen, std::span<const TAmountGroup> groups)
{
    // The match is exact and case-sensitive: a source typed as "Pre-fill" leaves the totals
    // hidden.
    const bool downloaded = GetFieldAll(SourceField) == QLatin1String("PRE-FILL");
    for (const char* name : ManagedFundsCommonUnit::TotalHeadings)
        if (auto* widget = screen.Control<QWidget>(name))
            widget->setVisible(downloaded);
    // The account holders' caption goes with its field.
    if (auto* holders = screen.Control<QWidget>("edtNoAcctHolders"))
        for (QLabel* caption : screen.findChildren<QLabel*>())
            if (caption->buddy() == holders)
                caption->setVisible(downloaded);
    for (const TAmountGroup& group : groups)
        for (const TAmountRow& row : group.rows)
            if (auto* total = screen.Control<QWidget>(row.totalName))
                total->setVisible(downloaded);
}

// With NoFocus the Tab key passes over the totals and goes from share to share, while mouse
// presses still arrive for eventFilter. The mode is read once per call, so a later change of it
// needs another call.
void MakeInfoFieldsFocusable(TQuestionScreen& screen, std::span<const TAmountGroup> groups,
                             std::initializer_list<const char*> others)
{
    const Qt::FocusPolicy policy = VisionImpairedActive ? Qt::StrongFocus : Qt::NoFocus;
    for (const char* name : others)
        if (auto* widget = screen.Control<QWidget>(name))
            widget->setFocusPolicy(policy);
    for (const TAmountGroup& group : groups)
        for (const TAmountRow& row : group.rows)
            if (auto* total = screen.Control<QWidget>(row.totalName))
                total->setFocusPolicy(policy);
}

// Compares object names, not pointers, and the first match wins, so total names must be unique
// across the groups. A null total matches no row.
TTaxEdit* ShareOfTotal(const TQuestionScreen& screen, std::span<const TAmountGroup> groups, const QObject* total)
{
    for (const TAmountGroup& group : groups)
        for (const TAmountRow& row : group.rows)
            if (total && total->objectName() == QLatin1String(row.totalName))
                return screen.Control<TTaxEdit>(row.shareName);
    return nullptr;
}

// One filled field is enough, and a total counts as much as a share.
bool Page305HasData()
{
    for (int field : Page305Fields)
        if (!IsNULL(field))
            return true;
    return false;
}

// Reads the text in the edit, not the stored field. A missing edit gives 0.
double TypedAmount(const TTaxEdit* edit)
{
    if (!edit)
        return 0;
    QString text = edit->text();
    // Separators would make the conversion fall back to 0; with them removed, "$1,234.50" gives
    // 1234.5.
    text.remove(QLatin1Char(',')).remove(QLatin1Char('$'));
    return StrToFloatDef(text.trimmed(), 0);
}

// Equal amounts are not below: 100 against 60 and 40 is false, 100 against 60 and 50 is true. Each
// amount is converted before the sum, since in plain doubles 0.30 would test below 0.10 plus 0.20.
bool ForeignIncomeBelow(double assessable, double otherNet, double netRent)
{
    return EnteredAmount(assessable) < EnteredAmount(otherNet) + EnteredAmount(netRent);
}

// The number keeps the statements apart; the page name without it is the class marker that
// ReviewMarkerCheck removes.
QString StatementMarker(const char* page, int prefillSeq)
{
    return QString::fromLatin1(page) + QLatin1Char('|') + QString::number(prefillSeq);
}

// Stops at the first statement with a marker on either page and then changes nothing. With no
// statements at all the class markers go as well.
bool ReviewMarkerCheck(TQuestionScreen& screen)
{
    const int count = WorkSheetRecCount(StatementKind);
    for (int index = 0; index < count; ++index) {
        QVariant seq;
        // OpenWorksheetNo counts from 1 and index from 0, so open worksheet 3 is index 2. The open
        // statement is read from the live fields, the others from their stored records.
        if (index + 1 == OpenWorksheetNo && OpenWorksheetKind == StatementKind)
            seq = IsNULL(PrefillSeqField) ? QVariant() : QVariant(GetFieldAll(PrefillSeqField));
        else
            GetWorkSheetSingletonAttribute(StatementKind, index, PrefillSeqField, seq);
        // Without a sequence number the statement was not downloaded and has no numbered marker to
        // look for.
        if (!seq.isValid() || seq.toString().trimmed().isEmpty())
            continue;
        const int number = int(StrToFloatDef(seq.toString().remove(QLatin1Char(',')), 0));
        if (DisplayDataReviewLabel(StatementMarker("TQManagedFunds02", number)) ||
            DisplayDataReviewLabel(StatementMarker("TQManagedFunds08", number)))
            return false;
    }
    for (const char* marker : {"TQManagedFunds01", "TQManagedFunds02", "TQManagedFunds07", "TQManagedFunds08"})
        RemoveReviewLabelVisible(QString::fromLatin1(marker));
    screen.SetDefaultReviewLabelVisibility(false);
    screen.RefreshChildForm();
    return true;
}

// Keeps only views of the tables and the fallback name, so the caller's arrays and string must
// outlive the page.
TStatementPage::TStatementPage(QWidget* owner, std::span<const TAmountGroup> groups,
                               std::span<const char* const> infoFields, int it5ShownField, const char* clickFallback)
    : TQuestionScreen(owner), fGroups(groups), fInfoFields(infoFields), fIT5ShownField(it5ShownField),
      fClickFallback(clickFallback)
{
}

// A name without a control puts a null pointer in the list, so a caller has to test its own
// pointer before searching.
QList<TTaxEdit*> TStatementPage::InfoEdits() const
{
    QList<TTaxEdit*> edits;
    for (const char* name : fInfoFields)
        edits << Edit(name);
    for (const TAmountGroup& group : fGroups)
        for (const TAmountRow& row : group.rows)
            edits << Edit(row.totalName);
    return edits;
}

bool TStatementPage::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<TTaxEdit*>(watched);
    // The cheap tests come first, because InfoEdits looks up every control again on each call.
    if (edit && event->type() == QEvent::MouseButtonPress && InfoEdits().contains(edit)) {
        ShowMessage(ReadOnlyMessage);
        // The information fields outside the amount rows have no share, so their clicks go to the
        // fallback edit.
        QWidget* target = ShareOfTotal(*this, fGroups, edit);
        (target ? target : Edit(fClickFallback))->setFocus(Qt::OtherFocusReason);
        // Consumes the press, so the read-only edit does not handle it and the focus stays where
        // it was just put.
        return true;
    }
    return TQuestionScreen::eventFilter(watched, event);
}

// Blank or unreadable text counts as 0 and leaves things as they are, while a negative amount
// brings up the note. Going back to 0 later does not hide it.
void TStatementPage::IT5FieldsExit(QObject* sender)
{
    auto* edit = qobject_cast<TTaxEdit*>(sender);
    if (!edit || TypedAmount(edit) == 0)
        return;
    Control<TTextLbl>("lblIT5")->show();
    SetFieldChecked(fIT5ShownField);
}

// The focus control is optional; the page is held back with or without one.
void TStatementPage::Refuse(const QString& message, QWidget* focus)
{
    ShowMessage(message);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    ScreenValid = false;
}

} // namespace ManagedFunds
