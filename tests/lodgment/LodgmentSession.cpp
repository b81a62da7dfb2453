/*
 * Prepares the surroundings of the lodgment tests and shows pages in them. SetUp puts a bare
 * landing screen on seven pages, starts the local agency and has modal dialogs answered OK;
 * TearDown takes this down in the opposite order, the base fixture last.
 */
#include "LodgmentSession.h"

#include "Morvik/MorvikModal.h"
#include "screens/common/QuestionScreen.h"
#include "shell/ScreenClasses.h"

#include <QtWidgets/QDialog>

namespace LodgmentSessionUnit {

// Stands in for the pages the lodgment start leads to.
class TQLanding : public TQuestionScreen {
public:
    explicit TQLanding(QWidget* owner) : TQuestionScreen(owner) {}
};

QARN_REGISTER_SCREEN(TestQnLodgmentSession, TQLanding)

} // namespace LodgmentSessionUnit

void LodgmentSessionTest::SetUp()
{
    ScreenTest::SetUp();
    constexpr const char* L = "TestQnLodgmentSession.TQLanding";
    ScreenFixtureUnit::LoadDefinition({{52, L, "Next"},
                                       {8103, L, "Back, Next"},
                                       {8205, L, "Back, Next"},
                                       {8209, L, "Yes, No"},
                                       {8212, L, "Back, Next"},
                                       {8229, L, "Back, Next"},
                                       {8240, L, "Back, Next"}});
    Session.Start();
    InstallModalRunner([](QDialog&) { return int(mrOk); });
}

void LodgmentSessionTest::TearDown()
{
    InstallModalRunner({});
    Session.Stop();
    ScreenTest::TearDown();
}

void LodgmentSessionTest::Visit(int page)
{
    // host is null until the first visit starts it.
    if (!host)
        StartHost(page);
    else
        driver->Show(page);
    driver->WaitForAfterShow();
}
