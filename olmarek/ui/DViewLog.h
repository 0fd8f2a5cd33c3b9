#pragma once
// The class library's log viewer: a modal window listing a log's entries under a title.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"

class DViewLog : public CDialog
{
public:
    DViewLog(const CString& title, const CStringArray& lines);

    const CStringArray& GetLines() const { return m_lines; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    CString m_title;
    CStringArray m_lines;
    CListBox m_list;
};
