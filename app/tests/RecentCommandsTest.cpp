// Repeat Command and the command history: commands run in the view are named by their menu chain,
// remembered most recent first, and run again from the Scripts menu and the history popup.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuUpdate.h"
#include "document/selection/SelectionWrapper.h"
#include "platform/loop/EventLoop.h"

#include <vector>

namespace
{

std::vector<DWORD> History(const LastCommandWrapper& commands)
{
    const CDWordArray& history = commands.GetHistory();
    return std::vector<DWORD>(history.GetData(), history.GetData() + history.GetSize());
}

class RecentCommands : public MainFrameCommands
{
protected:
    LastCommandWrapper& Commands() { return view.GetLastCommandWrapper(); }
    void Run(UINT command)
    {
        frame->SendMessage(WM_COMMAND, command, 0);
        platform::EventLoop::Get().PumpWaiting();
    }
};

TEST_F(RecentCommands, CommandsAreNamedByTheirMenuChain)
{
    const std::pair<UINT, const char*> names[] = {
        {ID_VIEW_SOLID, "View->Solid"},                          // also on the main tool bar
        {ID_VIEW_AUTOSCALE, "View->Zoom->Autoscale"},            // "Autoscale\tAlt+A"
        {ID_VIEW_THEME_STUDIO_2005, "View->User Interface Features->UI Theme->Visual Studio 2005"},
        {ID_SELECT_FROM_LIST, "Select from a list"},             // only on the tool bar: its prompt
        {4099, "Unknown Command"},
    };
    for (const auto& [command, name] : names)
        EXPECT_EQ(LastCommandWrapper::GetCommandText(command), name) << command;
}

TEST_F(RecentCommands, TheHistoryKeepsElevenCommandsEachOnceMostRecentFirst)
{
    LastCommandWrapper commands;
    for (UINT id : {1u, 2u, 1u})
        commands.SetLastCommand(id);
    EXPECT_EQ(History(commands), (std::vector<DWORD>{1, 2}));

    for (UINT id = 100; id < 112; ++id)
        commands.SetLastCommand(id);
    std::vector<DWORD> lastEleven;
    for (DWORD id = 111; id >= 101; --id)
        lastEleven.push_back(id);
    EXPECT_EQ(History(commands), lastEleven);
    EXPECT_EQ(commands.GetLastCommand(), 111u);

    commands.SetLastCommand(0x10000 + 105); // only the low 16 bits count
    EXPECT_EQ(History(commands).front(), 105u);
    EXPECT_EQ(History(commands).size(), 11u);
}

TEST_F(RecentCommands, RepeatCommandRunsTheLastViewCommandAgain)
{
    // Before any command Repeat Command and Command History are off; Repeat Command keeps the text it
    // was given.
    UpdatedPopup before(*frame, {ID_EDIT_REPEAT_COMMAND, ID_EDIT_COMMAND_HISTORY});
    EXPECT_FALSE(before.Enabled(ID_EDIT_REPEAT_COMMAND));
    EXPECT_FALSE(before.Enabled(ID_EDIT_COMMAND_HISTORY));
    EXPECT_EQ(before.Text(ID_EDIT_REPEAT_COMMAND), "?");

    Run(ID_VIEW_SOLID);
    EXPECT_EQ(view.GetDisplayMode(), 4);
    UpdatedPopup after(*frame, {ID_EDIT_REPEAT_COMMAND, ID_EDIT_COMMAND_HISTORY});
    EXPECT_TRUE(after.Enabled(ID_EDIT_REPEAT_COMMAND));
    EXPECT_TRUE(after.Enabled(ID_EDIT_COMMAND_HISTORY));
    EXPECT_EQ(after.Text(ID_EDIT_REPEAT_COMMAND), "Repeat Command:View->Solid"); // no accelerator text

    view.SetDisplayMode(2);
    Run(ID_EDIT_REPEAT_COMMAND);
    EXPECT_EQ(view.GetDisplayMode(), 4);
    EXPECT_EQ(view.GetStatusText(), "View->Solid");
    EXPECT_EQ(History(Commands()), (std::vector<DWORD>{ID_VIEW_SOLID})); // repeating is no new command
}

TEST_F(RecentCommands, AChoiceFromTheHistoryRunsThatCommand)
{
    Run(ID_VIEW_WIREFRAME);
    Run(ID_VIEW_SOLID);
    ASSERT_EQ(History(Commands()), (std::vector<DWORD>{ID_VIEW_SOLID, ID_VIEW_WIREFRAME}));

    host.AnswerMenu(ID_HISTORY_FIRST + 1);
    Run(ID_EDIT_COMMAND_HISTORY);
    const platform::Prompt& shown = host.Prompts().back();
    ASSERT_EQ(shown.kind, platform::PromptKind::Menu);
    EXPECT_EQ(shown.text, "View->Solid"); // the first entry: the most recent command
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(view.GetDisplayMode(), 2);
    EXPECT_EQ(History(Commands()), (std::vector<DWORD>{ID_VIEW_WIREFRAME, ID_VIEW_SOLID}));
}

// Once the last command is forgotten neither Repeat Command nor Command History is offered.
TEST_F(RecentCommands, TheHistoryIsOffOnceTheLastCommandIsForgotten)
{
    Run(ID_VIEW_WIREFRAME);
    UpdatedPopup recorded(*frame, {ID_EDIT_COMMAND_HISTORY});
    EXPECT_TRUE(recorded.Enabled(ID_EDIT_COMMAND_HISTORY));
    Commands().Reset();
    UpdatedPopup items(*frame, {ID_EDIT_REPEAT_COMMAND, ID_EDIT_COMMAND_HISTORY});
    EXPECT_FALSE(items.Enabled(ID_EDIT_REPEAT_COMMAND));
    EXPECT_FALSE(items.Enabled(ID_EDIT_COMMAND_HISTORY));
}

TEST_F(RecentCommands, TheEditingBlocksDeleteKeyIsRecordedAsDeleteObjects)
{
    Run(ID_EDIT_RENAME_UNIQUE_NAMES); // the key acts while a selection is under way
    ASSERT_TRUE(Job().m_pSelection->IsActive());
    constexpr UINT kEditingDeleteFlags = 339; // scan code 0x53 with the extended-key bit
    view.OnKeyDown(VK_DELETE, 0, kEditingDeleteFlags);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(Commands().GetLastCommand(), ID_EDIT_DELETE_OBJECTS);
    EXPECT_EQ(Commands().GetLastCommandText(), LastCommandWrapper::GetCommandText(ID_EDIT_DELETE_OBJECTS));
    EXPECT_NE(Commands().GetLastCommandText(), "Unknown Command");
    EXPECT_EQ(History(Commands()), (std::vector<DWORD>{ID_EDIT_DELETE_OBJECTS, ID_EDIT_RENAME_UNIQUE_NAMES}));
}

} // namespace
