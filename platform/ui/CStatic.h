#pragma once
// A static text (or icon, bitmap, frame) control.
#include "platform/ui/CWnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    // Icons and bitmaps are handles a host resolves; the model only keeps them.
    void* SetIcon(void* icon);
    void* GetIcon() const { return m_icon; }
    void* SetBitmap(void* bitmap);
    void* GetBitmap() const { return m_bitmap; }

private:
    void* m_icon = nullptr;
    void* m_bitmap = nullptr;
};
