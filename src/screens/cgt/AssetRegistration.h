// The registration page (Section 1) of a capital gains asset section: the asset's
// worksheet is opened, named, given its type and acquisition date, and Next chooses the
// section page that follows. Each section's screen is a member with its settings; the
// shares screen adds the cost-base tick, the non-assessable payments and the listed
// company question.
#pragma once

#include "screens/common/QuestionScreen.h"

#include "cgt/CGTAssetChecks.h"
#include "shell/ScreenClasses.h"

#include <span>

class TQarnComboBox;

struct TRegistrationSettings {
    int page = 0;  // the registration page
    int kind = 0;  // the worksheet kind
    int event = 0; // the TCGTEvent registered as navigated
    const char* typeItems[4] = {};
    // The acquisition date question and the note under it (empty: none).
    const char* dateQuestion = "";
    const char* note = "";
    // Page offsets of Next: without a description, and with one (Sections 2 and 3 for
    // members that ask for the cost base).
    int emptyOffset = 0;
    int describedOffset = 1;
    // The type item chosen when a description is typed on an untyped asset; -1: none.
    int defaultType = 1;
    // Showing the page ends the walk through the asset's sections (all but trusts).
    bool showEndsWalk = true;
};

class TCGTRegistration : public TQuestionScreen {
public:
    TCGTRegistration(QWidget* owner, const TRegistrationSettings& settings, std::span<const TControlDef> extra = {});

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void UserYesNo(QObject* sender);
    void CheckValid(QObject* sender, TCloseAction& action);
    void DescEditExit();

protected:
    // Shares only: the extras' part of the checks and of Next.
    virtual bool AsksListed() const { return false; }
    virtual bool ListedAnswered() const { return true; }
    virtual QWidget* ListedYes() const { return nullptr; }
    virtual QWidget* AustraliaYes() const { return nullptr; }
    // The member's own part of the leave check's input.
    virtual void CompleteInput(TAssetRegistrationInput&) const {}
    // Before the checks of Next (depreciating assets: the before-2001 mark).
    virtual void BeforeNext() {}
    // After the checks of Next; the page offset when a description is given.
    virtual int DescribedOffset() { return fSettings.describedOffset; }
    virtual void ShowExtras() {}

    TAssetRegistrationInput Input() const;
    bool CheckNext();
    TQarnComboBox* TypeBox() const;
    TTaxEdit* DescEdit() const;
    TTaxEdit* DateEdit() const;

    TRegistrationSettings fSettings;
};
