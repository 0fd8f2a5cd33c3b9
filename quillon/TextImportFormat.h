#pragma once
// A predefined layout of a text point file: what each column of a line holds, and what the lines
// describe.
#include "platform/core/CString.h"

#include <vector>

enum class TextColumn {
    Collection, // name of the collection
    Group,      // name of the point group, vector group or cloud
    Name,       // name of the point
    X, Y, Z,    // position (source length unit)
    I, J, K,    // direction, or per-axis uncertainty (source length unit)
    Offset1, Offset2, // offsets (source length unit)
    Rx, Ry, Rz, // rotation values of a frame
    TolX, TolY, TolZ, Tol, // point tolerance per axis and on the distance
    Signed,     // the direction's sign, or a plane's size
    W1, W2, W3, W4, // weights along X, Y, Z and overall
};

struct TextImportFormat
{
    CString m_strName;
    std::vector<TextColumn> m_columns;
    bool m_bFrames = false;
    bool m_bDirection = false;
    bool m_bPlanes = false;
    bool m_bUncertainties = false;
    bool m_bWeights = false;
    bool m_bCollectionNames = false;
    bool m_bGroupNames = false;
    bool m_bPointNames = false;
    bool m_bOffsets = false;

    bool HasColumn(TextColumn column) const;
    // The predefined formats, in the order the options dialog lists them.
    static const std::vector<TextImportFormat>& Predefined();
};
