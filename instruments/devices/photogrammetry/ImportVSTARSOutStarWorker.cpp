#include "instruments/devices/photogrammetry/ImportVSTARSOutStarWorker.h"

#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{
constexpr const char* kStationHeader = "Results for Station";
constexpr const char* kFileName = "FileName  ";
constexpr const char* kPointSection = "Point Coordinates";
// The first "X" of a coordinate line stands at one of these first positions.
constexpr size_t kCoordinatePositions = 8;

class ReportLines
{
public:
    explicit ReportLines(std::istream& in) : m_in(in) {}
    bool Next(std::string& line)
    {
        ProcessWaitingMessages();
        if (StopNow || !std::getline(m_in, line))
            return false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }

private:
    std::istream& m_in;
};

// A word and the numbers after it, as far as they read; the numbers not read stay 0.
void ScanLine(const std::string& line, std::string& word, double* numbers, int count)
{
    const char* cursor = line.c_str();
    while (*cursor == ' ' || *cursor == '\t')
        ++cursor;
    const char* start = cursor;
    while (*cursor && *cursor != ' ' && *cursor != '\t')
        ++cursor;
    word.assign(start, cursor);
    for (int i = 0; i < count; ++i)
        numbers[i] = 0.0;
    for (int i = 0; i < count && !word.empty(); ++i) {
        char* after = nullptr;
        errno = 0;
        const double value = std::strtod(cursor, &after);
        if (after == cursor || errno == ERANGE)
            break;
        numbers[i] = value;
        cursor = after;
    }
}

bool IsCoordinateLine(const std::string& line)
{
    const size_t x = line.find('X');
    return x != std::string::npos && x < kCoordinatePositions;
}

bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

std::string StationName(const std::string& header)
{
    const size_t at = header.find(kFileName);
    if (at == std::string::npos)
        return {};
    std::string name = header.substr(at + std::char_traits<char>::length(kFileName));
    std::erase(name, ' ');
    return name;
}
} // namespace

bool ImportVSTARSOutStarWorker::Read()
{
    std::error_code error;
    const std::filesystem::path file(m_fileName.GetString());
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > std::uintmax_t(kMaxFileBytes))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    ReportLines lines(in);
    std::string line, word;
    while (lines.Next(line)) {
        if (line.find(kStationHeader) != std::string::npos) {
            auto camera = std::make_unique<VSCamera>();
            camera->m_name = StationName(line).c_str();
            int searched = 0;
            bool found = false;
            while (!found) {
                if (++searched > kMaxLinesToCoordinates || !lines.Next(line))
                    return false;
                found = IsCoordinateLine(line);
            }
            double values[6];
            for (int k = 0; k < 6; ++k) {
                if (k > 0 && !lines.Next(line))
                    return false;
                double numbers[5];
                ScanLine(line, word, numbers, 5);
                values[k] = numbers[2];
            }
            Transform pose;
            pose.SetTranslation(values[0], values[1], values[2]);
            pose.SetRotation(values[5], values[4], values[3]);
            Vector angles;
            pose.GetRotation(angles);
            pose.SetRotation(-angles.x, -angles.y, angles.z + 90.0);
            static_cast<Transform&>(*camera) = pose;
            m_cameras.Add(camera.release());
        }
        if (line.find(kPointSection) != std::string::npos) {
            if (!lines.Next(line))
                return false;
            for (;;) {
                if (!lines.Next(line))
                    return false;
                if (IsBlank(line))
                    break;
                double numbers[3];
                ScanLine(line, word, numbers, 3);
                m_points.Add(new NameVec(Vector(numbers[0], numbers[1], numbers[2]), word.c_str()));
            }
        }
    }
    if (StopNow)
        return false;
    return m_cameras.GetSize() != 0;
}
