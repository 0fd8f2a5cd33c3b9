#pragma once
// The tracker of a control chart's one chart window; when the window closes, the chart's tree
// label is refreshed (open charts show highlighted).
#include "olmarek/ui/ModelessDialogTracker.h"

class Wiggle;

class ChartTracker : public ModelessDialogTracker
{
public:
    explicit ChartTracker(Wiggle& item) : m_item(item) {}
    void OnDialogClosed() override;

private:
    Wiggle& m_item;
};
