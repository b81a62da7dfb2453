// What the day screens of the Medicare levy surcharge (pages 7502, 7506, 7507) share:
// the day edit of at most 365, the hidden "Downloaded data" panel that shows the private
// patient hospital cover periods downloaded by pre-fill, the days those periods propose,
// and the Next that drops the item's review labels and rebuilds the insurance table.
#pragma once

#include "screens/common/QuestionScreen.h"

#include <span>

class QGroupBox;

class TSurchargeCoverScreen : public TQuestionScreen {
public:
    TSurchargeCoverScreen(QWidget* owner, std::span<const TControlDef> rows, const char* editName);

protected:
    TTaxEdit* DaysEdit() const;
    // The show handler's part: the maximum 365, and the panel when field 972 holds
    // cover; with propose, an empty edit gets the days the periods cover.
    void ShowCover(bool propose);
    // The Next handler's part.
    static void LeaveForward();
    // The panel's label (nullptr before the constructor has run).
    TTextLbl* CoverLabel() const { return fCoverLabel; }

    static constexpr int FullYear = 365;
    static constexpr int InsurancePage = 4601;

private:
    const char* fEditName;
    QGroupBox* fPanel = nullptr;
    TTextLbl* fCoverLabel = nullptr;
};
