#pragma once
// The colour scale's settings dialog: ranging method, saturation and tolerance limits, marking of
// values out of range, and whether to take the ranges from the values.
#include "olmarek/ColorObOpt.h"
#include "platform/ui/CDialog.h"

class DColorization : public CDialog {
public:
    explicit DColorization(const ColorObOpt& options, CWnd* parent = nullptr);

    ColorObOpt m_options;
    int m_bAutoRange = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
