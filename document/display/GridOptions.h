#pragma once
// The display options of one report sheet: font, colours, three stored values and column widths.
#include "document/display/CGXFont.h"
#include "platform/core/Arrays.h"

class GridOptions : public CObject
{
    DECLARE_SERIAL(GridOptions)
public:
    GridOptions();
    ~GridOptions() override = default;

    // Arial 8 bold (the language's face when it is "Lucida Sans Unicode"), black on white, first and
    // second stored values 4. The third value, the angle display and the widths stay.
    void SetDefaults();

    // Version byte 2, font, text and background colours, the stored values, the column widths;
    // the third value from version 1, the widths from version 2.
    void Serialize(CArchive& ar) override;

    CGXFont m_font;
    COLORREF m_textColor = 0;
    COLORREF m_backgroundColor = 0xFFFFFF;
    int m_nValue1 = 4;
    int m_nValue2 = 4;
    int m_nValue3 = 1;
    int m_nAngleDisplay = 0; // 0 decimal degrees, 1 degrees-minutes-seconds, 2 gons; not stored
    CDWordArray m_columnWidths;
};
