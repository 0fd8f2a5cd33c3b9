#pragma once
// "Degrees of Freedom" of one collection in the collection fit: six freedoms and the rotation centre.
#include "fitting/RelationshipFittingIds.h"
#include "platform/ui/CDialog.h"

class DRelFitColDOFProp : public CDialog
{
public:
    static constexpr UINT IDD = IDD_RELFIT_COLLECTION_DOF;

    DRelFitColDOFProp();

    CString m_caption;
    int m_allow[6] = {0, 0, 0, 0, 0, 0};
    // 0 about the working frame's origin, 1 about the centroid.
    int m_aboutCentroid = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnRotationClicked();
};
