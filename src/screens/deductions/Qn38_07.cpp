// Page 6215: the days of overseas service, as an ADF pair and a UN pair. The remote
// days of a pair are taken only once it has overseas days.
#include "screens/deductions/ZoneOffsetScreens.h"

#include "core/FieldStore.h"
#include "core/MessageDlg.h"
#include "core/ShellHelpers.h"
#include "core/VariableManager.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QLineEdit>

#include <utility>

namespace Qn38_07Unit {
constexpr int AdfTotalField = 424;
constexpr int UnTotalField = 430;
struct TPair {
    const char* first;
    const char* second;
};
const TPair Pairs[] = {{"txdtAdfDays", "txdtAdfRemote"}, {"txdtUnDays", "txdtUnRemote"}};
const char* const Spoken[][2] = {
    {"txdtAdfDays", "How many days during the <@TaxYear> income year did you serve in a specified overseas locality "
                    "as a member of the Australian Defence Force?"},
    {"txdtAdfRemote", "How many days during the <@TaxYear> income year were you in a remote area while on Australian "
                      "Defence Force service?"},
    {"txdtUnDays", "How many days during the <@TaxYear> income year did you serve in a specified overseas locality "
                   "as a member of a United Nations armed force?"},
    {"txdtUnRemote", "How many days during the <@TaxYear> income year were you in a remote area while on United "
                     "Nations service?"},
};
const TControlDef Controls[] = {
    {.kind = TCtl::Text,
     .name = "lblQuestion",
     .text = "<T1>How many days did you serve in each category of overseas service?<.>\n"
             "Do not include days on which your income from that service was exempt."},
    {.kind = TCtl::Edit, .name = "txdtAdfDays", .tag = 454, .field = dtNumeric,
     .text = "Australian Defence Force: days in a prescribed overseas locality", .validChars = "0..9",
     .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "txdtAdfRemote", .tag = 455, .field = dtNumeric,
     .text = "Australian Defence Force: days in a remote area", .validChars = "0..9", .maxLength = 3,
     .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "txdtUnDays", .tag = 456, .field = dtNumeric,
     .text = "United Nations armed force: days in a prescribed overseas locality", .validChars = "0..9",
     .maxLength = 3, .numeric = ntNumeric},
    {.kind = TCtl::Edit, .name = "txdtUnRemote", .tag = 457, .field = dtNumeric,
     .text = "United Nations armed force: days in a remote area", .validChars = "0..9", .maxLength = 3,
     .numeric = ntNumeric},
};
} // namespace Qn38_07Unit

class TQ38_07 : public TQuestionScreen {
public:
    explicit TQ38_07(QWidget* owner) : TQuestionScreen(owner)
    {
        namespace U = Qn38_07Unit;
        BuildForm(U::Controls);
        for (const U::TPair& pair : U::Pairs) {
            TTaxEdit* first = Control<TTaxEdit>(pair.first);
            TTaxEdit* second = Control<TTaxEdit>(pair.second);
            // While the first is typed the second only closes; the first left so empties it.
            connect(first, &QLineEdit::textChanged, this, [this, pair] { EnableSecond(pair, false); });
            first->OnExit = [this, pair](QObject*) { EnableSecond(pair); };
            for (TTaxEdit* edit : {first, second})
                edit->OnKeyUp = [this, pair](QObject*, int&, QChar&, Qt::KeyboardModifiers) { CheckPair(pair); };
        }
    }

    void ChildFormCreate(QObject*)
    {
        for (TTaxEdit* edit : {Control<TTaxEdit>("txdtAdfDays"), Control<TTaxEdit>("txdtUnDays")})
            edit->SetMaxVal(366);
        for (TTaxEdit* edit : {Control<TTaxEdit>("txdtAdfRemote"), Control<TTaxEdit>("txdtUnRemote")})
            edit->SetMaxVal(ZoneOffset::DaysInYear);
    }

    void FormShow(QObject*)
    {
        namespace U = Qn38_07Unit;
        for (const auto& spoken : U::Spoken)
            Control<TTaxEdit>(spoken[0])->SetVIText(TVariableManager::ReplaceVariables(QString::fromUtf8(spoken[1])));
        for (const U::TPair& pair : U::Pairs)
            EnableSecond(pair);
    }

    void UserYesNo(QObject*)
    {
        const auto [adf, un] = Totals();
        SetTarget(ZoneOffset::OverseasDaysNext(adf + un));
    }

    // The ADF and UN day totals follow the days as left, by every way off.
    void StoreControls(QObject*)
    {
        namespace U = Qn38_07Unit;
        const auto [adf, un] = Totals();
        SetFieldVal(U::AdfTotalField, adf);
        SetFieldVal(U::UnTotalField, un);
    }

private:
    std::pair<double, double> Totals() const
    {
        const auto days = [this](const char* name) { return Control<TTaxEdit>(name)->NumValue(); };
        return {days("txdtAdfDays") + days("txdtAdfRemote"), days("txdtUnDays") + days("txdtUnRemote")};
    }

    // whole: the first holds what the user left in it (or the page shows it, or the pair
    // was reset), and a second it closes is emptied.
    void EnableSecond(const Qn38_07Unit::TPair& pair, bool whole = true)
    {
        TTaxEdit* second = Control<TTaxEdit>(pair.second);
        const bool enabled = ZoneOffset::SecondEditEnabled(Control<TTaxEdit>(pair.first)->NumValue());
        second->setEnabled(enabled);
        if (!enabled && whole)
            second->clear();
    }

    void CheckPair(const Qn38_07Unit::TPair& pair)
    {
        TTaxEdit* first = Control<TTaxEdit>(pair.first);
        TTaxEdit* second = Control<TTaxEdit>(pair.second);
        const QString message = ZoneOffset::OverseasPairMessage(first->NumValue(), second->NumValue());
        if (!message.isEmpty()) {
            MessageBeep();
            MessageDlg(message, mtInformation, mbOK, 0);
            first->setText(QStringLiteral("0"));
            second->setText(QStringLiteral("0"));
            first->setFocus(Qt::OtherFocusReason);
        }
        // Reset, the pair is whole; typed, the first may be on its way to a number.
        EnableSecond(pair, !message.isEmpty());
    }
};

QARN_REGISTER_SCREEN(Qn38_07, TQ38_07, QARN_SCREEN_HANDLER(TQ38_07, ChildFormCreate),
                     QARN_SCREEN_HANDLER(TQ38_07, FormShow), QARN_SCREEN_HANDLER(TQ38_07, UserYesNo),
                     QARN_SCREEN_HANDLER(TQ38_07, StoreControls))
