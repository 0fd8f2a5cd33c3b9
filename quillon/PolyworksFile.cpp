#include "quillon/PolyworksFile.h"

#include "platform/core/FileSystem.h"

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
