// The job tree menu (menu resource 852): the popups the item kinds show, by position; and the
// re-pick entries of the relationship kinds (menu resource 940).
#include "platform/ui/MenuTemplate.h"

#include <map>

using platform::MenuEntry;
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

namespace {

constexpr UINT Bar = 0;

// The label of each command as most popups show it.
const std::map<UINT, const char*>& Labels()
{
    static const std::map<UINT, const char*> labels = {
        {32790, "Edit Point List"}, {32791, "Expand All Entries"}, {32794, "Rename"}, {32798, "Sort"},
        {32802, "View Point List"}, {32803, "???"}, {32804, "???"}, {32805, "???"},
        {32807, "Activate all measurements"}, {32818, "Add Watch Window"}, {32870, "Move Bottom"},
        {32871, "Move Down"}, {32872, "Move Top"}, {32873, "Move Up"}, {32882, "Exclude All"},
        {32883, "Include All"}, {32884, "Fit Constraints"}, {33001, "Copy"}, {33029, "Align"},
        {33032, "Delete"}, {33033, "     Stop Trapping Measurements"},
        {33034, "Trap Measurements from an Instrument"}, {33078, "Edit Instrument Association"},
        {33085, "Export to ASCII File"}, {33153, "Generate"}, {33154, "Generate Quick Report"},
        {33175, "Highlight"}, {33176, "History"}, {33182, "Disable all measurements"},
        {33183, "Include in Composite Quick Reports"}, {33238, "Layer Info"}, {33247, "Make active default Collection"},
        {33248, "Make Feature Check"}, {33250, "Make Vector Group (static)"}, {33254, "Move"},
        {33255, "Move to another Collection"}, {33259, "Add Item"}, {33261, "New Collection"}, {33263, "Hide All"},
        {33264, "Show All"}, {33292, "Replace..."}, {33293, "Hide All "}, {33294, "Show All"},
        {33301, "Associate Points"}, {33313, "Collapse All Entries"}, {33324, "Properties"},
        {33360, "Outlier Rejection"}, {33363, "Fit Weight"}, {33364, "Reporting Frame"}, {33366, "Report Options"},
        {33422, "Set Point Properties"}, {33423, "Set Text Scale"}, {33425, "Show"}, {33440, "Tolerance"},
        {33442, "Hide Empty Categories"}, {33555, "Clear Point/Cloud Associations"},
        {33585, "For GD&&T Datum"}, {33586, "For GD&&T Feature Check"}, {33611, "Inspect"},
        {33617, "Sort in Database"}, {33619, "Select Collections to Delete"}, {33626, "New Folder"},
        {33637, "Simulate Motion"}, {33638, "Design"}, {33639, "Rehearse"},
        {33649, "Jump Instrument To New Location"}, {33652, "Center in view"}, {33653, "For BKW Feature Check"},
        {33656, "Locate"}, {33759, "Point at Target"}, {33763, "Hide All Subroutines"},
        {33778, "Show Field of View"}, {33789, "Associate Clouds"}, {33801, "Make Surface from Object"},
        {33803, "Subdivide Group (split)"},
    };
    return labels;
}

// Entries of a popup: command ids in order, Bar for a separator; renamed entries as given.
std::vector<MenuEntry> Items(std::initializer_list<UINT> ids, std::map<UINT, const char*> renamed = {})
{
    std::vector<MenuEntry> items;
    for (UINT id : ids) {
        if (id == Bar) {
            items.push_back(MenuSeparator());
            continue;
        }
        auto own = renamed.find(id);
        items.push_back(MenuItem(id, own != renamed.end() ? own->second : Labels().at(id)));
    }
    return items;
}

std::vector<MenuEntry> Join(std::initializer_list<std::vector<MenuEntry>> parts)
{
    std::vector<MenuEntry> items;
    for (const auto& part : parts)
        items.insert(items.end(), part.begin(), part.end());
    return items;
}

// Entries of a category folder's popup: its Delete and Move act on all items of the folder.
std::vector<MenuEntry> AllItems(std::initializer_list<UINT> ids, std::map<UINT, const char*> renamed = {})
{
    renamed.emplace(33032, "Delete All");
    renamed.emplace(33255, "Move all to another Collection");
    return Items(ids, std::move(renamed));
}

MenuEntry Sub(const char* title, std::initializer_list<UINT> ids) { return MenuPopup(title, Items(ids)); }

std::vector<MenuEntry> CompositeQuickReport() { return {Sub("Composite Quick Report", {33153, Bar, 32883, 32882})}; }
std::vector<MenuEntry> Inspection() { return {Sub("Inspection", {33638, 33639, Bar, 33611})}; }
std::vector<MenuEntry> ObjectType() { return {Sub("Object Type", {33294, 33293})}; }
std::vector<MenuEntry> ChangeOrder(bool all)
{
    return {all ? Sub("Change Order In List", {32873, 32871, 32872, 32870})
                : Sub("Change Order In List", {32873, 32871})};
}
std::vector<MenuEntry> Separator() { return {MenuSeparator()}; }

std::vector<MenuEntry> JobTreeMenu()
{
    return {
        MenuPopup("???", Items({32805, 33425, 32803, 32804})),
        MenuPopup("Instrument", Items({33324, Bar, 33425, 33175, 33652, 33778, Bar, 32818, 33656, 33649, Bar, 32807,
                                       33182, Bar, 33032, 32794, 33176, Bar, 33183, 33154, 33366, Bar, 33255, 33637})),
        MenuPopup("Object", Join({Items({33324, Bar, 33425, 33175, 33652, Bar, 33254, 33001, 33032, 33238, 33176, 32818,
                                         Bar, 33248, 33801, Bar, 33255, 33078, Bar, 33183, 33154, 33366, Bar}),
                                  ObjectType()})),
        MenuPopup("Object Group", Join({AllItems({32798, Bar, 33264, 33263, 33032, 33255, Bar, 33292, Bar}),
                                        CompositeQuickReport()})),
        MenuPopup("Instrument Group",
                  Join({Items({33425, 32798, Bar, 33264, 33263, 33255, Bar}), CompositeQuickReport()})),
        MenuPopup("Point Group",
                  Join({Items({33324, 33425, 33175, 33254, 33001, 33032, 33238, 33422, 33803, Bar, 33617, 32791, 33313,
                               Bar, 32794, 32802, 32790, 33176, 33078, Bar, 33255, 32818, Bar, 33183, 33154, 33366,
                               33085, Bar}),
                        ObjectType()})),
        MenuPopup("?", AllItems({32798, 33259, Bar, 33032})),
        MenuPopup("??", Items({32798, 33324, 33259, 32804})),
        MenuPopup("OneDItem", Items({33324, 33425, 32794, 33032})),
        MenuPopup("Relationships", Join({Items({32798, 33259, Bar, 33264, 33263, 33032, 33255, Bar}),
                                         CompositeQuickReport(), Separator(), Items({33324})})),
        MenuPopup("Rel Item", Items({33175, 32818, 33032, 33255, Bar, 33324, 32794, 33363, 33440, 32884, 33360, Bar,
                                     33425, 33154, 33366, 33364, Bar, 33250, 33078, Bar, 33034, 33033})),
        MenuPopup("TreeOptions", Items({33442, Bar, 33261, 33626, Bar, 33619})),
        MenuPopup("Collection",
                  Join({Items({33247, Bar, 33324, 32794, 33001, 33255, 33032, 33619, Bar, 33263, 33264, 33175, Bar,
                               33259},
                              {{33259, "New Collection"}, {33255, "Move"}}),
                        ChangeOrder(false), Items({33254, Bar}, {{33254, "Move Collection to Folder"}}),
                        CompositeQuickReport(), Separator(), Inspection()})),
        MenuPopup("Callout View", Join({Items({33324, 33425, 33032, 32794, 33001, Bar, 33259, 33254, Bar},
                                              {{33259, "Add Callout"}, {33254, "Auto-Arrange Callouts"}}),
                                        ChangeOrder(true), Items({33255, Bar, 33154})})),
        MenuPopup("Callouts", AllItems({33259, 33255, 33032, Bar, 33154}, {{33259, "Add new Callout View"}})),
        MenuPopup("Frame", Join({Items({33247, Bar, 33324, Bar, 33425, 33175, 33652, Bar, 33254, 33001, 33032, 33238,
                                        33176, 33255, Bar},
                                       {{33247, "Make Working Frame"}}),
                                 ObjectType(), Separator(), Items({33183, 33154, 33366})})),
        MenuPopup("Charts", AllItems({33032, 33259, 33255}, {{33259, "Add new Chart"}})),
        MenuPopup("Wiggle", Items({33425, 33324, Bar, 33032, 32794, 33255})),
        MenuPopup("VXDocs", AllItems({33032, 33259, 33255}, {{33259, "Add new VXDoc"}})),
        MenuPopup("Doc", Items({33425, Bar, 33032, 32794, 33255}, {{33425, "Edit"}})),
        MenuPopup("EmbeddedMPs", AllItems({33763, Bar, 33259, 33032}, {{33259, "Import MP File"}})),
        MenuPopup("MP", Join({Items({33175, 33078, 33032, 33425, 32794, 32818, 33324, Bar},
                                    {{33078, "Edit"}, {33425, "Run"}, {32818, "Export"}}),
                              ChangeOrder(true)})),
        MenuPopup("Embedded Files", AllItems({33259, 33032}, {{33259, "Import File"}})),
        MenuPopup("File", Items({33425, 32794, 33259, 32818, 33032, 33324},
                                {{33425, "Open"}, {33259, "Re-Import"}, {32818, "Export"}})),
        MenuPopup("CribSheet", Items({33425, 33032, 32794, 33324}, {{33425, "Run"}})),
        MenuPopup("CribSheets", AllItems({33032, 33259, 33255}, {{33259, "Add new CribSheet"}})),
        MenuPopup("VXReport", Items({33324, 33425, 33032}, {{33425, "Generate"}})),
        MenuPopup("Reports", AllItems({33032, 33255, 33425}, {{33425, "Combine All to PDF"}})),
        MenuPopup("ReportDoc", Items({33425, Bar, 33032, 32794, 33255}, {{33425, "View"}})),
        MenuPopup("Annotations", Join({AllItems({33263, 33264, 33032, 33255, 33423, Bar}),
                                       {Sub("Create Annotation", {33585, 33586, Bar, 33653})}, Separator(),
                                       Items({33248}, {{33248, "Make Feature Checks"}})})),
        MenuPopup("Annotation", Items({33324, 33425, 33032, 33175, 33248})),
        MenuPopup("Cloud", Items({33324, 33425, 33175, 33254, 33001, 33032, 33238, 33176, 32818, Bar, 33255, 33078, Bar,
                                  33183, 33154, 33366, 33085})),
        MenuPopup("Point", Items({33324, 33440, Bar, 33425, 33175, 33652, Bar, 32807, 33182, Bar, 33032, 32794, 33176,
                                  32818, Bar, 33255, Bar, 33759})),
        MenuPopup("Datum", Join({Items({33301, 33789, 33555, 33034, 33033}), Inspection(), Separator(),
                                 Items({33324, 33032, 33175, Bar, 33183, 33154, Bar}), ChangeOrder(true)})),
        MenuPopup("GDTCheck", Join({Items({33301, 33789, 33555, 33034, 33033}), Inspection(), Separator(),
                                    Items({33324, 33440, 33032, 33175, Bar, 33183, 33154, 33366, Bar}),
                                    ChangeOrder(true)})),
        MenuPopup("Datum Group",
                  Join({CompositeQuickReport(), Separator(),
                        AllItems({33032, 33555, 33029}, {{33555, "Clear All Point Associations"}}), Inspection()})),
        MenuPopup("GDTCheck Group",
                  Join({CompositeQuickReport(), Separator(),
                        AllItems({33032, 33555}, {{33555, "Clear All Point Associations"}}), Inspection()})),
        MenuPopup("Folder", Join({Items({32794, 33032, Bar, 33259, 33301, 33555, Bar, 33263, 33264, 33175, Bar},
                                        {{33259, "New Folder"}, {33301, "New Sub-Folder"}, {33555, "New Collection"}}),
                                  ChangeOrder(false)})),
        MenuPopup("Pictures Branch", AllItems({33259, 33032, 32818}, {{32818, "Capture Current View"}})),
        MenuPopup("Picture", Items({33001, 32794, 33032})),
        MenuPopup("40_MultipleSelection", Items({33032}, {{33032, "Delete All"}})),
        MenuPopup("41_PointGroupsBranch",
                  Join({AllItems({33425, 32798, Bar, 33264, 33263, 33032, 33255, Bar}, {{33425, "Show Type"}}),
                        CompositeQuickReport()})),
    };
}

MenuEntry RePick(const char* title, std::vector<MenuEntry> items) { return MenuPopup(title, std::move(items)); }

std::vector<MenuEntry> RePickMenu()
{
    return {
        RePick("Points to Objects", {MenuPopup("Points", {MenuItem(33746, "Individual Points"), MenuItem(33747, "Groups")}),
                                     MenuItem(33750, "Objects")}),
        RePick("Point to Point", {MenuItem(33746, "1st Point"), MenuItem(33747, "2nd Point")}),
        RePick("Point to Object", {MenuItem(33746, "Point"), MenuItem(33747, "Object")}),
        RePick("Group to Group", {MenuItem(33746, "1st Group"), MenuItem(33747, "2nd Group")}),
        RePick("Point Clouds to Objects", {MenuItem(33746, "Point Clouds"), MenuItem(33747, "Objects")}),
        RePick("Object to Object Direction", {MenuItem(33746, "1st Object"), MenuItem(33747, "2nd Object")}),
        RePick("Frame to Frame", {MenuItem(33746, "Reference Frame"), MenuItem(33747, "Corresponding Frame")}),
        RePick("Geometry", {MenuItem(33746, "Individual Points"), MenuItem(33747, "Groups")}),
    };
}

const platform::MenuRegistration jobTreeMenu(852, JobTreeMenu());
const platform::MenuRegistration rePickMenu(940, RePickMenu());

} // namespace
