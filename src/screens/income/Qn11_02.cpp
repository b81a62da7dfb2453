// Page 1703: the main business, its industry description from the list and its
// address. Next stores the description's code as a number and as five digits.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"

#include "Morvik/QarnComboBox.h"
#include "core/FieldStore.h"
#include "core/IndustryCodes.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

namespace Qn11_02Unit {

// Neither code field has a control on the page. Both are written only when Next accepts a
// description, so choosing another entry in the list does not change them by itself.
constexpr int CodeField = 984;
constexpr int FiveDigitCodeField = 2128;

const QString DescriptionRequired = QStringLiteral(
    "Description of main business or professional activity is required.\r\nSelect the most appropriate description "
    "of your main business activity from the drop-down list.");

// Shared by the two address lines and the suburb, so a change here affects all three.
const char* const Address = "A..Z,a..z,0..9, ,-,',&,/,(,)";

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblHeading", .text = "<bold>Details of main business</bold>"},
    {.kind = TCtl::Text,
     .name = "lblNote",
     .text = "If you have more than one business, enter the details for the business that produced the majority of "
             "your business income."},
    {.kind = TCtl::Combo,
     .name = "cbxBusinessActivity",
     .tag = 274,
     .field = dtString,
     .text = "<J639>Description of main business or professional activity<.>",
     .hint = "Select the most appropriate description of your business activity from within the list. You may alpha "
             "search the list by typing letters."},
    {.kind = TCtl::Edit, .name = "TaxEdit9", .tag = BusinessActivityCountField, .field = dtNumeric, .text = "Number of business activities",
     .validChars = "0..9", .maxLength = 2, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "TaxEdit1", .tag = BusinessNameField, .field = dtString, .text = "Business name",
     .validChars = "A..Z,a..z,0..9, ,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],\\,;,:,',\",,,.,?,/", .maxLength = 38},
    {.kind = TCtl::Edit, .name = "TaxEdit8", .tag = 382, .field = dtString,
     .text = "Australian business number (ABN)", .validChars = "0..9", .maxLength = AbnEditLength, .numeric = ntABN},
    {.kind = TCtl::Edit, .name = "TaxEdit3", .tag = BusinessAddressLine1Field, .field = dtString, .text = "Address line 1",
     .validChars = Address, .maxLength = 38},
    {.kind = TCtl::Edit, .name = "TaxEdit4", .tag = 280, .field = dtString, .text = "Address line 2",
     .validChars = Address, .maxLength = 38},
    {.kind = TCtl::Edit, .name = "TaxEdit5", .tag = 281, .field = dtString, .text = "Suburb or town",
     .validChars = Address, .maxLength = 27},
    {.kind = TCtl::Combo, .name = "cbxState", .tag = 282, .field = dtString, .text = "State"},
    {.kind = TCtl::Edit, .name = "TaxEdit6", .tag = 283, .field = dtString, .text = "Postcode", .validChars = "0..9",
     .maxLength = 4},
};

} // namespace Qn11_02Unit

class TQ11_02 : public TQuestionScreen {
public:
    explicit TQ11_02(QWidget* owner) : TQuestionScreen(owner) { BuildForm(Qn11_02Unit::Controls); }

    void ChildFormCreate(QObject*)
    {
        // The list has to be initialised before ItemsBusinessAct is read. The descriptions then go
        // into the combo in list order, because ChildFormYesNoClick uses a combo position as an
        // index into the same list. Sorting or filtering the combo alone would store the code of
        // another business.
        InitialiseItemsBusinessAct();
        QStringList descriptions;
        for (const TIndustryCode& entry : ItemsBusinessAct())
            descriptions.append(entry.Description);
        Control<TQarnComboBox>("cbxBusinessActivity")->addItems(descriptions);
        Control<TQarnComboBox>("cbxState")
            ->addItems({"ACT", "NSW", "NT", "QLD", "SA", "TAS", "VIC", "WA"});
    }

    // The Next handler is attached here each time the page is shown, which is why it does not
    // appear in the registration below.
    void ChildFormShow(QObject*) { SetYesNoHandler(&TQ11_02::ChildFormYesNoClick); }

    void ChildFormYesNoClick(QObject*)
    {
        using namespace Qn11_02Unit;
        auto* combo = Control<TQarnComboBox>("cbxBusinessActivity");
        const QString text = combo->Text().trimmed();
        // A typed text that names no entry has no code to take: refused as an empty one.
        const int index = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchFixedString);
        const QList<TIndustryCode>& list = ItemsBusinessAct();
        // The upper limit protects the list access below should the combo ever hold more items
        // than the list. Returning here sets no target and leaves both stored codes as they were.
        if (index < 0 || index >= list.size()) {
            combo->SetItemIndex(-1);
            qarnShowMessage(DescriptionRequired);
            return;
        }
        // A description that was typed rather than picked is selected now, so the combo shows the
        // entry whose code is stored.
        if (combo->ItemIndex() != index)
            combo->SetItemIndex(index);
        const int code = list[index].Code;
        InitField(CodeField, dtNumeric);
        SetFieldVal(CodeField, code);
        ReinitialiseField(FiveDigitCodeField, dtString);
        // Padding to five places keeps leading zeros that the numeric field cannot hold: a code of
        // 1234 is stored as 1234 in 984 and as "01234" in 2128. The width is a minimum, so a
        // longer code would not be cut.
        SetFieldStr(FiveDigitCodeField, QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0')));
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(NextScreen);
    }
};

QARN_REGISTER_SCREEN(Qn11_02, TQ11_02, QARN_SCREEN_HANDLER(TQ11_02, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ11_02, ChildFormShow))
