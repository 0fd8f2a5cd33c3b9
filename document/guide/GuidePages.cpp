// The guide's four HTML pages, held as the program's HTML resources 895 to 898.
#include "olmarek/HTMLResource.h"
#include "platform/core/CString.h"

namespace
{

// A page of the guide: an XHTML document in Arial at 11 px with a bold centred title style, the
// page's own style rules after the common ones.
CString GuidePage(const char* title, const char* style, const char* body)
{
    // Title, style and body fill the three %s in this order. The template itself goes through
    // Format, so a literal percent sign added to it must be doubled. The arguments are not
    // scanned, which is why "width: 100%" in a style rule is written plainly.
    CString page;
    page.Format(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />
<title>%s</title>
<style type="text/css">
* { font-family: Arial, sans-serif; font-size: 11px; }
body { margin: 2px; }
.title { font-size: 1.2em; font-weight: bold; text-align: center; }
%s</style>
</head>
<body>
%s</body>
</html>
)",
                title, style, body);
    return page;
}

// 895: the Quick Align results, the measurements and the resulting motion in the working frame.
constexpr const char* kQuickAlignResultsPageStyle = R"(table { width: 100%; border: 3px solid black; border-collapse: collapse; }
td, th { border: 1px solid black; padding: 0px 2px; }
th { background: #DDDDDD; }
.activerow { background: teal; }
.number { text-align: right; }
)";
// The hidden trcount holds the number of elements with ids tr0, tr1 and so on: 10 here, for tr0 to
// tr9. A text added with a new id needs the count raised and the numbering kept without gaps. The
// comments MEASDATA and TX to RZ mark the empty places for the measurement rows and for the six
// motion values.
constexpr const char* kQuickAlignResultsPageBody = R"(<div id="trcount" style="display: none">10</div>
<table id="measurements">
<caption class="title" id="tr0">Measurements</caption>
<thead><tr><th id="tr1" class="pointname">Point Name</th><th id="tr2" class="targetoffset">Target Offset</th><th id="tr3" class="deviation">Deviation</th></tr></thead>
<tbody>
<!-- MEASDATA -->
</tbody>
</table>
<table id="resultingmotion">
<caption class="title" id="tr4">Resulting Motion in Working Frame</caption>
<thead><tr><th class="motiontype"></th><th id="tr5" class="motionx">X</th><th id="tr6" class="motiony">Y</th><th id="tr7" class="motionz">Z</th></tr></thead>
<tbody>
<tr><td id="tr8">Translation</td><td class="number"><!-- TX --></td><td class="number"><!-- TY --></td><td class="number"><!-- TZ --></td></tr>
<tr><td id="tr9">Rotation</td><td class="number"><!-- RX --></td><td class="number"><!-- RY --></td><td class="number"><!-- RZ --></td></tr>
</tbody>
</table>
)";

// 896: the inspection design options of a step.
constexpr const char* kDesignPageStyle = R"(form { margin-top: 0px; }
)";
// The input ids are a contract with the guide's code: RefreshInspection fills the name, profile
// and automatic measurement fields, SaveDesignOptions reads them back along with the two upper
// boxes, and ShowNominalPointCount writes into numNomPtsLabel. An id renamed here must be renamed
// there too. The count of 7 covers tr0 to tr6.
constexpr const char* kDesignPageBody = R"(<div id="trcount" style="display: none">7</div>
<div class="title" id="tr0">Inspection Design Options</div>
<form id="optionsform" action="">
<table style="width: 95%; margin-left: auto; margin-right: auto">
<tr><td><input type="checkbox" id="optionSaveView" value="1" /><span id="tr1">Save View for Inspection</span></td></tr>
<tr><td><input type="checkbox" id="optionCreateNomPts" /><span id="tr2">Create Nominal Points by double-clicking on the feature</span> <b id="numNomPtsLabel"></b></td></tr>
<tr><td><table style="margin-left: auto">
<tr><td><span id="tr3">Group Name</span> <input type="text" id="optionNomGroupName" value="" /></td>
<td><span id="tr4">Point Name</span> <input type="text" id="optionNomPointName" value="" /></td></tr>
</table></td></tr>
<tr><td><span id="tr5">Measurement Profile Name</span> <input type="text" id="optionMeasurementProfileName" value="" /></td></tr>
<tr><td><input type="checkbox" id="optionGuideAutoMeasure" value="1" /><span id="tr6">Enable Inspection Automatic Measurement</span></td></tr>
</table>
</form>
)";

// 897: the rehearsal's names and noise.
constexpr const char* kRehearsalPageStyle = R"(body { color: red; }
)";
// labelNoiseUnits follows its input without a blank because RefreshInspection puts one in front of
// the unit text. The noise field is free text; ReadNoiseMagnitude turns it into a number.
constexpr const char* kRehearsalPageBody = R"(<div id="trcount" style="display: none">6</div>
<div class="title" id="tr0">Inspection Rehearsal</div>
<p id="tr1" style="text-align: center">Double-click on feature surfaces to simulate measurement.  Simulated measurements are stored using the below names and, optionally, contain injected random noise.</p>
<table style="margin: 5px auto 0px auto">
<tr><td><span id="tr2">Group Name</span> <input type="text" id="optionSimGroupName" value="" /></td>
<td><span id="tr3">Point Name</span> <input type="text" id="optionSimPointName" value="" /></td></tr>
</table>
<table style="margin: 5px auto 0px auto">
<tr><td><span id="tr4">Random Noise Magnitude</span> <input type="text" id="optionNoiseMag" value="" /><span id="labelNoiseUnits"></span></td></tr>
</table>
<table style="margin: 5px auto 0px auto">
<tr><td><input type="checkbox" id="optionSkipMeasuredFeatures" value="1" /><span id="tr5">Skip Measured Features</span></td></tr>
</table>
)";

// 898: the guided inspection's options.
constexpr const char* kInspectionPageStyle = R"(form { margin-top: 0px; }
)";
// The skip box has the same id as on the rehearsal page. Only one page is loaded at a time, and
// SaveRehearsalOptions and SaveInspectionOptions both store it in the same field, so the choice
// carries over between the two modes.
constexpr const char* kInspectionPageBody = R"(<div id="trcount" style="display: none">2</div>
<div class="title" id="tr0">Inspection Options</div>
<form id="optionsform" action="">
<table style="margin-left: auto; margin-right: auto">
<tr><td><input type="checkbox" id="optionSkipMeasuredFeatures" value="1" /><span id="tr1">Skip Measured Features</span></td></tr>
</table>
</form>
)";

// This function and the three below have the same signature, so that each can be registered by
// address. The text is put together anew on each call.
CString QuickAlignResultsPage()
{
    return GuidePage("Quick Align", kQuickAlignResultsPageStyle, kQuickAlignResultsPageBody);
}

CString DesignPage() { return GuidePage("Inspection Design Options", kDesignPageStyle, kDesignPageBody); }

CString RehearsalPage() { return GuidePage("Inspection Rehearsal", kRehearsalPageStyle, kRehearsalPageBody); }

CString InspectionPage() { return GuidePage("Inspection Options", kInspectionPageStyle, kInspectionPageBody); }

// The flag exists only so that its initializer runs at program start, before any page can be asked
// for. Just the function addresses are stored then; no page is built yet. Nothing refers to this
// file by name, so if it were linked from a static library, the linker could leave it out together
// with the registrations.
const bool g_guidePagesRegistered = [] {
    RegisterHTMLResource(895, &QuickAlignResultsPage);
    RegisterHTMLResource(896, &DesignPage);
    RegisterHTMLResource(897, &RehearsalPage);
    RegisterHTMLResource(898, &InspectionPage);
    return true;
}();

} // namespace
