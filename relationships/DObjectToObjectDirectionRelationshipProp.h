#pragma once
// "Object to Object Direction Relationship": the nominal angle between the two directions.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DObjectToObjectDirectionRelationshipProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DIRECTION_PROPERTIES;

    explicit DObjectToObjectDirectionRelationshipProp(CWnd* parent = nullptr);

    double m_nominalAngle = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
