#include "document/surfaces/ThicknessFile.h"

#include "objects/VectorContainer.h"
#include "olmarek/StringHelper.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
constexpr std::size_t kLongestWord = 100;

bool Contains(const std::string& line, const char* tag)
{
    return line.find(tag) != std::string::npos;
}

bool Finite(const Vector& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsMarkerLine(const std::string& line)
{
    return line.size() >= 2 && line.compare(line.size() - 2, 2, "$$") == 0;
}
} // namespace

CString ThicknessLine::Name() const
{
    return CString((first + "/" + second).c_str());
}

bool ParseThicknessLine(const std::string& line, ThicknessLine& parsed)
{
    // No word is longer than its line.
    std::vector<char> first(line.size() + 1), second(line.size() + 1), third(line.size() + 1);
    ThicknessLine read;
    if (std::sscanf(line.c_str(), "%s%s%s%lf%lf%lf%lf%lf%lf%lf", first.data(), second.data(), third.data(),
                    &read.point.x, &read.point.y, &read.point.z, &read.direction.x, &read.direction.y,
                    &read.direction.z, &read.thickness) != 10)
        return false;
    read.first = first.data();
    read.second = second.data();
    read.third = third.data();
    if (read.first.size() > kLongestWord || read.second.size() > kLongestWord || read.third.size() > kLongestWord ||
        !Finite(read.point) || !std::isfinite(read.thickness) || !read.direction.Normalize())
        return false;
    parsed = read;
    return true;
}

void ComputeThicknessSideB(const Vector& point, const Vector& direction, double thickness, Vector& sidePoint,
                           Vector& sideVector)
{
    sidePoint = point - direction * thickness;
    sideVector = -direction;
}

ThicknessReadResult ReadThicknessFile(const std::string& path, VectorContainer& sideA, VectorContainer& sideB,
                                      VectorContainer& thickness)
{
    std::ifstream in(path);
    if (!in)
        return ThicknessReadResult::CannotOpen;
    std::string line;
    do {
        if (!std::getline(in, line))
            return ThicknessReadResult::NoPartName;
    } while (!Contains(line, "<PARTNAME>"));
    while (!Contains(line, "<BODY>"))
        if (!std::getline(in, line))
            return ThicknessReadResult::EndedEarly;
    if (!std::getline(in, line))
        return ThicknessReadResult::EndedEarly;
    while (!Contains(line, "</BODY>")) {
        // A marker line gives way to the next line, which is read as data.
        if (IsMarkerLine(line) && !std::getline(in, line))
            return ThicknessReadResult::EndedEarly;
        ThicknessLine wall;
        if (!ParseThicknessLine(line, wall))
            break;
        Vector sidePoint, sideVector;
        ComputeThicknessSideB(wall.point, wall.direction, wall.thickness, sidePoint, sideVector);
        sideA.AddNamedVector(wall.Name(), wall.point, wall.direction);
        sideB.AddNamedVector(wall.Name(), sidePoint, sideVector);
        thickness.AddNamedVector(wall.Name(), wall.point, wall.direction * -wall.thickness);
        if (!std::getline(in, line))
            return ThicknessReadResult::EndedEarly;
    }
    return ThicknessReadResult::Read;
}

bool WriteThicknessFiles(const ThicknessWriteRequest& request, const VectorContainer& thickness,
                         bool& exceptions, CString& error)
{
    namespace fs = std::filesystem;
    exceptions = false;
    std::ifstream in(request.input);
    if (!in) {
        error = "Could not open input thickness file.";
        return false;
    }
    std::error_code ignored;
    if (fs::exists(request.output)) {
        CString kept(request.output.c_str());
        while (fs::exists(kept.str()))
            StringHelper::IncrementName(kept, 1);
        fs::rename(request.output, kept.str(), ignored);
        fs::rename(request.output + "x", kept.str() + "x", ignored);
    }
    std::ofstream out(request.output, std::ios::trunc);
    if (!out) {
        error = "Could not open output thickness file.";
        return false;
    }
    std::ofstream odd(request.exceptions, std::ios::trunc);
    if (!odd) {
        error = "Could not open output thickness exception file.";
        return false;
    }
    const auto both = [&](const std::string& text) {
        out << text << '\n';
        odd << text << '\n';
    };
    std::string line;
    if (!std::getline(in, line)) {
        error = "Error Reading thickness file";
        return false;
    }
    both(line);
    while (!Contains(line, "<BODY>")) {
        if (!std::getline(in, line)) {
            error = "Error Reading thickness file";
            return false;
        }
        both(line);
    }
    while (!Contains(line, "</BODY>") && std::getline(in, line)) {
        if (IsMarkerLine(line)) {
            out << line << '\n';
            continue;
        }
        if (line.rfind("</BODY>", 0) == 0) {
            both(line);
            break;
        }
        ThicknessLine wall;
        if (!ParseThicknessLine(line, wall))
            break;
        VectorIndex found;
        if (!thickness.GetVectors().FindVector(wall.Name(), &found)) {
            both(line);
            exceptions = true;
            continue;
        }
        const GVector& vector = *thickness.GetVectors().GetVector(found);
        const Vector sideB = vector.m_base + vector.m_vector;
        const double actual = vector.m_vector.Length() + request.bias;
        char added[512];
        std::snprintf(added, sizeof added, " %f %f %f %f %f %f %f", vector.m_base.x, vector.m_base.y, vector.m_base.z,
                      sideB.x, sideB.y, sideB.z, actual);
        out << line << added << '\n';
        if (std::fabs(wall.thickness - actual) > request.tolerance) {
            odd << line << '\n';
            exceptions = true;
        }
    }
    while (std::getline(in, line))
        both(line);
    char biased[128];
    std::snprintf(biased, sizeof biased, "%f", request.bias);
    both("$$" + request.jobPath);
    both("$$");
    both(std::string("$$All actual thickness values biased by ") + biased);
    out.close();
    odd.close();
    if (!out || !odd) {
        error = "Could not open output thickness file.";
        return false;
    }
    if (!exceptions)
        fs::remove(request.exceptions, ignored);
    return true;
}
