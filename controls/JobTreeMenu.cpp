// The job tree menu: the popups the item kinds show, by position; and the re-pick entries of the
// relationship kinds.
#include "platform/ui/MenuTemplate.h"
#include "res/resource.h"

#include <map>

using platform::MenuEntry;
using platform::MenuItem;
using platform::MenuPopup;
using platform::MenuSeparator;

namespace {

// Stands for a separator in the id lists below. Items tests for it before it looks up a label, so
// 0 must not be the value of a real command in those lists: such a command would turn into a
// separator line without an error.
constexpr UINT Bar = 0;

// The label of each command as most popups show it.
const std::map<UINT, const char*>& Labels()
{
    // Filled on the first call and shared from then on. The menus at the end of the file are built
    // during static initialization, and a local static is ready whenever it is first asked for. An
    // id that a popup lists without a name of its own needs an entry here. The values point to
    // string literals, which live as long as the program, so holding the bare pointers is enough.
    // The doubled ampersand in the GD&&T labels shows as a single one, because a lone ampersand in
    // Windows menu text marks the access key.
    static const std::map<UINT, const char*> labels = {
        {ID_EDIT_POINT_LIST, "Edit Point List"},
        {ID_EXPAND_ALL, "Expand All Entries"},
        {ID_RENAME, "Rename"},
        {ID_SORT, "Sort"},
        {ID_VIEW_POINT_LIST, "View Point List"},
        {ID_UNLABELLED_1, "???"},
        {ID_UNLABELLED_2, "???"},
        {ID_UNLABELLED_3, "???"},
        {ID_ACTIVATE_ALL_MEASUREMENTS, "Activate all measurements"},
        {ID_ADD_WATCH_WINDOW, "Add Watch Window"},
        {ID_MOVE_BOTTOM, "Move Bottom"},
        {ID_MOVE_DOWN, "Move Down"},
        {ID_MOVE_TOP, "Move Top"},
        {ID_MOVE_UP, "Move Up"},
        {ID_COMPOSITE_REPORT_EXCLUDE_ALL, "Exclude All"},
        {ID_COMPOSITE_REPORT_INCLUDE_ALL, "Include All"},
        {ID_FIT_CONSTRAINTS, "Fit Constraints"},
        {ID_COPY, "Copy"},
        {ID_ALIGN, "Align"},
        {ID_DELETE, "Delete"},
        {ID_STOP_TRAPPING, "     Stop Trapping Measurements"},
        {ID_TRAP_MEASUREMENTS, "Trap Measurements from an Instrument"},
        {ID_EDIT_ASSOCIATION, "Edit Instrument Association"},
        {ID_EXPORT_ASCII, "Export to ASCII File"},
        {ID_COMPOSITE_REPORT_GENERATE, "Generate"},
        {ID_QUICK_REPORT, "Generate Quick Report"},
        {ID_HIGHLIGHT, "Highlight"},
        {ID_HISTORY, "History"},
        {ID_DISABLE_ALL_MEASUREMENTS, "Disable all measurements"},
        {ID_INCLUDE_IN_COMPOSITE, "Include in Composite Quick Reports"},
        {ID_LAYER_INFO, "Layer Info"},
        {ID_MAKE_ACTIVE, "Make active default Collection"},
        {ID_MAKE_FEATURE_CHECK, "Make Feature Check"},
        {ID_MAKE_VECTOR_GROUP, "Make Vector Group (static)"},
        {ID_MOVE, "Move"},
        {ID_MOVE_TO_COLLECTION, "Move to another Collection"},
        {ID_ADD_ITEM, "Add Item"},
        {ID_NEW_COLLECTION, "New Collection"},
        {ID_HIDE_ALL, "Hide All"},
        {ID_SHOW_ALL, "Show All"},
        {ID_REPLACE_NAMES, "Replace..."},
        {ID_HIDE_ALL_OF_TYPE, "Hide All "},
        {ID_SHOW_ALL_OF_TYPE, "Show All"},
        {ID_ASSOCIATE_POINTS, "Associate Points"},
        {ID_COLLAPSE_ALL, "Collapse All Entries"},
        {ID_PROPERTIES, "Properties"},
        {ID_OUTLIER_REJECTION, "Outlier Rejection"},
        {ID_FIT_WEIGHT, "Fit Weight"},
        {ID_REPORTING_FRAME, "Reporting Frame"},
        {ID_REPORT_OPTIONS, "Report Options"},
        {ID_SET_POINT_PROPERTIES, "Set Point Properties"},
        {ID_SET_TEXT_SCALE, "Set Text Scale"},
        {ID_SHOW, "Show"},
        {ID_TOLERANCE, "Tolerance"},
        {ID_HIDE_EMPTY_CATEGORIES, "Hide Empty Categories"},
        {ID_CLEAR_ASSOCIATIONS, "Clear Point/Cloud Associations"},
        {ID_ANNOTATION_FOR_DATUM, "For GD&&T Datum"},
        {ID_ANNOTATION_FOR_FEATURE_CHECK, "For GD&&T Feature Check"},
        {ID_INSPECT, "Inspect"},
        {ID_SORT_IN_DATABASE, "Sort in Database"},
        {ID_DELETE_COLLECTIONS, "Select Collections to Delete"},
        {ID_NEW_FOLDER, "New Folder"},
        {ID_SIMULATE_MOTION, "Simulate Motion"},
        {ID_INSPECTION_DESIGN, "Design"},
        {ID_INSPECTION_REHEARSE, "Rehearse"},
        {ID_JUMP_INSTRUMENT, "Jump Instrument To New Location"},
        {ID_CENTER_IN_VIEW, "Center in view"},
        {ID_ANNOTATION_FOR_BKW_FEATURE_CHECK, "For BKW Feature Check"},
        {ID_LOCATE, "Locate"},
        {ID_POINT_AT_TARGET, "Point at Target"},
        {ID_HIDE_ALL_SUBROUTINES, "Hide All Subroutines"},
        {ID_SHOW_FIELD_OF_VIEW, "Show Field of View"},
        {ID_ASSOCIATE_CLOUDS, "Associate Clouds"},
        {ID_MAKE_SURFACE, "Make Surface from Object"},
        {ID_SUBDIVIDE_GROUP, "Subdivide Group (split)"},
    };
    // Handed out by reference, so that a lookup for each menu entry does not copy the whole table.
    return labels;
}

// Entries of a popup: command ids in order, Bar for a separator; renamed entries as given.
std::vector<MenuEntry> Items(std::initializer_list<UINT> ids, std::map<UINT, const char*> renamed = {})
{
    // Entries keep the order of the ids. Nothing is sorted, merged or dropped, so an id listed
    // twice gives two entries, and an empty list gives a popup without entries.
    std::vector<MenuEntry> items;
    // A separator is kept wherever it is listed, even at the end. Several callers rely on this:
    // the first part of "Object" ends with Bar so that the line falls between its report commands
    // and the "Object Type" submenu that Join puts after it.
    for (UINT id : ids) {
        // This test has to come before the lookup: the label table has no entry for a separator,
        // and at() would throw for it.
        if (id == Bar) {
            items.push_back(MenuSeparator());
            // Skips the label step, which applies to commands only.
            continue;
        }
        // Names given by the caller win over the shared label, for this one popup only. A name
        // whose id is not in the list is never looked up and has no effect, which lets AllItems
        // add its names without checking what the popup contains.
        auto own = renamed.find(id);
        // The shared table is read only when the popup has no name of its own for the id. at()
        // throws std::out_of_range for an id that is in neither map, and as the menus are built
        // before main, that ends the program at startup. For example, "Doc" lists ID_SHOW, Bar,
        // ID_DELETE, ID_RENAME and ID_MOVE_TO_COLLECTION and renames ID_SHOW to "Edit", which
        // gives "Edit", a line, "Delete", "Rename" and "Move to another Collection".
        items.push_back(MenuItem(id, own != renamed.end() ? own->second : Labels().at(id)));
    }
    return items;
}

// Puts the parts of a popup one after another, for popups that mix plain entries with the shared
// submenus. It adds no separators between parts: each line must come from a Bar at the edge of a
// part or from Separator(). For example, "Frame" joins 15 entries ending in a Bar, the "Object
// Type" submenu, one separator and 3 report commands into 20 entries.
std::vector<MenuEntry> Join(std::initializer_list<std::vector<MenuEntry>> parts)
{
    std::vector<MenuEntry> items;
    // The elements of an initializer list are const, so the entries are copied out of the parts
    // and cannot be moved. An empty part adds nothing.
    for (const auto& part : parts)
        items.insert(items.end(), part.begin(), part.end());
    return items;
}

// Entries of a category folder's popup: its Delete and Move act on all items of the folder.
std::vector<MenuEntry> AllItems(std::initializer_list<UINT> ids, std::map<UINT, const char*> renamed = {})
{
    // emplace does nothing when the key is already present, so a caller that passes its own name
    // for ID_DELETE keeps it; assigning with [] would overwrite that name. For example, "Charts"
    // passes only "Add new Chart" for ID_ADD_ITEM, and its entries read "Delete All", "Add new
    // Chart" and "Move all to another Collection".
    renamed.emplace(ID_DELETE, "Delete All");
    // Added even when the popup has no such command. "Embedded Files" lists only ID_ADD_ITEM and
    // ID_DELETE, so there this name goes unused.
    renamed.emplace(ID_MOVE_TO_COLLECTION, "Move all to another Collection");
    // The map was taken by value, so the additions stay out of the caller's copy, and it can be
    // moved on because it is not used again here.
    return Items(ids, std::move(renamed));
}

// Builds a submenu as a single entry. It takes no names of its own, so its commands show the
// shared labels, and a change to one of those in Labels changes the submenu too. To be a part in
// Join, the entry must be wrapped in a vector, as the functions below do and "Annotations" does in
// place with braces.
MenuEntry Sub(const char* title, std::initializer_list<UINT> ids) { return MenuPopup(title, Items(ids)); }

// Shared by the popups of the group branches, the relationships and the collection, so an edit
// here reaches all of them. The result is a vector with one entry, the form that Join takes.
std::vector<MenuEntry> CompositeQuickReport()
{
    // The separator is inside the submenu, between "Generate" and the two commands that include or
    // exclude all. Lines around the submenu itself are left to each caller, because it stands
    // first in "Datum Group" and last in "Object Group".
    return {Sub("Composite Quick Report",
                {ID_COMPOSITE_REPORT_GENERATE, Bar, ID_COMPOSITE_REPORT_INCLUDE_ALL, ID_COMPOSITE_REPORT_EXCLUDE_ALL})};
}
// Shared by "Collection", "Datum", "GDTCheck" and the two group popups of the latter kinds. Where
// entries follow it, as in "Datum", the caller puts Separator() after it.
std::vector<MenuEntry> Inspection()
{
    return {Sub("Inspection", {ID_INSPECTION_DESIGN, ID_INSPECTION_REHEARSE, Bar, ID_INSPECT})};
}
// Shared by "Object", "Point Group" and "Frame".
std::vector<MenuEntry> ObjectType()
{
    // These two ids are separate from ID_SHOW_ALL and ID_HIDE_ALL, although the labels read nearly
    // the same. Swapping one for the other would leave the menu looking right but send a different
    // command.
    return {Sub("Object Type", {ID_SHOW_ALL_OF_TYPE, ID_HIDE_ALL_OF_TYPE})};
}
// Gives the submenu for moving an item within its list. With all set it offers four moves,
// otherwise only one step up or down. "Collection" and "Folder" pass false; "Callout View", "MP",
// "Datum" and "GDTCheck" pass true.
std::vector<MenuEntry> ChangeOrder(bool all)
{
    // Both branches carry the same title, so the user sees one submenu that is merely shorter for
    // collections and folders. A new title has to be changed in both.
    return {all ? Sub("Change Order In List", {ID_MOVE_UP, ID_MOVE_DOWN, ID_MOVE_TOP, ID_MOVE_BOTTOM})
                : Sub("Change Order In List", {ID_MOVE_UP, ID_MOVE_DOWN})};
}
// A separator as a part of its own, for use in Join next to a shared submenu, which has no Bar at
// its edges. In "Datum" it divides the "Inspection" submenu from the "Properties" entry that
// follows.
std::vector<MenuEntry> Separator() { return {MenuSeparator()}; }

std::vector<MenuEntry> JobTreeMenu()
{
    // One command id serves different actions from popup to popup. ID_SHOW reads "Edit" in "Doc",
    // "Run" in "MP" and "Open" in "File"; in "Folder", ID_CLEAR_ASSOCIATIONS reads "New
    // Collection". An id therefore tells what was chosen only together with the popup it came
    // from, and changing an id here to fit its label better would change the command that is sent.
    // Entries within a popup can be reordered without affecting ticks set through CheckFlags,
    // which finds them by command.
    return {
        MenuPopup("???", Items({ID_UNLABELLED_3, ID_SHOW, ID_UNLABELLED_1, ID_UNLABELLED_2})),
        MenuPopup("Instrument", Items({ID_PROPERTIES,
                                       Bar,
                                       ID_SHOW,
                                       ID_HIGHLIGHT,
                                       ID_CENTER_IN_VIEW,
                                       ID_SHOW_FIELD_OF_VIEW,
                                       Bar,
                                       ID_ADD_WATCH_WINDOW,
                                       ID_LOCATE,
                                       ID_JUMP_INSTRUMENT,
                                       Bar,
                                       ID_ACTIVATE_ALL_MEASUREMENTS,
                                       ID_DISABLE_ALL_MEASUREMENTS,
                                       Bar,
                                       ID_DELETE,
                                       ID_RENAME,
                                       ID_HISTORY,
                                       Bar,
                                       ID_INCLUDE_IN_COMPOSITE,
                                       ID_QUICK_REPORT,
                                       ID_REPORT_OPTIONS,
                                       Bar,
                                       ID_MOVE_TO_COLLECTION,
                                       ID_SIMULATE_MOTION})),
        MenuPopup("Object", Join({Items({ID_PROPERTIES,
                                         Bar,
                                         ID_SHOW,
                                         ID_HIGHLIGHT,
                                         ID_CENTER_IN_VIEW,
                                         Bar,
                                         ID_MOVE,
                                         ID_COPY,
                                         ID_DELETE,
                                         ID_LAYER_INFO,
                                         ID_HISTORY,
                                         ID_ADD_WATCH_WINDOW,
                                         Bar,
                                         ID_MAKE_FEATURE_CHECK,
                                         ID_MAKE_SURFACE,
                                         Bar,
                                         ID_MOVE_TO_COLLECTION,
                                         ID_EDIT_ASSOCIATION,
                                         Bar,
                                         ID_INCLUDE_IN_COMPOSITE,
                                         ID_QUICK_REPORT,
                                         ID_REPORT_OPTIONS,
                                         Bar}),
                                  ObjectType()})),
        MenuPopup("Object Group", Join({AllItems({ID_SORT, Bar, ID_SHOW_ALL, ID_HIDE_ALL, ID_DELETE,
                                                  ID_MOVE_TO_COLLECTION, Bar, ID_REPLACE_NAMES, Bar}),
                                        CompositeQuickReport()})),
        MenuPopup("Instrument Group",
                  Join({Items({ID_SHOW, ID_SORT, Bar, ID_SHOW_ALL, ID_HIDE_ALL, ID_MOVE_TO_COLLECTION, Bar}),
                        CompositeQuickReport()})),
        MenuPopup("Point Group", Join({Items({ID_PROPERTIES,
                                              ID_SHOW,
                                              ID_HIGHLIGHT,
                                              ID_MOVE,
                                              ID_COPY,
                                              ID_DELETE,
                                              ID_LAYER_INFO,
                                              ID_SET_POINT_PROPERTIES,
                                              ID_SUBDIVIDE_GROUP,
                                              Bar,
                                              ID_SORT_IN_DATABASE,
                                              ID_EXPAND_ALL,
                                              ID_COLLAPSE_ALL,
                                              Bar,
                                              ID_RENAME,
                                              ID_VIEW_POINT_LIST,
                                              ID_EDIT_POINT_LIST,
                                              ID_HISTORY,
                                              ID_EDIT_ASSOCIATION,
                                              Bar,
                                              ID_MOVE_TO_COLLECTION,
                                              ID_ADD_WATCH_WINDOW,
                                              Bar,
                                              ID_INCLUDE_IN_COMPOSITE,
                                              ID_QUICK_REPORT,
                                              ID_REPORT_OPTIONS,
                                              ID_EXPORT_ASCII,
                                              Bar}),
                                       ObjectType()})),
        MenuPopup("?", AllItems({ID_SORT, ID_ADD_ITEM, Bar, ID_DELETE}, {{ID_ADD_ITEM, "New Data Set"}})),
        MenuPopup("??", Items({ID_SORT, ID_PROPERTIES, ID_ADD_ITEM, ID_UNLABELLED_2},
                              {{ID_ADD_ITEM, "Add Entry"}, {ID_UNLABELLED_2, "Delete"}})),
        MenuPopup("OneDItem", Items({ID_PROPERTIES, ID_SHOW, ID_RENAME, ID_DELETE}, {{ID_SHOW, "Show in Report"}})),
        MenuPopup("Relationships",
                  Join({Items({ID_SORT, ID_ADD_ITEM, Bar, ID_SHOW_ALL, ID_HIDE_ALL, ID_DELETE, ID_MOVE_TO_COLLECTION,
                               Bar}),
                        CompositeQuickReport(), Separator(),
                        Items({ID_PROPERTIES}, {{ID_PROPERTIES, "View Relationship Report"}})})),
        MenuPopup("Rel Item", Items({ID_HIGHLIGHT,
                                     ID_ADD_WATCH_WINDOW,
                                     ID_DELETE,
                                     ID_MOVE_TO_COLLECTION,
                                     Bar,
                                     ID_PROPERTIES,
                                     ID_RENAME,
                                     ID_FIT_WEIGHT,
                                     ID_TOLERANCE,
                                     ID_FIT_CONSTRAINTS,
                                     ID_OUTLIER_REJECTION,
                                     Bar,
                                     ID_SHOW,
                                     ID_QUICK_REPORT,
                                     ID_REPORT_OPTIONS,
                                     ID_REPORTING_FRAME,
                                     Bar,
                                     ID_MAKE_VECTOR_GROUP,
                                     ID_EDIT_ASSOCIATION,
                                     Bar,
                                     ID_TRAP_MEASUREMENTS,
                                     ID_STOP_TRAPPING},
                                    {{ID_HIGHLIGHT, "Highlight entities"},
                                     {ID_SHOW, "Include in Composite Quick Reports and Relationship Report"},
                                     {ID_EDIT_ASSOCIATION, "Associate Data"}})),
        MenuPopup("TreeOptions",
                  Items({ID_HIDE_EMPTY_CATEGORIES, Bar, ID_NEW_COLLECTION, ID_NEW_FOLDER, Bar, ID_DELETE_COLLECTIONS})),
        MenuPopup("Collection",
                  Join({Items({ID_MAKE_ACTIVE, Bar, ID_PROPERTIES, ID_RENAME, ID_COPY, ID_MOVE_TO_COLLECTION, ID_DELETE,
                               ID_DELETE_COLLECTIONS, Bar, ID_HIDE_ALL, ID_SHOW_ALL, ID_HIGHLIGHT, Bar, ID_ADD_ITEM},
                              {{ID_ADD_ITEM, "New Collection"},
                               {ID_MOVE_TO_COLLECTION, "Move"},
                               {ID_DELETE_COLLECTIONS, "Delete Multiple Collections"}}),
                        ChangeOrder(false), Items({ID_MOVE, Bar}, {{ID_MOVE, "Move Collection to Folder"}}),
                        CompositeQuickReport(), Separator(), Inspection()})),
        MenuPopup("Callout View",
                  Join({Items({ID_PROPERTIES, ID_SHOW, ID_DELETE, ID_RENAME, ID_COPY, Bar, ID_ADD_ITEM, ID_MOVE, Bar},
                              {{ID_ADD_ITEM, "Add Callout"}, {ID_MOVE, "Auto-Arrange Callouts"}}),
                        ChangeOrder(true), Items({ID_MOVE_TO_COLLECTION, Bar, ID_QUICK_REPORT})})),
        MenuPopup("Callouts", AllItems({ID_ADD_ITEM, ID_MOVE_TO_COLLECTION, ID_DELETE, Bar, ID_QUICK_REPORT},
                                       {{ID_ADD_ITEM, "Add new Callout View"}, {ID_QUICK_REPORT, "Generate All Quick Reports"}})),
        MenuPopup(
            "Frame",
            Join({Items({ID_MAKE_ACTIVE, Bar, ID_PROPERTIES, Bar, ID_SHOW, ID_HIGHLIGHT, ID_CENTER_IN_VIEW, Bar,
                         ID_MOVE, ID_COPY, ID_DELETE, ID_LAYER_INFO, ID_HISTORY, ID_MOVE_TO_COLLECTION, Bar},
                        {{ID_MAKE_ACTIVE, "Make Working Frame"}}),
                  ObjectType(), Separator(), Items({ID_INCLUDE_IN_COMPOSITE, ID_QUICK_REPORT, ID_REPORT_OPTIONS})})),
        MenuPopup("Charts",
                  AllItems({ID_DELETE, ID_ADD_ITEM, ID_MOVE_TO_COLLECTION}, {{ID_ADD_ITEM, "Add new Chart"}})),
        MenuPopup("Wiggle", Items({ID_SHOW, ID_PROPERTIES, Bar, ID_DELETE, ID_RENAME, ID_MOVE_TO_COLLECTION})),
        MenuPopup("VXDocs",
                  AllItems({ID_DELETE, ID_ADD_ITEM, ID_MOVE_TO_COLLECTION}, {{ID_ADD_ITEM, "Add new VXDoc"}})),
        MenuPopup("Doc", Items({ID_SHOW, Bar, ID_DELETE, ID_RENAME, ID_MOVE_TO_COLLECTION}, {{ID_SHOW, "Edit"}})),
        MenuPopup("EmbeddedMPs",
                  AllItems({ID_HIDE_ALL_SUBROUTINES, Bar, ID_ADD_ITEM, ID_DELETE}, {{ID_ADD_ITEM, "Import MP File"}})),
        MenuPopup("MP", Join({Items({ID_HIGHLIGHT, ID_EDIT_ASSOCIATION, ID_DELETE, ID_SHOW, ID_RENAME,
                                     ID_ADD_WATCH_WINDOW, ID_PROPERTIES, Bar},
                                    {{ID_HIGHLIGHT, "View Details"},
                                     {ID_EDIT_ASSOCIATION, "Edit"},
                                     {ID_SHOW, "Run"},
                                     {ID_ADD_WATCH_WINDOW, "Export"}}),
                              ChangeOrder(true)})),
        MenuPopup("Embedded Files", AllItems({ID_ADD_ITEM, ID_DELETE}, {{ID_ADD_ITEM, "Import File"}})),
        MenuPopup("File", Items({ID_SHOW, ID_RENAME, ID_ADD_ITEM, ID_ADD_WATCH_WINDOW, ID_DELETE, ID_PROPERTIES},
                                {{ID_SHOW, "Open"}, {ID_ADD_ITEM, "Re-Import"}, {ID_ADD_WATCH_WINDOW, "Export"}})),
        MenuPopup("CribSheet", Items({ID_SHOW, ID_DELETE, ID_RENAME, ID_PROPERTIES}, {{ID_SHOW, "Run"}})),
        MenuPopup("CribSheets",
                  AllItems({ID_DELETE, ID_ADD_ITEM, ID_MOVE_TO_COLLECTION}, {{ID_ADD_ITEM, "Add new CribSheet"}})),
        MenuPopup("VXReport", Items({ID_PROPERTIES, ID_SHOW, ID_DELETE}, {{ID_SHOW, "Generate"}})),
        MenuPopup("Reports", AllItems({ID_DELETE, ID_MOVE_TO_COLLECTION, ID_SHOW}, {{ID_SHOW, "Combine All to PDF"}})),
        MenuPopup("ReportDoc", Items({ID_SHOW, Bar, ID_DELETE, ID_RENAME, ID_MOVE_TO_COLLECTION}, {{ID_SHOW, "View"}})),
        MenuPopup("Annotations",
                  Join({AllItems({ID_HIDE_ALL, ID_SHOW_ALL, ID_DELETE, ID_MOVE_TO_COLLECTION, ID_SET_TEXT_SCALE, Bar}),
                        {Sub("Create Annotation", {ID_ANNOTATION_FOR_DATUM, ID_ANNOTATION_FOR_FEATURE_CHECK, Bar,
                                                   ID_ANNOTATION_FOR_BKW_FEATURE_CHECK})},
                        Separator(),
                        Items({ID_MAKE_FEATURE_CHECK}, {{ID_MAKE_FEATURE_CHECK, "Make Feature Checks"}})})),
        MenuPopup("Annotation", Items({ID_PROPERTIES, ID_SHOW, ID_DELETE, ID_HIGHLIGHT, ID_MAKE_FEATURE_CHECK},
                                      {{ID_HIGHLIGHT, "HighLight"}})),
        MenuPopup("Cloud", Items({ID_PROPERTIES, ID_SHOW, ID_HIGHLIGHT, ID_MOVE, ID_COPY, ID_DELETE, ID_LAYER_INFO,
                                  ID_HISTORY, ID_ADD_WATCH_WINDOW, Bar, ID_MOVE_TO_COLLECTION, ID_EDIT_ASSOCIATION, Bar,
                                  ID_INCLUDE_IN_COMPOSITE, ID_QUICK_REPORT, ID_REPORT_OPTIONS, ID_EXPORT_ASCII})),
        MenuPopup("Point",
                  Items({ID_PROPERTIES, ID_TOLERANCE, Bar, ID_SHOW, ID_HIGHLIGHT, ID_CENTER_IN_VIEW, Bar,
                         ID_ACTIVATE_ALL_MEASUREMENTS, ID_DISABLE_ALL_MEASUREMENTS, Bar, ID_DELETE, ID_RENAME,
                         ID_HISTORY, ID_ADD_WATCH_WINDOW, Bar, ID_MOVE_TO_COLLECTION, Bar, ID_POINT_AT_TARGET})),
        MenuPopup("Datum", Join({Items({ID_ASSOCIATE_POINTS, ID_ASSOCIATE_CLOUDS, ID_CLEAR_ASSOCIATIONS,
                                        ID_TRAP_MEASUREMENTS, ID_STOP_TRAPPING}),
                                 Inspection(), Separator(),
                                 Items({ID_PROPERTIES, ID_DELETE, ID_HIGHLIGHT, Bar, ID_INCLUDE_IN_COMPOSITE,
                                        ID_QUICK_REPORT, Bar}),
                                 ChangeOrder(true)})),
        MenuPopup("GDTCheck", Join({Items({ID_ASSOCIATE_POINTS, ID_ASSOCIATE_CLOUDS, ID_CLEAR_ASSOCIATIONS,
                                           ID_TRAP_MEASUREMENTS, ID_STOP_TRAPPING}),
                                    Inspection(), Separator(),
                                    Items({ID_PROPERTIES, ID_TOLERANCE, ID_DELETE, ID_HIGHLIGHT, Bar,
                                           ID_INCLUDE_IN_COMPOSITE, ID_QUICK_REPORT, ID_REPORT_OPTIONS, Bar}),
                                    ChangeOrder(true)})),
        MenuPopup("Datum Group", Join({CompositeQuickReport(), Separator(),
                                       AllItems({ID_DELETE, ID_CLEAR_ASSOCIATIONS, ID_ALIGN},
                                                {{ID_CLEAR_ASSOCIATIONS, "Clear All Point Associations"}}),
                                       Inspection()})),
        MenuPopup("GDTCheck Group", Join({CompositeQuickReport(), Separator(),
                                          AllItems({ID_DELETE, ID_CLEAR_ASSOCIATIONS},
                                                   {{ID_CLEAR_ASSOCIATIONS, "Clear All Point Associations"}}),
                                          Inspection()})),
        MenuPopup("Folder", Join({Items({ID_RENAME, ID_DELETE, Bar, ID_ADD_ITEM, ID_ASSOCIATE_POINTS,
                                         ID_CLEAR_ASSOCIATIONS, Bar, ID_HIDE_ALL, ID_SHOW_ALL, ID_HIGHLIGHT, Bar},
                                        {{ID_ADD_ITEM, "New Folder"},
                                         {ID_ASSOCIATE_POINTS, "New Sub-Folder"},
                                         {ID_CLEAR_ASSOCIATIONS, "New Collection"}}),
                                  ChangeOrder(false)})),
        MenuPopup("Pictures Branch", AllItems({ID_ADD_ITEM, ID_DELETE, ID_ADD_WATCH_WINDOW},
                                              {{ID_ADD_ITEM, "Import File"}, {ID_ADD_WATCH_WINDOW, "Capture Current View"}})),
        MenuPopup("Picture", Items({ID_COPY, ID_RENAME, ID_DELETE}, {{ID_COPY, "Copy to Clipboard"}})),
        MenuPopup("40_MultipleSelection", Items({ID_DELETE}, {{ID_DELETE, "Delete All"}})),
        MenuPopup("41_PointGroupsBranch", Join({AllItems({ID_SHOW, ID_SORT, Bar, ID_SHOW_ALL, ID_HIDE_ALL, ID_DELETE,
                                                          ID_MOVE_TO_COLLECTION, Bar},
                                                         {{ID_SHOW, "Show Type"}}),
                                                CompositeQuickReport()})),
    };
}

// Takes the entries by value and moves them on, so the lists written in place below are not copied
// a second time at this step.
MenuEntry RePick(const char* title, std::vector<MenuEntry> items) { return MenuPopup(title, std::move(items)); }

// Builds one popup for each relationship kind, with entries for picking its sides again. The
// labels are written out here and do not come from Labels, because the same ids name something
// else in each popup: ID_REPICK_FIRST is "1st Point" in one and "Reference Frame" in another. An
// id missing from Labels is therefore no error here.
std::vector<MenuEntry> RePickMenu()
{
    // ID_REPICK_FIRST and ID_REPICK_SECOND usually stand for the two sides of the relationship.
    // "Points to Objects" differs: both ids sit in a nested "Points" popup and choose between
    // individual points and groups for the same side, so the other side needs a third id,
    // ID_REPICK_OBJECTS. "Geometry" makes the same choice between points and groups but has no
    // objects entry.
    return {
        RePick("Points to Objects", {MenuPopup("Points", {MenuItem(ID_REPICK_FIRST, "Individual Points"),
                                                          MenuItem(ID_REPICK_SECOND, "Groups")}),
                                     MenuItem(ID_REPICK_OBJECTS, "Objects")}),
        RePick("Point to Point", {MenuItem(ID_REPICK_FIRST, "1st Point"), MenuItem(ID_REPICK_SECOND, "2nd Point")}),
        RePick("Point to Object", {MenuItem(ID_REPICK_FIRST, "Point"), MenuItem(ID_REPICK_SECOND, "Object")}),
        RePick("Group to Group", {MenuItem(ID_REPICK_FIRST, "1st Group"), MenuItem(ID_REPICK_SECOND, "2nd Group")}),
        RePick("Point Clouds to Objects",
               {MenuItem(ID_REPICK_FIRST, "Point Clouds"), MenuItem(ID_REPICK_SECOND, "Objects")}),
        RePick("Object to Object Direction",
               {MenuItem(ID_REPICK_FIRST, "1st Object"), MenuItem(ID_REPICK_SECOND, "2nd Object")}),
        RePick("Frame to Frame",
               {MenuItem(ID_REPICK_FIRST, "Reference Frame"), MenuItem(ID_REPICK_SECOND, "Corresponding Frame")}),
        RePick("Geometry", {MenuItem(ID_REPICK_FIRST, "Individual Points"), MenuItem(ID_REPICK_SECOND, "Groups")}),
    };
}

// The menu is built and handed over in this constructor, before main runs. No other code in the
// file names the object, and the unnamed namespace hides it from the rest of the program, so it
// matters only for what its constructor does; removing it as unused would drop the menu.
const platform::MenuRegistration jobTreeMenu(IDR_JOB_TREE_MENU, JobTreeMenu());
// Constructed after jobTreeMenu, as objects in one file are initialized in the order of their
// definitions. Neither menu needs the other, so the order of these two lines is free.
const platform::MenuRegistration rePickMenu(IDR_REPICK_MENU, RePickMenu());

} // namespace
