// File > Export > "Polyworks POL File": the picked clouds written into one Polyworks point file.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "document/selection/PickedObjects.h"
#include "document/selection/SelectionBodies.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/VectorArray.h"
#include "platform/ui/CFileDialog.h"
#include "quillon/PolyworksFile.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/CloudPoint.h"

#include <vector>

namespace
{
// Writes the points of the picked clouds, expressed in the working frame, to one Polyworks file. A
// static initializer registers the export by name, so that the selection code can run it on the
// picked objects. The command asks for a path, then WritePolyworksFile joins the points of all the
// clouds into one array, in pick order, and passes it to the exporter.
const bool g_polyworksExportBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::ExportPolyworksPOL", [](SelectionBodyCall& call) {
        call.doc.ExportCloudsToPolyworks(TakePickedObjects(call.doc));
    });
    return true;
}();

// Millimetres per job length unit.
double MillimetresPerUnit(const CTDoc& doc)
{
    // Metres per unit divided by 0.001 gives millimetres: 0.0254 becomes 25.4. Unit codes of 5 and
    // above use entry 4.
    return CTDoc::m_dMetersPerUnit[doc.m_nUnits < 5 ? doc.m_nUnits : 4] / 0.001;
}
} // namespace

bool CTDoc::ExportCloudsToPolyworks(const BKWObArray<BlobRef>& clouds)
{
    CFileDialog dialog(FALSE, "pol", "VX cloud data.pol", OFN_OVERWRITEPROMPT | OFN_ENABLESIZING, nullptr);
    if (dialog.DoModal() != IDOK)
        return false;
    return WritePolyworksFile(clouds, dialog.GetPathName());
}

bool CTDoc::WritePolyworksFile(const BKWObArray<BlobRef>& clouds, const CString& path)
{
    BKWProgress progress(BKWLang.Get("Exporting clouds..."));
    std::vector<Cloud*> picked;
    long total = 0;
    for (unsigned long i = 0; i < clouds.GetSize(); ++i) {
        // Invalid references and objects that are not clouds are passed over, so the total covers
        // only points that will be written.
        if (!m_pCollections->IsValidBlobRef(*clouds.GetAt(i)))
            continue;
        if (auto* cloud = DYNAMIC_DOWNCAST(Cloud, m_pCollections->GetBlob(*clouds.GetAt(i)))) {
            picked.push_back(cloud);
            total += cloud->GetPointCount();
        }
    }
    const Transform& toWorking = GetWorkingTransformInverse();
    VectorArray points;
    // The size starts at zero because Add appends; a size of total here would put blank points in
    // front.
    points.SetSize(0, total);
    long done = 0;
    for (Cloud* cloud : picked) {
        // Each cloud needs its own cursor, so that the walk begins at that cloud's first point.
        CloudIndex cursor;
        while (const CloudPoint* point = cloud->GetNextPoint(cursor)) {
            points.Add(toWorking.Multiply(Vector(point->x, point->y, point->z)));
            progress.Update(++done, total);
        }
    }
    CPWFileExporterWrapper exporter(MillimetresPerUnit(*this));
    return exporter.ExportNow(points, path) != 0;
}
