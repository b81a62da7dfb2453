// Page 11: whether to roll last year's return over into this one; offered once.
#include "screens/common/QuestionScreen.h"
#include "screens/income/RolloverFiles.h"

#include "core/XMLInterfaceToFieldsArray.h"
#include "shell/ScreenClasses.h"

namespace R_Over01Unit {

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Rollover copies information from your <V99998> return into your <V99999> return: your name and "
             "addresses, the descriptions you entered in tables, and your worksheets. Amounts in tables are not "
             "copied."},
    {.kind = TCtl::Text,
     .name = "lblNeeds",
     .text = "You can use rollover only if you prepared last year's return with <@qarn> and its file is on this "
             "computer."},
    {.kind = TCtl::Text,
     .name = "lblDuplicates",
     .text = "If you also use pre-fill, some records may appear twice; check your tables after the rollover.",
     .box = tlkAttention},
    {.kind = TCtl::Text, .name = "lblOnce", .text = "Rollover is offered only on this screen."},
    {.kind = TCtl::Text, .name = "lblQuestion", .text = "<bold>Do you want to use the rollover function?</bold>"},
};

} // namespace R_Over01Unit

// Neither answer touches a return: No goes straight to page 203 without a scan, and Yes only looks
// for files and picks the next page. The rollover itself runs later, from page 13.
class TRollover01 : public TQuestionScreen {
public:
    explicit TRollover01(QWidget* owner) : TQuestionScreen(owner) { BuildForm(R_Over01Unit::Controls); }

    void FormShow(QObject*)
    {
        // Set when the page is shown, not when it is answered, so the attribute is true even if
        // the user leaves without choosing.
        ChangeAttributeValueInPrefillNode(QStringLiteral("rolloverPTRKAnswered"), true);
        // The reference leads into field 1400, so this drops paths left by an earlier visit or
        // stored with the return.
        Rollover::Candidates().clear();
    }

    void UserYesNo(QObject* sender)
    {
        using namespace Rollover;
        if (!IsYes(sender)) {
            SetTarget(PostalAddressPage);
        } else {
            ScanDocuments();
            // No hit leads to page 12 to browse; with one hit or more, page 13 lists them and
            // checks each path again.
            SetTarget(Candidates().isEmpty() ? NotFoundPage : SelectPage);
        }
        ShowPage();
    }
};

QARN_REGISTER_SCREEN(R_Over01, TRollover01, QARN_SCREEN_HANDLER(TRollover01, FormShow),
                     QARN_SCREEN_HANDLER(TRollover01, UserYesNo))
