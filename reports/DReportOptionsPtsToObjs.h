#pragma once
// "Points to Objects Relationship Report Options": whether a points-to-objects relationship's report
// shows its summary, one row per point, or both. Reads and writes the relationship's two flags.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class PointsToObjectsRel;

class DReportOptionsPtsToObjs : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS_PTS_TO_OBJS;
    enum Format { summary = 0, complete = 1, completeWithSummary = 2 };

    explicit DReportOptionsPtsToObjs(PointsToObjectsRel& relationship, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    PointsToObjectsRel& m_relationship;
    int m_nFormat = summary;
};
