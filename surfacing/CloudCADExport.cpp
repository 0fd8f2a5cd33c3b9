// A cloud's points for the CAD exporter: one point set named after the cloud where the format has one,
// else each point named after the cloud with a running number, behind a "-" when the cloud's name ends in
// a digit (Scan0, Scan1; Scan2-0, Scan2-1). A point the exporter does not take ends the export with a
// kernel status.
#include "document/CTDoc.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwError.h"
#include "objects/CadAttributes.h"
#include "surfacing/Cloud.h"
#include "surfacing/KernelValues.h"

#include <cctype>
#include <string>
#include <vector>

int Cloud::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    CTDoc* doc = GetCurrentDoc();
    const CString cloudName = GetName();
    const bool endsInDigit =
        !cloudName.IsEmpty() && std::isdigit(static_cast<unsigned char>(cloudName[cloudName.GetLength() - 1]));
    std::vector<IwVector3d> points;
    points.reserve(std::size_t(GetPointCount()));
    for (int i = 0; i < GetPointCount(); ++i) {
        const CloudPoint& point = GetPoint(std::size_t(i));
        Vector working(point.x, point.y, point.z);
        if (doc)
            doc->ToWorking(Vector(point.x, point.y, point.z), working);
        points.push_back(ToIw(working));
    }
    const auto nameOf = [&](std::size_t i) {
        CString name;
        name.Format(endsInDigit ? "%s-%d" : "%s%d", (LPCTSTR)cloudName, int(i));
        return std::string(name.GetString());
    };
    if (!points.empty() && !exporter.PutPointSet(points, nameOf, CadAttributes(cloudName, GetColor()))) {
        iwos_ErrorMessage(IW_ERR_GENERAL, "Cloud", __LINE__);
        return IW_ERR_GENERAL;
    }
    return 0;
}
