#include "gui/DialogProgram.h"

#include "gui/QtEventLoop.h"
#include "gui/QtUiHost.h"
#include "platform/ui/CWinApp.h"

#include <QApplication>

namespace gui {

int RunDialogProgram(CWinApp& app, int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    platform::EventLoop::Install(std::make_unique<QtEventLoop>());
    QtUiHost host;
    app.InitInstance();
    return app.ExitInstance();
}

} // namespace gui
