#pragma once
// "Hidden-Point Bar Database": the page of the user-options sheet on which the operator adds, edits
// and deletes the job's hidden-point bars. It edits the job's list in place.
#include "platform/ui/CPropertyPage.h"
#include "res/resource.h"

class CTDoc;

class DHiddenPoint : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_HIDDEN_POINT_PAGE;

    DHiddenPoint();

    CTDoc* m_pDoc = nullptr;
    int m_nCurrentBar = 0;
    double m_dDistanceAB = 0.0;
    // 0 "Distance from B to C", 1 "Distance from A to C", -1 none.
    int m_nMeasureFrom = -1;
    double m_dDistanceToC = 0.0;
    double m_dToleranceAB = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnSelectBar();
    void OnAddBar();
    void OnDeleteBar();
    void OnApplyBar();
    bool IsCurrentBar() const;
    void ShowCurrentBar();
    void StoreCurrentBar();
    void FillBarList();
};
