#include "platform/ui/CFont.h"

#include <cmath>
#include <cstring>

namespace {
constexpr int DotsPerInch = 96;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (!font)
        return FALSE;
    m_font = *font;
    m_font.lfFaceName[LF_FACESIZE - 1] = '\0';
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName)
{
    LOGFONT font;
    font.lfHeight = pointSize;
    font.lfCharSet = DEFAULT_CHARSET;
    if (faceName)
        std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&font);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* font)
{
    if (!font)
        return FALSE;
    LOGFONT converted = *font;
    // The height comes in tenths of a point; the font keeps a character height in pixels.
    converted.lfHeight = -LONG(std::lround(std::abs(font->lfHeight) * DotsPerInch / 720.0));
    return CreateFontIndirect(&converted);
}

int CFont::GetLogFont(LOGFONT* font) const
{
    if (!font || !m_created)
        return 0;
    *font = m_font;
    return int(sizeof(LOGFONT));
}

BOOL CFont::DeleteObject()
{
    const bool wasCreated = m_created;
    m_created = false;
    m_font = LOGFONT();
    return wasCreated;
}

int CFont::GetPointSize() const { return int(std::lround(std::abs(m_font.lfHeight) * 720.0 / DotsPerInch)); }
