#pragma once
// "Group Surfaces": whether the picked surfaces are hidden once merged, whether the merged faces are
// sewn together and within which tolerance (job unit, 1e-9 to 100000); the caller's count text.
#include "platform/ui/CDialog.h"

class DGroupSurfs : public CDialog
{
public:
    static constexpr UINT IDD = 351;
    static constexpr UINT kHideSources = 4511;
    static constexpr UINT kSewFaces = 5024;
    static constexpr UINT kCountText = 5198;
    static constexpr UINT kTolerance = 5025;

    explicit DGroupSurfs(CWnd* parent = nullptr);

    int m_hideSources = 1;
    int m_sewFaces = 0;
    CString m_countText;
    double m_tolerance = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
