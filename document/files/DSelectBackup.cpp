#include "document/files/DSelectBackup.h"

#include "document/files/BackupData.h"
#include "document/files/BackupRestorePoint.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/CTime.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <ctime>

namespace
{
const platform::DialogRegistration selectBackupDialog([] {
    return platform::DialogTemplate(DSelectBackup::IDD, "Backup Selection", CRect(0, 0, 283, 302))
        .Tree(IDC_RESTORE_POINTS, 0x7, CRect(7, 7, 276, 274))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// The most log summary lines a restore point shows.
constexpr int kSummaryLines = 6;
} // namespace

DSelectBackup::DSelectBackup(const BackupData& restorePoints, CWnd* parent)
    : CDialog(IDD, parent), m_restorePoints(restorePoints)
{
}

void DSelectBackup::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_RESTORE_POINTS, m_tree);
}

BOOL DSelectBackup::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillTree();
    return TRUE;
}

void DSelectBackup::FillTree()
{
    const CTime now = CTime::GetCurrentTime();
    for (unsigned long i = m_restorePoints.m_points.GetSize(); i-- > 0;) {
        const BackupRestorePoint& point = *m_restorePoints.m_points.GetAt(i);
        struct tm local = {};
        point.GetTime().GetLocalTm(&local);
        CString line;
        line.Format("%1d-%1d-%1d_%1d.%1d.%1d: %s", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec,
                    StringHelper::GetTimeIntervalString(now.GetTime() - point.GetTime().GetTime()) + " ago");
        HTREEITEM root = m_tree.InsertItem(line);
        m_tree.SetItemData(root, i);
        CStringArray children;
        if (!platform::FileExists(point.GetPath())) {
            CString warning;
            warning.Format("%s: %s", BKWLang.Get("WARNING: Restore File Not Found"), point.GetPath());
            children.Add(warning);
        }
        if (!point.GetDescription().IsEmpty())
            children.Add(point.GetDescription());
        CStringArray summary;
        point.GetLog().GetLogSummary(summary);
        for (INT_PTR n = 0; n < summary.GetSize() && n < kSummaryLines; ++n)
            children.Add(summary[n]);
        for (INT_PTR n = 0; n < children.GetSize(); ++n)
            m_tree.SetItemData(m_tree.InsertItem(children[n], root), i);
        m_tree.Expand(root, TVE_EXPAND);
    }
}

void DSelectBackup::OnOK()
{
    HTREEITEM selected = m_tree.GetSelectedItem();
    if (!selected)
        return;
    m_nSelected = int(m_tree.GetItemData(selected));
    EndDialog(IDOK);
}
