#pragma once
// The window of a watch item and its layout: row heights and column widths as fractions of the
// window (n entries make n + 1 rows or columns, the last taking what is left) and the boxes drawn
// with one common font size. Embedded in every watch item.
#include "olmarek/DoubleArray.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"

class DWatchWindow;
class WatchItem;

// Keeps the item's open window; when it closes, the view drops the item's arrow at idle time.
class TrackWatchWindow : public ModelessDialogTracker
{
public:
    explicit TrackWatchWindow(WatchItem& owner) : m_owner(owner) {}
    void OnDialogClosed() override;

private:
    WatchItem& m_owner;
};

class WatchWrapper : public CObject
{
    DECLARE_DYNAMIC(WatchWrapper)
public:
    explicit WatchWrapper(WatchItem& owner) : m_owner(owner), m_tracker(owner) {}
    WatchWrapper(const WatchWrapper&) = delete;
    WatchWrapper& operator=(const WatchWrapper&) = delete;
    // Closes the window without handing it the item again.
    ~WatchWrapper() override;

    // Version byte 0 and nothing else: the layout is the kind's.
    void Serialize(CArchive& ar) override;

    // A window is open and not minimised.
    bool IsOpen() const;
    // A window exists, minimised or not.
    bool Exists() const { return m_tracker.IsPopped() != 0; }
    // Brings an open window forward, or makes one laid out from the layout and bound to the item.
    void Open();
    void Close() { m_tracker.CloseDialog(); }
    void Repaint();
    // Lays the open window's boxes out again from the current layout.
    void Relayout();
    // The window while it exists (it deletes itself when closed).
    DWatchWindow* GetWindow() const { return m_tracker.GetDlg() ? m_window : nullptr; }
    ModelessDialogTracker& GetTracker() { return m_tracker; }

    void ClearLayout();
    void SetSingleRow(double height);
    void SetTwoRows(double first, double second);
    void SetRows(std::initializer_list<double> heights);
    void SetSingleColumn(double width);
    void SetCommonFontBoxes(std::initializer_list<WORD> indices);

    // The fields, in this order.
private:
    WatchItem& m_owner;
    TrackWatchWindow m_tracker;
    DWatchWindow* m_window = nullptr;

public:
    DoubleArray m_rowHeights;
    DoubleArray m_columnWidths;
    CWordArray m_commonFontBoxes;
};
