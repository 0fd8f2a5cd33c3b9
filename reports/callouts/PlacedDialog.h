#pragma once
// A modal dialog that comes back at its last window rectangle, kept in the section "windows" under
// its class name.
#include "platform/ui/CDialog.h"

class PlacedDialog : public CDialog
{
public:
    PlacedDialog(UINT templateId, const char* placementKey, CWnd* parent)
        : CDialog(templateId, parent), m_key(placementKey)
    {
    }

protected:
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    const char* m_key;
    bool m_placed = false;
};
