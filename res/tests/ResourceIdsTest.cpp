/*
 * Guards the resource header against ids that collide by accident. ReadHeader parses
 * res/resource.h as text, because compiled constants carry no names to compare. The first test
 * checks the parser itself, by counting definition lines it could not take apart and by comparing
 * some parsed values with the compiled ones. The second groups the names by value and holds the
 * groups against SharedValues in both directions, so a change to a shared id in the header needs
 * the same change in that table.
 */
#include "res/resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace
{

using Names = std::set<std::string>;

// Values that more than one name holds on purpose: controls of different dialogs.
const std::map<UINT, Names> SharedValues = {
    {4069,
     {"IDC_ABORT", "IDC_VIEW_EDIT", "IDC_MAKE_WORKING", "IDC_MPF_ADD", "IDC_PRESET_NOMINAL",
      "IDC_BFT_ALTERNATE_HELP", "IDC_POINT_REPLACE", "IDC_STREAM_SINGLE_POINT",
      "IDC_BACKGROUND_SOLID_COLOR", "IDC_BFP_ZONES", "IDC_BFA_RESET_NOW", "IDC_ZONE_DEFAULTS",
      "IDC_FOR_PICK", "IDC_CRITERIA_MOVE_UP", "IDC_CRITERIA_SYMMETRIC", "IDC_DISPLAY_WATCH_ARROWS",
      "IDC_SHOTS_ACTIVE_COLOR", "IDC_LIGHT_AMBIENT", "IDC_WIGGLE_APPLY", "IDC_SPEECH_SPEAK"}},
    {4070,
     {"IDC_AXIS_X", "IDC_STREAM_START", "IDC_BACKGROUND_BLACK", "IDC_BFP_SET_SCALE",
      "IDC_CRITERIA_MOVE_DOWN", "IDC_DISPLAY_CALLOUT_OPTIONS", "IDC_SPEECH_SERVER_INFO"}},
    {4071,
     {"IDC_VIEW_DELETE", "IDC_BFP_EXPORT_CSV", "IDC_POINT_REPLACE_ALL", "IDC_STREAM_POINT_AT",
      "IDC_BACKGROUND_DEFAULTS", "IDC_CRITERIA_EDIT", "IDC_LIGHT_DIFFUSE"}},
    {4072,
     {"IDC_VIEW_DELETE_ALL", "IDC_POINT_SKIP", "IDC_BACKGROUND_AUTO_SET", "IDC_BFP_ADVANCED",
      "IDC_CRITERIA_FIT_SETTINGS", "IDC_LIGHT_SPECULAR"}},
    {4073, {"IDC_BFP_VIEW", "IDC_CRITERIA_APPLY"}},
    {4075, {"IDC_STREAM_STOP", "IDC_CRITERIA_APPLY_TO_TYPE"}},
    {4078, {"IDC_VIEW_RESET_DEFAULTS", "IDC_POINT_SKIP_ALL"}},
    {4084, {"IDC_AXIS_Y", "IDC_BACKGROUND_WHITE"}},
    {4085,
     {"IDC_PRESET_NONE", "IDC_BFT_COPY_HELP", "IDC_BACKGROUND_START_COLOR", "IDC_SHOTS_INACTIVE_COLOR"}},
    {4087, {"IDC_BACKGROUND_END_COLOR", "IDC_SHOTS_CURRENT_COLOR"}},
    {4090, {"IDC_BACKGROUND_HIGHLIGHT", "IDC_REPORTING_SUMMARY_EDIT"}},
    {4091, {"IDC_AXIS_Z", "IDC_REPORTING_SUMMARY_CLEAR"}},
    {4109,
     {"IDC_CONFIRM_REPLACE", "IDC_SET_DEFAULT_COLLECTION", "IDC_VIEW_RESTORE_ZOOM", "IDC_HIGH_LIMIT_ON",
      "IDC_ROTATE_ABOUT_CENTROID", "IDC_BFT_COPY_WORKING_FRAME", "IDC_BFP_ALLOW_SCALE", "IDC_CAD_POINTS",
      "IDC_NOTE_LOG_FILE", "IDC_BFA_STORE_NOMINALS", "IDC_BFI_USE", "IDC_CRITERIA_SHOW_TOLERANCES",
      "IDC_DISPLAY_FRONT_OF_SPHERE", "IDC_LIGHT_ON", "IDC_REPORTING_VIEW_IMAGE", "IDC_SELECT_ENTIRELY",
      "IDC_WIGGLE_RAINBOW", "IDC_SPEECH_ENABLE"}},
    {4110,
     {"IDC_BFP_APPEND_REPORT", "IDC_CAD_LINES", "IDC_BFA_NEW_GROUP", "IDC_CRITERIA_OPTIMIZE_DELTA",
      "IDC_REPORTING_OBJECT_NOTES", "IDC_WIGGLE_SHOW_LIMITS", "IDC_WIGGLE_MANUAL_ORIGIN"}},
    {4111,
     {"IDC_CAD_SURFACES", "IDC_CRITERIA_OPTIMIZE_AMOUNT", "IDC_WIGGLE_HIGH_ON", "IDC_WIGGLE_MANUAL_SCALE"}},
    {4112, {"IDC_CAD_FRAMES", "IDC_DISPLAY_TARGET_LABELS", "IDC_WIGGLE_LOW_ON"}},
    {4113, {"IDC_LENGTH_HIGH_ON", "IDC_DISPLAY_RELATIVE_TO_WORKING", "IDC_WIGGLE_RING1_ON"}},
    {4114, {"IDC_DISPLAY_BACKSIDES_DIMMED", "IDC_WIGGLE_RING2_ON"}},
    {4136, {"IDC_NOTE_REPORT_PAGE", "IDC_BFA_STORE_ACTUALS"}},
    {4217, {"IDC_CONSTRUCT_GROUP", "IDC_LIGHT_SELECT"}},
    {4308,
     {"IDC_COLLECTION_NAME", "IDC_COLLECTION_NOTES", "IDC_VIEW_NAME", "IDC_SHOT_PLANAR_OFFSET",
      "IDC_ARGUMENT_DESCRIPTOR", "IDC_MPF_PATTERN", "IDC_HIGH_LIMIT", "IDC_CONSTRUCT_POINT_NAME",
      "IDC_RENAME_NEW_GROUP", "IDC_NOTE_DETAILS", "IDC_BFA_DIGITS", "IDC_BFI_NOMINAL_X",
      "IDC_DISPLAY_ICON_RADIUS", "IDC_SHOTS_DEFAULT_LENGTH", "IDC_LIGHT_POSITION_X", "IDC_WIGGLE_NAME"}},
    {4309,
     {"IDC_CONSTRUCT_X", "IDC_NOTE_SUMMARY", "IDC_BFA_GROUP_NAME", "IDC_CRITERIA_DELTA_WEIGHT",
      "IDC_LIGHT_AMBIENT_ALPHA", "IDC_WIGGLE_TITLE", "IDC_SPEECH_TEST_TEXT"}},
    {4310, {"IDC_CRITERIA_AMOUNT_WEIGHT", "IDC_WIGGLE_SUBTITLE"}},
    {4311, {"IDC_DISPLAY_CACHE_SIZE", "IDC_LIGHT_DIRECTION_X", "IDC_WIGGLE_ORDINATE", "IDC_WIGGLE_ORIGIN_X"}},
    {4312,
     {"IDC_LOW_LIMIT", "IDC_CAD_GROUP_NAME", "IDC_DISPLAY_ANIMATION_STEPS", "IDC_WIGGLE_HIGH",
      "IDC_WIGGLE_ORIGIN_Y"}},
    {4313, {"IDC_CONSTRUCT_Y", "IDC_LIGHT_DIFFUSE_ALPHA", "IDC_WIGGLE_RADIUS"}},
    {4314, {"IDC_LENGTH_LOW", "IDC_DISPLAY_ARROW_FACTOR", "IDC_WIGGLE_LOW"}},
    {4315, {"IDC_DISPLAY_ICON_PIXELS", "IDC_LIGHT_EXPONENT", "IDC_WIGGLE_RING1"}},
    {4316, {"IDC_DISPLAY_POINT_LIMIT", "IDC_LIGHT_CUTOFF", "IDC_WIGGLE_RING2"}},
    {4317, {"IDC_CONSTRUCT_Z", "IDC_LIGHT_SPECULAR_ALPHA", "IDC_WIGGLE_X_LABEL"}},
    {4318, {"IDC_DISPLAY_PRECISION", "IDC_LIGHT_CONSTANT", "IDC_WIGGLE_Y_LABEL"}},
    {4324, {"IDC_LENGTH_HIGH", "IDC_RENAME_NEW_POINT", "IDC_BFI_NOMINAL_Y", "IDC_LIGHT_POSITION_Y"}},
    {4325, {"IDC_BFI_NOMINAL_Z", "IDC_LIGHT_POSITION_Z"}},
    {4337, {"IDC_SHOT_RADIAL_OFFSET", "IDC_RENAME_NEW_COLLECTION"}},
    {4587,
     {"IDC_COLLECTION_COUNTS", "IDC_VIEW_LIST", "IDC_SHOT_DETAILS", "IDC_STREAM_POINTS",
      "IDC_CRITERIA_LIST", "IDC_CHART_TYPE_LIST"}},
    {4876,
     {"IDC_MPF_ALL", "IDC_BACKGROUND_SOLID", "IDC_BFA_RESET_EACH", "IDC_FOR_WORKING_FRAME",
      "IDC_GEOM_REL_FIRST_TYPE", "IDC_SORT_BY_NAME", "IDC_DISPLAY_AUTOSCALE_ALWAYS",
      "IDC_SHOTS_LAST_ONLY", "IDC_SELECT_RECTANGLE"}},
    {4877,
     {"IDC_MPF_SEARCH", "IDC_BACKGROUND_VERTICAL", "IDC_FOR_OTHER_FRAME", "IDC_SORT_ASCENDING",
      "IDC_DISPLAY_AUTOSCALE_ROTATION"}},
    {4878, {"IDC_DISPLAY_AUTOSCALE_DIRECTED", "IDC_SORT_DESCENDING"}},
    {4885, {"IDC_BACKGROUND_GRADIENT", "IDC_BFA_SUCCESSIVE", "IDC_SHOTS_ALL", "IDC_SELECT_POLYGON"}},
    {4886, {"IDC_SELECT_INSIDE", "IDC_SHOTS_ACTIVE_ONLY"}},
    {4887, {"IDC_SELECT_OUTSIDE", "IDC_SHOTS_INACTIVE_ONLY"}},
    {5119, {"IDC_COLLECTION_NAME_LINE", "IDC_CRITERIA_NAME"}},
    {5231, {"IDC_CAD_NOTE_1", "IDC_STREAM_HEADER"}},
    {5253, {"IDC_RESTORE_POINTS", "IDC_SPEECH_SERVERS"}},
    {5600, {"IDC_VG_DISPLAY_SETTINGS", "IDC_PERFORMANCE_VERSION"}},
    {5601, {"IDC_VG_COLORIZATION", "IDC_PERFORMANCE_RENDERER"}},
    {5602, {"IDC_VG_MAKE_DEFAULT", "IDC_PERFORMANCE_STATE"}},
};

struct Definition {
    std::string name;
    UINT value;
};

// The definitions of the header as written, and how many lines start one.
struct HeaderText {
    std::vector<Definition> definitions;
    // Counted separately from the parsed entries: a line that starts like a definition but does
    // not parse raises this count alone, and the difference makes the first test fail.
    int definitionLines = 0;
};

// Reads the header at run time, so the source tree must still be at VELTRANE_SOURCE_DIR when the
// tests run. Definitions in another form are counted and left out of the list, not reported here.
HeaderText ReadHeader()
{
    std::ifstream file(std::filesystem::path(VELTRANE_SOURCE_DIR) / "res" / "resource.h");
    // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void. With no
    // file the loop below reads nothing and an empty result goes back.
    EXPECT_TRUE(file) << "res/resource.h not found";
    HeaderText header;
    std::string line;
    while (std::getline(file, line)) {
        // rfind with position 0 tests the prefix without searching the rest of the line, so a
        // definition has to start at the line's first character.
        if (line.rfind("inline constexpr", 0) != 0)
            continue;
        ++header.definitionLines;
        // inline constexpr UINT NAME = VALUE;
        std::istringstream words(line);
        // Extraction splits at white space, so the spaces around the equals sign are required. For
        // "= 4069;" the number stops at the semicolon and rest becomes ";". For "= 0x10;" the
        // decimal read stops after 0, rest becomes "x10;" and the line is not accepted; "= 4069 +
        // 1;" fails in the same way with rest "+".
        std::string inlineWord, constexprWord, type, name, equals, rest;
        unsigned long value = 0;
        if (words >> inlineWord >> constexprWord >> type >> name >> equals >> value >> rest && type == "UINT" &&
            equals == "=" && rest == ";")
            header.definitions.push_back({name, UINT(value)});
    }
    return header;
}

} // namespace

TEST(ResourceIds, EveryLineOfTheHeaderIsReadAsTheCompilerSeesIt)
{
    const HeaderText header = ReadHeader();
    EXPECT_EQ(int(header.definitions.size()), header.definitionLines);
    // Not const, because operator[] below inserts 0 for a name the parser did not find, and that 0
    // is then what gets compared.
    std::map<std::string, UINT> read;
    for (const Definition& each : header.definitions)
        read[each.name] = each.value;
    const std::map<std::string, UINT> compiled = {
        {"IDR_MAINFRAME", IDR_MAINFRAME},
        {"IDD_NEW_COLLECTION", IDD_NEW_COLLECTION},
        {"IDC_WORKING_COLOR", IDC_WORKING_COLOR},
        {"ID_FILE_NEW", ID_FILE_NEW},
        {"ID_SHOW", ID_SHOW},
        {"ID_WINDOW_DOCKED", ID_WINDOW_DOCKED},
    };
    for (const auto& [name, value] : compiled)
        EXPECT_EQ(read[name], value) << name;
}

TEST(ResourceIds, NoTwoNamesShareAValueUnlessListedAsShared)
{
    std::map<UINT, Names> byValue;
    Names seen;
    // The temporary HeaderText lives for the whole loop, since binding the range directly to its
    // member extends its lifetime.
    for (const Definition& each : ReadHeader().definitions) {
        // The set of names per value would swallow a repeated name, so repeats are caught through
        // seen first.
        EXPECT_TRUE(seen.insert(each.name).second) << each.name << " is defined twice";
        byValue[each.value].insert(each.name);
    }
    for (const auto& [value, names] : byValue) {
        if (names.size() < 2)
            continue;
        // The whole set has to match: a third name on 4073 fails here although the value is
        // listed. Order does not matter, as both sides are sets.
        auto shared = SharedValues.find(value);
        EXPECT_TRUE(shared != SharedValues.end() && shared->second == names)
            << value << " is held by " << testing::PrintToString(names);
    }
    // Covers what the loop above skips. If IDC_CRITERIA_APPLY moved to a value of its own, 4073
    // would hold one name and be passed over there; here that single name differs from the listed
    // pair. A value no longer used at all gets an empty set from operator[] and fails too.
    for (const auto& [value, names] : SharedValues)
        EXPECT_EQ(byValue[value], names) << value << " is no longer shared as listed";
}
