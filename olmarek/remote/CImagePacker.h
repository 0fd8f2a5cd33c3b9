#pragma once
// A picture packed for remote viewers: its width and height (DWORD each), then its pixels as
// 0x00RRGGBB DWORDs, top row first, compressed as one zlib stream.
#include "platform/core/WinTypes.h"

#include <vector>

class CDibSection;

class CImagePacker
{
public:
    // The largest side a packed picture may have.
    static constexpr int kMaxSide = 8192;

    // Packs the rectangle of the image (clipped to it); false when nothing of it is left.
    bool PackFromImage(const CDibSection& image, const CRect& rect);
    // Packs width x height pixels (0x00RRGGBB, top row first); false for a size out of range.
    bool PackFromPixels(int width, int height, const std::vector<DWORD>& pixels);
    const std::vector<BYTE>& GetPacked() const { return m_packed; }

    // Unpacks a packed picture; false, the image untouched, for a damaged or oversized one.
    static bool Unpack(const std::vector<BYTE>& packed, CDibSection& image);

private:
    std::vector<BYTE> m_packed;
};
