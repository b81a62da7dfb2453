// Pages 314 and 8208: a prior lodger verifies with a notice of assessment of an earlier
// year (the name as printed, the date of issue and the "Our reference" number), and on a
// match the service issues a Qarn password.
#include "core/FieldCatalogue.h"
#include "screens/online/VerificationForms.h"

#include "Morvik/QarnComboBox.h"
#include "core/DependentFieldCascades.h"
#include "core/FieldStore.h"
#include "core/TaxpayerPredicates.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QDate>

namespace NOA_PriorUnit {

const char* const RefEdits[4] = {"edRefNo1", "edRefNo2", "edRefNo3", "edRefNo4"};
const char* const DateLists[3] = {"DateComboBox1", "MthComboBox1", "YearComboBox1"};

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "InstructionsTextLbl",
     .text = "<s1>Enter the details of a notice of assessment the KVO sent you for an earlier year, exactly as they "
             "are printed on it.\n<s999>Select <bold>Next</bold> to verify your identity."},
    {.kind = TCtl::Text,
     .name = "VerificationInformationTextLbl",
     .text = "Tax file number: <V1>\nDate of birth: <V2>"},
    {.kind = TCtl::Button, .name = "btnChangeDOBTFN", .text = "Change"},
    {.kind = TCtl::Edit,
     .name = "edName",
     .text = "Full name, with title, as on the notice",
     .validChars = "A..Z,a..z,0..9,-, ,'",
     .maxLength = 75},
    {.kind = TCtl::Combo, .name = "DateComboBox1", .text = "Date of issue: day"},
    {.kind = TCtl::Combo, .name = "MthComboBox1", .text = "Month"},
    {.kind = TCtl::Combo, .name = "YearComboBox1", .text = "Year"},
    {.kind = TCtl::Text, .name = "lblReference", .text = "\"Our reference\" number on the notice"},
    {.kind = TCtl::Edit, .name = "edRefNo1", .text = "First group", .validChars = "0..9", .maxLength = 3},
    {.kind = TCtl::Edit, .name = "edRefNo2", .text = "Second group", .validChars = "0..9", .maxLength = 3},
    {.kind = TCtl::Edit, .name = "edRefNo3", .text = "Third group", .validChars = "0..9", .maxLength = 3},
    {.kind = TCtl::Edit, .name = "edRefNo4", .text = "Fourth group", .validChars = "0..9", .maxLength = 4},
};

} // namespace NOA_PriorUnit

class TNOA_Prior : public TVerificationForm {
public:
    explicit TNOA_Prior(QWidget* owner) : TVerificationForm(owner)
    {
        namespace U = NOA_PriorUnit;
        BuildForm(U::Controls);
        BuildForm(MobileRow);
        BuildForm(PhoneRows);
        BuildForm(EmailRows);
        auto* name = Control<TTaxEdit>("edName");
        name->SetCapitaliseWords(true);
        name->SetMandatory(true);
        QStringList days;
        for (int day = 1; day <= 31; ++day)
            days << QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
        List(0)->addItems(days);
        List(1)->addItems({QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                           QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                           QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                           QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")});
        for (int i = 0; i < 3; ++i)
            connect(List(i), &QComboBox::currentIndexChanged, this, [this] { DisplaySeqOrRefPanel(); });
        for (int i = 0; i < 3; ++i) {
            // A full group moves on to the next.
            auto* edit = Control<TTaxEdit>(U::RefEdits[i]);
            auto* next = Control<TTaxEdit>(U::RefEdits[i + 1]);
            connect(edit, &QLineEdit::textEdited, this, [edit, next] {
                if (edit->text().length() >= edit->maxLength())
                    next->setFocus(Qt::OtherFocusReason);
            });
        }
        Control<TTaxEdit>(U::RefEdits[0])->OnEnter = [this](QObject*) { DisplaySeqOrRefPanel(); };
        SetUpEmailPair(true);
        SetUpMobile();
        SetUpChange();
    }

    void ChildFormCreate(QObject*)
    {
        Control<TTextLbl>("InstructionsTextLbl")->SetCurrentSection(1);
        fGivenName.clear();
        SetText("edEmail", QString());
        List(2)->clear();
        List(2)->addItems(NoticeYears());
        for (int i = 0; i < 3; ++i)
            List(i)->SetItemIndex(-1);
    }

    void FormShow(QObject*)
    {
        StartShow();
        LoadEmail();
        if (!VerificationDataExists() || TaxpayerHasVerifiedIdentity()) {
            SetText("edName", NameOnNOA());
            fGivenName = GetFieldStr(GivenNameField);
            SetText("edContactCode", GetFieldStr(DaytimePhoneAreaCodeField));
            SetText("edContactPhone", GetFieldStr(DaytimePhoneNumberField));
        } else {
            // An earlier attempt that was not verified: its details again.
            SetText("edName", GetFieldStr(VerificationGivenNameField));
            fGivenName = GetFieldStr(VerificationGivenNameOnlyField);
            const QString issued = GetFieldStr(VerificationNoticeIssueDateField);
            const QDate date = QDate::fromString(issued, QStringLiteral("dd/MM/yyyy"));
            if (!IsDateNull(issued) && date.isValid()) {
                List(0)->SetItemIndex(date.day() - 1);
                List(1)->SetItemIndex(date.month() - 1);
                List(2)->SetItemIndex(date.year() - 2010);
            }
            for (int i = 0; i < 4; ++i)
                SetText(NOA_PriorUnit::RefEdits[i], GetFieldStr(VerificationNoticeReferenceFirstField + i));
            SetText("edContactCode", GetFieldStr(VerificationAreaCodeField));
            SetText("edContactPhone", GetFieldStr(VerificationPhoneField));
        }
        DisplaySeqOrRefPanel();
    }

    void ChildFormClose(QObject*, TCloseAction&)
    {
        if (!LeavingByNext())
            return;
        for (int i = 0; i < 3; ++i)
            if (List(i)->currentText().isEmpty())
                List(i)->SetItemIndex(-1);
        const TPriorDetails details = Details();
        if (Refused(CheckPrior(details, VerificationCalls().Today())))
            return;
        const int page = FormPage();
        ScreenValid = VerifyAfterChecks(
            SavingOrClosing(), [&details] { ApplyPrior(details); },
            [&details, page] { return VerificationCalls().Register(TNoticeForm::Prior, page, PriorRequest(details)); });
    }

    // The reference groups open once a real date of issue is chosen; a date that does not
    // exist is marked for the check of Next.
    void DisplaySeqOrRefPanel()
    {
        const TPriorDetails details = Details();
        bool editable = false;
        if (details.DateOfIssue().isEmpty())
            editable = false;
        else if (UpdateDateOfIssueMark(details))
            editable = true;
        else
            return;
        for (const char* name : NOA_PriorUnit::RefEdits)
            Control<TTaxEdit>(name)->DoSetReadOnly(!editable, false);
    }

private:
    TQarnComboBox* List(int i) const { return Control<TQarnComboBox>(NOA_PriorUnit::DateLists[i]); }

    int Chosen(int i) const
    {
        const TQarnComboBox* list = List(i);
        return list->currentText().isEmpty() || list->currentIndex() < 0 ? 0 : list->currentIndex() + 1;
    }

    TPriorDetails Details() const
    {
        TPriorDetails d;
        d.FullName = Text("edName");
        d.GivenName = fGivenName;
        d.Day = Chosen(0);
        d.Month = Chosen(1);
        d.Year = Chosen(2) ? 2009 + Chosen(2) : 0;
        for (int i = 0; i < 4; ++i)
            d.Ref[i] = Text(NOA_PriorUnit::RefEdits[i]);
        ReadContact(d);
        return d;
    }

    QString fGivenName;
};

QARN_REGISTER_SCREEN(NOA_Prior, TNOA_Prior, QARN_SCREEN_HANDLER(TNOA_Prior, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TNOA_Prior, FormShow), QARN_SCREEN_HANDLER(TNOA_Prior, UserYesNo),
                     QARN_SCREEN_HANDLER(TNOA_Prior, ChildFormClose), QARN_SCREEN_HANDLER(TNOA_Prior, PrevClicked))
