#pragma once
// Custom drawing of common controls: a host that paints a control's items sends NM_CUSTOMDRAW at
// each stage and paints as the answers say. The item's paint record takes what a handler "draws"
// over the control's own drawing: text colour, background colour, font weight and that it drew.
#include "platform/ui/WinMessages.h"

constexpr DWORD CDDS_PREPAINT = 0x00000001;
constexpr DWORD CDDS_POSTPAINT = 0x00000002;
constexpr DWORD CDDS_ITEM = 0x00010000;
constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
constexpr DWORD CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;

constexpr LRESULT CDRF_DODEFAULT = 0x00;
constexpr LRESULT CDRF_NEWFONT = 0x02;
constexpr LRESULT CDRF_SKIPDEFAULT = 0x04;
constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x10;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;

constexpr UINT CDIS_SELECTED = 0x0001;
constexpr UINT CDIS_FOCUS = 0x0010;
constexpr UINT CDIS_DROPHILITED = 0x1000;

namespace platform {

// What a custom-draw handler paints for one item.
struct ItemPaint {
    bool painted = false;
    COLORREF textColor = 0;
    COLORREF backColor = RGB(255, 255, 255);
    int fontWeight = 400; // 700 bold
};

} // namespace platform

struct NMCUSTOMDRAW {
    NMHDR hdr;
    DWORD dwDrawStage = 0;
    platform::ItemPaint* paint = nullptr; // the item's paint record (the device context)
    RECT rc;
    DWORD_PTR dwItemSpec = 0; // the item: an HTREEITEM for trees
    UINT uItemState = 0;      // CDIS_ flags
    LPARAM lItemlParam = 0;   // the item's data
};

struct NMTVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText = 0;
    COLORREF clrTextBk = RGB(255, 255, 255);
    int iLevel = 0;
};

namespace platform {

// For a handler that paints over each item once the control drew it: answers the stages before
// (asking for every item, then for the item's post-paint) and gives true at an item's post-paint,
// where the caller paints (the answer is then the default).
inline bool ReachItemPostPaint(const NMCUSTOMDRAW& draw, LRESULT* result)
{
    switch (draw.dwDrawStage) {
    case CDDS_PREPAINT:
        *result = CDRF_NOTIFYITEMDRAW;
        return false;
    case CDDS_ITEMPREPAINT:
        *result = CDRF_NOTIFYPOSTPAINT;
        return false;
    default:
        *result = CDRF_DODEFAULT;
        return draw.dwDrawStage == CDDS_ITEMPOSTPAINT;
    }
}

} // namespace platform
