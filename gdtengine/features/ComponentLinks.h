#pragma once
// The components that a compound feature links itself to.

#include "gdtengine/model/GDTObject.h"

namespace GDTAnalysis
{

// Replaces the component held in `stored` by `replacement`, moving `owner`'s link from the old
// one to the new one; nothing happens when they are the same.
template <class Component> void RelinkComponent(IGDTObject& owner, Component*& stored, Component* replacement)
{
    if (replacement == stored)
        return;
    if (stored)
        stored->RemoveLink(&owner);
    stored = replacement;
    if (stored)
        stored->AddLink(&owner);
}
} // namespace GDTAnalysis
