// The validation passes as the program installs them, run by the real host when Back
// lands on a lodgment page from outside: a failing return goes to the check screen, a
// valid one with warnings to the audit screen, and an open worksheet record keeps what
// the user typed.
#include "../shell/HostFixture.h"
#include "../validation/FilledReturn.h"

#include "Morvik/TaxEdit.h"
#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/HistList.h"
#include "core/ValidationHooks.h"
#include "core/WorksheetStore.h"
#include "shell/ChildForm.h"
#include "shell/ScreenClasses.h"
#include "validation/ValidationDriver.h"

#include <gtest/gtest.h>

namespace ValidationHostTestUnit {

// A worksheet record's screen: one amount in a scratch field.
class TQRecord : public TChildForm {
public:
    explicit TQRecord(QWidget* owner) : TChildForm(owner)
    {
        auto* amount = new TTaxEdit(this);
        amount->SetNumericType(ntCurrency);
        amount->SetTag(720);
    }
};

QARN_REGISTER_SCREEN(TestQnValidationHost, TQRecord)

class ValidationHost : public HostFixtureUnit::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        using HostFixtureUnit::Page;
        using HostFixtureUnit::StandardUi;
        QStringList pages;
        for (int page : {230, 8201, 8202, 8210})
            pages << Page(page, "TestQnValidationHost.TQRecord", StandardUi());
        HostFixtureUnit::LoadPages(pages);
    }
    void TearDown() override
    {
        ValidationHooks() = TValidationHooks();
        HostTest::TearDown();
    }

    // Back from a worksheet record on page 230 into the lodgment pages.
    int BackFromRecord()
    {
        StartHost(230);
        HistoryList.Clear();
        HistoryList.AddScreen(8210);
        HistoryList.AddScreen(230);
        OpenWorksheetKind = 1682;
        OpenWorksheetNo = 1;
        driver->Type(720, "77");
        driver->Press("btnPrev");
        return driver->Page();
    }
};

TEST_F(ValidationHost, BackIntoTheLodgmentPagesShowsTheCheckOrTheAuditScreen)
{
    CleanReturn();
    SetFieldVal(381, 0.0011);
    EXPECT_EQ(BackFromRecord(), 8201);
    EXPECT_EQ(ErrorList().size(), 1);
    EXPECT_EQ(GetFieldVal(720), 77.0);
}

TEST_F(ValidationHost, AValidReturnWithWarningsGoesToTheAuditScreen)
{
    CleanReturn();
    EXPECT_EQ(BackFromRecord(), 8202);
    EXPECT_FALSE(ErrorList().isEmpty());
    EXPECT_EQ(GetFieldVal(720), 77.0);
}

} // namespace ValidationHostTestUnit
