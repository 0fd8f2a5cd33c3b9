#pragma once
// A push button of the kit that can show an icon resource beside or instead of its caption.
#include "platform/ui/CButton.h"

class CExtButton : public CButton {
    DECLARE_DYNAMIC(CExtButton)
public:
    void SetIconResource(UINT iconResourceId);
    UINT GetIconResource() const { return m_icon; }

private:
    UINT m_icon = 0;
};
