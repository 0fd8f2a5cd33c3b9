#include "document/files/DSelectBackup.h"

#include "document/files/BackupData.h"
#include "document/files/BackupRestorePoint.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/core/CTime.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CustomDraw.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/WinSystem.h"

#include <ctime>

namespace
{
using platform::MenuItem;
using platform::MenuPopup;

const platform::DialogRegistration selectBackupDialog([] {
    return platform::DialogTemplate(DSelectBackup::IDD, "Backup Selection", CRect(0, 0, 283, 302))
        .Tree(IDC_RESTORE_POINTS, 0x7, CRect(7, 7, 276, 274))
        .DefButton(IDOK, "OK", 0, CRect(7, 281, 57, 295))
        .Button(IDCANCEL, "Cancel", 0, CRect(226, 281, 276, 295));
});

const platform::MenuRegistration restorePointMenu(
    IDR_RESTORE_POINT_MENU,
    {MenuPopup("Restore Point Tree", {MenuItem(ID_VIEW_LOG_SNAPSHOT, "View Log Snapshot")})});

// The most log summary lines a restore point shows.
constexpr int kSummaryLines = 6;
const char kWindowsSection[] = "windows";
const char kPlacementKey[] = "DSelectBackup";
constexpr int kPlacementKind = 9;
} // namespace

DSelectBackup::DSelectBackup(const BackupData& restorePoints, CWnd* parent)
    : CDialog(IDD, parent), m_restorePoints(restorePoints)
{
    MapNotify(NM_DBLCLK, IDC_RESTORE_POINTS, [this](NMHDR*, LRESULT* result) {
        *result = 1;
        OnOK();
    });
    MapNotify(NM_RCLICK, IDC_RESTORE_POINTS, &DSelectBackup::OnTreeRightClick);
    MapNotify(NM_CUSTOMDRAW, IDC_RESTORE_POINTS, &DSelectBackup::OnTreeCustomDraw);
    MapCommand(ID_VIEW_LOG_SNAPSHOT, &DSelectBackup::OnViewLogSnapshot);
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
    m_tree.ModifyStyle(TVS_CHECKBOXES, TVS_LINESATROOT | TVS_HASBUTTONS);
    FillTree();
    return TRUE;
}

void DSelectBackup::FillTree()
{
    CWaitCursor wait;
    m_tree.SetRedraw(FALSE);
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
    m_tree.SetRedraw(TRUE);
}

void DSelectBackup::OnOK()
{
    HTREEITEM selected = m_tree.GetSelectedItem();
    if (!selected)
        return;
    m_nSelected = int(m_tree.GetItemData(selected));
    EndDialog(IDOK);
}

void DSelectBackup::OnTreeRightClick(NMHDR*, LRESULT* result)
{
    *result = 1;
    const DWORD position = GetMessagePos();
    const CPoint screen(short(LOWORD(position)), short(HIWORD(position)));
    CPoint client = screen;
    m_tree.ScreenToClient(&client);
    HTREEITEM line = m_tree.HitTest(client);
    CMenu menu;
    if (!line || !menu.LoadMenu(IDR_RESTORE_POINT_MENU))
        return;
    m_nContextItem = int(m_tree.GetItemData(line));
    CMenu* popup = menu.GetSubMenu(0);
    BKWLang.TranslateMenu(popup);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
}

void DSelectBackup::OnViewLogSnapshot()
{
    if (m_nContextItem >= 0 && unsigned(m_nContextItem) < m_restorePoints.m_points.GetSize())
        m_restorePoints.m_points.GetAt(unsigned(m_nContextItem))->GetLog().ViewLog("", 1);
}

void DSelectBackup::OnTreeCustomDraw(NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    const auto line = reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec);
    if (!platform::ReachItemPostPaint(draw->nmcd, result) || !draw->nmcd.paint || !line ||
        !m_tree.ItemHasChildren(line))
        return;
    platform::ItemPaint& paint = *draw->nmcd.paint;
    paint.textColor = GetSysColor(COLOR_WINDOWTEXT);
    paint.backColor = GetSysColor(COLOR_WINDOW);
    paint.fontWeight = 700;
    paint.painted = true;
}

void DSelectBackup::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kWindowsSection, kPlacementKey, this, kPlacementKind);
}

void DSelectBackup::OnDestroy()
{
    PersistentWnd::SaveWndRect(kWindowsSection, kPlacementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}
