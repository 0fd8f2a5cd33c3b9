#pragma once
// "Points to Objects Relationship": the relationship's name, buttons that edit its settings at
// once (projection, tolerance, report options, fit weight, constraints, sub-sampling, outlier
// rejection) and the switch of its automatic vector group. OK takes the name; the edits made
// through the buttons stay also after Cancel.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class PointsToObjectsRel;

class DPtsToObjsProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PTS_TO_OBJS_PROPERTIES;

    explicit DPtsToObjsProperties(PointsToObjectsRel& relationship, CWnd* parent = nullptr);

    // "Update a vector group with relationship".
    int m_bAutoVectors = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    PointsToObjectsRel& m_relationship;
    CString m_name;
};
