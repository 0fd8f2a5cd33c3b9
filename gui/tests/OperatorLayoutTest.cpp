// The layout an operator gives the desktop, kept for the next start: the main window's size and place
// always, the bars' places and the report bar's height through the selected UI profile.
#include "app/CMainFrame.h"
#include "app/CTApp.h"
#include "gui/Desktop.h"
#include "gui/Icons.h"
#include "gui/tests/QtDriving.h"
#include "plans/MPControlBar.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "reports/QuickReportControlBar.h"
#include "res/resource.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each start is a new application object on the same settings, as when the program is started again.
class OperatorLayout : public ::testing::Test {
protected:
    OperatorLayout()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "END\n");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        UseAnyFreeServerPorts();
        QObject::connect(&boxTimer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
            }
        });
        boxTimer.start(20);
    }
    ~OperatorLayout() override
    {
        if (app && app->m_pMainWnd) {
            app->m_pMainWnd->DestroyWindow();
            app->m_pMainWnd = nullptr;
            app->ExitInstance();
        }
        ::unsetenv("VELTRANE_PROGRAM_DIR");
    }

    void Settle(int ms = 200)
    {
        qtdriving::Pump(ms);
        for (LONG count = 0; app->OnIdle(count) && count <= app->GetDeferredUpdatePeriod(); ++count) {
        }
        qtdriving::Pump(0);
    }
    void Start()
    {
        app.emplace();
        ASSERT_TRUE(gui::StartDesktop(*app));
        frame = GetMainFrame();
        ASSERT_NE(frame, nullptr);
        window = qobject_cast<QMainWindow*>(gui::TheRenderer().WidgetOf(frame));
        ASSERT_NE(window, nullptr);
        Settle();
        Settle(); // the first activation loads the selected profile from a posted message
    }
    // Exit from the File menu, then the program started again.
    void Restart()
    {
        QAction* exit = nullptr;
        for (QAction* top : window->menuBar()->actions())
            if (QMenu* popup = top->menu()) {
                emit popup->aboutToShow();
                for (QAction* action : popup->actions())
                    if (action->data().toUInt() == ID_APP_EXIT)
                        exit = action;
            }
        ASSERT_NE(exit, nullptr);
        exit->trigger();
        Settle();
        ASSERT_EQ(app->m_pMainWnd, nullptr) << "the main window closed";
        ASSERT_EQ(app->Run(), 0) << "the loop ends";
        app.reset();
        Start();
    }
    QDockWidget* ReportDock() const
    {
        return qobject_cast<QDockWidget*>(gui::TheRenderer().WidgetOf(&frame->GetReportBar()));
    }

    ScratchFolder home{true};
    ScratchFolder program;
    std::optional<CTApp> app;
    CMainFrame* frame = nullptr;
    QMainWindow* window = nullptr;
    QTimer boxTimer;
    QStringList messages;
};

} // namespace

// The window moved and resized by the operator opens there at the next start; maximised, it opens
// maximised.
// Start-up shows the main window with the program's icon.
TEST_F(OperatorLayout, TheStartShowsTheMainWindowWithTheProgramsIcon)
{
    Start();
    EXPECT_TRUE(window->isVisible());
    ASSERT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->windowIcon().pixmap(16, 16).toImage(),
              gui::ResourceIcon(IDR_MAINFRAME).pixmap(16, 16).toImage());
}

// The theme's popup menus show each command's tool tip beside it.
TEST_F(OperatorLayout, MenusShowTheirCommandsToolTips)
{
    Start();
    int tips = 0;
    for (QAction* top : window->menuBar()->actions())
        if (QMenu* popup = top->menu()) {
            emit popup->aboutToShow();
            EXPECT_TRUE(popup->toolTipsVisible()) << popup->title().toStdString();
            for (QAction* action : popup->actions()) {
                const CExtCmdItem* command =
                    CExtCmdManager::Get().CmdGetPtr(AfxGetAppName(), action->data().toUInt());
                if (!command || command->m_sTipTool.IsEmpty())
                    continue;
                EXPECT_EQ(action->toolTip().toStdString(), command->m_sTipTool.GetString());
                ++tips;
            }
        }
    EXPECT_GT(tips, 0) << "commands of the tool bars have tips";
}

TEST_F(OperatorLayout, TheMainWindowKeepsItsSizeAndPlaceAcrossStarts)
{
    Start();
    window->setGeometry(70, 40, 930, 650);
    Settle();
    Restart();
    EXPECT_EQ(window->geometry(), QRect(70, 40, 930, 650));
    EXPECT_FALSE(window->isMaximized());

    window->showMaximized();
    Settle();
    Restart();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// A UI profile saved and chosen after the operator made the report bar taller and showed the plan bar:
// the next start shows both as they were; without a chosen profile the factory layout comes back.
TEST_F(OperatorLayout, TheSelectedProfileKeepsTheBarsAcrossStarts)
{
    Start();
    QDockWidget* report = ReportDock();
    ASSERT_NE(report, nullptr);
    const int factory = report->height();
    window->resizeDocks({report}, {factory + 90}, Qt::Vertical);
    Settle(50);
    const int chosen = report->height();
    ASSERT_GT(chosen, factory + 40);
    frame->SaveUIProfile("Operator");
    frame->LoadUIProfile("Operator"); // chosen in the profiles dialog: the selected profile
    Settle();
    ASSERT_EQ(std::string(AfxGetApp()->GetProfileString("GUI", "SelectedProfile", "")), "Operator");

    Restart();
    ASSERT_NE(ReportDock(), nullptr);
    EXPECT_NEAR(ReportDock()->height(), chosen, 2);
    EXPECT_TRUE(ReportDock()->isVisible());

    AfxGetApp()->WriteProfileString("GUI", "SelectedProfile", "");
    Restart();
    EXPECT_NEAR(ReportDock()->height(), factory, 2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// The plan bar shown below the job tree and given another height by the operator, kept in the selected
// profile: the next start shows it at that height below the tree.
TEST_F(OperatorLayout, ABarBelowAnotherInItsColumnKeepsItsHeightAcrossStarts)
{
    Start();
    window->resize(1100, 760);
    frame->GetMPBar().ShowWindow(SW_SHOW);
    frame->RecalcLayout();
    Settle();
    auto* plans = qobject_cast<QDockWidget*>(gui::TheRenderer().WidgetOf(&frame->GetMPBar()));
    ASSERT_NE(plans, nullptr);
    ASSERT_TRUE(plans->isVisible());
    const int shown = plans->height();
    window->resizeDocks({plans}, {shown > 200 ? shown - 120 : shown + 120}, Qt::Vertical);
    Settle(50);
    const int chosen = plans->height();
    ASSERT_GT(std::abs(chosen - shown), 20) << shown;
    frame->SaveUIProfile("Operator");
    frame->LoadUIProfile("Operator");
    Settle();

    Restart();
    plans = qobject_cast<QDockWidget*>(gui::TheRenderer().WidgetOf(&frame->GetMPBar()));
    ASSERT_NE(plans, nullptr);
    ASSERT_TRUE(plans->isVisible());
    EXPECT_NEAR(plans->height(), chosen, 3);
    auto* tree = qobject_cast<QDockWidget*>(gui::TheRenderer().WidgetOf(&frame->GetTreeBar()));
    ASSERT_NE(tree, nullptr);
    EXPECT_LT(tree->geometry().bottom(), plans->geometry().top()) << "below the job tree";
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}
