/*
 * Lists the profiles of a GFitProfileWrapper and deletes the chosen one at once, without waiting
 * for Close. FillList adds one row per profile in the wrapper's order, and OnDelete passes the row
 * number back as the profile's index, so the list must stay unsorted and be refilled after each
 * removal.
 */
#include "tessagar/DGFitProfiles.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"
#include "tessagar/GFitProfileWrapper.h"

#include <iterator>

namespace
{
const platform::DialogTemplate& ProfilesTemplate()
{
    static const platform::DialogTemplate dialog =
        platform::DialogTemplate(0, "Geometry Fit Profiles", CRect(0, 0, 260, 180))
            .List(DGFitProfiles::IDC_PROFILE_LIST, LBS_NOTIFY)
            .Button(DGFitProfiles::IDC_DELETE_PROFILE, "Delete")
            .DefButton(IDOK, "Close");
    return dialog;
}

// Indexed by m_nGeometryKind, so the order must follow the kind numbers, from Circle at 0 to Line
// at 7.
const char* const kKindNames[] = {"Circle", "Cylinder", "Plane", "Sphere", "Cone", "Paraboloid", "Ellipse", "Line"};
} // namespace

DGFitProfiles::DGFitProfiles(GFitProfileWrapper& profiles, double unitFactor, const CString& unitLabel, CWnd* parent)
    : CDialog(0u, parent), m_profiles(profiles), m_unitFactor(unitFactor), m_unitLabel(unitLabel)
{
    MapCommand(IDC_DELETE_PROFILE, &DGFitProfiles::OnDelete);
    MapControl(LBN_SELCHANGE, IDC_PROFILE_LIST, &DGFitProfiles::UpdateDeleteButton);
}

void DGFitProfiles::Run()
{
    InitModalIndirect(ProfilesTemplate(), m_pParentWnd);
    DoModal();
}

BOOL DGFitProfiles::OnInitDialog()
{
    // The base call comes first: its data exchange attaches m_list, which FillList needs.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillList();
    return TRUE;
}

void DGFitProfiles::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PROFILE_LIST, m_list);
}

void DGFitProfiles::FillList()
{
    m_list.ResetContent();
    const auto& profiles = m_profiles.GetProfiles();
    for (unsigned long i = 0; i < profiles.GetSize(); ++i) {
        const GFitProfile& profile = *profiles.GetAt(i);
        const int kind = profile.m_nGeometryKind;
        CString row;
        // A cylinder profile "Bore" with offset 2.5, unit factor 0.1 and label "cm" reads "Bore
        // (Cylinder), offset 0.2500 cm". A kind outside the table shows "?".
        row.Format("%s (%s), %s %.4f %s", profile.m_strName.GetString(),
                   BKWLang.Get(kind >= 0 && kind < int(std::size(kKindNames)) ? kKindNames[kind] : "?").GetString(),
                   BKWLang.Get("offset").GetString(), profile.m_dOffset * m_unitFactor, m_unitLabel.GetString());
        m_list.AddString(row);
    }
    // Emptying the list dropped the selection, so Delete is disabled until a row is chosen again.
    UpdateDeleteButton();
}

void DGFitProfiles::UpdateDeleteButton()
{
    if (CWnd* button = GetDlgItem(IDC_DELETE_PROFILE))
        button->EnableWindow(m_list.GetCurSel() >= 0);
}

void DGFitProfiles::OnDelete()
{
    const int selected = m_list.GetCurSel();
    if (selected < 0 || !m_profiles.RemoveProfile(selected))
        return;
    FillList();
}
