/*
 * Stores a photogrammetry project as text and reads it back, one record per line with a keyword,
 * numbers and, for some records, a name after '|'. The nesting lies in the order alone: a STATION
 * belongs to the last CAMERA before it and an IMAGE to the last STATION. Write and Read therefore
 * have to change together, field by field. Read is strict and works on a separate project, so a
 * refused file leaves the present one as it was.
 */
#include "instruments/devices/photogrammetry/PhotogrammetryProject.h"

#include "platform/doc/ReplacingFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Compared as a whole line, so a file with another number after CPF is refused.
constexpr const char* kHeader = "CPF 1";
constexpr const char* kEnd = "END";

// Names keep to one line.
std::string OneLine(const CString& text)
{
    // A line break inside a name would start a new record when read. A '|' may stay, because the
    // reader splits at the first one and the numbers before it contain none: "A|B" comes back as
    // "A|B".
    std::string name = text.GetString();
    for (char& c : name)
        if (c == '\n' || c == '\r')
            c = ' ';
    return name;
}

void WriteNumber(std::ostream& out, double value)
{
    char text[40];
    // Seventeen significant digits bring a double back exactly. The leading blank separates the
    // number from what precedes it, and 40 characters hold the longest result.
    std::snprintf(text, sizeof text, " %.17g", value);
    out << text;
}

// The numbers of a line after its keyword; the name after the first '|' when named.
class LineReader
{
public:
    // Works on copies of the line's parts, but the cursor points into m_numbers, so a reader must
    // not be copied or moved. In "IMAGE 1.5 2|P1" the numbers are " 1.5 2" and the name is "P1". A
    // missing '|' marks the reader as failed before the cursor is set.
    LineReader(const std::string& line, size_t start, bool named)
    {
        size_t end = line.size();
        if (named) {
            const size_t bar = line.find('|', start);
            if (bar == std::string::npos) {
                m_ok = false;
                return;
            }
            m_name = line.substr(bar + 1);
            end = bar;
        }
        m_numbers = line.substr(start, end - start);
        m_cursor = m_numbers.c_str();
    }
    // Once a number has failed, m_ok stays false and later calls fail too, so callers may chain
    // them.
    bool Number(double& value)
    {
        if (!m_ok)
            return false;
        while (*m_cursor == ' ')
            ++m_cursor;
        if (!*m_cursor)
            return m_ok = false;
        char* after = nullptr;
        // strtod sets errno but never clears it, so an old ERANGE would refuse a good number.
        errno = 0;
        value = std::strtod(m_cursor, &after);
        // Refuses text without a number, 1e999, "inf" and "nan", and numbers with something
        // attached, such as "1.5abc".
        if (after == m_cursor || errno == ERANGE || !std::isfinite(value) || (*after != ' ' && *after != '\0'))
            return m_ok = false;
        m_cursor = after;
        return true;
    }
    bool Count(int& value, int maximum)
    {
        double number = 0.0;
        // Read as a double so that 2.5 can be refused instead of cut to 2. The range is checked
        // before the conversion, which keeps the value within an int.
        if (!Number(number) || number < 0.0 || number > maximum || number != std::floor(number))
            return m_ok = false;
        value = int(number);
        return true;
    }
    // Catches surplus values on a line. Call it after a successful read, when the cursor is set.
    bool Finished()
    {
        while (*m_cursor == ' ')
            ++m_cursor;
        return m_ok && !*m_cursor;
    }
    const std::string& Name() const { return m_name; }

private:
    std::string m_numbers;
    std::string m_name;
    const char* m_cursor = nullptr;
    bool m_ok = true;
};

bool ReadMatrix(LineReader& reader, int& rows, int& columns, std::vector<double>& values)
{
    // Both sides are limited before they are multiplied, so a damaged file cannot ask for a huge
    // array. Sides of 3 and 4 require twelve numbers; a side of 0 requires none.
    if (!reader.Count(rows, GPhotogrammetryProject::kMaxMatrixSide) ||
        !reader.Count(columns, GPhotogrammetryProject::kMaxMatrixSide))
        return false;
    values.assign(size_t(rows * columns), 0.0);
    for (double& value : values)
        if (!reader.Number(value))
            return false;
    return true;
}

bool StartsWith(const std::string& line, const char* keyword, size_t& rest)
{
    const size_t length = std::char_traits<char>::length(keyword);
    // The keyword must be followed by a blank or the end of the line, so "CAMERAS 1" is not taken
    // for CAMERA. For "CAMERA 50" rest becomes 6, the position of the blank.
    if (line.compare(0, length, keyword) != 0 || (line.size() > length && line[length] != ' '))
        return false;
    rest = length;
    return true;
}
} // namespace

bool GPhotogrammetryProject::Write(const CString& path, CString* error) const
{
    // The whole text is built in memory first and handed over in one piece, so the target is not
    // touched while records are being formatted.
    std::ostringstream out;
    out << kHeader << "\n";
    for (const GCameraParameters& camera : cameras) {
        out << "CAMERA";
        WriteNumber(out, camera.focalLength);
        for (double value : camera.calibration)
            WriteNumber(out, value);
        WriteNumber(out, camera.pixelSize);
        out << " " << camera.pixelsX << " " << camera.pixelsY << "|" << OneLine(camera.description) << "\n";
        for (const GStationParameters& station : camera.stations) {
            out << "STATION";
            for (double value : station.exterior)
                WriteNumber(out, value);
            out << " " << station.rows << " " << station.columns;
            // Writes at most rows * columns values and never reads past the vector. Read expects
            // exactly that many, so the vector must hold them.
            for (size_t i = 0; i < size_t(station.rows * station.columns) && i < station.pose.size(); ++i)
                WriteNumber(out, station.pose[i]);
            out << "\n";
            for (const GImagePoint& image : station.imagePoints) {
                out << "IMAGE";
                WriteNumber(out, image.x);
                WriteNumber(out, image.y);
                out << "|" << OneLine(image.name) << "\n";
            }
        }
    }
    for (const GObjectPoint& point : objectPoints) {
        out << "OBJECT";
        WriteNumber(out, point.x);
        WriteNumber(out, point.y);
        WriteNumber(out, point.z);
        out << " " << point.rows << " " << point.columns;
        for (size_t i = 0; i < size_t(point.rows * point.columns) && i < point.matrix.size(); ++i)
            WriteNumber(out, point.matrix[i]);
        out << "|" << OneLine(point.name) << "\n";
    }
    out << kEnd << "\n";
    platform::ReplacingFile file(path);
    if (file.Write(out.str()))
        return true;
    // The caller may pass null when the reason does not matter.
    if (error)
        *error = file.GetError();
    return false;
}

bool GPhotogrammetryProject::Read(const CString& path)
{
    std::error_code error;
    const std::filesystem::path file(path.GetString());
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > std::uintmax_t(kMaxFileBytes))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    GPhotogrammetryProject read;
    std::string line;
    // The file is opened in binary mode, so a header line ending in CR LF still carries its '\r'
    // here.
    if (!std::getline(in, line) || (line != kHeader && line != std::string(kHeader) + "\r"))
        return false;
    bool ended = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Nothing may follow END, not even an empty line; the line break that closes END itself
        // does not count as one.
        if (ended)
            return false;
        size_t rest = 0;
        if (line == kEnd) {
            ended = true;
        } else if (StartsWith(line, "CAMERA", rest)) {
            LineReader reader(line, rest, true);
            GCameraParameters camera;
            bool ok = reader.Number(camera.focalLength);
            // After the first failure the remaining reads are skipped, and the test below refuses
            // the file.
            for (double& value : camera.calibration)
                ok = ok && reader.Number(value);
            ok = ok && reader.Number(camera.pixelSize) && reader.Count(camera.pixelsX, 1 << 30) &&
                 reader.Count(camera.pixelsY, 1 << 30) && reader.Finished();
            if (!ok)
                return false;
            camera.description = reader.Name().c_str();
            read.cameras.push_back(std::move(camera));
        } else if (StartsWith(line, "STATION", rest)) {
            // A station without a camera before it has no place to go, and back() on an empty
            // vector is undefined.
            if (read.cameras.empty())
                return false;
            LineReader reader(line, rest, false);
            GStationParameters station;
            bool ok = true;
            for (double& value : station.exterior)
                ok = ok && reader.Number(value);
            if (!ok || !ReadMatrix(reader, station.rows, station.columns, station.pose) || !reader.Finished())
                return false;
            read.cameras.back().stations.push_back(std::move(station));
        } else if (StartsWith(line, "IMAGE", rest)) {
            if (read.cameras.empty() || read.cameras.back().stations.empty())
                return false;
            LineReader reader(line, rest, true);
            GImagePoint image;
            if (!reader.Number(image.x) || !reader.Number(image.y) || !reader.Finished())
                return false;
            image.name = reader.Name().c_str();
            read.cameras.back().stations.back().imagePoints.push_back(std::move(image));
        } else if (StartsWith(line, "OBJECT", rest)) {
            LineReader reader(line, rest, true);
            GObjectPoint point;
            if (!reader.Number(point.x) || !reader.Number(point.y) || !reader.Number(point.z) ||
                !ReadMatrix(reader, point.rows, point.columns, point.matrix) || !reader.Finished())
                return false;
            point.name = reader.Name().c_str();
            read.objectPoints.push_back(std::move(point));
        } else {
            // Unknown keywords and blank lines refuse the file instead of being skipped.
            return false;
        }
    }
    // Without END the file was cut short, even if its records are valid. Only a complete project
    // replaces this one.
    if (!ended)
        return false;
    *this = std::move(read);
    return true;
}
