/*
 * Finds and runs the handlers a target has registered for commands, update passes and
 * notifications. The map is created by the first use of Handlers, so a target without one answers
 * FALSE straight away. The id of the running command is shared by all targets.
 */
#include "platform/ui/CCmdTarget.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinMessages.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace
{
// Commands run on the GUI thread only.
UINT g_currentCommand = 0;
} // namespace

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

platform::MessageMap& CCmdTarget::Handlers()
{
    if (!m_handlers)
        m_handlers = std::make_unique<platform::MessageMap>();
    return *m_handlers;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo)
{
    if (!m_handlers)
        return FALSE;
    if (code == CN_UPDATE_COMMAND_UI) {
        const auto* update = m_handlers->FindUpdate(id);
        if (!update)
            return FALSE;
        if (handlerInfo)
            return TRUE;
        auto* cmdUI = static_cast<CCmdUI*>(extra);
        // Cleared before the call, so a handler passes the update on only by setting it again,
        // which makes this return FALSE.
        cmdUI->m_bContinueRouting = FALSE;
        (*update)(cmdUI);
        return !cmdUI->m_bContinueRouting;
    }
    const auto* command = m_handlers->FindCommand(UINT(code), id);
    if (!command)
        return FALSE;
    if (handlerInfo)
        return TRUE;
    // Saves the outer id before the constructor body overwrites it and restores it on leaving,
    // even by an exception, so nested commands unwind correctly. Control notifications keep the
    // current id.
    struct Current {
        UINT outer = g_currentCommand;
        explicit Current(UINT id) { g_currentCommand = id; }
        ~Current() { g_currentCommand = outer; }
    } current(code == CN_COMMAND ? id : g_currentCommand);
    return (*command)(id) ? TRUE : FALSE;
}

UINT CCmdTarget::GetCurrentCommand()
{
    return g_currentCommand;
}

BOOL CCmdTarget::OnNotifyMsg(UINT id, UINT code, NMHDR* header, LRESULT* result)
{
    const auto* notify = m_handlers ? m_handlers->FindNotify(code, id) : nullptr;
    // A handler that returns false counts as not having handled the notification.
    return notify && (*notify)(id, header, result) ? TRUE : FALSE;
}

void CCmdTarget::BeginWaitCursor() { platform::UiHost::BeginWaitCursor(); }
void CCmdTarget::EndWaitCursor() { platform::UiHost::EndWaitCursor(); }
void CCmdTarget::RestoreWaitCursor() { platform::UiHost::RestoreWaitCursor(); }
