#include "surfacing/DCloudProp.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudDisplayProps.h"

namespace
{
const platform::DialogRegistration cloudPropertiesDialog([] {
    return platform::DialogTemplate(DCloudProp::IDD, "Point Cloud Properties", CRect(0, 0, 220, 170))
        .Static(-1, "Name:")
        .Edit(DCloudProp::kName)
        .Static(DCloudProp::kInfo, "")
        .Group("Notes:")
        .Edit(DCloudProp::kNotes, ES_MULTILINE | ES_WANTRETURN)
        .EndGroup()
        .Group("Targeting Offsets")
        .Static(-1, "Planar")
        .Edit(DCloudProp::kPlanarOffset)
        .Static(-1, "Radial")
        .Edit(DCloudProp::kRadialOffset)
        .EndGroup()
        .DefButton(IDOK, "Apply")
        .Button(DCloudProp::kColor, "Color")
        .Button(DCloudProp::kMenu, "Menu")
        .Button(DCloudProp::kDisplayOptions, "Display options (all clouds)")
        .Button(IDCANCEL, "Close");
});
} // namespace

DCloudProp::DCloudProp(ModelessDialogTracker* tracker, Cloud* cloud)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_pCloud(cloud)
{
    MapCommand(DCloudProp::kColor, &DCloudProp::OnColor);
    MapCommand(DCloudProp::kMenu, &DCloudProp::OnMenu);
    MapCommand(DCloudProp::kDisplayOptions, &DCloudProp::OnDisplayOptions);
    MapCommand(IDC_CLOUD_APPLY_ALIAS1, &DCloudProp::OnOK);
    MapCommand(IDC_CLOUD_APPLY_ALIAS2, &DCloudProp::OnOK);
}

BOOL DCloudProp::OnInitDialog()
{
    m_strName = m_pCloud->GetName();
    m_planar = m_pCloud->GetPlanarOffset();
    m_radial = m_pCloud->GetRadialOffset();
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_notesEdit.SetTextAndStyles(m_pCloud->GetNoteLines());
    UpdateInfo();
    return TRUE;
}

void DCloudProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, DCloudProp::kName, m_strName);
    DDX_Control(dx, DCloudProp::kNotes, m_notesEdit);
    DDX_Text(dx, DCloudProp::kInfo, m_strInfo);
    DDX_TextDouble(dx, DCloudProp::kPlanarOffset, m_planar);
    DDX_TextDouble(dx, DCloudProp::kRadialOffset, m_radial);
}

void DCloudProp::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_notesEdit.GetText(m_pCloud->GetNoteLines());
    m_pCloud->SetTargetingOffsets(m_planar, m_radial);
    m_pCloud->SetName(m_strName);
    m_pCloud->UpdateGeometry();
    m_pCloud->NotifyChanged();
    if (CTDoc* doc = m_pCloud->GetDoc()) {
        doc->SetModifiedFlag(TRUE);
        doc->RepaintTreeAndUpdateView();
    }
    UpdateInfo();
}

void DCloudProp::UpdateInfo()
{
    m_strInfo.Format("%s %d %s  %d %s", BKWLang.Get("Cloud contains").GetString(), m_pCloud->GetPointCount(),
                     BKWLang.Get("points.").GetString(), m_pCloud->GetDisplayedPointCount(),
                     BKWLang.Get("are visible.").GetString());
    UpdateData(FALSE);
}

void DCloudProp::OnMenu()
{
    m_pCloud->ShowContextMenuAtCursor();
}

void DCloudProp::OnCancel()
{
    DestroyWindow();
}

void DCloudProp::PostNcDestroy()
{
    delete this;
}

void DCloudProp::OnColor()
{
    m_pCloud->GetColor().ChooseColor();
    if (CTDoc* doc = m_pCloud->GetDoc())
        doc->UpdateView();
}

void DCloudProp::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DCloudProp", this, 9);
    CDialog::OnDestroy();
}

void DCloudProp::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DCloudProp", this, 9);
}

void DCloudProp::OnDisplayOptions()
{
    CTDoc* doc = m_pCloud->GetDoc();
    if (doc && doc->m_pCloudDisplayProps->Edit())
        doc->UpdateView();
}
