#pragma once
// "Multi-Measure": measures the nominal vectors of a vector group point by point and writes the
// deviations into a results vector group. Modeless; the document holds the open one; it deletes
// itself when its window is gone.
#include "document/database/BlobRef.h"
#include "instruments/InstrumentRef.h"
#include "objects/GVector.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class Collection;
class CTDoc;
class TargetRef;
class VectorContainer;

class DMultiMeasure : public CDialog
{
public:
    static constexpr UINT IDD = IDD_MULTI_MEASURE;
    static constexpr LONG kResultKind = 33;
    // Posted to itself when it opens: outside manual plan runs the run starts.
    static constexpr UINT kMsgStart = WM_USER + 22;
    // Posted to itself after a result of an automatic run: the next point is measured.
    static constexpr UINT kMsgContinue = WM_USER + 56;

    // What the opener hands over before the window is created.
    struct Settings {
        BlobRef vectorGroup;
        InstrumentRef instrument;
        CString resultPointGroup;  // the results name
        CString resultVectorGroup; // the results name with "_Vec"
        bool actualToNominal = true;
        bool projectOntoNormal = false;
        double skipAngle = 90.0; // degrees between the nominal vector and the laser
        double upperLimit = 0.0;
        double lowerLimit = 0.0;
        int stepIndex = -1;
        Collection* collection = nullptr; // null: the active collection
    };

    // One nominal vector and what its measurement gave.
    struct MMItem {
        enum Status { none = 0, measured = 1, failed = 2, skipped = 3 };
        enum Tolerance { ok = 0, outPlus = 1, outMinus = 2 };
        std::unique_ptr<GVector> nominal;
        int status = none;
        int tolerance = ok;
        bool hasValue = false;
        double error = 0.0; // signed, job length unit
    };

    // The point list: cell colours by status and tolerance, sorting by the item's values.
    class MMList : public FancyList
    {
    public:
        explicit MMList(const std::vector<MMItem>& items) : m_items(items) {}
        int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
        int SortCompareOperator(int column, int item1, int item2, BOOL descending) override;

    private:
        const std::vector<MMItem>& m_items;
    };

    DMultiMeasure(CTDoc& document, const Settings& settings);

    // Notices from the instrument.
    void OnTargetMeasured(const TargetRef& point);
    void OnMeasurementFailed();

    // OUT + above a nonzero upper limit, else OUT - below a nonzero lower limit, else Ok.
    static int EvaluateTolerance(double error, double upperLimit, double lowerLimit);

    const Settings& GetSettings() const { return m_settings; }
    const MPResult& GetResult() const { return m_result; }
    const std::vector<MMItem>& GetItems() const { return m_items; }
    VectorContainer* GetResultVectorGroup() const;
    bool IsAutomatic() const { return m_automatic; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // The close box and Escape: the plan hears of a failure.
    void OnCancel() override;
    void OnOK() override { OnApply(); }
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    VectorContainer* GetNominalGroup() const;
    Collection* GetResultCollection() const;
    void CreateResultVectorGroup();
    void BuildItems();
    void FillList();
    void RefreshRow(int item);
    void ShowProgress();
    int SelectedRow() const;
    // Selects this row only; a row past the last selects none.
    void SelectOnlyRow(int row);
    // Sends the request for the item of the row; false when the angle test skips it.
    bool MeasureCurrent(int row);
    void SetItemStatus(int item, int status);
    // Selects only the row below the item's row.
    void SelectBelow(int item);
    void ContinueAutomatic();
    void StopAutomatic();
    void EndAutomatic();
    void EnableRunButtons(bool running);
    void Close(LONG status);

    void OnSinglePoint();
    void OnStart();
    void OnPointAt();
    void OnApply();
    void OnReporting();
    void OnClearResults();
    void OnMakeVectorGroup();
    void OnFinished();
    LRESULT OnStartMessage(WPARAM, LPARAM);
    LRESULT OnContinueMessage(WPARAM, LPARAM);

    CTDoc& m_document;
    Settings m_settings;
    MPResult m_result;
    BlobRef m_resultVectorGroup;
    std::vector<MMItem> m_items;
    MMList m_list{m_items};
    CProgressCtrl m_progress;
    CString m_header;
    CString m_progressText;
    bool m_failureSeen = false;
    bool m_automatic = false;
    int m_currentItem = -1;
    CString m_currentName; // the target name a result must carry
    bool m_placementRestored = false;
};
