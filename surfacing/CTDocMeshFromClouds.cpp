// CTDoc: polygonised meshes from picked clouds or picked cloud points, seen from the current point
// of view or from the working frame.
#include "document/CTDoc.h"

#include "document/database/BlobRef.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/SubSampler.h"
#include "olmarek/MonitorDuration.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWaitCursor.h"
#include "surfacing/BackwardsEngineering.h"
#include "surfacing/CloudIterator.h"
#include "surfacing/CloudPoint.h"
#include "surfacing/DBackwardsEngineeringPolygonalization.h"

#include <functional>

namespace mesh_from_clouds
{
// The settings dialog, then the mesh of the points that feed gives and the time it took in the main
// window's caption; nothing on Cancel or a failed build.
void BuildMesh(CTDoc& doc, const Transform& view, const std::function<void(BackwardsEngineering&)>& feed)
{
    using Settings = DBackwardsEngineeringPolygonalization;
    Settings dialog;
    dialog.m_unitsLabel = doc.GetUnitsLabel();
    DlgFontCode::PreModalWithFont(&dialog, Settings::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    const Transform frame = Settings::s_orientation == 1 ? doc.GetWorkingTransform() : view;
    CWaitCursor wait;
    MonitorDuration duration("Polygonized Mesh");
    BackwardsEngineering builder;
    builder.m_resolutionA = Settings::s_resolution;
    builder.m_resolutionB = Settings::s_resolution;
    builder.SetFrame(frame);
    feed(builder);
    if (!builder.Define())
        return;
    builder.BuildGrid();
    if (!builder.BuildMesh())
        return;
    // A mesh the kernel cannot make is reported by the builder; the time and refresh follow the build.
    builder.MakeFacetedObject(doc);
    doc.SetMainWindowText(duration.GetTimeIntervalString());
    doc.UpdateTreeAndView();
}

const bool g_meshFromCloudsRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPolygonizedMeshFromPointClouds", [](SelectionBodyCall& call) {
        BKWObArray<BlobRef> clouds;
        for (int i = 0; i < call.doc.m_pSelection->GetSelectedCount(); ++i)
            if (const auto* ref = dynamic_cast<const BlobRef*>(call.doc.m_pSelection->GetSelectedRef(i)))
                clouds.Add(*ref);
        call.doc.MeshFromClouds(clouds, call.frame);
    });
    SelectionBodies::Register("CTDoc::OnConstructPolygonizedMeshFromSelectedCloudPoints", [](SelectionBodyCall& call) {
        call.doc.MeshFromCloudPoints(call.doc.m_pSelection->cloudPointPicks, call.frame);
    });
    return true;
}();
} // namespace mesh_from_clouds

void CTDoc::MeshFromClouds(const BKWObArray<BlobRef>& clouds, const Transform& view)
{
    mesh_from_clouds::BuildMesh(*this, view, [&](BackwardsEngineering& builder) {
        SubSampler everyPoint;
        CloudIterator points;
        points.Setup(clouds, everyPoint, *this);
        CloudPoint* point = nullptr;
        double planar = 0.0, radial = 0.0;
        while (points.Next(point, planar, radial))
            builder.AddPoint(point->x, point->y, point->z);
    });
}

void CTDoc::MeshFromCloudPoints(const CPtrArray& points, const Transform& view)
{
    mesh_from_clouds::BuildMesh(*this, view, [&](BackwardsEngineering& builder) {
        for (INT_PTR i = 0; i < points.GetSize(); ++i)
            if (const auto* point = static_cast<const CloudPoint*>(points[i]))
                builder.AddPoint(point->x, point->y, point->z);
    });
}
