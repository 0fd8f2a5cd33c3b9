#pragma once
// A plan open in the plan editor, with steps added from the catalogue as the author adds them; the
// editor is closed without saving when the test ends.
#include "RunFixture.h"
#include "plans/editor/DMPEditor.h"

class EditorRun : public RunEngine
{
protected:
    ~EditorRun() override
    {
        if (editor && editor->IsModified())
            ui.AnswerMessageBox(IDNO, "save the MP before exiting");
        if (editor)
            editor->SendMessage(WM_COMMAND, IDCANCEL);
        platform::EventLoop::Get().PumpWaiting();
    }

    DMPEditor& Open(MPWrapper* plan = new MPWrapper)
    {
        EXPECT_TRUE(plan->OpenEditor());
        editor = plan->GetEditor();
        return *editor;
    }

    // Adds a step of the command after the selected one.
    MPStep& Add(int commandId)
    {
        int node = -1;
        EXPECT_TRUE(editor->GetPlan().FindCommandById(commandId, node));
        EXPECT_TRUE(editor->InsertCatalogStep(editor->GetSelectedStep() + 1, node));
        return *editor->GetPlan().GetStepAt(editor->GetSelectedStep());
    }

    DMPEditor* editor = nullptr;
};
