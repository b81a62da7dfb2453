// The working object of one CGT asset: its asset register and CGT worksheet grids, its
// cost bases and capital proceeds, and its gain or loss by the indexation, discount and
// other methods. The caller sets the inputs, runs PrepAssetRegister then PrepAssetWsheet
// with the asset's worksheet open in the scratch fields, copies the results, saves the
// two grids (SaveToFieldsArray: list fields 1102 and 1105) and frees the object.
#pragma once

#include "QarnFramework/Common/RunTime.h"
#include "core/XMLInterfaceToGridConfig.h"

#include <QtCore/QString>

#include <memory>

class TCGTAssetRegister {
public:
    // Makes the register and worksheet grids, each loaded from its list field.
    TCGTAssetRegister();
    ~TCGTAssetRegister();
    TCGTAssetRegister(const TCGTAssetRegister&) = delete;
    TCGTAssetRegister& operator=(const TCGTAssetRegister&) = delete;

    // "dd/mm/yyyy": the original acquisition date of a rolled-over asset (730), else the
    // acquisition date (726).
    QString FBaseDate;
    TDateTime FDateAdjCbase = 0;
    double FAdjCBInd = 0; // 1A
    double FAdjCBRed = 0; // 1C
    double FAdjCBDis = 0; // 1B
    // Whole years from the base date to the CGT event.
    double FCGTPeriod = 0;
    std::unique_ptr<TQarnGrid> FAssetRegisterGrid;
    std::unique_ptr<TQarnGrid> FCGTWorksheetGrid;
    // The asset's cost elements (list field 737), made by the preparation routines.
    std::unique_ptr<TQarnGrid> FCostElementGrid;
    TDateTime FCGTEventDate = 0;
    double FProceeds = 0;
    bool FNoIndexation = false;
    bool FNoDiscount = false;
    double FCPIEventQtr = 0;
    double FCapProceeds = 0;
    double FPercDisposed = 0;
    double FDaysNotExempt = 0;
    double FTotalDays = 0;
    double FNonAssAdj1 = 0, FNonAssAdj2 = 0, FNonAssAdj3 = 0;
    // Balancing adjustments to the not-indexed, indexed and reduced cost base; the
    // caller's values are added to, never reset.
    double FBalAdj1 = 0, FBalAdj2 = 0, FBalAdj3 = 0;
    double FCostbase1 = 0, FCostbase2 = 0, FCostbase3 = 0;
    double FAdjCostBase1 = 0, FAdjCostBase2 = 0, FAdjCostBase3 = 0;
    double FCostbaseIndGain = 0, FCostbaseDisGain = 0, FCostbaseOthGain = 0, FCostbaseLoss = 0;
    double FProceedsIndGain = 0, FProceedsDisGain = 0, FProceedsOthGain = 0, FProceedsLoss = 0;
    double FIndGain = 0, FDisGain = 0, FOthGain = 0, FLoss = 0;
    // Totals of cost element 2B (incidental costs of the CGT event).
    double FCostBase2B = 0, FNetAmount2B = 0, FRedAmount2B = 0;
    // Set by the caller: "SN" for the simple worksheet for shares, else field 714.
    QString FAssetCode;
    // The cost element captions are plain texts to be given their code.
    bool FAppendCostCode = false;
    TGridId FCostElemGridId = TGridId::CGTCostElementGrid;
    int FWorkSheetID = 0;
};

// The register from the open worksheet: base date, cost base rows, the cost elements
// and the capital proceeds.
void PrepAssetRegister(TCGTAssetRegister& reg);
// The worksheet lines, the availability of the methods and every result; writes the
// worksheet totals 1106, 1107 and 1108.
void PrepAssetWsheet(TCGTAssetRegister& reg);
// The caption with its cost element code in front, for the captions the simple
// worksheets offer; any other caption unchanged.
QString AppendCostCode(const QString& caption);
// The indexation factor of a cost from its CPI to the event's: rounded to three
// decimals through its "0.000" text, never below 1.
double IndexationFactor(double eventCPI, double baseCPI);
