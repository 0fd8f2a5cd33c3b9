// "Verify General File Exists": whether a disk file or a file embedded in the job is there, reported or
// turned into a jump.
#include "document/CTDoc.h"
#include "olmarek/packets/MPResult.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

namespace
{

constexpr int noJump = -1;

// The file name, then the steps to go on at when it exists and when it does not (-1: no jump, the
// result is reported). A target outside the plan halts the step.
int VerifyGeneralFileExists(CTDoc* /*doc*/, MPStep& step)
{
    FileArgument file;
    if (!ReadFileArgument(step, 0, file))
        return 0;
    auto* ifExists = step.GetArgumentAs<MPArgReturnInt>(1, 100);
    auto* ifMissing = ifExists ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    if (!ifMissing)
        return 0;
    MPWrapper& plan = *step.GetWrapper();
    for (const LONG target : {ifExists->m_value, ifMissing->m_value}) {
        if (target != noJump && !plan.IsValidJumpTarget(int(target))) {
            plan.HaltOnStep(step);
            return 0;
        }
    }
    const bool exists = file.embedded ? plan.EmbeddedFileExists(file.value) : CTDoc::FileExists(file.path);
    if (exists) {
        if (ifExists->m_value == noJump)
            step.ReportSuccess();
        else
            plan.JumpFromStep(step, MPResult::kSuccessful, int(ifExists->m_value));
        return 1;
    }
    if (ifMissing->m_value == noJump) {
        step.ReportFailure();
        return 0;
    }
    plan.JumpFromStep(step, MPResult::kPartialSuccess, int(ifMissing->m_value));
    return 1;
}

const MPCommandRegistration verifyGeneralFileExists(2022, &VerifyGeneralFileExists);

} // namespace
