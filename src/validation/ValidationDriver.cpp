/*
 * Runs the validation passes in table order and judges the return by the shared error list. The
 * passes return nothing; they report by adding to that list, which is cleared at the start and
 * must be empty at the end for success. InstallValidation puts the entry points into the core's
 * hooks, so it has to run before the core validates through them.
 */
#include "validation/ValidationDriver.h"

#include "core/ErrorList.h"
#include "core/FieldStore.h"
#include "core/ItemPredicates.h"
#include "core/ReviewManager.h"
#include "core/ScratchFieldsGuard.h"
#include "core/ValidationHooks.h"
#include "validation/Audit.h"
#include "validation/BusinessItems.h"
#include "validation/CoverItems.h"
#include "validation/DeductionItems.h"
#include "validation/ErrorMessages.h"
#include "validation/IncomeItems.h"
#include "validation/OffsetItems.h"
#include "validation/OtherItems.h"
#include "validation/SchedulePasses.h"

#include <QtCore/QStringList>

#include <array>

namespace ValidationDriverUnit {

// The order decides which pass is reached first when a run stops at the first errors. The size is
// part of the type and must grow with the table; too large a size would leave entries with a null
// Run.
const std::array<TValidationPassEntry, 17> Passes = {{
    {"PassValidationCoverItems", &PassValidationCoverItems},
    {"PassValidationIncomeItems", &PassValidationIncomeItems},
    {"PassValidationDeductionItems", &PassValidationDeductionItems},
    {"PassValidationRebateItems", &PassValidationRebateItems},
    {"PassValidationOtherItems", &PassValidationOtherItems},
    {"PassValidationBusiness", &PassValidationBusiness},
    {"PassValidationSchedA", &PassValidationSchedA},
    {"PassValidationSchedC", &PassValidationSchedC},
    {"PassValidationSchedT", &PassValidationSchedT},
    {"PassValidationSchedPS", &PassValidationSchedPS},
    {"PassValidationSchedPL", &PassValidationSchedPL},
    {"PassValidationSchedPY", &PassValidationSchedPY},
    {"PassValidationSchedBK", &PassValidationSchedBK},
    {"PassValidationSchedB", &PassValidationSchedB},
    {"PassValidationSchedW", &PassValidationSchedW},
    {"PassValidationSchedBJ", &PassValidationSchedBJ},
    {"PassValidationDataImport", &PassValidationDataImport},
}};

} // namespace ValidationDriverUnit

std::span<const TValidationPassEntry> ValidationPasses()
{
    // The span only points at the table, which lives as long as the program, so callers may keep
    // it.
    return ValidationDriverUnit::Passes;
}

bool RunValidationPasses(std::span<const TValidationPassEntry> passes, bool stopAtFirst)
{
    // Passes open worksheet records through the scratch fields; the record the user has
    // open keeps its unsaved edits.
    TScratchFieldsGuard guard;
    // Errors left from an earlier run would otherwise make this one fail, or stop it after its
    // first pass.
    ClearErrorList();
    for (const TValidationPassEntry& pass : passes) {
        if (!pass.Run)
            continue;
        pass.Run();
        // Looked at only after a whole pass, so a stopped run can still leave several errors in
        // the list.
        if (stopAtFirst && !ErrorList().isEmpty())
            return false;
    }
    return ErrorList().isEmpty();
}

bool PassValidation(bool stopAtFirst)
{
    return RunValidationPasses(ValidationPasses(), stopAtFirst);
}

void PassValidationDataImport()
{
    QStringList lines;
    ReviewLabelsValidationErrors(&lines);
    for (const QString& line : lines) {
        // The first four characters are the page and the rest is the message text: "1701Label"
        // gives page 1701 and "Label". Text that is no number gives page 0 and so message 5019.
        const int page = line.left(4).toInt();
        const int msg = (page == 1701 || page == 2401 || page == 4001) ? 5042 : 5019;
        AddErrStr(msg, page, 97999900, 0, line.mid(4));
    }
}

bool GetMFDeletedFromCGReviewFlagStatus()
{
    if (!IsAnyOptionOnScreen307Yes() || !FieldChecked(3037))
        return false;
    for (int field : {1578, 1579, 3034, 3035, 3036}) {
        // Amounts up to 0.0011 count as nothing; a single field above that is enough.
        if (GetFieldVal(field) > 0.0011)
            return true;
    }
    return false;
}

void InstallValidation()
{
    // The hooks are held by reference, so the assignments change the core's own set and not a
    // copy.
    TValidationHooks& hooks = ValidationHooks();
    hooks.PassValidation = &PassValidation;
    hooks.PassAudit = &PassAudit;
}
