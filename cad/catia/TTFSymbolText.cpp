// The translator writes GD&T symbols as RTF Unicode escapes ("\u8960?"); annotations draw them with
// the GD&T symbol font, where they sit at single-byte codes.
#include "cad/catia/TTFTools.h"
#include "gdt/GDTSymbolFont.h"
#include "olmarek/StringHelper.h"

#include <cstdlib>

namespace {

struct SymbolEscape
{
    const char* number;
    int replacement; // 0: the escape is only removed
};

constexpr SymbolEscape kSymbolEscapes[] = {
    {"9410", 246}, // maximum material condition
    {"8960", 226}, // diameter
    {"9012", 162}, // counterbore or spotface
    {"8615", 244}, // depth
    {"9013", 242}, // countersink
    {"176", 176},  // degree
    {"9409", 249}, // least material condition
    {"9413", 251}, // projected tolerance zone
    {"9403", 245}, // free state
    {"9417", 252}, // tangent plane
    {"9416", 0},   // regardless of feature size
};

// The characters that modify a tolerance: diameter, both material conditions, tangent plane,
// projected zone, free state.
bool IsToleranceSymbol(unsigned code)
{
    return code == 226 || code == 246 || code == 249 || code == 252 || code == 251 || code == 245;
}

// The code point at i and the number of bytes it takes; a stray byte stands for itself.
unsigned DecodeSymbolTextChar(const CString& text, int i, int& length)
{
    const auto byte = [&](int k) { return unsigned(static_cast<unsigned char>(text[k])); };
    const unsigned first = byte(i);
    length = 1;
    int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    if (extra == 0 || i + extra >= text.GetLength())
        return first;
    unsigned code = first & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return first;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    length = extra + 1;
    return code;
}

} // namespace

bool TTFTools::ConvertSymbolText(const CString& source, CString& converted, CString& symbols, CString& rest) const
{
    symbols.Empty();
    rest.Empty();
    CString working = source;
    while (working.Find("\\u") != -1) {
        CString number;
        int end = 0, position = 0;
        // An escape without its closing "?" ends the conversion.
        if (!StringHelper::GetStringBetween(working, "\\u", "?", number, 0, end))
            break;
        if (!StringHelper::RemoveStringBetweenIncludingBounds(working, "\\u", "?", position))
            break;
        CString replacement = "<" + number + ">";
        for (const SymbolEscape& escape : kSymbolEscapes)
            if (number == escape.number)
                replacement = escape.replacement ? GDTSymbolChar(escape.replacement) : CString();
        working.Insert(position, replacement.GetString());
        working.Trim();
    }
    converted = working;

    CString result;
    for (int i = 0; i < converted.GetLength();) {
        int length = 1;
        const unsigned code = DecodeSymbolTextChar(converted, i, length);
        CString character(converted.GetString() + i, length);
        if (code == 0x2300)
            character = GDTSymbolChar(226);
        else if (code == 0x24C2)
            character = GDTSymbolChar(246);
        const bool symbol = code == 0x2300 || code == 0x24C2 || IsToleranceSymbol(code);
        (symbol ? symbols : rest) += character;
        result += character;
        i += length;
    }
    converted = result;
    return true;
}
