#include "instruments/dialogs/DAutoMeasProxTriggerProp.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration proximityPropertiesDialog([] {
    return platform::DialogTemplate(DAutoMeasProxTriggerProp::IDD, "Auto Measure Proximity Trigger Properties",
                                    CRect(0, 0, 250, 230))
        .Group("Group to contain measurements")
        .Edit(IDC_PROXP_GROUP)
        .EndGroup()
        .Group("Vector Group to hold results while measuring")
        .Check(IDC_PROXP_MAKE_VECTORS, "Make Vectors while measuring")
        .Static(-1, "Vector Group:")
        .Edit(IDC_PROXP_VECTOR_GROUP)
        .EndGroup()
        .Group("Options:")
        .Check(IDC_PROXP_PROJECT, "Project results to nominal vector")
        .EndGroup()
        .Group("Trigger Parameters")
        .Static(-1, "Point distance threshold:")
        .Edit(IDC_PROXP_POINT_THRESHOLD)
        .Static(-1, "Vector axis threshold:")
        .Edit(IDC_PROXP_AXIS_THRESHOLD)
        .EndGroup()
        .Group("Drive tone (warbler)")
        .Static(-1, "Tone ramp start zone:")
        .Edit(IDC_PROXP_RAMP_ZONE)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DAutoMeasProxTriggerProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_projectButton.EnableWindow(m_vectorNominals != 0);
    return TRUE;
}

void DAutoMeasProxTriggerProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextString(dx, IDC_PROXP_GROUP, m_groupName);
    DDX_Check(dx, IDC_PROXP_MAKE_VECTORS, m_makeVectors);
    DDX_TextString(dx, IDC_PROXP_VECTOR_GROUP, m_vectorGroupName);
    DDX_Control(dx, IDC_PROXP_PROJECT, m_projectButton);
    DDX_Check(dx, IDC_PROXP_PROJECT, m_project);
    DDX_TextDouble(dx, IDC_PROXP_POINT_THRESHOLD, m_pointThreshold);
    DDX_TextDouble(dx, IDC_PROXP_AXIS_THRESHOLD, m_axisThreshold);
    DDX_TextDouble(dx, IDC_PROXP_RAMP_ZONE, m_rampZone);
}
