#pragma once
// The build points mode: one instrument measures the points of a nominal group one after another into a
// data group. The document owns one; its "Auto Measurement Mode" window (DBuild) holds the rows and the
// options, and the instrument tells the wrapper of every measured and every failed point, which carries
// the run on to the next row.
#include "document/database/BlobRef.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/Transform.h"
#include "platform/core/CObject.h"

class Collection;
class Container;
class CTDoc;
class DBuild;
class Instrument;
class TargetRef;

class BuildWrapper : public CObject
{
    DECLARE_DYNAMIC(BuildWrapper)
public:
    explicit BuildWrapper(CTDoc& document) : m_document(document) {}
    BuildWrapper(const BuildWrapper&) = delete;
    BuildWrapper& operator=(const BuildWrapper&) = delete;

    // Version byte 0 and nothing else; the job file does not hold the wrapper.
    void Serialize(CArchive& ar) override;

    // Brings the open window to the front, or opens one on the instrument, nominal group and names set.
    void ShowDialog();
    // Asks the instrument to measure the nominal point into the data group.
    void MeasurePoint(const TargetRef& nominal);
    // 1 also when the current row holds no point.
    int MeasureCurrentRow();
    // Makes the next row to measure current; 0 (after "Done") when none is left.
    int SelectNextRow();
    void OnTargetMeasured(const TargetRef& point);
    void OnMeasurementFailed();
    // Best fit of the measured anchors onto their nominals; 1 when the instrument was moved.
    int RelocateInstrument();
    // Fills the rows' actuals from the data group; 1 when it exists.
    int RefreshGrid(bool quiet);
    // The window closes: a relocation is kept or undone as the operator says.
    void OnDialogCancel();
    // The measured flag of the nominal point's row, its state into status; -1 while the window is not shown.
    int GetRowInfo(int index, int& status) const;
    bool IsDialogVisible() const;

    Instrument* GetInstrument() const;
    Container* GetNominalGroup() const;
    const BlobRef* GetNominalGroupRef() const { return &m_nominalGroup; }
    // The named collection (made when missing), or the active one for an empty name.
    Collection* GetDataCollection() const;
    CTDoc& GetDocument() const { return m_document; }
    DBuild* GetDialog() const { return m_pDialog; }
    void SetDialog(DBuild* dialog) { m_pDialog = dialog; }

private:
    // The point group of the data collection named like the data group, or null.
    Container* FindDataGroup() const;
    // A stop request ends the run: flags cleared, next row current, run buttons enabled.
    void HonourStop();

    // The fields, in this order.
    CTDoc& m_document;

public:
    InstrumentRef m_instrument;
    BlobRef m_nominalGroup;
    int m_bRelocated = 1;
    Transform m_savedPlacement;
    CString m_strDataCollection;

private:
    DBuild* m_pDialog = nullptr;

public:
    int m_bAutoContinue = 0;
    int m_bAnchorMode = 0;
    int m_bStop = 0;
    CString m_strDataGroup = "BuildPoints";
    int m_bMeasureManually = 0;
};
