#include "app/options/DIncr.h"

#include "app/options/UnitRadios.h"
#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/OptimizationParameters.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration unitsPage([] {
    return WithUnitRadios(platform::DialogTemplate(DIncr::IDD, "Units", CRect(0, 0, 300, 260)))
        .Group("Transformation Dlg. Increments")
        .Static(-1, "Position")
        .Edit(IDC_UNITS_POSITION_STEP)
        .Static(-1, "Rotation (deg.)")
        .Edit(IDC_UNITS_ROTATION_STEP)
        .EndGroup()
        .Static(-1, "Idle counts before update")
        .Edit(IDC_UNITS_IDLE_COUNTS)
        .Button(IDC_UNITS_EDIT_WEIGHTS, "Edit Angle - Distance Weights")
        .Group("Convergance Tolerance")
        .Static(-1, "Length: (object fits)")
        .Edit(IDC_UNITS_LENGTH_TOLERANCE)
        .Static(-1, "Angular: (bundle adj.)")
        .Edit(IDC_UNITS_ANGULAR_TOLERANCE)
        .Static(-1, "Stop optimizations when the RMS of the residuals does not change by this tolerance from "
                    "one iteration to the next.")
        .EndGroup()
        .Group("Optimization Parameters")
        .Static(-1, "Length Perturbation")
        .Edit(IDC_UNITS_LENGTH_PERTURBATION)
        .Static(-1, "Angular Perturbation")
        .Edit(IDC_UNITS_ANGULAR_PERTURBATION)
        .Static(-1, "Damping")
        .Edit(IDC_UNITS_DAMPING)
        .EndGroup();
});

constexpr float kMaxIncrement = 100000.0f;
} // namespace

DIncr::DIncr() : CPropertyPage(IDD)
{
    MapCommand(IDC_UNITS_EDIT_WEIGHTS, &DIncr::OnEditWeights);
}

BOOL DIncr::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DIncr::DoDataExchange(CDataExchange* dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_Radio(dx, IDC_UNITS_METERS, m_nLengthUnit);
    DDX_Radio(dx, IDC_UNITS_FAHRENHEIT, m_nTemperatureUnit);
    DDX_TextFloat(dx, IDC_UNITS_POSITION_STEP, m_fPositionStep);
    DDV_MinMaxFloat(dx, m_fPositionStep, 0.0f, kMaxIncrement);
    DDX_TextFloat(dx, IDC_UNITS_ROTATION_STEP, m_fRotationStep);
    DDV_MinMaxFloat(dx, m_fRotationStep, 0.0f, kMaxIncrement);
    DDX_TextInt(dx, IDC_UNITS_IDLE_COUNTS, m_nIdleCounts);
    DDX_Text(dx, IDC_UNITS_LENGTH_TOLERANCE, m_strLengthTolerance);
    DDX_Text(dx, IDC_UNITS_ANGULAR_TOLERANCE, m_strAngularTolerance);
    DDX_Text(dx, IDC_UNITS_LENGTH_PERTURBATION, m_strLengthPerturbation);
    DDX_Text(dx, IDC_UNITS_ANGULAR_PERTURBATION, m_strAngularPerturbation);
    DDX_TextDouble(dx, IDC_UNITS_DAMPING, m_dDamping);
    DDV_MinMaxDouble(dx, m_dDamping, OptimizationParameters::kMinDamping, OptimizationParameters::kMaxDamping);
}

void DIncr::OnEditWeights()
{
    if (m_pDoc)
        m_pDoc->EditOptimizationWeights();
}
