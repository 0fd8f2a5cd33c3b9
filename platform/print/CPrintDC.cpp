#include "platform/print/CPrintDC.h"

#include "platform/gdi/TextLayout.h"
#include "platform/grid/CGXImage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

namespace
{
void SetColor(cairo_t* cr, COLORREF color)
{
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

double TextWidth(cairo_t* cr, const std::string& text)
{
    return platform::TextAdvance(cr, text);
}

// Tabs become the blanks up to the next stop of every eight characters.
std::string ExpandTabs(const std::string& line)
{
    constexpr size_t kTabStop = 8;
    std::string expanded;
    for (char ch : line) {
        if (ch == '\t')
            expanded.append(kTabStop - expanded.size() % kTabStop, ' ');
        else
            expanded += ch;
    }
    return expanded;
}

// Where the UTF-8 character that starts at i ends.
size_t CharacterEnd(const std::string& text, size_t i)
{
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        ++i;
    return i;
}

// The text broken into lines: at line breaks always, at blanks when a line would pass the width, within a word wider than the width.
std::vector<std::string> BreakLines(cairo_t* cr, const std::string& text, double width, bool wrap)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.pop_back();
        paragraph = ExpandTabs(paragraph);
        std::string line;
        size_t i = 0;
        while (wrap && i < paragraph.size()) {
            size_t blank = paragraph.find(' ', i);
            std::string word = paragraph.substr(i, blank == std::string::npos ? std::string::npos : blank - i);
            std::string tried = line.empty() ? word : line + " " + word;
            if (!line.empty() && TextWidth(cr, tried) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = tried;
            }
            // A word wider than the line is broken between its characters.
            while (TextWidth(cr, line) > width) {
                size_t cut = CharacterEnd(line, 0);
                for (size_t next = CharacterEnd(line, cut); next < line.size() &&
                                                             TextWidth(cr, line.substr(0, next)) <= width;
                     next = CharacterEnd(line, next))
                    cut = next;
                if (cut >= line.size())
                    break;
                lines.push_back(line.substr(0, cut));
                line.erase(0, cut);
            }
            i = blank == std::string::npos ? paragraph.size() : blank + 1;
        }
        lines.push_back(wrap ? line : paragraph);
        start = end + 1;
    }
    return lines;
}
} // namespace

bool CPrintDC::Attach(_cairo* context, int width, int height, int dpi)
{
    m_context = context;
    m_width = width;
    m_height = height;
    m_dpi = dpi > 0 ? dpi : 72;
    return m_context != nullptr;
}

_cairo* CPrintDC::Detach()
{
    _cairo* context = m_context;
    m_context = nullptr;
    return context;
}

int CPrintDC::GetDeviceCaps(int index) const
{
    if (m_attrib)
        return m_attrib->GetDeviceCaps(index);
    switch (index) {
    case HORZRES:
    case PHYSICALWIDTH:
        return m_width;
    case VERTRES:
    case PHYSICALHEIGHT:
        return m_height;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_dpi;
    default:
        return 0;
    }
}

void CPrintDC::FillSolidRect(const RECT& rect, COLORREF color)
{
    if (!m_context)
        return;
    SetColor(m_context, color);
    cairo_rectangle(m_context, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_fill(m_context);
}

void CPrintDC::Line(double x1, double y1, double x2, double y2, double width, COLORREF color)
{
    if (!m_context)
        return;
    SetColor(m_context, color);
    cairo_set_line_width(m_context, width);
    cairo_move_to(m_context, x1, y1);
    cairo_line_to(m_context, x2, y2);
    cairo_stroke(m_context);
}

void CPrintDC::SelectFont(const CPrintFont& font)
{
    cairo_select_font_face(m_context, "sans-serif", font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_context, font.points * m_dpi / 72.0);
}

void CPrintDC::DrawText(const CString& text, const RECT& rect, UINT format, const CPrintFont& font)
{
    if (!m_context || text.IsEmpty())
        return;
    cairo_save(m_context);
    cairo_rectangle(m_context, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_clip(m_context);
    SelectFont(font);
    SetColor(m_context, font.color);
    cairo_font_extents_t metrics;
    cairo_font_extents(m_context, &metrics);
    const double width = rect.right - rect.left;
    const std::vector<std::string> lines = BreakLines(m_context, text.GetString(), width, format & DT_WORDBREAK);
    const double height = metrics.height * double(lines.size());
    double y = rect.top;
    if (format & DT_VCENTER)
        y = rect.top + (rect.bottom - rect.top - height) / 2;
    else if (format & DT_BOTTOM)
        y = rect.bottom - height;
    for (const std::string& line : lines) {
        const double lineWidth = TextWidth(m_context, line);
        double x = rect.left;
        if ((format & 3) == DT_CENTER)
            x = rect.left + (width - lineWidth) / 2;
        else if ((format & 3) == DT_RIGHT)
            x = rect.right - lineWidth;
        cairo_move_to(m_context, x, y + metrics.ascent);
        platform::ShowText(m_context, line);
        y += metrics.height;
    }
    cairo_restore(m_context);
}

int CPrintDC::MeasureTextHeight(const CString& text, int width, UINT format, const CPrintFont& font)
{
    if (!m_context)
        return 0;
    cairo_save(m_context);
    SelectFont(font);
    cairo_font_extents_t metrics;
    cairo_font_extents(m_context, &metrics);
    const size_t lines = BreakLines(m_context, text.GetString(), width, format & DT_WORDBREAK).size();
    cairo_restore(m_context);
    return int(metrics.height * double(lines) + 0.5);
}

int CPrintDC::MeasureTextWidth(const CString& text, UINT format, const CPrintFont& font)
{
    if (!m_context)
        return 0;
    cairo_save(m_context);
    SelectFont(font);
    double widest = 0;
    for (const std::string& line : BreakLines(m_context, text.GetString(), 0, false)) {
        if (!(format & DT_WORDBREAK)) {
            widest = std::max(widest, TextWidth(m_context, line));
            continue;
        }
        for (size_t start = 0; start < line.size();) {
            const size_t blank = std::min(line.find(' ', start), line.size());
            widest = std::max(widest, TextWidth(m_context, line.substr(start, blank - start)));
            start = blank + 1;
        }
    }
    cairo_restore(m_context);
    return int(std::ceil(widest));
}

void CPrintDC::DrawImage(const CGXImage& image, const RECT& rect)
{
    const double width = rect.right - rect.left;
    const double height = rect.bottom - rect.top;
    if (!m_context || image.IsEmpty() || width <= 0 || height <= 0)
        return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.data() + size_t(y) * size_t(image.width), image.width,
                    reinterpret_cast<uint32_t*>(data + y * stride));
    cairo_surface_mark_dirty(surface);
    const double scale = std::min(width / image.width, height / image.height);
    cairo_save(m_context);
    cairo_translate(m_context, rect.left + (width - image.width * scale) / 2, rect.top + (height - image.height * scale) / 2);
    cairo_scale(m_context, scale, scale);
    cairo_set_source_surface(m_context, surface, 0, 0);
    cairo_paint(m_context);
    cairo_restore(m_context);
    cairo_surface_destroy(surface);
}
