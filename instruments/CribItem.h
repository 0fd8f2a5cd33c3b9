#pragma once
// One step of a crib sheet: the point to measure (collection, group and point names), the measurement
// mode handed to the interface program and the step's note lines.
#include "platform/core/CString.h"
#include "platform/core/Arrays.h"

struct CribItem {
    CString collection;
    CString group;
    CString target;
    CString mode;
    CStringArray notes;
};
