#pragma once
// One step of a crib sheet: the point to measure (collection, group and point names), the measurement
// mode handed to the interface program, the step's note lines, whether the next step follows by itself
// once this one is measured, and how the step went.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CribItem : public CObject
{
    DECLARE_SERIAL(CribItem)
public:
    enum Status : LONG { kOpen = 0, kMeasured = 1, kFailed = 2, kDone = 3 };

    CribItem() = default;
    CribItem(const CribItem&) = default;
    CribItem& operator=(const CribItem&) = default;

    // The record: version BYTE 0 (read and not compared), the spare text, collection, group, point and
    // mode, auto increment and status (32-bit each), then the note lines (count, then each line).
    void Serialize(CArchive& ar) override;

    CString spare; // kept with the step; nothing sets or shows it
    CString collection;
    CString group;
    CString target;
    CString mode;
    CStringArray notes;
    LONG autoIncrement = 0;
    LONG status = kOpen;
};
