#include "screens/income/ForeignIncome.h"

#include "calc/uCalcForeignIncome.h"

void CalcForeignIncome()
{
    TCalcForeignIncome::SetAmountsIntoFieldsArray();
}
