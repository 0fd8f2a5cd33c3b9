#pragma once
// "Servo View": guides the operator's hand while a target is moved towards a point the interface
// program names. A vertical bar fills as the target approaches, a beep follows the error, the 3-D view
// centres on the goal and zooms in step with the approach, and two markers show the goal and the live
// target. One per instrument, kept by the instrument's servo tracker; it deletes itself when closed and
// gives the 3-D view back as it was when it opened.
// The parts that touch the 3-D view are in view/render/items/ServoViewDraw.cpp.
#include "document/display/PresetView.h"
#include "olmarek/AudibleError.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/CForceFitStatic.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/core/CString.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"
#include "res/resource.h"

#include <memory>

class CTView;

class DServoView : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_SERVO_VIEW;
    static constexpr const char* kPlacementSection = "Windows";
    static constexpr const char* kPlacementKey = "DServoView";
    static constexpr COLORREF kGoalColor = RGB(255, 255, 0);
    static constexpr COLORREF kFarGoalColor = RGB(255, 0, 0);
    static constexpr COLORREF kInToleranceColor = RGB(0, 255, 0);
    static constexpr COLORREF kOutOfToleranceColor = RGB(200, 200, 200);
    static constexpr float kGoalAlpha = 0.3f;
    static constexpr float kShininess = 75.0f;

    explicit DServoView(ModelessDialogTracker* tracker);
    ~DServoView() override;

    // The goal (world, job units), its label, the accepted error and the signal's second value; with a
    // direction the goal is the line through the point along it.
    void SetTarget(const Vector& point, const CString& label, double tolerance, double signal,
                   const Vector* direction);
    // A live position of the target with the target's radius: the error, the beep, the bar, and the
    // 3-D view follows. Without a current 3-D view only the position is kept.
    void Update(const Vector& livePoint, double targetRadius);
    // The goal marker and the live marker, in the view's scene.
    void DrawTarget(CTView& view) const;
    void DrawLivePoint(CTView& view) const;

    // Distance of the live point from the goal line in axis mode, else how far the live point is from
    // lying one target radius from the goal point.
    static double ComputeError(bool axisMode, const Transform& goal, const Vector& livePoint, double targetRadius);
    // The bar's position: empty beyond 20 tolerances, full at no error.
    static int ProgressPosition(double error, double tolerance);
    // The goal marker's colour and radius at the error.
    static void GoalMarker(double error, double tolerance, COLORREF& color, double& radius);
    static COLORREF LiveMarkerColor(double error, double tolerance);
    // The view's next scale: zoomed in by the room the goal and live point leave in the window (their
    // screen positions), never beyond the cap that the tolerance or target radius sets.
    static double NextScale(const int goalScreen[2], const int liveScreen[2], int clientWidth, int clientHeight,
                            double scale, double tolerance, double targetRadius);

    double GetError() const { return m_error; }
    bool IsAxisMode() const { return m_axisMode != 0; }
    const Transform& GetGoal() const { return m_goal; }
    Vector GetGoalPoint() const { return m_goal.GetTranslation(); }
    const CString& GetLabel() const { return m_label; }
    const Vector& GetLivePoint() const { return m_livePoint; }
    double GetTargetRadius() const { return m_targetRadius; }
    double GetTolerance() const { return m_tolerance; }
    double GetSignalParameter() const { return m_signalParameter; }
    int GetProgress() const { return m_progress.GetPos(); }
    const AudibleError& GetAudibleError() const { return m_audibleError; }
    const PresetView* GetSavedView() const { return m_savedView.get(); }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnCancel() override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    // The one 3-D view, or none.
    static CTView* CurrentView();
    // Centres the view on the goal and zooms it in step with the approach; redraws.
    void FollowGoal(CTView& view);
    // The view as it is now becomes the saved view; the saved view is given back.
    void SaveView();
    void RestoreView();

    double m_error = 10.0;
    BYTE m_axisMode = 0;
    Transform m_goal;
    CString m_label;
    Vector m_livePoint;
    double m_targetRadius = 0.25;
    double m_tolerance = 1.0;
    double m_signalParameter = 0.0;
    std::unique_ptr<PresetView> m_savedView;
    AudibleError m_audibleError;
    CProgressCtrl m_progress;
    CForceFitStatic m_labelControl;
};
