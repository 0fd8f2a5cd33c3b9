#pragma once
// "VX File Import Filter": the collections of the incoming job of a merge, each with a check box.
// Accepting removes the unchecked collections from the incoming job; accepting with none checked
// ends like Cancel, since a merge of nothing is no merge.
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DVXImportFilter : public CDialog
{
public:
    static constexpr UINT IDD = IDD_VX_IMPORT_FILTER;

    explicit DVXImportFilter(CTDoc* incoming, CWnd* parent = nullptr);

    FancyList& GetCollectionList() { return m_collections; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void CheckAll(bool checked);

    CTDoc* m_pIncoming; // not owned
    FancyList m_collections;
};
