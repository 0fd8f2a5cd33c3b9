#include "app/HeadlessView.h"

#include "document/CTDoc.h"
#include "view/CTView.h"
#include "view/render/FallbackView.h"

#include <memory>

namespace headless_view
{
namespace
{
constexpr int kWidth = 1024, kHeight = 768; // pixels of the view's pictures

std::unique_ptr<CTView>& View()
{
    static std::unique_ptr<CTView> view;
    return view;
}

CTView* Make(CTDoc& job)
{
    auto view = std::make_unique<CTView>();
    job.AddView(view.get());
    if (!view->Create(nullptr, "3-D view", WS_POPUP, CRect(0, 0, kWidth, kHeight), nullptr, 0))
        return nullptr;
    view->OnInitialUpdate();
    View() = std::move(view);
    return View().get();
}
} // namespace

void Open(CTDoc& job)
{
    Close();
    SetFallbackViewMaker([&job] { return Make(job); });
}

void Close()
{
    SetFallbackViewMaker({});
    if (std::unique_ptr<CTView> view = std::move(View()))
        view->DestroyWindow();
}
} // namespace headless_view
