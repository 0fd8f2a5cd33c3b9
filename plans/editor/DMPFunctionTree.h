#pragma once
// "Add Step": the plan's command catalogue as a tree by category, all of it or the commands whose
// names match a wildcard pattern, from which the selected command is inserted into the plan as a
// new step of its editor (modeless; one per editor).
#include "olmarek/ui/FancyTree.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/WinMessages.h"

#include <vector>

class DMPEditor;

class DMPFunctionTree : public CDialog
{
public:
    explicit DMPFunctionTree(DMPEditor& editor);

    BOOL OnInitDialog() override;
    void OnOK() override { DestroyWindow(); }
    void OnCancel() override { DestroyWindow(); }
    // Keeps the display mode for the next opening and leaves the editor and the catalogue; the
    // window then goes.
    BOOL DestroyWindow() override;

    // Empties the tree and shows every visible command (matching the pattern when it is not empty)
    // under its categories; categories left without commands go.
    void Fill(const CString& pattern);
    // Inserts a new step of the selected command at index; nothing when a category is selected.
    bool InsertStepAt(int index);
    // Selects the node of the catalogue item (for the author's click).
    bool SelectCatalogItem(int nodeIndex);

protected:
    // Binds the tree control to the class library's tree.
    void DoDataExchange(CDataExchange* dx) override;
    void PostNcDestroy() override;
    // The window's place is restored when shown and kept when it goes.
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    // The tree stretches with the window, the buttons below it keep to the bottom edge and "+" and
    // "-" to the right edge; the display group and the pattern stretch with the width.
    void OnSize(UINT type, int cx, int cy) override;

private:
    void OnInsertAfter();
    void OnInsertBefore();
    // A double click on a command inserts it after the editor's step; on a category it only expands.
    void OnTreeDoubleClick(NMHDR*, LRESULT* result);
    // A right click on a command: the insert popup.
    void OnTreeRightClick(NMHDR*, LRESULT* result);
    bool IsCommandNode(HTREEITEM item) const;
    void ExpandAll(UINT code);
    void OnInsertAtEnd();
    void OnDisplayMode();
    void Refill();
    // The client size and the controls' places the resize layout starts from.
    void MeasureLayout();

    DMPEditor& m_editor;
    FancyTree m_tree;
    int m_displayMode = 0; // 0 all, 1 search
    CFont m_labelFont;
    CSize m_layoutSize;
    std::vector<CRect> m_layoutRects;
};
