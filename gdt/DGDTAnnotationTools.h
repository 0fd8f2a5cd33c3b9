#pragma once
// The GD&T annotation tools (dialog 878), shown as a child page of the GD&T annotation bar.
#include "platform/ui/CDialog.h"

class DGDTAnnotationTools : public CDialog {
    DECLARE_DYNAMIC(DGDTAnnotationTools)
public:
    static constexpr UINT IDD = 878;

    DGDTAnnotationTools() : CDialog(IDD) {}
    // Made as a child window of the parent.
    BOOL CreateInside(CWnd* parent);
};
