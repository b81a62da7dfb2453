// Page 360: the information-only data, downloaded data that cannot go into the return.
// One box per item; the items not yet reviewed are ticked and stay ticked until their
// summaries have been previewed, and the page is not left forward before that.
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"
#include "screens/reports/PrintItems.h"

#include "Morvik/TaxCheckBox.h"
#include "core/LogManager.h"
#include "core/XMLInterfaceToFieldsArray.h"
#include "reports/ReportDataBits.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

namespace Print_IOUnit {

constexpr int RolloverAnsweredPage = 350;
constexpr int OtherwisePage = 11;
constexpr int RowsAtTop = 32;
constexpr int RowStep = 20;
const QString PAYGClass = QStringLiteral("TPAYGSummaries");
const QString ReviewFirstMessage = QStringLiteral("Please preview or print your data before proceeding.");

// The values are the numbers of the <s1> to <s3> sections in the text of YellowBoxLbl. Reordering
// either side alone would show the wrong message.
enum TAttentionSection { asUpdated = 1, asNeedsReview = 2, asNoData = 3 };

const TControlDef Instructions[] = {
    {.kind = TCtl::Text,
     .name = "TextLbl2",
     .text = "Information-only data cannot be pre-filled directly into your tax return. However, this information "
             "may assist you in completing your tax return."},
    {.kind = TCtl::Text,
     .name = "TextLbl1",
     .text = "The available information-only data is selected below for you to preview or print."},
    {.kind = TCtl::Text, .name = "HeadingLbl", .text = "<T1> Information available to preview or print<.>"},
};

const TControlDef Notes[] = {
    {.kind = TCtl::Button, .name = "btnPreview", .text = "Preview or print"},
    {.kind = TCtl::Text,
     .name = "YellowBoxLbl",
     .text = "<s1>Before you can continue. You must review all unreviewed items (Highlighted in green). \n"
             "<s2>Information-only data must be reviewed before you can continue.\n"
             "<s3>There is no information-only data for you to review.",
     .box = tlkAttention},
    {.kind = TCtl::Text,
     .name = "TextLbl4",
     .text = "PAYG instalments you paid during the year are not shown on your tax return and are not included in "
             "the <@qarn> tax estimate. The KVO credits them to your income tax account automatically when your "
             "return is processed.",
     .box = tlkAttention},
};

} // namespace Print_IOUnit

class TPrint_IO : public TQuestionScreen {
public:
    // Rows are added in call order, which puts the group of boxes between the instructions and the
    // preview button. The click handlers find their buttons by name, so they are attached after
    // all buttons exist.
    explicit TPrint_IO(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = Print_IOUnit;
        BuildForm(U::Instructions);
        QarnPanel2 = new QGroupBox(QStringLiteral("Information only"), this);
        QarnPanel2->setObjectName(QStringLiteral("QarnPanel2"));
        for (auto [name, text] : {std::pair{"btnRfAll", "All"}, std::pair{"btnRfNone", "None"}}) {
            auto* button = new QPushButton(QString::fromLatin1(text), QarnPanel2);
            button->setObjectName(QLatin1String(name));
            button->setAccessibleName(QStringLiteral("Information only ") + QLatin1String(text));
            button->resize(70, 24);
        }
        AddFullWidthRow(QarnPanel2);
        BuildForm(U::Notes);
        OnClick("btnPreview", [this] { btnPreviewClick(); });
        OnClick("btnRfAll", [this] { SelectAll(*QarnPanel2); });
        OnClick("btnRfNone", [this] { DeSelectAll(*QarnPanel2); });
    }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TPrint_IO::UserYesNo);
        // The boxes must exist before PrepareScreen, which looks each one up by its class name to
        // set its state.
        CreateCheckBoxes();
        PrepareScreen();
    }

    void CheckValid(QObject*, TCloseAction&)
    {
        // Only leaving forward is refused; the user can go back with items still unreviewed.
        if (LeavingForward() && InformationOnlyDataNeedsReview())
            RefuseLeave(Print_IOUnit::ReviewFirstMessage, Control<QPushButton>("btnPreview"));
        SetYesNoHandler(&TPrint_IO::UserYesNo);
    }

    void UserYesNo(QObject*)
    {
        // Next: the host shows the page.
        SetTarget(CheckRolloverPTRKAnswered() ? Print_IOUnit::RolloverAnsweredPage : Print_IOUnit::OtherwisePage);
    }

private:
    void CreateCheckBoxes()
    {
        namespace U = Print_IOUnit;
        // The page can be shown more than once. Old boxes left in place would share their names
        // with the new ones, and the lookup by class name could return the wrong one.
        qDeleteAll(ItemBoxes(*QarnPanel2));
        // Rows are placed by hand. Three items sit at 32, 52 and 72 and leave y at 92; the two
        // buttons then go to 98 and the group becomes at least 130 high.
        int y = U::RowsAtTop;
        QWidget* previous = nullptr;
        for (const TConfigItem& item : InformationOnlyConfigItems()) {
            // Without a class name a box could not be found again or marked as reviewed. The item
            // takes up no row.
            if (item.ClassName.isEmpty())
                continue;
            TTaxCheckBox* box =
                NewItemBox(*QarnPanel2, item.ClassName, item.Description, item.ReportName, QRect(16, y, 350, 18), 12);
            // The signal also fires when code changes the tick, so CheckBoxClick already runs
            // while PrepareScreen sets the states.
            connect(box, &QAbstractButton::toggled, this, [this, box] { CheckBoxClick(*box); });
            if (previous)
                setTabOrder(previous, box);
            previous = box;
            y += U::RowStep;
        }
        // All and None follow the boxes, in the tab order too.
        int x = 16;
        for (const char* name : {"btnRfAll", "btnRfNone"}) {
            auto* button = QarnPanel2->findChild<QPushButton*>(QLatin1String(name));
            button->move(x, y + 6);
            if (previous)
                setTabOrder(previous, button);
            previous = button;
            x += 78;
        }
        QarnPanel2->setMinimumHeight(y + 38);
    }

    void PrepareScreen()
    {
        namespace U = Print_IOUnit;
        ShowAttentionBox();
        bool instalments = false;
        for (const TConfigItem& item : InformationOnlyConfigItems()) {
            // Items skipped by CreateCheckBoxes have no box, so a null result is expected here.
            TTaxCheckBox* box = GetCheckBoxFromClassName(item.ClassName);
            if (!box)
                continue;
            SetUpCheckBox(*box, item);
            // The note on instalments depends on data alone; it stays visible after the item has
            // been reviewed.
            instalments = instalments || (item.ClassName == U::PAYGClass && item.HasData);
        }
        Control<TTextLbl>("TextLbl4")->setVisible(instalments);
    }

    void ShowAttentionBox()
    {
        namespace U = Print_IOUnit;
        auto* attention = Control<TTextLbl>("YellowBoxLbl");
        // Starts from the case without data. With data the box is hidden once everything is
        // reviewed; otherwise updated data takes precedence over data that merely needs review.
        int section = U::asNoData;
        if (InformationOnlyDataExists()) {
            if (!InformationOnlyDataNeedsReview()) {
                attention->hide();
                return;
            }
            section = InformationOnlyUpdatedDataExists() ? U::asUpdated : U::asNeedsReview;
        }
        attention->SetCurrentSection(section);
        attention->show();
    }

    // Enabled only with data; an item with data is ticked while it is not reviewed.
    void SetUpCheckBox(TTaxCheckBox& box, const TConfigItem& item)
    {
        box.setText(item.Description);
        box.SetAdditionalInfo(item.ReportName);
        // Disabled before unticking, so that the untick is not refused.
        SetItemState(box, item.HasData && !item.Reviewed, item.HasData);
        box.resize(400, box.height());
    }

    TTaxCheckBox* GetCheckBoxFromClassName(const QString& className) const
    {
        for (TTaxCheckBox* box : ItemBoxes(*QarnPanel2))
            if (box->objectName() == className)
                return box;
        return nullptr;
    }

    // An item that is not reviewed cannot be unticked.
    void CheckBoxClick(TTaxCheckBox& box)
    {
        // Ticking the box again raises the signal a second time, but that call finds it ticked and
        // only sets the colour, so the recursion ends there. Disabled boxes are exempt, which lets
        // SetUpCheckBox untick an item without data.
        if (!box.isChecked() && box.isEnabled() && !GetInformationOnlyReviewed(box.objectName()))
            box.setChecked(true);
        SetItemColour(box);
    }

    void btnPreviewClick()
    {
        auto* button = Control<QPushButton>("btnPreview");
        // Keeps a second click from starting another preview while this one is running.
        button->setEnabled(false);
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::GENERAL, QStringLiteral("User selected ") + button->text());
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::PRINTING,
                 QStringLiteral("Printing information only (Start)"));
        // The two lists are filled side by side: the templates go to the preview, the class names
        // are needed afterwards to mark the same items.
        QStringList classes;
        QStringList templates;
        for (TTaxCheckBox* box : ItemBoxes(*QarnPanel2)) {
            if (!box->isChecked())
                continue;
            classes << box->objectName();
            templates << box->AdditionalInfo();
        }
        // Reviewed only once the user has seen the summaries: a failed print leaves
        // them to review.
        if (!templates.isEmpty() && ReportPrinting().PreviewMultipleReports(templates, rdAllData | rdInformationOnly))
            for (const QString& className : classes)
                SetInformationOnlyReviewed(className, true);
        // Asked again after the marking, so the notice disappears as soon as the last open item is
        // reviewed and remains if the preview failed.
        if (!InformationOnlyDataNeedsReview())
            Control<TTextLbl>("YellowBoxLbl")->hide();
        WriteLog(TLogMessageType::INFO, TLogFunctionalArea::PRINTING, QStringLiteral("Printing information only (End)"));
        button->setEnabled(true);
    }

    QGroupBox* QarnPanel2 = nullptr;
};

QARN_REGISTER_SCREEN(Print_IO, TPrint_IO, QARN_SCREEN_HANDLER(TPrint_IO, ChildFormShow),
                     QARN_SCREEN_HANDLER(TPrint_IO, CheckValid), QARN_SCREEN_HANDLER(TPrint_IO, UserYesNo))
