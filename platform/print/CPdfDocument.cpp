#include "platform/print/CPdfDocument.h"

#include "platform/print/CPrintDC.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cstdio>
#include <utility>

CPdfDocument::~CPdfDocument()
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

bool CPdfDocument::BeginDoc(const CString& path, CString* error, const CString& title)
{
    Info info;
    info.title = title;
    return BeginDoc(path, error, info);
}

bool CPdfDocument::BeginDoc(const CString& path, CString* error, const Info& info)
{
    if (m_surface)
        cairo_surface_destroy(m_surface);
    m_pages = 0;
    const double points = 72.0 / kDotsPerInch;
    m_surface = cairo_pdf_surface_create(path.GetString(), m_width * points, m_height * points);
    if (cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS) {
        m_path = path;
        const std::pair<cairo_pdf_metadata_t, const CString*> fields[] = {
            {CAIRO_PDF_METADATA_TITLE, &info.title},
            {CAIRO_PDF_METADATA_SUBJECT, &info.subject},
            {CAIRO_PDF_METADATA_AUTHOR, &info.author},
            {CAIRO_PDF_METADATA_CREATOR, &info.creator},
        };
        for (const auto& [field, text] : fields)
            if (!text->IsEmpty())
                cairo_pdf_surface_set_metadata(m_surface, field, text->GetString());
        return true;
    }
    if (error)
        error->Format("Unable to create %s: %s", path.GetString(), cairo_status_to_string(cairo_surface_status(m_surface)));
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    return false;
}

void CPdfDocument::SetPageSize(int width, int height)
{
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
}

std::unique_ptr<CPrintDC> CPdfDocument::StartPage()
{
    if (!m_surface)
        return nullptr;
    cairo_t* context = cairo_create(m_surface);
    cairo_scale(context, 72.0 / kDotsPerInch, 72.0 / kDotsPerInch);
    auto dc = std::make_unique<CPrintDC>();
    dc->Attach(context, m_width, m_height, kDotsPerInch);
    return dc;
}

void CPdfDocument::EndPage(CPrintDC& dc)
{
    cairo_t* context = dc.Detach();
    if (!context)
        return;
    cairo_show_page(context);
    cairo_destroy(context);
    ++m_pages;
}

bool CPdfDocument::AttachDC(CPrintDC& dc)
{
    if (!m_surface)
        return false;
    cairo_t* context = cairo_create(m_surface);
    cairo_scale(context, 72.0 / kDotsPerInch, 72.0 / kDotsPerInch);
    return dc.Attach(context, m_width, m_height, kDotsPerInch);
}

bool CPdfDocument::ShowPage(CPrintDC& dc)
{
    if (!dc.IsAttached())
        return false;
    cairo_t* context = dc.Detach();
    cairo_show_page(context);
    const bool shown = cairo_status(context) == CAIRO_STATUS_SUCCESS &&
                       (!m_surface || cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS);
    dc.Attach(context, m_width, m_height, kDotsPerInch);
    ++m_pages;
    return shown;
}

void CPdfDocument::ReleaseDC(CPrintDC& dc)
{
    if (cairo_t* context = dc.Detach())
        cairo_destroy(context);
}

bool CPdfDocument::EndDoc(CString* error)
{
    if (!m_surface)
        return false;
    cairo_surface_finish(m_surface);
    const cairo_status_t status = cairo_surface_status(m_surface);
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    if (status == CAIRO_STATUS_SUCCESS)
        return true;
    if (error)
        error->Format("Unable to write the PDF file: %s", cairo_status_to_string(status));
    return false;
}

void CPdfDocument::AbortDoc()
{
    if (!m_surface)
        return;
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    std::remove(m_path.GetString());
}
