#include "cad/DCADImportOptions.h"

#include "document/files/CADFlags.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace {
const platform::DialogRegistration optionsDialog([] {
    return platform::DialogTemplate(DCADImportOptions::IDD, "CAD Import Options", CRect(0, 0, 260, 200))
        .Static(IDC_CAD_NOTE_1, "")
        .Static(IDC_CAD_NOTE_2, "")
        .Static(IDC_CAD_NOTE_3, "")
        .Check(IDC_CAD_POINTS, "Import into Group:")
        .Edit(IDC_CAD_GROUP_NAME)
        .Check(IDC_CAD_LINES, "Lines")
        .Check(IDC_CAD_CIRCLES, "Circles")
        .Check(IDC_CAD_CURVES, "Curves")
        .Check(IDC_CAD_PLANES, "Planes")
        .Check(IDC_CAD_SURFACES, "Surfaces")
        .Check(IDC_CAD_FRAMES, "Coordinate Frames")
        .Check(IDC_CAD_ANNOTATIONS, "Annotations")
        .Check(IDC_CAD_IGNORE_NO_SHOWS, "Ignore 'No Shows'")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DCADImportOptions::DCADImportOptions(CWnd* parent) : CDialog(IDD, parent) {}

void DCADImportOptions::CopyFrom(const CADFlags& flags)
{
    m_bPoints = flags.m_bPoints;
    m_bLines = flags.m_bLines;
    m_bCircles = flags.m_bCircles;
    m_bCurves = flags.m_bCurves;
    m_bPlanes = flags.m_bPlanes;
    m_bSurfaces = flags.m_bSurfaces;
    m_bFrames = flags.m_bFrames;
    m_bAnnotations = flags.m_bAnnotations;
    m_bIgnoreNoShows = flags.m_bIgnoreNoShows;
}

void DCADImportOptions::CopyTo(CADFlags& flags) const
{
    flags.m_bPoints = m_bPoints;
    flags.m_bLines = m_bLines;
    flags.m_bCircles = m_bCircles;
    flags.m_bCurves = m_bCurves;
    flags.m_bPlanes = m_bPlanes;
    flags.m_bSurfaces = m_bSurfaces;
    flags.m_bFrames = m_bFrames;
    flags.m_bAnnotations = m_bAnnotations;
    flags.m_bIgnoreNoShows = m_bIgnoreNoShows;
    flags.m_strGroupName = m_strGroupName;
}

BOOL DCADImportOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* annotations = GetDlgItem(IDC_CAD_ANNOTATIONS))
        annotations->ShowWindow(m_nFormatCode == 8 || m_nFormatCode == 12 ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void DCADImportOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CAD_NOTE_1, m_strNote1);
    DDX_Text(dx, IDC_CAD_NOTE_2, m_strNote2);
    DDX_Text(dx, IDC_CAD_NOTE_3, m_strNote3);
    DDX_Check(dx, IDC_CAD_POINTS, m_bPoints);
    DDX_Text(dx, IDC_CAD_GROUP_NAME, m_strGroupName);
    DDX_Check(dx, IDC_CAD_LINES, m_bLines);
    DDX_Check(dx, IDC_CAD_CIRCLES, m_bCircles);
    DDX_Check(dx, IDC_CAD_CURVES, m_bCurves);
    DDX_Check(dx, IDC_CAD_PLANES, m_bPlanes);
    DDX_Check(dx, IDC_CAD_SURFACES, m_bSurfaces);
    DDX_Check(dx, IDC_CAD_FRAMES, m_bFrames);
    DDX_Check(dx, IDC_CAD_ANNOTATIONS, m_bAnnotations);
    DDX_Check(dx, IDC_CAD_IGNORE_NO_SHOWS, m_bIgnoreNoShows);
}
