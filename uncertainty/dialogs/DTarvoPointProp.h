#pragma once
// "Point Properties": one network point's observations with their residuals and rankings, its
// position and error statistics, and its overall weight. The caller fills the members and, on OK,
// copies the weight back; a weight typed into the observation list counts at once.
#include "platform/ui/CDialog.h"
#include "res/resource.h"
#include "uncertainty/dialogs/TarvoLists.h"

#include <memory>

class TarvoPoint;

class DTarvoPointProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_TARVO_POINT_PROP;

    DTarvoPointProp(TarvoPoint& point, CWnd* parent = nullptr);
    ~DTarvoPointProp() override;

    TarvoPoint& GetPoint() { return m_point; }
    DTarvoPointPropFancyList& GetObservationList() { return *m_observationList; }
    void FillObservationList();

    CString m_name;
    double m_weight = 1.0;
    CString m_positionText;
    CString m_statisticsText;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

private:
    void OnCopySelections();

    std::unique_ptr<DTarvoPointPropFancyList> m_observationList;
    TarvoPoint& m_point;
};
