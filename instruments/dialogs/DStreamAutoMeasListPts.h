#pragma once
// "Streamlined Auto-Measure" of a list of points: walks an instrument through the points in order,
// each request carrying the point's name (with its group's in front when asked) and nominal position,
// into a measurement group of the active collection whose name the operator may change. Rows read
// "Measured" once the job holds the point in that group and "Failed" after the interface program
// gave it up. Modeless; the document holds the open one; it deletes itself when its window is gone.
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/StreamAutoMeasDialog.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/MPResult.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class CTDoc;

class DStreamAutoMeasListPts : public StreamAutoMeasDialog
{
public:
    static constexpr UINT IDD = IDD_STREAM_AUTO_MEAS_LIST_PTS;
    static constexpr LONG kResultKind = 504;
    // Posted to itself when it opens: select the first row.
    static constexpr UINT kMsgStart = WM_USER + 22;

    // Takes a copy of the points; stepIndex is the plan step waiting for the outcome, or -1.
    DStreamAutoMeasListPts(CTDoc& document, const InstrumentRef& instrument, const BKWObArray<TargetRef>& points,
                           const CString& measuredGroup, int stepIndex);

    // A stored measurement of the current point in the measurement group; the current point failed.
    void OnTargetMeasured(const TargetRef& point) override;
    void OnPointFailed() override;
    void OnPointMeasured();

    void OnBlobRemoved(const BlobRef& removed) override;
    void OnBlobMoved(const BlobRef& from, const BlobRef& to) override;
    void OnCollectionRemoved(const CollectionRef& removed) override;
    void OnInstrumentRemoved(const InstrumentRef& removed) override;
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to) override;

    // Rewrites every row from the job; the number of points the measurement group holds.
    int RefreshRows();
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    // Clears the document's pointer to the open window, then destroys it.
    BOOL DestroyWindow() override;

    bool IsAutomatic() const { return m_automatic != 0; }
    const MPResult& GetResult() const { return m_result; }
    const CString& GetMeasuredGroup() const { return m_measuredGroup; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override { OnOK(); }
    void OnClose() override { OnOK(); }
    void PostNcDestroy() override;

private:
    const TargetRef* PointAt(int index) const;
    // The name the point is measured and found under.
    CString MeasuredName(int index) const;
    void MeasurePoint(int index, bool manual);
    void MeasureSelected(bool manual);
    // After the current point: the next row, or the end of the run (closing outside manual plan runs).
    void MoveOn();
    void EndRun();

    void OnApply();
    void OnIncludeGroup();
    void OnManual();
    void OnSinglePoint();
    void OnMultiplePoints();
    void OnStop() { m_automatic = 0; }
    void OnPointAt();
    LRESULT OnStart(WPARAM, LPARAM);

    CTDoc& m_document;
    InstrumentRef m_instrument;
    BKWObArray<TargetRef> m_points;
    CDWordArray m_failed;
    MPResult m_result;
    int m_automatic = 0;
    int m_currentPoint = -1;
    CString m_measuredGroup;
    CListBox m_list;
    CString m_header;
    BOOL m_includeGroup = FALSE;
    CString m_groupName;
};
