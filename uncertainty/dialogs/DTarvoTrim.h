#pragma once
// "Tarvo Outlier Trimming": the ranking threshold and what a trim does to the outliers.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Tarvo;

class DTarvoTrim : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARVO_TRIM;

    DTarvoTrim(Tarvo& network, CWnd* parent = nullptr);

    Tarvo& m_network;
    double m_threshold = 100.0;
    // 0: individual measurements, 1: whole points.
    int m_trimKind = 0;
    // 0: weight to zero, 1: remove from the network.
    int m_trimType = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};
