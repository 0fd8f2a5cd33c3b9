/*
 * Stores both bitmap ids and hands the normal one to SetBitmap as a number cast to a pointer,
 * never to be dereferenced.
 */
#include "platform/ui/CBitmapButton.h"

#include "platform/ui/WinStyles.h"

#include <cstdint>

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

BOOL CBitmapButton::LoadBitmaps(UINT normal, UINT pressed)
{
    m_normal = normal;
    m_pressed = pressed;
    SetBitmap(reinterpret_cast<void*>(static_cast<std::uintptr_t>(normal)));
    ModifyStyle(0, BS_BITMAP);
    return normal != 0;
}
