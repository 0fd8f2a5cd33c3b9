#pragma once
// "Synchronized Measurement: Polling": asks a set of instruments for a reading at the same moment, waits
// until every one has answered with a live reading, then stores each one's current reading as a
// measurement of the next point name; once, or as a stream with a delay between polls. Modeless, kept by
// the document (which it clears when its window goes); it deletes itself.
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ui/BKWList.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class CollectionRef;

class DSyncMeasPoll : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SYNC_MEAS_POLL;

    explicit DSyncMeasPoll(CTDoc& document);
    ~DSyncMeasPoll() override;

    // A valid live reading of the instrument arrived: once every polled instrument answered, their
    // readings are stored.
    void OnLiveReading(const InstrumentRef& instrument);
    // Sends one poll.
    void Trigger();
    // Reference upkeep: an instrument that leaves the job leaves the polled set; the others follow.
    void OnInstrumentRemoved(const InstrumentRef& removed);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    void OnCollectionRemoved(const CollectionRef& removed);

    bool IsWaiting() const { return m_waiting != 0; }
    bool IsStreaming() const { return m_streaming != 0; }
    const BKWObArray<InstrumentRef>& GetInstruments() const { return m_instruments; }
    BKWList& GetList() { return m_list; }

    CString m_groupSuffix = "SyncMeas";
    CString m_targetName = "P0";
    // 0 single point, 1 stream of points.
    int m_mode = 0;
    double m_delay = 1.0;
    // 0 one group per instrument, 1 one common group.
    int m_placement = 0;
    CString m_groupName = "SyncPts";

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnTimer(UINT_PTR id) override;
    // "Done".
    void OnCancel() override;
    void OnClose() override;
    void PostNcDestroy() override;

private:
    void FillList();
    bool ValidateNames();
    void OnSelectInstruments();
    void OnApply();
    void OnMeasureNow();
    void OnBeginStop();
    void StopStreaming();
    void StoreReadings();

    LONG m_waiting = 0;
    LONG m_freshList = 1;
    DWORD m_pollTime = 0;
    BKWObArray<InstrumentRef> m_instruments;
    CButton m_startStop;
    BKWList m_list;
    LONG m_streaming = 0;
    CTDoc& m_document;
};
