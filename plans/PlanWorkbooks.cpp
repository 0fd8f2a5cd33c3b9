/*
 * Keeps the records in two maps: the handle map owns each one, the key map only points at the same
 * objects. Add fills both and Remove clears both. A pointer from Find or FindKey therefore holds
 * until its record is removed or the registry is destroyed.
 */
#include "plans/PlanWorkbooks.h"

#include <cstdio>

namespace
{
// Shared by every registry of the process, so handles stay distinct between them.
int lastHandle = 0;
} // namespace

void CTDoc::MPExcelWorkbook::Move(int direction, int count)
{
    for (int i = 0; i < count; ++i) {
        switch (direction) {
        case Right:
            address.MoveRight();
            break;
        case Down:
            address.MoveDown();
            break;
        case Left:
            address.MoveLeft();
            break;
        case Up:
            address.MoveUp();
            break;
        default:
            return;
        }
    }
}

PlanWorkbooks::~PlanWorkbooks()
{
    for (const auto& [handle, record] : m_byHandle) {
        if (record->embedded)
            std::remove(record->path);
    }
}

CTDoc::MPExcelWorkbook* PlanWorkbooks::Find(int handle) const
{
    const auto found = m_byHandle.find(handle);
    return found == m_byHandle.end() ? nullptr : found->second.get();
}

CTDoc::MPExcelWorkbook* PlanWorkbooks::FindKey(const CString& key) const
{
    const auto found = m_byKey.find(static_cast<const char*>(key));
    return found == m_byKey.end() ? nullptr : found->second;
}

CTDoc::MPExcelWorkbook& PlanWorkbooks::Add(std::unique_ptr<CTDoc::MPExcelWorkbook> record)
{
    record->handle = ++lastHandle;
    CTDoc::MPExcelWorkbook& entered = *record;
    // Works through entered, because record is null after the move below while the object stays
    // where it is.
    m_byKey[static_cast<const char*>(entered.key)] = &entered;
    m_byHandle[entered.handle] = std::move(record);
    return entered;
}

void PlanWorkbooks::Remove(int handle)
{
    const auto found = m_byHandle.find(handle);
    if (found == m_byHandle.end())
        return;
    // The key is read from the record, so this entry must go before the record is destroyed.
    m_byKey.erase(static_cast<const char*>(found->second->key));
    m_byHandle.erase(found);
}
