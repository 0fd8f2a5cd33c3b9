// A check's feature control frame: the texts of its annotation record laid out as boxed cells and
// drawn, or only measured, in a device context with the GD&T symbol font.
#include "gdt/AnnotationTextRecord.h"
#include "gdt/FeatureCheckBase.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/gdi/PrivateFonts.h"
#include "platform/paths/AppFolders.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{
constexpr int kLogPixelsY = 90;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The 14, 12 and 24 point fonts of the symbol font file, made once for the program's lifetime.
struct FrameFonts
{
    CFont main, small, large;
    bool made = false;
};

// Returns null when the font file or a font cannot be had. The fonts are then not marked as made,
// so the next call tries again. Once made, they are shared by all device contexts, with sizes
// taken from the resolution of the context that made them.
FrameFonts* GetFrameFonts(CDC& dc)
{
    static FrameFonts fonts;
    if (fonts.made)
        return &fonts;
    // The file in the program's folder must be a font of the family the frame names.
    if (!platform::AddPrivateFont(platform::AppFolderPath(platform::AppFolder::Program) + "BKW_GDT2.ttf") ||
        !platform::HasPrivateFont("BKW_GDT2"))
        return nullptr;
    int pixelsPerInch = dc.GetDeviceCaps(kLogPixelsY);
    if (pixelsPerInch <= 0)
        pixelsPerInch = 96;
    auto make = [pixelsPerInch](CFont& font, int points) {
        LOGFONT face;
        // A negative height asks for the character height without internal leading. At 96 pixels
        // per inch, 14 points give -(14 * 96 / 72) = -18 in integer arithmetic.
        face.lfHeight = -(points * pixelsPerInch / 72);
        std::strncpy(face.lfFaceName, "BKW_GDT2", sizeof face.lfFaceName - 1);
        return font.CreateFontIndirect(&face) != 0;
    };
    if (!make(fonts.main, 14) || !make(fonts.small, 12) || !make(fonts.large, 24))
        return nullptr;
    fonts.made = true;
    return &fonts;
}

// "0.05" is shown as ".05" unless a digit comes before the zero.
CString WithoutLeadingZero(const CString& text)
{
    // "0.05" is found at 0 and becomes ".05". In "10.05" the match is at 1 with a digit before it,
    // so the text stays whole.
    const int at = text.Find("0.");
    if (at < 0 || (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]))))
        return text;
    return text.Left(at) + text.Mid(at + 1);
}

// The font stays selected in the device context afterwards; BoxText relies on this when it writes
// the text.
CSize Extent(CDC& dc, CFont& font, const CString& text)
{
    dc.SelectObject(&font);
    return dc.GetTextExtent(text);
}

// Right and bottom lie just outside the box, so a box from 0 to 10 has its lines at 0 and 9. Cells
// that share a border therefore start one pixel before the previous cell's end.
void Border(CDC& dc, int left, int top, int right, int bottom)
{
    dc.MoveTo(left, top);
    dc.LineTo(right - 1, top);
    dc.LineTo(right - 1, bottom - 1);
    dc.LineTo(left, bottom - 1);
    dc.LineTo(left, top);
}

// Text in a box, left-aligned or centred horizontally, centred vertically.
void BoxText(CDC& dc, CFont& font, const CString& text, int left, int top, int right, int bottom, bool centred)
{
    const CSize size = Extent(dc, font, text);
    const int x = centred ? left + (right - left - size.cx) / 2 : left;
    dc.TextOut(x, top + (bottom - top - size.cy) / 2, text);
}

COLORREF StatusColour(int status)
{
    if (status == FeatureCheckBase::failed || status == FeatureCheckBase::failedOther)
        return RGB(255, 100, 100);
    return status == FeatureCheckBase::passed ? RGB(100, 255, 100) : kWhite;
}
} // namespace

// Mode 1 draws from the origin of the device context; other modes run the same layout without
// drawing and put the size in rect. Returns 0, with rect unchanged, when the fonts are
// unavailable. Position changes must stay outside the draw conditions, or the measured size would
// no longer fit the drawing.
int FeatureCheckBase::DrawControlFrame(CDC* dc, CRect& rect, int mode, int withStatus)
{
    AnnotationTextRecord record;
    UpdateAnnotation(record);
    // Only the local record is altered, and before measuring, so that the cell widths match the
    // shortened texts.
    if (!record.KeepLeadingZero)
        for (CString& text : record.ToleranceTexts)
            text = WithoutLeadingZero(text);
    FrameFonts* fonts = GetFrameFonts(*dc);
    if (!fonts)
        return 0;
    const bool draw = mode == 1;
    if (draw) {
        dc->FillSolidRect(&rect, kWhite);
        dc->SetTextColor(kBlack);
        dc->SetBkMode(TRANSPARENT);
    }
    const bool framed = record.FrameFlag == 1;
    const int hp = framed ? 5 : 0, vp = framed ? 3 : 0;
    const CString datumTexts[3] = {record.PrimaryDatumText, record.SecondaryDatumText, record.TertiaryDatumText};
    const std::vector<int>* datumRows[3] = {&record.PrimaryDatumFlags, &record.SecondaryDatumFlags,
                                            &record.TertiaryDatumFlags};

    // All texts are measured before anything is placed, because the rows share one height and one
    // tolerance cell width. w1 and h belong to the main font, w2 and h2 to the small upper and
    // lower texts.
    int w1 = 0, h = 0, w2 = 0, h2 = 0;
    for (const CString& text : record.ToleranceTexts) {
        const CSize size = Extent(*dc, fonts->main, text);
        w1 = std::max<int>(w1, size.cx);
        h = std::max<int>(h, size.cy);
    }
    // These columns appear only beside the status, yet their height counts here because their
    // cells use the same row height.
    for (const auto* list : {&record.MeasuredTexts, &record.ExcessTexts})
        for (const CString& text : *list)
            h = std::max<int>(h, Extent(*dc, fonts->main, text).cy);
    CSize datumSizes[3];
    for (int k = 0; k < 3; ++k) {
        datumSizes[k] = Extent(*dc, fonts->main, datumTexts[k]);
        h = std::max<int>(h, datumSizes[k].cy);
    }
    for (const auto* list : {&record.UpperTexts, &record.LowerTexts})
        for (const CString& text : *list) {
            const CSize size = Extent(*dc, fonts->small, text);
            w2 = std::max<int>(w2, size.cx);
            h2 = std::max<int>(h2, size.cy);
        }

    const int rows = int(record.ToleranceTexts.size());
    // A row must hold either one main line or two small ones. With h = 20, h2 = 12 and vp = 3, it
    // is max(20, 27) + 6 = 33.
    const int rowHeight = std::max(h, h2 > 0 ? 2 * h2 + 3 : 0) + 2 * vp;
    const int toleranceWidth = w1 + (w2 > 0 ? 5 : 0) + w2 + 2 * hp;
    // The symbol cell spans all rows, so two or more rows take the large font.
    CFont& symbolFont = rows < 2 ? fonts->main : fonts->large;
    const int symbolWidth = Extent(*dc, symbolFont, record.SymbolText).cx + 2 * hp;
    // Neighbouring rows share a border line and so advance by rowHeight - 1: two rows of 33 give
    // 32 * 2 + 1 = 65.
    const int symbolHeight = (rowHeight - 1) * rows + 1;
    // right and bottom: the furthest borders reached; extent: where the frame's texts and datum
    // cells end, from which the status cell keeps its distance.
    int right = symbolWidth, bottom = symbolHeight, extent = 0;
    if (draw) {
        BoxText(*dc, symbolFont, record.SymbolText, 0, 0, symbolWidth, symbolHeight, true);
        if (framed)
            Border(*dc, 0, 0, symbolWidth, symbolHeight);
    }

    // The tolerance cells start on the symbol cell's right border.
    const int x0 = symbolWidth - 1;
    for (int r = 0; r < rows; ++r) {
        const int y = (rowHeight - 1) * r;
        const CString& text = record.ToleranceTexts[size_t(r)];
        // Measured from this row's own text, not the widest one, so the upper and lower texts
        // follow directly after their tolerance.
        const int textEnd = x0 + hp + Extent(*dc, fonts->main, text).cx - 1;
        if (draw) {
            BoxText(*dc, fonts->main, text, x0 + hp, y + vp, x0 + toleranceWidth - hp, y + rowHeight - vp, false);
            if (framed)
                Border(*dc, x0, y, x0 + toleranceWidth, y + rowHeight);
        }
        right = std::max(right, x0 + toleranceWidth);
        extent = std::max(extent, textEnd);
        bottom = std::max(bottom, y + rowHeight);
        const size_t rr = size_t(r);
        // The stacked pair appears only when both texts exist and neither is empty.
        if (rr < record.UpperTexts.size() && rr < record.LowerTexts.size() && !record.UpperTexts[rr].IsEmpty() &&
            !record.LowerTexts[rr].IsEmpty()) {
            const int x = textEnd + 5, half = rowHeight / 2;
            if (draw) {
                BoxText(*dc, fonts->small, record.UpperTexts[rr], x, y, x + w2, y + half, false);
                BoxText(*dc, fonts->small, record.LowerTexts[rr], x, y + half, x + w2, y + 2 * half, false);
            }
            const int stacked = std::max(Extent(*dc, fonts->small, record.UpperTexts[rr]).cx,
                                         Extent(*dc, fonts->small, record.LowerTexts[rr]).cx);
            extent = std::max(extent, x + stacked + hp);
        }
        int x = x0 + toleranceWidth - 1;
        for (int k = 0; k < 3; ++k) {
            // The first row shows every datum that has a text. Later rows consult the flags, which
            // start at the second row: row 1 reads entry 0. A missing entry hides the cell.
            const bool shown = !datumTexts[k].IsEmpty() &&
                               (r == 0 || (rr - 1 < datumRows[k]->size() && (*datumRows[k])[rr - 1] != 0));
            if (!shown)
                continue;
            // A datum cell is as high as its own text, which can be less than the row height.
            const int width = datumSizes[k].cx + 2 * hp, height = datumSizes[k].cy + 2 * vp;
            if (draw) {
                BoxText(*dc, fonts->main, datumTexts[k], x, y, x + width, y + height, true);
                if (framed)
                    Border(*dc, x, y, x + width, y + height);
            }
            right = std::max(right, x + width);
            extent = std::max(extent, x + width);
            bottom = std::max(bottom, y + height);
            // Moves on only after a shown cell, so a hidden datum leaves no gap, and the next cell
            // overlaps this one's right border.
            x += width - 1;
        }
    }

    if (withStatus) {
        const COLORREF colour = StatusColour(m_status);
        // Starts 30 pixels after the furthest text or datum cell; right is not used, as a
        // tolerance cell may extend beyond its text.
        int x = extent + 30;
        const int statusWidth = Extent(*dc, symbolFont, record.StatusText).cx + 10;
        if (draw) {
            Border(*dc, x, 0, x + statusWidth, symbolHeight);
            // The fill is inset by one pixel to spare the border, and must precede the text, which
            // it would otherwise cover.
            dc->FillSolidRect(x + 1, 1, statusWidth - 2, symbolHeight - 2, colour);
            BoxText(*dc, symbolFont, record.StatusText, x, 0, x + statusWidth, symbolHeight, true);
        }
        right = std::max(right, x + statusWidth);
        // An incomplete check has no measured and excess columns, only its status cell.
        if (m_status != incomplete)
            // Each column starts on the right border of the cell before it.
            for (const auto* column : {&record.MeasuredTexts, &record.ExcessTexts}) {
                x = right - 1;
                int width = 0;
                for (const CString& text : *column)
                    width = std::max<int>(width, Extent(*dc, fonts->main, text).cx);
                // Ten pixels of room, five of which lie before the text.
                width += 10;
                for (size_t k = 0; k < column->size(); ++k) {
                    const int y = (rowHeight - 1) * int(k);
                    if (draw) {
                        Border(*dc, x, y, x + width, y + rowHeight);
                        // A line without a status entry is coloured as incomplete, which also
                        // prevents reading past the end of LineStatus.
                        const int status = k < record.LineStatus.size() ? record.LineStatus[k] : incomplete;
                        dc->FillSolidRect(x + 1, y + 1, width - 2, rowHeight - 2, StatusColour(status));
                        BoxText(*dc, fonts->main, (*column)[k], x + 5, y, x + width, y + rowHeight, false);
                    }
                    bottom = std::max(bottom, y + rowHeight);
                }
                // The excess column starts from this value, one pixel back, so it shares the
                // measured column's border.
                right = x + width;
            }
    }
    if (framed) {
        ++right;
        ++bottom;
    }
    // Only measuring writes to rect; when drawing, the caller's rectangle served as the area to
    // clear and is left unchanged.
    if (!draw)
        rect = CRect(0, 0, right, bottom);
    return 1;
}
