#pragma once
// A watch that shows a list of text lines kept elsewhere.
#include "instruments/WatchItem.h"

class WatchText : public WatchItem
{
    DECLARE_SERIAL(WatchText)
public:
    WatchText() { SetupColumns(); }
    ~WatchText() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    // One box filling the window.
    void SetupColumns() override { m_window.ClearLayout(); }
    // Every line of the text list in one right-aligned box.
    void Refresh() override;

    const CStringArray* m_pText = nullptr; // not owned
};
