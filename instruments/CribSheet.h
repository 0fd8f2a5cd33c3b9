#pragma once
// A crib sheet of a collection: the points an operator measures in order with one instrument, each step
// sent to the instrument's interface program, which reports how it went. Each sheet has a number of its
// own while the program runs (the first sheet made is 1), by which the interface program addresses it.
#include "document/database/CribSheetIndex.h"
#include "document/database/DatabaseItem.h"
#include "instruments/CribItem.h"
#include "olmarek/BKWObArray.h"

#include <memory>

class CollectionCribSheets;
class CribWrapper;

class CribSheet : public DatabaseItem
{
    DECLARE_SERIAL(CribSheet)
public:
    CribSheet();
    // A copy has the name and steps, and a number and controller of its own.
    CribSheet(const CribSheet& other);
    CribSheet& operator=(const CribSheet& other);
    ~CribSheet() override;

    // The record: version BYTE 0 (read and not compared), the name, then the steps as an object list.
    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    // "<collection>::<name>".
    CString GetFullName() const;
    LONG GetNumber() const { return m_number; }
    BKWObArray<CribItem>& GetItems() { return m_items; }
    const BKWObArray<CribItem>& GetItems() const { return m_items; }
    CribWrapper& GetWrapper() { return *m_wrapper; }
    CollectionCribSheets* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionCribSheets* list) { m_ownerList = list; }
    CribSheetIndex GetIndex() const { return m_index; }
    void SetIndex(const CribSheetIndex& index) { m_index = index; }

    void UpdateTreeLabel() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // "Properties": the sheet's window.
    void ShowProperties() override;
    // "Run": the operator picks the instrument, then the sheet's window opens bound to it.
    void ToggleShow() override;
    void Delete() override;
    void MoveToCollection() override;
    void Rename() override;
    bool IsHighlighted() override { return false; }
    // With a job tree, a node labelled with the name, last under the folder's node, made once.
    virtual void InsertTreeNode(DatabaseItem& folder);

protected:
    CString m_name;
    CollectionCribSheets* m_ownerList = nullptr;
    CribSheetIndex m_index;

private:
    LONG m_number;
    BKWObArray<CribItem> m_items;
    std::unique_ptr<CribWrapper> m_wrapper;
};
