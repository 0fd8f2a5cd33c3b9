#pragma once
// A 1-D data set of a collection: named values with notes, shown in the job tree under the
// collection's "1-D Data" folder with one node per value.
#include "document/database/DatabaseItem.h"
#include "objects/OneDItem.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/Arrays.h"

class OneD : public DatabaseItem
{
    DECLARE_SERIAL(OneD)
public:
    // Version byte 0, the name, the items with their class identity, the notes.
    void Serialize(CArchive& ar) override;

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    BKWObArray<OneDItem>& GetItems() { return m_items; }
    CStringArray& GetNoteLines() { return m_notes; }

    // "Add Entry": a new value (no name, 0.0), the tree refreshed and its properties opened.
    void AddNew() override;
    void UpdateTreeLabel() override;
    // Its node under the parent, once, then every value's under it.
    int InsertIntoTree(HTREEITEM parent) override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // "1-D Data Set" on the name and notes, then the tree refreshed.
    void ShowProperties() override;
    // Asks (and logs the question); on Yes the set leaves its collection.
    void Delete() override;

private:
    CString m_name;
    CStringArray m_notes;
    BKWObArray<OneDItem> m_items;
};
