#pragma once
// "Synchronized Measurement" (master - slave): whenever the master instrument stores a measurement, the
// slave instrument's current live reading is stored at once as a measurement of the same point name in
// the master's group followed by the suffix. "Done" can locate one of the two from the common points.
#include "instruments/InstrumentRef.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class CTDoc;

class DSyncMeas : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SYNC_MEAS;

    explicit DSyncMeas(CTDoc& document);
    ~DSyncMeas() override;

    // A measurement of the instrument was stored; true when the slave's pair was stored.
    bool OnTargetMeasured(const InstrumentRef& measuring);

    InstrumentRef m_master;
    InstrumentRef m_slave;
    CString m_suffix;
    CString m_lastCollection;
    CString m_lastMasterGroup;
    CString m_lastSlaveGroup;
    BOOL m_locate = TRUE;
    // 0 locates the master, 1 the slave.
    int m_which = 0;
    CString m_masterLabel;
    CString m_slaveLabel;
    BYTE m_sameNames = 0;

    CListBox& GetPointList() { return m_points; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Done": closes, locating first when asked.
    void OnCancel() override;
    // The close box closes without locating.
    void OnClose() override;
    void PostNcDestroy() override;

private:
    CTDoc& m_document;
    CListBox m_points;
};
