#pragma once
// "Streamlined Auto-Measure": walks an instrument through the points of a nominal group. Each request
// carries the point's name and nominal position; the interface program aims, measures and answers with an
// ordinary measurement (or reports the point failed), and the list marks the point and goes on. In a plan
// run that is not manual it starts by itself and closes after the last point, posting how complete the
// measured group is. Modeless; the document holds the open one; it deletes itself when its window is gone.
#include "document/database/BlobRef.h"
#include "document/database/CollectionRef.h"
#include "instruments/InstrumentRef.h"
#include "instruments/dialogs/StreamAutoMeasDialog.h"
#include "olmarek/packets/MPResult.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class Collection;
class Container;
class CTDoc;
class TargetRef;

class DStreamAutoMeas : public StreamAutoMeasDialog
{
public:
    static constexpr UINT IDD = IDD_STREAM_AUTO_MEAS;
    static constexpr LONG kResultKind = 504;
    // Posted to itself when it opens: select the first row and, outside manual plan runs, start.
    static constexpr UINT kMsgStart = WM_USER + 22;

    // The collection may be null: the active collection at each use. stepIndex is the plan step waiting
    // for the outcome, or -1.
    DStreamAutoMeas(CTDoc& document, const InstrumentRef& instrument, const BlobRef& group, const CString& measuredGroup,
                    int stepIndex, Collection* collection);

    // Notices from the instrument.
    void OnTargetMeasured(const TargetRef& point) override;
    void OnPointFailed() override;

    // Reference upkeep: the dialog follows its group, instrument and measurement collection; one that
    // leaves the job is no longer measured (a measurement collection that goes fails the run).
    void OnBlobRemoved(const BlobRef& removed) override;
    void OnBlobMoved(const BlobRef& from, const BlobRef& to) override;
    void OnCollectionRemoved(const CollectionRef& removed) override;
    void OnInstrumentRemoved(const InstrumentRef& removed) override;
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to) override;

    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    // Clears the document's pointer to the open window, then destroys it.
    BOOL DestroyWindow() override;

    bool IsAutomatic() const { return m_automatic != 0; }
    const MPResult& GetResult() const { return m_result; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnClose() override;
    void OnCancel() override { OnClose(); }
    void OnOK() override {}
    void PostNcDestroy() override;

private:
    Container* GetGroup() const;
    Collection* GetMeasuredCollection() const;
    void MeasureSelected();
    // After the current point: the next row, or the end of the run (closing outside manual plan runs).
    void MoveOn(bool measureNext);
    void MarkCurrentRow(const char* mark);
    // Failure without the measured group, partial success when a point of the group is missing from it.
    LONG Completeness() const;

    void OnSinglePoint();
    void OnStartRun();
    void OnStopRun() { m_automatic = 0; }
    void OnPointAt();
    LRESULT OnStart(WPARAM, LPARAM);

    CTDoc& m_document;
    int m_automatic = 0;
    InstrumentRef m_instrument;
    BlobRef m_group;
    int m_currentPoint = -1;
    MPResult m_result;
    CString m_measuredGroup;
    CString m_currentName;
    // The measurement collection by reference, so that it can follow removals; without one, the
    // active collection.
    bool m_hasCollection = false;
    CollectionRef m_collection;
    CListBox m_list;
    CString m_header;
};
