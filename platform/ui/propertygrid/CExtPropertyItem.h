#pragma once
// The items of the property grid kit: an item has a name, a description and owned children in
// insertion order. A category groups items, a value shows one active cell, and a store is the root
// that a property grid control shows.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>
#include <vector>

class CExtGridCell;

class CExtPropertyItem : public CObject
{
    DECLARE_DYNAMIC(CExtPropertyItem)
public:
    explicit CExtPropertyItem(const CString& name = CString()) : m_name(name) {}
    ~CExtPropertyItem() override;

    CString NameGet() const { return m_name; }
    void NameSet(const CString& name) { m_name = name; }
    CString DescriptionGet() const { return m_description; }
    void DescriptionSet(const CString& text) { m_description = text; }

    // Appends the item, which this item then owns; false (the item not taken) for null or itself.
    bool ItemInsert(CExtPropertyItem* item);
    int ItemGetCount() const { return int(m_children.size()); }
    CExtPropertyItem* ItemGetAt(int index) const;
    CExtPropertyItem* ItemParentGet() const { return m_parent; }

private:
    CString m_name;
    CString m_description;
    CExtPropertyItem* m_parent = nullptr;
    std::vector<std::unique_ptr<CExtPropertyItem>> m_children;
};

class CExtPropertyCategory : public CExtPropertyItem
{
    DECLARE_DYNAMIC(CExtPropertyCategory)
public:
    using CExtPropertyItem::CExtPropertyItem;
};

class CExtPropertyValue : public CExtPropertyItem
{
    DECLARE_DYNAMIC(CExtPropertyValue)
public:
    using CExtPropertyItem::CExtPropertyItem;
    ~CExtPropertyValue() override;

    // The cell that the row shows and edits; null until one is made.
    CExtGridCell* ValueActiveGet() const { return m_activeCell.get(); }
    // The active cell, made first (and any other kind replaced) as an object of that class.
    CExtGridCell* ValueActiveGetByRTC(const CRuntimeClass* cls);
    // The kit calls it when an edit of the row is complete, with the edited cell.
    virtual void Apply(CExtGridCell* cell = nullptr);

private:
    std::unique_ptr<CExtGridCell> m_activeCell;
};

class CExtPropertyStore : public CExtPropertyCategory
{
    DECLARE_DYNAMIC(CExtPropertyStore)
public:
    using CExtPropertyCategory::CExtPropertyCategory;
};
