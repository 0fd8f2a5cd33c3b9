#pragma once
// "Collection Properties": a collection's name, how many items of six kinds it holds, and its notes
// for editing.
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CStatic.h"

class Collection;

class DCollectionProperties : public CDialog
{
public:
    static constexpr UINT IDD = 241;
    static constexpr int IDC_NAME_LINE = 5119;
    static constexpr int IDC_NOTES = 4308;
    static constexpr int IDC_COUNTS = 4587;

    explicit DCollectionProperties(Collection* collection, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    // Writes the edited notes back into the collection.
    void OnOK() override;

private:
    Collection* m_pCollection;
    CStatic m_nameLine;
    MultiLineEdit m_notes;
    CListBox m_counts;
};
