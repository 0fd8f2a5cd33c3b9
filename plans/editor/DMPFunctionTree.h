#pragma once
// "Add Step": the plan's command catalogue as a tree by category, all of it or the commands whose
// names match a wildcard pattern, from which the selected command is inserted into the plan as a
// new step of its editor (modeless; one per editor).
#include "platform/ui/CDialog.h"

class DMPEditor;

class DMPFunctionTree : public CDialog
{
public:
    explicit DMPFunctionTree(DMPEditor& editor);

    BOOL OnInitDialog() override;
    void OnOK() override { Close(); }
    void OnCancel() override { Close(); }

    // Empties the tree and shows every visible command (matching the pattern when it is not empty)
    // under its categories; categories left without commands go.
    void Fill(const CString& pattern);
    // Inserts a new step of the selected command at index; nothing when a category is selected.
    bool InsertStepAt(int index);
    // Selects the node of the catalogue item (for the author's click).
    bool SelectCatalogItem(int nodeIndex);
    void Close();

protected:
    void PostNcDestroy() override;

private:
    void OnInsertAfter();
    void OnInsertBefore();
    void OnDoubleClick(NMHDR*, LRESULT* result);
    void OnInsertAtEnd();
    void OnDisplayMode();
    void Refill();

    DMPEditor& m_editor;
    int m_displayMode = 0; // 0 all, 1 search
};
