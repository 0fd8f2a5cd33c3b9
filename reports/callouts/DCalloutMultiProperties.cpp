/*
 * Lets one set of check boxes drive many callouts. Each dialog moves its boxes into public
 * members, and ApplyTo later copies those members into one callout per call, so it must run after
 * the dialog has exchanged its data. Nothing here reads a callout: the boxes open with whatever
 * the members hold. The point dialog also tracks a coordinate system, which renames its value and
 * uncertainty boxes, while the comparison dialog has fixed captions and a second set of name
 * flags.
 */
#include "reports/callouts/DCalloutMultiProperties.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "reports/CalloutPointCompare.h"
#include "reports/callouts/DCalloutLayout.h"

namespace
{
// The control ids are shared with the single-callout dialogs in DCalloutPoint.cpp, so renumbering
// them affects both.
const platform::DialogRegistration multiPointDialog([] {
    return platform::DialogTemplate(DCalloutMultiPointProp::IDD, "Point Callout Properties", CRect(0, 0, 250, 150))
        .Group("Labeling", -1, CRect(7, 7, 120, 60))
        .Check(IDC_CALLOUT_MULTI_COLLECTION, "Collection", 0, CRect(14, 18, 110, 28))
        .Check(IDC_CALLOUT_MULTI_GROUP, "Group", 0, CRect(14, 30, 110, 40))
        .Check(IDC_CALLOUT_MULTI_TARGET, "Target", 0, CRect(14, 42, 110, 52))
        .EndGroup()
        .Group("Values", -1, CRect(127, 7, 243, 60))
        .Check(IDC_CALLOUT_MULTI_X, "X", 0, CRect(134, 18, 236, 28))
        .Check(IDC_CALLOUT_MULTI_Y, "Y", 0, CRect(134, 30, 236, 40))
        .Check(IDC_CALLOUT_MULTI_Z, "Z", 0, CRect(134, 42, 236, 52))
        .EndGroup()
        .Group("Uncertainty", -1, CRect(127, 64, 243, 124))
        .Check(IDC_CALLOUT_MULTI_UX, "Ux", 0, CRect(134, 75, 236, 85))
        .Check(IDC_CALLOUT_MULTI_UY, "Uy", 0, CRect(134, 87, 236, 97))
        .Check(IDC_CALLOUT_MULTI_UZ, "Uz", 0, CRect(134, 99, 236, 109))
        .Check(IDC_CALLOUT_MULTI_UMAG, "Magnitude", 0, CRect(134, 111, 236, 121))
        .EndGroup()
        .Group("Coordinate System", -1, CRect(7, 64, 120, 108))
        .Radio(IDC_CALLOUT_MULTI_CARTESIAN, "Cartesian", 0, CRect(14, 75, 110, 85))
        .Radio(IDC_CALLOUT_MULTI_CYLINDRICAL, "Cylindric", 0, CRect(14, 86, 110, 96))
        .Radio(IDC_CALLOUT_MULTI_SPHERICAL, "Polar", 0, CRect(14, 97, 110, 107))
        .EndGroup()
        .DefButton(IDOK, "OK", 0, CRect(136, 129, 186, 143))
        .Button(IDCANCEL, "Cancel", 0, CRect(193, 129, 243, 143));
});

// Has neither uncertainty boxes nor coordinate-system radios; instead it has name boxes for each
// of the two points and a Mag box.
const platform::DialogRegistration multiPointCompareDialog([] {
    return platform::DialogTemplate(DCalloutMultiPointCompareProp::IDD, "Point Compare Callout Properties",
                                    CRect(0, 0, 250, 150))
        .Group("First Point", -1, CRect(7, 7, 120, 60))
        .Check(IDC_CALLOUT_MULTI_COLLECTION, "Collection", 0, CRect(14, 18, 110, 28))
        .Check(IDC_CALLOUT_MULTI_GROUP, "Group", 0, CRect(14, 30, 110, 40))
        .Check(IDC_CALLOUT_MULTI_TARGET, "Target", 0, CRect(14, 42, 110, 52))
        .EndGroup()
        .Group("Second Point", -1, CRect(127, 7, 243, 60))
        .Check(IDC_CALLOUT_MULTI_COLLECTION2, "Collection", 0, CRect(134, 18, 236, 28))
        .Check(IDC_CALLOUT_MULTI_GROUP2, "Group", 0, CRect(134, 30, 236, 40))
        .Check(IDC_CALLOUT_MULTI_TARGET2, "Target", 0, CRect(134, 42, 236, 52))
        .EndGroup()
        .Check(IDC_CALLOUT_MULTI_X, "X", 0, CRect(14, 70, 60, 80))
        .Check(IDC_CALLOUT_MULTI_Y, "Y", 0, CRect(14, 82, 60, 92))
        .Check(IDC_CALLOUT_MULTI_Z, "Z", 0, CRect(14, 94, 60, 104))
        .Check(IDC_CALLOUT_MULTI_MAG, "Mag", 0, CRect(14, 106, 60, 116))
        .DefButton(IDOK, "OK", 0, CRect(136, 129, 186, 143))
        .Button(IDCANCEL, "Cancel", 0, CRect(193, 129, 243, 143));
});

// Runs parallel to DCalloutLayout::kRowLabels, with the same order of systems and rows: index 2
// puts Ur, Ut, Up beside R, Theta, Phi. Change the two tables together.
const char* const kUncertaintyLabels[3][3] = {{"Ux", "Uy", "Uz"}, {"Ur", "Ut", "Uz"}, {"Ur", "Ut", "Up"}};
} // namespace

// The whole radio range goes to one handler, which needs the ids from Cartesian to Spherical to be
// consecutive.
DCalloutMultiPointProp::DCalloutMultiPointProp(CWnd* parent) : PlacedDialog(IDD, "DCalloutMultiPointProp", parent)
{
    MapCommandRange(IDC_CALLOUT_MULTI_CARTESIAN, IDC_CALLOUT_MULTI_SPHERICAL, &DCalloutMultiPointProp::OnSystem);
}

BOOL DCalloutMultiPointProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // Matches the member's default of 0. The radios are not part of DoDataExchange, so the first
    // one has to be checked by hand.
    CheckDlgButton(IDC_CALLOUT_MULTI_CARTESIAN, BST_CHECKED);
    Relabel();
    return TRUE;
}

// Covers the check boxes only. The chosen coordinate system is kept up to date by OnSystem as the
// radios are clicked, so it needs no exchange.
void DCalloutMultiPointProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_CALLOUT_MULTI_COLLECTION, m_bShowCollection);
    DDX_Check(dx, IDC_CALLOUT_MULTI_GROUP, m_bShowGroup);
    DDX_Check(dx, IDC_CALLOUT_MULTI_TARGET, m_bShowTarget);
    DDX_Check(dx, IDC_CALLOUT_MULTI_X, m_bShowX);
    DDX_Check(dx, IDC_CALLOUT_MULTI_Y, m_bShowY);
    DDX_Check(dx, IDC_CALLOUT_MULTI_Z, m_bShowZ);
    DDX_Check(dx, IDC_CALLOUT_MULTI_UX, m_bShowUx);
    DDX_Check(dx, IDC_CALLOUT_MULTI_UY, m_bShowUy);
    DDX_Check(dx, IDC_CALLOUT_MULTI_UZ, m_bShowUz);
    DDX_Check(dx, IDC_CALLOUT_MULTI_UMAG, m_bShowUmag);
}

void DCalloutMultiPointProp::OnSystem(UINT id)
{
    // The distance from the first radio is the system number: Cartesian gives 0, Cylindric 1 and
    // Polar 2. The same number indexes the label tables and is stored in the callouts.
    m_nCoordinateSystem = int(id - IDC_CALLOUT_MULTI_CARTESIAN);
    Relabel();
}

// Renames the boxes without changing their checks, so a ticked third row stays ticked when its
// caption goes from Z to Phi. The system number indexes both tables directly and must be 0 to 2.
void DCalloutMultiPointProp::Relabel()
{
    const UINT values[] = {IDC_CALLOUT_MULTI_X, IDC_CALLOUT_MULTI_Y, IDC_CALLOUT_MULTI_Z};
    const UINT uncertainties[] = {IDC_CALLOUT_MULTI_UX, IDC_CALLOUT_MULTI_UY, IDC_CALLOUT_MULTI_UZ};
    for (int row = 0; row < 3; ++row) {
        SetDlgItemText(values[row], BKWLang.Get(DCalloutLayout::kRowLabels[m_nCoordinateSystem][row]));
        SetDlgItemText(uncertainties[row], BKWLang.Get(kUncertaintyLabels[m_nCoordinateSystem][row]));
    }
}

void DCalloutMultiPointProp::ApplyTo(Callout& callout) const
{
    // Compares the exact class instead of asking for a kind of CalloutPoint. A comparison callout
    // is also a CalloutPoint and has its own dialog, so a looser test could let it through here
    // and overwrite its flags.
    if (callout.GetRuntimeClass() != RUNTIME_CLASS(CalloutPoint))
        return;
    auto& point = static_cast<CalloutPoint&>(callout);
    // Every flag is overwritten, not merged: with only X ticked, a callout that showed Y and Z
    // loses both. There is no third state for flags that differ between the selected callouts.
    point.m_showCollection = m_bShowCollection;
    point.m_showGroup = m_bShowGroup;
    point.m_showTarget = m_bShowTarget;
    point.m_showX = m_bShowX;
    point.m_showY = m_bShowY;
    point.m_showZ = m_bShowZ;
    // The uncertainty flags follow the row position like the value flags, so the box labeled Up in
    // the polar system sets m_showUz.
    point.m_showUx = m_bShowUx;
    point.m_showUy = m_bShowUy;
    point.m_showUz = m_bShowUz;
    point.m_showUmag = m_bShowUmag;
    point.m_coordinateSystem = m_nCoordinateSystem;
}

// The captions do not depend on a coordinate system here, so there is nothing to relabel after the
// translation.
BOOL DCalloutMultiPointCompareProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DCalloutMultiPointCompareProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_CALLOUT_MULTI_COLLECTION, m_bShowCollection);
    DDX_Check(dx, IDC_CALLOUT_MULTI_GROUP, m_bShowGroup);
    DDX_Check(dx, IDC_CALLOUT_MULTI_TARGET, m_bShowTarget);
    // The second point has its own three flags, so one point can show its group while the other
    // shows only its target name.
    DDX_Check(dx, IDC_CALLOUT_MULTI_COLLECTION2, m_bShowCollection2);
    DDX_Check(dx, IDC_CALLOUT_MULTI_GROUP2, m_bShowGroup2);
    DDX_Check(dx, IDC_CALLOUT_MULTI_TARGET2, m_bShowTarget2);
    DDX_Check(dx, IDC_CALLOUT_MULTI_X, m_bShowX);
    DDX_Check(dx, IDC_CALLOUT_MULTI_Y, m_bShowY);
    DDX_Check(dx, IDC_CALLOUT_MULTI_Z, m_bShowZ);
    DDX_Check(dx, IDC_CALLOUT_MULTI_MAG, m_bShowMag);
}

void DCalloutMultiPointCompareProp::ApplyTo(Callout& callout) const
{
    // Gives null for a callout of another kind, which is then left unchanged.
    auto* compare = DYNAMIC_DOWNCAST(CalloutPointCompare, &callout);
    if (!compare)
        return;
    compare->m_showCollection = m_bShowCollection;
    compare->m_showGroup = m_bShowGroup;
    compare->m_showTarget = m_bShowTarget;
    compare->m_showCollection2 = m_bShowCollection2;
    compare->m_showGroup2 = m_bShowGroup2;
    compare->m_showTarget2 = m_bShowTarget2;
    // The row flags and Mag apply to the comparison as a whole, not to either point. The
    // coordinate system and the uncertainty flags inherited from the point callout are left as
    // they are.
    compare->m_showX = m_bShowX;
    compare->m_showY = m_bShowY;
    compare->m_showZ = m_bShowZ;
    compare->m_showMag = m_bShowMag;
}
