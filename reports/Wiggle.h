#pragma once
// A chart item of a collection.
#include "document/ChartIndex.h"
#include "document/DatabaseItem.h"

class CollectionCharts;

class Wiggle : public DatabaseItem
{
    DECLARE_SERIAL(Wiggle)
public:
    Wiggle() = default;
    Wiggle(const Wiggle& other) = default;
    Wiggle& operator=(const Wiggle& other) = default;
    ~Wiggle() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionCharts* GetOwner() const { return m_ownerList; }
    void SetOwner(CollectionCharts* list) { m_ownerList = list; }
    ChartIndex GetIndex() const { return m_index; }
    void SetIndex(const ChartIndex& index) { m_index = index; }

    // Closes the chart window when it is open.
    void CloseWindow();

protected:
    CString m_name;
    CollectionCharts* m_ownerList = nullptr;
    ChartIndex m_index;
};
