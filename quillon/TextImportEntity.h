#pragma once
// One item read from a line of a text point file, handed to TextImport::ProcessEntity. Positions
// and offsets are in metres; uncertainties stay in the source's length unit; the rest is as read.
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

struct TextImportEntity
{
    CString m_strCollection;
    CString m_strGroup;
    CString m_strName;
    Vector m_position;
    // The direction, or the per-axis uncertainty.
    Vector m_vector;
    double m_offset1 = 0;
    double m_offset2 = 0;
    Vector m_rotation;
    bool m_bTolerance = false;
    Vector m_tolerance;
    double m_dTolerance = 0;
    // The direction's sign, or a plane's size.
    bool m_bSigned = false;
    double m_dSigned = 0;
    double m_weights[4] = {0, 0, 0, 0};
};
