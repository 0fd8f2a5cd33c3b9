#pragma once
// "Layout Points on Lines": n evenly spaced points on each line, or points at a fixed spacing, and the
// group that receives them. Its texts are those of its template, untranslated.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DLayoutPointsOnLines : public CDialog
{
public:
    static constexpr UINT IDD = IDD_LAYOUT_POINTS_ON_LINES;
    enum Spacing { ByCount = 0, ByDistance = 1 };

    explicit DLayoutPointsOnLines(CWnd* parent = nullptr);

    int m_spacing = ByCount;
    int m_count = 10;
    double m_distance = 1.0;
    CString m_strGroup = "PtsOnLines";

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
