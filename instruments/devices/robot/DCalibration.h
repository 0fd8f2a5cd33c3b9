#pragma once
// "Robot Intrinsic Calibration": every calibration variable with its vary box, value, initial value and
// perturbation; every tool measurement with its residual; the optimisations, applying the results to
// the robot and the residual export. One at a time (its tracker); it registers with its calibration,
// which refreshes it while a solve runs.
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DCalibration;
class RobotCalibration;

class DCalibration : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_ROBOT_CALIBRATION;
    enum : UINT {
        kVariables = 4587,
        kResults = 4588,
        kGuessBase = 4109,
        kStatistics = 5090,
        kCounts = 5089,
        kMacros = 4217,
        kRun = 4069,
        kDirectSearch = 4093,
        kApply = 1,
        kAddToDatabase = 820,
        kVaryAll = 4076,
        kVaryNone = 4080,
        kMacroOn = 4079,
        kMacroOff = 4081,
        kExcel = 4087,
        kSave = 4077,
        kLoad = 4078,
        kRestoreValues = 4073,
        kRestorePerturbations = 4083,
        kSetAll = 4084,
        kSetByFactor = 4085,
        kAnimate = 4082,
        kExportResiduals = 4088
    };
    static constexpr int kDecimals = 8;
    // The variable list's row data: (variable index or 0xFFFF for a set row) << 16 | set index.
    static constexpr DWORD kSetRow = 0xFFFF;

    class VariableList : public FancyList
    {
    public:
        explicit VariableList(DCalibration& dialog) : m_dialog(dialog) {}
        void OnCheckChange(int item, BOOL checked) override { m_dialog.OnVariableChecked(DWORD(item), checked); }

    private:
        DCalibration& m_dialog;
    };
    class ResultsList : public FancyList
    {
    public:
        explicit ResultsList(DCalibration& dialog) : m_dialog(dialog) {}
        void OnCheckChange(int item, BOOL checked) override { m_dialog.OnResultChecked(DWORD(item), checked); }

    private:
        DCalibration& m_dialog;
    };

    DCalibration(RobotCalibration& calibration, ModelessDialogTracker* tracker);
    ~DCalibration() override;

    void FillVariableList();
    void FillResultsList();
    void UpdateCounts();
    void EditSelectedVariable();
    void ApplyToRobot();
    // The residuals of the active tool measurements of the active joint sets, as text.
    bool WriteResiduals(const CString& path) const;

    void OnVariableChecked(DWORD data, BOOL checked);
    void OnResultChecked(DWORD data, BOOL checked);
    void OnRun();
    void OnDirectSearch();
    void OnApply();
    void OnAddToDatabase();
    void OnVaryAll();
    void OnVaryNone();
    void OnMacroOn();
    void OnMacroOff();
    void OnExcel();
    void OnSave();
    void OnLoad();
    void OnRestoreValues();
    void OnRestorePerturbations();
    void OnSetAll();
    void OnSetByFactor();
    void OnAnimate();
    void OnExportResiduals();
    void OnResultDoubleClick();

    VariableList& GetVariableList() { return m_variableList; }
    ResultsList& GetResultsList() { return m_resultsList; }

    int m_guessBase = 1;

protected:
    BOOL OnInitDialog() override;
    // A robot with fewer links than a command addresses ends that command with the reason shown.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void OnOK() override { OnApply(); }
    void PostNcDestroy() override;

private:
    void RunOptimization(bool directSearch);
    void SetMacro(int flag);
    void PoseRobotAt(unsigned long jointSet);

    RobotCalibration& m_calibration;
    VariableList m_variableList;
    ResultsList m_resultsList;
    bool m_fillingVariables = false;
    bool m_fillingResults = false;
};
