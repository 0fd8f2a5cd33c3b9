#pragma once
// Finding a property grid's row by its name, depth first below the item.
#include "controls/properties/CBKWPropertyValue.h"

inline CBKWPropertyValue* FindPropertyRow(CExtPropertyItem& item, const char* name)
{
    for (int i = 0; i < item.ItemGetCount(); ++i) {
        CExtPropertyItem* child = item.ItemGetAt(i);
        if (auto* value = dynamic_cast<CBKWPropertyValue*>(child); value && value->NameGet() == name)
            return value;
        if (CBKWPropertyValue* found = FindPropertyRow(*child, name))
            return found;
    }
    return nullptr;
}
