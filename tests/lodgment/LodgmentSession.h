// The lodgment pages as a user meets them, with the local agency standing in for the
// KVO: the screen fixture over the real interview definition, the agency and a service
// client's surroundings, and the connection prompt answered OK.
#pragma once

#include "../online/OnlineTestAgency.h"
#include "../screens/ScreenFixture.h"

// The agency and the client's surroundings of the online tests, started inside a
// screen test.
class TLodgmentAgencySession : public ServiceSessionTest {
public:
    void Start() { SetUp(); }
    void Stop() { TearDown(); }
    void TestBody() override {}
    using OnlineAgencyTest::Agency;
};

class LodgmentSessionTest : public ScreenFixtureUnit::ScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shows the page in the host (started on the first visit) and waits for its timers.
    void Visit(int page);

    TLodgmentAgencySession Session;
};
