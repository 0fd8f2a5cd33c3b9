#include "surfacing/DFilterCloudsToPlaneSettings.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CButton.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using FilterSettings = DFilterCloudsToPlaneSettings;

const platform::DialogRegistration filterCloudsToPlaneDialog([] {
    return platform::DialogTemplate(FilterSettings::IDD, "Filter Clouds to Plane", CRect(0, 0, 180, 130))
        .Group("Offset Direction")
        .Radio(FilterSettings::kBoth, "Both")
        .Radio(FilterSettings::kPositiveOnly, "Positive only")
        .Radio(FilterSettings::kNegativeOnly, "Negative only")
        .EndGroup()
        .Group("Output Type")
        .Radio(FilterSettings::kPoints, "Points")
        .Radio(FilterSettings::kCloudPoints, "Cloud Points")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

constexpr UINT kDirections[] = {FilterSettings::kBoth, FilterSettings::kPositiveOnly, FilterSettings::kNegativeOnly};
constexpr UINT kOutputs[] = {FilterSettings::kPoints, FilterSettings::kCloudPoints};

// Checks the radio of the value (1-based); a value outside the group checks none.
template <size_t N> void ShowChoice(CWnd& dialog, const UINT (&radios)[N], int value)
{
    for (size_t i = 0; i < N; ++i)
        dialog.CheckDlgButton(int(radios[i]), int(i) + 1 == value ? BST_CHECKED : BST_UNCHECKED);
}

// The first checked radio's value; the value stays when none is checked.
template <size_t N> void ReadChoice(const CWnd& dialog, const UINT (&radios)[N], int& value)
{
    for (size_t i = 0; i < N; ++i)
        if (dialog.IsDlgButtonChecked(int(radios[i])) == BST_CHECKED) {
            value = int(i) + 1;
            return;
        }
}
} // namespace

DFilterCloudsToPlaneSettings::DFilterCloudsToPlaneSettings(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DFilterCloudsToPlaneSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ShowChoice(*this, kDirections, m_offsetDirection);
    ShowChoice(*this, kOutputs, m_outputType);
    return TRUE;
}

void DFilterCloudsToPlaneSettings::OnOK()
{
    ReadChoice(*this, kDirections, m_offsetDirection);
    ReadChoice(*this, kOutputs, m_outputType);
    CDialog::OnOK();
}
