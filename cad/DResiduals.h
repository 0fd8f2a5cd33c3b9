#pragma once
// A modal list of text lines under a heading, closed with OK or Cancel.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DResiduals : public CDialog
{
public:
    static constexpr UINT IDD = IDD_RESIDUALS;

    DResiduals(const CString& heading, const CStringArray& lines, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;

    CString m_strHeading;
    CStringArray m_lines;
    // 0: view mode, a single button labelled OK.
    int acceptMode = 1;
};
