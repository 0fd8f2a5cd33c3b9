#include "instruments/devices/robot/RobotCalibration.h"

#include "document/ProgramServices.h"
#include "instruments/devices/robot/DCalibration.h"
#include "instruments/devices/robot/Rob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWSerialize.h"
#include "olmarek/PointBestFitMatrix.h"
#include "olmarek/StringHelper.h"
#include "olmarek/TransformArray.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/DebugTrace.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>
#include <vector>

namespace
{
// The variable sets as one object for the object-file service.
class VariableSetFile : public CObject
{
public:
    explicit VariableSetFile(BKWObArray<CalibrationVariableSet>& sets) : m_sets(sets) {}
    void Serialize(CArchive& ar) override { m_sets.SerializeObArray(ar); }

private:
    BKWObArray<CalibrationVariableSet>& m_sets;
};
} // namespace

void CalibrationJointSetToolMeas::ComputeResidual(const Transform& tool)
{
    m_computed = tool * m_nominal;
    m_residual = m_measured - m_computed;
}

void CalibrationJointSet::Update()
{
    for (unsigned long i = 0; i < m_toolMeasurements.GetSize(); ++i) {
        m_toolMeasurements[i].m_nominal.Debug("nominal");
        m_toolMeasurements[i].m_measured.Debug("measured");
    }
}

RobotCalibrationSystem::RobotCalibrationSystem(RobotCalibration& calibration) : m_calibration(calibration)
{
    m_tolerance = 1e-20;
}

int RobotCalibrationSystem::Update(double)
{
    m_calibration.RefreshDialog();
    return 1;
}

void RobotCalibrationSystem::LoadParameters()
{
    std::size_t next = 0;
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s) {
        const CalibrationVariableSet& set = m_calibration.m_variableSets[s];
        for (unsigned long v = 0; v < set.GetCount(); ++v)
            if (set[v].m_vary && next < m_parameters.size()) {
                m_parameters[next] = set[v].m_value;
                m_perturbations[next] = set[v].m_perturbation;
                ++next;
            }
    }
}

void RobotCalibrationSystem::StoreParameters()
{
    std::size_t next = 0;
    for (unsigned long s = 0; s < m_calibration.m_variableSets.GetSize(); ++s) {
        CalibrationVariableSet& set = m_calibration.m_variableSets[s];
        for (unsigned long v = 0; v < set.GetCount(); ++v)
            if (set[v].m_vary && next < m_parameters.size())
                set[v].m_value = m_parameters[next++];
    }
    m_calibration.ApplyVariableSets();
}

void RobotCalibrationSystem::ComputeResiduals(double* residuals)
{
    StoreParameters();
    m_calibration.ComputeResiduals();
    std::size_t r = 0;
    const std::size_t count = m_residuals.size();
    for (unsigned long j = 0; j < m_calibration.m_jointSets.GetSize(); ++j) {
        const CalibrationJointSet& jointSet = m_calibration.m_jointSets[j];
        if (!jointSet.m_active)
            continue;
        for (unsigned long t = 0; t < jointSet.m_toolMeasurements.GetSize(); ++t) {
            const CalibrationJointSetToolMeas& measurement = jointSet.m_toolMeasurements[t];
            if (!measurement.m_active || r + 3 > count)
                continue;
            residuals[r++] = measurement.m_residual.x;
            residuals[r++] = measurement.m_residual.y;
            residuals[r++] = measurement.m_residual.z;
        }
    }
}

void RobotCalibration::ApplyVariableSets()
{
    for (unsigned long k = 0; k < m_variableSets.GetSize(); ++k)
        m_robot->GetEntity(int(k))->ApplyCalibrationVariables(m_variableSets[k]);
}

void RobotCalibration::BuildVariableSets()
{
    m_variableSets.DeleteAll();
    for (int k = 0; k < m_robot->GetEntityCount(); ++k) {
        auto* set = new CalibrationVariableSet;
        m_robot->GetEntity(k)->AddCalibrationVariables(*set);
        m_variableSets.Add(set);
        set->StoreInitialValues();
    }
}

bool RobotCalibration::LoadJointSets(const CString& path)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return false;
    m_jointSets.DeleteAll();
    CString line;
    while (file.ReadString(line)) {
        CStringArray items;
        StringHelper::GetCSVItems(line, items);
        if (items.GetSize() < 2)
            continue;
        std::vector<double> values;
        for (INT_PTR i = 1; i < items.GetSize(); ++i) {
            double value = 0.0;
            if (std::sscanf(items[i].GetString(), "%lf", &value) != 1)
                break;
            values.push_back(value);
        }
        if (values.empty())
            continue;
        GenVec joints(int(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            joints[int(i)] = values[i];
        auto* jointSet = new CalibrationJointSet;
        jointSet->GetValues() = joints;
        jointSet->m_name = items[0];
        m_jointSets.Add(jointSet);
    }
    return true;
}

void RobotCalibration::BuildToolMeasurements()
{
    for (unsigned long j = 0; j < m_jointSets.GetSize(); ++j) {
        CalibrationJointSet& jointSet = m_jointSets[j];
        jointSet.m_toolMeasurements.DeleteAll();
        for (int p = 0; p < m_toolReferencePoints.GetSize(); ++p) {
            CString key;
            key.Format("%s::%s", jointSet.m_name.GetString(), m_toolReferencePoints.GetName(p).GetString());
            for (int m = 0; m < m_measurements.GetSize(); ++m) {
                if (m_measurements.GetName(m) != key)
                    continue;
                auto* measurement = new CalibrationJointSetToolMeas;
                measurement->m_name = m_toolReferencePoints.GetName(p);
                measurement->m_nominal = m_toolReferencePoints.GetAt(p);
                measurement->m_measured = m_measurements.GetAt(m);
                jointSet.m_toolMeasurements.Add(measurement);
                break;
            }
        }
    }
}

void RobotCalibration::ComputeResiduals()
{
    for (unsigned long j = 0; j < m_jointSets.GetSize(); ++j) {
        CalibrationJointSet& jointSet = m_jointSets[j];
        m_robot->SetJoints(jointSet);
        m_robot->ForwardKinematics();
        const Transform tool = m_robot->GetToolTransform();
        for (unsigned long t = 0; t < jointSet.m_toolMeasurements.GetSize(); ++t)
            jointSet.m_toolMeasurements[t].ComputeResidual(tool);
    }
    ProcessWaitingMessages();
}

void RobotCalibration::CountEquations(int& unknowns, int& equations) const
{
    unknowns = 0;
    equations = 0;
    for (unsigned long s = 0; s < m_variableSets.GetSize(); ++s)
        for (unsigned long v = 0; v < m_variableSets[s].GetCount(); ++v)
            unknowns += m_variableSets[s][v].m_vary ? 1 : 0;
    for (unsigned long j = 0; j < m_jointSets.GetSize(); ++j) {
        if (!m_jointSets[j].m_active)
            continue;
        for (unsigned long t = 0; t < m_jointSets[j].m_toolMeasurements.GetSize(); ++t)
            equations += m_jointSets[j].m_toolMeasurements[t].m_active ? 3 : 0;
    }
}

void RobotCalibration::RefreshDialog()
{
    if (m_dialog) {
        m_dialog->FillVariableList();
        m_dialog->FillResultsList();
    }
}

void RobotCalibration::Refresh()
{
    BuildToolMeasurements();
    ComputeResiduals();
    RefreshDialog();
}

bool RobotCalibration::Run(bool guessBase, bool directSearch)
{
    if (guessBase && !GuessBase())
        return false;
    m_robot->ForwardKinematics();
    int unknowns = 0, equations = 0;
    CountEquations(unknowns, equations);
    if (equations == 0) {
        AfxMessageBox(BKWLang.Get("Sorry.  There are no constraints."), MB_OK);
        return false;
    }
    if (equations < unknowns &&
        AfxMessageBox(BKWLang.Get("There are fewer constraints than unknown variables.\nContinue anyway?"), MB_YESNO) !=
            IDYES)
        return false;
    RobotCalibrationSystem system(*this);
    system.SetParameters(m_optimizationParameters, 0);
    if (const ProgramServices* program = ProgramServices::Get())
        system.m_parallel = program->IsParallelProcessingEnabled();
    if (!system.Prepare(equations, unknowns))
        return false;
    system.LoadParameters();
    const int result = directSearch ? system.SolveHookeAndJeeves() : system.Solve();
    if (result) {
        RefreshDialog();
        return true;
    }
    AfxMessageBox(BKWLang.Get("Optimization stopped prematurely."), MB_OK);
    RefreshDialog();
    return false;
}

bool RobotCalibration::GuessBase()
{
    if (m_jointSets.GetSize() == 0)
        return false;
    TransformArray estimates;
    for (unsigned long j = 0; j < m_jointSets.GetSize(); ++j) {
        Transform estimate;
        if (GuessBaseFromJointSet(m_jointSets[j], estimate))
            estimates.Add(estimate);
    }
    if (estimates.GetSize() == 0)
        return false;
    const Transform average = estimates.Average();
    average.Debug("guessed robot base");
    m_robot->SetBaseTransform(average);
    return true;
}

bool RobotCalibration::GuessBaseFromJointSet(CalibrationJointSet& jointSet, Transform& estimate)
{
    if (!jointSet.m_active)
        return false;
    PointBestFitMatrix fit(m_optimizationParameters);
    for (unsigned long t = 0; t < jointSet.m_toolMeasurements.GetSize(); ++t) {
        const CalibrationJointSetToolMeas& measurement = jointSet.m_toolMeasurements[t];
        if (measurement.m_active)
            fit.AddPoint(measurement.m_name, measurement.m_measured, measurement.m_nominal, Vector(1, 1, 1));
    }
    if (fit.GetPointCount() < 3 || !fit.Solve())
        return false;
    const Transform fitted = fit.GetTransform();
    m_robot->SetJoints(jointSet);
    m_robot->ForwardKinematics();
    estimate = fitted * m_robot->GetToolTransform().GetInverse() * m_robot->GetBaseTransform();
    return true;
}

bool RobotCalibration::SaveVariableSets(const CString& path)
{
    VariableSetFile file(m_variableSets);
    return BKWSerialize::WriteUsingSerialize(path, &file) == 1;
}

bool RobotCalibration::LoadVariableSets(const CString& path)
{
    m_variableSets.DeleteAll();
    VariableSetFile file(m_variableSets);
    return BKWSerialize::ReadUsingSerialize(path, &file) == 1;
}
