// A cloud's points for the CAD exporter, named after the cloud with a running number. A point the
// exporter does not take ends the export with a kernel status.
#include "document/CTDoc.h"
#include "kernel/HwCadWriters.h"
#include "kernel/IwError.h"
#include "objects/CadAttributes.h"
#include "surfacing/Cloud.h"
#include "surfacing/KernelValues.h"

int Cloud::ExportToCAD(HwTSLibViaNlibExporter& exporter)
{
    CTDoc* doc = GetCurrentDoc();
    for (int i = 0; i < GetPointCount(); ++i) {
        const CloudPoint& point = GetPoint(std::size_t(i));
        Vector working(point.x, point.y, point.z);
        if (doc)
            doc->ToWorking(Vector(point.x, point.y, point.z), working);
        CString name;
        name.Format("%s%d", (LPCTSTR)GetName(), i);
        if (!exporter.PutPoint(ToIw(working), CadAttributes(name, GetColor()))) {
            iwos_ErrorMessage(IW_ERR_GENERAL, "Cloud", __LINE__);
            return IW_ERR_GENERAL;
        }
    }
    return 0;
}
