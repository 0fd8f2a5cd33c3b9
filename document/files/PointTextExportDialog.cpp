// File > Export > "Points (ASCII File)" and the other exports of points with the options the operator
// chooses in "ASCII Export".
#include "document/CTDoc.h"
#include "document/files/DExportFormat.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/TargetRef.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"

namespace
{
const bool g_pointTextExportBodyRegistered = [] {
    SelectionBodies::Register("CTDoc::ExportPointsToTextFile",
                              [](SelectionBodyCall& call) { call.doc.ExportSelectedPointsToText(); });
    return true;
}();
} // namespace

void CTDoc::ExportSelectedPointsToText()
{
    const BKWObArray<TargetRef> points(m_pSelection->pointPicks);
    if (points.GetSize() == 0)
        return;
    CFileDialog dialog(FALSE, "txt", "PtOut.txt", OFN_ENABLESIZING, "Point File (*.txt)|*.txt|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    ExportPointsWithOptions(dialog.GetPathName(), points, 1);
}

bool CTDoc::ExportPointsWithOptions(const CString& path, const BKWObArray<TargetRef>& points, int axisCode)
{
    DExportFormat options;
    options.m_fileName = path;
    options.m_coordinateSystem = axisCode == 2 || axisCode == 3 ? axisCode - 1 : 0;
    DlgFontCode::PreModalWithFont(&options, DExportFormat::IDD);
    if (options.DoModal() != IDOK)
        return false;
    if (!ExportPointsToTextFile(path, points, options.m_separator, options.m_nameStyle, options.m_coordinateSystem + 1,
                                options.m_versionComments != 0, options.m_offsets != 0, options.m_comments != 0,
                                options.m_uncertainties != 0, options.m_timeStamps != 0, options.m_tolerances != 0,
                                options.m_axisComments != 0, options.m_writeMode == 1))
        return false;
    platform::ShellOpen(path.GetString());
    return true;
}
