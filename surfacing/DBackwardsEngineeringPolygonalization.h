#pragma once
// "Polygonalized Mesh Generation Settings": whether the mesh is seen from the current point of view
// (0) or the working frame (1), and the grid resolution in the job's unit. The two values last for
// the program run and are shared by every mesh command; they start at 0 and 1.0.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DBackwardsEngineeringPolygonalization : public CDialog
{
public:
    static constexpr UINT IDD = IDD_POLYGONIZED_MESH_SETTINGS;

    explicit DBackwardsEngineeringPolygonalization(CWnd* parent = nullptr);

    // Kept for the rest of the program run.
    static int s_orientation;
    static double s_resolution;

    CString m_unitsLabel;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    int m_orientation = 0;
    double m_resolution = 1.0;
};
