#pragma once
// The word-processor report: text typed paragraph by paragraph into a new document (.docx) that is
// saved to its path when the report is closed or ended. No office program is needed.
#include "quillon/ReportBase.h"
#include "quillon/WordPackage.h"

class ReportTable;

#include <vector>

class ReportWord : public ReportBase
{
public:
    ReportWord() = default;
    // Ends the report: a report that was not closed is saved first.
    ~ReportWord() override;
    ReportWord(const ReportWord&) = delete;
    ReportWord& operator=(const ReportWord&) = delete;

    // Starts a new empty document for the path, written there by SaveReport and Close, so that a
    // file already there stays as it was until then; false with the reason (GetLastError) when the
    // path is empty or cannot be written.
    bool Initialize(const CString& documentPath);
    // The same on the content and styles of a template (.docx or .dotx); false also when the template
    // cannot be read.
    bool Initialize(const CString& documentPath, const CString& templatePath);

    void SetTableType(int type) { m_nTableType = type; }
    int GetTableType() const { return m_nTableType; }

    // The current paragraph becomes a title and the text is typed into it.
    bool AddTitle(const CString& text);
    using ReportBase::AddText;
    bool AddText(const CString& text) override;
    // A picture (PNG bytes of width x height pixels) in a paragraph of its own, size percent of the
    // page's text width wide; the caption, when given, follows in the next paragraph. False when the
    // report is closed or the picture is empty.
    bool AddImage(const std::string& png, int width, int height, const CString& caption, int size);
    // The same for a PNG file; false also when the file is no readable PNG picture.
    bool AddImageFromFile(const CString& path, const CString& caption, int size);

    // The paragraph style ("Normal", "Title", "Heading 1" ... "Heading 4") of the paragraph being typed,
    // when it is still empty, and of the paragraphs that follow.
    bool SetTextStyle(const CString& style);
    // Ends the current paragraph with a page break.
    bool AddPageBreak();
    // Ends the current section at the current paragraph; the next one starts on the same page.
    bool AddNewSectionContinuous();
    // The orientation of the current section: 0 portrait, 1 landscape.
    bool SetPageOrientation(int orientation);
    // The table after the text, with grid lines for table type 1 and a header row as set by
    // SetTableHeaderFormatting; false when the report is closed or the table is empty.
    bool AddTable(const ReportTable& table);

    // The formats of SaveReport.
    enum DocFormat { kWordPackage = 0, kRtf = 6 };
    // Writes the document so far to its own path in the document format, the report staying open.
    bool SaveReport();
    // Writes the document so far to another path in the format; the report stays open.
    bool SaveReport(const CString& path, int format);
    void SetDocFormat(int format) { m_nDocFormat = format; }

    // Saves the document to its path; the report takes no more text. False with the reason when the
    // file could not be written.
    bool Close();

    const CString& GetDocumentPath() const { return m_strDocPath; }
    const CString& GetTemplatePath() const { return m_strTemplatePath; }
    const CString& GetLastError() const { return m_strLastError; }

    // The job files that the document and the template were taken from, when they are embedded
    // (collection name, "::", file name): kept for whoever stores them back on closing.
    int m_bEmbeddedOutput = 0;
    CString m_strEmbeddedOutputName;
    int m_bEmbeddedTemplate = 0;
    CString m_strEmbeddedTemplateName;

private:
    bool Save();
    bool Write(const CString& path, int format);
    WordParagraph NewParagraph() const;

    CString m_strDocPath;
    CString m_strTemplatePath;
    CString m_strLastError;
    WordPackage m_package;
    std::vector<WordParagraph> m_paragraphs; // the last one is the paragraph being typed
    int m_nTableType = 0;
    int m_nDocFormat = kWordPackage;
    int m_nOrientation = 0; // of the section being typed
    std::string m_style = "Normal";
    bool m_bOpen = false;
};
