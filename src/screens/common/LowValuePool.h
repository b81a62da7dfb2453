// The low-value pool of D6 and item 15: whether it is for business only, its clearing, and the split of the
// pool worksheet's results between financial investments, rental property and the rest
// (pages 4104 and 4105 share TLowValuePoolSplit).
#pragma once

#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

#include <array>
#include <optional>

constexpr int LowValuePoolKind = 5;

// A pool worksheet exists and worksheet 1 says the pool is used only in business.
bool LowValuePoolBusinessOnly();
bool LowValuePoolExists();
// Every pool field of the item and the pool worksheets.
void ClearLowValuePool();

// The split's check: the first empty amount (0..2) or -1, and whether the three agree
// with the total to the cent.
struct TSplitCheck {
    int firstEmpty = -1;
    bool agrees = true;
};
TSplitCheck CheckSplit(double total, const std::array<std::optional<double>, 3>& amounts);

struct TSplitScreenDef {
    int totalField;
    const char* totalCaption;
    int totalLength;
    std::array<int, 3> splitFields;
    std::array<const char*, 3> splitCaptions;
    const char* intro;
    const char* incompleteMessage;
    const char* totalMessage;
    // The controls' names, the characters the split boxes take and their length.
    const char* totalName = "txdtTotal";
    std::array<const char*, 3> splitNames = {"txdtInvestment", "txdtRental", "txdtRemaining"};
    const char* splitChars = "0..9";
    int splitLength = 8;
    // The pages of the pool open its worksheet; the business income split does not.
    bool opensPool = true;
    const char* closing = "The financial investment amount is used to work out your net financial investment loss "
                          "(IT5) and the rental property amount your net rental property loss (IT6).";
};

class TLowValuePoolSplit : public TQuestionScreen {
public:
    TLowValuePoolSplit(QWidget* owner, const TSplitScreenDef& def);

    void FormCreate(QObject*);
    void FormShow(QObject*);
    void CheckValid(QObject*, TCloseAction&);
    void UserYesNo(QObject*);

protected:
    virtual int NextPage() const = 0;
    TTaxEdit* Split(int index) const;

private:

    const TSplitScreenDef& fDef;
};
