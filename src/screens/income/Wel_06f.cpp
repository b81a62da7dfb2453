// Page 204: the home address, typed or copied from the postal address, and whether it
// changed since the last return.
#include "screens/common/QuestionScreen.h"
#include "screens/income/PersonalDetailsCommon.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace Wel_06fUnit {

// Takes the home address, either typed or copied from the postal fields, and records whether it
// equals the postal address and whether it changed. CurrentPostalClick is the centre: it locks or
// frees the address controls and, when the box is ticked, fills them from the postal fields.
// FormShow runs it at each showing, so a ticked box picks up later changes to the postal address.
// CheckValid then tests the answers, and UserYesNo compares the two stored addresses before moving
// on.
constexpr int SameAsPostalField = 19;
constexpr int DiffersFromPostalField = 20;
constexpr int ChangedField = 2860;
constexpr int NotChangedField = 2861;
// Field 18 is ticked by the postal address page when the user answers Yes there.
constexpr int PostalChangedField = 18;
// The postal address is 11..16, the home address 21..26, field by field.
constexpr int PostalFirst = 11;
constexpr int HomeFirst = 21;
// Six consecutive fields for each address: 11 to 16 and 21 to 26. The comparison in UserYesNo and
// the size of HomeControls both depend on this count.
constexpr int AddressFields = 6;

const TControlDef Intro[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<bold>Your home address</bold>\nWhere you live, if it differs from your postal address."},
    {.kind = TCtl::Check, .name = "CurrentPostal", .tag = 961, .field = dtCheckBox, .text = "Use current postal address"},
};
// Below the address rows.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblChanged",
     .text = "Has your home address changed since lodging your last tax return?"},
    {.kind = TCtl::Check, .name = "cbxAddressChangedYes", .text = "Yes"},
    {.kind = TCtl::Check, .name = "cbxAddressChangedNo", .text = "No"},
};

// The order is that of the fields: entry i belongs to field 21 + i and is copied from 11 + i. The
// first three must remain text edits, because the copy loop treats them as such.
const char* const HomeControls[AddressFields] = {"TaxEdit1", "TaxEdit2", "TaxEdit7", "cbxState", "edPostcode",
                                                 "cbxCountry"};

} // namespace Wel_06fUnit

class TWelcome06f : public TQuestionScreen {
public:
    explicit TWelcome06f(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Wel_06fUnit;
        BuildForm(Intro);
        BuildForm(AddressRows(HomeFirst, "edPostcode"));
        BuildForm(Controls);
        // Found before the address block is made, because the function handed to the block reads
        // this box whenever it is called.
        fCopy = Control<TTaxCheckBox>("CurrentPostal");
        fAddress = new TAddressBlock(this, Control<TQarnComboBox>("cbxState"), Control<TTaxEdit>("edPostcode"),
                                     Control<TQarnComboBox>("cbxCountry"), [this] { return fCopy->isChecked(); });
        fAddress->FillLists();
        fYes = Control<TTaxCheckBox>("cbxAddressChangedYes");
        fNo = Control<TTaxCheckBox>("cbxAddressChangedNo");
        connect(fCopy, &QAbstractButton::clicked, this, [this] { CurrentPostalClick(); });
        connect(fYes, &QAbstractButton::clicked, this, [this] {
            // clicked also fires when a box is unticked, hence the test. Only a tick clears the
            // other box and records an answer.
            if (fYes->isChecked()) {
                fNo->setChecked(false);
                SetYesNoBoxes(ChangedField, NotChangedField, true);
            }
        });
        connect(fNo, &QAbstractButton::clicked, this, [this] {
            if (fNo->isChecked()) {
                fYes->setChecked(false);
                SetYesNoBoxes(ChangedField, NotChangedField, false);
            }
        });
    }

    void FormShow(QObject*)
    {
        using namespace Wel_06fUnit;
        // Has to come before the Yes and No boxes are set, since copying can tick the field for a
        // changed address, which is read below.
        CurrentPostalClick();
        if (!fCopy->isChecked()) {
            fAddress->AustralianCheck();
            fAddress->CountryCheck();
        }
        fYes->setChecked(FieldChecked(ChangedField));
        fNo->setChecked(FieldChecked(NotChangedField));
    }

    // Runs on Back as well.
    void CheckValid(QObject*, TCloseAction&)
    {
        ScreenValid = true;
        // Unlike on the postal page, the answer is demanded even when no address has been entered.
        if (!fYes->isChecked() && !fNo->isChecked())
            return RefuseLeave(QStringLiteral("Select whether or not this address has changed since completing your "
                                              "last tax return."),
                               fYes);
        QWidget* focus = nullptr;
        const QString missing = fAddress->MissingMessage(focus);
        if (!missing.isEmpty())
            RefuseLeave(missing, focus);
    }

    void UserYesNo(QObject*)
    {
        using namespace Wel_06fUnit;
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        // Moves what is on the form into the fields first; the comparison reads fields, and would
        // otherwise see the values from before the last edits.
        if (Host())
            Host()->UpdateTaxFieldsFromForm();
        // One differing pair is enough: with 3000 in field 15 and 3001 in field 25, same becomes
        // false and the answer goes to field 20. Two addresses that are empty throughout count as
        // the same.
        bool same = true;
        for (int i = 0; i < AddressFields; ++i)
            same = same && GetFieldStr(PostalFirst + i) == GetFieldStr(HomeFirst + i);
        SetYesNoBoxes(SameAsPostalField, DiffersFromPostalField, same);
        SetTarget(NextScreen);
        fAddress->ClearEmptyFields(24, 26);
    }

private:
    void CurrentPostalClick()
    {
        using namespace Wel_06fUnit;
        const bool copy = fCopy->isChecked();
        // A copied address cannot be edited; unticking the box frees the controls and leaves the
        // copied text in them as a start.
        for (const char* name : HomeControls)
            Control<QWidget>(name)->setEnabled(!copy);
        if (!copy) {
            fAddress->CountryCheck();
            fAddress->AustralianCheck();
            return;
        }
        // Covers fields 11 to 13. State, postcode and country follow one by one, because the two
        // lists are loaded through LoadFromField and not with setText.
        for (int i = 0; i < 3; ++i)
            Control<TTaxEdit>(HomeControls[i])->setText(GetFieldStr(PostalFirst + i));
        fAddress->State()->LoadFromField(GetFieldStr(PostalFirst + 3));
        fAddress->Postcode()->setText(GetFieldStr(PostalFirst + 4));
        fAddress->Country()->LoadFromField(GetFieldStr(PostalFirst + 5));
        SetYesNoBoxes(SameAsPostalField, DiffersFromPostalField, true);
        // A home address that follows a changed postal address has changed too, so Yes is filled
        // in. If field 18 is not ticked, the earlier answer is left alone.
        if (FieldChecked(PostalChangedField)) {
            SetYesNoBoxes(ChangedField, NotChangedField, true);
            fYes->setChecked(true);
            fNo->setChecked(false);
        }
        // An address keeps either state and postcode or a country, not both. VIC, 3000 and a
        // country lose the country here, so the next test finds nothing to clear. A country with a
        // postcode but no state passes this test and loses the postcode below. In the reverse
        // order, the full set would lose its state and postcode instead.
        if (!fAddress->Postcode()->text().isEmpty() && !fAddress->State()->Text().isEmpty()) {
            fAddress->Country()->SetItemIndex(-1);
            fAddress->Country()->SetText(QString());
        }
        if (!fAddress->Country()->Text().isEmpty()) {
            fAddress->Postcode()->clear();
            fAddress->State()->SetItemIndex(-1);
            fAddress->State()->SetText(QString());
        }
    }

    // Set once in the constructor; the handlers rely on all four being present.
    TAddressBlock* fAddress = nullptr;
    TTaxCheckBox* fCopy = nullptr;
    TTaxCheckBox* fYes = nullptr;
    TTaxCheckBox* fNo = nullptr;
};

QARN_REGISTER_SCREEN(Wel_06f, TWelcome06f, QARN_SCREEN_HANDLER(TWelcome06f, FormShow),
                     QARN_SCREEN_HANDLER(TWelcome06f, CheckValid), QARN_SCREEN_HANDLER(TWelcome06f, UserYesNo))
