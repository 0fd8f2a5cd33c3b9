#include "document/tree/VXTreeBase.h"

VXTreeBase* VXTreeBase::GetJobTree()
{
    for (JobWindowObserver* observer : GetRegistered())
        if (auto* tree = dynamic_cast<VXTreeBase*>(observer))
            return tree;
    return nullptr;
}
