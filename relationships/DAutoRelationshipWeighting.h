#pragma once
// "Auto Relationship Weighting Modes": how a relationship list normalises its fit weights; it opens
// on the first mode every time.
#include "fitting/RelationshipFittingIds.h"
#include "platform/ui/CDialog.h"

class DAutoRelationshipWeighting : public CDialog
{
public:
    static constexpr UINT IDD = IDD_AUTO_RELATIONSHIP_WEIGHTING;

    DAutoRelationshipWeighting() : CDialog(IDD) {}

    // 0: on equation count; 1: on equation count and tolerance width.
    int m_mode = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
