/*
 * Builds and runs the dialogs that set the look of a batch of callouts on one page. One template
 * function supplies the three variants, and the base class moves the controls into members and
 * loops over the batch. For each callout, Apply first asks the derived class to write its flags,
 * then asks it for a world anchor, projects that anchor to the screen and stores the box position
 * at the pixel offset. The order counts: the flag step also checks the callout's kind, and the
 * anchor step casts without checking again.
 */
#include "reports/callouts/DCalloutLayout.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/GVector.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutPointCompare.h"
#include "reports/CalloutVector.h"
#include "reports/callouts/CalloutCoordinates.h"
#include "view/CTView.h"

namespace
{
// What differs between the three layouts. The two switches add whole controls, so code that
// touches those controls has to allow for a dialog without them.
struct LayoutTexts {
    UINT id;
    const char* title;
    const char* item;
    const char* rows[3];
    bool magnitude;
    bool coordinateSystems;
};

platform::DialogTemplate LayoutTemplate(const LayoutTexts& texts)
{
    platform::DialogTemplate layout(texts.id, texts.title, CRect(0, 0, 250, 170));
    layout.Group("Labeling", -1, CRect(7, 7, 120, 60))
        .Check(IDC_CALLOUT_LAYOUT_COLLECTION, "Collection", 0, CRect(14, 18, 110, 28))
        .Check(IDC_CALLOUT_LAYOUT_GROUP, "Group", 0, CRect(14, 30, 110, 40))
        .Check(IDC_CALLOUT_LAYOUT_ITEM, texts.item, 0, CRect(14, 42, 110, 52))
        .EndGroup()
        .Group("Values", -1, CRect(127, 7, 243, 72))
        .Check(IDC_CALLOUT_LAYOUT_ROW1, texts.rows[0], 0, CRect(134, 18, 236, 28))
        .Check(IDC_CALLOUT_LAYOUT_ROW2, texts.rows[1], 0, CRect(134, 30, 236, 40))
        .Check(IDC_CALLOUT_LAYOUT_ROW3, texts.rows[2], 0, CRect(134, 42, 236, 52));
    if (texts.magnitude)
        layout.Check(IDC_CALLOUT_LAYOUT_MAGNITUDE, "Mag", 0, CRect(134, 54, 236, 64));
    // The Values group stays open across the condition above so that the Mag box falls inside it;
    // ending it earlier would leave the box outside the group.
    layout.EndGroup();
    if (texts.coordinateSystems)
        layout.Group("Coordinate System", -1, CRect(7, 66, 120, 110))
            .Radio(IDC_CALLOUT_LAYOUT_CARTESIAN, "Cartesian", 0, CRect(14, 77, 110, 87))
            .Radio(IDC_CALLOUT_LAYOUT_CYLINDRICAL, "Cylindric", 0, CRect(14, 88, 110, 98))
            .Radio(IDC_CALLOUT_LAYOUT_SPHERICAL, "Polar", 0, CRect(14, 99, 110, 109))
            .EndGroup();
    layout.Static(-1, "Horizontal offset (pixels)", 0, CRect(127, 80, 200, 90))
        .Edit(IDC_CALLOUT_LAYOUT_HORIZONTAL, 0, CRect(205, 78, 243, 90))
        .Static(-1, "Vertical offset (pixels)", 0, CRect(127, 96, 200, 106))
        .Edit(IDC_CALLOUT_LAYOUT_VERTICAL, 0, CRect(205, 94, 243, 106))
        .Button(IDC_CALLOUT_LAYOUT_APPLY, "Apply", 0, CRect(7, 149, 67, 163))
        .DefButton(IDOK, "OK (keep callouts)", 0, CRect(74, 149, 158, 163))
        .Button(IDCANCEL, "Cancel (delete callouts)", 0, CRect(163, 149, 243, 163));
    return layout;
}

// This is the variant with coordinate-system radios and no Mag box; the other two have the Mag box
// and no radios. Each registration hands over a builder function instead of a finished template.
const platform::DialogRegistration pointLabelsDialog([] {
    return LayoutTemplate({IDD_CALLOUT_POINT_LABELS, "Point Label Callouts", "Target", {"X", "Y", "Z"}, false, true});
});
const platform::DialogRegistration groupCompareDialog([] {
    return LayoutTemplate(
        {IDD_CALLOUT_GROUP_COMPARE_LAYOUT, "Point Comparison Callouts", "Target", {"dX", "dY", "dZ"}, true, false});
});
const platform::DialogRegistration vectorsDialog([] {
    return LayoutTemplate({IDD_CALLOUT_VECTORS_LAYOUT, "Vector Callouts", "Vector", {"dX", "dY", "dZ"}, true, false});
});

const UINT kSystemRadios[] = {IDC_CALLOUT_LAYOUT_CARTESIAN, IDC_CALLOUT_LAYOUT_CYLINDRICAL,
                              IDC_CALLOUT_LAYOUT_SPHERICAL};

// Looks a point up in the current document. Returns false and leaves position untouched when there
// is no document or the reference is not valid; the validity test must come before GetTarget,
// whose result is dereferenced at once.
bool PointPosition(const TargetRef& point, Vector& position)
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().IsValidTargetRef(point))
        return false;
    position = *document->GetDatabase().GetTarget(point)->GetPosition();
    return true;
}
} // namespace

// The first index is the coordinate system in the order of the radio buttons, the second is the
// row box. Index 1 gives R, Theta, Z. The point property dialogs read this table too, so a change
// of order here must be matched there.
const char* const DCalloutLayout::kRowLabels[3][3] = {{"X", "Y", "Z"}, {"R", "Theta", "Z"}, {"R", "Theta", "Phi"}};

// The indices are copied, so the caller's array may change or go away, but the page is held by
// reference and must outlive the dialog. The indices are positions in the page's callout list, so
// that list must keep its order while the dialog is open.
DCalloutLayout::DCalloutLayout(UINT templateId, CalloutPageView& page, const CDWordArray& indices)
    : CDialog(templateId, nullptr), m_page(page)
{
    m_indices.Copy(indices);
    MapCommand(IDC_CALLOUT_LAYOUT_APPLY, &DCalloutLayout::Apply);
}

BOOL DCalloutLayout::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Has to follow CDialog::OnInitDialog, which loads the member defaults into the controls.
    // Apply reads the controls back, so running it first would replace the defaults with empty
    // boxes.
    Apply();
    return TRUE;
}

void DCalloutLayout::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_CALLOUT_LAYOUT_COLLECTION, m_bCollection);
    DDX_Check(dx, IDC_CALLOUT_LAYOUT_GROUP, m_bGroup);
    DDX_Check(dx, IDC_CALLOUT_LAYOUT_ITEM, m_bItem);
    DDX_Check(dx, IDC_CALLOUT_LAYOUT_ROW1, m_bRow1);
    DDX_Check(dx, IDC_CALLOUT_LAYOUT_ROW2, m_bRow2);
    DDX_Check(dx, IDC_CALLOUT_LAYOUT_ROW3, m_bRow3);
    // The point label variant has no Mag box, so the exchange is skipped there and m_bMagnitude
    // keeps its value.
    if (GetDlgItem(IDC_CALLOUT_LAYOUT_MAGNITUDE))
        DDX_Check(dx, IDC_CALLOUT_LAYOUT_MAGNITUDE, m_bMagnitude);
    DDX_Text(dx, IDC_CALLOUT_LAYOUT_HORIZONTAL, m_nHorizontal);
    DDX_Text(dx, IDC_CALLOUT_LAYOUT_VERTICAL, m_nVertical);
}

void DCalloutLayout::Apply()
{
    CTView* view = GetCurrentView();
    // UpdateData fails when an offset does not parse as a number; no callout is changed then.
    if (!view || !UpdateData(TRUE))
        return;
    for (INT_PTR i = 0; i < m_indices.GetSize(); ++i) {
        Callout& callout = *m_page.m_callouts.GetAt(m_indices[i]);
        Vector anchor;
        // WriteSettings goes first because it rejects callouts of another kind, which GetAnchor
        // relies on. If only the anchor fails, the flags are already written and the box stays
        // where it was.
        if (!WriteSettings(callout) || !GetAnchor(callout, anchor))
            continue;
        int pixel[2];
        view->WorldToScreen(anchor, pixel);
        // A positive vertical offset is subtracted, giving a smaller screen y. An anchor at pixel
        // (400, 300) with offsets 20 and 10 puts the box at (420, 290).
        callout.m_boxPosition = PixelToCalloutPosition(CPoint(pixel[0] + m_nHorizontal, pixel[1] - m_nVertical));
    }
    view->Render();
}

// Applies once more so that changes made since the last press of Apply reach the callouts before
// the dialog closes.
void DCalloutLayout::OnOK()
{
    Apply();
    CDialog::OnOK();
}

DCalloutPointLabels::DCalloutPointLabels(CalloutPageView& page, const CDWordArray& indices)
    : DCalloutLayout(IDD, page, indices)
{
    // Overrides the base defaults, which have all three rows on: a point label starts with the
    // target name alone and a larger vertical offset.
    m_bRow1 = m_bRow2 = m_bRow3 = 0;
    m_nVertical = 30;
    MapCommandRange(IDC_CALLOUT_LAYOUT_CARTESIAN, IDC_CALLOUT_LAYOUT_SPHERICAL,
                    &DCalloutPointLabels::OnCoordinateSystem);
}

BOOL DCalloutPointLabels::OnInitDialog()
{
    CheckDlgButton(IDC_CALLOUT_LAYOUT_CARTESIAN, BST_CHECKED);
    Relabel();
    // The base call comes last because it ends with Apply, which writes the coordinate system and
    // flags into the callouts.
    return DCalloutLayout::OnInitDialog();
}

void DCalloutPointLabels::OnCoordinateSystem(UINT id)
{
    // Turns the radio's id into 0, 1 or 2, so the three ids must be consecutive and in table
    // order. The callouts take the new system at the next Apply.
    m_nCoordinateSystem = int(id - IDC_CALLOUT_LAYOUT_CARTESIAN);
    Relabel();
}

void DCalloutPointLabels::Relabel()
{
    const UINT rows[] = {IDC_CALLOUT_LAYOUT_ROW1, IDC_CALLOUT_LAYOUT_ROW2, IDC_CALLOUT_LAYOUT_ROW3};
    for (int row = 0; row < 3; ++row)
        SetDlgItemText(rows[row], BKWLang.Get(kRowLabels[m_nCoordinateSystem][row]));
}

// The row flags are stored by position, whatever the boxes are called: with polar coordinates the
// box labeled Phi sets m_showZ. Comparison callouts pass through here as well, since they convert
// to CalloutPoint.
void DCalloutLayout::WritePointFlags(CalloutPoint& point) const
{
    point.m_showCollection = m_bCollection;
    point.m_showGroup = m_bGroup;
    point.m_showTarget = m_bItem;
    point.m_showX = m_bRow1;
    point.m_showY = m_bRow2;
    point.m_showZ = m_bRow3;
}

bool DCalloutPointLabels::WriteSettings(Callout& callout) const
{
    auto* point = DYNAMIC_DOWNCAST(CalloutPoint, &callout);
    if (!point)
        return false;
    WritePointFlags(*point);
    point->m_coordinateSystem = m_nCoordinateSystem;
    return true;
}

bool DCalloutPointLabels::GetAnchor(const Callout& callout, Vector& anchor) const
{
    // The unchecked cast depends on WriteSettings having accepted this callout just before.
    return PointPosition(static_cast<const CalloutPoint&>(callout).m_target, anchor);
}

DCalloutGroupCompareLayout::DCalloutGroupCompareLayout(CalloutPageView& page, const CDWordArray& indices)
    : DCalloutLayout(IDD, page, indices)
{
}

bool DCalloutGroupCompareLayout::WriteSettings(Callout& callout) const
{
    auto* compare = DYNAMIC_DOWNCAST(CalloutPointCompare, &callout);
    if (!compare)
        return false;
    // Sets the name flags of the first point only; those of the second point keep their values.
    WritePointFlags(*compare);
    compare->m_showMag = m_bMagnitude;
    return true;
}

bool DCalloutGroupCompareLayout::GetAnchor(const Callout& callout, Vector& anchor) const
{
    const auto& compare = static_cast<const CalloutPointCompare&>(callout);
    Vector first, second;
    // Both points must resolve, otherwise there is no midpoint and the box is not moved. Points
    // (0, 0, 0) and (4, 2, 6) give the anchor (2, 1, 3).
    if (!PointPosition(compare.m_target, first) || !PointPosition(compare.m_target2, second))
        return false;
    anchor = (first + second) * 0.5;
    return true;
}

DCalloutVectorsLayout::DCalloutVectorsLayout(CalloutPageView& page, const CDWordArray& indices)
    : DCalloutLayout(IDD, page, indices)
{
}

bool DCalloutVectorsLayout::WriteSettings(Callout& callout) const
{
    auto* vector = DYNAMIC_DOWNCAST(CalloutVector, &callout);
    if (!vector)
        return false;
    vector->m_showCollection = m_bCollection;
    vector->m_showGroup = m_bGroup;
    // Vector callouts have flag fields of their own, so WritePointFlags does not serve here; the
    // item box controls the vector's name.
    vector->m_showName = m_bItem;
    vector->m_showDX = m_bRow1;
    vector->m_showDY = m_bRow2;
    vector->m_showDZ = m_bRow3;
    vector->m_showMag = m_bMagnitude;
    return true;
}

bool DCalloutVectorsLayout::GetAnchor(const Callout& callout, Vector& anchor) const
{
    const GVector* vector = static_cast<const CalloutVector&>(callout).FindVector();
    // A callout whose vector is not found keeps its box position, though its flags have been
    // updated.
    if (!vector)
        return false;
    anchor = vector->m_base;
    return true;
}
