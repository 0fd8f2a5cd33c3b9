#pragma once
// Texts the GD&T editors share: comma-separated id lists and selection counts.
#include "platform/core/CString.h"

#include <vector>

// The parts of a comma-separated list; none for an empty list.
std::vector<CString> SplitList(const CString& list);
// "1 Face Selected", "3 Faces Selected" (translated words); empty for none.
CString CountText(int count, const char* one, const char* many);
