#include "gui/Desktop.h"

#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "gui/GLView.h"
#include "gui/QtEventLoop.h"
#include "gui/QtUiHost.h"
#include "document/CTDoc.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"
#include "view/CTView.h"
#include "view/render/GLSurface.h"

#include <QApplication>

#include <cstdlib>

namespace gui {

CFrameWnd* MakeMainFrame(CDocument& document)
{
    auto* frame = new CMainFrame;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTView);
    context.m_pCurrentDoc = &document;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context)) {
        delete frame;
        return nullptr;
    }
    frame->SetAutoDelete(true);
    return frame;
}

bool ShowMainWindow(CWinApp& app)
{
    auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    if (!frame)
        return false;
    if (auto* view = dynamic_cast<CTView*>(frame->GetActiveView()))
        view->OnInitialUpdate();
    frame->ActivateFrame(SW_SHOW);
    if (CTDoc* document = GetCurrentDoc())
        document->UpdateTreeAndView();
    return true;
}

bool StartDesktop(CWinApp& app)
{
    if (auto* program = dynamic_cast<CTApp*>(&app))
        program->SetMainFrameMaker(MakeMainFrame);
    return app.InitInstance() && ShowMainWindow(app);
}

int RunDesktop(CWinApp& app, int argc, char** argv)
{
    // Without the hardware option the window system's GL renders in software; it is chosen once, before
    // Qt makes its first context. A setting of the user's own environment stands.
    if (const auto* program = dynamic_cast<const CTApp*>(&app); program && !program->IsHardwareAccelerationStored())
        ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication qtApp(argc, argv);
    platform::EventLoop::Install(std::make_unique<QtEventLoop>());
    QtUiHost host;
    CTView::SetSurfaceFactory([](CTView& view, CSize) { return GLView::MakeSurface(view); });
    if (!StartDesktop(app))
        return app.ExitInstance();
    return app.Run();
}

} // namespace gui

// The entry point the program's loader finds by name (gui/loader/DesktopLoader.cpp).
extern "C" __attribute__((visibility("default"))) int veltrane_run_desktop(CWinApp* app, int argc, char** argv)
{
    return gui::RunDesktop(*app, argc, argv);
}
