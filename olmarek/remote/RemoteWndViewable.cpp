#include "olmarek/remote/RemoteWndViewable.h"

#include "olmarek/remote/CImagePacker.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/UiHost.h"

std::unique_ptr<CImagePacker> RemoteWndViewable::GetImage()
{
    if (!m_window || !m_window->GetSafeHwnd())
        return nullptr;
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    if (!platform::UiHost::Get().CaptureWindow(*m_window, width, height, pixels))
        return nullptr;
    auto packer = std::make_unique<CImagePacker>();
    if (!packer->PackFromPixels(width, height, pixels))
        return nullptr;
    return packer;
}
