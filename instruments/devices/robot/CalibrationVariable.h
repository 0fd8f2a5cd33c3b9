#pragma once
// One parameter of a robot calibration (a pose component of the base or tool, a link parameter, a
// deflection value) and the set of them that one entity of the chain publishes.
#include "olmarek/BKWObArray.h"
#include "platform/core/CObject.h"

class CalibrationVariable : public CObject
{
    DECLARE_SERIAL(CalibrationVariable)
public:
    // Kinds: 1-3 translation x, y, z; 4-6 rotation angles; 100 alpha, 101 A, 102 D, 103 theta offset,
    // 104 beam moment of inertia, 105 joint stiffness, 106 joint weight, 107 link weight.
    enum Kind : LONG {
        kX = 1,
        kY,
        kZ,
        kRx,
        kRy,
        kRz,
        kAlpha = 100,
        kA,
        kD,
        kThetaOffset,
        kLinkInertia,
        kJointStiffness,
        kJointWeight,
        kLinkWeight
    };

    CalibrationVariable() = default;
    CalibrationVariable(const CString& name, LONG kind, double value, double perturbation, bool length);
    CalibrationVariable(const CalibrationVariable&) = default;
    CalibrationVariable& operator=(const CalibrationVariable&) = default;

    // Version byte 0, name, value, perturbation, vary, kind, length flag, initial value, initial perturbation.
    void Serialize(CArchive& ar) override;
    // "Calibration Variable Properties"; true on OK.
    bool Edit();

    CString m_name;
    double m_value = 0.0;
    double m_initialValue = 0.0;
    double m_perturbation = 0.001;
    double m_initialPerturbation = 0.001;
    LONG m_vary = 1;
    LONG m_length = 0;
    LONG m_kind = 0;
};

class CalibrationVariableSet : public CObject
{
    DECLARE_SERIAL(CalibrationVariableSet)
public:
    CalibrationVariableSet() = default;
    CalibrationVariableSet(const CalibrationVariableSet& other)
        : CObject(), m_name(other.m_name), m_variables(other.m_variables)
    {
    }

    // Version byte 0, name, the variables as an object list.
    void Serialize(CArchive& ar) override;
    // The vary flag of every variable, or of those of the kind when kind >= 0.
    void SetVary(int flag, int kind);
    void StoreInitialValues();
    void RestoreInitialValues();
    void RestoreInitialPerturbations();
    // Constant: every perturbation is x; otherwise x times the value (0.00001 for a value of 0).
    void SetPerturbations(bool constant, double x);
    void Clear() { m_variables.DeleteAll(); }
    unsigned long GetCount() const { return m_variables.GetSize(); }
    CalibrationVariable& operator[](unsigned long i) const { return m_variables[i]; }
    void Add(CalibrationVariable* variable) { m_variables.Add(variable); }

    CString m_name;

private:
    BKWObArray<CalibrationVariable> m_variables;
};
