#pragma once
// "Working Color": the automatic increment and the working colour, ticked in a list of the palette's
// colours (the working colour first when the palette lacks it) or chosen with "More Colors".
#include "objects/ObjectColor.h"
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <vector>

class DWorkingColor;

// The dialog's list: the rows' first cells in their colours; ticking a row makes its colour the
// working colour.
class DWCFancyList : public FancyList
{
public:
    explicit DWCFancyList(DWorkingColor& owner) : m_owner(owner) {}
    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
    void OnCheckChange(int item, BOOL checked) override;
    void OnRClick(CPoint, int, int) override {}

private:
    DWorkingColor& m_owner;
};

class DWorkingColor : public CDialog
{
    friend class DWCFancyList;

public:
    static constexpr UINT IDD = IDD_WORKING_COLOR;

    DWorkingColor(int autoAdvance, const ObjectColor& color, std::vector<ObjectColor> colors, CWnd* parent = nullptr);

    int m_bAutoAdvance;
    ObjectColor m_color;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void FillList();
    void Tick(int item);

    std::vector<ObjectColor> m_colors;
    DWCFancyList m_list;
    // Set while the dialog itself changes the ticks.
    bool m_ticking = false;
};
