// The Query menu: each query starts the selection mode whose completion lets the document measure
// between the picks and report the result.
#include <iterator>

#include "document/CTDoc.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/commands/ModeCommand.h"

namespace
{
constexpr ModeCommand kQueryCommands[] = {
    {ID_QUERY_AUX_MAKE_VECTOR_GROUP, SelectionMode::QueryAuxiliaryDataMakeVectorGroup},
    {ID_QUERY_FRAME_TO_FRAME, SelectionMode::QueryFrameToFrame},
    {ID_QUERY_GROUP_TO_GROUP_WHISKERS, SelectionMode::QueryGroupToGroupMakeVectorGroupWhiskers},
    {ID_QUERY_GROUP_TO_POINT, SelectionMode::QueryGroupToPoint},
    {ID_QUERY_GROUP_TO_VECTOR_GROUP_ORIGINS, SelectionMode::QueryGroupToVectorGroupOriginsAlongVectorDirections},
    {ID_QUERY_LINE_LENGTH, SelectionMode::QueryLineLengthOfLine},
    {ID_QUERY_LINE_TO_LINE_ANGLE, SelectionMode::QueryLineToLineAngle},
    {ID_QUERY_LINE_TO_PLANE_ANGLE, SelectionMode::QueryLineToPlaneAngle},
    {ID_QUERY_OBJECT_TO_OBJECT_DIRECTION, SelectionMode::QueryObjectToObjectDirection},
    {ID_QUERY_PLANE_TO_PLANE_ANGLE, SelectionMode::QueryPlaneToPlaneAngleBetweenNormals},
    {ID_QUERY_CLOUDS_TO_OBJECTS, SelectionMode::QueryPointCloudsToObjects},
    {ID_QUERY_POINT_TO_CIRCLE_IGNORE_OFFSETS, SelectionMode::QueryPointToCircleIgnoreOffsets},
    {ID_QUERY_POINT_TO_OBJECT, SelectionMode::QueryPointToObject},
    {ID_QUERY_POINT_TO_OBJECT_IGNORE_OFFSETS, SelectionMode::QueryPointToObjectIgnoreOffsets},
    {ID_KEY_CTRL_D, SelectionMode::QueryPointToPoint},
    {ID_QUERY_POINTS_TO_CIRCLE, SelectionMode::QueryPointsToCircleRadialAndPlanar},
    {ID_QUERY_POINTS_TO_CURVES, SelectionMode::QueryPointsToCurves},
    {ID_QUERY_POINTS_TO_OBJECTS, SelectionMode::QueryPointsToObjects},
    {ID_QUERY_POINTS_TO_POINTS, SelectionMode::QueryPointsToPoints},
    {ID_QUERY_POINTS_TO_SINGLE_POINT, SelectionMode::QueryPointsToSinglePoint},
    {ID_QUERY_SENSITIVITY_CLOUDS, SelectionMode::QuerySensitivityCloudToSensitivityCloud},
};
} // namespace

void CTView::MapQueryCommands()
{
    MapModeCommands(kQueryCommands, std::size(kQueryCommands));
}
