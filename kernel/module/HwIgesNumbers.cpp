#include "kernel/module/HwIgesNumbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace
{

// The columns of an 80-column record: its data, the section's letter; a parameter line's data is shorter,
// followed by the directory line of its entity.
constexpr std::size_t kDataColumns = 72, kParameterColumns = 64, kSectionColumn = 72;

struct Delimiters
{
    char parameter = ',', record = ';';
};

// Whether the parameter is a real that is not a finite number (an IGES real may have D before its exponent).
bool NotFinite(std::string_view parameter)
{
    const std::size_t first = parameter.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    std::string text(parameter.substr(first, parameter.find_last_not_of(' ') + 1 - first));
    for (char& c : text)
        if (c == 'D' || c == 'd')
            c = 'E';
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && !std::isfinite(value);
}

// The first parameter of a record that is not a finite number, empty when there is none; a Hollerith
// string (its length, H, then as many characters of any kind) is no number.
std::string_view FirstNotFinite(std::string_view text, const Delimiters& delimiters)
{
    const char ends[] = {delimiters.parameter, delimiters.record, '\0'};
    for (std::size_t at = 0; at < text.size();) {
        std::size_t from = at;
        while (from < text.size() && text[from] == ' ')
            ++from;
        std::size_t digits = from, length = 0;
        for (; digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])); ++digits)
            length = std::min(text.size() + 1, length * 10 + std::size_t(text[digits] - '0'));
        const bool string = digits > from && digits < text.size() && text[digits] == 'H';
        if (string)
            from = std::min(text.size(), digits + 1 + length);
        const std::size_t next = std::min(text.find_first_of(ends, from), text.size());
        if (!string && NotFinite(text.substr(at, next - at)))
            return text.substr(at, next - at);
        if (next == text.size() || text[next] == delimiters.record)
            break;
        at = next + 1;
    }
    return {};
}

// The delimiters the global section sets in its first two parameters (each "1H" and its character), else
// the comma and the semicolon.
Delimiters DelimitersOf(std::string_view global)
{
    Delimiters delimiters;
    std::size_t at = 0;
    if (global.substr(0, 2) == "1H" && global.size() > 2) {
        delimiters.parameter = global[2];
        at = 3;
    }
    if (at < global.size() && global[at] == delimiters.parameter && global.substr(at + 1, 2) == "1H" &&
        global.size() > at + 3)
        delimiters.record = global[at + 3];
    return delimiters;
}

std::string Refusal(std::string_view where, std::string_view number)
{
    const std::size_t first = number.find_first_not_of(' ');
    return std::string(where) + " holds a number that is not finite (\"" +
           std::string(number.substr(first, number.find_last_not_of(' ') + 1 - first)) +
           "\"); the file is not read.";
}

// The entity of a parameter record: its number in the file and its type, from its directory line.
std::string EntityOf(long directoryLine, std::string_view parameters, const Delimiters& delimiters)
{
    const std::size_t type = std::min(parameters.find(delimiters.parameter), parameters.find(delimiters.record));
    std::string_view typeText = parameters.substr(0, type);
    typeText.remove_prefix(std::min(typeText.find_first_not_of(' '), typeText.size()));
    return "Entity #" + std::to_string((directoryLine + 1) / 2) + " (type " + std::string(typeText) + ")";
}

} // namespace

std::string HwIgesNonFiniteNumber(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string global, parameters, line;
    Delimiters delimiters;
    long entity = -1;
    // The global section and each entity's parameters, read once their last line has come.
    auto checkGlobal = [&]() -> std::string {
        delimiters = DelimitersOf(global);
        const std::string_view number = FirstNotFinite(global, delimiters);
        std::string refused = number.empty() ? "" : Refusal("The global section", number);
        global.clear();
        return refused;
    };
    auto checkEntity = [&]() -> std::string {
        const std::string_view number = FirstNotFinite(parameters, delimiters);
        std::string refused = number.empty() ? "" : Refusal(EntityOf(entity, parameters, delimiters), number);
        parameters.clear();
        return refused;
    };
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() <= kSectionColumn)
            continue;
        const char section = line[kSectionColumn];
        if (section == 'G') {
            global.append(line, 0, kDataColumns);
            continue;
        }
        if (section != 'P')
            continue;
        if (std::string refused = global.empty() ? "" : checkGlobal(); !refused.empty())
            return refused;
        const std::string pointer = line.substr(kParameterColumns + 1, kSectionColumn - kParameterColumns - 1);
        const long lineEntity = std::strtol(pointer.c_str(), nullptr, 10);
        if (lineEntity != entity && !parameters.empty())
            if (std::string refused = checkEntity(); !refused.empty())
                return refused;
        entity = lineEntity;
        parameters.append(line, 0, kParameterColumns);
    }
    if (std::string refused = global.empty() ? "" : checkGlobal(); !refused.empty())
        return refused;
    return parameters.empty() ? "" : checkEntity();
}
