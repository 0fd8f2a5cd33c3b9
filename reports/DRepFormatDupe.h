#pragma once
// "Format Copy": which parts of a report sheet's format go to every sheet: cell colour, fonts,
// precision. All clear at open.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DRepFormatDupe : public CDialog
{
public:
    enum { IDD = IDD_FORMAT_COPY };
    explicit DRepFormatDupe(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    BOOL m_bApplyColor = FALSE;
    BOOL m_bApplyFonts = FALSE;
    BOOL m_bApplyPrecision = FALSE;
};
