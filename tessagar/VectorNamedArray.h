#pragma once
// Named points, such as the offset and cardinal points a fit produces.
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

#include <vector>

class VectorNamedArray
{
public:
    void Add(const CString& name, const Vector& point) { m_items.push_back({name, point}); }
    int GetSize() const { return int(m_items.size()); }
    const CString& GetName(int i) const { return m_items[size_t(i)].name; }
    const Vector& GetAt(int i) const { return m_items[size_t(i)].point; }
    void RemoveAll() { m_items.clear(); }

private:
    struct Item {
        CString name;
        Vector point;
    };
    std::vector<Item> m_items;
};
