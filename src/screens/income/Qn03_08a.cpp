// Page 702: the worksheet of one employment termination payment (kind 1684), chosen or
// created in the existing-worksheets navigator. A worksheet with any data must be
// complete; a blank ETP code is queried once per visit, code T is not this item's.
#include "screens/common/QuestionScreen.h"
#include "screens/common/StoredWorksheets.h"

#include "Morvik/MorvikInterfaces.h"
#include "Morvik/QarnComboBox.h"
#include "QarnFramework/Common/StrProc.h"
#include "core/Globals.h"
#include "core/ReviewLabels.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QDate>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace Qn03_08aUnit {

constexpr int ETPKind = 1684;
constexpr int TitleField = 710;
constexpr int TaxWithheldField = 711;
constexpr int TaxableField = 712;
constexpr int ABNField = 720;
constexpr int TaxFreeField = 721;
constexpr int PrefillRecordField = 726;
constexpr int SeveralFromOnePayerField = 2951;

const QString PrefillPrefix = QStringLiteral("(PRE-FILL) ");
const QString ItemMarker = QStringLiteral("TQ03_08");
const QString DataMarker = QStringLiteral("TQ03_08a|");

enum TETPLabel { PayersName, PayersABN, DateOfPayment, TaxableComponent, TaxFreeComponent, TotalTaxWithheld };
const char* const ETPLabelNames[] = {"PayersName",       "PayersABN",        "DateOfPayment",
                                     "TaxableComponent", "TaxFreeComponent", "TotalTaxWithheld"};

const char* const Amount = "0..9";

const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "stxVIWarning",
     .text = "Vision impaired users may require assistance with completing this screen."},
    {.kind = TCtl::Text,
     .name = "lblIntro",
     .text = "Show the details as they appear on your PAYG payment summary \u2013 employment termination payment.\n"
             "Each employment termination payment (ETP) requires a separate worksheet.\nUse the Existing worksheets "
             "navigator to create a new worksheet or review an existing worksheet.\nFor a foreign ETP without a "
             "payment summary, use the additional information (Tools, Additional information)."},
    {.kind = TCtl::Text, .name = "lblPayer", .text = "<bold>Payer details</bold>"},
    {.kind = TCtl::Edit,
     .name = "PayersNameEdit",
     .tag = 725,
     .field = dtString,
     .text = "Payer's name",
     .validChars = "A..Z,a..z,0..9, ,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?,/",
     .maxLength = 76},
    {.kind = TCtl::Edit,
     .name = "PayersABNEdit",
     .tag = ABNField,
     .field = dtString,
     .text = "Payer's Australian business number",
     .maxLength = 11,
     .numeric = ntABN},
    {.kind = TCtl::Text, .name = "lblPayment", .text = "<bold>Payment details</bold>"},
    {.kind = TCtl::Edit,
     .name = "DateOfPaymentEdit",
     .tag = 717,
     .field = dtString,
     .text = "Date of payment",
     .validChars = "0..9,/",
     .maxLength = 10,
     .numeric = ntDate},
    {.kind = TCtl::Combo,
     .name = "cbxETPCode",
     .tag = 722,
     .field = dtString,
     .text = "Employment termination payment (ETP) code"},
    {.kind = TCtl::Edit,
     .name = "TaxableComponentEdit",
     .tag = TaxableField,
     .field = dtCurrency,
     .text = "Taxable component",
     .validChars = Amount,
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "TaxFreeComponentEdit",
     .tag = TaxFreeField,
     .field = dtCurrency,
     .text = "Tax free component",
     .validChars = Amount,
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Edit,
     .name = "TotalTaxWithheldEdit",
     .tag = TaxWithheldField,
     .field = dtCurrency,
     .text = "Total tax withheld",
     .validChars = Amount,
     .maxLength = 8,
     .numeric = ntCurrency},
    {.kind = TCtl::Text,
     .name = "lblCodeNote",
     .text = "The ETP code is shown on your payment summary. If it is not, the help explains which code to choose."},
    {.kind = TCtl::Text,
     .name = "MultipleETPWarning",
     .text = "Multiple employment termination payment summaries from the same payer have been pre-filled. Review the "
             "pre-filled data in each worksheet, in the 'existing worksheets' navigator on the left hand side of the "
             "screen, and if you have any questions contact your payer.",
     .box = tlkAttention},
};

const QString OutOfYear = QStringLiteral(
    "The date of payment must be within the current financial year. Check the date you have entered. If the date shown "
    "on your PAYG payment summary - employment termination payment is not within this current financial year, you "
    "should check with the payer to determine the correct date.");
const QString CodeT = QStringLiteral(
    "If the ETP code is 'T' you are not required to declare this income on your tax return. This income must be shown "
    "in a Trust tax return. This worksheet is not required. Select 'Delete' at the bottom of the Existing worksheets "
    "navigator.");
const QString NoCode = QStringLiteral(
    "An employment termination payment (ETP) code is not present. Check your PAYG payment summary - employment "
    "termination payment.\n\rIf you do not know your ETP code, select 'Help'.");
constexpr int CodeHelpTopic = 960;

} // namespace Qn03_08aUnit

class TQ03_08a : public TQuestionScreen {
public:
    explicit TQ03_08a(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace Qn03_08aUnit;
        BuildForm(Controls);
        Code()->addItems({"R", "O", "S", "P", "D", "B", "N", "T"});
        Code()->setCurrentIndex(-1);
        FindTaxEditControl(PayersName)->OnExit = [this](QObject*) { PayersNameEditExit(); };
    }

    void FormCreate(QObject*)
    {
        if (Host())
            Host()->PrepareWorksheet(Qn03_08aUnit::ETPKind);
    }

    void FormShow(QObject*)
    {
        using namespace Qn03_08aUnit;
        fWorksheetErrorShown = false;
        Control<TTextLbl>("stxVIWarning")->setVisible(VisionImpairedActive);
        if (!GetFieldStr(TitleField).trimmed().isEmpty())
            ShowZero();
        if (IsNotNULL(PrefillRecordField)) {
            RemoveDataReviewLabelVisible(DataMarker + GetFieldStr(PrefillRecordField));
            if (!RemoveReviewLabel()) {
                RemoveReviewLabelVisible(ItemMarker);
                SetDefaultReviewLabelVisibility(false);
            }
        }
        if (QLabel* caption = CaptionOf(FindTaxEditControl(TaxFreeComponent)))
            caption->setEnabled(false);
        if (FieldChecked(SeveralFromOnePayerField))
            CheckForDuplicateABN();
        Control<TTextLbl>("MultipleETPWarning")->setVisible(FieldChecked(SeveralFromOnePayerField));
    }

    void UserYesNo(QObject*)
    {
        using namespace Qn03_08aUnit;
        const QString before = DataMarker + QStringLiteral("prefilled before");
        if (DisplayDataReviewLabel(before)) {
            RemoveDataReviewLabelVisible(before);
            RemoveReviewLabelVisible(ItemMarker);
            SetDefaultReviewLabelVisibility(false);
        }
        SetTarget(NextScreen);
    }

    // Next and Back alike.
    void CheckValid(QObject*, TCloseAction&)
    {
        using namespace Qn03_08aUnit;
        ScreenValid = true;
        SetYesNoHandler(&TQ03_08a::UserYesNo);
        bool any = false;
        for (int label = PayersName; label <= TotalTaxWithheld; ++label)
            any = any || IsLabelDefined(TETPLabel(label));
        if (!any)
            return;
        const auto refuse = [this](const QString& message, QWidget* focus) {
            RefuseLeave(message, focus);
        };
        if (!IsLabelDefined(PayersName))
            return refuse(QStringLiteral("You must enter the payer name as shown on your payment summary."),
                          FindTaxEditControl(PayersName));
        TTaxEdit* abn = FindTaxEditControl(PayersABN);
        if (!IsLabelDefined(PayersABN))
            return refuse(QStringLiteral("You must enter your payer's Australian business number as shown on your "
                                         "payment summary."),
                          abn);
        if (!ValidABNNo(abn->text(), false, true))
            return refuse(QStringLiteral("Invalid Australian business number (ABN)"), abn);
        TTaxEdit* date = FindTaxEditControl(DateOfPayment);
        if (!IsLabelDefined(DateOfPayment))
            return refuse(QStringLiteral("You must enter the date of payment as shown on your payment summary."), date);
        const QDate paid = QDate::fromString(date->text().trimmed(), QStringLiteral("d/M/yyyy"));
        if (!paid.isValid() || paid < QDate(2014, 7, 1) || paid > QDate(2015, 6, 30))
            return refuse(OutOfYear, date);
        if (!IsLabelDefined(TaxableComponent))
            return refuse(QStringLiteral("You must enter the taxable component as shown on your payment summary."),
                          FindTaxEditControl(TaxableComponent));
        if (!IsLabelDefined(TotalTaxWithheld))
            return refuse(QStringLiteral("You must enter the total tax withheld. If no tax was withheld, enter '0'. "),
                          FindTaxEditControl(TotalTaxWithheld));
        const QString code = Code()->Text().trimmed();
        if (code == QLatin1String("T"))
            return refuse(CodeT, NavigatorDelete());
        if (code.isEmpty() && !fWorksheetErrorShown) {
            ScreenValid = false;
            qarnMessageDlg(NoCode, mtWarning, mbOK | mbHelp, CodeHelpTopic, QarnCaption);
            Code()->SetText(QString());
            Code()->setFocus(Qt::OtherFocusReason);
            fWorksheetErrorShown = true;
        }
    }

private:
    TQarnComboBox* Code() const { return Control<TQarnComboBox>("cbxETPCode"); }

    static QString GenerateControlName(Qn03_08aUnit::TETPLabel label)
    {
        return QString::fromLatin1(Qn03_08aUnit::ETPLabelNames[label]) + QStringLiteral("Edit");
    }
    TTaxEdit* FindTaxEditControl(Qn03_08aUnit::TETPLabel label) const
    {
        return findChild<TTaxEdit*>(GenerateControlName(label));
    }
    // The edit holds text other than blanks.
    bool IsLabelDefined(Qn03_08aUnit::TETPLabel label) const
    {
        const TTaxEdit* edit = FindTaxEditControl(label);
        return edit && !edit->text().trimmed().isEmpty();
    }

    QLabel* CaptionOf(QWidget* control) const
    {
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->buddy() == control)
                return label;
        }
        return nullptr;
    }

    // The navigator's Delete button; the screen itself when there is no navigator.
    QWidget* NavigatorDelete() const
    {
        QWidget* button = window() ? window()->findChild<QPushButton*>(QStringLiteral("bDelete")) : nullptr;
        return button ? button : const_cast<TQ03_08a*>(this);
    }

    // An entered zero shows as "0".
    void ShowZero()
    {
        using namespace Qn03_08aUnit;
        for (const TETPLabel label : {TaxableComponent, TaxFreeComponent, TotalTaxWithheld}) {
            TTaxEdit* edit = FindTaxEditControl(label);
            const int field = ControlTag(edit);
            if (IsNotNULL(field) && IsZero(field, false))
                edit->setText(QStringLiteral("0"));
        }
    }

    // True while some stored pre-filled worksheet still shows its data review marker.
    static bool RemoveReviewLabel()
    {
        using namespace Qn03_08aUnit;
        for (int number = 1; number <= StoredWorksheetCount(ETPKind); ++number) {
            const QString record = StoredWorksheetText(ETPKind, number, PrefillRecordField);
            if (!record.isEmpty() && DisplayDataReviewLabel(DataMarker + record))
                return true;
        }
        return false;
    }

    // Field 2951 stays ticked only while two stored worksheets share a payer's ABN.
    static void CheckForDuplicateABN()
    {
        using namespace Qn03_08aUnit;
        QStringList seen;
        for (int number = 1; number <= StoredWorksheetCount(ETPKind); ++number) {
            const QString abn = StoredWorksheetText(ETPKind, number, ABNField).remove(QLatin1Char(' '));
            if (abn.isEmpty())
                continue;
            if (seen.contains(abn))
                return;
            seen.append(abn);
        }
        SetFieldUnchecked(SeveralFromOnePayerField);
    }

    void PayersNameEditExit()
    {
        using namespace Qn03_08aUnit;
        const QString name = FindTaxEditControl(PayersName)->text();
        SetFieldStr(TitleField, IsNotNULL(PrefillRecordField) ? PrefillPrefix + name : name);
    }

    bool fWorksheetErrorShown = false;
};

QARN_REGISTER_SCREEN(Qn03_08a, TQ03_08a, QARN_SCREEN_HANDLER(TQ03_08a, FormCreate),
                     QARN_SCREEN_HANDLER(TQ03_08a, FormShow), QARN_SCREEN_HANDLER(TQ03_08a, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ03_08a, CheckValid))
