#pragma once
// Writes report grids to PDF files by printing them page by page onto the pages of a PDF
// document: one grid into one file, or several grids one after another into one file.
// The engine is chosen when the exporter is made: the alternative one, under the developer option
// MzPDF (set by every start-up), fits the rows to their contents for the pages and gives the screen
// its row heights back afterwards; the default one prints the rows as the screen shows them.
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintInfo.h"


class CGridControl;
class CReportDesignerView;

class PDFExporter
{
public:
    explicit PDFExporter(bool alternateEngine = UsesAlternateEngine());
    PDFExporter(const PDFExporter&) = delete;
    PDFExporter& operator=(const PDFExporter&) = delete;

    // True when the developer option MzPDF is set.
    static bool UsesAlternateEngine();
    bool UsesAlternate() const { return m_alternate; }

    // One grid into one file; false, with the reason in error, when the file could not be written.
    // The alternative engine says "Error creating document" when it cannot start the file.
    bool ExportGrid(const CString& path, CGridControl& grid, CString* error = nullptr);
    // Several grids into one file: Begin, AddGrid once per grid, End.
    bool BeginDocument(const CString& path, CString* error = nullptr);
    void AddGrid(CGridControl& grid);
    bool EndDocument(CString* error = nullptr);
    // The report designer's pages into one file, on the layout's sheet; only the alternative engine
    // writes them (false, and no file, with the default one). The view takes no input while its
    // pages are written. "Error creating document" when the file cannot be started; false, with the
    // reason in error, also when it could not be written.
    bool ExportView(const CString& path, CReportDesignerView& view, CString* error = nullptr);

private:
    // The grid's pages from the print info's minimum page into the open document, each page that
    // can be added; the alternative engine fits the rows on the first page within a grid
    // transaction, rolled back after the last.
    void PrintGridPages(CGridControl& grid);
    // The page state of a new document: drawing rectangle 0, 0, 4800, 6400, pages 1 to 65535, direct.
    static void ResetPrintInfo(CPrintInfo& info);

    bool m_alternate = false;
    CPdfDocument m_document;
    CPrintInfo m_printInfo;
    CString m_fileName;
    bool m_singleGrid = false; // within ExportGrid
};
