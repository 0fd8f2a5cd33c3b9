#pragma once
// One point of a point group as the group edit grid holds it: name, Cartesian position, the first
// note line and the point's index in its group (-1 for a point the operator adds in the grid).
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class GEGData : public CObject
{
    DECLARE_DYNAMIC(GEGData)
public:
    GEGData() = default;
    GEGData(const CString& name, const Vector& position, const CString& notes, int index)
        : m_name(name), m_position(position), m_notes(notes), m_index(index)
    {
    }

    CString m_name;
    Vector m_position;
    CString m_notes;
    int m_index = -1;
};
