#pragma once
// The points-to-points best fit: nominal and actual pairs (working-frame coordinates), the accumulated
// motion that carries the actuals onto the nominals, weighted re-fits with restricted freedoms and optional
// scale, and the error statistics. Other fit commands drive it without showing its window.
#include "document/inspection/ToleranceColorZones.h"
#include "fitting/BestFitFancyList.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/ScalingTransform.h"
#include "olmarek/ui/NewColorStatic.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CToolTipCtrl.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <map>

class CTDoc;

class DBestFitPoints : public CDialog
{
public:
    static constexpr UINT IDD = IDD_BEST_FIT_POINTS;

    // One nominal/actual pair.
    class BestFitItem : public CObject
    {
    public:
        // Used in the fit and not weighted out on every axis.
        bool IsUsed() const { return m_use && !(m_weights.x == 0.0 && m_weights.y == 0.0 && m_weights.z == 0.0); }

        CString m_name;
        Vector m_nominal;
        // As paired; never changed by the fit.
        Vector m_actual;
        int m_use = 1;
        Vector m_weights{1.0, 1.0, 1.0};
        // The accumulated motion applied to the actual.
        Vector m_current;
        Vector m_delta;
        double m_magnitude = 0.0;
    };

    struct Statistics
    {
        int countX = 0, countY = 0, countZ = 0, countMagnitude = 0;
        Vector maxUsed, maxAll;
        double maxUsedMagnitude = 0.0, maxAllMagnitude = 0.0;
        Vector rmsUsed, rmsAll, stdDevUsed;
        double rmsUsedMagnitude = 0.0, rmsAllMagnitude = 0.0, stdDevUsedMagnitude = 0.0;
    };

    explicit DBestFitPoints(CTDoc& doc, CWnd* parent = nullptr);

    // One solve from the pairs; false (after the message) when the solver refuses the pairs.
    bool Refit();
    void ApplyTransformToActuals(const Transform& motion);
    void UpdateDeviations();
    void ComputeStatistics();
    // The accumulated motion in working-frame coordinates, split into its rigid part and its scale.
    void GetTransformAndScale(Transform& motion, double& scale) const;
    // The accumulated motion re-expressed about the frame (the inverse working transform gives world
    // coordinates), split the same way.
    void GetMotionInFrame(Transform& motion, double& scale, const Transform& frame) const;
    void SetRefitNeeded(bool needed);
    // Every current actual back to its actual, no motion, no scale.
    void ResetTransform();
    // Takes the controls' values, re-fits and refreshes.
    void OnRefit();
    // The caption, the results rows and a CSV row per pair (all fifteen columns) onto lines.
    void BuildReportLines(CStringArray& lines);
    // Asks for a file and writes the report lines to it; false when cancelled or not written.
    bool ExportToCSV();

    CTDoc& m_doc;
    BKWObArray<BestFitItem> m_pairs;
    ScalingTransform m_motion;
    CString m_scaleText;
    int m_scaleWasSet = 0;
    // X, Y, Z, Rx, Ry, Rz.
    int m_allow[6] = {1, 1, 1, 1, 1, 1};
    int m_allowScale = 0;
    int m_applySuccessively = 0;
    int m_decimalDigits = 4;
    double m_tolerance = 0.02;
    ToleranceColorZones m_zones;
    int m_refitPending = 0;
    int m_storeWeightsWithNominals = 0;
    int m_storeWeightsWithActuals = 0;
    int m_makeNewGroup = 0;
    CString m_newGroupName;
    Statistics m_statistics;
    int m_appendToFitReports = 0;

    // What a column of the point list shows; the column's word holds the code in its high 16 bits.
    enum ColumnCode {
        ColumnName = 0,
        ColumnNominalX = 1,
        ColumnActualX = 4,
        ColumnWeightX = 7,
        ColumnDeltaX = 10,
        ColumnMagnitude = 13,
        ColumnNone = 14,
    };
    // The point list's columns from the view and the column checks, one row per pair.
    void BuildPointList();
    // Every row's texts and check box again, in place.
    void RefreshPointRows();
    // The statistics, then the statistics and motion rows of the view.
    void FillResultsList();
    int GetColumnCode(int column) const;
    // The list hooks, by pair index or results row.
    void GetPointCellColors(int pair, int column, COLORREF& text, COLORREF& background) const;
    int GetPointToolTip(int pair, int column, CString& tip) const;
    int ComparePairs(int column, int pair1, int pair2, BOOL descending) const;
    void OnPairCheckChange(int pair, BOOL checked);
    void GetResultsCellColors(int row, int column, COLORREF& text, COLORREF& background) const;
    // The item dialog for the selected pairs; nothing when none is selected.
    void EditSelectedPairs();
    void OnAdvancedSettings();
    // Asks for a thermal or manual scale in place of the motion's own and applies it.
    void OnSetScale();
    void OnEditColorZones();
    void OnQuickTips();
    // Switches between the simple (1) and the detailed (0) view.
    void SetSimpleView(int simple);

    BestFitFancyList m_pointList{*this};
    BestFitResultsFancyList m_resultsList{*this};
    CDWordArray m_columnCodes;
    int m_showNominals = 1;
    int m_showActuals = 0;
    int m_showWeights = 0;
    int m_simpleView = 0;
    BYTE m_layoutCaptured = 0;
    int m_updating = 0;
    COLORREF m_grey = RGB(190, 190, 190);
    COLORREF m_blue = RGB(0, 0, 220);
    COLORREF m_resultsBackground = RGB(0, 0, 200);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    // "Apply Transformation": asks when a re-fit is pending, logs the report and appends it when asked.
    void OnOK() override;

private:
    void ShowRefitState();
    void RecordDesignedLayout();
    void LayOut(int width, int height);
    void ShowViewControls();
    CString PlacementKey() const;
    // The pair's value of a column's quantity.
    double ColumnValue(const BestFitItem& pair, int code) const;

    NewColorStatic m_zoneTexts[3];
    PictureButton m_refitButton, m_editButton, m_tipsButton, m_advancedButton, m_viewButton;
    // The picture buttons' captions as their tips.
    CToolTipCtrl m_buttonTips;
    std::map<int, CRect> m_designed;
};
