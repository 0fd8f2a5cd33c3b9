#pragma once
// "Vector Constraints": the high and low limit with their switches for X, Y, Z and the magnitude.
#include "document/LimitValues.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DVectorConstraints : public CDialog
{
public:
    static constexpr UINT IDD = IDD_VECTOR_CONSTRAINTS;

    DVectorConstraints();

    // X, Y, Z, magnitude.
    LimitValues m_rows[4];
    // The entry of a row's field: 0 high switch, 1 high limit, 2 low switch, 3 low limit.
    static int LimitId(int row, int field) { return int(IDC_VC_FIRST_LIMIT) + 4 * row + field; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
