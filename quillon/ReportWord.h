#pragma once
// The word-processor report: text typed paragraph by paragraph into a new document (.docx) that is
// saved to its path when the report is closed or ended. No office program is needed.
#include "quillon/ReportBase.h"
#include "quillon/WordPackage.h"

#include <vector>

class ReportWord : public ReportBase
{
public:
    ReportWord() = default;
    // Ends the report: a report that was not closed is saved first.
    ~ReportWord() override;
    ReportWord(const ReportWord&) = delete;
    ReportWord& operator=(const ReportWord&) = delete;

    // Starts a new empty document for the path and writes it there at once; false with the reason
    // (GetLastError) when the path cannot be written.
    bool Initialize(const CString& documentPath);
    // The same on the content and styles of a template (.docx or .dotx); false also when the template
    // cannot be read.
    bool Initialize(const CString& documentPath, const CString& templatePath);

    void SetTableType(int type) { m_nTableType = type; }
    int GetTableType() const { return m_nTableType; }

    // The current paragraph becomes a title and the text is typed into it.
    bool AddTitle(const CString& text);
    // The style of the current paragraph and of those typed after it: "Normal", "Heading 1" to
    // "Heading 4" or "Title" (a style id as "Heading1" is taken too). False for another name.
    bool SetTextStyle(const CString& styleName);
    // The rows of cell texts as a table after the text so far; false when closed or without rows.
    bool AddTable(const std::vector<std::vector<CString>>& rows);
    using ReportBase::AddText;
    bool AddText(const CString& text) override;
    // A picture (PNG bytes of width x height pixels) in a paragraph of its own, size percent of the
    // page's text width wide; the caption, when given, follows in the next paragraph. False when the
    // report is closed or the picture is empty.
    bool AddImage(const std::string& png, int width, int height, const CString& caption, int size);

    // Saves the document to its path; the report takes no more text. False with the reason when the
    // file could not be written.
    bool Close();

    const CString& GetDocumentPath() const { return m_strDocPath; }
    const CString& GetTemplatePath() const { return m_strTemplatePath; }
    const CString& GetLastError() const { return m_strLastError; }

private:
    bool Save();
    // A new paragraph in the current style.
    WordParagraph NextParagraph() const;

    CString m_strDocPath;
    CString m_strTemplatePath;
    CString m_strLastError;
    WordPackage m_package;
    std::vector<WordParagraph> m_paragraphs; // the last one is the paragraph being typed
    int m_nTableType = 0;
    std::string m_styleId = "Normal";
    bool m_bOpen = false;
};
