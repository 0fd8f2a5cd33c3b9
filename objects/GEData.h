#pragma once
// One row of the group edit grid as the point group reads it back: the point's index in its group
// (-1 for a row the operator added), its working-frame position, name and first note line, and
// what the operator changed. Deleted: the operator emptied the name.
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class GEData : public CObject
{
    DECLARE_DYNAMIC(GEData)
public:
    int m_index = -1;
    Vector m_position;
    CString m_name;
    CString m_note;
    BOOL m_positionChanged = FALSE;
    BOOL m_nameChanged = FALSE;
    BOOL m_noteChanged = FALSE;
    BOOL m_deleted = FALSE;
};
