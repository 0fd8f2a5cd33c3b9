#include "olmarek/net/BrowseMessage.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr const char* kQueryLine = "VXBROWSE/1 QUERY ";
constexpr const char* kAnswerLine = "VXBROWSE/1 DEVICE ";
// Texts longer than this are cut, so that an answer always fits one datagram.
constexpr int kMaxText = 255;

// One line of text: line breaks become blanks, the length is bounded.
std::string OneLine(const CString& text)
{
    std::string line = text.str().substr(0, kMaxText);
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    return line;
}

template <typename Number> bool ParseNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}
} // namespace

CString browse_message::Query(unsigned number)
{
    std::string text(kQueryLine);
    text.append(std::to_string(number));
    text.push_back('\n');
    return CString(text);
}

std::optional<unsigned> browse_message::ParseQuery(const char* data, int length)
{
    std::string_view text(data, std::size_t(length < 0 ? 0 : length));
    const std::string_view head(kQueryLine);
    unsigned number = 0;
    if (text.substr(0, head.size()) != head || text.empty() || text.back() != '\n')
        return std::nullopt;
    text = text.substr(head.size(), text.size() - head.size() - 1);
    if (!ParseNumber(text, number))
        return std::nullopt;
    return number;
}

CString browse_message::Answer(const BrowseInfo& info, unsigned queryNumber)
{
    std::string text(kAnswerLine);
    text.append(std::to_string(queryNumber));
    for (const std::string& line :
         {std::to_string(info.category), std::to_string(info.code), OneLine(info.kind), std::to_string(info.port),
          std::to_string(unsigned(info.flag)), OneLine(info.description)}) {
        text.push_back('\n');
        text.append(line);
    }
    text.push_back('\n');
    return CString(text);
}

std::optional<BrowseInfo> browse_message::ParseAnswer(const char* data, int length, unsigned queryNumber)
{
    if (length <= 0 || length > kMaxDatagram)
        return std::nullopt;
    std::vector<std::string_view> lines;
    std::string_view text(data, std::size_t(length));
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt; // every line ends with a line break
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    const std::string_view head(kAnswerLine);
    unsigned number = 0;
    if (lines.size() != 7 || lines[0].substr(0, head.size()) != head ||
        !ParseNumber(lines[0].substr(head.size()), number) || number != queryNumber)
        return std::nullopt;
    BrowseInfo info;
    unsigned flag = 0;
    if (!ParseNumber(lines[1], info.category) || !ParseNumber(lines[2], info.code) ||
        !ParseNumber(lines[4], info.port) || info.port > 65535 || !ParseNumber(lines[5], flag) || flag > 255)
        return std::nullopt;
    info.flag = BYTE(flag);
    info.kind = CString(std::string(lines[3]));
    info.description = CString(std::string(lines[6]));
    return info;
}
