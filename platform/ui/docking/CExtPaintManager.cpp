#include "platform/ui/docking/CExtPaintManager.h"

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
