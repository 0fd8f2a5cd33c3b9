#pragma once
// A trackbar: a position within a range. The operator's moves tell the parent WM_HSCROLL (or
// WM_VSCROLL with TBS_VERT) with the slider as the scroll bar, then NM_RELEASEDCAPTURE as the
// thumb is let go.
#include "platform/ui/CWnd.h"

constexpr DWORD TBS_AUTOTICKS = 0x0001;
constexpr DWORD TBS_VERT = 0x0002;
constexpr DWORD TBS_HORZ = 0x0000;
constexpr DWORD TBS_NOTICKS = 0x0010;
constexpr DWORD TBS_BOTH = 0x0008;

class CSliderCtrl : public CWnd {
    DECLARE_DYNAMIC(CSliderCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetPos() const { return m_pos; }
    void SetPos(int pos);
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    void SetRangeMin(int minimum, BOOL redraw = FALSE) { SetRange(minimum, m_max, redraw); }
    void SetRangeMax(int maximum, BOOL redraw = FALSE) { SetRange(m_min, maximum, redraw); }
    void GetRange(int& minimum, int& maximum) const;
    int GetRangeMin() const { return m_min; }
    int GetRangeMax() const { return m_max; }
    void SetTicFreq(int frequency) { m_ticFrequency = frequency; }
    int SetPageSize(int size);
    int GetPageSize() const { return m_pageSize; }
    int SetLineSize(int size);
    int GetLineSize() const { return m_lineSize; }

    // The operator drags the thumb to a position: TB_THUMBTRACK, TB_THUMBPOSITION, TB_ENDTRACK,
    // NM_RELEASEDCAPTURE.
    void MoveByOperator(int pos);

    void TakeOver(CWnd& placeholder) override;

private:
    void Scroll(UINT code, int pos);

    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
    int m_pageSize = 20;
    int m_lineSize = 1;
    int m_ticFrequency = 1;
};
