// What the two pages of a managed fund statement share (pages 302 and 305): the
// your-share and total-income columns, the total column shown only for downloaded
// statements, the IT5 note, read-only field clicks and the review-marker check.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "core/WorksheetStore.h"

#include <QtCore/QString>

#include <span>

class TTaxEdit;

namespace ManagedFunds {

constexpr int StatementKind = 799;
constexpr int FundNameField = 739;
constexpr int SourceField = 732;
constexpr int HoldersField = 733;
constexpr int PrefillSeqField = DownloadedRecordIdField(StatementKind);
constexpr int UniqueNoField = 1105;
constexpr int Page305Box = 731;
constexpr int Page305StatementNo = 3028;

// The data of page 305: its your-share fields and their totals.
extern const int Page305Fields[18];

// One label of a statement: its code ("13U"), caption, the your-share edit and the
// total edit beside it.
struct TAmountRow {
    const char* code;
    const char* caption;
    const char* shareName;
    int shareTag;
    const char* totalName;
    int totalTag;
    // Takes a leading minus.
    bool isSigned = false;
    int shareLength = 11;
};

// A heading over its rows.
struct TAmountGroup {
    const char* heading;
    std::span<const TAmountRow> rows;
};

// Builds the "Your share" and "Total income" columns as the next full-width row.
void BuildAmountColumns(TQuestionScreen& screen, std::span<const TAmountGroup> groups);
// Shows the total column, its headings and the account-holder field only for a
// downloaded statement.
void ShowTotalColumn(TQuestionScreen& screen, std::span<const TAmountGroup> groups);
// The read-only fields take the focus only in vision-impaired mode.
void MakeInfoFieldsFocusable(TQuestionScreen& screen, std::span<const TAmountGroup> groups,
                             std::initializer_list<const char*> others);
// The your-share edit of the row whose total edit is that one; nullptr for none.
TTaxEdit* ShareOfTotal(const TQuestionScreen& screen, std::span<const TAmountGroup> groups, const QObject* total);

// The open statement holds something for page 305.
bool Page305HasData();
// The typed amount of an edit; text that is not a number counts as 0.
double TypedAmount(const TTaxEdit* edit);
// 20E is less than 20M plus 20R, in exact amounts; an entered zero counts as 0.
bool ForeignIncomeBelow(double assessable, double otherNet, double netRent);

// The rows both pages show: the statement's source, its account holders and the IT5 note.
extern const TControlDef SourceRow;
extern const TControlDef HoldersRow;
extern const TControlDef IT5NoteRow;

extern const QString IT5Note;
extern const QString ReadOnlyMessage;
// The page markers of a statement ("TQManagedFunds02|3").
QString StatementMarker(const char* page, int prefillSeq);
// No downloaded statement still shows a page marker: the section's class markers go.
// True when the section counts as reviewed.
bool ReviewMarkerCheck(TQuestionScreen& screen);

// The base of the two statement pages: the amount columns, the read-only fields whose
// click points at the field to type in, and the IT5 note.
class TStatementPage : public TQuestionScreen {
public:
    TStatementPage(QWidget* owner, std::span<const TAmountGroup> groups, std::span<const char* const> infoFields,
                   int it5ShownField, const char* clickFallback);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }
    // The note shows once an IT5 amount other than 0 is left, and stays for the statement.
    void IT5FieldsExit(QObject* sender);
    // The box, the focus on the control, and the page stays.
    void Refuse(const QString& message, QWidget* focus);
    QList<TTaxEdit*> InfoEdits() const;

    std::span<const TAmountGroup> fGroups;

private:
    std::span<const char* const> fInfoFields;
    int fIT5ShownField;
    const char* fClickFallback;
};

} // namespace ManagedFunds
