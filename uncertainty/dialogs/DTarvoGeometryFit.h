#pragma once
// "Geometry Fit Uncertainty": the points' field counts and the kind of geometry to fit.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DTarvoGeometryFit : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARVO_GEOMETRY_FIT;
    enum Kind { sphere, plane, circle, cylinder, line, paraboloid };

    explicit DTarvoGeometryFit(CWnd* parent = nullptr);

    CString m_information;
    int m_kind = sphere;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};
