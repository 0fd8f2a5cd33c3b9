#include "app/UIThemes.h"

#include <iterator>

#include "platform/ui/docking/CExtPaintManager.h"
#include "res/resource.h"

namespace
{
struct Theme {
    int code;
    UINT command;
    const CRuntimeClass* kind;
    CExtPaintManager* (*make)();
};

// In the order the paint managers derive from one another.
const Theme kThemes[] = {
    {101, ID_VIEW_THEME_OFFICE_2000, RUNTIME_CLASS(CExtPaintManager), [] { return new CExtPaintManager; }},
    {102, ID_VIEW_THEME_OFFICE_XP, RUNTIME_CLASS(CExtPaintManagerXP),
     []() -> CExtPaintManager* { return new CExtPaintManagerXP; }},
    {100, ID_VIEW_THEME_OFFICE_2003, RUNTIME_CLASS(CExtPaintManagerOffice2003),
     []() -> CExtPaintManager* { return new CExtPaintManagerOffice2003; }},
    {103, ID_VIEW_THEME_STUDIO_2005, RUNTIME_CLASS(CExtPaintManagerStudio2005),
     []() -> CExtPaintManager* { return new CExtPaintManagerStudio2005; }},
};
constexpr int kThemeCount = int(std::size(kThemes));

int IndexOf(int code)
{
    for (int i = 0; i < kThemeCount; ++i)
        if (kThemes[i].code == code)
            return i;
    return -1;
}
} // namespace

CExtPaintManager* UIThemes::NewPaintManager(int code)
{
    const int index = IndexOf(code);
    return index < 0 ? nullptr : kThemes[index].make();
}

bool UIThemes::IsInstalled(int code)
{
    const int index = IndexOf(code);
    const CExtPaintManager* installed = g_PaintManager.GetPM();
    if (index < 0 || !installed || !installed->IsKindOf(kThemes[index].kind))
        return false;
    return index + 1 == kThemeCount || !installed->IsKindOf(kThemes[index + 1].kind);
}

int UIThemes::CodeOfCommand(UINT command)
{
    for (const Theme& theme : kThemes)
        if (theme.command == command)
            return theme.code;
    return 0;
}
