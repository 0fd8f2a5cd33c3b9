#pragma once
// The properties of one network instrument: a point group acting as an instrument ("Point Group
// Properties") or a job instrument ("Instrument Properties"). The caller fills the members and, on
// OK, copies them back.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class TarvoInstrumentVX;

class DTarvoInstNomProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARVO_INST_NOM_PROP;

    explicit DTarvoInstNomProp(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    CString m_name;
    int m_moving = 0;
    int m_scaleFree = 0;
    double m_weightFactor = 1.0;
    int m_x = 0, m_y = 0, m_z = 0, m_rx = 0, m_ry = 0, m_rz = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};

class DTarvoInstVXProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARVO_INST_VX_PROP;

    DTarvoInstVXProp(TarvoInstrumentVX& instrument, CWnd* parent = nullptr);

    CString m_name;
    double m_weightFactor = 1.0;
    int m_moving = 0;
    int m_scale = 0;
    // 0: Cartesian XYZ of the working frame, 1: the instrument's components.
    int m_errorFunction = -1;
    double m_componentWeights[3] = {1.0, 1.0, 1.0};
    TarvoInstrumentVX& m_instrument;
    int m_x = 0, m_y = 0, m_z = 0, m_rx = 0, m_ry = 0, m_rz = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnComponentUncertainty();
};
