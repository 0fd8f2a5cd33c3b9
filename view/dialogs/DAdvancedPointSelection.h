#pragma once
// "Graphical Selection Mode": the shape of the region (rectangle or polygon), whether items inside
// or outside it are picked, and whether objects must lie entirely in or out.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DAdvancedPointSelection : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GRAPHICAL_SELECTION;

    explicit DAdvancedPointSelection(CWnd* parent = nullptr);

    int m_nShape = 0;
    int m_nLogic = 0;
    int m_bEntirely = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    bool m_placementRestored = false;
};
