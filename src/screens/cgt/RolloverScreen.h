// Section 6 of an asset section: whether the gain or loss may be rolled over, whether
// the rollover comes from a marriage or relationship breakdown, and the small business
// 15-year active asset exemption. On the pages that keep it so, a breakdown No given on a
// visit asks the summary's deferral question again; the answers loaded on show never do.
// Shares and trusts add their own reasons on top of these handlers.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

#include "cgt/CGTEventChecks.h"

#include <span>

class TTaxCheckBox;

class TRolloverScreen : public TQuestionScreen {
public:
    TRolloverScreen(QWidget* owner, std::span<const TControlDef> controls);

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void UserYesNo(QObject* sender);
    void CheckValid(QObject* sender, TCloseAction& action);

protected:
    TTaxCheckBox* Box(const char* name) const;
    // The member's part of the check and of showing; the step of Next about to be taken.
    virtual void CompleteInput(TRolloverInput&) const {}
    virtual void ShowAnswers() {}
    virtual void BeforeStep(int /*offset*/) {}
    virtual void EnableBreakdown(bool enabled);

    // The user's change of the exemption box asks the summary's deferral question again.
    void ConnectExemption();
    void Q1CheckBoxClick(bool ticked);
    virtual void Q2YesCheckBoxClick(bool ticked);
    virtual void Q2NoCheckBoxClick(bool ticked);
    virtual void Q3YesCheckBoxClick(bool ticked);
    void Q3NoCheckBoxClick(bool ticked);

    int fKind = 0;
    bool fShown = false;
    // Real estate keeps the summary's deferral answer through a breakdown No.
    bool fBreakdownNoAsksDeferral = true;
};
