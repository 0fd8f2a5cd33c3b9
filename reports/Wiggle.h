#pragma once
// A control chart item of a collection: its subgroups of values, one option set (whose class is the
// chart kind and whose name is the chart's name) and the tracker of its one chart window.
#include "document/database/ChartIndex.h"
#include "document/database/DatabaseItem.h"
#include "olmarek/BKWObArray.h"
#include "reports/charts/WiggleOpt.h"

#include <memory>

class ChartTracker;
class CollectionCharts;
class WiggleData;

class Wiggle : public DatabaseItem
{
    DECLARE_SERIAL(Wiggle)
public:
    Wiggle();
    Wiggle(const Wiggle&) = delete;
    Wiggle& operator=(const Wiggle&) = delete;
    ~Wiggle() override;

    void Serialize(CArchive& ar) override;
    void UpdateTreeLabel() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ShowProperties() override;
    void ToggleShow() override;
    void Delete() override;
    void MoveToCollection() override;
    void Rename() override;
    bool IsHighlighted() override;
    // Makes the chart's node under its charts folder's node, once.
    virtual void InsertIntoBranch(HTREEITEM parent);

    WiggleData& GetData() const { return *m_data; }
    // The option set; throws CInvalidArgException while the chart has none.
    WiggleOpt& GetOptions() const { return *m_options.GetAt(0); }
    // Replaces the option sets by a clone of the prototype, which stays the caller's.
    void SetOptions(const WiggleOpt& prototype);
    CString GetName() const;
    void SetName(const CString& name);
    // "collection::chart".
    CString GetDisplayName() const;
    ChartTracker& GetTracker() const { return *m_tracker; }

    CollectionCharts* GetOwner() const { return m_ownerList; }
    void SetOwner(CollectionCharts* list) { m_ownerList = list; }
    ChartIndex GetIndex() const { return m_index; }
    void SetIndex(const ChartIndex& index) { m_index = index; }

    // The chart window, at most one.
    void OpenChartWindow();
    void CloseWindow();
    // The open window draws the current data and options again.
    void Redraw();
    // Opens the window and exports the chart; width or height 0 takes the window's chart size. False
    // when not exported, with why the file could not be written when asked.
    bool SaveJPG(const CString& path, bool closeAfter, int quality, int width, int height, CString* error = nullptr);

private:
    std::unique_ptr<WiggleData> m_data;
    std::unique_ptr<ChartTracker> m_tracker;
    BKWObArray<WiggleOpt> m_options;
    CollectionCharts* m_ownerList = nullptr;
    ChartIndex m_index;
};
