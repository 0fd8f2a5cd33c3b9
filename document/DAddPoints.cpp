/*
 * Adds typed points to a point group, one per press of the default button, without closing in
 * between. The numbers are read in the chosen kind of coordinates, turned into Cartesian ones by
 * Convert, taken from the working frame to world coordinates by the document and then stored in
 * the group. Members and controls are kept in step through DoDataExchange, while the coordinate
 * kind is tracked by the radio button handlers. m_pDocument has to be set before the dialog runs;
 * without it the boxes stay empty and OnOK does nothing.
 */
#include "document/DAddPoints.h"

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CollectionRef.h"
#include "objects/Container.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The three value labels have ids of their own because Relabel changes their text; the fixed
// labels share -1. CBS_DROPDOWN lets the operator type a name that is not in the list, which OnOK
// then creates.
const platform::DialogRegistration addPointsDialog(platform::DialogTemplate(DAddPoints::IDD, "Add Points to Model",
                                                                            CRect(0, 0, 210, 170))
                                                       .Static(-1, "Collection:")
                                                       .Combo(IDC_CONSTRUCT_COLLECTION, CBS_DROPDOWN)
                                                       .Static(-1, "Group:")
                                                       .Combo(IDC_ADD_POINTS_GROUP, CBS_DROPDOWN)
                                                       .Static(-1, "Point Name:")
                                                       .Edit(IDC_ADD_POINTS_NAME)
                                                       .Static(IDC_ADD_POINTS_LABEL_1, "X:")
                                                       .Edit(IDC_ADD_POINTS_VALUE_1)
                                                       .Static(IDC_ADD_POINTS_LABEL_2, "Y:")
                                                       .Edit(IDC_ADD_POINTS_VALUE_2)
                                                       .Static(IDC_ADD_POINTS_LABEL_3, "Z:")
                                                       .Edit(IDC_ADD_POINTS_VALUE_3)
                                                       .Group("Coordinate Type")
                                                       .Radio(IDC_ADD_POINTS_CARTESIAN, "Cartesian")
                                                       .Radio(IDC_ADD_POINTS_CYLINDRIC, "Cylindric")
                                                       .Radio(IDC_ADD_POINTS_SPHERIC, "Spheric")
                                                       .EndGroup()
                                                       .DefButton(IDOK, "Add Point")
                                                       .Button(IDCANCEL, "Done"));

// Indexed by Kind, so the order must match cartesian 0, cylindric 1, spheric 2.
constexpr UINT kKindButtons[] = {IDC_ADD_POINTS_CARTESIAN, IDC_ADD_POINTS_CYLINDRIC, IDC_ADD_POINTS_SPHERIC};
} // namespace

DAddPoints::DAddPoints(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(CBN_SELCHANGE, IDC_CONSTRUCT_COLLECTION, &DAddPoints::OnCollectionChanged);
    // DoDataExchange leaves the radio buttons out, so these handlers are what carries a click into
    // m_kind.
    MapControl(BN_CLICKED, IDC_ADD_POINTS_CARTESIAN, [this] { OnKind(cartesian); });
    MapControl(BN_CLICKED, IDC_ADD_POINTS_CYLINDRIC, [this] { OnKind(cylindric); });
    MapControl(BN_CLICKED, IDC_ADD_POINTS_SPHERIC, [this] { OnKind(spheric); });
}

// Goes through Cartesian coordinates, so each kind needs only a conversion to and from XYZ instead
// of one for each pair. From cylindric to cartesian, R 2, Theta 0, Z 5 gives X 2, Y 0, Z 5. The
// input is copied before the output is written, so both may be the same array.
void DAddPoints::Convert(const double in[3], int from, int to, double out[3])
{
    const Vector given(in[0], in[1], in[2]);
    // Starts as a copy of the input, which is the answer already when the source is Cartesian;
    // result below does the same for a Cartesian target.
    Vector xyz = given;
    if (from == cylindric)
        given.RTZtoXYZ(xyz);
    else if (from == spheric)
        given.RTPtoXYZ(xyz);
    Vector result = xyz;
    if (to == cylindric)
        xyz.XYZtoRTZ(result);
    else if (to == spheric)
        xyz.XYZtoRTP(result);
    out[0] = result.x;
    out[1] = result.y;
    out[2] = result.z;
}

BOOL DAddPoints::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (!m_pDocument)
        return TRUE;
    FillCollections();
    // The first collection holding the current group, else the active one.
    CollectionArray& database = m_pDocument->GetDatabase();
    // Stays the choice when no collection has a group of the current name.
    Collection* chosen = database.GetActiveCollection();
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        if (database.GetAt(c)->GetBlobs().HasGroup(m_pDocument->m_strCurrentGroupName)) {
            chosen = database.GetAt(c);
            break;
        }
    if (chosen) {
        m_strCollection = chosen->GetName();
        FillGroups(chosen->GetRef());
    }
    // Set after FillGroups, which wrote the old group name into the box; the UpdateData(FALSE)
    // below shows this one.
    m_strGroup = m_pDocument->m_strCurrentGroupName;
    m_kind = cartesian;
    static_cast<CButton*>(GetDlgItem(IDC_ADD_POINTS_CARTESIAN))->SetCheck(1);
    Relabel();
    UpdateData(FALSE);
    return TRUE;
}

void DAddPoints::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_CBString(dx, IDC_CONSTRUCT_COLLECTION, m_strCollection);
    DDX_CBString(dx, IDC_ADD_POINTS_GROUP, m_strGroup);
    DDX_Text(dx, IDC_ADD_POINTS_NAME, m_strName);
    DDX_Text(dx, IDC_ADD_POINTS_VALUE_1, m_values[0]);
    DDX_Text(dx, IDC_ADD_POINTS_VALUE_2, m_values[1]);
    DDX_Text(dx, IDC_ADD_POINTS_VALUE_3, m_values[2]);
}

// Reads all fields first, because the UpdateData(FALSE) at the end would otherwise overwrite what
// the operator has typed elsewhere in the dialog.
void DAddPoints::OnCollectionChanged()
{
    UpdateData(TRUE);
    auto& box = *static_cast<CComboBox*>(GetDlgItem(IDC_CONSTRUCT_COLLECTION));
    // When CBN_SELCHANGE arrives, the edit part of the box still shows the previous text, so the
    // new name is taken from the selected list row.
    if (box.GetCurSel() >= 0)
        box.GetLBText(box.GetCurSel(), m_strCollection);
    CollectionRef collection;
    // A name that matches no collection leaves the group list as it is.
    if (m_pDocument && m_pDocument->GetDatabase().FindCollection(m_strCollection, collection))
        FillGroups(collection);
    UpdateData(FALSE);
}

// The typed values are carried over into the new kind of coordinates.
void DAddPoints::OnKind(int kind)
{
    const int old = m_kind;
    m_kind = kind;
    Relabel();
    // Clicking the active kind again leaves the typed values alone.
    if (old == kind)
        return;
    UpdateData(TRUE);
    const double typed[3] = {m_values[0], m_values[1], m_values[2]};
    // The values are copied to typed first and converted from the old kind to the new one, so the
    // fields go on describing the same point.
    Convert(typed, old, kind, m_values);
    UpdateData(FALSE);
}

// Sets labels and radio buttons together from m_kind. For kind 1 the labels read R, Theta, Z and
// only the Cylindric button is checked.
void DAddPoints::Relabel()
{
    static const char* const labels[3][3] = {{"X", "Y", "Z"}, {"R", "Theta", "Z"}, {"R", "Theta", "Phi"}};
    const UINT ids[3] = {IDC_ADD_POINTS_LABEL_1, IDC_ADD_POINTS_LABEL_2, IDC_ADD_POINTS_LABEL_3};
    // An out-of-range kind falls back to Cartesian, which keeps the index into labels valid.
    const int kind = m_kind >= cartesian && m_kind <= spheric ? m_kind : cartesian;
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(int(ids[i]), BKWLang.Get(labels[kind][i]));
    for (int i = 0; i < 3; ++i)
        static_cast<CButton*>(GetDlgItem(int(kKindButtons[i])))->SetCheck(i == kind ? 1 : 0);
}

// Does not call the base class, which would close the dialog. Each refusal returns before the
// typed values are converted, so the operator can correct the entry and press again.
void DAddPoints::OnOK()
{
    if (!m_pDocument || !UpdateData(TRUE))
        return;
    if (m_strGroup.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank group names are not allowed!"));
        return;
    }
    if (m_strName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank point names are not allowed!"));
        return;
    }
    CollectionArray& database = m_pDocument->GetDatabase();
    // A blank collection name means the active collection.
    if (StringHelper::IsBlank(m_strCollection) && database.GetActiveCollection())
        m_strCollection = database.GetActiveCollection()->GetName();
    const CollectionRef collectionRef = database.FindOrCreateCollection(m_strCollection);
    // Refilled because the call above may have added a collection; FillGroups below does the same
    // for a new group.
    FillCollections();
    CollectionBlobs& blobs = database.GetCollection(collectionRef)->GetBlobs();
    const BlobIndex groupIndex = blobs.FindOrCreateGroup(m_strGroup, true);
    FillGroups(collectionRef);
    auto* group = static_cast<Container*>(blobs.GetAt(groupIndex));
    TargetIndex existing;
    // The name only has to be unique within its group; the same name in another group is accepted.
    if (group->GetTargets().FindTarget(m_strName, existing)) {
        AfxMessageBox(
            BKWLang.Get("Point name already used in this group.\nPlease choose another point name or group."));
        return;
    }
    const double typed[3] = {m_values[0], m_values[1], m_values[2]};
    // Overwrites m_values with Cartesian numbers, which is harmless only because they are reset to
    // zero below before being shown again.
    Convert(typed, m_kind, cartesian, m_values);
    Vector world;
    m_pDocument->FromWorking(Vector(m_values[0], m_values[1], m_values[2]), world);
    group->AddTarget(world, m_strName, 0.0);
    // Makes this group the one preselected the next time the dialog opens.
    m_pDocument->m_strCurrentGroupName = m_strGroup;
    // Prepares the name for the next point, so a series can be entered by typing coordinates only.
    StringHelper::IncrementName(m_strName, 1);
    m_values[0] = m_values[1] = m_values[2] = 0.0;
    UpdateData(FALSE);
    m_pDocument->UpdateTreeAndView();
}

void DAddPoints::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DAddPoints", this, 9);
}

void DAddPoints::OnDestroy()
{
    // Saved while the window still exists, under the same key that OnShowWindow restores from.
    PersistentWnd::SaveWndRect("windows", "DAddPoints", this, 9);
    CDialog::OnDestroy();
}

// Needs a document; the callers check that. ResetContent empties the list, so the name is written
// back into the edit part at the end.
void DAddPoints::FillCollections()
{
    auto& box = *static_cast<CComboBox*>(GetDlgItem(IDC_CONSTRUCT_COLLECTION));
    box.ResetContent();
    const CollectionArray& database = m_pDocument->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c)
        box.AddString(database.GetAt(c)->GetName());
    box.SetWindowText(m_strCollection);
}

// Lists the point groups of the given collection only. The group name in m_strGroup is kept in the
// box even if that collection has no such group, as it may be one to create.
void DAddPoints::FillGroups(const CollectionRef& collection)
{
    CStringArray names;
    m_pDocument->ListPointGroups(names, nullptr, &collection);
    auto& box = *static_cast<CComboBox*>(GetDlgItem(IDC_ADD_POINTS_GROUP));
    box.ResetContent();
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        box.AddString(names[i]);
    box.SetWindowText(m_strGroup);
}
