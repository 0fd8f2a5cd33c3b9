// The pointer windows set: the shape a window answers WM_SETCURSOR with, the one it set in its own
// mouse handling when it leaves that message alone, and the rectangle that confines the pointer.
#include "platform/ui/CWnd.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"

#include <gtest/gtest.h>

namespace pointer_test
{

using platform::Pointer;

// Answers the cursor query over its client area with its own shape.
class AnsweringWindow : public CWnd
{
public:
    Pointer shape = Pointer::Move;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETCURSOR && LOWORD(DWORD(lParam)) == HTCLIENT) {
            platform::SetPointer(shape);
            return TRUE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Sets its pointer while the mouse moves and leaves the cursor query to the default.
class MovingWindow : public CWnd
{
protected:
    void OnMouseMove(UINT flags, CPoint point) override
    {
        platform::SetPointer(point.x > 50 ? Pointer::Cross : Pointer::SizeWE);
        CWnd::OnMouseMove(flags, point);
    }
};

TEST(WindowPointer, TheQueryShowsTheAnsweredShapeOrTheOneSetLastOrTheArrow)
{
    AnsweringWindow answering;
    MovingWindow moving;
    CWnd plain;
    for (CWnd* wnd : {static_cast<CWnd*>(&answering), static_cast<CWnd*>(&moving), &plain})
        ASSERT_TRUE(wnd->Create(nullptr, "w", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));

    platform::SetPointer(Pointer::Arrow); // the pointer enters the window
    answering.shape = Pointer::SizeNWSE;
    EXPECT_EQ(platform::QueryPointer(answering), Pointer::SizeNWSE);

    platform::SetPointer(Pointer::Arrow);
    moving.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(80, 10));
    EXPECT_EQ(platform::QueryPointer(moving), Pointer::Cross);
    moving.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
    EXPECT_EQ(platform::QueryPointer(moving), Pointer::SizeWE);

    platform::SetPointer(Pointer::Arrow);
    EXPECT_EQ(platform::QueryPointer(plain), Pointer::Arrow) << "a window that sets none shows the arrow";

    answering.DestroyWindow();
    EXPECT_EQ(platform::QueryPointer(answering), Pointer::Arrow) << "a closed window is not asked";
    moving.DestroyWindow();
    plain.DestroyWindow();
}

TEST(WindowPointer, AConfiningRectangleHoldsThePointerUntilItIsFreed)
{
    const RECT inverted{110, 220, 10, 20};
    ASSERT_TRUE(platform::ClipPointer(&inverted));
    RECT clip{};
    ASSERT_TRUE(platform::GetPointerClip(clip));
    EXPECT_EQ(CRect(clip), CRect(10, 20, 110, 220)) << "the rectangle is normalised";
    const struct {
        POINT asked, held;
    } moves[] = {
        {{50, 50}, {50, 50}},   {{500, 5}, {109, 20}}, {{-3, 400}, {10, 219}},
        {{10, 20}, {10, 20}},   {{110, 220}, {109, 219}},
    };
    for (const auto& move : moves) {
        const POINT held = platform::ConfinePointer(move.asked);
        EXPECT_EQ(CPoint(held), CPoint(move.held)) << move.asked.x << "," << move.asked.y;
        SetCursorPos(move.asked.x, move.asked.y);
        POINT at{};
        GetCursorPos(&at);
        EXPECT_EQ(CPoint(at), CPoint(move.held)) << "SetCursorPos keeps inside too";
    }
    platform::ClipPointer(nullptr);
    EXPECT_FALSE(platform::GetPointerClip(clip));
    SetCursorPos(500, 5);
    POINT at{};
    GetCursorPos(&at);
    EXPECT_EQ(CPoint(at), CPoint(500, 5));
}

} // namespace pointer_test
