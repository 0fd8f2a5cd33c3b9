#pragma once
// A running plan's HTML page shown to the operator as its text (headings, paragraphs and line breaks
// as lines), with "OK" and "Cancel". DoModal returns IDOK or IDCANCEL.
#include "platform/ui/CDialog.h"

#include <string>

class DMPHtmlInfo : public CDialog
{
public:
    explicit DMPHtmlInfo(const CString& text, CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    const CString& GetText() const { return m_text; }

    // The text of a page: tags left out, block ends and <br> as line breaks, the common entities
    // decoded, runs of blanks as one.
    static CString PageText(const std::string& html);

protected:
    BOOL OnInitDialog() override;

private:
    CString m_text;
};
