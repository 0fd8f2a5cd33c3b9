#include "instruments/devices/robot/CalibrationVariable.h"

#include "instruments/devices/robot/DRobotDialogs.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CalibrationVariable, CObject, 0)
IMPLEMENT_SERIAL(CalibrationVariableSet, CObject, 0)

CalibrationVariable::CalibrationVariable(const CString& name, LONG kind, double value, double perturbation, bool length)
    : m_name(name), m_value(value), m_initialValue(value), m_perturbation(perturbation),
      m_initialPerturbation(perturbation), m_length(length ? 1 : 0), m_kind(kind)
{
}

void CalibrationVariable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name << m_value << m_perturbation << m_vary << m_kind << m_length << m_initialValue
           << m_initialPerturbation;
    } else {
        BYTE version;
        ar >> version >> m_name >> m_value >> m_perturbation >> m_vary >> m_kind >> m_length >> m_initialValue >>
            m_initialPerturbation;
    }
}

bool CalibrationVariable::Edit()
{
    DCalibrationVariable dialog;
    dialog.m_name = m_name;
    dialog.m_vary = m_vary ? TRUE : FALSE;
    dialog.m_value = m_value;
    dialog.m_perturbation = m_perturbation;
    if (dialog.DoModal() != IDOK)
        return false;
    m_name = dialog.m_name;
    m_vary = dialog.m_vary ? 1 : 0;
    m_value = dialog.m_value;
    m_perturbation = dialog.m_perturbation;
    return true;
}

void CalibrationVariableSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
    m_variables.SerializeObArray(ar);
}

void CalibrationVariableSet::SetVary(int flag, int kind)
{
    for (unsigned long i = 0; i < m_variables.GetSize(); ++i)
        if (kind < 0 || m_variables[i].m_kind == kind)
            m_variables[i].m_vary = flag;
}

void CalibrationVariableSet::StoreInitialValues()
{
    for (unsigned long i = 0; i < m_variables.GetSize(); ++i) {
        m_variables[i].m_initialValue = m_variables[i].m_value;
        m_variables[i].m_initialPerturbation = m_variables[i].m_perturbation;
    }
}

void CalibrationVariableSet::RestoreInitialValues()
{
    for (unsigned long i = 0; i < m_variables.GetSize(); ++i)
        m_variables[i].m_value = m_variables[i].m_initialValue;
}

void CalibrationVariableSet::RestoreInitialPerturbations()
{
    for (unsigned long i = 0; i < m_variables.GetSize(); ++i)
        m_variables[i].m_perturbation = m_variables[i].m_initialPerturbation;
}

void CalibrationVariableSet::SetPerturbations(bool constant, double x)
{
    for (unsigned long i = 0; i < m_variables.GetSize(); ++i) {
        CalibrationVariable& variable = m_variables[i];
        variable.m_perturbation = constant ? x : variable.m_value == 0.0 ? 0.00001 : x * variable.m_value;
    }
}
