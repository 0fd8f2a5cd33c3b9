#pragma once
// A text list as a vector, so that tests compare it whole.
#include "platform/core/Arrays.h"

#include <vector>

inline std::vector<CString> ToVector(const CStringArray& lines)
{
    std::vector<CString> texts;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        texts.push_back(lines[i]);
    return texts;
}
