#pragma once
// "Theodolite Data Observer": the live readings of the selected instruments as lines, the point
// their live rays meet (the observer's current point) and the watches that follow it; it queries
// the instruments one after another, once or continuously. Modeless; the document holds the open
// one; it deletes itself when its window is gone.
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Vector.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class CTDoc;
class CTView;
class Instrument;

class DTheoMonitor : public CDialog
{
public:
    static constexpr UINT IDD = IDD_THEODOLITE_OBSERVER;
    enum Mode { measurement = 0, angleVectors = 1, goalAngles = 2, deltaAngles = 3 };

    explicit DTheoMonitor(CTDoc& document);

    // The lines, the current point and the observer's watches; then the next query when the queried
    // instrument has answered.
    void Refresh();
    // The cross through the current point along the working frame's axes, while "Draw Current Point" is
    // on (view/render/items/DTheoMonitorDraw.cpp).
    void DrawCross(CTView& view) const;

    int m_bContinuous = 0;
    int m_bQuerying = 0;
    int m_nQueryIndex = -1;
    Vector m_goal;
    BKWObArray<InstrumentRef> m_selected;

private:
    CTDoc& m_document;

public:
    int m_nMode = measurement;
    int m_bDrawCurrentPoint = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override { OnQueryInstruments(); }
    void OnCancel() override { DestroyWindow(); }
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void RebuildLines();
    // Modes 2 and 3: the goal's angles (and distance), or goal minus live; empty for other kinds.
    void GoalText(Instrument& instrument, CString& text) const;
    void ComputeCurrentPoint();
    void QueryNext();
    void SetContinuous(bool on);

    void OnQueryInstruments();
    void OnSelectInstruments();
    void OnSendDriveAngles();
    void OnContinuousQuery() { SetContinuous(!m_bContinuous); }
    void OnWatchWindows();
    void OnGoalPoint();
    void OnModeChanged();
    void OnDrawCurrentPoint();

    CButton m_queryButton;
    CButton m_selectButton;
    CButton m_driveButton;
    CButton m_continuousButton;
    CButton m_watchButton;
    CButton m_goalButton;
    CListBox m_lines;
    bool m_placementRestored = false;
};
