#include "platform/ui/WindowClass.h"

#include <map>

namespace
{
std::map<CString, platform::WindowClass>& Classes()
{
    static std::map<CString, platform::WindowClass> classes;
    return classes;
}
} // namespace

const platform::WindowClass* platform::FindWindowClass(const CString& name)
{
    auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : &found->second;
}

LPCTSTR AfxRegisterWndClass(UINT classStyle, platform::Pointer pointer, std::optional<COLORREF> background, UINT icon)
{
    CString name;
    name.Format("Afx:%x:%x:%lx:%x", classStyle, unsigned(pointer), background ? (unsigned long)(*background) : 0xFFFFFFFFul,
                icon);
    return Classes().try_emplace(name, platform::WindowClass{classStyle, pointer, background, icon}).first->first.GetString();
}
