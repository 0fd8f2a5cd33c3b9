#pragma once
// "Drift Check": an instrument re-measures the points of a reference group into a drift group of the
// same point names; the window lists each reference point with the deviation of its re-measured
// partner, the average and largest deviation and, with a tolerance, the verdict. Modeless, one per
// instrument; it deletes itself when its window is gone and answers a waiting plan step when finished.
#include "document/database/BlobRef.h"
#include "document/database/CollectionRef.h"
#include "instruments/dialogs/MeasuringPointList.h"
#include "olmarek/packets/MPResult.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "res/resource.h"

class Collection;
class Container;
class CTDoc;
class Instrument;
class TargetRef;

class DDriftCheck : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DRIFT_CHECK;
    static constexpr LONG kResultKind = 789;
    // Posted to itself when it opens: select the first row and, outside Manual mode, measure them all.
    static constexpr UINT kMsgStart = WM_USER + 22;

    // The collection may be null: the active collection at each use.
    DDriftCheck(CTDoc& document, Instrument& instrument, const BlobRef& reference, const CollectionRef* collection);

    // The inputs; the tolerance in job units (0.01 inch until the opener sets it, 0 or less: no verdict).
    CString m_groupName;
    double m_tolerance;
    int m_resultTag = -1;

    // Notice from the instrument: a measurement of the point was stored.
    void OnTargetMeasured(const TargetRef& point);
    // Pairs the drift group's points with the reference points by name and lists their deviations.
    void RefreshList();

    int GetMatchedCount() const { return m_matched; }
    bool IsRunning() const { return m_running != 0; }
    const CString& GetAverageText() const { return m_averageText; }
    const CString& GetMaximumText() const { return m_maximumText; }
    const CString& GetToleranceText() const { return m_toleranceText; }
    const CString& GetVerdictText() const { return m_verdictText; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    Collection* GetCollection() const;
    Container* GetReference() const;
    bool IsManualMode() const;
    // Asks the instrument for the reference point of the row into the drift group.
    bool RequestPoint(int row, bool manual);
    bool MeasureSelected(bool manual);
    void SelectRow(int row);
    void StopSequence();
    void Post(LONG status);
    void OnApply();
    void OnMeasureManually();
    void OnSinglePoint();
    void OnMultiplePoints();
    void OnSelectionChanged(NMHDR*, LRESULT*);
    LRESULT OnStart(WPARAM, LPARAM);

    CTDoc& m_document;
    Instrument& m_instrument;
    BlobRef m_reference;
    CollectionRef m_collection;
    MPResult m_result{kResultKind};
    int m_inTolerance = 0;
    int m_matched = 0;
    int m_running = 0;
    bool m_refreshing = false;
    CString m_instrumentText;
    CString m_referenceText;
    CString m_averageText;
    CString m_maximumText;
    CString m_toleranceText;
    CString m_verdictText;
    DeviationList m_list;
    CButton m_applyButton;
    CButton m_multiplePointsButton; // its caption follows the sequence
    CEdit m_groupNameEdit;
    CButton m_groupBox;
};
