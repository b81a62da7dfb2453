// The estimate pages (8101, 8102) and the checklist (8203) show return amounts through
// the value tags of their labels ("<V695>"); each page chooses the text of a value.
#pragma once

#include "screens/common/QuestionScreen.h"

#include <functional>

// Answers every value tag of the screen's labels with valueText, and a check tag
// ("<v661>") with whether the field has a display text.
void InstallValueTags(TQuestionScreen& screen, std::function<QString(int tag)> valueText);
// The totals and the tax estimate, recomputed before the values are read.
void RecomputeEstimate();
