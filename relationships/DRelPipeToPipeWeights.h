#pragma once
// "Pipe to Pipe Realtionship Weights": the pipe relationship's cut weights and its fit weight.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DRelPipeToPipeWeights : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REL_PIPE_TO_PIPE_WEIGHTS;

    explicit DRelPipeToPipeWeights(CWnd* parent = nullptr);

    double m_overallWeight = 0.0;
    double m_axisOffset = 0.0;
    double m_axisAlignment = 0.0;
    double m_centrePull = 0.0;
    double m_materialWeight = 0.0;
    double m_staticOffset = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
