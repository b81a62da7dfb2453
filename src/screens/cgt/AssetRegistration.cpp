/*
 * Runs the registration page that the capital gains asset sections share, with the differences
 * supplied by TRegistrationSettings and virtual hooks. The constructor builds the controls,
 * FormCreate has the host open the worksheet and FormShow records the visit. Next goes through
 * UserYesNo and leaving through CheckValid; both judge the same Input() snapshot, but with
 * different rules. CGTWorksheetLeftFrom and ReturnFromCGTWsheet on the host carry the open
 * worksheet's number from one visit to the next.
 */
#include "screens/cgt/AssetRegistration.h"

#include "Morvik/QarnComboBox.h"
#include "Morvik/Textlbl.h"
#include "cgt/CGTSectionPages.h"
#include "cgt/CGT_Common.h"
#include "core/WorksheetStore.h"
#include "shell/InterviewForm.h"


namespace AssetRegistrationUnit {

// The names are the keys by which Control<> finds each control, so a rename must be made in the
// accessors and the constructor too. AcqLbl and DepnAssetsLbl start empty and get their text from
// the settings.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblSection", .text = "<bold>Section 1 – Registration</bold>"},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "Registered asset type: ", .box = tlkDirection},
    {.kind = TCtl::Text,
     .name = "lblDescription",
     .text = "Enter a description of the asset or event, choose its type and enter the date you acquired it."},
    {.kind = TCtl::Edit,
     .name = "DescEdit",
     .tag = 710,
     .field = dtString,
     .text = "Description",
     .validChars = "A..Z,a..z,0..9, ,&,',/,-,(,)",
     .maxLength = 40},
    {.kind = TCtl::Combo, .name = "TypeTexTTaxComboBox", .tag = 714, .field = dtSmallStr, .text = "Asset/Event type"},
    {.kind = TCtl::Text, .name = "AcqLbl", .text = ""},
    {.kind = TCtl::Edit,
     .name = "DateofAcqEdit",
     .tag = 726,
     .field = dtSmallStr,
     .text = "Date of acquisition",
     .numeric = ntDate},
    {.kind = TCtl::Text, .name = "DepnAssetsLbl", .text = ""},
};

} // namespace AssetRegistrationUnit

TCGTRegistration::TCGTRegistration(QWidget* owner, const TRegistrationSettings& settings,
                                   std::span<const TControlDef> extra)
    : TQuestionScreen(owner), fSettings(settings)
{
    using namespace AssetRegistrationUnit;
    BuildForm(Controls);
    if (!extra.empty())
        BuildForm(extra);
    TypeBox()->SetMaxLength(2);
    // Empty slots are skipped, so an item's index counts the filled slots before it. defaultType
    // is such an index, not a position in typeItems.
    for (const char* item : fSettings.typeItems)
        if (item && *item)
            TypeBox()->addItem(QLatin1String(item));
    // A Qt combo box selects its first item when that is added. The asset must start untyped, as
    // DescEditExit fills in a type only while the index is below 0.
    TypeBox()->setCurrentIndex(-1);
    TypeBox()->setFixedWidth(360);
    Control<TTextLbl>("TextLbl2")->FMSetText({QLatin1String(CGTSectionBanner(fSettings.kind))});
    Control<TTextLbl>("AcqLbl")->FMSetText({QLatin1String(fSettings.dateQuestion)});
    auto* note = Control<TTextLbl>("DepnAssetsLbl");
    // The settings' texts are dereferenced without a null test, so "none" has to be an empty
    // string. Each line break in the note starts a new line of the label.
    if (*fSettings.note)
        note->FMSetText(QString::fromLatin1(fSettings.note).split(QLatin1Char('\n')));
    else
        note->hide();
    // The description is also the record's title in the worksheet list.
    DescEdit()->SetCapitaliseWords(true);
    DescEdit()->OnExit = [this](QObject*) { DescEditExit(); };
}

TQarnComboBox* TCGTRegistration::TypeBox() const
{
    return Control<TQarnComboBox>("TypeTexTTaxComboBox");
}
TTaxEdit* TCGTRegistration::DescEdit() const
{
    return Control<TTaxEdit>("DescEdit");
}
TTaxEdit* TCGTRegistration::DateEdit() const
{
    return Control<TTaxEdit>("DateofAcqEdit");
}

void TCGTRegistration::FormCreate(QObject*)
{
    TInterviewForm* host = Host();
    if (!host)
        return;
    host->CGTWorksheet = int16_t(fSettings.kind);
    // The flag is set by UserYesNo, together with the number of the worksheet it left. Coming back
    // through the sections thus reopens that worksheet. FormShow may clear the flag, so it has to
    // be read here first.
    if (host->ReturnFromCGTWsheet)
        host->PrepareSpecificWorksheet(int16_t(fSettings.kind), int16_t(host->CGTWorksheetLeftFrom), true, true);
    else
        host->PrepareWorksheet(int16_t(fSettings.kind));
}

void TCGTRegistration::FormShow(QObject*)
{
    AddToCGTEventNavigated(CGTEventValueName(fSettings.event));
    // Runs before the flag is cleared, so an override can still see whether the user is coming
    // back.
    ShowExtras();
    if (Host() && fSettings.showEndsWalk)
        Host()->ReturnFromCGTWsheet = false;
}

void TCGTRegistration::DescEditExit()
{
    // A description of blanks is none.
    const int type = fSettings.defaultType;
    // A type already chosen is kept. The count test makes sure that the item exists: defaultType 1
    // needs at least two items, and -1 turns the default off.
    if (!DescEdit()->text().trimmed().isEmpty() && TypeBox()->currentIndex() < 0 && type >= 0 &&
        TypeBox()->count() > type)
        TypeBox()->setCurrentIndex(type);
}

TAssetRegistrationInput TCGTRegistration::Input() const
{
    TAssetRegistrationInput input;
    input.description = DescEdit()->text();
    input.assetType = TypeBox()->ValueToStore();
    input.acquired = DateEdit()->text();
    // isHidden() is true only for a control hidden on purpose. isVisible() would also be false
    // while the page itself isn't showing, and the date would then count as not asked.
    input.dateShown = !DateEdit()->isHidden();
    input.askListed = AsksListed();
    input.listedAnswered = ListedAnswered();
    // Comes last so that a member can replace the common values as well as add its own.
    CompleteInput(input);
    return input;
}

bool TCGTRegistration::CheckNext()
{
    SetYesNoHandler(&TCGTRegistration::UserYesNo);
    if (RegistrationNeedsDescription(Input())) {
        ShowMessage(NeedsWorksheetMessage);
        DescEdit()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void TCGTRegistration::UserYesNo(QObject*)
{
    // BeforeNext comes first so that what it changes is seen by the check. DescribedOffset is
    // called only once the check has passed, but also when the description is blank and its result
    // goes unused.
    BeforeNext();
    if (!CheckNext())
        return;
    const int offset = DescribedOffset();
    if (TInterviewForm* host = Host()) {
        host->CGTWorksheetLeftFrom = OpenWorksheetNo;
        host->ReturnFromCGTWsheet = true;
    }
    // A description of blanks is none, here as in the checks.
    SetTarget(fSettings.page + (DescEdit()->text().trimmed().isEmpty() ? fSettings.emptyOffset : offset));
}

void TCGTRegistration::CheckValid(QObject*, TCloseAction&)
{
    // Set afresh on each attempt to leave, so that the result of an earlier one doesn't carry
    // over.
    ScreenValid = true;
    const auto problem = CheckRegistration(Input());
    if (problem) {
        // The description is the focus unless the problem names another control. ListedYes() and
        // AustraliaYes() return null here, so a member whose checks can name them must override
        // them.
        QWidget* focus = DescEdit();
        switch (problem->focus) {
        case TRegistrationFocus::Date:
            focus = DateEdit();
            break;
        case TRegistrationFocus::Type:
            focus = TypeBox();
            break;
        case TRegistrationFocus::ListedYes:
            focus = ListedYes();
            break;
        case TRegistrationFocus::AustraliaYes:
            focus = AustraliaYes();
            break;
        case TRegistrationFocus::Description:
            break;
        }
        RefuseLeave(problem->message, focus);
    }
    SetYesNoHandler(&TCGTRegistration::UserYesNo);
}
