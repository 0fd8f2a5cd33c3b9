#pragma once
// "Temperature Input": the part's starting temperature and, when both are asked for, its ending
// temperature, in degrees Fahrenheit. OK takes them only within 32 to 120 degrees and, when both are
// asked for and differ by more than 4 degrees, only when the operator proceeds anyway. The caller reads
// the values however the dialog was closed.
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"

class DGetTemp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GET_TEMP;
    static constexpr double kLowest = 32.0;
    static constexpr double kHighest = 120.0;
    static constexpr double kLargestVariation = 4.0;
    // The cluster's first temperature before the operator changes it, and the dialog's font size.
    static constexpr double kDefaultStart = 86.0;
    static constexpr int kFontSize = 14;
    // What the edits take at all.
    static constexpr double kEntryLimit = 1000000.0;
    // Posted at the start when both temperatures are asked for: the ending one is shown and focused.
    static constexpr UINT kShowEndMessage = 1046;

    explicit DGetTemp(CWnd* parent = nullptr);

    // 0: only the starting temperature is asked for; set by the opener before it runs the dialog.
    int m_askBoth = 0;
    double m_end = 0;
    double m_start = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    LRESULT OnShowEnd(WPARAM, LPARAM);

    CEdit m_startEdit;
    CEdit m_endEdit;
    CStatic m_endLabel;
};
