#pragma once
// "Monitor Axis": the pitch and yaw, in the working frame, of the axis from a first to a second target
// while the operator adjusts a part. Each cycle the instrument measures both targets into a fresh point
// group; once both new positions are in, the angles are shown against a rotational tolerance (its Y
// member limits the pitch, its Z member the yaw), with the change of the targets' distance since opening.
// Modeless, one per instrument; it deletes itself when its window is gone. "Done" reports success to a
// waiting plan step; the window's end reports failure, which counts only when nothing came before.
#include "document/database/CollectionRef.h"
#include "objects/TargetRef.h"
#include "objects/VectorTolerance.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/NewColorStatic.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

class Collection;
class CTDoc;
class Instrument;

class DMonitorTwoPointAxis : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MONITOR_TWO_POINT_AXIS;

    // The collection receives the measurements (the active one at each use when invalid).
    DMonitorTwoPointAxis(CTDoc& document, Instrument& instrument, const TargetRef& first, const TargetRef& second,
                         const CollectionRef& collection);
    ~DMonitorTwoPointAxis() override;

    CString m_groupName; // of the next cycle's measurements; made from the first target's group when empty
    VectorTolerance m_tolerance;

    // The pitch and yaw in degrees of the axis from the first to the second position, in working axes.
    static void AxisAngles(const CTDoc& document, const Vector& first, const Vector& second, double& pitch,
                           double& yaw);

    // A measurement of the instrument was stored.
    void OnTargetMeasured(const TargetRef& point);
    // A live reading of the instrument: the monitor works on stored measurements only.
    void OnLiveReading() {}

    BOOL DestroyWindow() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    Collection* MeasuringCollection() const;
    void ShowResults();
    CString Shown(double value) const; // in the job's display precision
    void ShowValue(NewColorStatic& field, double value, const Tolerance& tolerance);
    void Measure(int target, bool atLastPosition);

    CTDoc& m_document;
    Instrument& m_instrument;
    CollectionRef m_collection;
    TargetRef m_targets[2];
    CString m_targetNames[2];
    Vector m_positions[2];
    double m_initialDistance = 0.0; // between the stored positions at opening
    bool m_fresh[2] = {false, false};
    CFont m_font;
    NewColorStatic m_labels[2];
    NewColorStatic m_values[2];
};
