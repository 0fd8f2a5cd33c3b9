#include "app/remote/RemoteGraphicsViewable.h"

#include "document/ProgramServices.h"
#include "olmarek/CDibSection.h"
#include "olmarek/remote/CImagePacker.h"
#include "olmarek/remote/RemoteDialogServerWrapper.h"
#include "view/CTView.h"

RemoteGraphicsViewable::RemoteGraphicsViewable(CTView& view) : m_view(view)
{
    Register();
}

RemoteGraphicsViewable::~RemoteGraphicsViewable()
{
    Unregister();
}

std::unique_ptr<CImagePacker> RemoteGraphicsViewable::GetImage()
{
    std::unique_ptr<CDibSection> image;
    if (!m_view.RenderToImage(image, 0) || !image)
        return nullptr;
    auto packer = std::make_unique<CImagePacker>();
    if (!packer->PackFromImage(*image, CRect(0, 0, image->GetWidth(), image->GetHeight())))
        return nullptr;
    return packer;
}

void RemoteGraphicsViewable::OnTimer(unsigned id)
{
    TimerWrapper::OnTimer(id);
    RemoteViewable::OnTimer();
}

void RemoteGraphicsViewable::Register()
{
    if (ProgramServices* program = ProgramServices::Get())
        program->GetRemoteViewServer().AddRemoteViewable(this);
}

void RemoteGraphicsViewable::Unregister()
{
    if (RemoteDialogServerWrapper* server = GetServer())
        server->RemoveRemoteViewable(this);
}
