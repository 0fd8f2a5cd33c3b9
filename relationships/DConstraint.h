#pragma once
// "Constraint": the two limits of a constraint with the presets Nominal and None. OK refuses a high limit
// below the low one while both are on.
#include "document/settings/DTolerance.h"

class DConstraint : public DTolerance
{
public:
    static constexpr UINT IDD = IDD_CONSTRAINT;

    explicit DConstraint(CWnd* parent = nullptr);

protected:
    // The limits as plain numbers, all their digits kept.
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
};
