#pragma once
// "CTE Materials": the thermal-expansion materials list edited on a copy. A material is added from the
// name and coefficient fields or deleted from the list; the coefficient is shown per degree of the unit.
#include "olmarek/CTEMaterialList.h"
#include "platform/ui/CDialog.h"

class DCTEMaterialEditor : public CDialog
{
public:
    DCTEMaterialEditor(const CTEMaterialList& list, bool celsius, CWnd* parent = nullptr);

    CTEMaterialList m_list;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillList();
    void OnAdd();
    void OnDelete();
    void OnSelect();

    bool m_celsius;
};
