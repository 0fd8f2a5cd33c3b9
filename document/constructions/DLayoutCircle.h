#pragma once
// "Layout Points on Circle": radius, start angle, count and spacing of points on a circle in the
// working frame's XY plane, their group and first name, and whether the centre is made too.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DLayoutCircle : public CDialog
{
public:
    static constexpr UINT IDD = IDD_LAYOUT_CIRCLE;
    enum Spacing { EntireCircle = 0, SpacedBy = 1 };

    explicit DLayoutCircle(CWnd* parent = nullptr);

    // The dialog, then the points into the named group of the active collection, named from the
    // first name on; the centre (the working frame's origin) first when asked for.
    static void RunCommand(CTDoc& doc);

    double m_radius = 12.0;
    double m_startAngle = 0.0;
    int m_count = 16;
    int m_spacing = EntireCircle;
    double m_spacingAngle = 0.0;
    CString m_strGroup = "circle";
    CString m_strFirstName = "p0";
    int m_centre = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
