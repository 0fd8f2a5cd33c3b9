// A cloud's points for the CAD exporter: every point, in the working frame, as a point entity named
// after the cloud with its running number (Scan0, Scan1, ...) in the cloud's colour. A point the
// exporter does not take ends the export with a kernel status; the points before it stay.
#include "document/CTDoc.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwError.h"
#include "objects/CadAttributes.h"
#include "surfacing/Cloud.h"
#include "surfacing/KernelValues.h"
#include "surfacing/SurfUtils.h"

int Cloud::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    CTDoc* doc = GetCurrentDoc();
    const CString cloudName = GetName();
    HwAttributes attributes = CadAttributes(cloudName, GetColor());
    for (int i = 0; i < GetPointCount(); ++i) {
        const CloudPoint& point = GetPoint(std::size_t(i));
        Vector working(point.x, point.y, point.z);
        if (doc)
            doc->ToWorking(Vector(point.x, point.y, point.z), working);
        CString name;
        name.Format("%s%d", (LPCTSTR)cloudName, i);
        SurfUtils::ToKernelString(name, attributes.name);
        if (!exporter.PutPoint(ToIw(working), attributes)) {
            iwos_ErrorMessage(IW_ERR_GENERAL, "Cloud", __LINE__);
            return IW_ERR_GENERAL;
        }
    }
    return 0;
}
