// Pages 1304 and 1404: the interest or dividends of a foreign resident from which no
// withholding tax was taken, in a small grid sent as additional information. The first
// column may hold only the characters the agency takes; Back skips that test.
#pragma once

#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

#include <span>

class QarnGrid;
struct TGridColumnDef;

class TForeignResidentGridScreen : public TQuestionScreen {
public:
    TForeignResidentGridScreen(QWidget* owner, std::span<const TControlDef> intro, int listField,
                               std::span<const TGridColumnDef> columns, int nextPage);

    void FormShow(QObject* sender);
    void UserYesNo(QObject* sender);
    void CheckValid(QObject* sender, TCloseAction& action);

private:
    QarnGrid* fGrid = nullptr;
    int fNextPage = 0;
};
