#pragma once
// The kit's popup menus: the options every popup menu of the program opens with, set by the
// program's theme. The desktop host shows an item's tool tip beside it (cool tips); its toolkit keeps
// popups within the screen's work area and leaves shadows and the opening animation to the window
// system. With expanding off every item shows, so there are no rarely used items to hide or mark.
class CExtPopupMenuWnd
{
public:
    static bool g_bMenuWithShadows;
    static bool g_bMenuShowCoolTips;
    // Rarely used items hidden until the menu expands.
    static bool g_bMenuExpanding;
    static bool g_bMenuHighlightRarely;
    static bool g_bMenuExpandAnimation;
    static bool g_bUseDesktopWorkArea;
    // The animation a popup menu opens with; 0 none.
    static int g_DefAnimationType;
};
