// Page 2022: the registration of a trust's worksheet, with whether non-assessable
// payments were received (the answer of the last record left by Next goes to field
// 2615 for the cost elements page) and, for units, whether the trust is listed.
#include "screens/cgt/CostBaseRegistration.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxRadioButton.h"
#include "Morvik/Textlbl.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QLineEdit>

namespace QnCGT_TrustUnit {

constexpr int PaymentsAnswerField = 2615;
constexpr int ListedField = 1161;
constexpr int PaymentsListField = 738;
constexpr int TypeField = 714;

// The order of the items matters: IsUnitInAUnitTrust takes the first two as the unit trust types.
// A new item put before them would move the listed question to the wrong types.
const TRegistrationSettings Settings{
    .page = 2022,
    .kind = 452,
    .event = ceEffectingTrusts,
    .typeItems = {"UA - Active asset - Units in a unit trust", "UN - Non-active asset - Units in a unit trust",
                  "OA - Active asset - Other trust", "ON - Non-active asset - Other trust"},
    .dateQuestion = "<bold>What was your date of acquisition of the CGT asset?</bold>",
    .emptyOffset = 8,
    .showEndsWalk = false,
};

// The payment radios carry a tag and a field type, while the listed pair has neither and is tied
// to field 1161 in the constructor.
const TControlDef Extras[] = {
    {.kind = TCtl::Text,
     .name = "lblPayments",
     .text = "<bold>Have you received any non-assessable payments in respect of this asset?</bold>"},
    {.kind = TCtl::Radio, .name = "rbtnYes", .tag = 1181, .field = dtCheckBox, .text = "Yes"},
    {.kind = TCtl::Radio, .name = "rbtnNo", .tag = 1182, .field = dtCheckBox, .text = "No"},
    {.kind = TCtl::Text,
     .name = "lblASXListed",
     .text = "<bold>Are these units in a unit trust listed on an Australian securities exchange?</bold>"},
    {.kind = TCtl::Radio, .name = "rbtnASXListedYes", .text = "Yes"},
    {.kind = TCtl::Radio, .name = "rbtnASXListedNo", .text = "No"},
};

} // namespace QnCGT_TrustUnit

class TQCGT_Trust : public TCostBaseRegistration {
public:
    explicit TQCGT_Trust(QWidget* owner) : TCostBaseRegistration(owner, QnCGT_TrustUnit::Settings)
    {
        BuildForm(QnCGT_TrustUnit::Extras);
        // Each question needs a group of its own. Radio buttons that share a parent exclude each
        // other by default, so without the groups an answer to one question could untick the
        // other.
        for (const auto& pair : {std::pair{"rbtnYes", "rbtnNo"}, std::pair{"rbtnASXListedYes", "rbtnASXListedNo"}}) {
            auto* group = new QButtonGroup(this);
            group->addButton(Control<TTaxRadioButton>(pair.first));
            group->addButton(Control<TTaxRadioButton>(pair.second));
        }
        // The host shows field 1161 in the pair, for every record the page shows.
        ListedYesButton()->SetAnswerField(QnCGT_TrustUnit::ListedField, QStringLiteral("Yes"));
        ListedNoButton()->SetAnswerField(QnCGT_TrustUnit::ListedField, QStringLiteral("No"));
        // The index and the typed text are both watched, since editing the text need not change
        // the index.
        connect(TypeBox(), &QComboBox::currentIndexChanged, this, [this] { TypeTexTTaxComboBoxChange(); });
        // A typed type is judged once whole: its item chosen, or the box left (the text taken
        // or emptied).
        connect(TypeBox()->lineEdit(), &QLineEdit::textChanged, this, [this] { TypeTexTTaxComboBoxChange(); });
        connect(ListedYesButton(), &QRadioButton::toggled, this, [this] { rbtnASXListedYesChange(); });
        connect(ListedNoButton(), &QRadioButton::toggled, this, [this] { rbtnASXListedNoChange(); });
        // This listens to clicked and not toggled, so a No set by ShowExtras or by the host never
        // clears the payments list.
        connect(Control<TTaxRadioButton>("rbtnNo"), &QRadioButton::clicked, this, [this] { rbtnNoClick(); });
    }

    // Whole item texts: the codes alone would also match other kinds' items.
    bool IsUnitInAUnitTrust() const
    {
        // Both the index and the text are tested: an editable box can hold text that is not yet an
        // item. Items 0 and 1 are the UA and UN types.
        const QString text = TypeBox()->currentText();
        return TypeBox()->currentIndex() >= 0 && (text == TypeBox()->itemText(0) || text == TypeBox()->itemText(1));
    }

    QString GetPaymentoptionSelected() const
    {
        // Neither button ticked counts as N.
        return Control<TTaxRadioButton>("rbtnYes")->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    }

    void TypeTexTTaxComboBoxChange()
    {
        // While a type is typed the listed question only closes: a half-typed "UA" is no
        // other trust, and must not take the answer away.
        if (TypeBox()->ItemIndex() < 0 && TypeBox()->hasFocus()) {
            EnableListed(false);
            return;
        }
        const bool units = IsUnitInAUnitTrust();
        EnableListed(units);
        if (!units) {
            // Unticking writes nothing: field 1161 keeps the last answer.
            auto* group = ListedYesButton()->group();
            // An exclusive group refuses to untick its chosen button, so it is opened while both
            // are cleared and closed again afterwards. The toggled handlers run meanwhile but
            // write only for a ticked button.
            group->setExclusive(false);
            ListedYesButton()->setChecked(false);
            ListedNoButton()->setChecked(false);
            group->setExclusive(true);
        }
    }

    void rbtnASXListedYesChange()
    {
        if (ListedYesButton()->isChecked())
            SetFieldStr(QnCGT_TrustUnit::ListedField, QStringLiteral("Yes"));
    }
    void rbtnASXListedNoChange()
    {
        if (ListedNoButton()->isChecked())
            SetFieldStr(QnCGT_TrustUnit::ListedField, QStringLiteral("No"));
    }

    void rbtnNoClick()
    {
        // If ClearFields returns false, the tick goes back to Yes, so the page does not show No
        // while the payments list was not cleared.
        if (Control<TTaxRadioButton>("rbtnNo")->isChecked() && !ClearFields({QnCGT_TrustUnit::PaymentsListField}, true))
            Control<TTaxRadioButton>("rbtnYes")->setChecked(true);
    }

protected:
    bool ListedAnswered() const override
    {
        // For a type other than a unit trust the question does not apply and counts as answered,
        // so it cannot hold the page.
        return !IsUnitInAUnitTrust() || ListedYesButton()->isChecked() || ListedNoButton()->isChecked();
    }
    QWidget* ListedYes() const override { return ListedYesButton(); }
    // This turns on the listed question for the base's check, which ListedAnswered then answers.
    void CompleteInput(TAssetRegistrationInput& input) const override { input.unitsAskListed = true; }

    void ShowExtras() override
    {
        using namespace QnCGT_TrustUnit;
        auto* yes = Control<TTaxRadioButton>("rbtnYes");
        auto* no = Control<TTaxRadioButton>("rbtnNo");
        // A record with no stored answer starts at No. Setting it by code emits no clicked signal,
        // so rbtnNoClick does not run and the payments list is left alone.
        if (!yes->isChecked() && !no->isChecked())
            no->setChecked(true);
        // The stored type must be present as well as the one in the box, so a record without a
        // type shows the question disabled.
        EnableListed(!GetFieldStr(TypeField).isEmpty() && IsUnitInAUnitTrust());
    }

    int DescribedOffset() override
    {
        // Asking for the offset also stores the payments answer, as Y or N, before the base works
        // out the step. An override that skipped this would leave the cost elements page with an
        // older answer.
        SetFieldStr(QnCGT_TrustUnit::PaymentsAnswerField, GetPaymentoptionSelected());
        return TCostBaseRegistration::DescribedOffset();
    }

private:
    void EnableListed(bool enabled)
    {
        // Only the enabled state changes here; the ticks are dropped in TypeTexTTaxComboBoxChange.
        Control<TTextLbl>("lblASXListed")->setEnabled(enabled);
        ListedYesButton()->setEnabled(enabled);
        ListedNoButton()->setEnabled(enabled);
    }
    TTaxRadioButton* ListedYesButton() const { return Control<TTaxRadioButton>("rbtnASXListedYes"); }
    TTaxRadioButton* ListedNoButton() const { return Control<TTaxRadioButton>("rbtnASXListedNo"); }
};

QARN_REGISTER_SCREEN(QnCGT_Trust, TQCGT_Trust, QARN_SCREEN_HANDLER(TQCGT_Trust, FormCreate),
                     QARN_SCREEN_HANDLER(TQCGT_Trust, FormShow), QARN_SCREEN_HANDLER(TQCGT_Trust, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_Trust, CheckValid))
