// "Notice": the text form centred and the line form left-aligned, the text colour of a given font,
// the window grown to a large text only when a font came with it, "OK" answering the waiting step
// and Escape answering nothing, and the window's place kept between notices.
#include "controls/DNotifyUserModeless.h"
#include "document/CTDoc.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ControlColors.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"
#include "testsupport/app/PlanResultWindow.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace notice_window_test
{
namespace
{

using platform::UserActions;

constexpr COLORREF kRed = RGB(200, 10, 20);

LOGFONT LargeFont()
{
    LOGFONT font{};
    font.lfHeight = -40;
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    return font;
}

CRect InClient(CWnd& dialog, int id)
{
    CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

CRect Frame(CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

class NoticeWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.SetRegistryKey("Brackwater");
        ASSERT_TRUE(mainWindow.CreateEx(0, nullptr, "main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
        app.m_pMainWnd = &mainWindow;
    }
    void TearDown() override
    {
        tracker.CloseDialog();
        app.m_pMainWnd = nullptr;
    }

    // Opens a notice the way the document does; null when the window could not be made.
    DNotifyUserModeless* Open(DNotifyUserModeless* notice, LONG stepIndex = 7)
    {
        notice->SetPlanStep(&document, stepIndex);
        if (!DlgFontCode::PreModelessWithFont(notice, DNotifyUserModeless::IDD)) {
            delete notice;
            return nullptr;
        }
        notice->ShowWindow(SW_SHOW);
        return notice;
    }
    DNotifyUserModeless* OpenText(const CString& text, const COLORREF* color, const LOGFONT* font)
    {
        return Open(new DNotifyUserModeless(&tracker, text, color, font));
    }

    ScratchFolder home{true};
    platform::testing::ScriptedUi ui;
    CWinApp app{"Veltrane"};
    PlanResultWindow mainWindow;
    CTDoc document;
    ModelessDialogTracker tracker;
};

TEST_F(NoticeWindow, TheTextFormIsCentredAndTheLineFormLeftAlignedWithALineBreakAfterEachLine)
{
    DNotifyUserModeless* text = OpenText("Mount the probe", nullptr, nullptr);
    ASSERT_NE(text, nullptr);
    CString caption;
    text->GetWindowText(caption);
    EXPECT_EQ(caption, "Notice");
    EXPECT_EQ(text->GetDlgItem(IDC_NOTIFY_USER_TEXT)->GetStyle() & SS_CENTER, SS_CENTER);
    CString shown;
    text->GetDlgItemText(IDC_NOTIFY_USER_TEXT, shown);
    EXPECT_EQ(shown, "Mount the probe");
    EXPECT_EQ(text->GetStyle() & WS_SYSMENU, 0u) << "no close box";
    tracker.CloseDialog();

    CStringArray lines;
    lines.Add("first");
    lines.Add("second");
    DNotifyUserModeless* list = Open(new DNotifyUserModeless(&tracker, lines, nullptr, nullptr));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetDlgItem(IDC_NOTIFY_USER_TEXT)->GetStyle() & SS_CENTER, 0u);
    list->GetDlgItemText(IDC_NOTIFY_USER_TEXT, shown);
    EXPECT_EQ(shown, "first\nsecond\n");
}

TEST_F(NoticeWindow, OkAnswersTheWaitingStepAndEscapeAnswersNothing)
{
    DNotifyUserModeless* notice = OpenText("Go on?", nullptr, nullptr);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(UserActions::Click(*notice, IDC_NOTICE_OK));
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(tracker.IsPopped());
    ASSERT_EQ(mainWindow.results.size(), 1u);
    EXPECT_EQ(mainWindow.results[0].GetCode(), 453);
    EXPECT_EQ(mainWindow.results[0].GetStatus(), MPResult::kSuccessful);
    EXPECT_EQ(mainWindow.results[0].GetStepIndex(), 7);

    notice = OpenText("Go on?", nullptr, nullptr);
    ASSERT_NE(notice, nullptr);
    UserActions::PressKey(*notice, VK_ESCAPE);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(tracker.IsPopped());
    EXPECT_EQ(mainWindow.results.size(), 1u) << "Escape posts no result";
}

TEST_F(NoticeWindow, TheTextTakesTheColourOnlyWhenAFontCameWithIt)
{
    const LOGFONT font = LargeFont();
    DNotifyUserModeless* notice = OpenText("Red", &kRed, &font);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(platform::AskStaticColors(*notice->GetDlgItem(IDC_NOTIFY_USER_TEXT)).text, std::optional(kRed));
    tracker.CloseDialog();

    notice = OpenText("Plain", &kRed, nullptr);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(platform::AskStaticColors(*notice->GetDlgItem(IDC_NOTIFY_USER_TEXT)).text, std::nullopt);
}

TEST_F(NoticeWindow, ALargeTextGrowsTheWindowOnlyInAGivenFont)
{
    CString text;
    for (int k = 0; k < 20; ++k)
        text += "A notice text that needs far more room than the template gives it. ";

    DNotifyUserModeless* plain = OpenText(text, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    const CRect templateFrame = Frame(*plain);
    const CRect templateText = InClient(*plain, IDC_NOTIFY_USER_TEXT);
    CRect templateClient;
    plain->GetClientRect(&templateClient);
    const int templateGap = templateClient.bottom - InClient(*plain, IDC_NOTICE_OK).bottom;
    tracker.CloseDialog();
    DNotifyUserModeless* small = OpenText("Short", nullptr, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(Frame(*small).Size(), templateFrame.Size()) << "a long text without a font is cut";
    EXPECT_EQ(InClient(*small, IDC_NOTIFY_USER_TEXT), templateText);
    tracker.CloseDialog();

    const LOGFONT font = LargeFont();
    DNotifyUserModeless* grown = OpenText(text, nullptr, &font);
    ASSERT_NE(grown, nullptr);
    const CRect textRect = InClient(*grown, IDC_NOTIFY_USER_TEXT);
    CRect textClient;
    grown->GetDlgItem(IDC_NOTIFY_USER_TEXT)->GetClientRect(&textClient);
    CFont made;
    made.CreateFontIndirect(&font);
    CImageDC dc(1, 1);
    dc.SelectObject(&made);
    CRect needed = textClient;
    dc.DrawText(text, &needed, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GE(textClient.Height(), needed.Height()) << "the text control holds the whole text";
    EXPECT_GT(Frame(*grown).Height(), templateFrame.Height());

    // The button keeps its gap to the bottom and sits centred in the window, under the text.
    CRect client;
    grown->GetClientRect(&client);
    const CRect button = InClient(*grown, IDC_NOTICE_OK);
    EXPECT_EQ(client.bottom - button.bottom, templateGap);
    EXPECT_GT(button.top, textRect.bottom);
    EXPECT_EQ(button.left, Frame(*grown).Width() / 2 - button.Width() / 2);
}

TEST_F(NoticeWindow, TheNextNoticeComesUpWhereTheLastWasLeftInItsOwnSize)
{
    DNotifyUserModeless* first = OpenText("First", nullptr, nullptr);
    ASSERT_NE(first, nullptr);
    const CSize size = Frame(*first).Size();
    first->MoveWindow(120, 90, size.cx + 60, size.cy + 40);
    UserActions::PressKey(*first, VK_ESCAPE);
    platform::EventLoop::Get().PumpWaiting();

    DNotifyUserModeless* second = OpenText("Second", nullptr, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Frame(*second).TopLeft(), CPoint(120, 90));
    EXPECT_EQ(Frame(*second).Size(), size) << "the place is restored, not the size";
}

} // namespace
} // namespace notice_window_test
