// Page 201: the taxpayer's tax file number, sex, title, names, date of birth and
// residency, checked before the interview moves on; a change of residency shows or
// removes the review markers of the items that hang on it.
#include "core/FieldCatalogue.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/PrefillSegments.h"
#include "screens/income/PersonalDetailsCommon.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/TaxCheckBox.h"
#include "calc/CalcHelpers.h"
#include "calc/CalcOffsets.h"
#include "core/CodeLists.h"
#include "core/DependentFieldCascades.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QSignalBlocker>

namespace WEL_06aUnit {

// The next page is picked in UserYesNo: the offer while PrefillAnswerField is null, the postal
// address once it holds an answer.
constexpr int PrefillOfferPage = 310;
constexpr int PostalAddressPage = 203;
constexpr int PrefillAnswerField = 2366;
constexpr int PrefillMessageField = 2398;
const char* const NameValidChars = "A..Z,a..z,0..9,-, ,'";

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "<bold>Personal details</bold>\nEnter your details as they appear on your last notice of assessment."},
    {.kind = TCtl::Edit,
     .name = "TaxEdit4",
     .tag = TaxFileNumberField,
     .field = dtString,
     .text = "* Tax file number (TFN)",
     .numeric = ntTFN,
     .hint = "Your TFN can be found on your last notice of assessment"},
    {.kind = TCtl::Combo, .name = "cmbSex", .text = "Your sex"},
    {.kind = TCtl::Combo, .name = "TitleComboBox1", .text = "Title"},
    {.kind = TCtl::Edit,
     .name = "TaxEdit1",
     .tag = FamilyNameField,
     .field = dtString,
     .text = "Family name",
     .validChars = NameValidChars,
     .maxLength = 30},
    {.kind = TCtl::Edit,
     .name = "TaxEdit2",
     .tag = GivenNameField,
     .field = dtString,
     .text = "Given name",
     .validChars = NameValidChars,
     .maxLength = 15},
    {.kind = TCtl::Edit,
     .name = "TaxEdit5",
     .tag = OtherGivenNamesField,
     .field = dtString,
     .text = "Other names",
     .validChars = NameValidChars,
     .maxLength = 30},
    {.kind = TCtl::Edit,
     .name = "tedDOB",
     .tag = DateOfBirthField,
     .field = dtString,
     .text = "Date Of Birth (dd/mm/yyyy)",
     .validChars = "0..9,/",
     .maxLength = 10,
     .numeric = ntDate},
    {.kind = TCtl::Combo, .name = "ComboBox1", .text = "Are you an Australian resident for tax purposes?"},
    {.kind = TCtl::Check, .name = "chbResidentYes", .tag = AustralianResidentField, .field = dtCheckBox, .text = "Yes I am an Australian resident"},
    {.kind = TCtl::Check,
     .name = "chbResidentNo",
     .tag = 3,
     .field = dtCheckBox,
     .text = "No I am not an Australian resident"},
    {.kind = TCtl::Text,
     .name = "lblTFNNotice",
     .text = "<bold>Collecting your tax file number</bold>\nThe KVO is authorised by law to ask for your TFN for the "
             "<V99998>-<V99999> income year. You do not have to give it, but without it your return may take longer to "
             "process.",
     .box = tlkDirection},
};

// What an empty date box holds when its slashes stay in place. Trimming leaves the slashes, so a
// plain test for empty text would miss it.
const QString BlankDate = QStringLiteral("  /  /    ");

// False means the text isn't a date in day, month, year order; callers must then leave date
// unused.
bool ReadDate(const QString& text, TDateTime& date)
{
    return TryStrToDate(text.trimmed(), date, QStringLiteral("dd/mm/yyyy"));
}

} // namespace WEL_06aUnit

// The combo boxes are what the user sees, while the answers live elsewhere: residency in two
// hidden check boxes, sex in fields 4 and 5, the title as a code in TitleField. FormShow carries
// the stored answers for sex and residency to the combos, and the change handlers carry new
// choices back. CheckValid guards the way off the page, and UserYesNo picks the next one.
class TWelcome06a : public TQuestionScreen {
public:
    explicit TWelcome06a(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(WEL_06aUnit::Controls);
        fSex = Control<TQarnComboBox>("cmbSex");
        fTitle = Control<TQarnComboBox>("TitleComboBox1");
        fResidency = Control<TQarnComboBox>("ComboBox1");
        fYes = Control<TTaxCheckBox>("chbResidentYes");
        fNo = Control<TTaxCheckBox>("chbResidentNo");
        fDOB = Control<TTaxEdit>("tedDOB");
        // Hidden but still in use: they hold the residency answer that FormShow, CheckValid and
        // ChildFormDestroy read.
        fYes->hide();
        fNo->hide();
        fSex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
        fResidency->addItems({QStringLiteral("Yes"), QStringLiteral("No")});
        // Connected after the sex and residency lists are filled, so filling them can't run the
        // handlers. These signals also fire when code changes the text, which is why later code
        // blocks them where it sets a combo from stored data.
        connect(fSex, &QComboBox::currentTextChanged, this, [this] { ApplySex(); });
        connect(fTitle, &QComboBox::currentTextChanged, this, [this] { TitleChange(); });
        connect(fResidency, &QComboBox::currentTextChanged, this, [this] { ResidencyChange(); });
        // Both boxes feed one joined field, so a change in either rebuilds it.
        for (const char* name : {"TaxEdit2", "TaxEdit5"})
            connect(Control<TTaxEdit>(name), &QLineEdit::textChanged, this, [this] { NameChange(); });
        fDOB->OnExit = [this](QObject*) { DOBExit(); };
        // The effects of a residency change wait until the page goes away; see ChildFormDestroy.
        OnDestroy = [this](QObject*) { ChildFormDestroy(); };
    }

    void ChildFormCreate(QObject*)
    {
        QStringList titles;
        const int index = GetTitleIndex(titles);
        // Without the block, clearing and refilling the list would run TitleChange, which could
        // clear or overwrite the stored title before its index is set again.
        const QSignalBlocker block(fTitle);
        fTitle->clear();
        fTitle->addItems(titles);
        fTitle->SetItemIndex(index);
        // Starts the page as unchanged, so that ChildFormDestroy runs the cascade just for what
        // happens from here on.
        fResidencyChanged = false;
    }

    void FormShow(QObject*)
    {
        // A new showing may ask the non-resident question again.
        fConfirmationAsked = false;
        // The two snapshots let CheckValid tell a new No from one that was there when the page
        // opened.
        fYesAtShow = fYes->isChecked();
        fUnansweredAtShow = !fYes->isChecked() && !fNo->isChecked();
        {
            // Blocked because ResidencyChange would untick both boxes and count the mere display
            // of the answer as a change. An unanswered question gives index -1, an empty combo.
            const QSignalBlocker block(fResidency);
            fResidency->SetItemIndex(fYes->isChecked() ? 0 : fNo->isChecked() ? 1 : -1);
        }
        const QSignalBlocker block(fSex);
        if (FieldChecked(4))
            fSex->SetItemIndex(0);
        else if (FieldChecked(5))
            fSex->SetItemIndex(1);
    }

    // Going back skips FirstChecks, so a half-filled page can be left that way, but the upper date
    // limit and the non-resident question apply in both directions.
    void CheckValid(QObject*, TCloseAction&)
    {
        const bool forward = LeavingForward();
        if (forward && !FirstChecks())
            return;
        const QString dob = fDOB->text().trimmed();
        TDateTime date = 0;
        // A blank or unreadable date passes here, since FirstChecks has already refused it on the
        // way forward. 30/06/2015 is accepted, 01/07/2015 is refused.
        if (!IsDateNull(fDOB->text()) && WEL_06aUnit::ReadDate(dob, date) && date > EncodeDate(2015, 6, 30))
            return RefuseLeave(QStringLiteral("Date of birth cannot be later than the end of the income year."), fDOB);
        // Asked when No is ticked and the page opened with Yes or with no answer. A page opened on
        // No doesn't ask.
        if (!fConfirmationAsked && fNo->isChecked() && (fUnansweredAtShow || fYesAtShow)) {
            // Set before the reply is known: after "not correct" the user stays on the page, and a
            // second try with No still chosen goes through without the question.
            fConfirmationAsked = true;
            if (MessageDlg(QStringLiteral("You have indicated that you are not an Australian resident for tax "
                                          "purposes.\r\n\r\nIs this correct?"),
                           mtWarning, mbYesNo, 0)
                != mrYes) {
                ScreenValid = false;
                // The move was refused, so a click on Previous must not linger as if it were still
                // under way.
                if (Host())
                    Host()->IsPreviousClicked = false;
            }
        }
    }

    void UserYesNo(QObject*)
    {
        using namespace WEL_06aUnit;
        // Writes the sex fields once more from the combo, so they match what is shown before the
        // return is evaluated again below.
        ApplySex();
        RemoveReviewLabelVisible(CreateReviewLabelIdentifier());
        SetTarget(IsNULL(PrefillAnswerField) ? PrefillOfferPage : PostalAddressPage);
        ReEvaluateBNCAndGTQ();
    }

private:
    // Checks 1 to 7, Next only; false at the first failure.
    bool FirstChecks()
    {
        auto* tfn = Control<TTaxEdit>("TaxEdit4");
        const QString tfnText = tfn->text().trimmed();
        // A lone "0" counts as no number entered.
        if (tfnText.isEmpty() || tfnText == QLatin1String("0"))
            return Refuse(QStringLiteral("A tax file number must be entered before you can continue."), tfn);
        if (fSex->Text().trimmed().isEmpty()) {
            // Clears text made up of blanks, so the combo is seen to be empty when it takes the
            // focus.
            fSex->SetItemIndex(-1);
            fSex->SetText(QString());
            return Refuse(QStringLiteral("Select either Male or Female."), fSex);
        }
        auto* family = Control<TTaxEdit>("TaxEdit1");
        if (family->text().trimmed().isEmpty())
            return Refuse(QStringLiteral("Family name must be entered."), family);
        const QString dob = fDOB->text();
        if (dob.trimmed().isEmpty() || dob == WEL_06aUnit::BlankDate)
            return Refuse(QStringLiteral("Date of birth must be entered."), fDOB);
        TDateTime date = 0;
        // Just the lower limit is tested here: 01/01/1880 passes, 31/12/1879 doesn't. CheckValid
        // tests the upper one.
        if (!WEL_06aUnit::ReadDate(dob, date) || date < EncodeDate(1880, 1, 1))
            return Refuse(QStringLiteral("Check Date of birth. Date of birth entered is invalid."), fDOB);
        // TitleMatchesSex reads fields 4 and 5, not the combo, so they must be written first.
        ApplySex();
        if (!TitleMatchesSex())
            return Refuse(QStringLiteral("Your title does not match the sex code you have selected."), fSex);
        // Sets the check boxes from the combo before they are tested. It also sets
        // fResidencyChanged, so once a Next gets this far the cascade runs on destroy even if the
        // answer was left alone.
        ResidencyChange();
        if (!fYes->isChecked() && !fNo->isChecked()) {
            // Keeps the emptying of the combo from running ResidencyChange a second time.
            const QSignalBlocker block(fResidency);
            fResidency->SetItemIndex(-1);
            fResidency->SetText(QString());
            return Refuse(QStringLiteral("Residency question must be answered."), fResidency);
        }
        return true;
    }

    // Lets FirstChecks show the message and return false in one statement.
    bool Refuse(const QString& message, QWidget* focus)
    {
        RefuseLeave(message, focus);
        return false;
    }

    // Compares stored values, so TitleChange and ApplySex must have run. MR with field 5 ticked
    // fails; a code not listed here, or no title, goes with either sex.
    static bool TitleMatchesSex()
    {
        const QString code = GetFieldStr(TitleField);
        if (code == QLatin1String("MR"))
            return FieldChecked(4);
        if (code == QLatin1String("MRS") || code == QLatin1String("MISS") || code == QLatin1String("MS"))
            return FieldChecked(5);
        return true;
    }

    void ApplySex()
    {
        // Both are unticked first, so the two can't be ticked together, and text other than Male
        // or Female leaves the sex unanswered.
        SetFieldUnchecked(4);
        SetFieldUnchecked(5);
        if (fSex->Text() == QLatin1String("Male"))
            SetFieldChecked(4);
        else if (fSex->Text() == QLatin1String("Female"))
            SetFieldChecked(5);
    }

    void TitleChange()
    {
        // The index is a position in the list from GetTitleIndex, so the combo must keep that
        // order. The code is stored, not the text shown, because TitleMatchesSex compares codes.
        const int index = fTitle->ItemIndex();
        if (fTitle->Text().trimmed().isEmpty() || index < 0) {
            ClearField(TitleField);
            return;
        }
        QString longName, code;
        GetTitle(index, longName, code);
        SetFieldStr(TitleField, code);
    }

    void NameChange()
    {
        // "Anna" and "Maria Jane" give "Anna Maria Jane"; with no other names the given name
        // stands alone, without a trailing space.
        QString full = Control<TTaxEdit>("TaxEdit2")->text().trimmed();
        const QString others = Control<TTaxEdit>("TaxEdit5")->text().trimmed();
        if (!others.isEmpty())
            full += QLatin1Char(' ') + others;
        SetFieldStr(GivenAndOtherNamesField, full);
    }

    void ResidencyChange()
    {
        using namespace WEL_06aUnit;
        fResidencyChanged = true;
        // Both go first, so an empty combo leaves the question unanswered, which FirstChecks then
        // refuses.
        fYes->setChecked(false);
        fNo->setChecked(false);
        const QString text = fResidency->Text().trimmed();
        if (text == QLatin1String("Yes")) {
            fYes->setChecked(true);
            // Each pair of markers needs its own condition and a value in the related field.
            // Choosing No takes no marker away here; that answer is passed on when the page is
            // destroyed.
            if (PrefillSegments().SegmentLoads(PrefillMessageField) && IsNotNULL(500)) {
                MakeReviewLabelVisible(QStringLiteral("TQ40_01"));
                MakeReviewLabelVisible(QStringLiteral("TQT8_01"));
            }
            if (FieldChecked(2890) && IsNotNULL(480)) {
                MakeReviewLabelVisible(QStringLiteral("TQ42_01"));
                MakeReviewLabelVisible(QStringLiteral("TQ42_02"));
            }
        } else if (text == QLatin1String("No")) {
            fNo->setChecked(true);
        }
    }

    void DOBExit()
    {
        const QString text = fDOB->text();
        if (IsDateNull(text))
            return;
        // Stored before the age test, because ClientAge is given just the year end and not the
        // date typed here.
        SetFieldStr(DateOfBirthField, text);
        const TDateTime yearEnd = EncodeDate(2015, 6, 30);
        TDateTime date = 0;
        // Someone born on 01/07/1997 is still 17 on 30/06/2015 and gets the notice. It only
        // informs: the date stays stored and the page can be left.
        if (WEL_06aUnit::ReadDate(text, date) && date < yearEnd && ClientAge(yearEnd) < 18)
            MessageDlg(QStringLiteral("Check if Date of birth is OK. The age is less than 18 years old."),
                       mtInformation, mbOK, 0);
    }

    void ChildFormDestroy()
    {
        // Run once with the final answer, so switching to No and back to Yes passes on Yes alone.
        // An unanswered question is passed as false, just like No.
        if (fResidencyChanged)
            CascadeResidency_Changes(fYes->isChecked());
    }

    TQarnComboBox* fSex = nullptr;
    TQarnComboBox* fTitle = nullptr;
    TQarnComboBox* fResidency = nullptr;
    TTaxCheckBox* fYes = nullptr;
    TTaxCheckBox* fNo = nullptr;
    TTaxEdit* fDOB = nullptr;
    bool fConfirmationAsked = false;
    bool fYesAtShow = false;
    bool fUnansweredAtShow = false;
    bool fResidencyChanged = false;
};

// These four are called by the shell; the combo, name and date handlers are wired in the
// constructor instead.
QARN_REGISTER_SCREEN(WEL_06a, TWelcome06a, QARN_SCREEN_HANDLER(TWelcome06a, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TWelcome06a, FormShow), QARN_SCREEN_HANDLER(TWelcome06a, CheckValid),
                     QARN_SCREEN_HANDLER(TWelcome06a, UserYesNo))
