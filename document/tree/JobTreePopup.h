#pragma once
// The popup an item shows from the job tree's menu, with the entries that many popups share.
#include "platform/core/WinTypes.h"
#include "platform/ui/CMenu.h"


class CWnd;

// The flags that tick, or clear the tick of, a popup entry found by its command.
inline UINT CheckFlags(bool on)
{
    return MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED);
}

// One popup of the job tree's menu, chosen by position or by title, translated; the item adjusts
// its entries, then shows it.
class JobTreePopup
{
public:
    explicit JobTreePopup(int position);
    explicit JobTreePopup(const char* title);
    ~JobTreePopup();
    JobTreePopup(const JobTreePopup&) = delete;
    JobTreePopup& operator=(const JobTreePopup&) = delete;

    // Null when the menu or the popup is missing.
    CMenu* Get() const { return m_popup; }
    // Ticks the entries that show whether the item is shown, highlighted and in the composite
    // quick reports.
    void CheckStates(bool shown, bool highlighted, bool inCompositeReport);
    // The chosen command, or 0.
    int Track(const POINT& screenPos, CWnd* tree);

private:
    void Translate();

    CMenu m_menu;
    CMenu* m_popup = nullptr;
};
