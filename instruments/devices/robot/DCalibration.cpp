#include "instruments/devices/robot/DCalibration.h"

#include "document/CTDoc.h"
#include "instruments/devices/robot/Rob.h"
#include "instruments/devices/robot/RobotCalibration.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <chrono>
#include <thread>
#include <vector>

namespace
{
const char* const kVariableFilter = "ZEZ Cal File (*.vovaro)|*.vovaro|All files|*.*||";

struct Macro {
    const char* name;
    std::vector<int> kinds;
};
const Macro kMacroEntries[] = {{"All Deflection", {104, 105, 106, 107}},
                               {"Joint K", {105}},
                               {"Link I", {104}},
                               {"Weights", {106, 107}},
                               {"All Kinematics", {100, 101, 102, 103}},
                               {"Theta Offsets", {103}},
                               {"Transforms", {1, 2, 3, 4, 5, 6}}};

const platform::DialogRegistration calibrationDialog([] {
    return platform::DialogTemplate(DCalibration::IDD, "Robot Intrinsic Calibration", CRect(0, 0, 520, 320))
        .ListView(DCalibration::kVariables)
        .ListView(DCalibration::kResults)
        .Check(DCalibration::kGuessBase, "Guess Base Location (required for first run)")
        .Static(DCalibration::kStatistics, "")
        .Static(DCalibration::kCounts, "")
        .Combo(DCalibration::kMacros)
        .Button(DCalibration::kMacroOn, "On")
        .Button(DCalibration::kMacroOff, "Off")
        .Button(DCalibration::kRun, "Run Optimization")
        .Button(DCalibration::kDirectSearch, "Run Direct Search Optimization")
        .Button(DCalibration::kApply, "Apply to Robot")
        .Button(DCalibration::kAddToDatabase, "Add to Calibration Database")
        .Button(DCalibration::kVaryAll, "Vary All")
        .Button(DCalibration::kVaryNone, "Vary None")
        .Button(DCalibration::kExcel, "Excel Export")
        .Group("Variable Set File")
        .Button(DCalibration::kSave, "Save")
        .Button(DCalibration::kLoad, "Load")
        .EndGroup()
        .Button(DCalibration::kRestoreValues, "Restore Initial Values")
        .Group("Perturbations")
        .Button(DCalibration::kRestorePerturbations, "Restore Initial Values")
        .Button(DCalibration::kSetAll, "Set All")
        .Button(DCalibration::kSetByFactor, "Set all using factor")
        .EndGroup()
        .Button(DCalibration::kAnimate, "Animate Cal Positions")
        .Button(DCalibration::kExportResiduals, "Excel Export: Residual Errors")
        .Button(IDCANCEL, "Done");
});
} // namespace

DCalibration::DCalibration(RobotCalibration& calibration, ModelessDialogTracker* tracker)
    : CDialog(IDD, nullptr), ModelessDialogHelper(tracker, this), m_calibration(calibration), m_variableList(*this),
      m_resultsList(*this)
{
    m_calibration.SetDialog(this);
    MapCommand(kRun, &DCalibration::OnRun);
    MapCommand(kDirectSearch, &DCalibration::OnDirectSearch);
    MapCommand(kAddToDatabase, &DCalibration::OnAddToDatabase);
    MapCommand(kVaryAll, &DCalibration::OnVaryAll);
    MapCommand(kVaryNone, &DCalibration::OnVaryNone);
    MapCommand(kMacroOn, &DCalibration::OnMacroOn);
    MapCommand(kMacroOff, &DCalibration::OnMacroOff);
    MapCommand(kExcel, &DCalibration::OnExcel);
    MapCommand(kSave, &DCalibration::OnSave);
    MapCommand(kLoad, &DCalibration::OnLoad);
    MapCommand(kRestoreValues, &DCalibration::OnRestoreValues);
    MapCommand(kRestorePerturbations, &DCalibration::OnRestorePerturbations);
    MapCommand(kSetAll, &DCalibration::OnSetAll);
    MapCommand(kSetByFactor, &DCalibration::OnSetByFactor);
    MapCommand(kAnimate, &DCalibration::OnAnimate);
    MapCommand(kExportResiduals, &DCalibration::OnExportResiduals);
    MapNotify(NM_DBLCLK, kVariables, [this](NMHDR*, LRESULT*) { EditSelectedVariable(); });
    MapNotify(NM_RCLICK, kVariables, [this](NMHDR*, LRESULT*) { EditSelectedVariable(); });
    MapNotify(NM_DBLCLK, kResults, [this](NMHDR*, LRESULT*) { OnResultDoubleClick(); });
}

DCalibration::~DCalibration()
{
    if (m_calibration.GetDialog() == this)
        m_calibration.SetDialog(nullptr);
}

void DCalibration::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kVariables, m_variableList);
    DDX_Control(dx, kResults, m_resultsList);
    DDX_Check(dx, kGuessBase, m_guessBase);
}

BOOL DCalibration::OnInitDialog()
{
    m_calibration.BuildVariableSets();
    CDialog::OnInitDialog();
    m_variableList.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    m_variableList.InsertColumn(0, BKWLang.Get("Parameter"), LVCFMT_LEFT);
    m_variableList.InsertColumn(1, BKWLang.Get("Value"), LVCFMT_RIGHT);
    m_variableList.InsertColumn(2, BKWLang.Get("Initial"), LVCFMT_RIGHT);
    m_variableList.InsertColumn(3, BKWLang.Get("Perturbation"), LVCFMT_RIGHT);
    FillVariableList();
    for (int column = 0; column < 4; ++column)
        m_variableList.SetColumnWidth(column, LVSCW_AUTOSIZE);
    m_resultsList.SetExtendedStyle(LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES |
                                   LVS_EX_INFOTIP);
    m_resultsList.InsertColumn(0, BKWLang.Get("Joint Set"), LVCFMT_LEFT, 200);
    m_resultsList.InsertColumn(1, BKWLang.Get("Point"), LVCFMT_RIGHT, 100);
    m_resultsList.InsertColumn(2, BKWLang.Get("Error"), LVCFMT_RIGHT, 100);
    if (auto* macros = static_cast<CComboBox*>(GetDlgItem(kMacros))) {
        macros->ResetContent();
        for (const Macro& macro : kMacroEntries)
            macros->AddString(BKWLang.Get(macro.name));
        macros->SetCurSel(0);
    }
    BKWLang.Translate(this);
    try {
        m_calibration.Refresh();
    } catch (const CInvalidArgException& error) {
        AfxMessageBox(error.GetErrorMessage());
    }
    FillResultsList();
    UpdateData(FALSE);
    return TRUE;
}

BOOL DCalibration::OnCommand(WPARAM wParam, LPARAM lParam)
{
    try {
        return CDialog::OnCommand(wParam, lParam);
    } catch (const CInvalidArgException& error) {
        AfxMessageBox(error.GetErrorMessage());
        return TRUE;
    }
}

void DCalibration::FillVariableList()
{
    if (!m_variableList.GetSafeHwnd())
        return;
    m_variableList.SetRedraw(FALSE);
    m_variableList.DeleteAllItems();
    m_fillingVariables = true;
    int row = 0;
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s) {
        const CalibrationVariableSet& set = m_calibration.m_variableSets[s];
        m_variableList.InsertItem(row, set.m_name);
        m_variableList.SetItemData(row, (kSetRow << 16) | DWORD(s));
        m_variableList.SetCheck(row, FALSE);
        ++row;
        for (unsigned long v = 0; v < set.GetCount(); ++v, ++row) {
            const CalibrationVariable& variable = set[v];
            CString text;
            text.Format("        %s", variable.m_name.GetString());
            m_variableList.InsertItem(row, text);
            m_variableList.SetItemData(row, (DWORD(v) << 16) | DWORD(s));
            m_variableList.SetCheck(row, variable.m_vary ? TRUE : FALSE);
            const double values[] = {variable.m_value, variable.m_initialValue, variable.m_perturbation};
            for (int k = 0; k < 3; ++k) {
                text.Format("%.*f", kDecimals, values[k]);
                m_variableList.SetItemText(row, k + 1, text);
            }
        }
    }
    m_fillingVariables = false;
    m_variableList.SetRedraw(TRUE);
    UpdateCounts();
}

void DCalibration::FillResultsList()
{
    if (!m_resultsList.GetSafeHwnd())
        return;
    m_resultsList.SetRedraw(FALSE);
    m_resultsList.DeleteAllItems();
    m_fillingResults = true;
    DoubleArray lengths;
    int row = 0;
    for (unsigned long j = 0; j < m_calibration.m_jointSets.GetSize(); ++j) {
        const CalibrationJointSet& jointSet = m_calibration.m_jointSets[j];
        for (unsigned long t = 0; t < jointSet.m_toolMeasurements.GetSize(); ++t, ++row) {
            const CalibrationJointSetToolMeas& measurement = jointSet.m_toolMeasurements[t];
            m_resultsList.InsertItem(row, t == 0 ? jointSet.m_name : CString());
            m_resultsList.SetItemData(row, (DWORD(t) << 16) | DWORD(j));
            m_resultsList.SetCheck(row, measurement.m_active ? TRUE : FALSE);
            m_resultsList.SetItemText(row, 1, measurement.m_name);
            CString text;
            text.Format("%f", measurement.m_residual.Length());
            m_resultsList.SetItemText(row, 2, text);
            if (measurement.m_active)
                lengths.Add(measurement.m_residual.Length());
        }
    }
    CString statistics;
    statistics.Format("%s %.*f, %s %.*f, %s %.*f", BKWLang.Get("Average").GetString(), 4,
                      lengths.GetSize() ? lengths.Average() : 0.0, BKWLang.Get("RMS").GetString(), 4,
                      lengths.GetSize() ? lengths.RMS() : 0.0, BKWLang.Get("MAX").GetString(), 4,
                      lengths.GetSize() ? lengths.Max() : 0.0);
    SetDlgItemText(kStatistics, statistics);
    m_fillingResults = false;
    m_resultsList.SetRedraw(TRUE);
    UpdateCounts();
}

void DCalibration::UpdateCounts()
{
    int unknowns = 0, equations = 0;
    m_calibration.CountEquations(unknowns, equations);
    CString counts;
    counts.Format("%s %d %s %d", BKWLang.Get("System unknown variables:").GetString(), unknowns,
                  BKWLang.Get("Constraint equations:").GetString(), equations);
    SetDlgItemText(kCounts, counts);
}

void DCalibration::OnVariableChecked(DWORD data, BOOL checked)
{
    if (m_fillingVariables)
        return;
    const unsigned long set = data & 0xFFFF;
    const DWORD variable = data >> 16;
    if (!m_calibration.m_variableSets.IsValidIndex(set))
        return;
    CalibrationVariableSet& variables = m_calibration.m_variableSets[set];
    if (variable == kSetRow) {
        variables.SetVary(checked ? 1 : 0, -1);
        m_fillingVariables = true;
        for (unsigned long v = 0; v < variables.GetCount(); ++v) {
            const int row = m_variableList.GetItemFromRow((DWORD_PTR(v) << 16) | set);
            if (row >= 0)
                m_variableList.SetCheck(row, checked);
        }
        m_fillingVariables = false;
    } else if (variable < variables.GetCount()) {
        variables[variable].m_vary = checked ? 1 : 0;
    }
    UpdateCounts();
}

void DCalibration::OnResultChecked(DWORD data, BOOL checked)
{
    if (m_fillingResults)
        return;
    const unsigned long jointSet = data & 0xFFFF;
    const unsigned long measurement = data >> 16;
    if (m_calibration.m_jointSets.IsValidIndex(jointSet) &&
        m_calibration.m_jointSets[jointSet].m_toolMeasurements.IsValidIndex(measurement))
        m_calibration.m_jointSets[jointSet].m_toolMeasurements[measurement].m_active = checked ? 1 : 0;
    UpdateCounts();
}

void DCalibration::EditSelectedVariable()
{
    POSITION position = m_variableList.GetFirstSelectedItemPosition();
    if (!position)
        return;
    const int row = m_variableList.GetNextSelectedItem(position);
    const DWORD data = DWORD(m_variableList.GetItemData(row));
    const unsigned long set = data & 0xFFFF;
    const DWORD variable = data >> 16;
    if (variable == kSetRow) {
        AfxMessageBox(BKWLang.Get("You must select a variable."));
        return;
    }
    if (!m_calibration.m_variableSets.IsValidIndex(set) || variable >= m_calibration.m_variableSets[set].GetCount())
        return;
    if (m_calibration.m_variableSets[set][variable].Edit())
        FillVariableList();
}

void DCalibration::ApplyToRobot()
{
    m_calibration.ApplyVariableSets();
}

void DCalibration::RunOptimization(bool directSearch)
{
    UpdateData(TRUE);
    if (m_calibration.Run(m_guessBase != 0, directSearch))
        m_guessBase = 0;
    UpdateData(FALSE);
}

void DCalibration::OnRun()
{
    RunOptimization(false);
}

void DCalibration::OnDirectSearch()
{
    RunOptimization(true);
}

void DCalibration::OnApply()
{
    ApplyToRobot();
    AfxMessageBox(BKWLang.Get("Current Robot Modified."), MB_OK);
}

void DCalibration::OnAddToDatabase()
{
    ApplyToRobot();
}

void DCalibration::OnVaryAll()
{
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s)
        m_calibration.m_variableSets[s].SetVary(1, -1);
    FillVariableList();
}

void DCalibration::OnVaryNone()
{
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s)
        m_calibration.m_variableSets[s].SetVary(0, -1);
    FillVariableList();
}

void DCalibration::SetMacro(int flag)
{
    auto* macros = static_cast<CComboBox*>(GetDlgItem(kMacros));
    const int selected = macros ? macros->GetCurSel() : -1;
    if (selected < 0 || selected >= int(sizeof kMacroEntries / sizeof kMacroEntries[0]))
        return;
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s)
        for (int kind : kMacroEntries[selected].kinds)
            m_calibration.m_variableSets[s].SetVary(flag, kind);
    FillVariableList();
}

void DCalibration::OnMacroOn()
{
    SetMacro(1);
}

void DCalibration::OnMacroOff()
{
    SetMacro(0);
}

void DCalibration::OnExcel()
{
    m_calibration.GetRobot().ExportSpreadsheet();
}

void DCalibration::OnSave()
{
    CFileDialog chooser(FALSE, "vovaro", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kVariableFilter, this);
    if (chooser.DoModal() == IDOK)
        m_calibration.SaveVariableSets(chooser.GetPathName());
}

void DCalibration::OnLoad()
{
    CFileDialog chooser(TRUE, "vovaro", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kVariableFilter, this);
    if (chooser.DoModal() != IDOK)
        return;
    m_calibration.LoadVariableSets(chooser.GetPathName());
    FillVariableList();
}

void DCalibration::OnRestoreValues()
{
    if (AfxMessageBox(BKWLang.Get("Restore Initial Values.  Are you sure?"), MB_YESNO) != IDYES)
        return;
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s)
        m_calibration.m_variableSets[s].RestoreInitialValues();
    FillVariableList();
}

void DCalibration::OnRestorePerturbations()
{
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s)
        m_calibration.m_variableSets[s].RestoreInitialPerturbations();
    FillVariableList();
}

void DCalibration::OnSetAll()
{
    double value = 0.001;
    if (!AskUser(BKWLang.Get("Perturbation value for all variables"), value))
        return;
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s)
        m_calibration.m_variableSets[s].SetPerturbations(true, value);
    FillVariableList();
}

void DCalibration::OnSetByFactor()
{
    double factor = 0.001;
    if (!AskUser(BKWLang.Get("Perturbation factor (factor*value=perturb)"), factor))
        return;
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s)
        m_calibration.m_variableSets[s].SetPerturbations(false, factor);
    FillVariableList();
}

void DCalibration::PoseRobotAt(unsigned long jointSet)
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !m_calibration.m_jointSets.IsValidIndex(jointSet))
        return;
    Rob& robot = document->GetRobotWrapper().GetRobot();
    robot.SetJoints(m_calibration.m_jointSets[jointSet]);
    robot.ForwardKinematics();
    document->UpdateView();
}

void DCalibration::OnResultDoubleClick()
{
    POSITION position = m_resultsList.GetFirstSelectedItemPosition();
    if (!position)
        return;
    const int row = m_resultsList.GetNextSelectedItem(position);
    try {
        PoseRobotAt(DWORD(m_resultsList.GetItemData(row)) & 0xFFFF);
    } catch (const CInvalidArgException& error) {
        AfxMessageBox(error.GetErrorMessage());
    }
}

void DCalibration::OnAnimate()
{
    double delay = 0.5;
    if (!AskUser(BKWLang.Get("Delay between positions?"), delay))
        return;
    BKWProgress progress(BKWLang.Get("Animating calibration positions."));
    const unsigned long count = m_calibration.m_jointSets.GetSize();
    for (unsigned long i = 0; i < count && !StopNow; ++i) {
        const int row = m_resultsList.GetItemFromRow(DWORD_PTR(i));
        if (row >= 0)
            m_resultsList.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        ProcessWaitingMessages();
        PoseRobotAt(i);
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(delay);
        while (std::chrono::steady_clock::now() < until && !StopNow) {
            ProcessWaitingMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        progress.Update(long(i), long(count > 1 ? count - 1 : 1));
    }
}

bool DCalibration::WriteResiduals(const CString& path) const
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return false;
    file.WriteString("Name\tError\n");
    CString line;
    auto forEach = [this](auto&& write) {
        for (unsigned long j = 0; j < m_calibration.m_jointSets.GetSize(); ++j) {
            const CalibrationJointSet& jointSet = m_calibration.m_jointSets[j];
            if (!jointSet.m_active)
                continue;
            for (unsigned long t = 0; t < jointSet.m_toolMeasurements.GetSize(); ++t)
                if (jointSet.m_toolMeasurements[t].m_active)
                    write(jointSet, jointSet.m_toolMeasurements[t]);
        }
    };
    forEach([&](const CalibrationJointSet& jointSet, const CalibrationJointSetToolMeas& m) {
        line.Format("%s::%s\t%f\n", jointSet.m_name.GetString(), m.m_name.GetString(), m.m_residual.Length());
        file.WriteString(line);
    });
    file.WriteString("\nName\tError Components\n");
    forEach([&](const CalibrationJointSet& jointSet, const CalibrationJointSetToolMeas& m) {
        const double components[] = {m.m_residual.x, m.m_residual.y, m.m_residual.z};
        const char* formats[] = {"%s::%s.x\t%f\n", "%s::%s.y\t%f\n", "%s::%s.z\t%f\n"};
        for (int k = 0; k < 3; ++k) {
            line.Format(formats[k], jointSet.m_name.GetString(), m.m_name.GetString(), components[k]);
            file.WriteString(line);
        }
    });
    file.Close();
    return true;
}

void DCalibration::OnExportResiduals()
{
    CFileDialog chooser(FALSE, "xls", "cal residuals.xls", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                        "Residuals (*.xls)|*.xls|All files|*.*||", this);
    const CString title = BKWLang.Get("Calibration Residual Error");
    chooser.m_ofn.lpstrTitle = title.GetString();
    if (chooser.DoModal() != IDOK)
        return;
    if (!WriteResiduals(chooser.GetPathName())) {
        AfxMessageBox(BKWLang.Get("Unable to open file."));
        return;
    }
    platform::ShellOpen(static_cast<const char*>(chooser.GetPathName()));
}

void DCalibration::OnCancel()
{
    DestroyWindow();
}

void DCalibration::PostNcDestroy()
{
    delete this;
}
