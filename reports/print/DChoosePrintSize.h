#pragma once
// "Choose Printing Resolution": the percentage of the full print size the 3-D view is drawn at,
// with the resulting size in pixels and an estimate of the spool file.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DChoosePrintSize : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CHOOSE_PRINT_SIZE;

    DChoosePrintSize() : CDialog(IDD) {}

    // The spool size estimate of an image (2.86 bytes a pixel): bytes, "k" or "MB".
    static CString SpoolSizeText(int width, int height);

    int m_nFullHeight = 0; // pixels at 100 %
    int m_nFullWidth = 0;
    int m_nPercent = 50;

protected:
    BOOL OnInitDialog() override;
    // A notice of the slider takes its position as the percent; every notice then goes on to the
    // framework.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void UpdateTexts();
};
