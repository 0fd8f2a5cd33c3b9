#pragma once
// Edits the nominal, the weights and the use flag of one or more pairs of the best-fit points dialog at
// once: a value the selected pairs share is shown, one they differ in is left empty (or indeterminate) and
// is only written when the operator changes it.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DBestFitPoints;

class DBestFitPointsItem : public CDialog
{
public:
    static constexpr UINT IDD = IDD_BEST_FIT_ITEM;
    // The pairs by their index in the owner's list, in selection order.
    DBestFitPointsItem(DBestFitPoints& owner, const CDWordArray& pairs);

    // Nominal x, y, z, weights x, y, z as shown.
    CString m_texts[6];
    // 0, 1, or 2 when the pairs differ.
    int m_use = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    DBestFitPoints& m_owner;
    CDWordArray m_selected;
    CString m_shownTexts[6];
    int m_shownUse = 0;
};
