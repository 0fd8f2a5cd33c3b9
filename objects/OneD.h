#pragma once
// A 1-D data set of a collection: named values with notes.
#include "document/DatabaseItem.h"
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

private:
    CString m_name;
    BKWObArray<OneDItem> m_items;
    CStringArray m_notes;
};
