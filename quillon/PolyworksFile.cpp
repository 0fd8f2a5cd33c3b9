/*
 * Converts points between a caller's length unit and a text file in millimetres: the exporter
 * multiplies by the millimetres per unit and the importer divides by them. With 25.4, a coordinate
 * of 2 is written as 50.800000 and read back as 2. The importer parses the entire file before the
 * first AddPoint call, so a bad line near the end delivers nothing.
 */
#include "quillon/PolyworksFile.h"

#include "platform/core/FileSystem.h"

#include <cmath>
#include <cstdio>
#include <string>

CPWFileExporterWrapper::CPWFileExporterWrapper(double millimetresPerUnit) : m_factor(millimetresPerUnit) {}

int CPWFileExporterWrapper::ExportNow(const VectorArray& points, const CString& path)
{
    if (path.IsEmpty())
        return 0;
    std::string text = platform::FormatPrintf("#POLYWORKS POINT CLOUD\n#UNITS MM\n#POINTS %lld\n",
                                              static_cast<long long>(points.GetSize()));
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const Vector& p = points[i];
        text += platform::FormatPrintf("%.6f %.6f %.6f\n", p.x * m_factor, p.y * m_factor, p.z * m_factor);
    }
    // Written whole or not at all.
    return platform::WriteFileAtomically(path.GetString(), text) ? 1 : 0;
}

namespace
{
// Lines longer than this are not of a point file.
constexpr std::size_t kMaxPointFileLine = 64 * 1024;
} // namespace

CPWFileImporterWrapper::CPWFileImporterWrapper(double millimetresPerUnit) : m_factor(millimetresPerUnit) {}

void CPWFileImporterWrapper::GetImportReport(CStringArray& lines) const
{
    lines.Copy(m_report);
}

int CPWFileImporterWrapper::ImportNow()
{
    m_report.RemoveAll();
    m_report.Add(CString("Polyworks file: ") + m_strSourceFile);
    std::FILE* file = m_strSourceFile.IsEmpty() ? nullptr : std::fopen(m_strSourceFile.GetString(), "rb");
    if (!file) {
        m_report.Add("The file could not be opened.");
        return 0;
    }
    std::vector<Vector> points;
    std::string line;
    long number = 0;
    CString failure;
    for (int c = 0; failure.IsEmpty();) {
        line.clear();
        bool any = false;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {
            any = true;
            // The limit keeps a file without line breaks from filling memory, and a null character
            // would end the text early for sscanf. The message adds 1 because number counts only
            // lines already completed.
            if (c == '\0' || line.size() >= kMaxPointFileLine) {
                failure = platform::FormatPrintf("Line %ld is not text.", number + 1).c_str();
                break;
            }
            line += char(c);
        }
        if (!failure.IsEmpty())
            break;
        // Ends the loop after a final line break without counting an extra line. A last line
        // without a break has set any, so it is still parsed and the next pass stops here.
        if (!any && c == EOF)
            break;
        ++number;
        // The file is opened in binary mode, so lines ending in CR LF still carry the CR.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        double x = 0, y = 0, z = 0;
        // "1 2 3 9" yields the point 1, 2, 3, while "1 2" fails. The isfinite tests are needed
        // because sscanf also accepts "inf" and "nan".
        if (std::sscanf(line.c_str(), "%lf%lf%lf", &x, &y, &z) != 3 || !std::isfinite(x) || !std::isfinite(y) ||
            !std::isfinite(z)) {
            failure = platform::FormatPrintf("Line %ld is not a point.", number).c_str();
            break;
        }
        points.emplace_back(x / m_factor, y / m_factor, z / m_factor);
    }
    // fgetc returns EOF for a read error too, so the error flag tells them apart; it must be read
    // before fclose.
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (readError && failure.IsEmpty())
        failure = "The file could not be read.";
    if (!failure.IsEmpty()) {
        m_report.Add(failure);
        m_report.Add("No point was imported.");
        return 0;
    }
    long delivered = 0;
    for (const Vector& p : points) {
        // A zero from AddPoint stops the delivery, but points already handed over stay with the
        // receiver. If the third of five is refused, the report says 2 and the result is 0.
        if (!AddPoint(p.x, p.y, p.z))
            break;
        ++delivered;
    }
    m_report.Add(platform::FormatPrintf("Points read: %ld", delivered).c_str());
    return delivered == long(points.size()) ? 1 : 0;
}
