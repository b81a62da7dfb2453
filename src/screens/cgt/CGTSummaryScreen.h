// What the two summary-of-calculations screens share: the asset register and CGT
// worksheet tabs, the disabled asset-type radios, the deferral question, the two
// message labels and the print buttons. Each screen builds its own taxpayer view.
#pragma once

#include "cgt/CGTSummary.h"
#include "screens/common/QuestionScreen.h"

class QGridLayout;
class QGroupBox;
class QScrollArea;
class QarnGrid;
class TCGTAssetRegister;
class TTaxTabControl;

class TCGTSummaryScreen : public TQuestionScreen {
public:
    // withFMIS: the FMIS type radio and FA among the active codes.
    TCGTSummaryScreen(QWidget* owner, bool withFMIS);

protected:
    // Construction: the taxpayer view page (the screen fills it), then the rest.
    QWidget* TaxpayerPage() const { return fTaxpayer; }
    QGridLayout* TaxpayerLayout() const;
    // A read-only amount edit bound to the field (0: unbound), placed by the caller.
    TTaxEdit* ResultEdit(QWidget* parent, const char* name, int tag, TNumericType type = ntCurrency);
    // The deferral group, its attention label and the two message labels, from the row on.
    void AddDeferralAndMessages(QGridLayout* layout, int row);
    // The tabs with their captions and the print buttons; the taxpayer view is built by
    // then. The worksheet's totals row totals the reduced amounts where asked.
    void FinishBuild(const char* const tabCaptions[3], bool nonAssessableButton, bool totalReduced);

    TTaxEdit* Edit(const char* name) const { return Control<TTaxEdit>(name); }
    // Sets a read-only edit's value, or disables it showing nothing (no focus colour).
    static void DisableField(TTaxEdit* edit);

    // The active and type radios of both tabs from the asset type code.
    void SetTypeRadios(const QString& code);
    bool ActiveChecked() const;
    // Both grids empty, and stored so into lists 1102 and 1105.
    void ClearGrids();
    void ShowRegisterGrid(TCGTAssetRegister& reg);
    void ShowWorksheetGrid(TCGTAssetRegister& reg);
    // The base date and the worksheet tab's figures from the register.
    void ShowWorksheetFigures(const TCGTAssetRegister& reg);
    void ShowMessages(const CGTSummary::TMessages& messages);
    // The deferral decision, the group and its label, the radios from fields 1148/1149.
    void ShowDeferral(bool gain);
    bool DeferNoChecked() const;
    // Stores every bound control, then prints the report with the capital gains data.
    void PrintReport(const QString& name);
    // Every result edit of the screen emptied, both grids too (a failed calculation).
    void ClearResults();

    bool fWithFMIS;
    TTaxTabControl* fTabs = nullptr;
    QWidget* fTaxpayer = nullptr;
    QScrollArea* fWorksheetScroll = nullptr;
    QarnGrid* fRegisterGrid = nullptr;
    QarnGrid* fWorksheetGrid = nullptr;
    QGroupBox* fDeferGroup = nullptr;
};
