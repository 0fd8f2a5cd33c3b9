#pragma once
// Shows a text file read-only, line by line as the file holds them.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DTextViewer : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TEXT_VIEWER;

    explicit DTextViewer(const CString& path, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    CString m_path;
};
