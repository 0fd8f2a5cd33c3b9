#include "view/output/OnePagePrint.h"

#include "olmarek/CDibSection.h"
#include "platform/grid/CGXImage.h"
#include "platform/print/CPrintDialog.h"

OnePagePrint::Choice OnePagePrint::Choose(CWnd* owner)
{
    CPrintDialog dialog;
    dialog.m_pParentWnd = owner;
    dialog.m_nMinPage = dialog.m_nMaxPage = dialog.m_nFromPage = dialog.m_nToPage = 1;
    if (dialog.DoModal() != IDOK)
        return Choice::cancelled;
    if (!dialog.GetPrinterDC())
        return Choice::noPrinter;
    dialog.SelectAsApplicationPrinter();
    return Take(owner, dialog) ? Choice::chosen : Choice::cancelled;
}

bool OnePagePrint::Take(CWnd* owner, const CPrintDialog& dialog)
{
    m_mode = dialog.GetPrinterMode();
    m_document.SetPageSize(dialog.GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALWIDTH),
                           dialog.GetPrinterDC()->GetDeviceCaps(CPrintDC::PHYSICALHEIGHT));
    return m_output.Choose(owner, dialog.GetPrinter(), dialog.PrintToFile());
}

bool OnePagePrint::StartDoc(const CString& name)
{
    m_name = name;
    return m_document.BeginDoc(m_output.GetPath(), nullptr, name);
}

CPrintDC* OnePagePrint::StartPage()
{
    m_page = m_document.StartPage();
    return m_page.get();
}

void OnePagePrint::EndPage()
{
    if (m_page)
        m_document.EndPage(*m_page);
    m_page.reset();
}

bool OnePagePrint::EndDoc(CString* error)
{
    return m_document.EndDoc(error) && m_output.Deliver(m_name, m_mode, error);
}

void OnePagePrint::AbortDoc()
{
    m_page.reset();
    m_document.AbortDoc();
}

bool OnePagePrint::DrawPicture(const CDibSection& picture, int width, int height)
{
    if (!m_page || picture.IsEmpty() || width <= 0 || height <= 0)
        return false;
    CGXImage image;
    image.width = picture.GetWidth();
    image.height = picture.GetHeight();
    image.pixels.reserve(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const COLORREF c = picture.GetPixel(x, y);
            image.pixels.push_back(uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c));
        }
    m_page->DrawImage(image, RECT{0, 0, width, height});
    return true;
}

CSize OnePagePrint::PrintableSize() const
{
    if (!m_page)
        return {};
    return {m_page->GetDeviceCaps(CPrintDC::PHYSICALWIDTH) - 2 * m_page->GetDeviceCaps(CPrintDC::PHYSICALOFFSETX),
            m_page->GetDeviceCaps(CPrintDC::PHYSICALHEIGHT) - 2 * m_page->GetDeviceCaps(CPrintDC::PHYSICALOFFSETY)};
}

namespace
{
// A wide picture fills the printable width, any other the printable height; the other side follows
// the ratio, truncated, even where it then passes the printable size.
template <class Real> CSize FitByRatio(CSize picture, CSize printable)
{
    if (picture.cx <= 0 || picture.cy <= 0)
        return {};
    const Real ratio = Real(picture.cx) / Real(picture.cy);
    CSize size = printable;
    if (picture.cy < picture.cx)
        size.cy = int(Real(printable.cx) / ratio);
    else
        size.cx = int(Real(printable.cy) * ratio);
    return size;
}
} // namespace

CSize OnePagePrint::FitPicture(CSize picture, CSize printable)
{
    return FitByRatio<double>(picture, printable);
}

CSize OnePagePrint::FitScreenPicture(CSize picture, CSize printable)
{
    return FitByRatio<float>(picture, printable);
}
