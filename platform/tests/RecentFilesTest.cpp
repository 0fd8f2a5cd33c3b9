// The recent-file list of a program with one document: opened and saved files enter it most
// recent first, each once, up to its size; it survives in the settings; its menu entries stand in
// place of "Recent File"; an entry that no longer opens leaves it.
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/doc/CDocument.h"
#include "platform/doc/CRecentFileList.h"
#include "platform/doc/CSingleDocTemplate.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/WinMessages.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace
{

class NoteDocument : public CDocument
{
    DECLARE_DYNCREATE(NoteDocument)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << note;
        else
            ar >> note;
    }
    CString note;
};
IMPLEMENT_DYNCREATE(NoteDocument, CDocument)

std::vector<CString> Entries(const CRecentFileList& list)
{
    std::vector<CString> entries;
    for (int i = 0; i < list.GetSize(); ++i)
        entries.push_back(list[i]);
    return entries;
}

class RecentFiles : public testing::Test
{
protected:
    RecentFiles()
    {
        app.SetRegistryKey("Brackwater");
        app.LoadStdProfileSettings(3);
        app.AddDocTemplate(new CSingleDocTemplate(1, RUNTIME_CLASS(NoteDocument)));
        for (const char* name : {"a.job", "b.job", "c & d.job", "e.job"}) {
            CFile file(Path(name), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            ar << CString(name);
            ar.Close();
        }
    }
    CString Path(const char* name) const { return CString((home / name).c_str()); }

    ScratchFolder home{true};
    platform::ScriptedUiHost host;
    CWinApp app{"Notes"};
};

TEST_F(RecentFiles, OpenedFilesComeFirstOnceAndUpToTheListsSize)
{
    for (const char* name : {"a.job", "b.job", "a.job", "c & d.job", "e.job"})
        ASSERT_NE(app.OpenDocumentFile(Path(name)), nullptr) << name;
    EXPECT_EQ(Entries(*app.GetRecentFileList()),
              (std::vector<CString>{Path("e.job"), Path("c & d.job"), Path("a.job")}));

    app.ExitInstance(); // the run ends
    CWinApp again{"Notes"}; // the next run of the program
    again.SetRegistryKey("Brackwater");
    again.LoadStdProfileSettings(3);
    EXPECT_EQ(Entries(*again.GetRecentFileList()), Entries(*app.GetRecentFileList()));
}

TEST_F(RecentFiles, TheMenuShowsTheEntriesInPlaceOfItsPlaceHolder)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 10, "Save");
    menu.AppendMenu(MF_STRING, platform::commands::FileMruFirst, "Recent File");
    menu.AppendMenu(MF_STRING, platform::commands::AppExit, "Exit");
    auto update = [&] {
        CCmdUI state;
        state.m_pMenu = &menu;
        state.m_nIndex = 1;
        state.m_nID = platform::commands::FileMruFirst;
        state.m_nIndexMax = UINT(menu.GetMenuItemCount());
        app.OnUpdateRecentFileMenu(&state);
        std::vector<CString> texts;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString text;
            menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
            texts.push_back(text);
        }
        return texts;
    };
    EXPECT_EQ(update(), (std::vector<CString>{"Save", "Recent File", "Exit"}));
    EXPECT_TRUE(menu.GetMenuState(1, MF_BYPOSITION) & MF_GRAYED);

    app.OpenDocumentFile(Path("a.job"));
    app.OpenDocumentFile(Path("c & d.job"));
    EXPECT_EQ(update(), (std::vector<CString>{"Save", "&1 c && d.job", "&2 a.job", "Exit"}));
    EXPECT_EQ(menu.GetMenuItemID(2), platform::commands::FileMruFirst + 1);
    app.OpenDocumentFile(Path("b.job"));
    EXPECT_EQ(update(), (std::vector<CString>{"Save", "&1 b.job", "&2 c && d.job", "&3 a.job", "Exit"}));
}

TEST_F(RecentFiles, AnEntryThatNoLongerOpensLeavesTheList)
{
    app.OpenDocumentFile(Path("a.job"));
    app.OpenDocumentFile(Path("b.job"));
    std::remove(Path("a.job"));
    host.AnswerMessageBox(IDOK, "Unable to read");
    app.OnCmdMsg(platform::commands::FileMruFirst + 1, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Entries(*app.GetRecentFileList()), (std::vector<CString>{Path("b.job")}));
}

} // namespace
