#include "kernel/vdafs/VdafsStatements.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vdafs
{
namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsNameStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsName(std::string_view text)
{
    if (text.empty() || text.size() > kLongestName || !IsNameStart(text.front()))
        return false;
    for (char c : text)
        if (!IsNameCharacter(c))
            return false;
    return true;
}

// A number as written: sign, digits with an optional decimal point, an optional exponent (E or D).
bool ParseNumber(std::string_view text, double& value)
{
    if (text.empty() || text.size() > 64)
        return false;
    char buffer[65];
    std::size_t size = 0;
    std::size_t at = 0;
    if (text[0] == '+' || text[0] == '-')
        buffer[size++] = text[at++];
    bool digits = false, point = false, exponent = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
            buffer[size++] = c;
        } else if (c == '.' && !point && !exponent) {
            point = true;
            buffer[size++] = c;
        } else if ((c == 'E' || c == 'e' || c == 'D' || c == 'd') && digits && !exponent) {
            exponent = true;
            buffer[size++] = 'e';
            if (at + 1 < text.size() && (text[at + 1] == '+' || text[at + 1] == '-'))
                buffer[size++] = text[++at];
            if (at + 1 >= text.size())
                return false; // an exponent without digits
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    const char* start = buffer[0] == '+' ? buffer + 1 : buffer;
    const auto [end, problem] = std::from_chars(start, buffer + size, value);
    return problem == std::errc() && end == buffer + size && std::isfinite(value);
}

std::string At(long record)
{
    return "record " + std::to_string(record) + ": ";
}

// A text of the file as a message quotes it: a long one by its beginning and its length, so that a
// message stays short whatever the file holds.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown)
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kShown)) + "...\" (" + std::to_string(text.size()) + " characters)";
}

// Whether the record begins a statement of the format ("NAME = KEYWORD", then "/" or nothing).
bool StartsStatement(std::string_view record)
{
    static const char* const kKeywords[] = {"HEADER", "BEGINSET", "ENDSET", "GROUP", "POINT", "PSET", "MDI", "CURVE",
                                            "CIRCLE", "SURF",   "CONS",     "FACE",   "TOP",   "TLIST", "END"};
    const std::size_t equals = record.find('=');
    if (equals == std::string_view::npos || !IsName(Trim(record.substr(0, equals))))
        return false;
    std::string_view rest = record.substr(equals + 1);
    const std::size_t slash = rest.find('/');
    std::string keyword(Trim(rest.substr(0, slash)));
    for (char& c : keyword)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const char* known : kKeywords)
        if (keyword == known)
            return true;
    return false;
}

} // namespace

bool StatementReader::NextRecord(std::string_view& data)
{
    if (m_at >= m_text.size())
        return false;
    std::size_t end = m_text.find('\n', m_at);
    if (end == std::string_view::npos)
        end = m_text.size();
    std::string_view line = m_text.substr(m_at, end - m_at);
    m_at = end + 1;
    ++m_record;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // Columns 73 to 80 hold the sequence number of a record of 80 columns; a longer line, or one whose
    // end holds more than letters, digits and blanks, is statement text throughout.
    if (line.size() > kStatementColumns && line.size() <= 80 &&
        (line.size() == 80 || IsBlank(line[kStatementColumns - 1]))) {
        bool sequence = true;
        for (char c : line.substr(kStatementColumns))
            sequence = sequence && (IsBlank(c) || std::isalnum(static_cast<unsigned char>(c)));
        if (sequence)
            line = line.substr(0, kStatementColumns);
    }
    if (const std::size_t comment = line.find("$$"); comment != std::string_view::npos)
        line = line.substr(0, comment);
    data = line;
    return true;
}

bool StatementReader::AddValues(std::string_view data, Statement& statement, std::string& error) const
{
    const bool continues = !statement.values.empty();
    std::size_t at = 0;
    for (int index = 0;; ++index) {
        const std::size_t comma = data.find(',', at);
        const std::string_view token =
            Trim(data.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        const bool last = comma == std::string_view::npos;
        if (token.empty()) {
            // A record may end with the comma before the next record's values, or begin with the one after
            // the last record's.
            if (!last && !(index == 0 && continues)) {
                error = At(m_record) + "a value of " + statement.name + " is empty";
                return false;
            }
        } else {
            Value value;
            if (IsNameStart(token.front())) {
                if (!IsName(token)) {
                    error = At(m_record) + Quoted(token) + " is no name";
                    return false;
                }
                value.name = token;
            } else if (!ParseNumber(token, value.number)) {
                error = At(m_record) + Quoted(token) + " is no finite number";
                return false;
            }
            statement.values.push_back(value);
        }
        if (last)
            return true;
        at = comma + 1;
    }
}

bool StatementReader::Next(Statement& statement, std::string& error)
{
    error.clear();
    std::string_view data;
    for (;;) {
        if (m_pending) {
            data = m_pendingData;
            m_pending = false;
        } else if (!NextRecord(data)) {
            return false;
        }
        if (!Trim(data).empty())
            break;
    }
    const std::size_t equals = data.find('=');
    if (equals == std::string_view::npos) {
        error = At(m_record) + "a statement must begin \"NAME = KEYWORD\"";
        return false;
    }
    statement = Statement();
    statement.record = m_record;
    const std::string_view name = Trim(data.substr(0, equals));
    if (!IsName(name)) {
        error = At(m_record) + Quoted(name) + " is no name";
        return false;
    }
    statement.name = name;
    const std::string_view rest = data.substr(equals + 1);
    const std::size_t slash = rest.find('/');
    const std::string_view keyword = Trim(rest.substr(0, slash));
    for (char c : keyword)
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            error = At(m_record) + Quoted(keyword) + " is no keyword";
            return false;
        }
    if (keyword.empty()) {
        error = At(m_record) + statement.name + " has no keyword";
        return false;
    }
    for (char c : keyword)
        statement.keyword += char(std::toupper(static_cast<unsigned char>(c)));
    const bool hasValues = slash != std::string_view::npos;
    if (hasValues && !AddValues(rest.substr(slash + 1), statement, error))
        return false;
    // A header is followed by its free text, the trailer by nothing that is read.
    if (statement.keyword == "HEADER" || statement.keyword == "END")
        return true;
    while (NextRecord(data)) {
        if (data.find('=') != std::string_view::npos) {
            m_pending = true;
            m_pendingData = data;
            break;
        }
        if (Trim(data).empty())
            continue;
        if (!hasValues) {
            error = At(m_record) + statement.name + " has values but no \"/\" before them";
            return false;
        }
        if (!AddValues(data, statement, error))
            return false;
    }
    return true;
}

bool StatementReader::TakeRecords(long count, std::vector<std::string>& records, std::string& note,
                                  std::string& error)
{
    records.clear();
    note.clear();
    const long first = m_record;
    while (long(records.size()) < count) {
        if (m_at >= m_text.size()) {
            error = At(first) + "the header announces " + std::to_string(count) + " records, the file ends after " +
                    std::to_string(records.size());
            return false;
        }
        std::size_t end = m_text.find('\n', m_at);
        if (end == std::string_view::npos)
            end = m_text.size();
        std::string_view line = m_text.substr(m_at, end - m_at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = line.substr(0, kStatementColumns);
        if (StartsStatement(line)) {
            note = "The header announces " + std::to_string(count) + " records, but its statements begin after " +
                   std::to_string(records.size()) + " of them";
            return true;
        }
        m_at = end + 1;
        ++m_record;
        if (Trim(line).substr(0, 2) == "$$")
            continue;
        records.emplace_back(Trim(line));
    }
    return true;
}

void StatementWriter::WriteRecord(const std::string& text)
{
    std::string record = text.substr(0, kStatementColumns);
    for (char& c : record)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    record.resize(kStatementColumns, ' ');
    char sequence[16];
    std::snprintf(sequence, sizeof sequence, "%08ld", ++m_sequence % 100000000);
    m_text += record;
    m_text += sequence;
    m_text += '\n';
}

void StatementWriter::Write(const std::string& name, const std::string& keyword, const std::vector<std::string>& values)
{
    std::string record = name;
    record.resize(kNameLength, ' ');
    record += " = " + keyword;
    if (values.empty()) {
        WriteRecord(record);
        return;
    }
    record += " /";
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string piece = " " + values[i] + (i + 1 < values.size() ? "," : "");
        if (record.size() + piece.size() > kStatementColumns) {
            WriteRecord(record);
            record.clear();
        }
        record += piece;
    }
    WriteRecord(record);
}

std::string StatementWriter::Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15E", value == 0.0 ? 0.0 : value);
    // Next to the largest number sixteen digits round past it; seventeen give the number itself.
    if (double read = 0.0; !ParseNumber(text, read))
        std::snprintf(text, sizeof text, "%.16E", value);
    return text;
}

} // namespace vdafs
