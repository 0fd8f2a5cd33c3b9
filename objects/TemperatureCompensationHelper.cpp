#include "objects/TemperatureCompensationHelper.h"

#include "document/CTDoc.h"
#include "instruments/CTESettings.h"
#include "instruments/dialogs/DTempCompensation.h"
#include "olmarek/CTEMaterialList.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

bool TemperatureCompensationHelper::GetScaleFactor(double* factor, CString* description, CTESettings* settings)
{
    if (!RunDialog(settings))
        return false;
    *factor = m_scaleFactor;
    *description = m_description;
    return true;
}

bool TemperatureCompensationHelper::GetScaleFactorFor(const double* toCompensate, double* factor, CString* description,
                                                      CTESettings* settings)
{
    m_presetFactor = *toCompensate;
    m_preset = true;
    const bool accepted = GetScaleFactor(factor, description, settings);
    m_preset = false;
    return accepted;
}

void TemperatureCompensationHelper::GetTemperatures(double* initial, double* final) const
{
    *initial = m_initialTemperature;
    *final = m_finalTemperature;
}

bool TemperatureCompensationHelper::RunDialog(CTESettings* settings)
{
    DTempCompensation dialog(AfxGetMainWnd());
    const CTDoc* doc = GetCurrentDoc();
    const bool celsius = doc && doc->GetTemperatureCelsius();
    dialog.m_unit = celsius ? DTempCompensation::Celsius : DTempCompensation::Fahrenheit;
    CTEMaterialList& materials = CTEMaterialList::GetApplicationList();
    if (settings) {
        const int found = materials.FindMaterial(settings->m_material->m_strName);
        if (found >= 0) {
            dialog.m_material = found;
        } else if (!settings->m_material->m_strName.IsEmpty() && materials.AddMaterial(*settings->m_material)) {
            materials.SaveMaterialsToFile(materials.GetFilePath());
            dialog.m_material = int(materials.m_materials.GetSize()) - 1;
        }
        dialog.m_initialTemperature = settings->m_dInitialTemperature;
        dialog.m_finalTemperature = settings->m_dFinalTemperature;
        dialog.m_coefficient = settings->m_material->m_dCoefficient;
    }
    if (m_preset)
        dialog.SetManualScale(m_presetFactor);
    DlgFontCode::PreModalWithFont(&dialog, DTempCompensation::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    const bool manual = dialog.m_mode == DTempCompensation::EnterManually;
    if (settings && !manual) {
        const CTEMaterialList& list = CTEMaterialList::GetApplicationList();
        if (dialog.m_material >= 0 && dialog.m_material < int(list.m_materials.GetSize()))
            *settings->m_material = list.m_materials[dialog.m_material];
        const auto toFahrenheit = [celsius](double t) { return celsius ? t * 1.8 + 32.0 : t; };
        settings->m_dInitialTemperature = toFahrenheit(dialog.m_initialTemperature);
        settings->m_dFinalTemperature = toFahrenheit(dialog.m_finalTemperature);
    }
    m_initialTemperature = dialog.m_initialTemperature;
    m_finalTemperature = dialog.m_finalTemperature;
    m_coefficient = dialog.m_coefficient;
    m_fahrenheit = !celsius;
    m_scaleFactor = dialog.GetScale();
    m_description = dialog.m_description;
    m_manual = manual;
    return true;
}
