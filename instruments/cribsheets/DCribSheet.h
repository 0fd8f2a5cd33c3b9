#pragma once
// "Crib Sheet Dialog": the modeless window in which the operator works through a crib sheet. It lists the
// steps with their status images, picks the instrument, sends a step to be measured or made the current
// one, edits and reorders the steps, and in learn mode appends the steps the interface program reports.
// Row i shows step i and carries i as its data; every operation keeps rows and steps in the same order.
// Remote viewers can look at it.
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CImageList.h"
#include "res/resource.h"

#include <memory>

class CribWrapper;
class DCribSheet;
class VXIPCribSheet;
class VXIPOnMeasDone;

// The steps' list: a right click opens the steps' menu.
class CribSheetFancyList : public FancyList
{
public:
    explicit CribSheetFancyList(DCribSheet& dialog) : m_dialog(dialog) {}
    void OnRClick(CPoint screenPoint, int item, int column) override;

private:
    DCribSheet& m_dialog;
};

class DCribSheet : public CDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_CRIB_SHEET;
    // Status images, in the image list's order.
    enum Image { kBlank, kClock, kMeasured, kFailed, kDone, kCurrent };

    DCribSheet(ModelessDialogTracker* tracker, CribWrapper& wrapper);
    // Unbinds the sheet's instrument.
    ~DCribSheet() override;

    // The instrument's name; "Measure" is offered with an instrument, "Select Instrument" without.
    void SetInstrumentText(const CString& text);
    // A step learnt by the interface program, appended while learn mode is on.
    void OnLearnItem(const VXIPCribSheet& packet);
    // How the step of the packet's index went.
    void OnMeasDone(const VXIPOnMeasDone& packet);

    CribSheetFancyList& GetList() { return *m_list; }
    int GetLearnMode() const { return m_learnMode; }
    // The row the steps' menu acts on (-1: none).
    void SetContextRow(int row) { m_contextRow = row; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void PostNcDestroy() override;

private:
    void FillList();
    void SetRow(int row, int item);
    void SetRowImage(int row, int image);
    void UpdateInstrumentButtons();
    bool IsItem(int index) const;
    // The step of the context row, or -1.
    int ContextItem() const;
    void SwapItems(int a, int b);
    void SetLearnMode(int on);

    void OnMeasure();
    void OnClearAllStatus();
    void OnAddNewItem();
    void OnListClick(NMHDR* header, LRESULT* result);
    void OnDeleteItem();
    void OnEditItem();
    void OnMoveUp();
    void OnMoveDown();
    void OnMoveTop();
    void OnMoveBottom();
    void OnSelectInstrument();
    void OnLearnModeClicked();

    CribWrapper& m_wrapper;
    std::unique_ptr<CribSheetFancyList> m_list;
    int m_learnMode = 0;
    int m_contextRow = -1;
    CImageList m_statusImages;
    // The width kept right of the list for the "Script" box, measured at the first layout.
    int m_scriptWidth = -1;
};
