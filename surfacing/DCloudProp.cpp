#include "surfacing/DCloudProp.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CColorDialog.h"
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
        .Edit(IDC_CLOUD_NAME)
        .Static(IDC_CLOUD_INFO, "")
        .Static(-1, "Notes:")
        .Edit(IDC_CLOUD_NOTES, ES_MULTILINE | ES_WANTRETURN)
        .Static(-1, "Targeting Offsets")
        .Static(-1, "Planar")
        .Edit(IDC_CLOUD_PLANAR_OFFSET)
        .Static(-1, "Radial")
        .Edit(IDC_CLOUD_RADIAL_OFFSET)
        .DefButton(IDOK, "Apply")
        .Button(IDC_COLOR, "Color")
        .Button(IDC_CLOUD_MENU, "Menu")
        .Button(IDC_CLOUD_DISPLAY_OPTIONS, "Display options (all clouds)")
        .Button(IDCANCEL, "Close");
});

CString JoinLines(const CStringArray& lines)
{
    CString text;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

void SplitLines(CString text, CStringArray& lines)
{
    lines.RemoveAll();
    text.Replace("\r", "");
    while (!text.IsEmpty()) {
        const int end = text.Find('\n');
        lines.Add(end < 0 ? text : text.Left(end));
        text = end < 0 ? CString() : text.Mid(end + 1);
    }
}
} // namespace

DCloudProp::DCloudProp(ModelessDialogTracker* tracker, Cloud* cloud)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_pCloud(cloud)
{
    MapCommand(IDC_COLOR, &DCloudProp::OnColor);
    MapCommand(IDC_CLOUD_MENU, &DCloudProp::OnMenu);
    MapCommand(IDC_CLOUD_DISPLAY_OPTIONS, &DCloudProp::OnDisplayOptions);
    MapCommand(IDC_CLOUD_APPLY_ALIAS1, &DCloudProp::OnOK);
    MapCommand(IDC_CLOUD_APPLY_ALIAS2, &DCloudProp::OnOK);
}

BOOL DCloudProp::OnInitDialog()
{
    m_strName = m_pCloud->GetName();
    m_strNotes = JoinLines(m_pCloud->GetNoteLines());
    m_planar = m_pCloud->GetPlanarOffset();
    m_radial = m_pCloud->GetRadialOffset();
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    UpdateInfo();
    return TRUE;
}

void DCloudProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CLOUD_NAME, m_strName);
    DDX_Text(dx, IDC_CLOUD_NOTES, m_strNotes);
    DDX_Text(dx, IDC_CLOUD_INFO, m_strInfo);
    DDX_Text(dx, IDC_CLOUD_PLANAR_OFFSET, m_planar);
    DDX_Text(dx, IDC_CLOUD_RADIAL_OFFSET, m_radial);
}

void DCloudProp::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_strName.Trim();
    if (m_strName.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Please enter a name."), MB_OK);
        return;
    }
    SplitLines(m_strNotes, m_pCloud->GetNoteLines());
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
    CColorDialog chooser(m_pCloud->GetColor().GetColorRef(), 0, this);
    if (chooser.DoModal() != IDOK)
        return;
    m_pCloud->GetColor().SetColorRef(chooser.GetColor());
    if (CTDoc* doc = m_pCloud->GetDoc())
        doc->UpdateView();
}

void DCloudProp::OnDisplayOptions()
{
    CTDoc* doc = m_pCloud->GetDoc();
    if (doc && doc->m_pCloudDisplayProps->Edit())
        doc->UpdateView();
}
