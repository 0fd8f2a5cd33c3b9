// Plan commands of the plan's own utilities: the status window it keeps between steps, a line in the
// job's log, and the process's current folder.
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/LogEntry.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace
{

// Folder paths as long as this or longer are refused.
constexpr int kMaxFolderCharacters = 260;

// Characters of a UTF-8 text (its bytes that do not continue a character).
int CharacterCount(const CString& text)
{
    int count = 0;
    for (char byte : std::string_view(text.GetString(), size_t(text.GetLength())))
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

} // namespace

// "Status Dialog": shows, updates or closes the plan's status window; the position is held within
// 0 and the upper limit (the limit winning when it is negative).
int MPWrapper::DoStatusDialog(MPStep& step)
{
    auto* title = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* message = title ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* position = message ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    auto* limit = position ? step.GetArgumentAs<MPArgReturnInt>(3, 100) : nullptr;
    auto* suppress = limit ? step.GetArgumentAs<MPArgReturnBool>(4, 104) : nullptr;
    auto* close = suppress ? step.GetArgumentAs<MPArgReturnBool>(5, 104) : nullptr;
    if (!close)
        return 0;
    std::unique_ptr<BKWProgress>& window = m_progress;
    if (close->m_value) {
        window.reset();
        step.ReportSuccess();
        return 1;
    }
    long shown = position->m_value < 0 ? 0 : long(position->m_value);
    if (shown > limit->m_value)
        shown = long(limit->m_value);
    if (window)
        window->ChangeTitle(title->m_value);
    else
        window = std::make_unique<BKWProgress>(title->m_value, 1, 0);
    window->SuppressTimeRemaining(suppress->m_value != 0);
    window->SetMsg(message->m_value);
    window->Update(shown, long(limit->m_value));
    step.ReportSuccess();
    return 1;
}

// "Set Working Directory": the folder, resolved against the plan's folder, becomes the process's
// current folder; an empty path or one of 260 characters or more is not tried. A failure says why.
int MPWrapper::DoSetWorkingDirectory(MPStep& step)
{
    auto* folder = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!folder)
        return 0;
    CString path = folder->m_value;
    ResolveRelativePath(path);
    CString reason;
    if (path.IsEmpty()) {
        reason = BKWLang.Get("The working folder cannot be changed: no folder is named.");
    } else if (CharacterCount(path) >= kMaxFolderCharacters) {
        reason.Format(BKWLang.Get("The working folder cannot be changed to %s: its path has %d characters or more.")
                          .GetString(),
                      path.GetString(), kMaxFolderCharacters);
    } else {
        std::error_code error;
        std::filesystem::current_path(std::filesystem::path(path.GetString()), error);
        if (!error)
            return StepSucceeded(step);
        reason.Format(BKWLang.Get("The working folder cannot be changed to %s: %s.").GetString(), path.GetString(),
                      error.message().c_str());
    }
    return FailStep(GetCurrentDoc(), step, reason);
}

// "Write to Log": with the job's log switched off nothing is written and the step succeeds in part.
int MPWrapper::DoWriteToLog(MPStep& step)
{
    CTDoc* document = GetCurrentDoc();
    if (!document) {
        FailWithoutDocument(step);
        return 0;
    }
    auto* entry = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!entry)
        return 0;
    if (!document->IsJobLogging()) {
        step.ReportPartialSuccess();
        return 0;
    }
    document->AddLogEntry(entry->m_value, LogEntry::eStep);
    step.ReportSuccess();
    return 1;
}

namespace
{

const MPCommandRegistration statusDialog(5508, &OnThePlan<&MPWrapper::DoStatusDialog>);
const MPCommandRegistration writeToLog(2753, &OnThePlan<&MPWrapper::DoWriteToLog>);
const MPCommandRegistration setWorkingDirectory(5512, &OnThePlan<&MPWrapper::DoSetWorkingDirectory>);

} // namespace
