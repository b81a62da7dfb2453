// Page 324: where every pre-fill run ends. One row per kind of downloaded data with what
// the run did with it, the selected row's message in full, the preview of the pre-fill
// reports and the way into the alerts service.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"

#include "prefill/DownloadStatus.h"

#include "Morvik/TaxButton.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/LogManager.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

#include <algorithm>

namespace QnPrePopConfirmationUnit {

constexpr int HelpTopic = 737;
// AlertsButtonClick sets this field, and QnDescribeAlerts clears it after its question is
// answered.
constexpr int AlertsFromStatusField = 2365;

// The texts hold two sections, marked s1 and s2; ChildFormCreate makes section 1 the current one.
const TControlDef Instructions[] = {
    {.kind = TCtl::Text,
     .name = "InstructionTextLbl",
     .text = "<s1>The table shows whether pre-fill information was available and the download status of each item.\n"
             "<s2>The table shows the status of each item."},
    {.kind = TCtl::Text,
     .name = "Instruction2TextLbl",
     .text = "<s1>Review every item that holds pre-fill information: select <bold>Preview or print</bold> for the "
             "details.\n"
             "<s2>Review every item."},
    {.kind = TCtl::Text,
     .name = "DirectionTextLbl",
     .text = "<s1>Select a message to see it in full below.\n"
             "<s2>Select a message.",
     .box = tlkDirection},
};

// This is a table of its own because the grid has to stand between the instructions and these
// controls, and BuildForm adds its controls in the order of the calls.
const TControlDef Attention[] = {
    {.kind = TCtl::Text, .name = "AttentionTextLbl", .text = "", .box = tlkAttention},
    {.kind = TCtl::Button, .name = "btnPreview", .text = "Preview or print"},
};

const TControlDef Alerts[] = {
    {.kind = TCtl::Text,
     .name = "AlertsTxtLbl",
     .text = "The KVO's alerts service tells you about changes to your details and reminders."},
    {.kind = TCtl::Button, .name = "AlertsButton", .text = "Alerts service"},
};

} // namespace QnPrePopConfirmationUnit

// The constructor lays out the page, ChildFormCreate saves the download, and FormShow fills the
// grid from DownloadStatusRows. From then on a change of the selected row runs through
// PrePopStatusGridSelectCell to ShowAttentionText, which shows that row's message in full. Rows
// are 0-based in the grid but 1-based in these two methods.
class TQPrePopConfirmation : public TQuestionScreen {
public:
    explicit TQPrePopConfirmation(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = QnPrePopConfirmationUnit;
        BuildForm(U::Instructions);
        grid = new QTableWidget(0, 3, this);
        grid->setObjectName(QStringLiteral("PrePopStatusGrid"));
        grid->setAccessibleName(QStringLiteral("Download status"));
        grid->setHorizontalHeaderLabels({QStringLiteral("SortColumn"), QStringLiteral("Pre-fill item"),
                                         QStringLiteral("Message")});
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->verticalHeader()->hide();
        // Column 0 holds the sort key and stays hidden, so the item is in column 1 and the message
        // in column 2. ShowAttentionText relies on that index.
        grid->setColumnHidden(0, true);
        grid->setColumnWidth(1, 350);
        grid->setColumnWidth(2, 420);
        grid->setMinimumHeight(240);
        // Qt reports 0-based rows, and -1 when no cell is current. Adding 1 turns the first row
        // into 1 and "none" into 0, which ShowAttentionText answers with an empty message.
        connect(grid, &QTableWidget::currentCellChanged, this,
                [this](int row, int, int, int) { PrePopStatusGridSelectCell(row + 1); });
        AddFullWidthRow(grid);
        BuildForm(U::Attention);
        // The alerts text and button sit in a panel of their own, so that FormShow can hide or
        // show them together.
        auto* alerts = new QWidget(this);
        alerts->setObjectName(QStringLiteral("AlertsPanel"));
        BuildInto(alerts, U::Alerts);
        AddFullWidthRow(alerts);
        OnClick("btnPreview", [this] { btnPreviewClick(); });
        OnClick("AlertsButton", [this] { AlertsButtonClick(); });
    }

    void ChildFormCreate(QObject*)
    {
        SetHelpContext(QnPrePopConfirmationUnit::HelpTopic);
        // The download is on disk before the user goes on.
        SaveDownloadedReturn();
        for (const char* name : {"InstructionTextLbl", "Instruction2TextLbl", "DirectionTextLbl"})
            Control<TTextLbl>(name)->SetCurrentSection(1);
    }

    void FormShow(QObject*)
    {
        // The panel is found by the object name the constructor gave it. The two names must agree,
        // since the result is used without a null check.
        findChild<QWidget*>(QStringLiteral("AlertsPanel"))->setVisible(SurnameDownloaded());
        QList<TDownloadStatusRow> rows = DownloadStatusRows();
        // The keys are texts but are compared as numbers, so "10" comes after "9" and not before
        // it. A key that is no number counts as 0 and sorts to the front. Rows with equal keys are
        // ordered by description.
        std::stable_sort(rows.begin(), rows.end(), [](const TDownloadStatusRow& a, const TDownloadStatusRow& b) {
            return a.SortKey.toInt() != b.SortKey.toInt() ? a.SortKey.toInt() < b.SortKey.toInt()
                                                          : a.Description < b.Description;
        });
        // Filling the grid and setting the current cell would otherwise emit currentCellChanged
        // and refresh the message from a half-filled table. The blocker holds to the end of the
        // method, which is why ShowAttentionText is called by hand below.
        const QSignalBlocker quiet(grid);
        grid->setRowCount(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row) {
            // The grid takes ownership of the items and deletes those they replace, so showing the
            // screen again leaves nothing behind.
            grid->setItem(row, 0, new QTableWidgetItem(rows.at(row).SortKey));
            grid->setItem(row, 1, new QTableWidgetItem(rows.at(row).Description));
            grid->setItem(row, 2, new QTableWidgetItem(rows.at(row).Message));
        }
        if (!rows.isEmpty())
            grid->setCurrentCell(0, 1);
        // Without rows this finds no item and empties the message, so no text of an earlier run
        // stays on screen.
        ShowAttentionText(1);
    }

    // The row is 1-based.
    void PrePopStatusGridSelectCell(int row)
    {
        ShowAttentionText(row);
        grid->viewport()->update();
    }

    void ShowAttentionText(int row)
    {
        // A row outside 1 to rowCount gives no item, and neither does an empty cell. Both end as
        // an empty message below.
        const QTableWidgetItem* item = row >= 1 && row <= grid->rowCount() ? grid->item(row - 1, 2) : nullptr;
        auto* label = Control<TTextLbl>("AttentionTextLbl");
        // The service's message is shown as text: markup in it makes no link.
        label->FMSetText({QStringLiteral("<s1>") + TTextLbl::EscapeMarkup(item ? item->text() : QString())});
        label->update();
    }

    void UserYesNo(QObject*)
    {
        // The order decides: information-only data leads to page 360 even when the rollover
        // question has been answered as well. Page 11 is the way on when neither applies.
        if (PrefillDataExists(pdkInformationOnly))
            SetTarget(360);
        else if (CheckRolloverPTRKAnswered())
            SetTarget(350);
        else
            SetTarget(11);
        ShowPage();
    }

    void AlertsButtonClick()
    {
        auto* button = Control<TTaxButton>("AlertsButton");
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, QStringLiteral("User selected ") + button->text());
        // The mark has to be set before page 391 is shown, because that page clears it after its
        // question is answered.
        SetFieldChecked(QnPrePopConfirmationUnit::AlertsFromStatusField);
        SetTarget(391);
        ShowPage(true);
    }

    void btnPreviewClick()
    {
        auto* button = Control<TTaxButton>("btnPreview");
        // The button stays off during the report run, so a second click cannot start another one
        // on top of it.
        button->setEnabled(false);
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, QStringLiteral("User selected ") + button->text());
        // The print name is written before the reports are started, so that they can read it. It
        // is put together from the two name fields at each preview and so follows later changes to
        // them.
        SetFieldStr(PrintNameField, GetFieldStr(GivenAndOtherNamesField) + QLatin1Char(' ') + GetFieldStr(FamilyNameField));
        PrintPrefillReport();
        button->setEnabled(true);
    }

    static void PrintPrefillReport()
    {
        const QStringList names = PrefillReportNames();
        // With no report names there is nothing to print, and the report printer is not called at
        // all.
        if (!names.isEmpty())
            ReportPrinting().PrintMultipleReports(names, rdAllData | rdPrefillItems);
    }

private:
    QTableWidget* grid = nullptr;
};

QARN_REGISTER_SCREEN(QnPrePopConfirmation, TQPrePopConfirmation,
                     QARN_SCREEN_HANDLER(TQPrePopConfirmation, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQPrePopConfirmation, FormShow),
                     QARN_SCREEN_HANDLER(TQPrePopConfirmation, UserYesNo))
