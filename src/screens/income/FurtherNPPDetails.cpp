// Page 1731: the NPP net income or loss split between a business of investing, a
// rental property business and the rest, for the income tests. A loss is typed with
// its minus sign first.
#include "screens/common/LowValuePool.h"

#include "Morvik/TaxEdit.h"

namespace FurtherNPPDetailsUnit {

constexpr int OtherBusinessItemsPage = 1728;
// Digits without the sign. The boxes themselves accept one character more, and FitsLength decides
// whether that extra character is allowed.
constexpr int PlainLength = 10;

// The split arrays go by position: index 0 ties field 2921 to the investing caption and the first
// edit name, index 1 ties 2922 to rental, and index 2 ties 2923 to the remainder. Reordering one
// array means reordering the others, and the closing text too, which speaks of the first and
// second amounts.
const TSplitScreenDef Def{
    .totalField = 164,
    .totalCaption = "Non-primary production net income or loss",
    .totalLength = 11,
    .splitFields = {2921, 2922, 2923},
    .splitCaptions = {"net income or loss from carrying on a business of investing",
                      "net income or loss from carrying on a rental property business",
                      "remaining net income or loss from business"},
    .intro = "<@QarnCapitalized> has calculated your non-primary production net income or loss.\nYou need to split "
             "this amount into:",
    .incompleteMessage = "All amounts for ‘net income or loss from carrying on a business of investing’, ‘net "
                         "income or loss from carrying on a rental property business’ and ‘remaining net income or "
                         "loss from business’ must be completed. If the value is zero enter ‘0’.",
    .totalMessage = "The total of the ‘net income or loss from carrying on a business of investing’, ‘net income or "
                    "loss from carrying on a rental property business’ and ‘remaining net income or loss from "
                    "business’ must equal the ‘Non-primary production net income or loss’.",
    .totalName = "edtNPPNetIncomeOrLossFromBusiness",
    .splitNames = {"edtNetIncomeOrLossInvesting", "edtNetIncomeOrLossRental", "edtOtherNPPNetIncomeOrLoss"},
    .splitChars = "-,0..9",
    .splitLength = PlainLength,
    .opensPool = false,
    .closing = "The three amounts must add up to the non-primary production net income or loss. Enter zero if there "
               "is no amount to be shown. To show a loss enter a minus sign (-) and then the amount.\n"
               "<@QarnCapitalized> will use the first amount to work out item IT5 – Net financial investment loss "
               "and the second to work out item IT6 – Net rental property loss.",
};

// The sign takes a character of its own: 10 characters, 11 with a minus sign, judged on
// the text a key or a paste would leave.
bool FitsLength(const QString& text)
{
    // "1234567890" has 10 characters and passes, "-1234567890" has 11 and passes because of its
    // sign, and "12345678901" has 11 without a sign and is refused.
    return text.size() <= (text.contains(QLatin1Char('-')) ? PlainLength + 1 : PlainLength);
}

// Nothing goes in front of a minus sign.
void AllowForNegativeOnKeyDown(TTaxEdit* box, int& key, QChar& keyChar)
{
    // With a selection the key replaces text, perhaps the minus sign itself, so the key is let
    // through. In "-50" with the caret before the sign, "3" is dropped; with the caret after the
    // sign it goes in.
    if (box->text().contains(QLatin1Char('-')) && box->cursorPosition() == 0 && !box->hasSelectedText()
        && keyChar.isPrint() && keyChar != QLatin1Char('-')) {
        // Both are reference parameters, so clearing them hands the caller neither a key nor a
        // character.
        key = 0;
        keyChar = QChar();
    }
}

} // namespace FurtherNPPDetailsUnit

class TFurtherNPPDetails : public TLowValuePoolSplit {
public:
    explicit TFurtherNPPDetails(QWidget* owner) : TLowValuePoolSplit(owner, FurtherNPPDetailsUnit::Def)
    {
        for (int i = 0; i < 3; ++i) {
            TTaxEdit* box = Split(i);
            // The pointer is captured by value, so each handler tests its own box after the loop
            // has ended.
            box->OnKeyDown = [box](QObject*, int& key, QChar& keyChar, Qt::KeyboardModifiers) {
                FurtherNPPDetailsUnit::AllowForNegativeOnKeyDown(box, key, keyChar);
            };
            // Set after the base constructor has built the boxes from Def, whose splitLength has
            // no room for the sign. This outer limit of 11 admits a signed amount, and the text
            // check below brings unsigned text back to 10.
            box->setMaxLength(FurtherNPPDetailsUnit::PlainLength + 1);
            box->OnCheckText = [](QString& text) { return FurtherNPPDetailsUnit::FitsLength(text); };
        }
    }

protected:
    int NextPage() const override { return FurtherNPPDetailsUnit::OtherBusinessItemsPage; }
};

// The four handlers named here are inherited, since the class declares none of them itself.
QARN_REGISTER_SCREEN(FurtherNPPDetails, TFurtherNPPDetails, QARN_SCREEN_HANDLER(TFurtherNPPDetails, FormCreate),
                     QARN_SCREEN_HANDLER(TFurtherNPPDetails, FormShow),
                     QARN_SCREEN_HANDLER(TFurtherNPPDetails, CheckValid),
                     QARN_SCREEN_HANDLER(TFurtherNPPDetails, UserYesNo))
