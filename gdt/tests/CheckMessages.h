#pragma once
// The messages a check left after its evaluation, for the tests' failure texts.
#include "gdt/GDTCheckBase.h"

inline CString FirstMessage(const GDTCheckBase& check)
{
    return check.GetMessages().GetSize() ? check.GetMessages()[0] : CString();
}
