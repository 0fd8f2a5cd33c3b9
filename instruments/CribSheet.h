#pragma once
// A crib sheet of a collection: guidance shown while measuring.
#include "document/CribSheetIndex.h"
#include "document/DatabaseItem.h"

class CollectionCribSheets;

class CribSheet : public DatabaseItem
{
    DECLARE_SERIAL(CribSheet)
public:
    CribSheet() = default;
    CribSheet(const CribSheet& other) = default;
    CribSheet& operator=(const CribSheet& other) = default;
    ~CribSheet() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionCribSheets* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionCribSheets* list) { m_ownerList = list; }
    CribSheetIndex GetIndex() const { return m_index; }
    void SetIndex(const CribSheetIndex& index) { m_index = index; }

protected:
    CString m_name;
    CollectionCribSheets* m_ownerList = nullptr;
    CribSheetIndex m_index;
};
