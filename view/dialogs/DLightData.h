#pragma once
// "Light Conditions": the page of the user-options sheet that edits the job's eight lights. The
// page holds the chosen light's values; "Apply Now" and choosing another light store them into
// the light (a field that does not read keeps the light as it was), closing the sheet does not.
#include "platform/ui/CPropertyPage.h"
#include "res/resource.h"

class CTDoc;
class Light;

class DLightData : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_LIGHT_DATA;

    DLightData();

    CTDoc* m_pDoc = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void LoadLight(int index);
    bool StoreLight(int index);
    void OnApplyNow();
    void OnSelectLight();
    void ChooseColor(COLORREF& color);

    int m_nLight = 0;
    int m_bOn = 0;
    COLORREF m_ambient = 0, m_diffuse = 0, m_specular = 0;
    BYTE m_ambientAlpha = 0, m_diffuseAlpha = 0, m_specularAlpha = 0;
    float m_position[3] = {};
    float m_direction[3] = {};
    float m_fExponent = 0.0f, m_fCutoff = 0.0f;
    float m_fConstant = 0.0f, m_fLinear = 0.0f, m_fQuadratic = 0.0f;
};
