// The Construct menu's points, lines, planes, frames and B-splines picked from existing objects: each command
// starts the selection mode whose completion runs the document's construction.
#include <iterator>
#include <utility>

#include "document/CTDoc.h"
#include "document/constructions/DAddPoints.h"
#include "document/constructions/DGridOfPoints.h"
#include "document/constructions/DLayoutCircle.h"
#include "document/constructions/DRandomPoints.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/FramesByPointsAndVectors.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/AskUser.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

namespace
{
constexpr ModeCommand kConstructCommands[] = {
    {ID_POINT_END_OF_LINE, SelectionMode::ConstructPointsEndOfALine},
    {ID_POINT_INTERSECTION_3_PLANES, SelectionMode::ConstructPointsIntersection3Planes},
    {ID_POINTS_PLANE_SECTION_CROSSING, SelectionMode::ConstructPointsPlaneSectionCrossing},
    {ID_POINTS_SHIFT_IN_DIRECTION, SelectionMode::ConstructPointsShiftPointsInADirecton},
    {ID_POINTS_SHIFT_CYLINDRIC, SelectionMode::ConstructPointsShiftPointsInCylindricCoordinates},
    {ID_POINTS_COPY_TO_NEW_GROUP, SelectionMode::ConstructPointsFromExistingPointsCopy},
    {ID_POINTS_AUTO_CORRESPOND_DISTANCES, SelectionMode::ConstructPointsAutoCorrespond2GroupsInterPointDistance},
    {ID_POINTS_AUTO_CORRESPOND_PROXIMITY, SelectionMode::ConstructPointsAutoCorrespond2GroupsProximity},
    {ID_POINTS_CENTER_CIRCLE, SelectionMode::ConstructPointsCenterCircle},
    {ID_POINTS_CENTER_CYLINDER, SelectionMode::ConstructPointsCenterCylinder},
    {ID_POINTS_CENTER_LINE, SelectionMode::ConstructPointsCenterLine},
    {ID_POINTS_CENTER_SPHERE, SelectionMode::ConstructPointsCenterSphere},
    {ID_POINTS_COPY_EXCLUDING_OBSCURED, SelectionMode::ConstructPointsCopyGroupsExcludingObscurredPoints},
    {ID_POINTS_FIT_TO_POINTS, SelectionMode::ConstructPointsFitToPoints},
    {ID_POINTS_FILTER_CLOUDS_TO_PLANE, SelectionMode::ConstructPointsFromCloudPointsFilterCloudsToPlane},
    {ID_POINTS_FILTER_CLOUDS_TO_POINTS, SelectionMode::ConstructPointsFromCloudPointsFilterCloudsToPoints},
    {ID_POINTS_PICK_CLOUD_POINTS, SelectionMode::ConstructPointsFromCloudPointsPickCloudPoints},
    {ID_POINTS_MOVE_TO_NEW_GROUP, SelectionMode::ConstructPointsFromExistingPointsMove},
    {ID_POINTS_SUBSET_GREATEST_SPACING, SelectionMode::ConstructPointsFromExistingPointsSubsetWithGreatest},
    {ID_POINTS_FROM_VECTORS, SelectionMode::ConstructPointsFromVectors},
    {ID_POINTS_INTERSECTION_2_BSPLINES, SelectionMode::ConstructPointsIntersection2BSplines},
    {ID_POINTS_INTERSECTION_2_LINES, SelectionMode::ConstructPointsIntersection2LinesMutualPerpendicular},
    {ID_POINTS_INTERSECTION_BSPLINE_AND_SURFACES, SelectionMode::ConstructPointsIntersectionBSplineAndSurfaces},
    {ID_POINTS_INTERSECTION_LINE_AND_CIRCLE, SelectionMode::ConstructPointsIntersectionLineAndCircle},
    {ID_POINTS_INTERSECTION_LINE_AND_PLANE, SelectionMode::ConstructPointsIntersectionLineAndPlane},
    {ID_POINTS_INTERSECTION_AXES_AND_SURFACES, SelectionMode::ConstructPointsIntersectionPrincipleObjectAxesAnd},
    {ID_POINTS_MESH_SURFACES_IN_UV, SelectionMode::ConstructPointsMeshSurfacesInUV},
    {ID_POINTS_PATCH_SHIFT_HOLE_CENTER, SelectionMode::ConstructPointsPatchNormalShiftHoleCenter},
    {ID_POINTS_PATCH_SHIFT_SINGLE_POINT, SelectionMode::ConstructPointsPatchNormalShiftSinglePoint},
    {ID_POINTS_PATCH_SHIFT_SLOT, SelectionMode::ConstructPointsPatchNormalShiftSlot},
    {ID_POINTS_PROJECT_TO_CURVES, SelectionMode::ConstructPointsProjectPointsToCurves},
    {ID_POINTS_PROJECT_TO_OBJECTS, SelectionMode::ConstructPointsProjectPointsToObjectsClosestPoint},
    {ID_POINTS_PROJECT_PARALLEL_TO_AXIS, SelectionMode::ConstructPointsProjectPointsToObjectsRelativeTo},
    {ID_POINTS_PROJECT_POLAR_FROM_ORIGIN, SelectionMode::ConstructPointsProjectPointsToObjectsRelativeTo237},
    {ID_POINTS_PROJECT_RADIAL_FROM_AXIS, SelectionMode::ConstructPointsProjectPointsToObjectsRelativeTo236},
    {ID_POINTS_SCALE, SelectionMode::ConstructPointsScalePoints},
    {ID_CLOUD_FROM_CLOUD_POINTS, SelectionMode::ConstructPointCloudFromExistingCloudPoints},
    {ID_CLOUD_FROM_CLOUDS, SelectionMode::ConstructPointCloudFromExistingClouds},
    {ID_CLOUD_FROM_POINT_GROUP, SelectionMode::ConstructPointCloudFromExistingPointGroup},
    {ID_CIRCLES_FROM_CAD_SURFACES, SelectionMode::ConstructCirclesFromCADSurfaces},
    {ID_CIRCLE_MMC_FROM_SCAN_PATCH, SelectionMode::ConstructCirclesMaximumMaterialConditionFromScanPatch},
    {ID_POLYGONIZED_MESH_FROM_CLOUDS, SelectionMode::ConstructPolygonizedMeshFromPointClouds},
    {ID_POLYGONIZED_MESH_FROM_CLOUD_POINTS, SelectionMode::ConstructPolygonizedMeshFromSelectedCloudPoints},
    {ID_CIRCLE_NORMAL_TO_OBJECT_AT_POINT, SelectionMode::ConstructCirclesNormalToObjectCenteredAtPoint},
    {ID_LINE_2_PLANE_INTERSECTION, SelectionMode::ConstructLines2PlaneIntersection},
    {ID_KEY_CTRL_L, SelectionMode::ConstructLines2Points},
    {ID_LINE_ALONG_FRAME_AXES, SelectionMode::ConstructLinesAlongFrameAxes},
    {ID_LINE_BETWEEN_POINT_AND_LINE, SelectionMode::ConstructLinesBetweenAPointAndALine},
    {ID_LINE_CENTER_OF_CYLINDER, SelectionMode::ConstructLinesCenterOfCylinder},
    {ID_LINE_CROSS_PRODUCT, SelectionMode::ConstructLinesCrossProduct},
    {ID_LINE_FROM_INSTRUMENT_SHOT, SelectionMode::ConstructLinesFromInstrumentShot},
    {ID_LINE_FROM_VECTOR_GROUP, SelectionMode::ConstructLinesFromVectorGroup},
    {ID_LINE_MUTUAL_PERPENDICULAR, SelectionMode::ConstructLinesMutualPerpendicular},
    {ID_LINES_NORMAL_TO_OBJECTS, SelectionMode::ConstructLinesNormalToObjects},
    {ID_LINE_NORMAL_TO_OBJECT_THROUGH_POINT, SelectionMode::ConstructLinesNormalToObjectThroughPoint},
    {ID_LINE_PARALLEL_THROUGH_POINT, SelectionMode::ConstructLinesParallelToLineThroughPoint},
    {ID_LINE_PROJECTION_ONTO_CIRCLE, SelectionMode::ConstructLinesProjectionLineOntoCircle},
    {ID_LINE_PROJECTION_ONTO_PLANE, SelectionMode::ConstructLinesProjectionLineOntoPlane},
    {ID_PERIMETER, SelectionMode::ConstructPerimeter},
    {ID_POINTS_LAYOUT_ON_CURVES_N_SPACED, SelectionMode::ConstructPointsLayoutOnCurvesNSpacedPoints},
    {ID_POINTS_LAYOUT_ON_CURVES_AT_DISTANCE, SelectionMode::ConstructPointsLayoutOnCurvesSpacedAtDistance},
    {ID_POINTS_LAYOUT_ON_LINES, SelectionMode::ConstructPointsLayoutOnLines},
    {ID_PLANES_BOUNDING_FOR_POINTS, SelectionMode::ConstructPlanesEstablishBoundingPlanesForPoints},
    {ID_PLANES_FROM_SURFACE_FACES, SelectionMode::ConstructPlanesFromSurfaceFaces},
    {ID_PLANE_MIRROR_FROM_2_POINTS, SelectionMode::ConstructPlanesMirrorFrom2MeasuredPoints},
    {ID_PLANE_NORMAL_TO_LINE_END, SelectionMode::ConstructPlanesNormalToLineThroughEnd},
    {ID_PLANE_NORMAL_TO_OBJECT, SelectionMode::ConstructPlanesNormalToObjectThroughPoint},
    {ID_REFIT_GEOMETRY, SelectionMode::ConstructReFitGeometryUsingExistingGeometryForStarting},
    {ID_SCALE_BAR_PICK_2_POINTS, SelectionMode::ConstructScaleBarPick2Points},
    {ID_BSPLINE_FROM_POINTS, SelectionMode::ConstructBSplineFromPoints},
    {ID_BSPLINE_FROM_SURFACE, SelectionMode::ConstructBSplineFromSurface},
    {ID_BSPLINE_FROM_BSPLINES, SelectionMode::ConstructBSplineFromACollectionOfBSplines},
    {ID_BSPLINE_INTERSECT_PLANE_AND_SURFACE, SelectionMode::ConstructBSplineIntersectPlaneAndSurface},
    {ID_BSPLINE_INTERSECT_SURFACES, SelectionMode::ConstructBSplineIntersectSurfaces},
    // The fits to points: one open-ended step of points each.
    {ID_KEY_ALT_C, SelectionMode::FitCircle},
    {ID_KEY_ALT_P, SelectionMode::FitPlane},
    {ID_LINE_FIT, SelectionMode::FitLine},
    {ID_CYLINDER_FIT, SelectionMode::FitCylinder},
    {ID_SPHERE_FIT, SelectionMode::FitSphere},
    {ID_ELLIPSE_FIT, SelectionMode::FitEllipse},
    {ID_PARABOLOID_FIT, SelectionMode::FitParaboloid},
    {ID_CONE_FIT, SelectionMode::FitCone},
    {ID_FRAME_Z_NORMAL_TO_PLANE, SelectionMode::ConstructFrameZAxisNormalToPlane},
    {ID_FRAME_Z_NORMAL_TO_CIRCLE, SelectionMode::ConstructFrameZAxisNormalToCircle},
    {ID_FRAME_Z_ALONG_LINE, SelectionMode::ConstructFrameZAxisAlongLine},
    {ID_FRAME_WORKING_ORIGIN_AND_CLOCK, SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOriginAnd},
    {ID_FRAME_WORKING_ORIGIN, SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOrigin},
    {ID_FRAME_ON_OBJECT, SelectionMode::ConstructFrameOnAnObject},
    {ID_FRAME_MIRROR_CUBE, SelectionMode::ConstructFrameMirrorCube},
    {ID_FRAME_ON_INSTRUMENT_BASE, SelectionMode::ConstructFrameOnInstrumentBase},
    {ID_FRAME_ON_INSTRUMENT_HEAD, SelectionMode::ConstructFrameOnInstrumentBase39},
    {ID_FRAME_X_AXIS_Z_VERTICAL, SelectionMode::ConstructFrame3PointsOriginXAxisZRotatedVerticalAboutX},
    {ID_FRAME_X_AXIS_XY_PLANE, SelectionMode::ConstructFrame3PointsOriginXAxisPointOnXYPlane},
    {ID_FRAME_X_AXIS_XZ_PLANE, SelectionMode::ConstructFrame3PointsOriginXAxisPointOnXZPlane},
    {ID_FRAME_Y_AXIS_YX_PLANE, SelectionMode::ConstructFrame3PointsOriginYAxisPointOnYXPlane},
    {ID_FRAME_Y_AXIS_YZ_PLANE, SelectionMode::ConstructFrame3PointsOriginYAxisPointOnYZPlane},
    {ID_FRAME_Z_AXIS_ZX_PLANE, SelectionMode::ConstructFrame3PointsOriginZAxisPointOnZXPlane},
    {ID_FRAME_Z_AXIS_ZY_PLANE, SelectionMode::ConstructFrame3PointsOriginZAxisPointOnZYPlane},
    {ID_FRAME_THREE_KNOWN_POINTS, SelectionMode::ConstructFrame3PointsThreeKnownPoints},
    {ID_FRAME_AVERAGE_OF_FRAMES, SelectionMode::ConstructFrameAverageOfOtherObjectFrames},
    {ID_FRAME_COPY_LEFT_HANDED, SelectionMode::ConstructFrameCopyAndMakeLeftHanded},
    {ID_FRAME_FIT_TO_COMPONENTS, SelectionMode::ConstructFrameFitToCoordinateComponents},
    {ID_FRAME_WORKING_ORIGIN_AND_TIP, SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOriginAnd136},
    {ID_POINTS_LAYOUT_ON_OBJECTS_VERTICES, SelectionMode::ConstructPointsLayoutOnObjectsVertices},
    {ID_POINTS_LAYOUT_AT_SURFACE_HOLES, SelectionMode::ConstructPointsLayoutAtCenterOfSurfaceHoles},
    // Surfaces, meshes, vector groups and the hole feature check.
    {ID_FEATURE_CHECK_FROM_HOLE, SelectionMode::ConstructFeatureChecksFromHole},
    {ID_POLYGONIZED_MESH_COLORIZED_FROM_NOMINAL, SelectionMode::ConstructPolygonizedMeshColorizedMeshFromNominalFaceAnd},
    {ID_SURFACE_DISSECT_ENTIRE, SelectionMode::ConstructSurfaceByDissectingSurfacesEntireSurface},
    {ID_SURFACE_DISSECT_SELECT_FACES, SelectionMode::ConstructSurfaceByDissectingSurfacesSelectFaces},
    {ID_SURFACE_FIT_BOUNDING_CURVES, SelectionMode::ConstructSurfaceFitFromBoundingCurvesAndInternalPoints},
    {ID_SURFACE_FIT_NOMINAL_FACE, SelectionMode::ConstructSurfaceFitFromNominalFaceAndActualData},
    {ID_SURFACE_FROM_BSPLINES, SelectionMode::ConstructSurfaceFromBSplines},
    {ID_SURFACE_FROM_CYLINDER, SelectionMode::ConstructSurfaceFromCylinder},
    {ID_SURFACE_FROM_OBJECTS, SelectionMode::ConstructSurfaceFromObjects},
    {ID_SURFACE_FROM_PLANE, SelectionMode::ConstructSurfaceFromPlane},
    {ID_SURFACE_FROM_POINT_GROUPS, SelectionMode::ConstructSurfaceFromPointGroups},
    {ID_SURFACE_FROM_SURFACES, SelectionMode::ConstructSurfaceFromACollectionOfSurfaces},
    {ID_SURFACE_TUBULAR_FROM_BSPLINE, SelectionMode::ConstructSurfaceTubularSurfaceFromABSpline},
    {ID_VECTOR_GROUP_AREA_PROFILE_CHECK, SelectionMode::ConstructVectorGroupAreaProfileCheck},
    {ID_VECTOR_GROUP_COPY_EXCLUDING_OBSCURED, SelectionMode::ConstructVectorGroupCopyVectorGroupsExcludingObscurred},
    {ID_VECTOR_GROUP_FROM_VECTORS, SelectionMode::ConstructVectorGroupFromExistingVectors},
    {ID_VECTOR_GROUP_FROM_PROBING_DIRECTIONS, SelectionMode::ConstructVectorGroupFromPointMeasurementProbing},
    {ID_VECTOR_GROUP_SCALE, SelectionMode::ConstructVectorGroupScaleExistingVectorGroups},
    {ID_VECTOR_GROUP_FROM_VECTOR_GROUPS, SelectionMode::ConstructVectorGroupFromExistingVectorGroups},
    {ID_SURFACE_FROM_CONE, SelectionMode::ConstructSurfaceFromCone},
    {ID_SURFACE_FROM_SPHERE, SelectionMode::ConstructSurfaceFromSphere},
    {ID_SURFACE_FROM_PLANE_AND_CURVE, SelectionMode::ConstructSurfaceFromPlaneAndClosedBSpline},
    {ID_SURFACE_SELECT_FACES_BY_PROJECTING_POINTS, SelectionMode::ConstructSurfaceSelectFacesByProjectingPoints},
    {ID_POLYGONIZED_MESH_FROM_SURFACES, SelectionMode::ConstructPolygonizedMeshFromSurfaces},
};
} // namespace

void CTView::MapConstructCommands()
{
    MapModeCommands(kConstructCommands, std::size(kConstructCommands));
    MapCommand(ID_FRAME_POINTS_AND_VECTORS, [this] {
        CTDoc* document = GetDocument();
        if (!document)
            return;
        RecordLastCommand(TRUE);
        document->m_pFramesByPointsAndVectors->Start(*document);
    });
    // Points typed one after another; the dialog adds them itself.
    MapCommand(ID_KEY_CTRL_P, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            DAddPoints::RunCommand(*document);
        }
    });
    // Point layouts: grid and circle are recorded before their dialog, random points and random
    // cloud data only once they made points.
    MapCommand(ID_POINTS_LAYOUT_GRID, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            DGridOfPoints::RunCommand(*document);
        }
    });
    MapCommand(ID_POINTS_LAYOUT_CIRCLE, [this] {
        if (CTDoc* document = GetDocument()) {
            RecordLastCommand(TRUE);
            DLayoutCircle::RunCommand(*document);
        }
    });
    // Points clicked on curves: the group and the first point name are asked first; the command is
    // recorded only when its mode starts, so cancelling keeps the command recorded before.
    MapCommand(ID_POINTS_LAYOUT_ON_CURVES_BY_CLICKING, [this] {
        CTDoc* document = GetDocument();
        Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
        if (!active)
            return;
        CString group = active->GetBlobs().MakeUniqueGroupName("CurvePts", TRUE);
        if (!AskUser(BKWLang.Get("Enter new group name"), group))
            return;
        CString first = "p0";
        if (!AskUser(BKWLang.Get("First point name"), first))
            return;
        document->m_strNextPointName = first.IsEmpty() ? CString("p") : first;
        const BlobRef groupRef = active->GetBlobs().CreateGroup(group)->GetRef();
        BeginSelection(SelectionMode::PickCurveLocations, nullptr, TRUE);
        SelectionWrapper& selection = *document->m_pSelection;
        selection.Clear();
        selection.firstStagePicks.Add(new BlobRef(groupRef));
        document->RepaintTreeAndUpdateView();
    });
    // Points clicked on surfaces or vertices: recorded before the questions; the group is made and
    // its mode started, unremembered, once both names are given.
    const std::pair<UINT, std::pair<const char*, SelectionMode>> clicked[] = {
        {ID_POINTS_LAYOUT_ON_SURFACE_BY_CLICKING, {"ClickPoints", SelectionMode::PickLocations}},
        {ID_POINTS_LAYOUT_ON_VERTEX_BY_CLICKING, {"ObjectVertices", SelectionMode::PickVertex}},
    };
    for (const auto& [command, entry] : clicked)
        MapCommand(command, [this, proposal = entry.first, mode = entry.second] {
            CTDoc* document = GetDocument();
            Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
            if (!active)
                return;
            RecordLastCommand(TRUE);
            CString group = active->GetBlobs().MakeUniqueGroupName(proposal, TRUE);
            if (!AskUser(BKWLang.Get("Enter new group name"), group))
                return;
            CString first = "p0";
            if (!AskUser(BKWLang.Get("First point name"), first))
                return;
            document->m_strNextPointName = first.IsEmpty() ? CString("p") : first;
            // The surface clicks make their group once the mode runs, the vertex clicks before.
            BlobRef groupRef;
            if (mode == SelectionMode::PickVertex)
                groupRef = active->GetBlobs().CreateGroup(group)->GetRef();
            BeginSelection(mode, nullptr, FALSE);
            if (mode != SelectionMode::PickVertex)
                groupRef = active->GetBlobs().CreateGroup(group)->GetRef();
            document->m_pSelection->picks.Add(new BlobRef(groupRef));
            document->RepaintTreeAndUpdateView();
        });
    // Vectors clicked on surfaces go to a new vector group.
    MapCommand(ID_VECTOR_GROUP_BY_CLICKING_SURFACES, [this] {
        CTDoc* document = GetDocument();
        Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
        if (!active)
            return;
        RecordLastCommand(TRUE);
        CString name = active->GetBlobs().MakeUniqueName("ClickVectors", RUNTIME_CLASS(VectorContainer), TRUE);
        if (!AskUser(BKWLang.Get("Enter new vector group name"), name))
            return;
        const BlobRef groupRef = active->GetBlobs().CreateVectorGroup(name)->GetRef();
        BeginSelection(SelectionMode::PickLocations154, nullptr, FALSE);
        document->m_pSelection->picks.Add(new BlobRef(groupRef));
        document->RepaintTreeAndUpdateView();
    });
    MapCommand(ID_POINT_GROUP_NEW, [this] {
        CTDoc* document = GetDocument();
        Collection* active = document ? document->GetDatabase().GetActiveCollection() : nullptr;
        if (!active)
            return;
        RecordLastCommand(TRUE);
        CString name = active->GetBlobs().MakeUniqueGroupName("Group", TRUE);
        if (!AskUser(BKWLang.Get("Name for new group"), name))
            return;
        active->GetBlobs().CreateGroup(name);
        document->UpdateTreeAndView();
    });
    MapCommand(ID_POINTS_LAYOUT_RANDOM, [this] {
        CTDoc* document = GetDocument();
        if (document && DRandomPoints::RunPointsCommand(*document))
            RecordLastCommand(TRUE);
    });
    MapCommand(ID_CLOUDS_RANDOM_DATA, [this] {
        CTDoc* document = GetDocument();
        if (document && DRandomPoints::RunCloudCommand(*document))
            RecordLastCommand(TRUE);
    });
}
