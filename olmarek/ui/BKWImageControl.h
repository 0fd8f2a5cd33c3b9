#pragma once
// A static picture: the picture file it shows (empty when none) on a background colour. The host
// draws the file fitted into the control.
#include "platform/ui/CStatic.h"

class BKWImageControl : public CStatic
{
public:
    // Shows the picture file; false, leaving the control empty, when it cannot be read.
    bool LoadPicture(const CString& path);
    void ClearPicture() { m_picture.Empty(); }
    const CString& GetPicture() const { return m_picture; }

    void SetBackgroundColor(COLORREF color) { m_background = color; }
    COLORREF GetBackgroundColor() const { return m_background; }

private:
    CString m_picture;
    COLORREF m_background = 0;
};
