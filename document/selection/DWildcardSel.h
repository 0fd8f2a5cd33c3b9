#pragma once
// "Wildcard Selection": the name patterns of a search (collection, group or object, point) and whether
// the search inverts the selection. "*" stands for any run of characters, "?" for one.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DWildcardSel : public CDialog
{
public:
    static constexpr UINT IDD = IDD_WILDCARD_SELECTION;

    // In object mode the second pattern names objects and there is no point pattern.
    explicit DWildcardSel(bool objectMode, CWnd* parent = nullptr);

    CString m_collectionPattern = "*";
    CString m_groupPattern = "*";
    CString m_targetPattern;
    bool m_objectMode;
    int m_inverse = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
