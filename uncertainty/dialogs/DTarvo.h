#pragma once
// "Tarvo": the dialog in which the operator works one uncertainty network from start to end: its
// instruments and points, the best fit, the solutions and trims, the Monte Carlo analysis, the
// reports and the choices applied when it closes with Apply.
#include "olmarek/MonitorDuration.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "olmarek/ui/PictureButton.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"
#include "uncertainty/dialogs/TarvoLists.h"

#include <memory>

class Tarvo;

class DTarvo : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARVO;
    static constexpr UINT kMsgAutoSolve = WM_USER + 22;

    explicit DTarvo(Tarvo& network, CWnd* parent = nullptr);
    ~DTarvo() override;

    Tarvo& GetNetwork() { return m_network; }
    DTarvoInstList& GetInstrumentList() { return *m_instrumentList; }
    DTarvoPointList& GetPointList() { return *m_pointList; }

    // The Monte Carlo run's refresh: sample count, lists and a repaint.
    int RefreshProgress();
    // After scale bar weights changed: the summary line and the open Scale Bars window.
    void RefreshScaleBars();
    void FillInstrumentList();
    void FillPointList();

    // The text report (list format 0 text, 1 spreadsheet, 3 log) and the HTML report.
    void BuildTextReport(CStringArray& lines, int listFormat);
    void BuildHtmlReport(CStringArray& lines);

    std::unique_ptr<DTarvoInstList> m_instrumentList;
    std::unique_ptr<DTarvoPointList> m_pointList;
    PictureButton m_excelButton;
    PictureButton m_htmlButton;
    PictureButton m_textButton;
    CStatic m_uncertaintyLine;
    CStatic m_pointErrorLine;
    int m_makeCompositeGroup = 1;
    CString m_compositeGroupName = "Tarvo Composite";
    int m_makeUncertaintyFields = 1;
    int m_applyTransforms = 1;
    int m_sampleCount = 300;
    int m_useTimeLimit = 1;
    double m_timeLimit = 4.0;
    CString m_samplesLine;
    int m_appendToReport = 0;
    CString m_timingLine;
    CString m_analysisTimeLine;
    double m_confidenceFactor;
    CString m_confidenceText;
    ModelessDialogTracker m_scaleBarTracker;
    Tarvo& m_network;
    CButton m_trimButton;
    int m_autoSolve = 0;
    int m_planMode = 0;
    CString m_caption = "Tarvo";
    bool m_autoSolved = false;
    CStringArray m_trimmedOutliers;
    int m_deactivateZeroWeighted = 0;
    CStatic m_scaleBarText;
    CButton m_scaleBarsButton;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    // Apply: the report to the job log (and the fit reports), then OK.
    void OnApply();
    void OnBestFitOnly();
    void OnBestFitThenSolve();
    void OnSolve();
    void OnAutoSolve();
    void OnTrimOutliers();
    void OnExcludeMeasurements();
    void OnBegin();
    void OnInstrumentSettings();
    void OnInstrumentAnalysis();
    void OnScaleBars();
    void OnCovariance();
    void OnExportText();
    void OnExportExcel();
    void OnExportHtml();
    void OnEditInstrument();
    void OnEditPoint();
    LRESULT OnAutoSolveMessage(WPARAM, LPARAM);

    // Solve after the prepare step; false when that step failed.
    bool SolveNetwork();
    void ExportTextReport(const char* extension, const char* fileName, const char* filter, int listFormat,
                          const char* failure);
    void StartTimer();
    CString ElapsedText() const;
    void ShowResults();

    std::unique_ptr<MonitorDuration> m_timer;
};
