// Page 8103: the print selection. Every printable part of the return is a box; what the
// return holds is ticked when the page shows, and "Preview or print" builds one report
// from the ticked parts, in panel order, and shows it in the preview.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/reports/PrintItems.h"
#include "screens/reports/PrintSelection.h"

#include "Morvik/TaxCheckBox.h"
#include "core/CalcHooks.h"
#include "core/FieldQueries.h"
#include "core/FieldStore.h"
#include "core/InterviewPosition.h"
#include "core/ItemPredicates.h"
#include "core/LogManager.h"
#include "core/ReturnFile.h"
#include "core/SaveOpen.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace PrintUnit {

constexpr int NextPage = 8201;
// Question 81, screen 3 is the position btnPreviewClick sets again after a lodged return has been
// reloaded.
constexpr int ThisQuestion = 81;
constexpr int ThisScreen = 3;
// The first box of a fixed group starts 22 pixels down, clear of the group's title, and the boxes
// then follow every 18 pixels, which is also their height, so they touch without overlapping.
constexpr int RowsAtTop = 22;
constexpr int RowStep = 18;
// Two groups side by side fit the page beside the navigator on a 1024-pixel screen.
constexpr int BoxWidth = 336;

const QString LodgedQuestion = QStringLiteral(
    "This data file has been lodged and is locked to preserve your lodgment details.\r\n\r\n"
    "Any changes made to this file cannot be saved or printed.\r\n\r\n"
    "Your data will now be re-loaded from the saved file.\r\n\r\nDo you wish to continue?");

const TControlDef Instructions[] = {
    {.kind = TCtl::Text, .name = "Label1", .text = "<T1>Select the items to print.<.>"},
    {.kind = TCtl::Text,
     .name = "YellowBoxLbl",
     .text = "<X10>Before you print, select <T1>Lodgment<.> in the <T1>Menu bar<.> and then choose 'Start lodgment "
             "process', or select <T1>Lodgment<.> in the <T1>Navigator<.>, to check and correct any errors. This will "
             "ensure that your return is complete and ready for lodgment.",
     .box = tlkAttention},
};

// The name becomes the box's object name, the key that PrintItemPreSelected and
// TPrintRun::PrintItem are given; the template name travels in the box's additional information
// and may be empty. Renaming a row therefore changes what those two are asked for.
struct TFixedBox {
    const char* name;
    const char* text;
    const char* templateName;
};

// The order of the rows is the order on the page and also the order in the printed report, since
// both follow the order in which the boxes are made.
const TFixedBox ReturnForms[] = {
    {"TaxReturnPages", "Tax return pages", "TaxReturn"},
    {"SupplementPages", "Supplement to the tax return", "SupplementarySection"},
    {"Business", "Business and professional items schedule", "BusinessAndProfessional"},
    {"PaymentSummary", "Payment summary schedule", "PaymentSummarySchedule"},
    {"EmploymentTerminationPymt", "Employment termination payments schedule", "EmploymentTerminationSchedule"},
    {"SuperannuationLumpSum", "Superannuation lump sum payments schedule", "SuperannuationLumpSumSchedule"},
    {"RentalProperty", "Rental property schedule", "RentalPropertySchedule"},
    {"CGTSchedule", "Capital gains tax schedule", "CGTSchedule"},
    {"AdditionalInformation", "Schedules of additional information", ""},
    {"FamilyAgreement", "Family agreement", "FamilyAgreement"},
};

const TFixedBox OtherItems[] = {
    {"TaxCalculation", "Tax calculation", "TaxCalculation"},
    {"Notes", "Notes", "NotesForTaxReturn"},
    {"Worksheets", "Worksheets", ""},
    {"CGT", "Capital gains worksheets", ""},
    {"DepreciationWorksheets", "Depreciation worksheets", ""},
    {"SCCWorksheets", "Government super contributions worksheets", ""},
};

// Pre-fill classes that never get a box of their own.
const QStringList ClassesNotPrinted = {QStringLiteral("TRemindersPrefill"), QStringLiteral("TPersonalDetailsPrefill"),
                                       QStringLiteral("TDeductionsPrefill"), QStringLiteral("TBabyBonusPrefill")};
// CreatePreFillItems puts the carry-forward box directly under the box of this class, so without a
// shown item of this class there is no carry-forward box either.
const QString PAYGClass = QStringLiteral("TPAYGPrefill");
const QString CarryForwardBox = QStringLiteral("TComplianceProfilingPrefill");
// SetPreFillItemsToPrint recognises this box and the rental address box by their texts, not their
// object names. The rental text has to equal the description in the configuration letter for
// letter, or the test of field 2592 is passed over.
const QString CarryForwardText = QStringLiteral("Reminder - Carry forward capital losses");
const QString RentalAddressText = QStringLiteral("Rental property address details");

} // namespace PrintUnit

// The ticks on the boxes are the whole state of the selection: showing the page sets them, the
// user and the selection buttons change them, and the preview reads them. The constructor makes
// the two fixed groups once, while the downloaded boxes are made afresh each time ChildFormShow
// runs, because they depend on the return's configuration.
class TPrint : public TQuestionScreen {
public:
    explicit TPrint(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = PrintUnit;
        BuildForm(U::Instructions);
        auto* buttons = new QWidget(this);
        auto* buttonRow = new QHBoxLayout(buttons);
        buttonRow->setContentsMargins(0, 0, 0, 0);
        for (auto [name, text] : {std::pair{"btnCheck", "Select all"}, std::pair{"btnUnCheck", "Select none"},
                                  std::pair{"btnPreview", "Preview or print"}}) {
            auto* button = new QPushButton(QString::fromLatin1(text), buttons);
            button->setObjectName(QLatin1String(name));
            buttonRow->addWidget(button);
        }
        buttonRow->addStretch();
        AddFullWidthRow(buttons);

        auto* panels = new QWidget(this);
        auto* panelRow = new QHBoxLayout(panels);
        panelRow->setContentsMargins(0, 0, 0, 0);
        // Return forms stand alone on the left; the other two groups share a column on the right,
        // where the downloaded data takes the spare height.
        Panel2 = NewPanel(*panels, "Panel2", "Return forms", "btnRf", U::ReturnForms);
        auto* right = new QWidget(panels);
        auto* rightColumn = new QVBoxLayout(right);
        rightColumn->setContentsMargins(0, 0, 0, 0);
        Panel1 = NewPanel(*right, "Panel1", "Other items", "btnOi", U::OtherItems);
        // With no fixed boxes this call makes just the frame and its All and None buttons; the
        // layout built below then takes over placing the buttons.
        Panel3 = NewPanel(*right, "Panel3", "Downloaded data", "btnDd", {});
        // The downloaded data runs longer than a short window: its boxes scroll inside
        // the group, whose All and None stay in view under them.
        auto* downloaded = new QScrollArea(Panel3);
        downloaded->setObjectName(QStringLiteral("sbDownloaded"));
        downloaded->setFrameShape(QFrame::NoFrame);
        downloaded->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        DownloadedBoxes = new QWidget(downloaded);
        DownloadedBoxes->setObjectName(QStringLiteral("DownloadedBoxes"));
        // This scroll area does not resize its widget, so DownloadedBoxes keeps the size
        // CreatePreFillItems gives it, and the bar appears once that is taller than the view.
        downloaded->setWidget(DownloadedBoxes);
        auto* downloadedColumn = new QVBoxLayout(Panel3);
        downloadedColumn->setContentsMargins(0, 0, 0, 6);
        downloadedColumn->addWidget(downloaded, 1);
        auto* downloadedButtons = new QHBoxLayout();
        downloadedButtons->setContentsMargins(8, 0, 0, 0);
        downloadedButtons->setSpacing(8);
        for (const char* name : {"btnDdAll", "btnDdNone"})
            downloadedButtons->addWidget(Panel3->findChild<QPushButton*>(QLatin1String(name)));
        downloadedButtons->addStretch();
        downloadedColumn->addLayout(downloadedButtons);
        // At least four rows, 72 pixels, stay visible however short the window is.
        downloaded->setMinimumHeight(4 * PrintUnit::RowStep);
        // Drops the fixed minimum that PlacePanelButtons set for an empty group (352 by 60
        // pixels), leaving the layout to decide how small the group may get.
        Panel3->setMinimumSize(0, 0);
        rightColumn->addWidget(Panel1);
        rightColumn->addWidget(Panel3, 1);
        panelRow->addWidget(Panel2, 0, Qt::AlignTop);
        panelRow->addWidget(right);
        // The groups scroll inside the page where the window is short; Tab brings each
        // box into view.
        auto* scroller = new QScrollArea(this);
        scroller->setObjectName(QStringLiteral("sbPanels"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setWidget(panels);
        AddFullWidthRow(scroller);
        // Gives the spare height of the page to the row of the scroll area and takes it from the
        // row below; otherwise the groups could be squeezed while empty space stays under them.
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(scroller), &row, &column, &rows, &columns);
            grid->setRowStretch(row + 1, 0);
            grid->setRowStretch(row, 1);
        }

        OnClick("btnCheck", [this] { btnSelectAllClick(); });
        OnClick("btnUnCheck", [this] { btnSelectNoneClick(); });
        OnClick("btnPreview", [this] { btnPreviewClick(); });
        // The lambda keeps the pointer by value; it points to a string literal, so it stays valid
        // after the loop. The name tells btnAllClick both the group and the action.
        for (const char* name : {"btnRfAll", "btnOiAll", "btnDdAll", "btnRfNone", "btnOiNone", "btnDdNone"})
            OnClick(name, [this, name] { btnAllClick(QLatin1String(name)); });
    }

    // The order matters: totals are brought up to date before the return is examined for items to
    // print, and the downloaded boxes must exist before their states can be set.
    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TPrint::UserYesNo);
        CalcHooks().CalcTotals();
        PrepareItemsToPrint();
        SetCompletedItemsToPrint();
        CreatePreFillItems();
        SetPreFillItemsToPrint();
    }

    // Next: the host shows the page.
    void UserYesNo(QObject*) { SetTarget(PrintUnit::NextPage); }

private:
    // A group of item boxes with its All and None buttons under them.
    QGroupBox* NewPanel(QWidget& parent, const char* name, const char* title, const char* buttonPrefix,
                        std::span<const PrintUnit::TFixedBox> boxes)
    {
        // Boxes are stacked from the top and y ends just under the last one. For the ten return
        // forms that is 22 + 10 * 18 = 202, which PlacePanelButtons takes as the end of the list.
        auto* panel = new QGroupBox(QString::fromLatin1(title), &parent);
        panel->setObjectName(QLatin1String(name));
        int y = PrintUnit::RowsAtTop;
        for (const PrintUnit::TFixedBox& box : boxes) {
            NewItemBox(*panel, QLatin1String(box.name), QString::fromLatin1(box.text),
                       QString::fromLatin1(box.templateName), QRect(8, y, PrintUnit::BoxWidth, PrintUnit::RowStep), 11);
            y += PrintUnit::RowStep;
        }
        for (const char* suffix : {"All", "None"}) {
            auto* button = new QPushButton(QString::fromLatin1(suffix), panel);
            // Prefix and suffix together make names such as "btnRfAll". PlacePanelButtons, the
            // constructor and btnAllClick all rely on this pattern.
            button->setObjectName(QLatin1String(buttonPrefix) + QLatin1String(suffix));
            // The visible captions are the same in all three groups, so the spoken name adds the
            // group's title, as in "Return forms All".
            button->setAccessibleName(QString::fromLatin1(title) + QLatin1Char(' ') + QLatin1String(suffix));
            button->resize(70, 24);
        }
        PlacePanelButtons(*panel, buttonPrefix, y);
        return panel;
    }

    // The All and None buttons under the boxes, which end at y.
    static void PlacePanelButtons(QGroupBox& panel, const char* buttonPrefix, int y)
    {
        // The buttons are 70 pixels wide and 78 apart, which leaves a gap of 8. With y = 202 they
        // stand at 208 and end at 232, and the minimum height of 240 leaves 8 pixels below them.
        int x = 8;
        for (const char* suffix : {"All", "None"}) {
            auto* button = panel.findChild<QPushButton*>(QLatin1String(buttonPrefix) + QLatin1String(suffix));
            button->move(x, y + 6);
            x += 78;
        }
        panel.setMinimumSize(PrintUnit::BoxWidth + 16, y + 38);
    }

    // Searches all levels below the page and answers null for an unknown name.
    // SetCompletedItemsToPrint uses the result unchecked, so "CGTSchedule" has to remain in
    // ReturnForms.
    TTaxCheckBox* Box(const char* name) const { return findChild<TTaxCheckBox*>(QLatin1String(name)); }

    void SetCompletedItemsToPrint()
    {
        for (QGroupBox* panel : {Panel2, Panel1})
            for (TTaxCheckBox* box : ItemBoxes(*panel))
                SetItemState(*box, PrintItemPreSelected(box->objectName()), true);
        // Has to follow the loop, which enables every box, this one included. Method "D" is the
        // one value that disables the schedule.
        Box("CGTSchedule")->setEnabled(GetFieldAll(CGTMethodField) != QLatin1String("D"));
    }

    // Rebuilds the list from the configuration. Each box takes one row: if the PAYG item comes
    // first it stands at 0, the carry-forward box at 18 and the next item at 36.
    void CreatePreFillItems()
    {
        namespace U = PrintUnit;
        // Boxes from an earlier showing go first; otherwise a second showing would stack
        // duplicates with the same object names on top of them.
        qDeleteAll(ItemBoxes(*DownloadedBoxes));
        int y = 0;
        for (const TConfigItem& item : PrefillConfigItems()) {
            if (!item.ShowInSummaryScreen || item.ClassName.isEmpty() || U::ClassesNotPrinted.contains(item.ClassName))
                continue;
            NewItemBox(*DownloadedBoxes, item.ClassName, item.Description, item.ReportName,
                       QRect(8, y, U::BoxWidth, U::RowStep), 11);
            y += U::RowStep;
            if (item.ClassName == U::PAYGClass) {
                NewItemBox(*DownloadedBoxes, U::CarryForwardBox, U::CarryForwardText,
                           QStringLiteral("CarryForwardCapitalLosses"), QRect(8, y, 290, U::RowStep), 11);
                y += U::RowStep;
            }
        }
        // The height is the sum of the rows, so the scroll area knows how far to scroll; with no
        // items it is 0.
        DownloadedBoxes->setFixedSize(U::BoxWidth + 8, y);
    }

    // Ticked and enabled go together here: a downloaded item without data can be neither printed
    // nor ticked by hand, whereas the fixed boxes start enabled even when unticked.
    void SetPreFillItemsToPrint()
    {
        namespace U = PrintUnit;
        const QList<TConfigItem> items = PrefillConfigItems();
        for (TTaxCheckBox* box : ItemBoxes(*DownloadedBoxes)) {
            // This box has its own source: the information-only data of TCarryForwardCapitalLosses
            // decides, not a pre-fill status.
            if (box->text() == U::CarryForwardText) {
                const bool hasData = GetInformationOnlyHasData(QStringLiteral("TCarryForwardCapitalLosses"));
                SetItemState(*box, hasData, hasData);
                continue;
            }
            // While field 2592 is unchecked the address details are off whatever their status
            // says; once it is checked the ordinary status test below applies.
            if (box->text() == U::RentalAddressText && !FieldChecked(2592)) {
                SetItemState(*box, false, false);
                continue;
            }
            // Box and item meet by class name, and the first match counts. A box without an item
            // keeps the state it has.
            const auto item = std::find_if(items.begin(), items.end(),
                                           [box](const TConfigItem& it) { return it.ClassName == box->objectName(); });
            if (item == items.end())
                continue;
            const QString status = item->PrefillStatus;
            // Statuses 1, 2 and 3 select the item outright. Statuses 4 and 6 do so only if the
            // item names a message segment and that segment had data: "4" with an empty tag stays
            // off. Any other status, or none, leaves the item off.
            const bool selected = status == QLatin1String("1") || status == QLatin1String("2") ||
                                  status == QLatin1String("3") ||
                                  ((status == QLatin1String("4") || status == QLatin1String("6")) &&
                                   !item->MessageSegmentTag.isEmpty() &&
                                   PrefillSegmentHadData(item->MessageSegmentTag.toInt()));
            SetItemState(*box, selected, selected);
        }
    }

    // Preview ------------------------------------------------------------------------

    void btnPreviewClick()
    {
        namespace U = PrintUnit;
        auto* button = Control<QPushButton>("btnPreview");
        button->setEnabled(false);
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, QStringLiteral("User selected ") + button->text());
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::PRINTING, QStringLiteral("Printing (Start)"));
        // The button comes back also when a save, a reload or the print fails.
        const QPointer<QPushButton> guarded(button);
        const auto enable = qScopeGuard([guarded] {
            if (guarded)
                guarded->setEnabled(true);
        });
        // A lodged return is not saved but read again from its file, so changes made since are
        // dropped; answering No leaves before anything is loaded. A return not yet lodged is saved
        // first, so that file and printout agree.
        if (FormLodged()) {
            if (MessageDlg(U::LodgedQuestion, mtConfirmation, mbYes | mbNo, 0) != mrYes)
                return;
            if (LoadData(CurrentFileName) == LoadResultOK)
                Global::SetQuestionAndScreen(U::ThisQuestion, U::ThisScreen);
        } else {
            SaveData(CurrentFileName, true, true);
        }
        // Loading may have replaced the data, so the totals are worked out again before the report
        // job is made.
        CalcHooks().CalcTotals();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        // Has to be done before NewJob, because the report job takes its snapshot of the return
        // when it is made. Without a reference the field is cleared, so that an earlier one is not
        // printed.
        if (IsNotNULL(LodgmentReferenceField))
            SetFieldStr(PrintedLodgmentReferenceField, QStringLiteral("Lodgment Ref No:  ") + GetFieldAll(LodgmentReferenceField).trimmed());
        else
            ClearField(PrintedLodgmentReferenceField);
        const std::unique_ptr<IPrintSelectionJob> job = PrintSelectionHooks().NewJob();
        // The run works on the job by reference, so it is declared after the job and goes before
        // it.
        TPrintRun run(*job);
        // DownloadedBoxes stands in for Panel3, because ItemBoxes finds direct children only and
        // the downloaded boxes lie deeper, inside the scroll area.
        for (QWidget* panel : {static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Panel1), DownloadedBoxes})
            PrintAllSelectedItems(*panel, run);
        job->Show();
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::PRINTING, QStringLiteral("Printing (End)"));
    }

    // Prints in the order the boxes were made and looks at the tick alone. With nothing ticked no
    // item reaches the run, and the caller still shows the job.
    static void PrintAllSelectedItems(QWidget& panel, TPrintRun& run)
    {
        for (TTaxCheckBox* box : ItemBoxes(panel)) {
            if (!box->isChecked())
                continue;
            WriteLog(TLogMessageType::INFO, TLogFunctionalArea::PRINTING, QStringLiteral("Printing  item ") + box->text());
            run.PrintItem(box->objectName(), box->AdditionalInfo());
        }
    }

    // Selection buttons ---------------------------------------------------------------

    void btnSelectAllClick()
    {
        // Reaches the boxes of all three groups, since this search goes through every level.
        // Disabled boxes are unticked rather than skipped.
        for (TTaxCheckBox* box : findChildren<TTaxCheckBox*>())
            box->setChecked(box->isEnabled());
    }

    void btnSelectNoneClick()
    {
        for (TTaxCheckBox* box : findChildren<TTaxCheckBox*>())
            box->setChecked(false);
    }

    void btnAllClick(const QString& senderName)
    {
        // Any name that starts with neither "btnRf" nor "btnOi" means the downloaded data, so a
        // further group would need a branch of its own.
        QWidget* panel = senderName.startsWith(QLatin1String("btnRf"))   ? static_cast<QWidget*>(Panel2)
                         : senderName.startsWith(QLatin1String("btnOi")) ? static_cast<QWidget*>(Panel1)
                                                                         : DownloadedBoxes;
        if (senderName.endsWith(QLatin1String("All")))
            SelectAll(*panel);
        else
            DeSelectAll(*panel);
    }

    QGroupBox* Panel1 = nullptr;
    QGroupBox* Panel2 = nullptr;
    QGroupBox* Panel3 = nullptr;
    // The direct parent of the downloaded item boxes; Panel3 holds only the scroll area around it
    // and the two buttons. Like the panels, it is owned by its Qt parent.
    QWidget* DownloadedBoxes = nullptr;
};

QARN_REGISTER_SCREEN(Print, TPrint, QARN_SCREEN_HANDLER(TPrint, ChildFormShow), QARN_SCREEN_HANDLER(TPrint, UserYesNo))
