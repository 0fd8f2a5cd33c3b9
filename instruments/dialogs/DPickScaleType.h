#pragma once
// "Scale-Bar Type List": the job's scale-bar types, to pick one, add, edit or delete them. Unnamed
// types get a free "Type n" name when the list is shown.
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DPickScaleType : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PICK_SCALE_TYPE;

    explicit DPickScaleType(CTDoc& document, CWnd* parent = nullptr);

    // The chosen type's index in the type list.
    int m_nSelection = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillList();
    void TakeSelection();
    CString FreeTypeName() const;
    void OnAdd();
    void OnEdit();
    void OnDelete();

    CTDoc& m_document;
    FancyList m_list;
};
