#include "instruments/dialogs/DTempCompensation.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTEMaterialList.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

#include <utility>

namespace
{
const platform::DialogRegistration tempCompensationDialog([] {
    return platform::DialogTemplate(DTempCompensation::IDD, "Scaling", CRect(0, 0, 300, 270))
        .Radio(IDC_TC_CALCULATE, "Calculate Scale Based on CTE")
        .Group("Coefficient of Thermal Expansion")
        .Static(-1, "Material:")
        .Combo(IDC_TC_MATERIAL)
        .Button(IDC_TC_EDIT_MATERIALS, "Edit")
        .Static(IDC_TC_COEFFICIENT_LABEL, "Coefficient: (1/deg F)")
        .Edit(IDC_TC_COEFFICIENT, ES_READONLY)
        .EndGroup()
        .Group("Temperature Change")
        .Static(-1, "Initial Temp")
        .Edit(IDC_TC_INITIAL_TEMP)
        .Static(IDC_TC_INITIAL_UNIT, "F")
        .Static(-1, "Final Temp")
        .Edit(IDC_TC_FINAL_TEMP)
        .Static(IDC_TC_FINAL_UNIT, "F")
        .EndGroup()
        .Group("Scale Factor")
        .Edit(IDC_TC_COMPUTED_SCALE)
        .EndGroup()
        .Radio(IDC_TC_MANUAL, "Enter Scale Manually")
        .Group("Scale Factor")
        .Edit(IDC_TC_MANUAL_SCALE)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr double kFahrenheitPerCelsius = 1.8;

// Twelve decimals for the coefficient and both scales.
void ExchangeTwelveDecimals(CDataExchange* dx, int id, double& value)
{
    RaisedDisplayPrecision twelve(12);
    DDX_TextDouble(dx, id, value);
}
} // namespace

DTempCompensation::DTempCompensation(CWnd* parent)
    : CDialog(IDD, parent), m_caption("Scaling"), m_coefficientLabel("Coefficient: (1/deg F)")
{
}

void DTempCompensation::SetManualScale(double scale)
{
    m_manualScale = scale;
    m_mode = EnterManually;
}

void DTempCompensation::SetTemperatureUnit(int unit)
{
    if (unit == m_shownUnit)
        return;
    if (unit == Fahrenheit) {
        m_initialTemperature = m_initialTemperature * kFahrenheitPerCelsius + 32.0;
        m_finalTemperature = m_finalTemperature * kFahrenheitPerCelsius + 32.0;
        m_coefficient = m_coefficient / kFahrenheitPerCelsius;
        m_coefficientLabel = "Coefficient: (1/deg F)";
        m_initialUnit = m_finalUnit = "F";
    } else {
        m_initialTemperature = (m_initialTemperature - 32.0) / kFahrenheitPerCelsius;
        m_finalTemperature = (m_finalTemperature - 32.0) / kFahrenheitPerCelsius;
        m_coefficient = m_coefficient * kFahrenheitPerCelsius;
        m_coefficientLabel = "Coefficient: (1/deg C)";
        m_initialUnit = m_finalUnit = "C";
    }
    m_shownUnit = unit;
}

BOOL DTempCompensation::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillMaterials();
    const CTEMaterialList& list = CTEMaterialList::GetApplicationList();
    if (list.m_materials.GetSize() > 0) {
        if (m_material < 0 || m_material >= int(list.m_materials.GetSize()))
            m_material = 0;
        m_coefficient = list.m_materials[m_material].m_dCoefficient;
        m_materialBox.SetCurSel(m_material);
    } else {
        m_coefficient = 1.0;
    }
    SetTemperatureUnit(m_unit);
    m_initialTemperatureText.Format("%4.1f", m_initialTemperature);
    m_finalTemperatureText.Format("%4.1f", m_finalTemperature);
    ShowValues();
    EnableForMode();
    UpdateScale();
    SetWindowText(BKWLang.Get(m_caption));
    return TRUE;
}

void DTempCompensation::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TC_MANUAL_SCALE, m_manualScaleField);
    DDX_Control(dx, IDC_TC_COMPUTED_SCALE, m_computedScaleField);
    DDX_Control(dx, IDC_TC_MATERIAL, m_materialBox);
    if (dx->m_bSaveAndValidate)
        m_mode = IsDlgButtonChecked(IDC_TC_MANUAL) == BST_CHECKED ? EnterManually : CalculateFromCTE;
    else
        CheckMode();
    ExchangeTwelveDecimals(dx, IDC_TC_COEFFICIENT, m_coefficient);
    ExchangeTwelveDecimals(dx, IDC_TC_MANUAL_SCALE, m_manualScale);
    // The computed scale is shown, never read back: its field holds fewer decimals than the factor.
    if (!dx->m_bSaveAndValidate)
        ExchangeTwelveDecimals(dx, IDC_TC_COMPUTED_SCALE, m_computedScale);
    DDX_TextDouble(dx, IDC_TC_INITIAL_TEMP, m_initialTemperature);
    DDX_TextDouble(dx, IDC_TC_FINAL_TEMP, m_finalTemperature);
    if (!dx->m_bSaveAndValidate) {
        SetDlgItemText(IDC_TC_COEFFICIENT_LABEL, BKWLang.Get(m_coefficientLabel));
        SetDlgItemText(IDC_TC_INITIAL_UNIT, m_initialUnit);
        SetDlgItemText(IDC_TC_FINAL_UNIT, m_finalUnit);
    }
}

void DTempCompensation::ShowValues()
{
    m_showing = true;
    UpdateData(FALSE);
    SetDlgItemText(IDC_TC_INITIAL_TEMP, m_initialTemperatureText);
    SetDlgItemText(IDC_TC_FINAL_TEMP, m_finalTemperatureText);
    m_showing = false;
}

void DTempCompensation::CheckMode()
{
    CheckRadioButton(IDC_TC_CALCULATE, IDC_TC_MANUAL, m_mode == EnterManually ? IDC_TC_MANUAL : IDC_TC_CALCULATE);
}

BOOL DTempCompensation::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    switch (id) {
    case IDC_TC_CALCULATE:
    case IDC_TC_MANUAL:
        if (code == BN_CLICKED) {
            CheckRadioButton(IDC_TC_CALCULATE, IDC_TC_MANUAL, int(id));
            ReadFields();
            EnableForMode();
            return TRUE;
        }
        break;
    case IDC_TC_INITIAL_TEMP:
    case IDC_TC_FINAL_TEMP:
    case IDC_TC_COEFFICIENT:
        if (code == EN_CHANGE && !m_showing) {
            UpdateScale();
            return TRUE;
        }
        break;
    case IDC_TC_MATERIAL:
        if (code == CBN_SELCHANGE) {
            OnMaterialChanged();
            return TRUE;
        }
        break;
    case IDC_TC_EDIT_MATERIALS:
        OnEditMaterials();
        return TRUE;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

bool DTempCompensation::ReadFields()
{
    m_mode = IsDlgButtonChecked(IDC_TC_MANUAL) == BST_CHECKED ? EnterManually : CalculateFromCTE;
    bool allRead = true;
    for (auto [id, value] :
         {std::pair{IDC_TC_INITIAL_TEMP, &m_initialTemperature}, std::pair{IDC_TC_FINAL_TEMP, &m_finalTemperature},
          std::pair{IDC_TC_COEFFICIENT, &m_coefficient}, std::pair{IDC_TC_MANUAL_SCALE, &m_manualScale}}) {
        CString text;
        GetDlgItemText(int(id), text);
        double number = 0.0;
        if (platform::ParseStrictDouble(text, number))
            *value = number;
        else
            allRead = false;
    }
    return allRead;
}

void DTempCompensation::UpdateScale()
{
    // While a field does not read as a number the last scale stays.
    if (!ReadFields())
        return;
    const bool fahrenheit = m_shownUnit == Fahrenheit;
    const double perFahrenheit = fahrenheit ? m_coefficient : m_coefficient / kFahrenheitPerCelsius;
    m_computedScale =
        CTEMaterial::CalculateScaleFactor(m_initialTemperature, m_finalTemperature, perFahrenheit, fahrenheit);
    CString text;
    text.Format("%lf", m_computedScale);
    m_showing = true;
    m_computedScaleField.SetWindowText(text);
    m_showing = false;
}

void DTempCompensation::EnableForMode()
{
    const BOOL manual = m_mode == EnterManually;
    m_manualScaleField.EnableWindow(manual);
    m_computedScaleField.EnableWindow(!manual);
    m_materialBox.EnableWindow(!manual);
    for (int id : {IDC_TC_COEFFICIENT, IDC_TC_INITIAL_TEMP, IDC_TC_FINAL_TEMP, IDC_TC_EDIT_MATERIALS})
        GetDlgItem(id)->EnableWindow(!manual);
}

void DTempCompensation::FillMaterials()
{
    m_materialBox.ResetContent();
    const CTEMaterialList& list = CTEMaterialList::GetApplicationList();
    for (unsigned long i = 0; i < list.m_materials.GetSize(); ++i)
        m_materialBox.AddString(list.m_materials[i].m_strName);
}

void DTempCompensation::OnMaterialChanged()
{
    ReadFields();
    const CTEMaterialList& list = CTEMaterialList::GetApplicationList();
    const int index = m_materialBox.GetCurSel();
    if (index >= 0 && index < int(list.m_materials.GetSize())) {
        m_material = index;
        m_coefficient = list.m_materials[index].m_dCoefficient;
        if (m_shownUnit == Celsius)
            m_coefficient *= kFahrenheitPerCelsius;
    }
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
    UpdateScale();
}

void DTempCompensation::OnEditMaterials()
{
    CTEMaterialList& list = CTEMaterialList::GetApplicationList();
    CString chosen;
    if (m_material >= 0 && m_material < int(list.m_materials.GetSize()))
        chosen = list.m_materials[m_material].m_strName;
    list.PopEditor(list.GetFilePath(), m_shownUnit == Celsius);
    FillMaterials();
    int select = 0;
    for (unsigned long i = 0; i < list.m_materials.GetSize(); ++i)
        if (StringHelper::NameCompare(list.m_materials[i].m_strName, chosen))
            select = int(i);
    m_materialBox.SetCurSel(select);
    OnMaterialChanged();
}

void DTempCompensation::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
    if (m_mode == EnterManually) {
        m_description.Format("%s: %.*f", BKWLang.Get("Manual Scale Factor entered").GetString(), 12, m_manualScale);
        return;
    }
    const CTEMaterialList& list = CTEMaterialList::GetApplicationList();
    const CString name = m_material >= 0 && m_material < int(list.m_materials.GetSize())
                             ? list.m_materials[m_material].m_strName
                             : CString();
    const char unit = m_shownUnit == Celsius ? 'C' : 'F';
    m_description.Format("%s: %s, ITemp = %lf %c, FTemp = %lf %c, Coeff = %lf, Scale = %.*f",
                         BKWLang.Get("CTE Scale Factor calculated for").GetString(), name.GetString(),
                         m_initialTemperature, unit, m_finalTemperature, unit, m_coefficient, 12, m_computedScale);
}
