#pragma once
// The status bar: a row of panes at the bottom of the frame, each with an indicator id, a text, a
// width, an alignment, an optional icon and a tool tip. Pane 0 is the message pane; the window
// text of the bar is its text. The other panes ask their update handlers for their texts.
#include "platform/ui/CWnd.h"
#include "platform/ui/docking/ControlBarStyles.h"

#include <vector>

constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;

class CExtStatusControlBar : public CWnd {
    DECLARE_DYNAMIC(CExtStatusControlBar)
public:
    enum class Align { Left, Centre, Right };

    CExtStatusControlBar();
    ~CExtStatusControlBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = 0xE801);
    // One pane per id; a pane is as wide as its id's string resource (the message pane stretches).
    BOOL SetIndicators(const UINT* ids, int count);
    int GetCount() const { return int(m_panes.size()); }
    UINT GetItemID(int index) const;
    int CommandToIndex(UINT id) const;

    BOOL SetPaneText(int index, LPCTSTR text);
    CString GetPaneText(int index) const;
    // Width in characters of the text that sizes the pane; the host measures it.
    const CString& GetPaneWidthText(int index) const;
    void SetPaneWidth(int index, int characters);
    void SetPaneAlign(int index, Align align);
    Align GetPaneAlign(int index) const;
    void SetTipText(int index, LPCTSTR text);
    CString GetTipText(int index) const;
    // An icon resource id shown in the pane; 0 for none.
    void SetPaneIcon(int index, UINT iconResourceId);
    UINT GetPaneIcon(int index) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnWindowTextChanged() override;

private:
    struct Pane {
        UINT id = 0;
        CString text;
        CString widthText;
        Align align = Align::Left;
        CString tip;
        UINT icon = 0;
        bool enabled = true;
    };
    friend class StatusPaneCmdUI;
    bool Valid(int index) const { return index >= 0 && index < GetCount(); }
    void Changed();
    void UpdatePanes(CWnd* target);

    std::vector<Pane> m_panes;
};
