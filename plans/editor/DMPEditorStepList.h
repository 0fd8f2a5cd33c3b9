#pragma once
// The plan editor's step list: one line per step, comment lines in grey and breakpoint lines in
// orange, both semi-bold; a line's tip is its text, long lines shortened in the middle; a right
// click shows the editor's step popup.
#include "olmarek/ui/FancyList.h"
#include "plans/editor/DMPEditor.h"
#include "platform/ui/CFont.h"

class DMPEditor::StepListFancyList : public FancyList
{
public:
    explicit StepListFancyList(DMPEditor& editor) : m_editor(editor) {}

    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
    void OnRClick(CPoint screenPoint, int item, int column) override;
    int GetToolTip(int item, int column, CString& tip) override;

    // A line as its tip shows it: lines over 80 characters keep their first and last 36 around " [...] ".
    static CString ShortenedLine(const CString& line);

private:
    DMPEditor& m_editor;
    CFont m_markedFont;
    bool m_markedFontMade = false;
};
