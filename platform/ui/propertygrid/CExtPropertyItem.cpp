/*
 * Keeps a tree of property items in which inserting an item hands its ownership to the parent and
 * sets its back pointer. A value item creates its cell on demand from a runtime class.
 */
#include "platform/ui/propertygrid/CExtPropertyItem.h"

#include "platform/ui/propertygrid/ExtGridCells.h"

IMPLEMENT_DYNAMIC(CExtPropertyItem, CObject)
IMPLEMENT_DYNAMIC(CExtPropertyCategory, CExtPropertyItem)
IMPLEMENT_DYNAMIC(CExtPropertyValue, CExtPropertyItem)
IMPLEMENT_DYNAMIC(CExtPropertyStore, CExtPropertyCategory)

CExtPropertyItem::~CExtPropertyItem() = default;

bool CExtPropertyItem::ItemInsert(CExtPropertyItem* item)
{
    if (!item || item == this)
        return false;
    item->m_parent = this;
    m_children.emplace_back(item);
    return true;
}

CExtPropertyItem* CExtPropertyItem::ItemGetAt(int index) const
{
    return index >= 0 && index < ItemGetCount() ? m_children[size_t(index)].get() : nullptr;
}

CExtPropertyValue::~CExtPropertyValue() = default;

CExtGridCell* CExtPropertyValue::ValueActiveGetByRTC(const CRuntimeClass* cls)
{
    // A cell of a class derived from cls also passes and keeps its data. Otherwise reset deletes
    // the old cell, so pointers obtained earlier become invalid.
    if (!m_activeCell || !m_activeCell->IsKindOf(cls))
        m_activeCell.reset(static_cast<CExtGridCell*>(cls->CreateObject()));
    return m_activeCell.get();
}

void CExtPropertyValue::Apply(CExtGridCell*) {}
