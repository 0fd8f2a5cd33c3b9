#pragma once
// "Vector Tolerance": the high and low limit with their switches for X, Y, Z and the magnitude.
#include "document/LimitValues.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DVectorTolerance : public CDialog
{
public:
    static constexpr UINT IDD = IDD_VECTOR_TOLERANCE;

    DVectorTolerance();

    // X, Y, Z, magnitude.
    LimitValues m_rows[4];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // Applies the change to every row with the values on screen, then shows the rows again.
    template <class Change> void ChangeAll(Change change);
    void OnEnableAll();
    void OnDisableAll();
    // The X row's limit becomes every row's.
    void OnSetAllHigh();
    void OnSetAllLow();
    // Every low limit becomes minus its row's high limit.
    void OnSetAllPlusMinus();
};
