#pragma once
// "Collection Properties": a collection's name, how many items of six kinds it holds, and its notes
// for editing.
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"

class Collection;

class DCollectionProperties : public CDialog
{
public:
    static constexpr UINT IDD = IDD_COLLECTION_PROPERTIES;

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
