#include "kernel/HwCadReaders.h"

#include "kernel/HwCadReaderProgram.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

HwMessageLogger::HwMessageLogger(const std::string& path, bool append)
{
    if (!path.empty())
        m_out.open(path, append ? std::ios::app : std::ios::trunc);
}

void HwMessageLogger::Log(const std::string& line)
{
    m_lines.push_back({line, false});
    if (m_out)
        m_out << line << '\n' << std::flush;
}

void HwMessageLogger::Note(const std::string& line)
{
    Log(line);
    m_lines.back().note = true;
}

std::vector<std::string> HwMessageLogger::Notes() const
{
    std::vector<std::string> notes;
    for (const Line& line : m_lines)
        if (line.note)
            notes.push_back(line.text);
    return notes;
}

namespace
{

// Whether the text starts as a STEP file: "ISO-10303-21;" after an optional byte-order mark, blanks and
// comments, as the STEP reader skips them.
bool IsStepStart(const std::string& head)
{
    size_t at = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (;;) {
        at = head.find_first_not_of(" \t\r\n\f\v", at);
        if (at == std::string::npos || head.compare(at, 2, "/*") != 0)
            break;
        const size_t end = head.find("*/", at + 2);
        if (end == std::string::npos)
            return false;
        at = end + 2;
    }
    return at != std::string::npos && head.compare(at, 13, "ISO-10303-21;") == 0;
}

// Whether the text starts as a VDA-FS file: its first record that is neither blank nor a comment is
// "NAME = HEADER".
bool IsVdafsStart(const std::string& head)
{
    for (size_t at = 0; at < head.size();) {
        size_t end = head.find('\n', at);
        if (end == std::string::npos)
            end = head.size();
        const std::string line = head.substr(at, end - at);
        at = end + 1;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line.compare(first, 2, "$$") == 0)
            continue;
        size_t name = first;
        while (name < line.size() && (std::isalnum(static_cast<unsigned char>(line[name])) || line[name] == '_'))
            ++name;
        const size_t equals = line.find_first_not_of(" \t", name);
        if (name == first || !std::isalpha(static_cast<unsigned char>(line[first])) || equals == std::string::npos ||
            line[equals] != '=')
            return false;
        const size_t keyword = line.find_first_not_of(" \t", equals + 1);
        std::string word = keyword == std::string::npos ? "" : line.substr(keyword, 6);
        for (char& c : word)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        return word == "HEADER";
    }
    return false;
}

// The first bytes of a regular file, empty for anything else: a FIFO or a device may keep its reader
// waiting without end. What is opened never waits, even if the path changed since it was looked at.
std::string RegularFileHead(const std::string& path, size_t most)
{
    if (!HwCadFileProblem(path).empty())
        return {};
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    std::string head;
    struct stat opened;
    if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        head.resize(most);
        size_t got = 0;
        while (got < most) {
            const ssize_t read = ::read(fd, head.data() + got, most - got);
            if (read > 0)
                got += size_t(read);
            else if (read == 0 || errno != EINTR)
                break;
        }
        head.resize(got);
    }
    close(fd);
    return head;
}

} // namespace

std::string HwCadFileProblem(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return "The file " + path + " cannot be read: " + std::strerror(errno);
    if (!S_ISREG(info.st_mode))
        return "The file " + path + " is not a regular file; it is not read";
    return "";
}

int HwDetectCadFormat(const std::string& path)
{
    const std::string head = RegularFileHead(path, 65536);
    if (head.empty())
        return 0;
    if (IsStepStart(head))
        return 3;
    // IGES: fixed 80-column records, the first one of the start section ('S' in column 73).
    size_t end = head.find_first_of("\r\n");
    if (end != std::string::npos && end >= 73 && head[72] == 'S')
        return 1;
    if (IsVdafsStart(head))
        return 2;
    // SAT: a version line of four integers, then the product line.
    unsigned a, b, c, d;
    if (std::sscanf(head.c_str(), "%u %u %u %u", &a, &b, &c, &d) == 4 && a >= 100)
        return 4;
    return 0;
}

IwStatus hwiges_ReadIges(IwContext&, const std::string& path, int, HwMessageLogger& logger,
                         HwTSLibReceptacleInterface& receptacle)
{
    return kernel::ReadInReaderProgram(1, "IGES", path, logger, receptacle);
}

IwStatus HwTSLibStepRead(IwContext&, const std::string& path, HwMessageLogger& logger,
                         HwTSLibReceptacleInterface& receptacle)
{
    return kernel::ReadInReaderProgram(3, "STEP", path, logger, receptacle);
}

IwStatus HwTSLibSatRead(IwContext&, const std::string& path, HwMessageLogger& logger, HwTSLibReceptacleInterface&)
{
    logger.Note("SAT files cannot be read by this installation: " + path);
    return IW_ERR_NOT_SUPPORTED;
}

IwStatus HwTSLibVdafsRead(IwContext&, const std::string& path, HwMessageLogger& logger,
                          HwTSLibReceptacleInterface& receptacle)
{
    return kernel::ReadInReaderProgram(2, "VDA-FS", path, logger, receptacle);
}
