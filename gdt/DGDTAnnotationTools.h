#pragma once
// The GD&T annotation tools, shown as a child page of the GD&T annotation bar.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DGDTAnnotationTools : public CDialog {
    DECLARE_DYNAMIC(DGDTAnnotationTools)
public:
    static constexpr UINT IDD = IDD_GDT_ANNOTATION_TOOLS;

    DGDTAnnotationTools() : CDialog(IDD) {}
    // Made as a child window of the parent.
    BOOL CreateInside(CWnd* parent);
};
