#pragma once
// A device-independent bitmap held in memory: BGRA pixels, top row first, with its own stored form
// and a PNG encoding for reports. It keeps the bit depth it was prepared for (that of the pixel
// format it is drawn with); the pixels are kept at eight bits a channel whatever the depth.
#include "platform/core/CObject.h"
#include "platform/core/WinTypes.h"

#include <string>
#include <vector>

class CDibSection : public CObject
{
    DECLARE_SERIAL(CDibSection)
public:
    CDibSection() = default;
    CDibSection(const CDibSection&) = default;
    CDibSection& operator=(const CDibSection&) = default;

    // Version byte 0, width and height (int32), then width x height BGRA pixels; the depth is not
    // stored, so a section read back is of 32 bits.
    void Serialize(CArchive& ar) override;

    // A white image of the size and bit depth (1 to 32 bits a pixel); false for an empty or
    // oversized one or another depth.
    bool Create(int width, int height, int depth = 32);
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetDepth() const { return m_depth; }
    void SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    // The pixels, B, G, R, A each, top row first.
    const std::vector<BYTE>& GetBits() const { return m_pixels; }

    // The image as a PNG file's bytes (8-bit RGB); empty for an empty image.
    std::string EncodePng() const;
    // Writes EncodePng to the path; false when the image is empty or the file cannot be written.
    bool SavePng(const char* path) const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_depth = 32;
    std::vector<BYTE> m_pixels; // B, G, R, A per pixel, top row first
};
