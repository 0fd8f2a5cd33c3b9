#include "olmarek/ui/DColorization.h"

#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

using namespace olmarek;

namespace {

const platform::DialogRegistration colorizationDialog([] {
    return platform::DialogTemplate(IDD_COLORIZATION, "Colorization", CRect(0, 0, 300, 260))
        .Combo(IDC_COLOR_METHOD, CBS_DROPDOWNLIST,
               {"None", "Toleranced go / no-go", "Toleranced continuous", "Continuous over entire range"})
        .Group("Saturation")
        .Static(IDC_STATIC, "High:")
        .Edit(IDC_COLOR_HIGH_SATURATION)
        .Static(IDC_STATIC, "Low:")
        .Edit(IDC_COLOR_LOW_SATURATION)
        .EndGroup()
        .Group("Tolerance")
        .Static(IDC_STATIC, "High:")
        .Edit(IDC_COLOR_HIGH_TOLERANCE)
        .Static(IDC_STATIC, "Low:")
        .Edit(IDC_COLOR_LOW_TOLERANCE)
        .EndGroup()
        .Check(IDC_COLOR_MARK_OUT, "Mark values out of range")
        .Check(IDC_COLOR_AUTO_RANGE, "Set ranges from the values")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

} // namespace

DColorization::DColorization(const ColorObOpt& options, CWnd* parent)
    : CDialog(IDD_COLORIZATION, parent), m_options(options)
{
}

void DColorization::DoDataExchange(CDataExchange* dx)
{
    DDX_CBIndex(dx, IDC_COLOR_METHOD, m_options.m_nRangingMethod);
    DDX_Text(dx, IDC_COLOR_HIGH_SATURATION, m_options.m_dHighSaturation);
    DDX_Text(dx, IDC_COLOR_LOW_SATURATION, m_options.m_dLowSaturation);
    DDX_Text(dx, IDC_COLOR_HIGH_TOLERANCE, m_options.m_dHighTolerance);
    DDX_Text(dx, IDC_COLOR_LOW_TOLERANCE, m_options.m_dLowTolerance);
    DDX_Check(dx, IDC_COLOR_MARK_OUT, m_options.m_bMarkOutOfRange);
    DDX_Check(dx, IDC_COLOR_AUTO_RANGE, m_bAutoRange);
}
