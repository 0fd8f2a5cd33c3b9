/*
 * Drives window objects through creation, messages, timers, commands, repaint requests and the
 * application loop, then checks the record they leave. Handlers of RecordingWnd append a string to
 * its events, so one comparison covers what arrived, how often and in which order. Posted messages
 * and timers are delivered only while the event loop runs, through Pump, RunUntil or CWinApp::Run,
 * whereas SendMessage has finished its handler when it returns. The UiWindow fixture gives its
 * tests a scripted host and a created, still hidden top window; the other tests make what they
 * need themselves.
 */
#include "platform/loop/EventLoop.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WindowClass.h"

#include "testsupport/platform/UiTestSupport.h"

#include <chrono>
#include <map>
#include <thread>

using namespace std::chrono_literals;
using platform::EventLoop;
using platform::WindowChange;

namespace {

constexpr UINT WM_PING = WM_USER + 22;
constexpr int IDC_BUTTON = 101;
constexpr int IDC_EDIT = 102;
constexpr int ID_COMMAND = 32800;

// A top-level window that records what reaches it.
class RecordingWnd : public CWnd {
public:
    // The handlers belong to the object and not to a window handle, so they can be registered
    // here, before CreateTop has made a window.
    RecordingWnd()
    {
        MapMessage(WM_PING, &RecordingWnd::OnPing);
        MapCommand(ID_COMMAND, &RecordingWnd::OnMenuCommand);
        MapControl(BN_CLICKED, IDC_BUTTON, &RecordingWnd::OnButton);
        MapControl(EN_CHANGE, IDC_EDIT, &RecordingWnd::OnEditChange);
        MapUpdate(ID_COMMAND, &RecordingWnd::OnUpdateCommand);
    }
    // A popup of 300 by 200 whose origin is (100, 100) on the screen. It has no WS_VISIBLE, so
    // tests that depend on visibility must call ShowWindow first.
    BOOL CreateTop() { return CreateEx(0, nullptr, "Top", WS_POPUP, CRect(100, 100, 400, 300), nullptr, 0); }

    void OnTimer(UINT_PTR id) override { events.push_back("timer " + std::to_string(id)); }
    void OnDestroy() override { events.push_back("destroy"); }

    // The comma appends the event and then yields 0 as the message's result, which the
    // cross-thread test reads back.
    LRESULT OnPing(WPARAM w, LPARAM) { return events.push_back("ping " + std::to_string(w)), 0; }
    void OnMenuCommand() { events.push_back("command"); }
    void OnButton() { events.push_back("button"); }
    void OnEditChange() { events.push_back("edit changed"); }
    // The flag is read on each update pass, so a test can flip it between two passes.
    void OnUpdateCommand(CCmdUI* ui) { ui->Enable(commandEnabled); }

    std::vector<std::string> events;
    bool commandEnabled = false;
};

// A derived window registers its own handler for the same command; it takes precedence.
class DerivedWnd : public RecordingWnd {
public:
    // The base constructor has already registered its handler for this id; this one comes later
    // and therefore wins.
    DerivedWnd() { MapCommand(ID_COMMAND, &DerivedWnd::OnOwnCommand); }
    void OnOwnCommand() { events.push_back("derived command"); }
};

// A window that deletes itself once destroyed, as modeless windows do.
class SelfDeleting : public CWnd {
public:
    // Only a reference to the caller's flag is kept, so the flag must outlive the window.
    explicit SelfDeleting(bool& deleted) : m_deleted(deleted) {}
    ~SelfDeleting() override { m_deleted = true; }
    // Objects of this class must come from new, and their pointer is dead once DestroyWindow
    // returns.
    void PostNcDestroy() override { delete this; }

private:
    bool& m_deleted;
};

class UiWindow : public ::testing::Test {
protected:
    // A failed assertion here is fatal, so the test body does not run with a window that was never
    // made.
    void SetUp() override { ASSERT_TRUE(top.CreateTop()); }
    void Pump() { EventLoop::Get().PumpWaiting(); }

    // Members are built in this order and destroyed in reverse, so the host exists for the whole
    // life of the window.
    platform::testing::ScriptedUi ui;
    RecordingWnd top;
};

TEST_F(UiWindow, ChildrenKeepIdsTextAndStateAndAreFoundById)
{
    CButton button;
    ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 20, 90, 44), &top, IDC_BUTTON));
    EXPECT_EQ(top.GetDlgItem(IDC_BUTTON), &button);
    EXPECT_EQ(button.GetParent(), &top);
    EXPECT_EQ(button.GetDlgCtrlID(), IDC_BUTTON);

    CString text;
    top.GetDlgItemText(IDC_BUTTON, text);
    EXPECT_EQ(text, "Go");

    // Visible only while the parent is too; disabled windows say so.
    EXPECT_FALSE(button.IsWindowVisible());
    top.ShowWindow(SW_SHOW);
    EXPECT_TRUE(button.IsWindowVisible());
    // EnableWindow tells whether the window was disabled before the call, hence false for a button
    // that was enabled.
    EXPECT_FALSE(button.EnableWindow(FALSE));
    EXPECT_FALSE(button.IsWindowEnabled());

    // A child's rectangle is in its parent's client coordinates.
    CRect screen;
    button.GetWindowRect(&screen);
    // The parent's origin (100, 100) is added to the child's (10, 20, 90, 44), which gives (110,
    // 120, 190, 144); ScreenToClient takes it off again.
    EXPECT_EQ(screen, CRect(110, 120, 190, 144));
    top.ScreenToClient(&screen);
    EXPECT_EQ(screen, CRect(10, 20, 90, 44));
}

TEST_F(UiWindow, DestroyingAWindowDestroysItsChildrenAndOwnedPopups)
{
    bool popupDeleted = false;
    // The popup is on the heap because it deletes itself. The edit below is a local object, so
    // destroying the parent only takes its handle away.
    auto* popup = new SelfDeleting(popupDeleted);
    ASSERT_TRUE(popup->CreateEx(0, nullptr, "Popup", WS_POPUP, CRect(), &top, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, CRect(), &top, IDC_EDIT));
    // The handle is copied first because destruction clears m_hWnd, and the checks below need the
    // old value.
    const HWND editHandle = edit.m_hWnd;

    top.DestroyWindow();
    EXPECT_TRUE(popupDeleted);
    EXPECT_EQ(edit.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(editHandle));
    EXPECT_EQ(top.events, std::vector<std::string>{"destroy"});
    EXPECT_EQ(CWnd::FromHandle(editHandle), nullptr);
}

TEST_F(UiWindow, PostedMessagesArriveInOrderAfterTheSenderReturns)
{
    top.PostMessage(WM_PING, 1);
    top.PostMessage(WM_PING, 2);
    EXPECT_TRUE(top.events.empty());
    // The sent message overtakes the two already queued: ping 0 is recorded at once, while 1 and 2
    // wait for the pump.
    top.SendMessage(WM_PING, 0);
    EXPECT_EQ(top.events, std::vector<std::string>{"ping 0"});
    Pump();
    EXPECT_EQ(top.events, (std::vector<std::string>{"ping 0", "ping 1", "ping 2"}));
}

TEST_F(UiWindow, MessagesPostedToADestroyedWindowAreDropped)
{
    bool deleted = false;
    auto* wnd = new SelfDeleting(deleted);
    ASSERT_TRUE(wnd->CreateEx(0, nullptr, "", WS_POPUP, CRect(), nullptr, 0));
    // The message is still queued when both the window and its C++ object go away, so the pump
    // must find no target for it.
    wnd->PostMessage(WM_PING);
    wnd->DestroyWindow();
    EXPECT_TRUE(deleted);
    Pump(); // nothing to deliver to, and no crash
}

TEST_F(UiWindow, TimersOfAWindowReachItsOnTimerUntilKilledOrDestroyed)
{
    EXPECT_EQ(top.SetTimer(7, 1), 7u);
    // Waiting for two events shows that the timer repeats. The five seconds only limit how long a
    // failing test waits.
    EXPECT_TRUE(EventLoop::Get().RunUntil([&] { return top.events.size() >= 2; }, 5s));
    EXPECT_EQ(top.events[0], "timer 7");
    EXPECT_TRUE(top.KillTimer(7));
    // The second kill finds no timer of that id any more and says so.
    EXPECT_FALSE(top.KillTimer(7));

    top.SetTimer(8, 1);
    const HWND handle = top.m_hWnd;
    // Timer 8 is left running on purpose: destroying the window has to remove it, which is checked
    // through the handle saved above.
    top.DestroyWindow();
    EXPECT_FALSE(EventLoop::Get().HasTimer(handle, 8));
}

TEST_F(UiWindow, CommandsAndControlNotificationsReachTheirHandlersById)
{
    CButton button;
    ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE, CRect(), &top, IDC_BUTTON));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(), &top, IDC_EDIT));
    top.ShowWindow(SW_SHOW);

    // With only the id in wParam the notification code is 0, so this arrives as a menu command and
    // not as a control's notification.
    top.SendMessage(WM_COMMAND, ID_COMMAND);
    button.Click();
    edit.SetWindowText("typed"); // the program's change of an edit's text is a change too
    EXPECT_EQ(top.events, (std::vector<std::string>{"command", "button", "edit changed"}));
}

TEST(UiWindowMap, AHandlerRegisteredByADerivedClassOverridesTheBase)
{
    DerivedWnd wnd;
    ASSERT_TRUE(wnd.CreateTop());
    wnd.SendMessage(WM_COMMAND, ID_COMMAND);
    // A single event shows that the derived handler replaces the base one and does not run in
    // addition to it.
    EXPECT_EQ(wnd.events, std::vector<std::string>{"derived command"});
}

TEST_F(UiWindow, UpdateHandlersSetTheStateOfControlsAndCommandsWithoutOneAreDisabledOnRequest)
{
    CButton command;
    // The button carries the command's id, which is how the update pass matches it with
    // OnUpdateCommand.
    ASSERT_TRUE(command.Create("Command", WS_CHILD, CRect(), &top, ID_COMMAND));
    CButton orphan;
    ASSERT_TRUE(orphan.Create("No handler", WS_CHILD, CRect(), &top, 4000));

    // TRUE also disables controls that have no handler, here the one with id 4000. The other is
    // disabled by its own handler, since commandEnabled is still false.
    top.UpdateDialogControls(&top, TRUE);
    EXPECT_FALSE(command.IsWindowEnabled());
    EXPECT_FALSE(orphan.IsWindowEnabled());

    top.commandEnabled = true;
    top.UpdateDialogControls(&top, FALSE);
    EXPECT_TRUE(command.IsWindowEnabled());
}

TEST_F(UiWindow, AControlThatHandlesItsOwnNotificationKeepsItFromItsParent)
{
    class ReflectingButton : public CButton {
    public:
        // A reflected handler is registered by code alone, without an id, because it concerns this
        // control only.
        ReflectingButton() { MapReflectControl(BN_CLICKED, &ReflectingButton::OnReflected); }
        void OnReflected() { ++reflected; }
        int reflected = 0;
    } button;
    ASSERT_TRUE(button.Create("Self", WS_CHILD | WS_VISIBLE, CRect(), &top, IDC_BUTTON));
    top.ShowWindow(SW_SHOW);
    button.Click();
    EXPECT_EQ(button.reflected, 1);
    EXPECT_TRUE(top.events.empty()); // the parent no longer sees it
}

// A host that counts the repaints asked of each window.
class RepaintCountingUi : public platform::testing::ScriptedUi {
public:
    void OnWindowChanged(CWnd& wnd, WindowChange change) override
    {
        if (change == WindowChange::Repaint)
            ++repaints[&wnd];
        // The base still gets every change, so counting does not alter how the host behaves.
        ScriptedUi::OnWindowChanged(wnd, change);
    }
    std::map<const CWnd*, int> repaints;
};

TEST(UiWindowUpdates, ALockedWindowAndItsChildrenRepaintOnceWhenUnlocked)
{
    RepaintCountingUi ui;
    RecordingWnd top, other;
    ASSERT_TRUE(top.CreateTop());
    ASSERT_TRUE(other.CreateTop());
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &top, IDC_EDIT));
    CWnd never;
    EXPECT_FALSE(never.LockWindowUpdate()); // no window yet

    ASSERT_TRUE(top.LockWindowUpdate());
    EXPECT_FALSE(other.LockWindowUpdate()); // one window at a time
    EXPECT_FALSE(top.LockWindowUpdate());
    EXPECT_TRUE(top.IsUpdateLocked());
    EXPECT_TRUE(edit.IsUpdateLocked());
    EXPECT_FALSE(other.IsUpdateLocked());
    // Creating the windows may already have counted repaints; the checks below need to start from
    // zero.
    ui.repaints.clear();
    top.Invalidate();
    edit.Invalidate();
    // Switching redraw off and on again must not slip a repaint past the lock.
    top.SetRedraw(FALSE);
    top.SetRedraw(TRUE);
    other.Invalidate();
    EXPECT_EQ(ui.repaints[&top], 0);
    EXPECT_EQ(ui.repaints[&edit], 0);
    EXPECT_EQ(ui.repaints[&other], 1); // not locked

    other.UnlockWindowUpdate(); // frees whichever window is locked
    EXPECT_FALSE(top.IsUpdateLocked());
    // All requests held back for this window collapse into one repaint, so the count goes from 0
    // to 1 at the unlock, without pumping.
    EXPECT_EQ(ui.repaints[&top], 1);
    top.Invalidate();
    EXPECT_EQ(ui.repaints[&top], 2);

    // Nothing asked meanwhile: nothing repainted; a destroyed locked window frees the lock.
    ASSERT_TRUE(top.LockWindowUpdate());
    top.UnlockWindowUpdate();
    EXPECT_EQ(ui.repaints[&top], 2);
    // This succeeds only because the lock was released just before. The window is then destroyed
    // while locked, and top can take the lock only if that freed it.
    ASSERT_TRUE(other.LockWindowUpdate());
    other.DestroyWindow();
    EXPECT_TRUE(top.LockWindowUpdate());
    top.UnlockWindowUpdate();
}

TEST_F(UiWindow, SendMessageFromAnotherThreadRunsOnTheGuiThread)
{
    LRESULT answer = 0;
    std::thread worker([&] { answer = top.SendMessage(WM_PING, 5); });
    // The worker is blocked in SendMessage until this thread runs the handler, so the loop must
    // run before the join; joining first would leave both threads waiting for each other.
    EXPECT_TRUE(EventLoop::Get().RunUntil([&] { return top.events.size() == 1; }, 5s));
    // The join also makes the worker's write to answer visible before it is read below.
    worker.join();
    EXPECT_EQ(top.events, std::vector<std::string>{"ping 5"});
    EXPECT_EQ(answer, 0);
}

TEST(UiApp, RunDeliversPostedMessagesThroughPreTranslateAndDoesIdleWorkUntilQuit)
{
    platform::testing::ScriptedUi ui;
    class App : public CWinApp {
    public:
        App() : CWinApp("Test App") {}
        BOOL PreTranslateMessage(MSG* msg) override
        {
            // Returning TRUE stops the message before dispatch, so ping 99 is missing from the
            // events although it was posted first.
            if (msg->message == WM_PING && msg->wParam == 99)
                return TRUE; // consumed
            return CWinApp::PreTranslateMessage(msg);
        }
        BOOL OnIdle(LONG count) override
        {
            counts.push_back(count);
            // The quit is posted in the third idle pass, and its code 3 becomes the result of Run.
            if (count == 2)
                AfxPostQuitMessage(3);
            // The base runs on every pass because it is the left operand. Passes 0 and 1 ask for
            // another one whatever it answers, which gives the counts 0, 1, 2.
            return CWinApp::OnIdle(count) || count < 2;
        }
        std::vector<LONG> counts;
    } app;
    RecordingWnd main;
    ASSERT_TRUE(main.CreateTop());
    main.MapMessage(WM_IDLEUPDATECMDUI, [&](WPARAM, LPARAM) { return main.events.push_back("idle update"), 0; });
    app.m_pMainWnd = &main;
    main.PostMessage(WM_PING, 99);
    main.PostMessage(WM_PING, 1);
    EXPECT_EQ(app.Run(), 3);
    // The idle update is recorded once although OnIdle ran three times.
    EXPECT_EQ(main.events, (std::vector<std::string>{"ping 1", "idle update"}));
    EXPECT_EQ(app.counts, (std::vector<LONG>{0, 1, 2}));
    EXPECT_STREQ(AfxGetAppName(), "Test App");
    EXPECT_EQ(AfxGetMainWnd(), &main);
}

} // namespace

namespace {

// A window that changes how it is made, or refuses to be made.
class Shaping : public CWnd {
public:
    bool refuse = false;
    // The structure is passed by reference, so what is changed here is what the window is made
    // with; FALSE cancels the creation.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (refuse)
            return FALSE;
        cs.style |= WS_VISIBLE;
        // Only the width is replaced: a window asked for as 50 by 40 becomes 120 by 40.
        cs.cx = 120;
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, platform::Pointer::Cross, RGB(1, 2, 3), 707);
        return TRUE;
    }
    int creates = 0;
    int OnCreate(LPCREATESTRUCT cs) override
    {
        ++creates;
        // Taken from the creation record, so it shows whether OnCreate hears the size before or
        // after PreCreateWindow changed it.
        width = cs->cx;
        return CWnd::OnCreate(cs);
    }
    int width = 0;
};

} // namespace

TEST(UiWindowClasses, AWindowIsMadeAsItsPreparationSaysAndKeepsItsClass)
{
    Shaping shaped;
    ASSERT_TRUE(shaped.CreateEx(0, nullptr, "shaped", WS_POPUP, CRect(0, 0, 50, 40), nullptr, 0));
    EXPECT_TRUE(shaped.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(shaped.width, 120) << "creation hears the prepared size";
    CRect rect;
    shaped.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 120);
    const platform::WindowClass* own = platform::FindWindowClass(shaped.GetClassName());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->style, CS_DBLCLKS);
    EXPECT_EQ(own->pointer, platform::Pointer::Cross);
    EXPECT_EQ(own->background, RGB(1, 2, 3));
    EXPECT_EQ(own->icon, 707u);
    // The same values are one class; other values another.
    EXPECT_EQ(CString(AfxRegisterWndClass(CS_DBLCLKS, platform::Pointer::Cross, RGB(1, 2, 3), 707)),
              shaped.GetClassName());
    const CString plain = AfxRegisterWndClass(CS_DBLCLKS);
    EXPECT_NE(plain, shaped.GetClassName());
    EXPECT_FALSE(platform::FindWindowClass(plain)->background.has_value());
    EXPECT_EQ(platform::FindWindowClass("never registered"), nullptr);

    Shaping refused;
    refused.refuse = true;
    EXPECT_FALSE(refused.CreateEx(0, nullptr, "refused", WS_POPUP, CRect(0, 0, 50, 40), nullptr, 0));
    EXPECT_EQ(refused.GetSafeHwnd(), nullptr);
    // A refusal comes before OnCreate, so there is neither a handle nor a counted creation.
    EXPECT_EQ(refused.creates, 0);
    CWnd plainWindow;
    ASSERT_TRUE(plainWindow.CreateEx(0, nullptr, "plain", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0));
    // A window whose preparation names no class reports an empty class name.
    EXPECT_TRUE(plainWindow.GetClassName().IsEmpty());
}
