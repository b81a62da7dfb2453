// Page 2009: the registration of a shares worksheet. Besides the common registration it
// asks whether the cost base was already calculated (Section 2 follows, else Section 3),
// whether non-assessable payments were received and whether the company is listed.
#include "screens/cgt/AssetRegistration.h"

#include "Morvik/TaxCheckBox.h"
#include "Morvik/TaxRadioButton.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QButtonGroup>

namespace QnCGT_08Unit {

// DescribedOffset writes "Y" or "N" here. The cost element page QnCGT_12 names the same field,
// 2612, as its payments answer, so the two numbers must stay equal.
constexpr int PaymentsAnswerField = 2612;
constexpr int CostBaseCopyField = 2616;
constexpr int ListedField = 1161;
constexpr int PaymentsListField = 738;
// These are the fields the Section 2 page, QnCGT_11, edits through its control tags. A field added
// there needs adding here too, or its value outlives the unticking of the cost base box.
const QList<int> SectionTwoFields = {729, 730, 732, 733, 734, 735, 736};

const TRegistrationSettings Settings{
    .page = 2009,
    .kind = 451,
    .event = ceShares,
    .typeItems = {"SA - Active asset - Shares", "SN - Non-active asset - Shares"},
    .dateQuestion = "<bold>What was the date of acquisition of the CGT asset?</bold>",
    .emptyOffset = 8,
    .describedOffset = 1,
};

// The last two buttons carry no tag or field: the constructor ties them to ListedField by answer
// text instead.
const TControlDef Extras[] = {
    {.kind = TCtl::Check,
     .name = "chkCostBase",
     .tag = 1180,
     .field = dtCheckBox,
     .text = "The cost base and reduced cost base have already been calculated or adjusted"},
    {.kind = TCtl::Text,
     .name = "lblPayments",
     .text = "<bold>Did you receive any non-assessable payments for these shares?</bold>"},
    {.kind = TCtl::Radio, .name = "rbtnYes", .tag = 1181, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Radio, .name = "rbtnNo", .tag = 1182, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblListed",
     .text = "<bold>Are the shares in a company listed on an Australian securities exchange?</bold>"},
    {.kind = TCtl::Radio, .name = "rbtnASXListedYes", .text = "Yes"},
    {.kind = TCtl::Radio, .name = "rbtnASXListedNo", .text = "No"},
};

} // namespace QnCGT_08Unit

class TQCGT_08 : public TCGTRegistration {
public:
    explicit TQCGT_08(QWidget* owner) : TCGTRegistration(owner, QnCGT_08Unit::Settings, QnCGT_08Unit::Extras)
    {
        // Qt makes radio buttons under one parent exclude each other, so each question gets a
        // group of its own. Otherwise answering one could undo the other.
        for (const auto& pair : {std::pair{"rbtnYes", "rbtnNo"}, std::pair{"rbtnASXListedYes", "rbtnASXListedNo"}}) {
            auto* group = new QButtonGroup(this);
            group->addButton(Control<TTaxRadioButton>(pair.first));
            group->addButton(Control<TTaxRadioButton>(pair.second));
        }
        // These two handlers hang on clicked, which setChecked does not raise, so a handler can
        // put a button back without being called again.
        connect(Control<TTaxCheckBox>("chkCostBase"), &QCheckBox::clicked, this, [this] { chkCostBaseClick(); });
        connect(Control<TTaxRadioButton>("rbtnNo"), &QRadioButton::clicked, this, [this] { rbtnNoClick(); });
        // The host shows field 1161 in the pair, for every record the page shows.
        ListedYesButton()->SetAnswerField(QnCGT_08Unit::ListedField, QStringLiteral("Yes"));
        ListedNoButton()->SetAnswerField(QnCGT_08Unit::ListedField, QStringLiteral("No"));
        // On toggled, a change made by code reaches the field too. Switching the answer toggles
        // both buttons, so the handler reads the state of the pair and not which button sent the
        // signal.
        for (const char* name : {"rbtnASXListedYes", "rbtnASXListedNo"})
            connect(Control<TTaxRadioButton>(name), &QRadioButton::toggled, this, [this] { rbtnASXListedExit(); });
    }

    void rbtnASXListedExit()
    {
        using namespace QnCGT_08Unit;
        if (ListedYesButton()->isChecked())
            SetFieldStr(ListedField, QStringLiteral("Yes"));
        else if (ListedNoButton()->isChecked())
            SetFieldStr(ListedField, QStringLiteral("No"));
        else
            ClearField(ListedField);
    }

    void chkCostBaseClick()
    {
        auto* box = Control<TTaxCheckBox>("chkCostBase");
        // Unticking gives up Section 2, so its fields are cleared first. If ClearSectionFields
        // returns false the tick goes back, which keeps the box in agreement with the data still
        // held. Ticking clears nothing.
        if (!box->isChecked() && !ClearSectionFields(QnCGT_08Unit::SectionTwoFields, true))
            box->setChecked(true);
    }

    void rbtnNoClick()
    {
        // Answering No drops the list of payments. If that is refused, Yes is set again, and the
        // group unticks No.
        if (Control<TTaxRadioButton>("rbtnNo")->isChecked() && !ClearFields({QnCGT_08Unit::PaymentsListField}, true))
            Control<TTaxRadioButton>("rbtnYes")->setChecked(true);
    }

protected:
    bool AsksListed() const override { return true; }
    bool ListedAnswered() const override { return ListedYesButton()->isChecked() || ListedNoButton()->isChecked(); }
    QWidget* ListedYes() const override { return ListedYesButton(); }

    // With neither button chosen the answer defaults to No. It is set by code, so rbtnNoClick does
    // not run and the payments list is not touched.
    void ShowExtras() override
    {
        auto* yes = Control<TTaxRadioButton>("rbtnYes");
        auto* no = Control<TTaxRadioButton>("rbtnNo");
        if (!yes->isChecked() && !no->isChecked())
            no->setChecked(true);
    }

    // Returns 1 with the cost base box ticked and 2 without, the choice between Section 2 and
    // Section 3. It also stores both answers on the way, so a call changes the worksheet.
    int DescribedOffset() override
    {
        using namespace QnCGT_08Unit;
        const bool costBase = Control<TTaxCheckBox>("chkCostBase")->isChecked();
        SetFieldStr(PaymentsAnswerField, PaymentOptionSelected());
        costBase ? SetFieldChecked(CostBaseCopyField) : SetFieldUnchecked(CostBaseCopyField);
        return costBase ? 1 : 2;
    }

private:
    // GetPaymentOptionSelected
    QString PaymentOptionSelected() const
    {
        // Anything other than a chosen Yes counts as "N", an unanswered pair included.
        return Control<TTaxRadioButton>("rbtnYes")->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    }
    TTaxRadioButton* ListedYesButton() const { return Control<TTaxRadioButton>("rbtnASXListedYes"); }
    TTaxRadioButton* ListedNoButton() const { return Control<TTaxRadioButton>("rbtnASXListedNo"); }
};

QARN_REGISTER_SCREEN(QnCGT_08, TQCGT_08, QARN_SCREEN_HANDLER(TQCGT_08, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_08, FormShow), QARN_SCREEN_HANDLER(TQCGT_08, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_08, CheckValid))
