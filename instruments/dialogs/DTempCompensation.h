#pragma once
// "Scaling": a scale factor computed from a material's thermal expansion between two temperatures, or
// typed in by hand, with a one-line description of how it came about.
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "res/resource.h"

class DTempCompensation : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TEMP_COMPENSATION;
    enum Unit { Fahrenheit = 0, Celsius = 1 };
    enum Mode { CalculateFromCTE = 0, EnterManually = 1 };

    explicit DTempCompensation(CWnd* parent = nullptr);

    // Stores the value and selects "Enter Scale Manually".
    void SetManualScale(double scale);
    // The manual scale in manual mode, else the computed one.
    double GetScale() const { return m_mode == EnterManually ? m_manualScale : m_computedScale; }
    // Converts the shown temperatures and coefficient; nothing when the unit is shown already.
    void SetTemperatureUnit(int unit);

    // The dialog's fields.
    CEdit m_manualScaleField;
    CEdit m_computedScaleField;
    CComboBox m_materialBox;
    // Set before the run: index, temperatures in degrees Fahrenheit, coefficient per degree Fahrenheit and
    // the unit to show. Read after OK: everything in the shown unit, and the description.
    int m_material = 0;
    double m_coefficient = 0.0;
    double m_initialTemperature = 68.0;
    double m_finalTemperature = 68.0;
    int m_unit = Fahrenheit;
    int m_mode = CalculateFromCTE;
    double m_manualScale = 1.0;
    double m_computedScale = 1.0;
    // Both temperatures as the dialog opened with them ("%4.1f").
    CString m_initialTemperatureText;
    CString m_finalTemperatureText;
    CString m_description;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    // Reads the mode and every field that holds a number, without messages; false when one does not.
    bool ReadFields();
    void UpdateScale();
    void EnableForMode();
    void OnMaterialChanged();
    void OnEditMaterials();
    void FillMaterials();
    // Shows the values, the temperatures as their texts, without reacting to the edits' change notices.
    void ShowValues();
    // The two radio buttons stand apart, each over its own group: one of them is checked.
    void CheckMode();

    CString m_caption;
    CString m_coefficientLabel;
    CString m_initialUnit = "F";
    CString m_finalUnit = "F";
    int m_shownUnit = Fahrenheit;
    bool m_showing = false;
};
