/*
 * Lays out the PP and NPP amount table, moves the user to the worksheet pages and reads amounts
 * back from boxes and grid cells. Both drill-downs go through one helper, which notes the return
 * page and worksheet kind on the host before it changes the page. The text readers share one
 * parser that turns unreadable text into 0, so a sum over a grid column needs no error handling.
 */
#include "screens/income/BusinessItem.h"

#include "screens/common/QuestionScreen.h"

#include "Morvik/TaxButton.h"
#include "Morvik/TaxEdit.h"
#include "Morvik/XGrid.h"
#include "core/Globals.h"
#include "core/InterviewPosition.h"
#include "core/MessageDlg.h"
#include "shell/InterviewForm.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace BusinessItemUnit {

double ReadAmount(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

void Open(int kind, int screen)
{
    // The return page is noted while the page index is still the caller's; after the switch below
    // it would be too late. Without a host the page still changes, but no return page or kind is
    // recorded.
    if (TInterviewForm* host = TQuestionScreen::Host()) {
        host->ReturnPage = Global::PageIndex();
        host->CurrentWorksheetKind = kind;
    }
    Global::SetQuestionAndScreen(CurrentQuestion, screen);
    TQuestionScreen::ShowPage(true);
}

// Typing a digit or minus sign into a box that only a worksheet fills: the message, and
// the key goes no further (the edit itself would put a minus sign in front).
class TWorksheetBoxGuard : public QObject {
public:
    // The box becomes the parent of its guard, so Qt deletes the guard together with the box and
    // nobody else has to own it.
    TWorksheetBoxGuard(QObject* box, QString message) : QObject(box), fMessage(std::move(message)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys that give no text, such as the arrows, and single characters such as Tab pass
        // through, so the user can still move around and out of the box.
        if (text.size() != 1 || (!text[0].isDigit() && text[0] != QLatin1Char('-')))
            return QObject::eventFilter(watched, event);
        qarnShowMessage(fMessage);
        return true;
    }

private:
    QString fMessage;
};

QWidget* Beside(const TControlDef& def, QWidget* parent)
{
    // A definition without a name stands for an empty cell, which the caller recognises by the
    // null result.
    if (!*def.name)
        return nullptr;
    if (def.kind == TCtl::Button) {
        auto* button = new TTaxButton(QString::fromUtf8(def.text), parent);
        button->setObjectName(QLatin1String(def.name));
        button->setAutoDefault(false);
        // Tab skips the button and goes from amount to amount; the button takes the focus only by
        // a click.
        button->setFocusPolicy(Qt::ClickFocus);
        return button;
    }
    TTaxEdit* edit = TQuestionScreen::NewTaxEdit(def, parent);
    edit->setFixedWidth(40);
    return edit;
}

} // namespace BusinessItemUnit

namespace BusinessItem {

void AddAmountTable(TQuestionScreen& screen, std::span<const TAmountLine> lines)
{
    auto* table = new QWidget(&screen);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("<b>PP</b>"), table), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("<b>NPP</b>"), table), 0, 3, Qt::AlignCenter);
    // Row 0 holds the headings. Column 0 is the caption, 1 and 2 are PP and what stands beside it,
    // 3 and 4 the same for NPP.
    int row = 1;
    for (const TAmountLine& line : lines) {
        auto* caption = new QLabel(QString::fromUtf8(line.caption), table);
        caption->setWordWrap(true);
        grid->addWidget(caption, row, 0);
        int column = 1;
        // This is the order of the grid columns, which differs from the order of the members in
        // TAmountLine, where both amounts come before both neighbours.
        for (const TControlDef* def : {&line.pp, &line.ppBeside, &line.npp, &line.nppBeside}) {
            if (def == &line.pp || def == &line.npp) {
                if (*def->name) {
                    TTaxEdit* edit = TQuestionScreen::NewTaxEdit(*def, table);
                    edit->setFixedWidth(110);
                    edit->SetVIText(caption->text() + (def == &line.pp ? QStringLiteral(" PP") : QStringLiteral(" NPP")));
                    // The caption belongs to the first edit of the line: the PP edit, or the NPP
                    // edit when the line has no PP one.
                    if (!caption->buddy())
                        caption->setBuddy(edit);
                    grid->addWidget(edit, row, column);
                }
            } else if (QWidget* beside = BusinessItemUnit::Beside(*def, table)) {
                grid->addWidget(beside, row, column);
            }
            // Advances for empty cells as well; otherwise a line without a PP edit would put its
            // NPP edit under the wrong heading.
            ++column;
        }
        ++row;
    }
    grid->setColumnStretch(0, 1);
    screen.AddFullWidthRow(table);
}

QString WorksheetOnlyMessage(bool depreciation, bool primaryProduction, bool spaced)
{
    const QString button = primaryProduction ? QStringLiteral("PP") : QStringLiteral("NPP");
    const QString gap = spaced ? QStringLiteral(" \r\n") : QStringLiteral("\r\n");
    return depreciation ? QStringLiteral("Depreciation amounts can only be entered via the Depreciation Summary.") + gap
                              + QStringLiteral("Click '%1' to access the summary.").arg(button)
                        : QStringLiteral("Project pool amounts can only be entered via the project pool worksheet.") +
                              gap + QStringLiteral("Click '%1' to access the worksheet.").arg(button);
}

void OpenDepreciationSummary(bool primaryProduction)
{
    BusinessItemUnit::Open(primaryProduction ? PPDepreciationKind : NPPDepreciationKind, DepreciationSummaryScreen);
}

void OpenProjectPoolQuestion(bool primaryProduction)
{
    BusinessItemUnit::Open(primaryProduction ? PPProjectPoolKind : NPPProjectPoolKind,
                           primaryProduction ? PPProjectPoolScreen : NPPProjectPoolScreen);
}

void GuardWorksheetBox(TTaxEdit* box, const QString& message)
{
    if (!box)
        return;
    // Read-only alone would ignore typing without a word; the filter adds the explanation. Code
    // can still set the box's text.
    box->setReadOnly(true);
    box->installEventFilter(new BusinessItemUnit::TWorksheetBoxGuard(box, message));
}

double BoxAmount(const TTaxEdit* box)
{
    // "$1,234" is read as 1234, and a leading minus sign is kept.
    return box ? BusinessItemUnit::ReadAmount(box->text().remove(QLatin1Char(',')).remove(QLatin1Char('$'))) : 0.0;
}

double StoredBoxAmount(TTaxEdit* box)
{
    return box ? box->NumValue() : 0.0;
}

double CellAmount(const QarnGrid& grid, int column, int row)
{
    return CellTextAmount(grid.GetCell(column, row));
}

double CellTextAmount(const QString& text)
{
    // Works on a copy because remove changes the string in place. Only commas are taken out, so a
    // cell text with a dollar sign counts as 0, unlike in BoxAmount.
    return BusinessItemUnit::ReadAmount(QString(text).remove(QLatin1Char(',')));
}

double ColumnSum(const QarnGrid& grid, int column)
{
    double sum = 0;
    // Data rows run from 1 up to and including RowCount; row 0 is left out. A grid without rows
    // sums to 0.
    for (int row = 1; row <= grid.RowCount(); ++row)
        sum += CellAmount(grid, column, row);
    return sum;
}

void SkipCalculatedColumn(QarnGrid* grid, int calculatedColumn)
{
    // The column number is captured by value because the handler outlives this call.
    // Vision-impaired mode is looked up at each move, not once when the handler is set.
    grid->OnCanSelectCell = [calculatedColumn](QObject*, int, int, int& destColumn, int&) {
        if (VisionImpairedActive || destColumn != calculatedColumn)
            return true;
        // The destination is passed by reference, so this redirects the cursor while the false
        // below refuses the original move.
        destColumn = 0;
        return false;
    };
}

} // namespace BusinessItem
