#pragma once
// "Transform Using Multiple Instrument Updates": several instruments each follow one point attached to a
// part; whenever all have reported, a best fit of the points' nominal positions onto the readings moves
// the objects. The instruments can be queried in a loop; an instrument that reports an invalid reading
// (a broken beam) can be told where its target must be now.
#include "document/database/BlobRef.h"
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <vector>

class CTDoc;
class DSlaveObjsToMultInstUpdates;
class Instrument;
class MergeHelper;

// The modal "Settings" of the window: its three tolerances and delay.
class DSlaveObjsToMultInstUpdatesSettings : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MULTI_INSTRUMENT_SETTINGS;
    DSlaveObjsToMultInstUpdatesSettings() : CDialog(IDD) {}

    double m_fitErrorTolerance = 0.0;
    double m_timeLapseTolerance = 0.0;
    double m_delayAfterUpdate = 0.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};

class DSlaveObjsToMultInstUpdates : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_MULTI_INSTRUMENT_UPDATES;
    static constexpr UINT_PTR kQueryTimer = 500;

    // One instrument and the point it follows.
    struct Entry {
        CString pointName;
        Vector nominal;
        InstrumentRef instrument;
        Vector reading;
        LONG updated = 0;
        LONG readingInvalid = 0;
        DWORD readingTime = 0;
        Vector fitted;
        Vector residual;
        double fitError = 0.0;
        double timeLapse = 0.0;
        bool IsValid() const { return updated && !readingInvalid; }
    };

    DSlaveObjsToMultInstUpdates(CTDoc& document, ModelessDialogTracker* tracker,
                                const BKWObArray<InstrumentRef>& instruments, const BKWObArray<TargetRef>& points,
                                const BKWObArray<BlobRef>& objects);

    // A live reading of any instrument.
    void OnLiveReading(const InstrumentRef& instrument);
    // Asks every instrument for a reading.
    void QueryInstruments();
    // The best fit of the valid entries; false with fewer than three or when it cannot be solved.
    bool ComputeFit();
    // Tells the lost instruments where their targets must be; false, after telling why, when it cannot.
    bool StartRecovery();
    void FillList(bool namesOnly);
    // The highlight colour for a cell that is out of tolerance or invalid, else false.
    bool GetCellColour(int entry, int column, COLORREF& background) const;

    // Reference upkeep.
    void OnInstrumentRemoved(const InstrumentRef& removed);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    void OnCollectionRemoved(const CollectionRef& removed);
    // Collections renumbered or renamed (a job merged in): every reference is converted.
    void OnJobMerged(MergeHelper& tables);
    void OnObjectRemoved(const BlobRef& removed);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);

    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

    const std::vector<Entry>& GetEntries() const { return m_entries; }
    const Transform& GetMotion() const { return m_motion; }
    bool IsQuerying() const { return m_query != 0; }
    bool IsRecoveryPending() const { return m_recoveryPending != 0; }
    bool IsRecoveryInProgress() const { return m_recoveryInProgress != 0; }
    FancyList& GetList() { return m_list; }

    int m_query = 0;
    double m_timeLapseTolerance = 0.1;
    double m_fitErrorTolerance = 0.0;
    double m_delayAfterUpdate = 0.5;
    COLORREF m_highlight = RGB(255, 0, 0);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnTimer(UINT_PTR id) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    class EntryList : public FancyList
    {
    public:
        explicit EntryList(DSlaveObjsToMultInstUpdates& dialog) : m_dialog(dialog) {}
        int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;

    private:
        DSlaveObjsToMultInstUpdates& m_dialog;
    };

    void OnQueryInstruments();
    void OnSettings();
    void OnLeaveInPlace();
    void SetQuery(bool on);
    void Speak(const char* text) const;
    Instrument* InstrumentOf(const Entry& entry) const;
    int ValidCount() const;
    bool SendRecovery(const Entry& lost, LONG mode, const Vector points[6]);

    CTDoc& m_document;
    EntryList m_list{*this};
    BKWObArray<BlobRef> m_objects;
    std::vector<Entry> m_entries;
    Transform m_motion;
    LONG m_recoveryPending = 0;
    LONG m_recoveryInProgress = 0;
    LONG m_fitBusy = 0;
};
