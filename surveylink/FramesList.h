#pragma once
// The frames list of the main dialog: row i shows frame i of the set it owns (item data i), listening
// frames on yellow, a check box per frame.
#include "olmarek/ui/FancyList.h"
#include "surveylink/DiraziFrameSet.h"

class FramesList : public FancyList
{
public:
    // Rebuilds the rows from the set.
    void Fill();
    // The frame of the selected row; none when no row is selected.
    DiraziFrame* GetSelectedFrame() const;

    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
    void OnCheckChange(int item, BOOL checked) override;

    DiraziFrameSet& GetSet() { return m_set; }

private:
    DiraziFrameSet m_set;
};
