#pragma once
// An up-down (spin) control: a position within a range (lower may exceed upper, reversing the
// arrows) and an optional buddy window whose text shows the position (UDS_SETBUDDYINT). A step by
// the operator asks the parent first (UDN_DELTAPOS, which may refuse it), then moves, updates the
// buddy and tells the parent WM_VSCROLL (WM_HSCROLL with UDS_HORZ).
#include "platform/ui/CWnd.h"

constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_ALIGNLEFT = 0x0008;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_HORZ = 0x0040;
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;

struct UDACCEL {
    UINT nSec = 0;
    UINT nInc = 1;
};

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The position; with UDS_SETBUDDYINT it is read back from the buddy's text.
    int GetPos() const;
    int GetPos32(BOOL* error = nullptr) const;
    int SetPos(int pos);
    int SetPos32(int pos) { return SetPos(pos); }
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    DWORD GetRange() const { return MAKELONG(WORD(m_upper), WORD(m_lower)); }
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const { GetRange(lower, upper); }
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    int SetBase(int base);
    UINT GetBase() const { return UINT(m_base); }
    BOOL SetAccel(int count, const UDACCEL* accel);

    // One step of the operator: delta +1 for up, -1 for down (the arrows' meaning follows the range).
    void SpinByOperator(int delta);

    void TakeOver(CWnd& placeholder) override;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;

private:
    void ShowInBuddy();

    int m_lower = 100;
    int m_upper = 0;
    int m_pos = 0;
    int m_base = 10;
    HWND m_buddy = nullptr;
};
