/*
 * Asks for the orientation and grid resolution of a mesh to be generated from points. The
 * constructor starts from the values last accepted, which are held in static members shared by all
 * instances, and a saving DoDataExchange updates them, so the next dialog opens with the same
 * choices until the program ends.
 */
#include "surfacing/DBackwardsEngineeringPolygonalization.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

// Position of the checked radio button: 0 is the point of view, 1 the working frame.
int DBackwardsEngineeringPolygonalization::s_orientation = 0;
double DBackwardsEngineeringPolygonalization::s_resolution = 1.0;

namespace
{
using MeshDialog = DBackwardsEngineeringPolygonalization;

const platform::DialogRegistration meshSettingsDialog([] {
    return platform::DialogTemplate(MeshDialog::IDD, "Polygonalized Mesh Generation Settings", CRect(0, 0, 220, 130))
        .Group("Mesh Orientation")
        .Radio(IDC_MESH_POINT_OF_VIEW, "Use Current Point of View")
        .Radio(IDC_MESH_WORKING_FRAME, "Use Current Working Frame")
        .EndGroup()
        .Group("Grid Resolution")
        .Edit(IDC_MESH_RESOLUTION)
        .Static(int(IDC_MESH_UNITS), "")
        .Static(-1, "Data density should be at least 4 times the grid resolution for best results.")
        .EndGroup()
        .DefButton(IDOK, "Create Mesh")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DBackwardsEngineeringPolygonalization::DBackwardsEngineeringPolygonalization(CWnd* parent)
    : CDialog(IDD, parent), m_orientation(s_orientation), m_resolution(s_resolution)
{
}

BOOL DBackwardsEngineeringPolygonalization::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The label is read only here, so the caller has to set m_unitsLabel before opening the
    // dialog.
    SetDlgItemText(int(IDC_MESH_UNITS), m_unitsLabel);
    return TRUE;
}

void DBackwardsEngineeringPolygonalization::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, int(IDC_MESH_POINT_OF_VIEW), m_orientation);
    DDX_TextDouble(dx, int(IDC_MESH_RESOLUTION), m_resolution);
    // The pass that fills the controls leaves the remembered values alone, and so does cancelling.
    if (dx->m_bSaveAndValidate) {
        s_orientation = m_orientation;
        s_resolution = m_resolution;
    }
}
