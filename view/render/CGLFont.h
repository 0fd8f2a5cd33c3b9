#pragma once
// Text drawn into the 3-D scene: glyphs of the overlay's bitmap font as small squares in the
// current model frame, 0.1 font unit a glyph pixel (capitals 0.7 units high, 0.6 units a character);
// the other characters (the GD&T symbols) as the outlines of the TrueType face loaded with
// CreateFontW, an em 1.0 unit high and shrunk to the character's width where it is wider, or as the
// built-in stroke glyphs of the same size while no face is loaded or it lacks the character.
// The text is placed by an offset, turned by rotations about X, Y, Z (degrees) and scaled per axis.
#include "platform/core/CString.h"
#include "platform/gdi/PrivateFonts.h"

#include <map>

class CGLFont
{
public:
    static constexpr double kPixel = 0.1;

    // Height and width of the text in font units.
    void GetStringMetrics(const CString& text, double& height, double& width) const;
    void SetXOffset(double x) { m_offset[0] = x; }
    void SetYOffset(double y) { m_offset[1] = y; }
    void SetZOffset(double z) { m_offset[2] = z; }
    void SetXRotation(double degrees) { m_rotation[0] = degrees; }
    void SetYRotation(double degrees) { m_rotation[1] = degrees; }
    void SetZRotation(double degrees) { m_rotation[2] = degrees; }
    void SetXScale(double s) { m_scale[0] = s; }
    void SetYScale(double s) { m_scale[1] = s; }
    void SetZScale(double s) { m_scale[2] = s; }
    void SetText(const CString& text) { m_text = text; }
    // Draws the text with its baseline at the offset; the argument is kept for the callers' form.
    void GLDrawText(int mode = 0) const;
    // Draws the text unturned in the plane z = 0 with its baseline at (x, y), scaled alike in X and Y.
    void DrawTextAt(const CString& text, double x, double y, double scale);
    // Names the TrueType file and face the texts are meant in, without loading it.
    void SetFontFile(const CString& fileName, const CString& faceName)
    {
        m_fileName = fileName;
        m_faceName = faceName;
    }
    // Names the file and face and loads the face's glyphs from the file; false, and the built-in
    // glyphs stay, when the file is missing or holds no font of that face.
    bool CreateFontW(const CString& fileName, const CString& faceName);
    bool IsFontLoaded() const { return m_loaded; }
    const CString& GetFontFile() const { return m_fileName; }
    const CString& GetFaceName() const { return m_faceName; }

private:
    // The loaded face's outline of a character, read once; null when the face has none.
    const platform::GlyphOutline* Outline(int code) const;

    CString m_text;
    bool m_loaded = false;
    mutable std::map<int, platform::GlyphOutline> m_outlines;
    CString m_fileName;
    CString m_faceName;
    double m_offset[3] = {0, 0, 0};
    double m_rotation[3] = {0, 0, 0};
    double m_scale[3] = {1, 1, 1};
};
