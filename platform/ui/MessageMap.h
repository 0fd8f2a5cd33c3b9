#pragma once
// The handlers of one command target, registered by id as message maps listed them. A handler
// registered later takes precedence, so a derived class, registering after its base, overrides it.
#include "platform/core/WinTypes.h"

#include <functional>
#include <vector>

class CCmdUI;
struct NMHDR;

namespace platform {

class MessageMap {
public:
    // A command (code 0) or a control's notification code from WM_COMMAND; false passes it on.
    using CommandHandler = std::function<bool(UINT id)>;
    using UpdateHandler = std::function<void(CCmdUI* cmdUI)>;
    // A WM_NOTIFY from a control; false passes it on.
    using NotifyHandler = std::function<bool(UINT id, NMHDR* header, LRESULT* result)>;
    using MessageHandler = std::function<LRESULT(WPARAM wParam, LPARAM lParam)>;

    void AddCommand(UINT code, UINT first, UINT last, CommandHandler handler);
    void AddUpdate(UINT first, UINT last, UpdateHandler handler);
    void AddNotify(UINT code, UINT first, UINT last, NotifyHandler handler);
    void AddMessage(UINT message, MessageHandler handler);
    // Notifications a control handles itself before its parent sees them.
    void AddReflectedCommand(UINT code, CommandHandler handler);
    void AddReflectedNotify(UINT code, NotifyHandler handler);

    const CommandHandler* FindCommand(UINT code, UINT id) const;
    const UpdateHandler* FindUpdate(UINT id) const;
    const NotifyHandler* FindNotify(UINT code, UINT id) const;
    const MessageHandler* FindMessage(UINT message) const;
    const CommandHandler* FindReflectedCommand(UINT code) const;
    const NotifyHandler* FindReflectedNotify(UINT code) const;

private:
    template <class Handler>
    struct Entry {
        UINT code;
        UINT first;
        UINT last;
        Handler handler;
    };
    template <class Handler>
    static const Handler* Find(const std::vector<Entry<Handler>>& entries, UINT code, UINT id);

    std::vector<Entry<CommandHandler>> m_commands;
    std::vector<Entry<UpdateHandler>> m_updates;
    std::vector<Entry<NotifyHandler>> m_notifies;
    std::vector<Entry<MessageHandler>> m_messages;
    std::vector<Entry<CommandHandler>> m_reflectedCommands;
    std::vector<Entry<NotifyHandler>> m_reflectedNotifies;
};

} // namespace platform
