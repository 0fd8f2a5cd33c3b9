#pragma once
// "Tarvo Instrument Settings": moving flags, freedoms and weights of all network instruments at
// once; each command acts on the network at once.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Tarvo;

class DTarvoInstrumentSettings : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARVO_INSTRUMENT_SETTINGS;

    DTarvoInstrumentSettings(Tarvo& network, CWnd* parent = nullptr);

    Tarvo& m_network;
    int m_x = 1, m_y = 1, m_z = 1, m_rx = 1, m_ry = 1, m_rz = 1;
    int m_scale = 0;
    int m_levelZ = 1, m_levelRx = 1, m_levelRy = 1;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnResetTransforms();
    void OnCheckAll();
    void OnUncheckAll();
    void OnCheckAllButOne();
    void OnApplyToAll();
    void OnApplyToLevels();
    void OnSetWeights();
    void OnSetLevelWeights();
};
