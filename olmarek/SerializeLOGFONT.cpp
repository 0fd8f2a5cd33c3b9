/*
 * Writes or reads a font description field by field, the direction chosen by the archive.
 */
#include "olmarek/SerializeLOGFONT.h"

#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cstring>

void SerializeLOGFONT(CArchive& ar, LOGFONT& font)
{
    if (ar.IsStoring()) {
        // The bounded length covers a face name that fills its array without a terminator.
        ar << font.lfHeight << font.lfWidth << font.lfEscapement << font.lfOrientation << font.lfWeight << font.lfItalic
           << font.lfUnderline << font.lfStrikeOut << font.lfCharSet << font.lfOutPrecision << font.lfClipPrecision
           << font.lfQuality << font.lfPitchAndFamily
           << CString(font.lfFaceName, int(strnlen(font.lfFaceName, LF_FACESIZE)));
        return;
    }
    // Clearing also zeroes the face array, which supplies the terminator after the copy below.
    font = LOGFONT();
    CString face;
    ar >> font.lfHeight >> font.lfWidth >> font.lfEscapement >> font.lfOrientation >> font.lfWeight >> font.lfItalic >>
        font.lfUnderline >> font.lfStrikeOut >> font.lfCharSet >> font.lfOutPrecision >> font.lfClipPrecision >>
        font.lfQuality >> font.lfPitchAndFamily >> face;
    // Cut at a character boundary: continuation bytes of UTF-8 are 10xxxxxx.
    std::size_t length = std::min<std::size_t>(face.str().size(), LF_FACESIZE - 1);
    // If LF_FACESIZE is 32 and a two-byte character occupies bytes 30 and 31, the length drops
    // from 31 to 30 and the whole character goes.
    while (length < face.str().size() && (BYTE(face.str()[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(font.lfFaceName, face.GetString(), length);
}
