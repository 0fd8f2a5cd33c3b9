#pragma once
// One collection conversion: a collection's name and index before and after a merge, a rename or a
// reordering.
#include "document/database/CollectionIndex.h"
#include "platform/core/CString.h"

class ColConv : public CObject
{
    DECLARE_DYNCREATE(ColConv)
public:
    CString m_oldName;
    CollectionIndex m_oldIndex;
    CString m_newName;
    CollectionIndex m_newIndex;
};
