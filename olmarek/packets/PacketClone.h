#pragma once
// A deep copy of a packet object of any class, made through its own record.
#include "platform/core/CObject.h"

namespace olmarek::packets
{

CObject* CloneObject(const CObject& object);

template <class T> T* Clone(const T& object)
{
    return static_cast<T*>(CloneObject(object));
}

} // namespace olmarek::packets
