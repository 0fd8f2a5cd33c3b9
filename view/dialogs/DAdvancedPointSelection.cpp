#include "view/dialogs/DAdvancedPointSelection.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration graphicalSelectionDialog([] {
    return platform::DialogTemplate(DAdvancedPointSelection::IDD, "Graphical Selection Mode", CRect(0, 0, 260, 170))
        .Group("Shape")
        .Radio(IDC_SELECT_RECTANGLE, "Rectangle:  SHIFT + drag (release mouse when complete)", WS_GROUP)
        .Radio(IDC_SELECT_POLYGON, "Polygon: SHIFT + click for vertices (release SHIFT when complete)")
        .EndGroup()
        .Group("Logic")
        .Radio(IDC_SELECT_INSIDE, "Select items INSIDE shape", WS_GROUP)
        .Radio(IDC_SELECT_OUTSIDE, "Select items OUTSIDE shape")
        .EndGroup()
        .Check(IDC_SELECT_ENTIRELY, "Objects must be entirely in or out", WS_GROUP)
        .Static(-1, "Press F3 while selecting to return to this dialog.")
        .Static(-1, "These settings will persist until you close VX.")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// Where the dialog was last placed.
constexpr const char* kPlacementSection = "Windows";
constexpr const char* kPlacementKey = "AdvancedPointSelection";
constexpr int kPlacementKind = 9;
} // namespace

DAdvancedPointSelection::DAdvancedPointSelection(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DAdvancedPointSelection::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DAdvancedPointSelection::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_SELECT_RECTANGLE, m_nShape);
    DDX_Radio(dx, IDC_SELECT_INSIDE, m_nLogic);
    DDX_Check(dx, IDC_SELECT_ENTIRELY, m_bEntirely);
}

void DAdvancedPointSelection::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show && !m_placementRestored) {
        m_placementRestored = true;
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementKey, this, kPlacementKind);
    }
}

void DAdvancedPointSelection::OnDestroy()
{
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}
