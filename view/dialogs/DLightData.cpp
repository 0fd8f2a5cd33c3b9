#include "view/dialogs/DLightData.h"

#include "document/CTDoc.h"
#include "document/display/Light.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CColorDialog.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

namespace
{
const platform::DialogRegistration lightPage([] {
    return platform::DialogTemplate(DLightData::IDD, "Light Conditions", CRect(0, 0, 300, 260))
        .Combo(IDC_LIGHT_SELECT)
        .Check(IDC_LIGHT_ON, "ON")
        .Group("Ambient")
        .Button(IDC_LIGHT_AMBIENT, "Source")
        .Static(-1, "Alpha Value")
        .Edit(IDC_LIGHT_AMBIENT_ALPHA)
        .EndGroup()
        .Group("Diffuse")
        .Button(IDC_LIGHT_DIFFUSE, "Source")
        .Static(-1, "Alpha Value")
        .Edit(IDC_LIGHT_DIFFUSE_ALPHA)
        .EndGroup()
        .Group("Specular")
        .Button(IDC_LIGHT_SPECULAR, "Source")
        .Static(-1, "Alpha Value")
        .Edit(IDC_LIGHT_SPECULAR_ALPHA)
        .EndGroup()
        .Static(-1, "Position")
        .Edit(IDC_LIGHT_POSITION_X)
        .Edit(IDC_LIGHT_POSITION_Y)
        .Edit(IDC_LIGHT_POSITION_Z)
        .Group("Spotlight")
        .Static(-1, "Direction")
        .Edit(IDC_LIGHT_DIRECTION_X)
        .Edit(IDC_LIGHT_DIRECTION_Y)
        .Edit(IDC_LIGHT_DIRECTION_Z)
        .Static(-1, "Exponent")
        .Edit(IDC_LIGHT_EXPONENT)
        .Static(-1, "Cutoff")
        .Edit(IDC_LIGHT_CUTOFF)
        .EndGroup()
        .Group("Attenuation")
        .Static(-1, "Constant")
        .Edit(IDC_LIGHT_CONSTANT)
        .Static(-1, "Linear")
        .Edit(IDC_LIGHT_LINEAR)
        .Static(-1, "Quadratic")
        .Edit(IDC_LIGHT_QUADRATIC)
        .EndGroup()
        .Button(IDOK, "Apply Now");
});
} // namespace

DLightData::DLightData() : CPropertyPage(IDD)
{
    MapCommand(IDOK, &DLightData::OnApplyNow);
    MapControl(CBN_SELCHANGE, IDC_LIGHT_SELECT, &DLightData::OnSelectLight);
    MapCommand(IDC_LIGHT_AMBIENT, [this] { ChooseColor(m_ambient); });
    MapCommand(IDC_LIGHT_DIFFUSE, [this] { ChooseColor(m_diffuse); });
    MapCommand(IDC_LIGHT_SPECULAR, [this] { ChooseColor(m_specular); });
}

BOOL DLightData::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    BKWLang.Translate(this);
    auto* lights = static_cast<CComboBox*>(GetDlgItem(IDC_LIGHT_SELECT));
    for (int i = 0; i < int(m_pDoc->m_lights.size()); ++i) {
        CString item;
        item.Format("%s%d", BKWLang.Get("Light"), i);
        lights->AddString(item);
    }
    lights->SetCurSel(0);
    LoadLight(0);
    return TRUE;
}

void DLightData::DoDataExchange(CDataExchange* dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_Check(dx, IDC_LIGHT_ON, m_bOn);
    DDX_Text(dx, IDC_LIGHT_AMBIENT_ALPHA, m_ambientAlpha);
    DDX_Text(dx, IDC_LIGHT_DIFFUSE_ALPHA, m_diffuseAlpha);
    DDX_Text(dx, IDC_LIGHT_SPECULAR_ALPHA, m_specularAlpha);
    DDX_Text(dx, IDC_LIGHT_POSITION_X, m_position[0]);
    DDX_Text(dx, IDC_LIGHT_POSITION_Y, m_position[1]);
    DDX_Text(dx, IDC_LIGHT_POSITION_Z, m_position[2]);
    DDX_Text(dx, IDC_LIGHT_DIRECTION_X, m_direction[0]);
    DDX_Text(dx, IDC_LIGHT_DIRECTION_Y, m_direction[1]);
    DDX_Text(dx, IDC_LIGHT_DIRECTION_Z, m_direction[2]);
    DDX_Text(dx, IDC_LIGHT_EXPONENT, m_fExponent);
    DDX_Text(dx, IDC_LIGHT_CUTOFF, m_fCutoff);
    DDX_Text(dx, IDC_LIGHT_CONSTANT, m_fConstant);
    DDX_Text(dx, IDC_LIGHT_LINEAR, m_fLinear);
    DDX_Text(dx, IDC_LIGHT_QUADRATIC, m_fQuadratic);
}

void DLightData::LoadLight(int index)
{
    const Light& light = m_pDoc->m_lights[size_t(index)];
    m_nLight = index;
    m_bOn = light.m_bOn;
    m_ambient = light.m_ambientColor;
    m_diffuse = light.m_diffuseColor;
    m_specular = light.m_specularColor;
    m_ambientAlpha = light.m_ambientAlpha;
    m_diffuseAlpha = light.m_diffuseAlpha;
    m_specularAlpha = light.m_specularAlpha;
    const Vector& position = light.m_position;
    const Vector& direction = light.m_spotDirection;
    m_position[0] = float(position.x), m_position[1] = float(position.y), m_position[2] = float(position.z);
    m_direction[0] = float(direction.x), m_direction[1] = float(direction.y), m_direction[2] = float(direction.z);
    m_fExponent = float(light.m_dSpotExponent);
    m_fCutoff = float(light.m_dSpotCutoff);
    m_fConstant = float(light.m_dConstantAttenuation);
    m_fLinear = float(light.m_dLinearAttenuation);
    m_fQuadratic = float(light.m_dQuadraticAttenuation);
    UpdateData(FALSE);
}

bool DLightData::StoreLight(int index)
{
    if (!UpdateData(TRUE))
        return false;
    Light& light = m_pDoc->m_lights[size_t(index)];
    light.m_bOn = BYTE(m_bOn != 0);
    light.m_ambientColor = m_ambient;
    light.m_diffuseColor = m_diffuse;
    light.m_specularColor = m_specular;
    light.m_ambientAlpha = m_ambientAlpha;
    light.m_diffuseAlpha = m_diffuseAlpha;
    light.m_specularAlpha = m_specularAlpha;
    light.m_position = Vector(m_position[0], m_position[1], m_position[2]);
    light.m_spotDirection = Vector(m_direction[0], m_direction[1], m_direction[2]);
    light.m_dSpotExponent = m_fExponent;
    light.m_dSpotCutoff = m_fCutoff;
    light.m_dConstantAttenuation = m_fConstant;
    light.m_dLinearAttenuation = m_fLinear;
    light.m_dQuadraticAttenuation = m_fQuadratic;
    m_pDoc->UpdateView();
    return true;
}

void DLightData::OnApplyNow()
{
    StoreLight(m_nLight);
}

void DLightData::OnSelectLight()
{
    auto* lights = static_cast<CComboBox*>(GetDlgItem(IDC_LIGHT_SELECT));
    if (!StoreLight(m_nLight)) {
        lights->SetCurSel(m_nLight);
        return;
    }
    LoadLight(lights->GetCurSel());
}

void DLightData::ChooseColor(COLORREF& color)
{
    CColorDialog dialog(color, CC_FULLOPEN, this);
    if (dialog.DoModal() == IDOK)
        color = dialog.GetColor();
}
