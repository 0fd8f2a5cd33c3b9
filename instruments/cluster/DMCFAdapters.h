#pragma once
// The cluster bar's adapter panel: measures the two or three reflector positions of a 2-point or
// 3-point adapter, as job points named after the cluster point ("<group>Adapt", "<point>Pt1" ...), and
// on "DONE" turns them into the point the adapter stands for, which the points panel takes as measured.
// In automatic mode (at-nominal measuring) it measures the positions one after another by itself.
#include "olmarek/Vector.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DMCF;
class TAdapters;
class TargetRef;

class DMCFAdapters : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CLUSTER_ADAPTERS;
    enum Kind { kNone = 0, kTwoPoint = 2, kThreePoint = 3, kTwoPointSP = 4, kThreePointSP = 5 };

    DMCFAdapters();

    // Readies the panel for the point measured with the adapter; false for invalid indices or an adapter
    // kind the panel does not measure.
    bool Prepare(int group, int point, const TAdapters& adapter);
    void OnTargetMeasured(const TargetRef& point);
    void StopAutomatic() { m_automatic = 0; }
    // Measures the current position at its nominal (the automatic sequence's step).
    void MeasureCurrentAtNominal();
    // The number of positions the adapter kind measures.
    int PositionCount() const;
    bool AreAllMeasured() const;

    DMCF* m_bar = nullptr;
    int m_shown = 0;
    int m_measured[3] = {0, 0, 0};
    Vector m_positions[3];
    CString m_groupName;
    CString m_pointName;
    int m_kind = kNone;
    const TAdapters* m_adapter = nullptr;
    int m_automatic = 0;
    int m_current = 0;
    int m_selected = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "DONE": the adapter's point into the job, handed to the points panel.
    void OnOK() override;
    // Back to the points panel, which goes on as after the interface's next-point request.
    void OnCancel() override;

private:
    CString AdapterGroupName() const { return m_groupName + "Adapt"; }
    CString PositionName(int position) const;
    void MeasureAtNominal(int position);
    void OnMeasure();
    void OnADMMeasure();
    void OnPointAt();
    void ShowPosition(int position);
};
