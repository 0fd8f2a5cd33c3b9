#pragma once
// A vector that carries the names of the collection, point group and point it belongs to, and a label.
#include "olmarek/Vector.h"

class VectorNamedColGrpTgt : public Vector
{
    DECLARE_SERIAL(VectorNamedColGrpTgt)
public:
    VectorNamedColGrpTgt() = default;
    VectorNamedColGrpTgt(const VectorNamedColGrpTgt& other) : Vector() { Copy(other); }
    VectorNamedColGrpTgt& operator=(const VectorNamedColGrpTgt& other)
    {
        Copy(other);
        return *this;
    }

    // The vector's record, version byte 0 (not tested), collection, group and point names, label.
    void Serialize(CArchive& ar) override;
    void Copy(const VectorNamedColGrpTgt& other);

    CString m_label;
    CString m_collection;
    CString m_group;
    CString m_target;
};
