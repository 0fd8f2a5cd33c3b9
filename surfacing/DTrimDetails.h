#pragma once
// "Trimmed Surface Details": a list of text lines shown in a list box.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DTrimDetails : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TRIM_DETAILS;
    static constexpr UINT kLines = 4588;

    explicit DTrimDetails(CWnd* parent = nullptr);

    CStringArray m_lines;

protected:
    // The list box holds the lines in order and nothing else.
    BOOL OnInitDialog() override;
};
