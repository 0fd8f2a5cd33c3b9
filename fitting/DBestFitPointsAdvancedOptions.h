#pragma once
// How the re-fits of the best-fit points dialog accumulate, its display precision, the storing of weights
// with the points and the nominal copy group.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DBestFitPoints;

class DBestFitPointsAdvancedOptions : public CDialog
{
public:
    static constexpr UINT IDD = IDD_BEST_FIT_ADVANCED;
    explicit DBestFitPointsAdvancedOptions(DBestFitPoints& owner);

    // 0 reset before each re-fit, 1 apply successively.
    int m_accumulation = 0;
    int m_digits = 4;
    int m_storeWeightsWithNominals = 0;
    int m_storeWeightsWithActuals = 0;
    int m_makeNewGroup = 0;
    CString m_groupName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    DBestFitPoints& m_owner;
};
