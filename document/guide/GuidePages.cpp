#include "document/guide/GuidePages.h"

namespace
{

// 895: the Quick Align results, the measurements and the resulting motion in the working frame.
constexpr const char* kQuickAlignResultsPage = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />
<title>Quick Align</title>
<style type="text/css">
* { font-family: Arial, sans-serif; font-size: 11px; }
body { margin: 2px; }
.title { font-size: 1.2em; font-weight: bold; text-align: center; }
table { width: 100%; border: 3px solid black; border-collapse: collapse; }
td, th { border: 1px solid black; padding: 0px 2px; }
th { background: #DDDDDD; }
.activerow { background: teal; }
.number { text-align: right; }
</style>
</head>
<body>
<div id="trcount" style="display: none">10</div>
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
</body>
</html>
)";

} // namespace

bool LoadGuidePageHtml(int page, CString& html)
{
    if (page != 895)
        return false;
    html = kQuickAlignResultsPage;
    return true;
}
