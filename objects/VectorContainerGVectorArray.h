#pragma once
// The ordered, owning vector list of a vector group. Positions run from 0 to the count - 1.
#include "document/database/VectorIndex.h"
#include "objects/GVector.h"
#include "olmarek/BKWObArray.h"

class VectorContainerGVectorArray : public CObject, public BKWObArray<GVector>
{
    DECLARE_SERIAL(VectorContainerGVectorArray)
public:
    VectorContainerGVectorArray() = default;
    VectorContainerGVectorArray(const VectorContainerGVectorArray&) = delete;
    VectorContainerGVectorArray& operator=(const VectorContainerGVectorArray&) = delete;

    // Version byte 0 (not tested), then the vectors as an object array.
    void Serialize(CArchive& ar) override;

    int GetCount() const { return int(GetSize()); }
    // Throws CInvalidArgException for a position outside the list.
    GVector* GetVector(const VectorIndex& index) const;
    // The first vector of the name; the index is written only when one is found.
    bool FindVector(const CString& name, VectorIndex* found) const;
};
