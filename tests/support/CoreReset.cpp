// Puts the core's global state back before every test: an empty field store, no
// worksheet open, no seams installed.
#include "TestSupport.h"

#include "core/ClientIdentity.h"
#include "core/BrevoHelper.h"
#include "core/CGTHooks.h"
#include "core/CalcHooks.h"
#include "core/ErrorList.h"
#include "core/FieldKindReport.h"
#include "core/FieldStore.h"
#include "core/Globals.h"
#include "core/HistList.h"
#include "core/InterviewPosition.h"
#include "core/InterviewShortcuts.h"
#include "core/PrefillResponses.h"
#include "core/ReviewLabels.h"
#include "core/QarnDataPartnerships.h"
#include "core/ReturnFile.h"
#include "core/ReviewManager.h"
#include "core/ShownPageStore.h"
#include "core/WorksheetCollections.h"
#include "core/WorksheetStore.h"
#include "core/DependentFieldCascades.h"
#include "core/VariableManager.h"

#include <gtest/gtest.h>

namespace GlobalsUnit {
extern bool helpDeskMode;
} // namespace GlobalsUnit

namespace WorksheetCollectionsUnit {
// Returned by reference, so ResetCoreState can assign the whole table back.
QHash<QString, TWorksheetFactory>& WorksheetClasses();
QHash<QString, TWorksheetItemFactory>& ItemClasses();
} // namespace WorksheetCollectionsUnit

namespace QarnRegistryUnit {
extern QString iniPath;
extern QString recentFilesSection;
} // namespace QarnRegistryUnit

namespace qarn::test {

namespace CoreResetUnit {
void FailOnWrongKind(int field, TDataType held, TDataType written)
{
    // Adds a failure without stopping the test, so one run reports each wrong write it makes.
    ADD_FAILURE() << "field " << field << " is a " << FieldKindName(held).toStdString() << " field and was written as a "
                  << FieldKindName(written).toStdString();
}
} // namespace CoreResetUnit

// While this object lives, wrong-kind writes are collected as text in Writes instead of failing
// the test. The reporter holds a pointer to the object, so the destructor has to replace it.
TRecordedWrongKindWrites::TRecordedWrongKindWrites()
{
    InstallWrongKindReporter([this](int field, TDataType held, TDataType written) {
        Writes << QStringLiteral("%1: %2 <- %3").arg(field).arg(FieldKindName(held), FieldKindName(written));
    });
}

TRecordedWrongKindWrites::~TRecordedWrongKindWrites()
{
    // Puts back the failing reporter, not whichever was installed before; keep one recorder at a
    // time.
    InstallWrongKindReporter(CoreResetUnit::FailOnWrongKind);
}

void FillField(int field, double amount, const QString& text)
{
    // The kind the field already holds wins, and the declared kind is asked only when it holds
    // none. A currency field takes the amount and ignores the text, a check box ignores both, and
    // a kind not handled below is written as text.
    TDataType kind = FieldType(field);
    if (kind == dtNone)
        kind = DeclaredFieldKind(field);
    switch (kind) {
    case dtCheckBox:
        SetFieldChecked(field);
        return;
    case dtNumeric:
    case dtCurrency:
    case dtCurrencyCnt:
        SetFieldVal(field, amount);
        return;
    case dtList:
        // An existing list is overwritten in place, so pointers to it stay valid; a new one is
        // made only when the field has none.
        if (QStringList* list = GetFieldLst(field))
            *list = QStringList{text};
        else
            SetFieldLst(field, new QStringList{text});
        return;
    case dtWorksheet: {
        // The kind is the field's distance from the base: WorksheetBaseField + 7 gives kind 7.
        // Each call adds one more worksheet, numbered one above the present count.
        const int worksheetKind = field - WorksheetBaseField;
        const int number = WorkSheetRecCount(worksheetKind) + 1;
        CreateWorksheet(worksheetKind, number);
        // The title field carries no worksheet number, so it has to be written between the create
        // and free calls for this worksheet.
        SetFieldStr(WorksheetTitleField, text);
        FreeWorksheet(worksheetKind, number);
        return;
    }
    default:
        SetFieldStr(field, text);
        return;
    }
}

void SetHelpDeskMode(bool on)
{
    GlobalsUnit::helpDeskMode = on;
}

void ResetCoreState()
{
    // Also replaces a reporter an earlier test installed.
    InstallWrongKindReporter(CoreResetUnit::FailOnWrongKind);
    ForgetShownFieldKinds();
    CreateFields();
    FreeFields(true);
    DataChanged = false;
    OpenWorksheetKind = 0;
    OpenWorksheetNo = 0;
    InstallWorksheetCollections(nullptr);
    TWorksheet::close();
    SuperCoContributionsTotals() = [] { return TSuperCoContributionsTotals(); };
    // Assigning a fresh struct clears the hooks in one go, so a member added to it later is reset
    // without a change here.
    CalcHooks() = TCalcHooks();
    TReviewManager::Initialise();
    ClearRolloverReviewLblLst();
    ReturnStateHooks() = TReturnStateHooks();
    VariableDisplayHooks() = TVariableDisplayHooks();
    PrefillResponseHooks() = TPrefillResponseHooks();
    // No open return, no position, and opening never pauses in a test.
    ReturnFileHooks() = TReturnFileHooks();
    // Has to follow the assignment above, which would otherwise wipe the empty delay again.
    ReturnFileHooks().DelayWhileOpening = [] {};
    StoreShownPageSlot() = nullptr;
    StoreCheckedShownPageSlot() = nullptr;
    InstallBrevoServices(nullptr);
    CurrentFileName.clear();
    ClearSessionValues();
    TypedTFN.clear();
    KeyTFN.clear();
    ReturnLoaded = false;
    RolloverMode = false;
    XMLRolloverData.clear();
    HistoryList.Clear();
    CurrentQuestion = 0;
    CurrentScreen = 0;
    ClearErrorList();
    SetHelpDeskMode(false);
    ShowSystemParams = false;
    CGTHooks() = TCGTHooks();
    ClearSavedVerificationData();
    CGTModuleActive = false;
    VisionImpairedActive = false;
    Global::SetSessionId(QString());
    TVariableManager::SetHelpDeskPhone(QString());
    // The worksheet classes the program registers when it starts, without a test's own.
    static const auto worksheetClasses = WorksheetCollectionsUnit::WorksheetClasses();
    static const auto itemClasses = WorksheetCollectionsUnit::ItemClasses();
    WorksheetCollectionsUnit::WorksheetClasses() = worksheetClasses;
    WorksheetCollectionsUnit::ItemClasses() = itemClasses;
    // Found again, and its folder made again, in the fresh home folder.
    QarnRegistryUnit::iniPath.clear();
    QarnRegistryUnit::recentFilesSection.clear();
}

} // namespace qarn::test
