// The pages around the Qarn-password verification come in twins: one for the pre-fill
// flow (pages 311 to 330, which also serves the alerts flow) and one for the lodge flow
// (pages 8205 to 8225). A twin pair is one class with the flow as its parameter,
// registered under both class names.
#pragma once

#include "screens/common/QuestionScreen.h"

enum class TVerifyFlow : uint8_t { Prefill, Lodge };

class TVerifyFlowScreen : public TQuestionScreen {
public:
    TVerifyFlowScreen(QWidget* owner, TVerifyFlow flow) : TQuestionScreen(owner), fFlow(flow) {}

    bool IsPrefill() const { return fFlow == TVerifyFlow::Prefill; }
    // The page of this twin's flow.
    int FlowPage(int prefillPage, int lodgePage) const { return IsPrefill() ? prefillPage : lodgePage; }

private:
    TVerifyFlow fFlow;
};

// The page where the flow named by field 3015 started: 391 ("alerts"), 310 ("prefill")
// and, with withLodgement, 8230 ("lodgement"); 0 for any other text.
int VerificationStartPage(bool withLodgement);

// The two registered classes of a twin pair.
#define QARN_VERIFY_TWIN(Unit, Class, Base, Flow, ...)                                                                 \
    class Class : public Base {                                                                                        \
    public:                                                                                                            \
        explicit Class(QWidget* owner) : Base(owner, Flow) {}                                                          \
    };                                                                                                                 \
    QARN_REGISTER_SCREEN(Unit, Class, __VA_ARGS__)
