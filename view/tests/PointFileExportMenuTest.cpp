// File > Export's point, cloud and mesh entries start their picking modes, and the quick report of
// two point groups posted to the view starts its two picks.
#include <gtest/gtest.h>

#include "document/selection/SelectionMode.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

namespace
{
TEST(PointFileExportMenu, EachEntryStartsItsPickingMode)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    SetCurrentDoc(&job.document);
    job.view.OnInitialUpdate();
    const struct {
        UINT command;
        SelectionMode mode;
    } cases[] = {
        {ID_FILE_EXPORT_POINTS_ASCII, SelectionMode::ExportPointsToTextFile},
        {ID_FILE_EXPORT_IW_CLOUD, SelectionMode::ExportPointsToCloudFile},
        {ID_FILE_EXPORT_COMPENSATION_DATA, SelectionMode::ExportMVICompensationData},
        {ID_FILE_EXPORT_DXF, SelectionMode::ExportPointsToDXF},
        {ID_FILE_EXPORT_STL, SelectionMode::ExportSTL},
        {ID_FILE_EXPORT_POLYWORKS, SelectionMode::ExportPolyworksPOL},
        {ID_FILE_EXPORT_POINT_CLOUDS, SelectionMode::ExportCloudsToTextFile},
        {ID_POSTED_FIRST_AND_SECOND_GROUP, SelectionMode::FirstGroup},
    };
    for (const auto& c : cases) {
        job.view.SendMessage(WM_COMMAND, c.command, 0);
        EXPECT_EQ(c.mode, job.document.m_pSelection->mode) << c.command;
    }
    SetCurrentDoc(nullptr);
}
} // namespace
