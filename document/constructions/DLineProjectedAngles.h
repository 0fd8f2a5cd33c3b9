#pragma once
// "Principle Projected Angles": the angles of a direction projected onto the three coordinate
// planes, and the direction itself, one decimal place finer than the job shows.
#include "olmarek/Vector.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DLineProjectedAngles : public CDialog
{
    DECLARE_DYNAMIC(DLineProjectedAngles)
public:
    static constexpr UINT IDD = IDD_LINE_PROJECTED_ANGLES;

    explicit DLineProjectedAngles(const Vector& direction, CWnd* parent = nullptr);

    CString m_angleXY, m_angleYZ, m_angleXZ;
    CString m_unitVector;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    Vector m_direction;
};
