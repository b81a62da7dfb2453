// Page 2001: the entry question of item 18, with what the agency's pre-fill reported
// about share disposals, property sales and class rulings. Yes goes to the method
// choice; No empties the module (keeping the managed-fund amounts) and asks about
// unapplied losses. Downloaded texts are escaped before they join the markup, so a
// company name can never become a link, field reference or variable.
#include "screens/common/QuestionScreen.h"

#include "screens/common/AgencyAddress.h"
#include "screens/common/PrefillSegments.h"

#include "Morvik/Textlbl.h"
#include "cgt/CGT_Common.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/ItemPredicates.h"
#include "core/ReviewLabels.h"
#include "shell/ScreenClasses.h"

#include <QtCore/QDate>
#include <QtCore/QPointer>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace QnCGT_01Unit {

// Page numbers that UserYesNo passes to SetTarget, followed by the numbers of the stored fields
// this screen reads or resets.
constexpr int MethodPage = 2004;
constexpr int UnappliedLossesPage = 2121;
constexpr int MFDeletedReviewField = 3038;
constexpr int Method2UnderWayField = 2668;
constexpr int MFDownloadedReviewField = 3032;
constexpr int ShownOnceField = 2462;
constexpr int ShareDisposalsField = 2851;
constexpr int PropertySalesField = 2396;
constexpr int ClassRulingsField = 2402;
// ShowShareDisposals takes at most this many items. The heading it builds spells out "20
// transactions" as text, so a change here needs the same change there.
constexpr int MaxDisposals = 20;
// A run-time label: the box's width less this, and at least this high.
constexpr int LabelWidthMargin = 48;
constexpr int LabelMinHeight = 57;

// Each Setting/Default pair goes to AgencyAddress together, and the address that comes back
// becomes the target of an AgencyLink.
const QString BuybackSetting = QStringLiteral("CGTShareBuybackAddress");
const QString BuybackDefault = QStringLiteral("https://www.kvo.gov.au/sharebuybacks");
const QString CapitalGainsSetting = QStringLiteral("CGTEventsAddress");
const QString CapitalGainsDefault = QStringLiteral("https://www.kvo.gov.au/capitalgains");

// ShowInstructions splits this at each "\n" and hands FMSetText one list entry per paragraph, so a
// line break here is part of the layout. The adjacent literals without "\n" join into one
// paragraph.
const char* const InstructionsFull =
    "<bold>Capital gains</bold>\n"
    "A capital gains tax event happens when you sell or give away an asset such as shares, units, real estate or "
    "collectables, or when something else happens to it (it is lost, destroyed or its rights end). A trust or "
    "managed fund may also have distributed a capital gain to you.\n"
    "If you enter the managed fund distributions in the <bold>Managed funds</bold> section, <@qarn> includes their "
    "capital gains at this item for you.\n"
    "<bold>During the year, did you have a capital gains tax event, or receive a distribution of a capital gain "
    "from a trust or managed fund?</bold>";
// Used when capital gains were already entered at managed funds: the question then drops the trust
// and fund distributions, which lblManagedFunds covers instead.
const char* const InstructionsShort =
    "<bold>Capital gains</bold>\n"
    "A capital gains tax event happens when you sell or give away an asset such as shares, units, real estate or "
    "collectables, or when something else happens to it.\n"
    "<bold>During the year, did you have a capital gains tax event?</bold>";

// The names are lookup keys for Control<TTextLbl>() in the constructor and ShowInstructions, so a
// rename must be made in both places. The two controls with empty text get their wording from
// ShowInstructions while the screen is being built.
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblVisionImpaired",
     .text = "Vision impaired users may require assistance with completing this section."},
    {.kind = TCtl::Text, .name = "lblInstructions", .text = ""},
    {.kind = TCtl::Text, .name = "lblManagedFunds", .text = "", .box = tlkAttention},
};

const QString ManagedFundsText = QStringLiteral(
    "<@QarnCapitalized> has detected that you have previously entered capital gains in the <T1>Managed Funds<T0> "
    "section. You do not need to re-enter those details at this item as <@qarn> will automatically include them "
    "at item <T1>18<T0> on your tax return.<.>");

// The first n characters of a downloaded value, shown as it is.
QString Cut(const TPrefillSegmentItem& item, const char* name, int n)
{
    // Cutting comes before escaping, so n counts characters of the downloaded value and the cut
    // can't land inside an escape sequence. A value shorter than n is kept whole.
    return TTextLbl::EscapeMarkup(item.value(QLatin1String(name)).left(n));
}

QString DateOnly(const QString& value)
{
    // Only the first ten characters are parsed, which drops a time part: "2015-03-09T00:00:00"
    // gives "09/03/2015". Text that isn't a valid ISO date is still shown, limited to those ten
    // characters and escaped.
    const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : TTextLbl::EscapeMarkup(value.left(10));
}

// Builds one disposal as a single markup string: six rows 17 units apart (Y0 to Y85), captions at
// X0 and values at X170. The company name has to stay first, because ShowShareDisposals sorts
// these finished strings.
QString DisposalLine(const TPrefillSegmentItem& item)
{
    return QStringLiteral("<S9;T1;Y0;X0>Company name<.><S9;X170>") + Cut(item, "IssuerName", 50) +
           QStringLiteral("<S9;T1;Y17;X0>ASX code<.><S9;Y17;X170>") + Cut(item, "ASXCode", 10) +
           QStringLiteral("<S9;T1;Y34;X0>HIN/SRN<.><S9;Y34;X170>") + Cut(item, "AccountHoldingTypeOrNumber", 19) +
           QStringLiteral("<S9;T1;Y51;X0>Date of sale<.><S9;Y51;X170>") +
           DateOnly(item.value(QStringLiteral("DateSharesDisposed"))) +
           QStringLiteral("<S9;T1;Y68;X0>Number of shares sold<.><S9;Y68;X170>") +
           Cut(item, "QuantityOfSharesDisposed", 11) +
           QStringLiteral("<S9;T1;Y85;X0>Number of investors<.><S9;Y85;X170>") + Cut(item, "NumberOfInvestors", 2);
}

// "A", "A and B", "A, B and C".
QString JoinNames(const QStringList& names)
{
    // value(0) returns an empty string for an empty list, so no names is as valid an input as one
    // name.
    if (names.size() <= 1)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

} // namespace QnCGT_01Unit

// The constructor builds the whole screen, pre-fill blocks included; the two public methods are
// the handlers registered at the end of the file. The pre-fill blocks share fBox, and AddLabel is
// the one place that puts labels into it.
class TQCGT_01 : public TQuestionScreen {
public:
    explicit TQCGT_01(QWidget* owner) : TQuestionScreen(owner)
    {
        using namespace QnCGT_01Unit;
        if (!FieldChecked(MFDownloadedReviewField))
            RemoveReviewLabelVisible(QStringLiteral("TQCGT_01"));
        // Must run before the code below, which uses the form's grid layout and finds the controls
        // by name.
        BuildForm(Controls);
        fBox = new QWidget(this);
        fBox->setObjectName(QStringLiteral("pnlPrefill"));
        fBox->setMinimumWidth(600);
        auto* boxLayout = new QVBoxLayout(fBox);
        boxLayout->setContentsMargins(0, 20, LabelWidthMargin, 0);
        boxLayout->setSpacing(4);
        // The box starts hidden and AddLabel shows it, so with no pre-fill to report it takes up
        // no visible space.
        fBox->hide();
        auto* grid = qobject_cast<QGridLayout*>(layout());
        int row = grid->rowCount();
        // If the form's last row is the stretching one, the box takes that row over and the
        // stretch moves below it. With 5 rows and a stretch on row 4, the box goes to row 4 and
        // row 5 stretches; without that stretch the box goes to row 5 and row 6 stretches. The box
        // thus sits directly under the controls instead of being pushed to the bottom.
        if (row > 0 && grid->rowStretch(row - 1) > 0)
            grid->setRowStretch(--row, 0);
        grid->addWidget(fBox, row, 0, 1, 3);
        grid->setRowStretch(row + 1, 1);

        ShowInstructions();
        fCounter = 0;
        Control<TTextLbl>("lblVisionImpaired")->setVisible(VisionImpairedActive);
        // Each of these three calls appends to the same box, so their order is the order of the
        // blocks on screen and, for vision impaired users, of the tab chain between the labels.
        ShowShareDisposals();
        ShowPropertySales();
        ShowClassRulings();
        SetFieldUnchecked(ShownOnceField);
    }

    // Handles the answer: both branches store their changes and set the target page before the
    // shared ShowPage call at the end.
    void UserYesNo(QObject* sender)
    {
        using namespace QnCGT_01Unit;
        if (IsYes(sender)) {
            SetCGTEventOccurred(true);
            SetTarget(MethodPage);
        } else {
            // These two fields are reset separately, ahead of the clearing call that spares the
            // managed-fund amounts.
            ClearField(MFDeletedReviewField);
            SetFieldUnchecked(Method2UnderWayField);
            ClearCGTKeepManagedFunds();
            SetTarget(UnappliedLossesPage);
        }
        ShowPage();
    }

    void AfterFormShow(QObject*)
    {
        for (const QPointer<TTextLbl>& label : fLabels)
            if (label)
                label->Refresh();
        // A screen reader reads the screen top to bottom: the tab order follows the
        // laid-out positions of the direct children.
        if (VisionImpairedActive) {
            // Labels inside fBox are not direct children of the screen, so they are absent from
            // this list; AddLabel has already chained them to one another.
            QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            // Positions count only once the form is laid out, which is why this happens here and
            // not in the constructor. The stable sort leaves controls with the same y in their
            // existing child order.
            std::stable_sort(children.begin(), children.end(),
                             [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
            for (qsizetype i = 1; i < children.size(); ++i)
                QWidget::setTabOrder(children[i - 1], children[i]);
        }
    }

private:
    void ShowInstructions()
    {
        using namespace QnCGT_01Unit;
        auto* instructions = Control<TTextLbl>("lblInstructions");
        auto* managedFunds = Control<TTextLbl>("lblManagedFunds");
        // Chooses the wording and the notice together: the short question comes with the managed
        // funds notice, the full one without it. In the second case the notice is also taken out
        // of the tab order.
        if (IsCGTDataEnteredAtManagedFunds()) {
            instructions->FMSetText(QString::fromLatin1(InstructionsShort).split(QLatin1Char('\n')));
            managedFunds->FMSetText({ManagedFundsText});
        } else {
            instructions->FMSetText(QString::fromLatin1(InstructionsFull).split(QLatin1Char('\n')));
            managedFunds->hide();
            managedFunds->SetTabStop(false);
        }
    }

    // A label under the last one in the box of pre-fill blocks; "\n" starts a paragraph.
    TTextLbl* AddLabel(const QString& text)
    {
        using namespace QnCGT_01Unit;
        // Repeated for every label, which is harmless once the box is visible.
        fBox->show();
        auto* label = new TTextLbl(fBox);
        // The counter makes object names unique within the screen across all three blocks:
        // TempLabel0, TempLabel1 and so on.
        label->setObjectName(QStringLiteral("TempLabel%1").arg(fCounter++));
        label->setMinimumHeight(LabelMinHeight);
        label->SetCalculateHeight(true);
        // Whatever number the label passes to this callback, the answer is an empty string.
        label->OnScreenTag = [](TTextLbl*, int) { return QString(); };
        if (VisionImpairedActive) {
            label->SetMode(tlmVisionImpaired);
            label->SetTabStop(true);
            // Links the new label after the previous one, even when that one belongs to an earlier
            // block. The first label has no predecessor, and the guarded pointer is checked in
            // case the previous label is gone.
            if (!fLabels.isEmpty() && fLabels.last())
                QWidget::setTabOrder(fLabels.last(), label);
        }
        // The text is split into a list here, so callers pass one string and mark paragraphs with
        // "\n".
        label->FMSetText(text.split(QLatin1Char('\n')));
        fBox->layout()->addWidget(label);
        fLabels.append(label);
        return label;
    }

    // Adds a heading, one label per disposal and, if there were buy-backs, a closing block naming
    // the companies. It adds nothing when LoadPrefillItems yields no result.
    void ShowShareDisposals()
    {
        using namespace QnCGT_01Unit;
        const auto items =
            LoadPrefillItems(ShareDisposalsField, QStringLiteral("CGTSoldSecurities"), QStringLiteral("CGTSecurities"));
        if (!items)
            return;
        QStringList lines;
        QStringList buyback;
        // The limit applies before sorting, so the first 20 items in download order are kept, and
        // buy-back names are gathered from those items alone.
        for (const TPrefillSegmentItem& item : items->mid(0, MaxDisposals)) {
            lines.append(DisposalLine(item));
            const QString name = item.value(QStringLiteral("IssuerName"));
            // Two buy-back sales in the same company name it once. The comparison uses the raw,
            // uncut name; escaping waits until the names are displayed.
            if (item.value(QStringLiteral("BuybackTransactionInd")) == QLatin1String("B") && !buyback.contains(name))
                buyback.append(name);
        }
        const QString buybackLink =
            AgencyLink(AgencyAddress(BuybackSetting, BuybackDefault), QStringLiteral("share buy-backs"));
        QString heading = QStringLiteral(
            "To help you prepare your tax return, <@qarn> has downloaded the following information about shares you "
            "disposed of in 2014–15 that might have resulted in a capital gain or capital loss. We are able to display "
            "a maximum of 20 transactions only. You might have disposed of other securities that are not listed here "
            "and which could have contributed to your overall capital gain or capital loss.");
        // The buy-back link appears once either way: here as general advice when no listed sale is
        // a buy-back, otherwise in the block after the disposals.
        if (buyback.isEmpty())
            heading += QStringLiteral("\nIf you sold shares in a share buy-back, go to ") + buybackLink +
                       QStringLiteral(" for current information about your tax obligations.");
        AddLabel(heading + QStringLiteral("<X0>"));
        // All the strings begin with the same markup, so this orders them by company name as
        // displayed; equal names are then compared by the rows that follow, starting with the ASX
        // code.
        lines.sort();
        for (const QString& line : lines)
            AddLabel(line + QStringLiteral("<X0><.>"));
        if (!buyback.isEmpty()) {
            buyback.sort();
            QStringList shown;
            for (const QString& name : buyback)
                shown.append(TTextLbl::EscapeMarkup(name));
            AddLabel(QStringLiteral("<T1>Shares buy-back.<.>"));
            AddLabel(QStringLiteral("<S9>Our records show that you have participated in a share buy-back for ") +
                     JoinNames(shown) +
                     QStringLiteral(". For current information about your tax obligations on share buy-backs go to ") +
                     buybackLink + QStringLiteral("<X0>"));
        }
    }

    void ShowPropertySales()
    {
        using namespace QnCGT_01Unit;
        const auto items =
            LoadPrefillItems(PropertySalesField, QStringLiteral("CGTPropertiesSold"), QStringLiteral("CGTRentalSales"));
        if (!items)
            return;
        AddLabel(QStringLiteral("You may have sold or transferred one or more of your properties that may have "
                                "resulted in a capital gain or capital loss."));
        // Remembers the newest label and its text so that the final one can be given its closing
        // tag after the loop, when it is known to be the last.
        TTextLbl* last = nullptr;
        QString lastText;
        for (const TPrefillSegmentItem& item : *items) {
            QStringList parts;
            // Empty address parts are skipped so that no stray commas appear: "1 High St", "",
            // "Perth", "WA" becomes "1 High St, Perth, WA".
            for (const char* name : {"StreetAddressLine1", "StreetAddressLine2", "Suburb", "State"})
                if (const QString value = item.value(QLatin1String(name)); !value.isEmpty())
                    parts.append(TTextLbl::EscapeMarkup(value));
            lastText = QStringLiteral("<X10>•<X20>") + parts.join(QStringLiteral(", "));
            last = AddLabel(lastText);
        }
        // With no items in the list there is no last label, and the introduction stands alone.
        if (last)
            last->FMSetText({lastText + QStringLiteral("<X0>")});
    }

    // Adds an introduction with a link, then one bullet per ruling in download order, unlike the
    // share disposals, which are sorted.
    void ShowClassRulings()
    {
        using namespace QnCGT_01Unit;
        const auto items =
            LoadPrefillItems(ClassRulingsField, QStringLiteral("CGTClassRuling"), QStringLiteral("CGTShares"));
        if (!items)
            return;
        AddLabel(QStringLiteral("<S9>Some investments you have held may be affected by a class ruling and subject to "
                                "capital gains tax. We are able to display a maximum of five class rulings only. To "
                                "determine whether you are affected by these class rulings, refer to 'Events "
                                "affecting shareholders – current year' available on our website at <.>") +
                 AgencyLink(AgencyAddress(CapitalGainsSetting, CapitalGainsDefault), QStringLiteral("capital gains")) +
                 QStringLiteral("<S9>.<.>"));
        for (const TPrefillSegmentItem& item : *items) {
            QString text = QStringLiteral("<X10>•<X20>") +
                           TTextLbl::EscapeMarkup(item.value(QStringLiteral("CompanyName")));
            // The comma is added together with the ruling, so an item without one shows just the
            // company name.
            if (const QString ruling = item.value(QStringLiteral("KVORuling")); !ruling.isEmpty())
                text += QStringLiteral(", ") + TTextLbl::EscapeMarkup(ruling);
            AddLabel(text);
        }
    }

    // Owned by the screen as its Qt parent, and in turn the parent of every label AddLabel
    // creates, so none of them is deleted by hand.
    QWidget* fBox = nullptr;
    // Kept in creation order: AddLabel reads the last entry for the tab chain, and AfterFormShow
    // refreshes them all. A QPointer turns null when its label is destroyed, hence the checks
    // before use.
    QList<QPointer<TTextLbl>> fLabels;
    int fCounter = 0;
};

// Both handlers are named here, so renaming either method means changing this registration too.
QARN_REGISTER_SCREEN(QnCGT_01, TQCGT_01, QARN_SCREEN_HANDLER(TQCGT_01, UserYesNo),
                     QARN_SCREEN_HANDLER(TQCGT_01, AfterFormShow))
