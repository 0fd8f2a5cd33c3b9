#pragma once
// A font object: its description only; hosts that draw make a real font from it.
#include "platform/core/CObject.h"
#include "platform/ui/LogFont.h"

class CFont : public CObject {
public:
    BOOL CreateFontIndirect(const LOGFONT* font);
    // Size in tenths of a point.
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName);
    BOOL CreatePointFontIndirect(const LOGFONT* font);
    int GetLogFont(LOGFONT* font) const;
    BOOL DeleteObject();
    bool IsCreated() const { return m_created; }
    // The font's point size in tenths, from its height (negative heights are character heights
    // at 96 dots per inch).
    int GetPointSize() const;

private:
    LOGFONT m_font;
    bool m_created = false;
};
