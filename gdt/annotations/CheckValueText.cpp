/*
 * Parses the row texts of the hole, points-to-objects and thickness checks and writes the numbers
 * into those checks. Each Apply function turns the bytes into code points with Decode, finds
 * symbols or markers by their code, and passes the text that belongs to them to ReadLimits or
 * ReadValue. A marker that is absent leaves its tolerance as it was, while a marker without a
 * readable number sets 0.
 */
#include "gdt/annotations/CheckValueText.h"

#include "gdt/BKWCheckHole.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/BKWCheckThickness.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace
{
constexpr char32_t kMaxMarker = 172, kAvgMarker = 8730, kRmsMarker = 402;
// A glyph of the GD&T symbol font and the tolerance it selects.
template <typename Quantity> struct QuantitySymbol {
    char32_t code;
    Quantity quantity;
};

// The quantity symbols of the points-to-objects check.
using Component = BKWCheckPointsToObjects::Component;
constexpr QuantitySymbol<Component> kValueTextComponents[BKWCheckPointsToObjects::ComponentCount] = {
    {8747, Component::Magnitude},       {8719, Component::X},         {8721, Component::Y},      {8706, Component::Z},
    {8720, Component::RadialMagnitude}, {170, Component::ThetaAngle}, {186, Component::PhiAngle}};

// The characteristic symbols of the hole check.
using Characteristic = BKWCheckHole::Characteristic;
constexpr QuantitySymbol<Characteristic> kHoleCharacteristics[BKWCheckHole::CharacteristicCount] = {
    {8747, Characteristic::Magnitude},
    {8719, Characteristic::X},
    {8721, Characteristic::Y},
    {8706, Characteristic::Z},
    {8720, Characteristic::RadialMagnitude},
    {170, Characteristic::ThetaAngle},
    {186, Characteristic::PhiAngle},
    {181, Characteristic::Diameter},
    {8486, Characteristic::NormalAngle}};

template <typename Quantity, size_t N>
const QuantitySymbol<Quantity>* FindSymbol(const QuantitySymbol<Quantity> (&table)[N], char32_t code)
{
    for (const QuantitySymbol<Quantity>& entry : table)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

// The text behind the first occurrence of the marker, up to the next of the markers (or the end).
bool MarkedText(const std::u32string& text, char32_t marker, std::initializer_list<char32_t> markers,
                std::u32string& out)
{
    const size_t at = text.find(marker);
    if (at == std::u32string::npos)
        return false;
    size_t end = text.size();
    for (char32_t other : markers) {
        // The search starts behind the marker, so a repeat of the same marker also ends the text.
        const size_t next = text.find(other, at + 1);
        if (next != std::u32string::npos)
            end = std::min(end, next);
    }
    // With M and A as markers, "M0.1A0.05" gives "0.1" for M: at is 0, end is 4, and three
    // characters are taken. Two adjacent markers give an empty text that still counts as found.
    out = text.substr(at + 1, end - at - 1);
    return true;
}

void SetValueTextLimits(Tolerance& tolerance, const std::u32string& text)
{
    double low = 0.0, high = 0.0;
    CheckValueText::ReadLimits(text, low, high);
    tolerance.Set(low, high);
}
} // namespace

std::u32string CheckValueText::Decode(const CString& text)
{
    std::u32string out;
    const std::string bytes(text.GetString());
    for (size_t i = 0; i < bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        // The lead byte of a UTF-8 sequence tells its length; a stray continuation byte (0x80 to
        // 0xBF) counts as one byte and keeps its value.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. The bytes C2 B5 give 2, then 2 * 64 + 0x35 = 181, the diameter symbol of the
        // hole table.
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + size_t(k) < bytes.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + size_t(k)]) & 0x3F);
        out.push_back(code);
        i += size_t(length);
    }
    return out;
}

double CheckValueText::ReadValue(const std::u32string& text)
{
    std::string ascii;
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand. It
    // also ignores the locale: the decimal separator is a point.
    size_t i = 0;
    while (i < text.size() && (text[i] == U' ' || text[i] == U'\t' || text[i] == U'\n' || text[i] == U'\r'))
        ++i;
    if (i < text.size() && text[i] == U'+')
        ++i;
    // The text is cut at the first non-ASCII character; from_chars then stops where the number
    // ends, so "0.05 mm" gives 0.05.
    for (; i < text.size() && text[i] < 0x80; ++i)
        ascii.push_back(char(text[i]));
    double value = 0.0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // "nan", "inf" or an overflowing exponent is no tolerance.
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0;
}

bool CheckValueText::ReadLimits(const std::u32string& text, double& low, double& high)
{
    // The separator is a comma with a blank. "0.1,0.2" counts as one value and gives -0.1 .. 0.1.
    const size_t comma = text.find(U", ");
    if (comma == std::u32string::npos) {
        high = std::fabs(ReadValue(text));
        low = -high;
        return false;
    }
    low = -std::fabs(ReadValue(text.substr(0, comma)));
    high = std::fabs(ReadValue(text.substr(comma + 2)));
    return true;
}

bool CheckValueText::ApplyPointsToObjectsText(const CString& text, BKWCheckPointsToObjects& check)
{
    const std::u32string codes = Decode(text);
    if (codes.empty())
        return false;
    const auto* symbol = FindSymbol(kValueTextComponents, codes.front());
    if (!symbol)
        return false;
    const int component = symbol->quantity;
    const std::u32string rest = codes.substr(1);
    const char32_t markers[3] = {kMaxMarker, kAvgMarker, kRmsMarker};
    // The marker order must match the storage order of the statistics: for component c, Max is at
    // c, Avg at ComponentCount + c and RMS at 2 * ComponentCount + c.
    for (int statistic = 0; statistic < 3; ++statistic) {
        std::u32string value;
        if (MarkedText(rest, markers[statistic], {kMaxMarker, kAvgMarker, kRmsMarker}, value))
            SetValueTextLimits(check.GetTolerance(BKWCheckPointsToObjects::ComponentCount * statistic + component), value);
    }
    return true;
}

void CheckValueText::ApplyThicknessText(const CString& text, BKWCheckThickness& check)
{
    constexpr char32_t kNominal = 198, kRadial = 8800, kThickness = 216;
    // Each of the six markers ends the text of the one before it, so the markers may come in a
    // different order.
    const std::initializer_list<char32_t> markers = {kNominal, kRadial, kThickness, kMaxMarker, kAvgMarker, kRmsMarker};
    const std::u32string codes = Decode(text);
    std::u32string value;
    if (MarkedText(codes, kNominal, markers, value))
        check.SetNominalThickness(ReadValue(value));
    if (MarkedText(codes, kRadial, markers, value))
        check.SetOppositePtMaxRadialDistance(ReadValue(value));
    // The minimum has its tolerance behind the thickness symbol.
    const std::pair<char32_t, BKWCheckThickness::Statistic> tolerances[] = {{kThickness, BKWCheckThickness::Min},
                                                                             {kMaxMarker, BKWCheckThickness::Max},
                                                                             {kAvgMarker, BKWCheckThickness::Avg},
                                                                             {kRmsMarker, BKWCheckThickness::RMS}};
    for (const auto& [marker, statistic] : tolerances)
        if (MarkedText(codes, marker, markers, value))
            SetValueTextLimits(check.GetTolerance(statistic), value);
}

void CheckValueText::ApplyHoleText(const CString& text, BKWCheckHole& check)
{
    const std::u32string decoded = Decode(text);
    if (decoded.size() <= 1)
        return;
    const size_t blank = decoded.find(U' ');
    const std::u32string symbol = blank == std::u32string::npos ? decoded.substr(0, 1) : decoded.substr(0, blank);
    // A leading blank makes the symbol empty, and that sets nothing either.
    if (symbol.size() != 1)
        return;
    // With S as the symbol, "S 0.1, 0.2" has its first blank at 1, so the limits text is "0.1,
    // 0.2" and the tolerance becomes -0.1 .. 0.2. Without a blank, the character after the symbol
    // is skipped as the separator.
    const std::u32string limits = decoded.substr(blank == std::u32string::npos ? std::min<size_t>(2, decoded.size()) : blank + 1);
    double low = 0.0, high = 0.0;
    // ReadLimits has to run before the lookup because it fills low and high. The flag is set on
    // the check itself, even when the symbol is not in the table.
    check.SetSymmetric(ReadLimits(limits, low, high) ? 0 : 1);
    if (const auto* at = FindSymbol(kHoleCharacteristics, symbol[0]))
        check.GetTolerance(at->quantity).Set(low, high);
}
