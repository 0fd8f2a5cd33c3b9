#pragma once
// Writes report grids to PDF files by printing them page by page onto the pages of a PDF
// document: one grid into one file, or several grids one after another into one file.
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintInfo.h"

class CGridControl;

class PDFExporter
{
public:
    PDFExporter() = default;
    PDFExporter(const PDFExporter&) = delete;
    PDFExporter& operator=(const PDFExporter&) = delete;

    // One grid into one file; false, with the reason in error, when the file could not be written.
    bool ExportGrid(const CString& path, CGridControl& grid, CString* error = nullptr);
    // Several grids into one file: Begin, AddGrid once per grid, End.
    bool BeginDocument(const CString& path, CString* error = nullptr);
    void AddGrid(CGridControl& grid);
    bool EndDocument(CString* error = nullptr);

private:
    // The grid's pages from the print info's minimum page into the open document.
    void PrintGridPages(CGridControl& grid);
    static void ResetPrintInfo(CPrintInfo& info);

    CPdfDocument m_document;
    CPrintInfo m_printInfo;
    CString m_fileName;
};
