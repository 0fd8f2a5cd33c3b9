/*
 * Registers commands for labels, shading, saved views, visibility, window states and centering.
 * Some commands are hidden right after they are registered. Hiding sets a flag on the node, which
 * keeps its id, arguments and place in the catalogue, so such a command can still be found by id.
 */
#include "plans/catalogue/CatalogContents.h"

#include "plans/arguments/MPArgReturnArgList.h"
#include "res/resource.h"

void AddCatalogViewControl(CatalogBuilder& catalog)
{
    const int root = catalog.Category(2400, "View Control...", IDI_MP_VIEW_CONTROL, -1);
    catalog.Command(2420, "Auto-Scale", root, 0);
    catalog.Command(2401, "Show Labels", root, 0);
    catalog.Argument(104, "Labels On?");
    catalog.Command(2425, "Set Render Mode", root, 0);
    catalog.Argument(104, "Shading On?");
    catalog.Command(2415, "Set point of view", root, 0);
    catalog.Argument(160, "View Name");
    catalog.Command(2427, "Save point of view", root, 0);
    catalog.Argument(160, "View Name");
    // Starts as true, since Create is given 1.
    catalog.Argument(104, "Restore Zoom Settings?", false, MPArgReturnBool::Create(1));
    catalog.Command(2411, "Hide Objects", root, 1);
    catalog.Argument(198, "Objects To Hide");
    // Must follow the Command call, because HideCommand searches only nodes that already exist.
    // The id is what selects the node: 2421 below has the same name and argument but stays
    // visible.
    catalog.Hide(2411);
    catalog.Command(2421, "Hide Objects", root, 0);
    catalog.Argument(198, "Objects To Hide");
    catalog.Command(2416, "Hide Object", root, 1);
    catalog.Argument(197, "Object To Hide");
    catalog.Hide(2416);
    catalog.Command(2418, "Hide by Object Type", root, 0);
    catalog.Argument(197, "Object Type To Hide");
    catalog.Argument(104, "All Collections?");
    catalog.Hide(2418);
    // Combines both directions in one command; the last argument decides between showing and
    // hiding. The id is outside the 24xx range, but root still places it here.
    catalog.Command(5513, "Show / Hide by Object Type", root, 0);
    catalog.Argument(104, "All Collections?");
    catalog.Argument(139, "Specific Collection");
    catalog.Argument(285, "Object Type To Show / Hide");
    // The default of 1 means hide.
    catalog.Argument(104, "Hide? (Show = FALSE)", false, MPArgReturnBool::Create(1));
    catalog.Command(2412, "Show Objects", root, 1);
    catalog.Argument(198, "Objects To Show");
    // Hides 2412 only; 2422, registered next under the same name, stays visible.
    catalog.Hide(2412);
    catalog.Command(2422, "Show Objects", root, 0);
    catalog.Argument(198, "Objects To Show");
    catalog.Command(2417, "Show Object", root, 1);
    catalog.Argument(197, "Object To Show");
    catalog.Hide(2417);
    catalog.Command(2419, "Show by Object Type", root, 0);
    catalog.Argument(197, "Object Type To Show");
    catalog.Argument(104, "All Collections?");
    catalog.Command(2430, "Show/Hide Instruments", root, 1);
    catalog.Argument(501, "Instrument IDs");
    catalog.Argument(104, "Show Instruments?");
    catalog.Command(2435, "Set VX's Window State", root, 0);
    catalog.Argument(235, "VX Window State");
    catalog.Command(2436, "Set MP's Window State", root, 0);
    catalog.Argument(235, "MP Window State");
    catalog.Command(2423, "Show / Hide Callout View", root, 0);
    catalog.Argument(511, "Callout View To Show");
    // Here a default of 1 means show, the reverse of the flag in 5513.
    catalog.Argument(104, "Show Callout View?", false, MPArgReturnBool::Create(1));
    catalog.Command(2424, "Center Graphics About Point", root, 0);
    catalog.Argument(142, "Point Name");
    catalog.Command(2426, "Center Graphics About Object(s)", root, 0);
    catalog.Argument(285, "Object Type");
    // Each criterion gets a "*" value of its own, because a descriptor owns its default and two
    // could not share one object.
    catalog.Argument(103, "Collection Wildcard Criteria", false, MPArgReturnString::Create("*"));
    catalog.Argument(103, "Object Wildcard Criteria", false, MPArgReturnString::Create("*"));
}
