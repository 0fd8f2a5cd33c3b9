#include "surfacing/DMakePointsFromCloud.h"

#include "document/CTDoc.h"
#include "document/ProgramServices.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWSerialize.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using MakePoints = DMakePointsFromCloud;

const platform::DialogRegistration makePointsFromCloudDialog([] {
    return platform::DialogTemplate(MakePoints::IDD, "Make Points from Clouds", CRect(0, 0, 220, 190))
        .Static(MakePoints::kInfo, "")
        .Group("Point naming")
        .Static(-1, "Group:")
        .Edit(MakePoints::kGroup)
        .Static(-1, "Prefix:")
        .Edit(MakePoints::kPrefix)
        .Static(-1, "Starting number:")
        .Edit(MakePoints::kStart)
        .Static(-1, "Target offset:")
        .Edit(MakePoints::kOffset)
        .EndGroup()
        .Group("Sub-Sampling")
        .Check(MakePoints::kSubSample, "Get a point every")
        .Edit(MakePoints::kSpacing)
        .Static(MakePoints::kUnits, "")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// The settings file, empty without a settings folder.
CString SettingsPath()
{
    const ProgramServices* services = ProgramServices::Get();
    if (!services || services->GetPersistenceDir().IsEmpty())
        return CString();
    CString path;
    path.Format("%s%s", services->GetPersistenceDir().GetString(), "DMakePointsFromCloud.bin");
    return path;
}
} // namespace

DMakePointsFromCloud::DMakePointsFromCloud(const CTDoc& document, CWnd* parent)
    : CDialog(IDD, parent), m_document(document)
{
}

void DMakePointsFromCloud::Serialize(CArchive& ar)
{
    const double toInches = m_document.UnitsToInchesFactor();
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strGroup << m_strPrefix << LONG(m_start) << m_offset * toInches << LONG(m_subSample)
           << m_spacing * toInches;
        return;
    }
    BYTE version = 0;
    CString group, prefix;
    LONG start = 0, subSample = 0;
    double offset = 0.0, spacing = 0.0;
    ar >> version >> group >> prefix >> start >> offset >> subSample >> spacing;
    const double fromInches = m_document.InchesToUnitsFactor();
    m_strGroup = group;
    m_strPrefix = prefix;
    m_start = int(start);
    m_offset = offset * fromInches;
    m_subSample = subSample != 0 ? 1 : 0;
    m_spacing = spacing * fromInches;
}

void DMakePointsFromCloud::LoadSettings()
{
    const CString path = SettingsPath();
    if (!path.IsEmpty())
        BKWSerialize::ReadUsingSerialize(path, this);
}

void DMakePointsFromCloud::SaveSettings()
{
    const CString path = SettingsPath();
    if (!path.IsEmpty())
        BKWSerialize::WriteUsingSerialize(path, this);
}

BOOL DMakePointsFromCloud::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    LoadSettings();
    UpdateData(FALSE);
    return TRUE;
}

void DMakePointsFromCloud::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kInfo, m_strInfo);
    DDX_Text(dx, kGroup, m_strGroup);
    DDX_Text(dx, kPrefix, m_strPrefix);
    DDX_Text(dx, kStart, m_start);
    DDX_Text(dx, kOffset, m_offset);
    DDX_Check(dx, kSubSample, m_subSample);
    DDX_Text(dx, kSpacing, m_spacing);
    DDX_Text(dx, kUnits, m_strUnits);
}

void DMakePointsFromCloud::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strGroup.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank group names are not allowed!"));
        return;
    }
    CDialog::OnOK();
}

void DMakePointsFromCloud::OnDestroy()
{
    SaveSettings();
    PersistentWnd::SaveWndRect("windows", "DMakePointsFromCloud", this, 9);
    CDialog::OnDestroy();
}

void DMakePointsFromCloud::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMakePointsFromCloud", this, 9);
}
