#pragma once
// The intrinsic calibration of a robot model: the values of its parameters (base and tool placements,
// link parameters, deflection values) for which the tool points computed at recorded joint sets best
// match the same tool points measured by an instrument.
#include "instruments/devices/robot/CalibrationVariable.h"
#include "instruments/devices/robot/JointSet.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/SystemWithHookeJeeves.h"
#include "olmarek/Transform.h"
#include "tessagar/VectorNamedArray.h"

class DCalibration;
class Rob;
class RobotCalibration;

// One tool point seen at one pose.
class CalibrationJointSetToolMeas : public CObject
{
public:
    CalibrationJointSetToolMeas() = default;
    CalibrationJointSetToolMeas(const CalibrationJointSetToolMeas&) = default;
    CalibrationJointSetToolMeas& operator=(const CalibrationJointSetToolMeas&) = default;

    // computed = tool x nominal; residual = measured - computed.
    void ComputeResidual(const Transform& tool);

    LONG m_active = 1;
    CString m_name;
    Vector m_nominal;
    Vector m_measured;
    Vector m_computed;
    Vector m_residual;
};

// A calibration pose: the joint values with the tool points measured there.
class CalibrationJointSet : public JointSet
{
public:
    CalibrationJointSet() = default;
    CalibrationJointSet(const CalibrationJointSet& other)
        : JointSet(other), m_name(other.m_name), m_active(other.m_active), m_toolMeasurements(other.m_toolMeasurements)
    {
    }

    // Writes each tool measurement's nominal and measured point to the developer trace.
    void Update() override;

    CString m_name;
    LONG m_active = 1;
    BKWObArray<CalibrationJointSetToolMeas> m_toolMeasurements;
};

// The solver's view of a calibration: the varied variables are its parameters, the residuals of the
// active tool measurements of the active joint sets its equations.
class RobotCalibrationSystem : public SystemWithHookeJeeves
{
public:
    explicit RobotCalibrationSystem(RobotCalibration& calibration);

    int Update(double rms) override;
    void ComputeResiduals(double* residuals) override;
    void LoadParameters();
    void StoreParameters();

    // Set from the parallel-processing setting; the solve is the serial one either way.
    bool m_parallel = false;

private:
    RobotCalibration& m_calibration;
};

class RobotCalibration : public CObject
{
public:
    explicit RobotCalibration(Rob& robot) : m_robot(&robot) {}
    ~RobotCalibration() override = default;

    // One variable set per entity, from the robot's current values, all varied.
    void BuildVariableSets();
    // The joint set file: "name, j1, j2, ..." per line; false only when it cannot be opened.
    bool LoadJointSets(const CString& path);
    // Pairs the measurements ("<joint set>::<tool point>") with the tool reference points.
    void BuildToolMeasurements();
    // Every tool measurement's residual at its joint set.
    void ComputeResiduals();
    // Varied variables, and three equations per active tool measurement of an active joint set.
    void CountEquations(int& unknowns, int& equations) const;
    virtual void RefreshDialog();
    void Refresh();
    // Least squares (or, with directSearch, the pattern search) over the varied variables; the base
    // placement is first guessed from the joint sets when asked. False, with the reason shown, when it
    // cannot run or stops early.
    bool Run(bool guessBase, bool directSearch);
    bool GuessBase();
    bool GuessBaseFromJointSet(CalibrationJointSet& jointSet, Transform& estimate);
    bool SaveVariableSets(const CString& path);
    bool LoadVariableSets(const CString& path);
    // Each entity k takes variable set k; CInvalidArgException when there are more sets than entities.
    void ApplyVariableSets();

    Rob& GetRobot() const { return *m_robot; }
    void SetDialog(DCalibration* dialog) { m_dialog = dialog; }
    DCalibration* GetDialog() const { return m_dialog; }

    // The members, in this order.
    BKWObArray<CalibrationVariableSet> m_variableSets;
    VectorNamedArray m_toolReferencePoints;
    VectorNamedArray m_measurements;
    BKWObArray<CalibrationJointSet> m_jointSets;

private:
    Rob* m_robot;

public:
    OptimizationParameters m_optimizationParameters;

private:
    DCalibration* m_dialog = nullptr;
};
