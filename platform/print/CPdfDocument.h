#pragma once
// A PDF file written page by page: each page hands out a device context of the document's sheet
// (US Letter unless set before the document begins) at 600 device units per inch. Nothing is
// written when the file cannot be created, and the file takes its path's place only once it is
// complete (platform::ReplacingFile).
#include "platform/core/CString.h"

#include <memory>

struct _cairo_surface;
class CPrintDC;

class CPdfDocument
{
public:
    static constexpr int kDotsPerInch = 600;
    static constexpr int kPageWidth = 8 * kDotsPerInch + kDotsPerInch / 2;
    static constexpr int kPageHeight = 11 * kDotsPerInch;

    // The file's document information; empty fields are left out.
    struct Info {
        CString title;
        CString subject;
        CString author;
        CString creator;
    };

    CPdfDocument();
    ~CPdfDocument();
    CPdfDocument(const CPdfDocument&) = delete;
    CPdfDocument& operator=(const CPdfDocument&) = delete;

    // False, with the reason in error, when the file cannot be created. The title names the document
    // in the file's information.
    bool BeginDoc(const CString& path, CString* error = nullptr, const CString& title = CString());
    bool BeginDoc(const CString& path, CString* error, const Info& info);
    // The sheet of the pages, device units; taken by the next BeginDoc.
    void SetPageSize(int width, int height);
    int GetPageWidth() const { return m_width; }
    int GetPageHeight() const { return m_height; }
    bool IsOpen() const { return m_surface != nullptr; }
    // Open, and nothing written so far has failed.
    bool IsSound() const;
    // A new page and its device context (owned by the caller); null when no document is open or its
    // output has failed.
    std::unique_ptr<CPrintDC> StartPage();
    // Ends the page drawn through the context and detaches it.
    void EndPage(CPrintDC& dc);
    // A printer's device context before its document begins: a sheet of width x height device units
    // that measures as the document's pages do and keeps nothing drawn on it.
    static bool AttachSheet(CPrintDC& dc, int width, int height);
    // A device context for the whole document (in place of what it was attached to), drawn page
    // after page: BeginPage starts each page, ShowPage ends it, and ReleaseDC detaches the context
    // before the document ends. False when no document is open.
    bool AttachDC(CPrintDC& dc);
    // Starts the next page on the attached context, its mapping and drawing state reset as a
    // printer's page start resets them; false when the document's output has failed.
    bool BeginPage(CPrintDC& dc);
    // False when the page could not be ended (not attached, or its output failed).
    bool ShowPage(CPrintDC& dc);
    // Detaches the context and frees it, whichever it was attached to.
    static void ReleaseDC(CPrintDC& dc);
    // Finishes the file; false, with why ("<path>: <reason>") in error, when it could not be written.
    bool EndDoc(CString* error = nullptr);
    // Ends the document and drops its file: nothing is printed.
    void AbortDoc();
    int GetPageCount() const { return m_pages; }

    // The file written and what went wrong writing it.
    struct Output;

private:
    _cairo_surface* m_surface = nullptr;
    std::unique_ptr<Output> m_output;
    int m_pages = 0;
    int m_width = kPageWidth;
    int m_height = kPageHeight;
};
