#pragma once
// "Streamlined Auto-Measure" of a list of points (from any groups): the instrument measures them one after
// another into one measured group of the active collection. A row shows "Measured" once the job holds the
// measured name in that group, "Failed" when the interface program gave the point up. "Done" closes and
// posts how many points arrived: all, some or none. Modeless; the document holds the open one; it deletes
// itself when its window is gone.
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/MPResult.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class BlobRef;
class CollectionRef;
class CTDoc;
class TargetIndex;
class TargetRemoval;

class DStreamAutoMeasListPts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_STREAM_AUTO_MEAS_LIST;
    static constexpr LONG kResultKind = 504;
    // Posted to itself when it opens: select the first row.
    static constexpr UINT kMsgStart = WM_USER + 22;

    // The list is copied. stepIndex is the plan step waiting for the outcome, or -1.
    DStreamAutoMeasListPts(CTDoc& document, const InstrumentRef& instrument, const BKWObArray<TargetRef>& points,
                           const CString& measuredGroup, int stepIndex);

    // Notices from the instrument: a stored measurement (only one under the name asked for counts) and the
    // interface program giving up the current point.
    void OnTargetMeasured(const TargetRef& point);
    void OnPointMeasured();
    void OnPointFailed();

    // The name a point is measured under: "group-point" when the original group is included.
    CString MeasuredName(int index) const;
    // Rewrites the rows from the job; the number of points measured.
    int RefreshRows();
    void MeasurePoint(int index, bool manual);
    // What closing reports: success when every point arrived, failure when none did, else partial success.
    LONG Outcome();

    // Reference upkeep: a point that leaves the job stays in the list without a point and is no longer
    // measured; the others follow their groups and collections.
    void OnTargetRemoved(const TargetRemoval& removed);
    void OnTargetsSwapped(const TargetRef& first, const TargetIndex& second);
    void OnBlobRemoved(const BlobRef& removed);
    void OnBlobMoved(const BlobRef& from, const BlobRef& to);
    void OnCollectionRemoved(const CollectionRef& removed);
    void OnInstrumentRemoved(const InstrumentRef& removed);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);

    bool IsAutomatic() const { return m_automatic != 0; }
    const MPResult& GetResult() const { return m_result; }
    const CString& GetMeasuredGroup() const { return m_measuredGroup; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override { OnOK(); }
    void OnClose() override { OnOK(); }
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    bool IsFailed(int index) const;
    void ForgetFailure(int index);
    // Past the last row: automatic off, then closing (plan runs that are not manual) or "All Done!".
    void EndOfList();
    void MeasureSelectedRun(bool automatic);

    void OnMeasureManually();
    void OnApply();
    void OnIncludeGroup();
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
    int m_includeGroup = 0;
    CString m_groupEdit;
};
