/*
 * Reads a text report line by line and turns it into camera poses and named points. Read looks for
 * two markers: a station header, which leads to six value lines, and a point section, which runs
 * to a blank line. ReportLines supplies the lines and lets the operator interrupt between them.
 * Results go straight into the caller's lists, so a failure part way leaves the earlier entries
 * there.
 */
#include "instruments/devices/photogrammetry/ImportVSTARSOutStarWorker.h"

#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr const char* kStationHeader = "Results for Station";
// The two blanks at the end belong to the search text; with fewer blanks in the header no name is
// found.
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
        // Handling the waiting messages first lets a stop request arrive during a long file. False
        // means end of file or stop, and Read tells them apart at its end.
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

// A value line: a label and up to five numbers; the numbers not read stay 0.
void ScanValueLine(const std::string& line, double numbers[5])
{
    std::vector<char> label(line.size() + 1, '\0'); // room for the whole line: no overflow
    std::fill(numbers, numbers + 5, 0.0);
    // The label must be a single word, as %s ends at the first blank and reading stops at the
    // first item that is not a number.
    std::sscanf(line.c_str(), "%s%lf%lf%lf%lf%lf", label.data(), &numbers[0], &numbers[1], &numbers[2], &numbers[3],
                &numbers[4]);
}

// A point line: the name and X, Y, Z; the numbers not read stay 0.
std::string ScanPointLine(const std::string& line, double numbers[3])
{
    std::vector<char> name(line.size() + 1, '\0');
    std::fill(numbers, numbers + 3, 0.0);
    std::sscanf(line.c_str(), "%s%lf%lf%lf", name.data(), &numbers[0], &numbers[1], &numbers[2]);
    return name.data();
}

// Accepts a capital X at index 0 to 7. "  X 1.0" qualifies with index 2, while "Station X" has it
// at 8 and does not.
bool IsCoordinateLine(const std::string& line)
{
    const size_t x = line.find('X');
    return x != std::string::npos && x < kCoordinatePositions;
}

bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Blanks inside the name go as well: "FileName  IMG 01" gives "IMG01". Without the marker the name
// is empty and the station is still read.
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
    std::string line;
    while (lines.Next(line)) {
        if (line.find(kStationHeader) != std::string::npos) {
            // Held by a unique_ptr until it is complete, so the early returns below free it.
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
                // The first value line is the one the search has just found; the other five must
                // follow it without a gap.
                if (k > 0 && !lines.Next(line))
                    return false;
                double numbers[5];
                ScanValueLine(line, numbers);
                // The third number after the label is the value used: "X 10 0.5 10.2 0.1" gives
                // 10.2.
                values[k] = numbers[2];
            }
            Transform pose;
            pose.SetTranslation(values[0], values[1], values[2]);
            // The last three lines are passed in reverse order, the sixth value first.
            pose.SetRotation(values[5], values[4], values[3]);
            Vector angles;
            pose.GetRotation(angles);
            // The angles read back are turned into the pose's convention: (10, 20, 30) becomes
            // (-10, -20, 120).
            pose.SetRotation(-angles.x, -angles.y, angles.z + 90.0);
            static_cast<Transform&>(*camera) = pose;
            m_cameras.Add(camera.release());
        }
        if (line.find(kPointSection) != std::string::npos) {
            // The line below the section title is skipped unread; points start on the one after
            // it.
            if (!lines.Next(line))
                return false;
            for (;;) {
                if (!lines.Next(line))
                    return false;
                if (IsBlank(line))
                    break;
                double numbers[3];
                const std::string name = ScanPointLine(line, numbers);
                m_points.Add(new NameVec(Vector(numbers[0], numbers[1], numbers[2]), name.c_str()));
            }
        }
    }
    // A stop also ends the loop above, so stations read before it must not count as success.
    if (StopNow)
        return false;
    return m_cameras.GetSize() != 0;
}
