#include "platform/print/CPdfDocument.h"

#include "platform/doc/ReplacingFile.h"
#include "platform/print/CPrintDC.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <cerrno>
#include <cstdio>
#include <utility>

// The file is written through cairo's stream, so that the system's reason for a write that fails
// is kept.
struct CPdfDocument::Output {
    explicit Output(const CString& path) : file(path) {}
    ~Output()
    {
        if (stream)
            std::fclose(stream);
    }
    platform::ReplacingFile file;
    FILE* stream = nullptr;
    int writeError = 0;
};

namespace
{
cairo_status_t WriteToOutput(void* closure, const unsigned char* data, unsigned int length)
{
    auto& output = *static_cast<CPdfDocument::Output*>(closure);
    if (std::fwrite(data, 1, length, output.stream) == length)
        return CAIRO_STATUS_SUCCESS;
    if (!output.writeError)
        output.writeError = errno ? errno : EIO;
    return CAIRO_STATUS_WRITE_ERROR;
}
} // namespace

CPdfDocument::CPdfDocument() = default;

CPdfDocument::~CPdfDocument()
{
    AbortDoc();
}

bool CPdfDocument::BeginDoc(const CString& path, CString* error, const CString& title)
{
    Info info;
    info.title = title;
    return BeginDoc(path, error, info);
}

bool CPdfDocument::BeginDoc(const CString& path, CString* error, const Info& info)
{
    AbortDoc();
    m_pages = 0;
    m_output = std::make_unique<Output>(path);
    platform::ReplacingFile& file = m_output->file;
    m_output->stream = file.GetPath().IsEmpty() ? nullptr : std::fopen(file.GetPath(), "wb");
    if (!m_output->stream) {
        file.Fail(errno);
        if (error)
            *error = "Unable to create " + file.GetError();
        m_output.reset();
        return false;
    }
    const double points = 72.0 / kDotsPerInch;
    m_surface =
        cairo_pdf_surface_create_for_stream(&WriteToOutput, m_output.get(), m_width * points, m_height * points);
    if (cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS) {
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
    file.Fail(m_output->writeError, cairo_status_to_string(cairo_surface_status(m_surface)));
    if (error)
        *error = "Unable to create " + file.GetError();
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    m_output.reset();
    return false;
}

void CPdfDocument::SetPageSize(int width, int height)
{
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
}

bool CPdfDocument::IsSound() const
{
    return m_surface && cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS;
}

std::unique_ptr<CPrintDC> CPdfDocument::StartPage()
{
    if (!IsSound())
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

bool CPdfDocument::AttachSheet(CPrintDC& dc, int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    const double points = 72.0 / kDotsPerInch;
    const auto discard = [](void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; };
    cairo_surface_t* sheet = cairo_pdf_surface_create_for_stream(discard, nullptr, width * points, height * points);
    cairo_t* context = cairo_create(sheet);
    cairo_surface_destroy(sheet); // the context keeps it
    if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(context);
        return false;
    }
    cairo_scale(context, points, points);
    if (cairo_t* old = dc.Detach())
        cairo_destroy(old);
    return dc.Attach(context, width, height, kDotsPerInch);
}

bool CPdfDocument::AttachDC(CPrintDC& dc)
{
    if (!m_surface)
        return false;
    if (cairo_t* old = dc.Detach())
        cairo_destroy(old);
    cairo_t* context = cairo_create(m_surface);
    cairo_scale(context, 72.0 / kDotsPerInch, 72.0 / kDotsPerInch);
    return dc.Attach(context, m_width, m_height, kDotsPerInch);
}

bool CPdfDocument::BeginPage(CPrintDC& dc)
{
    cairo_t* context = dc.GetCairo();
    if (!context || !IsSound() || cairo_get_target(context) != m_surface)
        return false;
    cairo_identity_matrix(context);
    cairo_scale(context, 72.0 / kDotsPerInch, 72.0 / kDotsPerInch);
    cairo_reset_clip(context);
    cairo_new_path(context);
    dc.SetMapMode(CPrintDC::MM_TEXT);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(1, 1);
    return true;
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
    platform::ReplacingFile& file = m_output->file;
    FILE* stream = std::exchange(m_output->stream, nullptr);
    if (std::fclose(stream) != 0 && !m_output->writeError)
        m_output->writeError = errno;
    if (status != CAIRO_STATUS_SUCCESS || m_output->writeError)
        file.Fail(m_output->writeError, m_output->writeError ? CString() : CString(cairo_status_to_string(status)));
    const bool written = file.Commit();
    if (!written && error)
        *error = "Unable to write " + file.GetError();
    m_output.reset();
    return written;
}

void CPdfDocument::AbortDoc()
{
    if (!m_surface)
        return;
    // Finished while its output is there: a context still attached writes nothing later.
    cairo_surface_finish(m_surface);
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    m_output.reset();
}
