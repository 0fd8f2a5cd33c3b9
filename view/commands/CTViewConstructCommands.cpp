// The Construct menu's points, lines, planes and frames picked from existing objects: each command
// starts the selection mode whose completion runs the document's construction.
#include <iterator>

#include "document/CTDoc.h"
#include "document/DGridOfPoints.h"
#include "document/DLayoutCircle.h"
#include "document/DRandomPoints.h"
#include "objects/FramesByPointsAndVectors.h"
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
    {ID_LINES_NORMAL_TO_OBJECTS, SelectionMode::ConstructLinesNormalToObjects},
    {ID_LINE_PROJECTION_ONTO_CIRCLE, SelectionMode::ConstructLinesProjectionLineOntoCircle},
    {ID_PLANE_NORMAL_TO_OBJECT, SelectionMode::ConstructPlanesNormalToObjectThroughPoint},
    {ID_PLANE_NORMAL_TO_LINE_END, SelectionMode::ConstructPlanesNormalToLineThroughEnd},
    {ID_FRAME_Z_NORMAL_TO_PLANE, SelectionMode::ConstructFrameZAxisNormalToPlane},
    {ID_FRAME_Z_NORMAL_TO_CIRCLE, SelectionMode::ConstructFrameZAxisNormalToCircle},
    {ID_FRAME_Z_ALONG_LINE, SelectionMode::ConstructFrameZAxisAlongLine},
    {ID_FRAME_WORKING_ORIGIN_AND_CLOCK, SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOriginAnd},
    {ID_FRAME_WORKING_ORIGIN, SelectionMode::ConstructFrameUsingWorkingFrameOrientationPickOrigin},
    {ID_FRAME_ON_OBJECT, SelectionMode::ConstructFrameOnAnObject},
    {ID_FRAME_MIRROR_CUBE, SelectionMode::ConstructFrameMirrorCube},
    {ID_FRAME_ON_INSTRUMENT_BASE, SelectionMode::ConstructFrameOnInstrumentBase},
    {ID_FRAME_ON_INSTRUMENT_HEAD, SelectionMode::ConstructFrameOnInstrumentBase39},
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
        document->m_pFramesByPointsAndVectors->StartPicking(*document);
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
