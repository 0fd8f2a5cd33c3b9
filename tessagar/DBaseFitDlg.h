#pragma once
// "Geometry Fit": runs a fit, lists each point's residual and whether it is used, lets the
// operator change the profile and the tolerance, leave out the points outside tolerance or take
// every point back, and accept the result (OK) once the fit has produced a shape.
#include "platform/ui/CDialog.h"

class GeomFit;
class GFitProfileWrapper;

class DBaseFitDlg : public CDialog
{
public:
    DBaseFitDlg(GeomFit* fit, GFitProfileWrapper* profiles, CWnd* parent = nullptr);

    // Fits without showing the dialog; nonzero when a shape was produced.
    int Fit();
    // Leaves out every point outside tolerance (refit with Fit).
    void IgnoreAllOOT();
    // Shows the dialog, fitting first when asked; 1 when the operator accepted a fitted shape.
    int PopDialogModal(bool fitImmediately, double tolerance);

    enum ControlId {
        IDC_FIT_PROFILE = 1001,
        IDC_FIT_TOLERANCE = 1002,
        IDC_FIT_RUN = 1003,
        IDC_FIT_IGNORE_OOT = 1004,
        IDC_FIT_USE_ALL = 1005,
        IDC_FIT_POINTS = 1006,
        IDC_FIT_STATS = 1007,
    };

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void ReadTolerance();
    void ApplyChosenProfile();
    void RefitAndShow(int restoreAll);
    void ShowResults();

    GeomFit* m_fit;
    GFitProfileWrapper* m_profiles;
    bool m_fitImmediately = true;
    int m_restoreAll = 1;
};
