// Whether a return may be lodged: the validation passes in their fixed order over one
// error list, the last pass (screens still marked for review), and the installation of
// the real passes behind the host's validation hooks.
#pragma once

#include <span>

// One pass of the validation run; a pass not built yet has no Run and is skipped.
struct TValidationPassEntry {
    const char* Name;
    void (*Run)();
};

// The seventeen passes in the order they run.
std::span<const TValidationPassEntry> ValidationPasses();

// Runs the passes over an emptied error list; with stopAtFirst it returns after the
// first pass that leaves a line. True when the list is empty at the end. The open
// worksheet's scratch fields are put back afterwards, also when a pass raises.
bool RunValidationPasses(std::span<const TValidationPassEntry> passes, bool stopAtFirst);

// The whole run over the real passes.
bool PassValidation(bool stopAtFirst);

// The seventeenth pass: a screen whose review label is still shown.
void PassValidationDataImport();

// Screen 307 answered Yes, a capital gain amount above the entered zero, and box 3037
// (a managed-fund worksheet with capital-gain components deleted) set.
bool GetMFDeletedFromCGReviewFlagStatus();

// Puts PassValidation and PassAudit behind the host's validation hooks.
void InstallValidation();
