#include "platform/ui/docking/CExtPaintManager.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CWnd.h"

IMPLEMENT_DYNAMIC(CExtPaintManager, CObject)
IMPLEMENT_DYNAMIC(CExtPaintManagerXP, CExtPaintManager)
IMPLEMENT_DYNAMIC(CExtPaintManagerOffice2003, CExtPaintManagerXP)
IMPLEMENT_DYNAMIC(CExtPaintManagerStudio2005, CExtPaintManagerOffice2003)

CExtPaintManagerAutoPtr g_PaintManager;

CExtPaintManagerAutoPtr::CExtPaintManagerAutoPtr() : m_manager(std::make_unique<CExtPaintManager>()) {}

CExtPaintManagerAutoPtr::~CExtPaintManagerAutoPtr() = default;

bool CExtPaintManagerAutoPtr::InstallPaintManager(CExtPaintManager* manager)
{
    if (!manager)
        return false;
    m_manager.reset(manager);
    return true;
}

COLORREF CExtPaintManager::GetColor(int colorIndex, CObject*) const { return GetSysColor(colorIndex); }

bool CExtPaintManager::PaintDockerBkgnd(bool, CDC&, CWnd*) const { return false; }

COLORREF CExtPaintManagerOffice2003::DockerBackground()
{
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    return RGB((GetRValue(window) + GetRValue(face)) / 2, (GetGValue(window) + GetGValue(face)) / 2,
               (GetBValue(window) + GetBValue(face)) / 2);
}

bool CExtPaintManagerOffice2003::PaintDockerBkgnd(bool clientMapping, CDC& dc, CWnd* wnd) const
{
    if (!wnd || !wnd->GetSafeHwnd())
        return false;
    CRect area;
    if (clientMapping) {
        wnd->GetClientRect(&area);
    } else {
        wnd->GetWindowRect(&area);
        area.OffsetRect(-area.left, -area.top);
    }
    dc.FillSolidRect(&area, DockerBackground());
    return true;
}
