#pragma once
// "Scale-Bar Database": the page of the user-options sheet that lists the job's scale bars and adds,
// edits, deletes, exports and imports them (CSV). It edits the job's list in place.
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CPropertyPage.h"
#include "res/resource.h"

class CTDoc;

class DScaleBars : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_SCALE_BARS_PAGE;

    DScaleBars();

    CTDoc* m_pDoc = nullptr;
    // The current bar's index in the bar list.
    int m_nSelection = 0;

protected:
    BOOL OnInitDialog() override;

private:
    void FillList();
    void TakeSelection();
    bool IsBar(int index) const;
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnTypes();
    void OnExport();
    void OnImport();

    FancyList m_list;
};
