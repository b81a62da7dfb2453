// Section 3 of a capital gains asset: the costs of the asset, one row a cost, in list
// field 737 of the open worksheet. The three pages share this screen; the worksheet
// kind chooses the cost elements offered and the banner.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

class QarnGrid;
class TTextLbl;

struct TCostElementSettings {
    int rowsShown = 8;
    // The answer field whose "Y" sends Next to the payments page (one page on), else two
    // pages on; 0: always one page.
    int paymentsAnswerField = 0;
    // Column 5 takes a decimal point (else whole dollars); column 4 a minus sign, and then
    // whole dollars only.
    bool exclusionDecimals = false;
    bool negativeAmounts = false;
    // The guidance follows a click rather than the cell entered.
    bool guidanceOnClick = false;
};

class TCostElementScreen : public TQuestionScreen {
public:
    TCostElementScreen(QWidget* owner, const TCostElementSettings& settings);

    void FormCreate(QObject* sender);
    void FormShow(QObject* sender);
    void UserYesNo(QObject* sender);
    void CheckValid(QObject* sender, TCloseAction& action);

    void SetXGrid1PicklistDropdown();
    // An adjustment row (6C, 6R) takes no exclusions: emptied when a cell after the code is left or moved to.
    void AdjustmentRow(int column, int row);
    void XGrid1EnterCell(int column);
    void XGrid1KeyDown(int key);

    // The cost element items offered for a worksheet kind.
    static QStringList CostElementItems(int kind);
    // The help topic of a cost element code; 0 for none.
    static int CostElementHelpTopic(const QString& code);

private:
    QString Code(int row) const;
    void ShowGuidance(int column);

    TCostElementSettings fSettings;
    QarnGrid* fGrid = nullptr;
    TTextLbl* fGuidance = nullptr;
    int fKind = 0;
};
