/*
 * Shows the distances of a hole filter as a column of edit fields and writes them back on OK. One
 * table, kRows, drives the template, the data exchange and the final copy, so a distance added
 * there reaches all three. Typed values land in m_shown first; the caller's filter is written by
 * OK and by Restore Defaults. The hole is held as a copy, the filter as a reference that must
 * outlive the dialog.
 */
#include "gdt/DHoleFilterProperties.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "view/CTView.h"

namespace
{
// Ties an edit control and its label to a HoleFilter field through a member pointer, so the same
// row can address the shown copy or the caller's filter.
struct DistanceRow
{
    UINT id;
    const char* label;
    double HoleFilter::*distance;
};

// In the filter's field order: the face and hole probing, then the pin puck.
const DistanceRow kRows[] = {
    {IDC_HOLE_FILTER_PLANE_OUTER_RADIUS, "Plane Outer Radius = ", &HoleFilter::planeOuterRadius},
    {IDC_HOLE_FILTER_PLANE_INNER_RADIUS, "Plane Inner Radius = ", &HoleFilter::planeInnerRadius},
    {IDC_HOLE_FILTER_PLANE_PROXIMITY, "Plane Proximity = ", &HoleFilter::planeProximity},
    {IDC_HOLE_FILTER_HOLE_TOP_OFFSET, "Cylinder Top Offset = ", &HoleFilter::holeTopOffset},
    {IDC_HOLE_FILTER_HOLE_BOTTOM_OFFSET, "Cylinder Bottom Offset ", &HoleFilter::holeBottomOffset},
    {IDC_HOLE_FILTER_HOLE_PROXIMITY, "Cylinder Proximity = ", &HoleFilter::holeProximity},
    {IDC_HOLE_FILTER_PIN_TOP_OFFSET, "Cylinder Top Offset = ", &HoleFilter::pinTopOffset},
    {IDC_HOLE_FILTER_PIN_BOTTOM_OFFSET, "Cylinder Bottom Offset ", &HoleFilter::pinBottomOffset},
    {IDC_HOLE_FILTER_PIN_PROXIMITY, "Cylinder Proximity = ", &HoleFilter::pinProximity},
};
// The first six rows belong to the upper group and the rest to the lower one; inserting a row
// above the split means changing this number too.
constexpr int kSurfaceRows = 6;

platform::DialogTemplate HoleFilterTemplate()
{
    platform::DialogTemplate dialog(DHoleFilterProperties::IDD, "Hole Filter Settings", CRect(0, 0, 200, 222));
    int y = 18;
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        if (i == 0)
            dialog.Group("Surface and Hole Probing", -1, CRect(7, 7, 193, 18 + kSurfaceRows * 16));
        // Six rows of 16 from y = 18 end at 114, where the first group closes. The gap of 14 puts
        // the next row at 128, the second frame runs from 117 to 176, and the fixed buttons start
        // below it at 185.
        if (i == kSurfaceRows) {
            dialog.EndGroup();
            y += 14;
            dialog.Group("Pin Puck Measurement", -1, CRect(7, y - 11, 193, y + 3 * 16));
        }
        dialog.Static(-1, kRows[i].label, 0, CRect(14, y + 2, 110, y + 12))
            .Edit(kRows[i].id, 0, CRect(112, y, 186, y + 12));
        y += 16;
    }
    dialog.EndGroup()
        .Button(IDC_HOLE_FILTER_RESTORE_DEFAULTS, "Restore Defaults", 0, CRect(7, 201, 77, 215))
        .DefButton(IDOK, "OK", 0, CRect(88, 201, 138, 215))
        .Button(IDCANCEL, "Cancel", 0, CRect(143, 201, 193, 215))
        .Button(IDC_HOLE_FILTER_DRAW, "Draw Filter", 0, CRect(7, 185, 77, 199));
    return dialog;
}
const platform::DialogRegistration holeFilterDialog([] { return HoleFilterTemplate(); });
} // namespace

DHoleFilterProperties::DHoleFilterProperties(HoleFilter& filter, const HoleFeature& hole, CWnd* parent)
    : CDialog(IDD, parent), m_filter(filter), m_hole(hole), m_shown(filter)
{
    MapControl(BN_CLICKED, IDC_HOLE_FILTER_RESTORE_DEFAULTS, &DHoleFilterProperties::OnRestoreDefaults);
    MapControl(BN_CLICKED, IDC_HOLE_FILTER_DRAW, &DHoleFilterProperties::OnDrawFilter);
}

void DHoleFilterProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (const DistanceRow& row : kRows)
        DDX_TextDouble(dx, int(row.id), m_shown.*row.distance);
}

BOOL DHoleFilterProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (CWnd* draw = GetDlgItem(IDC_HOLE_FILTER_DRAW))
        draw->ShowWindow(SW_HIDE);
    return TRUE;
}

void DHoleFilterProperties::OnRestoreDefaults()
{
    // Defaults are computed in the filter itself and then copied to m_shown. Without the
    // UpdateData(FALSE) that follows, the fields would keep the old text and OK would read it
    // back.
    m_filter.SetDefaultsFromFeature(m_hole);
    m_shown = m_filter;
    UpdateData(FALSE);
}

void DHoleFilterProperties::OnDrawFilter()
{
    CTView* view = GetCurrentView();
    if (!view)
        return;
    Vector axis = m_hole.axis;
    // The offset below is a distance along the axis, so the axis must have unit length. With a
    // proximity of 2 the frame starts 2 before the hole position and the tube gets a length of 4,
    // reaching 2 to either side.
    axis.Normalize();
    Transform band;
    band.Set(m_hole.position - axis * m_shown.planeProximity, axis);
    view->DrawTube(band, m_shown.planeInnerRadius, m_shown.planeOuterRadius, 2.0 * m_shown.planeProximity, 20);
}

void DHoleFilterProperties::OnOK()
{
    // A field that cannot be read keeps the dialog open and leaves the filter as it is.
    if (!UpdateData(TRUE))
        return;
    // Copies just the distances in the table instead of assigning the whole object, so whatever
    // else the filter holds, such as its owner, is left alone.
    for (const DistanceRow& row : kRows)
        m_filter.*row.distance = m_shown.*row.distance;
    EndDialog(IDOK);
}
