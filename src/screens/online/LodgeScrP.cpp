// Page 8219: the lodgment receipt, with the printed confirmation.
#include "screens/common/AgencyAddress.h"
#include "screens/common/QuestionScreen.h"
#include "screens/common/ReportPrinting.h"

#include "core/FieldStore.h"
#include "reports/ReportDataBits.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QPushButton>

namespace LodgeScrPUnit {

// Shows the receipt from values already held in fields and prints it on request. The details label
// holds numbered tags, and a callback set in the constructor turns each tag into the field's text
// when the label is drawn up. The print button gets the focus after the show, and the host's
// button leads to page 8220. The class itself writes no field, so the receipt values must be
// stored before the page is built.
constexpr int NextPage = 8220;

const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "TextLbl1", .text = "<AL>Your lodgment has been successful.<.>"},
    {.kind = TCtl::Text, .name = "TextLbl2", .text = "The lodgment confirmation details are as follows:"},
    {.kind = TCtl::Text,
     .name = "lodgementConfirmationDetailsTextLbl",
     .text = "<AR;X230>Family name:<AL;X260><V7>\n"
             "<AR;X230>Given name:<AL;X260><V8>\n"
             "<AR;X230>Your lodgment reference number is:<AL;X260>Qarn <V1479>\n"
             "<AR;X230>The lodgment date is:<AL;X260><V1478>\n"
             "<AR;X230>The lodgment time is:<AL;X260><V1490>"},
    {.kind = TCtl::Button, .name = "btnPrint", .text = "&Print"},
    {.kind = TCtl::Text,
     .name = "InformationTextLbl",
     .text = "Write down or print these details and keep them with your records. Your tax return file is now "
             "locked: it cannot be changed."},
    {.kind = TCtl::Text,
     .name = "AttentionTextLbl",
     .text = "Your tax return will show in the KVO's progress-of-return tool 24 to 48 hours after lodgment.",
     .box = tlkAttention},
    {.kind = TCtl::Text, .name = "lblProcessingTime"},
};

} // namespace LodgeScrPUnit

class TLodgeScrP : public TQuestionScreen {
public:
    explicit TLodgeScrP(QWidget* owner) : TQuestionScreen(owner)
    {
        BuildForm(LodgeScrPUnit::Controls);
        auto* details = Control<TTextLbl>("lodgementConfirmationDetailsTextLbl");
        // The callback can be set only once BuildForm has made the label, by which time the label
        // already has its text. Refresh then makes it work through the tags again with the
        // callback in place.
        details->OnScreenTag = [](TTextLbl*, int tag) { return lodgementConfirmationDetailsTextLblScreenTag(tag); };
        details->Refresh();
        const QString online = AgencyLink(
            AgencyAddress(QStringLiteral("OnlineServicesAddress"), QStringLiteral("https://www.kvo.gov.au/online")),
            QStringLiteral("online services"));
        // The link is joined in as ready markup, while the two date tags in the second line stay
        // in the text for the label to fill in.
        Control<TTextLbl>("lblProcessingTime")->FMSetText(
            {QStringLiteral("Most returns lodged online are processed within two weeks. You can check the progress of "
                            "your return through ") +
                 online + QStringLiteral("."),
             QStringLiteral("Tax you owe is payable by <@DateTaxPayable>; returns are accepted until "
                            "<@LatestDateLodgementWillBeAccepted>."),
             QStringLiteral("Your notice of assessment will arrive in your myGov inbox.")});
        OnClick("btnPrint", [this] { btnPrintClick(); });
    }

    void ChildFormCreate(QObject*) { Control<TTextLbl>("InformationTextLbl")->SetCurrentSection(1); }

    void ChildFormShow(QObject*)
    {
        SetYesNoHandler(&TLodgeScrP::ChildFormYesNoClick);
    }

    // With the focus on Print, the space bar starts the printing straight away.
    void AfterFormShow(QObject*) { Control<QPushButton>("btnPrint")->setFocus(Qt::OtherFocusReason); }

    void ChildFormYesNoClick(QObject*) { SetTarget(LodgeScrPUnit::NextPage); }

    void btnPrintClick()
    {
        auto* button = Control<QPushButton>("btnPrint");
        // Off while the report is made, so a second click cannot start another print. The scope
        // guard switches it on again on every way out, an exception included.
        button->setEnabled(false);
        const auto enable = qScopeGuard([button] { button->setEnabled(true); });
        ReportPrinting().PrintReport(QStringLiteral("LodgementConfirmation"), rdAllData);
    }

    // The tag number is used as the field number: tag 1479 gives the text of field 1479. Escaping
    // keeps a character such as "<" in a name from being read as markup.
    static QString lodgementConfirmationDetailsTextLblScreenTag(int tag)
    {
        return TTextLbl::EscapeMarkup(GetFieldAll(tag));
    }
};

QARN_REGISTER_SCREEN(LodgeScrP, TLodgeScrP, QARN_SCREEN_HANDLER(TLodgeScrP, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TLodgeScrP, ChildFormShow), QARN_SCREEN_HANDLER(TLodgeScrP, AfterFormShow))
