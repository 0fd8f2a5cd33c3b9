#pragma once
// The reference a notification names, as the kind that its receiver keeps; none when it is another kind.
#include "document/database/CollectionRef.h"

template <class Reference> const Reference* ReferenceAs(const CollectionRef& reference)
{
    return dynamic_cast<const Reference*>(&reference);
}
