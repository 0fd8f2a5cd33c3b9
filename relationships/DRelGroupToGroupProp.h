#pragma once
// "Group to Group Relationship": the switch of the relationship's automatic vector group and its
// report options, which change at once.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class GroupToGroupRel;

class DRelGroupToGroupProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_GROUP_TO_GROUP_PROPERTIES;

    explicit DRelGroupToGroupProp(GroupToGroupRel& relationship, CWnd* parent = nullptr);

    // "Update a vector group with relationship".
    int m_autoVectors = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
