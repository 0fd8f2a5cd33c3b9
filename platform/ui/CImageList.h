#pragma once
// A list of images of one size for list, tree and tab controls. The model keeps the images'
// sources (a bitmap resource strip, icons) and their count; hosts draw them.
#include "platform/core/CObject.h"

#include <vector>

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR4 = 0x0004;
constexpr UINT ILC_COLOR8 = 0x0008;
constexpr UINT ILC_COLOR16 = 0x0010;
constexpr UINT ILC_COLOR24 = 0x0018;
constexpr UINT ILC_COLOR32 = 0x0020;

class CBitmap;

class CImageList : public CObject {
public:
    // Where an image comes from: a bitmap resource and the image's place in its strip, or an icon.
    struct Source {
        UINT bitmapId = 0;
        int indexInStrip = 0;
        void* icon = nullptr;
    };

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // A strip of images of width cx from a bitmap resource; the count is the strip's width / cx,
    // which the model learns from SetImageCount or Add.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();
    void* GetSafeHandle() const { return m_created ? const_cast<CImageList*>(this) : nullptr; }

    // Adds the images of a bitmap resource strip holding 'count' images; returns the first index.
    int AddBitmapStrip(UINT bitmapId, int count, COLORREF mask = 0);
    // Adds the images of a loaded bitmap resource, as many as the list's image width goes into the
    // bitmap's width (the mask colour marks their transparent pixels); the first index, or -1 when none fits.
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(void* icon);
    BOOL Remove(int index);
    int GetImageCount() const { return int(m_images.size()); }
    BOOL SetImageCount(UINT count);
    CSize GetImageSize() const { return m_size; }
    // The ILC_ flags the list was created with.
    UINT GetFlags() const { return m_flags; }
    const Source* GetSource(int index) const;

private:
    bool m_created = false;
    CSize m_size;
    UINT m_flags = 0;
    UINT m_bitmapId = 0;
    std::vector<Source> m_images;
};
