// The question that ends each capital gains section that can hold several assets: did a
// CGT event happen to another asset of this kind? Yes starts the section again for a new
// asset, No goes on to the next kind the user selected. One family driven by a table;
// each class keeps its own name, as the interview definition names them.
#include "screens/common/QuestionScreen.h"

#include "Morvik/Textlbl.h"
#include "cgt/CGT_Common.h"
#include "core/InterviewPosition.h"
#include "shell/InterviewForm.h"
#include "shell/ScreenClasses.h"

namespace QnCGTAnotherEventUnit {

// One row describes one page completely, so the class below needs no code for a particular page.
// The texts are read as Latin-1, which limits the characters they can hold.
struct TLoopRow {
    int page;
    const char* question;
    const char* worksheetFor; // what a worksheet is needed for
    int stepBack;             // Yes: back to the section's first page
    TCGTEvent kind;           // No: the next selected kind after this one
    // Set for the pages that lower the return flag when the question is answered; see UserYesNo.
    bool simpleWorksheet;
};

// Pages are found by searching, so the order is free, as 2096 before 2071 shows. Only the first
// row has a special place: Row falls back on it.
const TLoopRow Loops[] = {
    {2017,
     "Did you have another CGT event happen to any other parcels of shares that you owned or had an interest in?",
     "parcel of shares", 8, ceShares, false},
    {2030, "Did you have another CGT event happen to any other trust interests?", "trust interest", 8,
     ceEffectingTrusts, false},
    {2041, "Did another CGT event happen to real estate?", "property", 6, ceRealEstate, false},
    {2051,
     "Did you stop holding or using another depreciating asset, or never use one and intend never to use it (CGT "
     "event K7)?",
     "depreciating asset", 6, ceDepreciatingAssets, false},
    {2061,
     "Did you have another CGT event happen to a personal use asset or collectable (other than a depreciating asset) "
     "that you owned or had an interest in where the capital gain or capital loss is not disregarded?",
     "asset", 6, cePersonalUseOrCollectables, false},
    {2096,
     "Did you have another CGT event happen to forestry managed investment scheme interests (as a subsequent "
     "participant) that you owned or had an interest in?",
     "interest", 6, ceFMIS, false},
    {2071,
     "Did you have another CGT event happen to intangible property, contractual or other rights, leases or other "
     "assets that you owned or had an interest in?",
     "asset", 6, ceOtherAssets, false},
    {2081, "Did you create other rights in an entity?", "right you created", 6, ceCreationOfRights, false},
    {2098,
     "Did you receive any other money or property as a result of an act, transaction or event relating to a CGT asset "
     "you owned or had an interest in during the income year?",
     "act, transaction or event", 1, ceOtherReceipts, false},
    {2127,
     "Did you have another CGT event happen to any other parcels of shares that you owned or had an interest in?",
     "parcel of shares", 1, ceSimpleWSShares, true},
    {2129,
     "Did you have another CGT event happen to any other asset that you owned or had an interest in that you would "
     "like to enter into a simple CGT worksheet?",
     "asset", 1, ceSimpleWSOtherAssetsOrEvents, true},
};

// The result refers to an element of the static array, so a screen can keep the reference for its
// whole life.
const TLoopRow& Row(int page)
{
    for (const TLoopRow& row : Loops)
        if (row.page == page)
            return row;
    // A page without a row gets the first one, the question about shares for page 2017, and no
    // error is raised. Each page registered below has its row.
    return Loops[0];
}

// The first two labels start empty because their text depends on the page; the constructor fills
// them in.
const TControlDef Controls[] = {
    {.kind = TCtl::Text, .name = "lblQuestion", .text = ""},
    {.kind = TCtl::Text, .name = "lblWorksheet", .text = ""},
    {.kind = TCtl::Text,
     .name = "lblAnswers",
     .text = "Select <bold>Yes</bold> to enter the next one; select <bold>No</bold> when there are no more."},
};

} // namespace QnCGTAnotherEventUnit

class TCGTAnotherEvent : public TQuestionScreen {
public:
    TCGTAnotherEvent(QWidget* owner, int page) : TQuestionScreen(owner), fRow(QnCGTAnotherEventUnit::Row(page))
    {
        // The labels have to be built before Control can find them by name.
        BuildForm(QnCGTAnotherEventUnit::Controls);
        Control<TTextLbl>("lblQuestion")
            ->FMSetText({QStringLiteral("<bold>") + QLatin1String(fRow.question) + QStringLiteral("</bold>")});
        // For page 2041 the %1 becomes "property", which gives "a separate CGT worksheet for each
        // property to which a CGT event happened". The word in the table therefore has to be
        // singular and without an article.
        Control<TTextLbl>("lblWorksheet")
            ->FMSetText({QStringLiteral("You need a separate CGT worksheet for each %1 to which a CGT event happened.")
                             .arg(QLatin1String(fRow.worksheetFor))});
    }

    // The section's first page opens a new worksheet, not the one just finished.
    void FormShow(QObject*) { LowerReturn(); }

    // Yes and No differ only in where the interview goes next; the page is then shown by the same
    // call for both.
    void UserYesNo(QObject* sender)
    {
        // The two simple worksheet pages have no FormShow handler registered, so the flag is
        // lowered here, before the next page is chosen. Page 2081 does neither and leaves the flag
        // as it finds it.
        if (fRow.simpleWorksheet)
            LowerReturn();
        // Yes counts back from the page's own number: 2017 - 8 gives 2009, and 2129 - 1 gives
        // 2128. Renumbering a page or adding one inside a section means adjusting stepBack.
        if (IsYes(sender))
            SetTarget(fRow.page - fRow.stepBack);
        else
            GotoNextScreenAfterCurrentEvent(fRow.kind);
        ShowPage();
    }

private:
    static void LowerReturn()
    {
        // Without a host form there is no flag to lower, and the call does nothing.
        if (TInterviewForm* host = Host())
            host->ReturnFromCGTWsheet = false;
    }

    const QnCGTAnotherEventUnit::TLoopRow& fRow;
};

// Each use defines a small class that only passes its page number on, and registers it under its
// own name. The handlers named are the inherited ones, so a change in TCGTAnotherEvent reaches all
// the pages.
#define QARN_CGT_LOOP(Unit, Class, Page)                                                                               \
    class Class : public TCGTAnotherEvent {                                                                            \
    public:                                                                                                            \
        explicit Class(QWidget* owner) : TCGTAnotherEvent(owner, Page) {}                                              \
    };                                                                                                                 \
    QARN_REGISTER_SCREEN(Unit, Class, QARN_SCREEN_HANDLER(Class, FormShow), QARN_SCREEN_HANDLER(Class, UserYesNo))
// The one difference from the macro above is that FormShow is not registered. The class still
// inherits it, but showing the page doesn't lead to it through the registration.
#define QARN_CGT_SIMPLE_LOOP(Unit, Class, Page)                                                                        \
    class Class : public TCGTAnotherEvent {                                                                            \
    public:                                                                                                            \
        explicit Class(QWidget* owner) : TCGTAnotherEvent(owner, Page) {}                                              \
    };                                                                                                                 \
    QARN_REGISTER_SCREEN(Unit, Class, QARN_SCREEN_HANDLER(Class, UserYesNo))

// The page number is the only link to the table, so a new loop page needs a row in Loops as well
// as a line here.
QARN_CGT_LOOP(QnCGT_40, TQCGT_40, 2017)
QARN_CGT_LOOP(QnCGT_42, TQCGT_42, 2030)
QARN_CGT_LOOP(QnCGT_44, TQCGT_44, 2041)
QARN_CGT_LOOP(QnCGT_82, TQCGT_82, 2051)
QARN_CGT_LOOP(QnCGT_46, TQCGT_46, 2061)
QARN_CGT_LOOP(QnCGT_AnotherForestry, TQCGT_AnotherForestry, 2096)
QARN_CGT_LOOP(QnCGT_48, TQCGT_48, 2071)
// Creation of rights does nothing on show.
QARN_CGT_SIMPLE_LOOP(QnCGT_50, TQCGT_50, 2081)
QARN_CGT_LOOP(QnCGT_37, TQCGT_37, 2098)
QARN_CGT_SIMPLE_LOOP(QnCGTSimpleWSShares_02, TQCGTSimpleWSShares_02, 2127)
QARN_CGT_SIMPLE_LOOP(QnCGTSimpleWSOtherAssets_02, TQCGTSimpleWSOtherAssets_02, 2129)
