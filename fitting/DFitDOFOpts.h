#pragma once
// "Fit DOF Options": the freedoms of a FitDOFOpts, read and written back on OK. Allowing all three turns
// checks "Rotate about centroid"; forbidding any unchecks it.
#include "fitting/FitDOFOpts.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DFitDOFOpts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_FIT_DOF_OPTIONS;

    explicit DFitDOFOpts(FitDOFOpts& options, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    FitDOFOpts& m_options;
    int m_flags[FitDOFOpts::flagCount] = {};
};
