#pragma once
// "Plane, Line, Point Transformation": the inputs of the 3-2-1 frame. The plane normal defines one axis,
// the line another; each plane point has a value along the plane axis (double-click its row) and the
// locator point nominal values on the two other axes. "Done" and "Show Results" compute the frame.
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/GenVec.h"
#include "olmarek/Transform.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DPlaneLinePoint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PLANE_LINE_POINT;

    explicit DPlaneLinePoint(CTDoc& doc, CWnd* parent = nullptr);

    // Set by the caller before the run.
    BKWObArray<TargetRef> m_planePoints;
    BKWObArray<TargetRef> m_linePoints;
    TargetRef m_locatorPoint;

    int m_planeAxis = 2;
    int m_lineAxis = 0;
    int m_planeReverse = 0;
    int m_lineReverse = 0;
    double m_locatorValues[3] = {0.0, 0.0, 0.0};
    GenVec m_planeValues;

    // Read after "Done".
    Transform m_result;
    CStringArray m_report;
    bool m_computed = false;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void Refresh();
    void OnEditValue();
    bool Compute();

    CTDoc& m_doc;
};
