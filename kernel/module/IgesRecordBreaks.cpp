/*
 * Lays out the records of an IGES file anew so that, where possible, none ends within a multibyte
 * character. The file is split into its sections, with parameter records grouped by the directory
 * pointer they carry; the global section and each entity's parameters are then parsed and packed
 * again, but only where one of their records cuts a character. Packing can change the number of
 * records, so sequence numbers, the directory's pointers and line counts, and the terminate record
 * are written afresh. A check that fails on the way returns the input as it came, never a
 * half-changed file.
 */
#include "kernel/module/IgesRecordBreaks.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace kernel
{

namespace
{

// The section column counts from 0. A record is 72 columns, the section letter and a sequence
// number of 7 digits; a parameter record gives the last 8 of its 72 columns to the directory
// pointer.
constexpr size_t kRecord = 80, kSectionColumn = 72, kGlobalWidth = 72, kParameterWidth = 64;

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Whether the bytes end inside a UTF-8 character.
bool EndsInsideCharacter(const std::string& data)
{
    // Steps back over the continuation bytes, leaving lead one past the byte that starts the last
    // character. For data ending in E2 82, that byte is E2, which announces 3 bytes; only 2 are
    // present, so the character is cut.
    size_t lead = data.size();
    while (lead > 0 && IsContinuationByte(data[lead - 1]))
        --lead;
    if (lead == 0)
        return false;
    const auto first = static_cast<unsigned char>(data[lead - 1]);
    const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    return data.size() - (lead - 1) < length;
}

// One parameter with the delimiter after it; a string keeps its "nH" prefix.
struct Parameter {
    // For the string 5HHELLO followed by a comma, the text is "5HHELLO," and the prefix 2.
    std::string text;
    size_t prefix = 0; // of a string, else 0
};

bool IsBlank(char c)
{
    return c == ' ';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The parameters of the data columns read in a row, up to the end mark; none when they cannot be read.
std::optional<std::vector<Parameter>> Parameters(const std::string& data, char separator, char endMark)
{
    std::vector<Parameter> parameters;
    size_t at = 0;
    for (;;) {
        while (at < data.size() && IsBlank(data[at]))
            ++at;
        if (at == data.size())
            return std::nullopt;
        const size_t start = at;
        size_t digits = at;
        while (digits < data.size() && IsDigit(data[digits]))
            ++digits;
        Parameter parameter;
        if (digits > at && digits < data.size() && data[digits] == 'H') {
            // The counted bytes are stepped over unread, so a separator or end mark within a
            // string stays part of it.
            const size_t count = std::stoul(data.substr(at, digits - at));
            parameter.prefix = digits + 1 - start;
            at = digits + 1 + count;
            if (at > data.size())
                return std::nullopt;
            parameter.text = data.substr(start, at - start);
            while (at < data.size() && IsBlank(data[at]))
                ++at;
        } else {
            while (at < data.size() && data[at] != separator && data[at] != endMark)
                ++at;
            size_t last = at;
            while (last > start && IsBlank(data[last - 1]))
                --last;
            parameter.text = data.substr(start, last - start);
        }
        // Only blanks may stand between a string and its delimiter, and data that runs out before
        // the end mark counts as unreadable.
        if (at == data.size() || (data[at] != separator && data[at] != endMark))
            return std::nullopt;
        parameter.text += data[at];
        parameters.push_back(std::move(parameter));
        if (data[at++] == endMark)
            return parameters;
    }
}

// How many characters a string starting at the column splits at the ends of records.
size_t SplitCharacters(const Parameter& string, size_t column, size_t width)
{
    size_t split = 0;
    // Here end is the offset in the text of the first byte on the next record; a continuation byte
    // there means a split character. The column must be below the width, or the subtraction wraps.
    // At width 64 and column 10 the offsets are 54, 118 and so on.
    for (size_t end = width - column; end < string.text.size(); end += width)
        split += IsContinuationByte(string.text[end]);
    return split;
}

// The parameters in records of the width, each record's data padded with blanks; none when a parameter
// other than a string is wider than a record.
std::optional<std::vector<std::string>> Records(const std::vector<Parameter>& parameters, size_t width)
{
    std::vector<std::string> records;
    std::string current;
    const auto next = [&](size_t blanks) {
        // An empty record is not stored, so starting a new one twice leaves no blank record
        // behind.
        if (!current.empty())
            records.push_back(current);
        current.assign(blanks, ' ');
    };
    for (const Parameter& parameter : parameters) {
        const std::string& text = parameter.text;
        if (current.size() + text.size() <= width) {
            current += text;
            continue;
        }
        if (parameter.prefix == 0 && text.size() > width)
            return std::nullopt;
        // Whatever fits in one record moves whole to a fresh one, so only strings longer than a
        // record are broken.
        if (parameter.prefix == 0 || text.size() <= width) {
            next(0);
            current = text;
            continue;
        }
        // A string that runs on: the first column that splits fewest characters, on this record if it can.
        size_t best = 0;
        // The bound keeps the "nH" prefix and at least one byte of the string on its first record.
        // A column below the current record's length means a start on the next record.
        for (size_t column = 1; column + parameter.prefix < width; ++column) {
            const size_t split = SplitCharacters(parameter, column, width);
            const size_t fewest = SplitCharacters(parameter, best, width);
            // On a tie, a place on the current record replaces one on the next, and after that
            // only fewer splits win. Example at width 64 with an empty record: "66H", 22
            // characters of 3 bytes and a comma. Column 0 breaks at offset 64, inside a character;
            // column 1 breaks at 63, where one starts, so one blank goes first.
            if (split < fewest || (split == fewest && best < current.size() && column >= current.size()))
                best = column;
        }
        if (best >= current.size())
            current.append(best - current.size(), ' ');
        else
            next(best);
        for (size_t from = 0; from < text.size();) {
            const size_t take = std::min(width - current.size(), text.size() - from);
            current.append(text, from, take);
            from += take;
            // The record with the string's last piece stays open, so the next parameter can follow
            // it.
            if (from < text.size())
                next(0);
        }
    }
    next(0);
    for (std::string& record : records)
        record.resize(width, ' ');
    return records;
}

std::string Numbered(const std::string& data, char section, size_t number)
{
    char sequence[32];
    std::snprintf(sequence, sizeof sequence, "%c%07zu", section, number);
    return data + sequence;
}

std::string Field(size_t value)
{
    char field[32];
    std::snprintf(field, sizeof field, "%8zu", value);
    return field;
}

} // namespace

std::string WithRecordsBetweenCharacters(const std::string& file, char separator, char endMark)
{
    std::map<char, std::vector<std::string>> sections;
    std::vector<std::pair<std::string, std::vector<std::string>>> entities; // P records by D pointer
    bool cut = false;
    for (size_t start = 0; start < file.size();) {
        size_t end = file.find('\n', start);
        end = end == std::string::npos ? file.size() : end;
        std::string line = file.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            return file;
        if (line.size() != kRecord)
            return file;
        const char section = line[kSectionColumn];
        if (section == 'P') {
            const std::string pointer = line.substr(kParameterWidth, kSectionColumn - kParameterWidth);
            // Only neighbouring records with the same pointer are joined, and the entities keep
            // the file's order.
            if (entities.empty() || entities.back().first != pointer)
                entities.emplace_back(pointer, std::vector<std::string>());
            entities.back().second.push_back(line.substr(0, kParameterWidth));
            cut = cut || EndsInsideCharacter(entities.back().second.back());
        } else if (section == 'S' || section == 'G' || section == 'D' || section == 'T') {
            sections[section].push_back(section == 'G' ? line.substr(0, kGlobalWidth) : line);
            cut = cut || (section == 'G' && EndsInsideCharacter(sections[section].back()));
        } else {
            return file;
        }
    }
    // Directory entries take two lines each, hence the even count.
    if (!cut || sections['T'].size() != 1 || sections['D'].size() % 2 != 0)
        return file;

    // The global section and the parameters of each entity laid out anew where a record ends inside a
    // character.
    const auto relaid = [&](const std::vector<std::string>& records, size_t width) {
        std::string data;
        for (const std::string& record : records)
            data += record;
        // Records that cut no character keep their layout; an entity's records still get new
        // sequence numbers, since earlier entities may have grown.
        if (std::none_of(records.begin(), records.end(), EndsInsideCharacter))
            return std::optional(records);
        const auto parameters = Parameters(data, separator, endMark);
        return parameters ? Records(*parameters, width) : std::nullopt;
    };
    const auto global = relaid(sections['G'], kGlobalWidth);
    if (!global)
        return file;
    std::string out;
    for (const std::string& line : sections['S'])
        out += line + "\n";
    for (size_t i = 0; i < global->size(); ++i)
        out += Numbered((*global)[i], 'G', i + 1) + "\n";
    std::map<size_t, std::pair<size_t, size_t>> placed; // by D number: first P record and count
    std::string parameters;
    size_t number = 0;
    for (const auto& [pointer, records] : entities) {
        const auto laid = relaid(records, kParameterWidth);
        if (!laid)
            return file;
        // Must be taken before the loop below advances the number: after 4 records, an entity laid
        // out in 3 is placed as {5, 3}.
        placed[std::stoul(pointer)] = {number + 1, laid->size()};
        for (const std::string& record : *laid)
            parameters += Numbered(record + pointer, 'P', ++number) + "\n";
    }
    std::vector<std::string>& directory = sections['D'];
    for (size_t i = 0; i < directory.size(); i += 2) {
        // Directory lines are numbered from 1, so the entry at index 2 is looked up as 3.
        const auto found = placed.find(i + 1);
        if (found == placed.end())
            return file;
        // Columns 9 to 16 of an entry's first line hold its first parameter record, columns 25 to
        // 32 of its second line the number of them.
        directory[i].replace(8, 8, Field(found->second.first));
        directory[i + 1].replace(24, 8, Field(found->second.second));
        out += directory[i] + "\n" + directory[i + 1] + "\n";
    }
    // The parameters were held back until here because the directory, which precedes them, needs
    // their final positions.
    out += parameters;
    char totals[96];
    std::snprintf(totals, sizeof totals, "S%7zuG%7zuD%7zuP%7zu", sections['S'].size(), global->size(), directory.size(),
                  number);
    std::string terminate = totals;
    terminate.resize(kSectionColumn, ' ');
    out += Numbered(terminate, 'T', 1) + "\n";
    return out;
}

} // namespace kernel
