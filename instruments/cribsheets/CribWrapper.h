#pragma once
// The controller of one crib sheet: its one open window, the instrument the sheet runs with, and the plan
// step waiting for the run to end.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/ModelessDialogTracker.h"

#include <memory>

class CribItem;
class CribSheet;
class DCribSheet;
class InstrumentRef;
class VXIPCribSheet;
class VXIPOnMeasDone;

class CribWrapper
{
public:
    explicit CribWrapper(CribSheet& sheet);
    CribWrapper(const CribWrapper&) = delete;
    CribWrapper& operator=(const CribWrapper&) = delete;
    // Closes the open window.
    ~CribWrapper();

    CribSheet& GetSheet() const { return m_sheet; }
    BKWObArray<CribItem>& GetItems() const;
    // The open window, or null.
    DCribSheet* GetDialog() const;

    // Opens the sheet's window unless it is open (brought to the front when asked).
    void OpenDialog(bool bringToFront);
    // Binds the instrument; with update an open window shows its full name, or "None Specified".
    void SetInstrument(const InstrumentRef& instrument, bool update);
    void ClearInstrument(bool update);
    bool HasInstrument() const;
    const InstrumentRef& GetInstrument() const { return *m_instrument; }

    // The plan step the run reports when it ends (-1: none).
    void SetPlanStep(int step);
    int GetPlanStep() const { return int(m_planResult.GetStepIndex()); }
    // Posts the waiting step's result with the status, once.
    void PostPlanResult(LONG status);

    // The operator picks the instrument to run the sheet with.
    void BeginRun();
    // Whether the open sheet runs with the instrument and has the number (-1: any).
    bool Matches(const InstrumentRef& instrument, LONG sheetNumber) const;
    // Sends the step to the bound instrument's interface program, measured now or made its current step;
    // false without an instrument or when it cannot be sent.
    bool SendItem(const CribItem& item, int index, bool measureNow) const;

    // Packets of the bound instrument for the open window.
    void OnCribSheetPacket(const VXIPCribSheet& packet);
    void OnMeasDone(const VXIPOnMeasDone& packet);

private:
    CribSheet& m_sheet;
    MPResult m_planResult;
    ModelessDialogTracker m_tracker;
    std::unique_ptr<InstrumentRef> m_instrument;
};
