#pragma once
// The kit's paint managers: the look of bars, menus and buttons. Each theme derives from the one
// before it (plain, XP, Office 2003, Visual Studio 2005). One is installed for the whole program;
// the desktop host draws its bars in its own style whichever is installed.
#include "platform/core/CObject.h"
#include "platform/core/WinTypes.h"

#include <memory>

class CDC;
class CWnd;

class CExtPaintManager : public CObject {
    DECLARE_DYNAMIC(CExtPaintManager)
public:
    // The theme's colour of a system colour index (COLOR_3DFACE ...); the plain theme's are the system's.
    virtual COLORREF GetColor(int colorIndex, CObject* helperSrc = nullptr) const;
    // Paints the background that docked windows share over the window's client area; false, with
    // nothing painted, when the theme has none (the plain and XP themes).
    virtual bool PaintDockerBkgnd(bool clientMapping, CDC& dc, CWnd* wnd) const;
};

class CExtPaintManagerXP : public CExtPaintManager {
    DECLARE_DYNAMIC(CExtPaintManagerXP)
};

class CExtPaintManagerOffice2003 : public CExtPaintManagerXP {
    DECLARE_DYNAMIC(CExtPaintManagerOffice2003)
public:
    // The docked windows' background: half way between the window colour and the 3-D face.
    static COLORREF DockerBackground();
    bool PaintDockerBkgnd(bool clientMapping, CDC& dc, CWnd* wnd) const override;
};

class CExtPaintManagerStudio2005 : public CExtPaintManagerOffice2003 {
    DECLARE_DYNAMIC(CExtPaintManagerStudio2005)
};

// Holds the installed paint manager (the plain one until another is installed).
class CExtPaintManagerAutoPtr {
public:
    CExtPaintManagerAutoPtr();
    ~CExtPaintManagerAutoPtr();
    // Takes the new paint manager over; null is refused.
    bool InstallPaintManager(CExtPaintManager* manager);
    CExtPaintManager* GetPM() const { return m_manager.get(); }
    CExtPaintManager* operator->() const { return m_manager.get(); }

private:
    std::unique_ptr<CExtPaintManager> m_manager;
};

extern CExtPaintManagerAutoPtr g_PaintManager;
