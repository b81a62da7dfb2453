// The screen registry: every page of the interview as described once by the embedded
// interview definition ("Interview"), looked up by page index.
// The host looks a page up here to know which screen class to create and how to set up
// banner, buttons, navigator pane, help topic, menu state and history.
#pragma once

#include <QtCore/QString>

#include <cstdint>

class TQarnXMLResource;

namespace ScreenRegistryUnit {
struct TScreenItemBuilder;
}

class TScreenItem {
public:
    // Page indexes 0 to 9900 have a slot.
    static constexpr int MaxPageIndex = 9900;

    int PageIndex() const { return FPageIndex; }
    // The class to create, qualified by its unit: "wel_41.TWelcome41".
    const QString& ScreenType() const { return FScreenType; }
    // May hold text variables written "[@" + name + "@]".
    const QString& BannerText() const { return FBannerText; }
    bool HelpButtonVisible() const { return FHelpButtonVisible; }
    bool PrevButtonVisible() const { return FPrevButtonVisible; }
    // Back must run the screen's leave check first.
    bool PrevValidate() const { return FPrevValidate; }
    bool NextButtonVisible() const { return FNextButtonVisible; }
    bool YesButtonVisible() const { return FYesButtonVisible; }
    bool NoButtonVisible() const { return FNoButtonVisible; }
    bool NavigatorVisible() const { return FNavigatorVisible; }
    // 0, 1, 2, 3, 4, 5 or 222; 0 when the pane element is absent or not a number.
    int NavigatorType() const { return FNavigatorType; }
    bool IncludeInHistoryList() const { return FIncludeInHistoryList; }
    int HelpTopicId() const { return FHelpTopicId; }
    bool ShowPellinorVolunteer() const { return FShowPellinorVolunteer; }
    bool EnableAdditionalInfoMenu() const { return FEnableAdditionalInfoMenu; }
    const QString& BannerColour() const { return FBannerColour; }
    bool UseDefaultVITextLbls() const { return false; }

    // The ARGB colour of BannerColour.
    uint32_t GetBannerColour() const;
    // The banner colour table; any other name, the empty one included, gives opaque black.
    static uint32_t BannerColourByName(const QString& name);

    // Fills the table from the embedded definition's records, read when the program was
    // built. The lookups below run it on first use, so start-up need not.
    static void DoInit();
    // DoInit unless a definition is loaded (or the table was emptied).
    static void EnsureLoaded();
    // Replaces the table by the content of a parsed definition.
    static void LoadDefinition(const TQarnXMLResource& definition);
    // Empties every slot.
    static void CleanUp();

    // The entry of that page; nullptr for an empty slot or an index outside 0 to 9900.
    static const TScreenItem* FindByPageIndex(int pageIndex);
    // The question of the last page: a question number, not a count.
    static int MaximumQuestionCount();
    // The highest screen number of the question (not a count); 0 without screens or
    // outside 0 to 99.
    static int MaximumScreenCountForQuestion(int question);
    // The page of the first entry; -1 when the definition holds no screen.
    static int LowestPageIndex();
    static int HighestPageIndex();
    // The lowest occupied page above pageIndex (up to HighestPageIndex); pageIndex itself
    // when there is none.
    static int FindNextPageIndex(int pageIndex);
    static int CountToNextPageIndex(int pageIndex);
    // The highest occupied page below pageIndex (down to LowestPageIndex); pageIndex
    // itself when there is none.
    static int FindPreviousPageIndex(int pageIndex);
    static int CountToPreviousPageIndex(int pageIndex);

private:
    friend struct ScreenRegistryUnit::TScreenItemBuilder;

    int FPageIndex = 0;
    QString FScreenType;
    QString FBannerText;
    bool FHelpButtonVisible = false;
    bool FPrevButtonVisible = false;
    bool FPrevValidate = false;
    bool FNextButtonVisible = false;
    bool FYesButtonVisible = false;
    bool FNoButtonVisible = false;
    bool FNavigatorVisible = false;
    int FNavigatorType = 0;
    bool FIncludeInHistoryList = true;
    int FHelpTopicId = 0;
    bool FShowPellinorVolunteer = false;
    bool FEnableAdditionalInfoMenu = false;
    QString FBannerColour;
};
