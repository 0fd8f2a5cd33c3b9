#include "platform/ui/MessageMap.h"

#include <algorithm>

namespace platform {

template <class Handler>
const Handler* MessageMap::Find(const std::vector<Entry<Handler>>& entries, UINT code, UINT id)
{
    auto it = std::find_if(entries.rbegin(), entries.rend(),
                           [&](const Entry<Handler>& e) { return e.code == code && id >= e.first && id <= e.last; });
    return it == entries.rend() ? nullptr : &it->handler;
}

void MessageMap::AddCommand(UINT code, UINT first, UINT last, CommandHandler handler)
{
    m_commands.push_back({code, first, last, std::move(handler)});
}

void MessageMap::AddUpdate(UINT first, UINT last, UpdateHandler handler)
{
    m_updates.push_back({0, first, last, std::move(handler)});
}

void MessageMap::AddNotify(UINT code, UINT first, UINT last, NotifyHandler handler)
{
    m_notifies.push_back({code, first, last, std::move(handler)});
}

void MessageMap::AddMessage(UINT message, MessageHandler handler)
{
    m_messages.push_back({message, 0, 0, std::move(handler)});
}

void MessageMap::AddReflectedCommand(UINT code, CommandHandler handler)
{
    m_reflectedCommands.push_back({code, 0, 0, std::move(handler)});
}

void MessageMap::AddReflectedNotify(UINT code, NotifyHandler handler)
{
    m_reflectedNotifies.push_back({code, 0, 0, std::move(handler)});
}

const MessageMap::CommandHandler* MessageMap::FindCommand(UINT code, UINT id) const
{
    return Find(m_commands, code, id);
}

const MessageMap::UpdateHandler* MessageMap::FindUpdate(UINT id) const { return Find(m_updates, 0, id); }

const MessageMap::NotifyHandler* MessageMap::FindNotify(UINT code, UINT id) const
{
    return Find(m_notifies, code, id);
}

const MessageMap::MessageHandler* MessageMap::FindMessage(UINT message) const
{
    return Find(m_messages, message, 0);
}

const MessageMap::CommandHandler* MessageMap::FindReflectedCommand(UINT code) const
{
    return Find(m_reflectedCommands, code, 0);
}

const MessageMap::NotifyHandler* MessageMap::FindReflectedNotify(UINT code) const
{
    return Find(m_reflectedNotifies, code, 0);
}

} // namespace platform
