/*
 * Works out one layer of a bay section for output and answers the geometric questions its stages
 * ask about outlines. The constructor drives everything: it settles the perimeter and extents,
 * then the gaps, the sheet and its edges, and last the fastener points, and each stage leaves its
 * results in members for the next. The side queries for the perimeter and for free-standing
 * outlines share two scanning helpers, which tell the sides apart purely by the direction a
 * segment runs, so the point order of an outline matters. Objects for the job pass through one
 * publishing method that hands them to a collection. Small helpers for label text and table fields
 * stand apart from this state.
 */
#include "hullbay/layer/SK_LayerOutput.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "hullbay/dialogs/DSKLayerExtentsOverride.h"
#include "hullbay/filter/LookAheadFilter.h"
#include "hullbay/model/HullBayText.h"
#include "hullbay/model/SK_Sheet.h"
#include "objects/Plane.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/TextEncoding.h"
#include "platform/ui/CDialog.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <string>

namespace
{

// The smallest, largest and nearest searches start from this value or its negative, so they hold
// for coordinates and distances that stay within it.
constexpr double kExtentStart = 1000000.0;

// The segment from i - 1 to i spans x from its start to its end: rising (bottom) or falling (top).
double YAtXOn(const VectorArray& list, double x, bool rising, int* segment)
{
    // The first spanning segment wins, and both ends count, so at a shared corner the earlier
    // segment is taken. The closing segment is not tried, since by the outline convention it
    // belongs to the right side.
    for (int i = 1; i < int(list.GetSize()); ++i) {
        const Vector &a = list[i - 1], &b = list[i];
        if (a.x == b.x)
            continue;
        // The direction test is what separates bottom from top: at the same x a closed outline has
        // a segment of each, and only the sense in which x runs differs.
        const bool spans = rising ? (a.x <= x && x <= b.x) : (a.x >= x && x >= b.x);
        if (!spans)
            continue;
        if (segment)
            *segment = i - 1;
        // Slope and intercept of the segment. From (0, 0) to (4, 2) at x = 1 the slope is 0.5 and
        // the intercept 2 - 0.5 * 4 = 0, which gives y = 0.5.
        const double m = (a.y - b.y) / (a.x - b.x);
        return m * x + (b.y - m * b.x);
    }
    // A miss looks the same as a true y of 0, and the segment index keeps whatever the caller had
    // put in it.
    return 0.0;
}

// The x of the segment at y: a vertical segment's own x.
double SegmentXAtY(const Vector& a, const Vector& b, double y)
{
    // A vertical segment has no finite slope, so it must not reach LineXAtY. The caller has
    // already skipped level segments, whose zero slope would be the divisor there.
    return a.x == b.x ? a.x : SK_LayerOutput::LineXAtY(b, a, y);
}

// The segment spans y falling (left side) or rising (right side, with the closing segment). A level
// segment has no one x at its y and is never taken.
double XAtYOn(const VectorArray& list, double y, bool rising, int* segment)
{
    const int n = int(list.GetSize());
    for (int i = 1; i < n; ++i) {
        const Vector &a = list[i - 1], &b = list[i];
        if (a.y == b.y)
            continue;
        const bool spans = rising ? (a.y <= y && y <= b.y) : (a.y >= y && y >= b.y);
        if (!spans)
            continue;
        if (segment)
            *segment = i - 1;
        return SegmentXAtY(a, b, y);
    }
    // The segment from the last point back to the first has no pair in the loop and is tried only
    // for the right side. With four points, last (8, 0) and first (8, 6), y = 3 gives x = 8 and
    // segment index 3.
    if (rising && n > 1) {
        const Vector &last = list[n - 1], &first = list[0];
        if (last.y <= y && y <= first.y && last.y != first.y) {
            if (segment)
                *segment = n - 1;
            return SegmentXAtY(last, first, y);
        }
    }
    return 0.0;
}

// The characters of a text, surrogate pairs joined.
std::u32string CodePoints(const CString& text)
{
    const std::u16string units = platform::Utf8ToUtf16(text.GetString());
    std::u32string points;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // A high unit followed by a low one makes one character, and the increment steps over the
        // low unit. D83D DE00 becomes 10000 + (3D << 10) + 200 = 1F600, all in hex. A surrogate
        // without its partner is kept as it is.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            points += char32_t(0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        else
            points += unit;
    }
    return points;
}

} // namespace

// Numbers and strings passed by reference are copied into members, so later changes to the
// caller's variables are not seen here. What the pointers lead to stays shared with the caller.
// The thresholds are stored with the four x values first, then the four y values.
SK_LayerOutput::SK_LayerOutput(CTDoc* doc_, LookAheadFilter* filter_, Transform* sectionFrame_, CString* layerName_,
                               VectorArray* perimeter_, int& layerIndex_, int& staggerIndex_, int& layerCount_,
                               CString& gapTablePath_, SK_AvailableMaterials* sheets_, double& quad1X,
                               double& quad2X, double& quad3X, double& quad4X, double& quad1Y, double& quad2Y,
                               double& quad3Y, double& quad4Y, bool singleCut_, bool expansionGapsEnabled_,
                               bool perimeterGapsEnabled_, bool spacerLayer_, double spacerPerimeterGap_,
                               bool studFastening_, bool nailPilotHoles_, bool nailDrillThrough_,
                               double nailHoleSize_, double washerHeight_, double bevelA_, double bevelB_,
                               double bevelC_, double bevelD_, bool backingBarA_, bool backingBarB_,
                               bool backingBarC_, bool backingBarD_, double backingBarLateralClearance_,
                               double backingBarVerticalClearance_, bool staggerStartSetX_, bool staggerStartSetY_,
                               double& staggerStartX_, double& staggerStartY_, int& gapPatternX_, int& gapPatternY_,
                               double& gapDistanceX_, double& gapDistanceY_, bool promptExtentsOverride_,
                               bool useOutputCollection_, CString& outputCollection_)
    : doc(doc_), filter(filter_), sectionFrame(sectionFrame_), layerName(layerName_), perimeter(perimeter_),
      layerIndex(layerIndex_), staggerIndex(staggerIndex_), layerCount(layerCount_),
      promptExtentsOverride(promptExtentsOverride_), quadThresholds{quad1X, quad2X, quad3X, quad4X,
                                                                    quad1Y, quad2Y, quad3Y, quad4Y},
      expansionGapsEnabled(expansionGapsEnabled_), perimeterGapsEnabled(perimeterGapsEnabled_),
      spacerLayer(spacerLayer_), gapTablePath(gapTablePath_), gapDistanceX(gapDistanceX_),
      gapDistanceY(gapDistanceY_), staggerStartSetX(staggerStartSetX_), staggerStartSetY(staggerStartSetY_),
      staggerStartX(staggerStartX_), staggerStartY(staggerStartY_), gapPatternX(gapPatternX_),
      gapPatternY(gapPatternY_), useOutputCollection(useOutputCollection_), outputCollection(outputCollection_),
      singleCut(singleCut_), sections(std::make_unique<BKWObArray<SK_InverseNestedSection>>()), sheets(sheets_)
{
    spacerPerimeterGap = spacerPerimeterGap_;
    // The destructor does not run for an object that was not made: its lists are freed here.
    try {
        // The offset has to come first because it replaces the perimeter from which the extents
        // are measured next. A prompted override then replaces those measured extents before the
        // gap and sheet stages run.
        if (spacerLayer)
            OffsetSpacerPerimeter();
        extentX = PerimeterMaxX() - PerimeterMinX();
        extentY = PerimeterMaxY() - PerimeterMinY();
        if (promptExtentsOverride)
            PromptForExtentsOverride();

        studFastening = studFastening_;
        nailPilotHoles = nailPilotHoles_;
        nailDrillThrough = nailDrillThrough_;
        nailHoleSize = nailHoleSize_;
        washerHeight = washerHeight_;
        bevelA = bevelA_, bevelB = bevelB_, bevelC = bevelC_, bevelD = bevelD_;
        backingBarA = backingBarA_, backingBarB = backingBarB_, backingBarC = backingBarC_, backingBarD = backingBarD_;
        backingBarLateralClearance = backingBarLateralClearance_;
        backingBarVerticalClearance = backingBarVerticalClearance_;

        ok = ComputeExpansionGaps();
        // The y split runs only when the x split succeeded, and a sheet is chosen only after both.
        // SelectSheet also fills the two lengths and the axis flag that the conflict test and the
        // edge layout take.
        if (ok)
            ok = SplitPerimeterForXGap() && SplitPerimeterForYGap();
        double alongLong = 0.0, alongShort = 0.0;
        bool xIsLong = false;
        if (ok)
            ok = SelectSheet(alongLong, alongShort, xIsLong);
        bool conflictX = false, conflictY = false;
        ok = ResolveGapConflicts(xIsLong, alongLong, alongShort, conflictX, conflictY);
        // One retry: each axis in conflict gets one more construction gap, the edges are laid out
        // again and the test is repeated. With a conflict on x alone, a count of 2 becomes 3 and
        // the y count stays. The second answer is final.
        if (!ok) {
            constructionGapCountX += conflictX ? 1 : 0;
            constructionGapCountY += conflictY ? 1 : 0;
            LayOutSheetEdges(xIsLong, alongLong, alongShort);
            ok = ResolveGapConflicts(xIsLong, alongLong, alongShort, conflictX, conflictY);
        }
        // Comes after the edges are settled, because fasteners are kept clear of gaps and sheet
        // edges; moving an edge later would leave them out of place.
        if (nailDrillThrough || nailPilotHoles || studFastening)
            ComputeFastenerPoints();
    } catch (...) {
        FreeContents();
        throw;
    }
}

SK_LayerOutput::~SK_LayerOutput()
{
    FreeContents();
}

// Shared by the destructor and the constructor's failure path. The pointer lists do not delete
// their elements themselves, so a new owned list has to be added here. The perimeter, filter,
// frame and sheets belong to the caller and are left alone.
void SK_LayerOutput::FreeContents()
{
    sections.reset();
    DeleteElements(expansionZonesX);
    DeleteElements(expansionZonesY);
    DeleteElements(nailingRegions);
    DeleteElements(perimeterSidesX);
    DeleteElements(perimeterSidesY);
    sidePointsA.RemoveAll();
    sidePointsB.RemoveAll();
    sidePointsC.RemoveAll();
    sidePointsD.RemoveAll();
}

void SK_LayerOutput::OffsetSpacerPerimeter()
{
    VectorArray offset;
    if (filter)
        filter->OffsetPerimeter(offset, spacerPerimeterGap, "Strakel Spacer Layer Offset Perimeter Pts",
                                "Perimeter Pts");
    // The old outline is copied before the perimeter is overwritten, because it is still needed
    // for the plane object that shows where the layer ran before the offset.
    VectorArray original;
    original.Copy(*perimeter);
    perimeter->Copy(offset);
    auto* plane = new Plane;
    plane->SetTransform(*sectionFrame);
    for (INT_PTR i = 0; i < original.GetSize(); ++i)
        plane->AddOutlineCorner(original[i].x, original[i].y);
    plane->SetFacesShown(false);
    plane->SetDirectionArrowShown(false);
    CString name;
    // The index counts from 0 and the name from 1, so layer index 0 gives
    // "Layer1_Original_Perimeter".
    name.Format("Layer%d_Original_Perimeter", layerIndex + 1);
    Publish(plane, name, "Strakel Perimeters");
}

void SK_LayerOutput::PromptForExtentsOverride()
{
    DSKLayerExtentsOverride dialog(extentX, extentY);
    dialog.m_nOverrideX = 0;
    dialog.m_nOverrideY = 0;
    dialog.m_dOverrideX = overrideExtentXValue;
    dialog.m_dOverrideY = overrideExtentYValue;
    // Leaving here keeps the measured extents, the override flags and the remembered values
    // unchanged.
    if (!DlgFontCode::PreModalWithFont(&dialog, DSKLayerExtentsOverride::IDD) || dialog.DoModal() != IDOK)
        return;
    overrideExtentX = dialog.m_nOverrideX != 0;
    // Each axis is overridden on its own: an axis left unticked keeps its measured extent, and the
    // value typed for it is dropped.
    if (overrideExtentX)
        extentX = overrideExtentXValue = dialog.m_dOverrideX;
    overrideExtentY = dialog.m_nOverrideY != 0;
    if (overrideExtentY)
        extentY = overrideExtentYValue = dialog.m_dOverrideY;
}

void SK_LayerOutput::Publish(Blob* object, const CString& name, const CString& collection) const
{
    // Takes ownership from the moment of the call, so an exception while naming, colouring or
    // finding the collection deletes the object. It is released only when it is handed to the
    // collection, and the raw pointer serves for the geometry update after that.
    std::unique_ptr<Blob> owned(object);
    object->SetName(name);
    object->GetColor() = doc->m_pWorkingColor->GetWorkingColor();
    CollectionArray& database = doc->GetDatabase();
    Collection* target = database.GetCollection(database.FindOrCreateCollection(collection));
    target->GetBlobs().Add(owned.release());
    object->UpdateGeometry();
}

bool SK_LayerOutput::GetPerimeterGaps(double& x, double& y) const
{
    if (perimeter->GetSize() == 0 || !ok)
        return false;
    x = perimeterGapX;
    y = perimeterGapY;
    return true;
}

double SK_LayerOutput::PerimeterBottomYAt(const double& x, int& segment) const
{
    return YAtXOn(*perimeter, x, true, &segment);
}

double SK_LayerOutput::PerimeterTopYAt(const double& x, int& segment) const
{
    return YAtXOn(*perimeter, x, false, &segment);
}

double SK_LayerOutput::PerimeterLeftXAt(const double& y, int& segment) const
{
    return XAtYOn(*perimeter, y, false, &segment);
}

double SK_LayerOutput::PerimeterRightXAt(const double& y, int& segment) const
{
    return XAtYOn(*perimeter, y, true, &segment);
}

double SK_LayerOutput::OutlineBottomYAt(const double& x, const VectorArray& outline)
{
    return YAtXOn(outline, x, true, nullptr);
}

double SK_LayerOutput::OutlineTopYAt(const double& x, const VectorArray& outline)
{
    return YAtXOn(outline, x, false, nullptr);
}

double SK_LayerOutput::OutlineLeftXAt(const double& y, const VectorArray& outline)
{
    return XAtYOn(outline, y, false, nullptr);
}

double SK_LayerOutput::OutlineRightXAt(const double& y, const VectorArray& outline)
{
    return XAtYOn(outline, y, true, nullptr);
}

double SK_LayerOutput::OutlineMinX(const VectorArray& outline)
{
    if (outline.GetSize() == 0)
        return 0.0;
    double value = kExtentStart;
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
        value = std::min(value, outline[i].x);
    return value;
}

double SK_LayerOutput::OutlineMinY(const VectorArray& outline)
{
    if (outline.GetSize() == 0)
        return 0.0;
    double value = kExtentStart;
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
        value = std::min(value, outline[i].y);
    return value;
}

double SK_LayerOutput::OutlineMaxX(const VectorArray& outline)
{
    if (outline.GetSize() == 0)
        return 0.0;
    double value = -kExtentStart;
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
        value = std::max(value, outline[i].x);
    return value;
}

double SK_LayerOutput::OutlineMaxY(const VectorArray& outline)
{
    if (outline.GetSize() == 0)
        return 0.0;
    double value = -kExtentStart;
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
        value = std::max(value, outline[i].y);
    return value;
}

bool SK_LayerOutput::IsInBox(const Vector& point, double xMin, double yMin, double xMax, double yMax)
{
    return xMin <= point.x && point.x <= xMax && yMin <= point.y && point.y <= yMax;
}

bool SK_LayerOutput::IsInsidePerimeter(const Vector& point, double xMin, double yMin, double xMax, double yMax) const
{
    if (!IsInBox(point, xMin, yMin, xMax, yMax))
        return false;
    int segment = 0;
    // One failed side test is tolerated because a query that finds no segment returns 0, which can
    // fail a test by itself. Beyond a slanted side two tests fail together: with an edge from (10,
    // 0) to (0, 10), the point (9, 9) gets 1 from both the right and the top query, so it is
    // outside.
    int violations = 0;
    violations += PerimeterLeftXAt(point.y, segment) > point.x ? 1 : 0;
    violations += PerimeterRightXAt(point.y, segment) < point.x ? 1 : 0;
    violations += PerimeterBottomYAt(point.x, segment) > point.y ? 1 : 0;
    violations += PerimeterTopYAt(point.x, segment) < point.y ? 1 : 0;
    return violations < 2;
}

bool SK_LayerOutput::IsInsideOutline(const Vector& point, const VectorArray& outline)
{
    if (point.x < OutlineMinX(outline) || point.x > OutlineMaxX(outline) || point.y < OutlineMinY(outline) ||
        point.y > OutlineMaxY(outline))
        return false;
    // Stricter than the perimeter test: a single failed side is enough to reject the point,
    // including one that failed on the 0 of a query without a segment.
    return !(OutlineLeftXAt(point.y, outline) > point.x || OutlineRightXAt(point.y, outline) < point.x ||
             OutlineBottomYAt(point.x, outline) > point.y || OutlineTopYAt(point.x, outline) < point.y);
}

bool SK_LayerOutput::IsInsideSection(const Vector& point, const SK_InverseNestedSection& section, double margin)
{
    const double x = point.x, y = point.y;
    // The margin shrinks the box on all four sides: for x from 0 to 48 and a margin of 2, x may
    // run from 2 to 46, both included.
    if (OutlineMinX(section) > x - margin || OutlineMaxX(section) < x + margin ||
        OutlineMinY(section) > y - margin || OutlineMaxY(section) < y + margin)
        return false;
    // Only sides on the perimeter can slant or bend inside the box, so only they need a side
    // query. The margin is measured along x or y, not square to a slanted side.
    if (section.leftOnPerimeter && OutlineLeftXAt(y, section) > x - margin)
        return false;
    if (section.rightOnPerimeter && OutlineRightXAt(y, section) < x + margin)
        return false;
    if (section.bottomOnPerimeter && OutlineBottomYAt(x, section) > y - margin)
        return false;
    if (section.topOnPerimeter && OutlineTopYAt(x, section) < y + margin)
        return false;
    return true;
}

Vector SK_LayerOutput::NearestPerimeterPoint(const Vector& point) const
{
    double best = kExtentStart;
    int index = 0;
    for (INT_PTR i = 0; i < perimeter->GetSize(); ++i) {
        // The strict comparison keeps the earlier of two points at equal distance.
        const double distance = point.Distance((*perimeter)[i]);
        if (distance < best)
            best = distance, index = int(i);
    }
    return (*perimeter)[index];
}

Vector SK_LayerOutput::NearestSectionOutlinePoint(const Vector& point, const SK_InverseNestedSection& section)
{
    double best = kExtentStart;
    Vector result(0, 0, 0);
    for (INT_PTR i = 0; i < section.GetSize(); ++i) {
        const double distance = point.Distance(section[i]);
        if (distance < best)
            best = distance, result = section[i];
    }
    // For a side made by a sheet cut, the candidate lies straight across from the point on that
    // side's line. A point (10, 5) with a right cut at x = 12 gives (12, 5) at distance 2. Sides
    // on the perimeter are represented by their outline points alone.
    const struct {
        bool onPerimeter;
        Vector candidate;
        double distance;
    } cutSides[] = {
        {section.leftOnPerimeter, Vector(section.bottomLeft.x, point.y, 0), std::fabs(point.x - section.bottomLeft.x)},
        {section.rightOnPerimeter, Vector(section.topRight.x, point.y, 0), std::fabs(point.x - section.topRight.x)},
        {section.bottomOnPerimeter, Vector(point.x, section.bottomRight.y, 0),
         std::fabs(point.y - section.bottomRight.y)},
        {section.topOnPerimeter, Vector(point.x, section.topLeft.y, 0), std::fabs(point.y - section.topLeft.y)},
    };
    for (const auto& side : cutSides)
        if (!side.onPerimeter && side.distance < best)
            result = side.candidate;
    return result;
}

double SK_LayerOutput::LineYAtX(const Vector& a, const Vector& b, double x)
{
    // The two points must differ in x, as the slope divides by that difference.
    const double m = (a.y - b.y) / (a.x - b.x);
    return m * x + (a.y - m * a.x);
}

double SK_LayerOutput::LineXAtY(const Vector& a, const Vector& b, double y)
{
    // The line must be neither vertical nor level: the x difference and then the slope are both
    // divisors.
    const double m = (a.y - b.y) / (a.x - b.x);
    return (y - (a.y - m * a.x)) / m;
}

bool SK_LayerOutput::IntersectFramePlane(const Transform& frameA, const Transform& frameB, const Vector& a,
                                         const Vector& b, Vector& result)
{
    // Takes frame A coordinates into frame B, where the height above B's plane is simply z.
    const Transform toB = frameB.GetInverse() * frameA;
    const double za = (toB * a).z, zb = (toB * b).z;
    Vector d = b - a;
    const double length = d.Length();
    const double dz = zb - za;
    // Tested before the division and before the direction is normalised, so it also catches two
    // equal points, which have no direction.
    if (prec(dz, 8) == 0.0) {
        result = a;
        return false;
    }
    // Distance from a along the line to where z reaches 0, which may lie beyond b or behind a.
    // With heights 2 and -2 and a length of 4, t = -2 * 4 / -4 = 2, the midpoint.
    const double t = -za * length / dz;
    d.Normalize();
    result = a + d * t;
    return true;
}

bool SK_LayerOutput::InterleaveLabelLines(const CStringArray& lines, CString& text)
{
    if (lines.GetSize() != 3)
        return false;
    // Padded and interleaved by characters, so that a letter of several bytes stays whole.
    std::u32string copies[3];
    std::size_t longest = 0;
    for (int i = 0; i < 3; ++i) {
        // Works on a copy, so the caller's lines keep their separators and case.
        CString copy = lines[i];
        StringHelper::ReplaceCharacters(copy, "#,", ' ');
        copy.MakeUpper();
        copies[i] = CodePoints(copy);
        longest = std::max(longest, copies[i].size());
    }
    // Equal lengths let the loop below take one character from each line in turn. "AB", "C" and
    // "DEF" come out as "ACDB E  F".
    for (auto& copy : copies)
        copy.resize(longest, U' ');
    std::string interleaved;
    for (std::size_t k = 0; k < longest; ++k)
        for (const auto& copy : copies)
            platform::AppendUtf8(interleaved, copy[k]);
    text += interleaved.c_str();
    return true;
}

int SK_LayerOutput::CsvItemAsInt(const CString& line, int item)
{
    // Leading digits are enough: "12abc" reads as 12, and a field without a number as 0. The clamp
    // matters where long is wider than int; there 3000000000 becomes INT_MAX instead of wrapping.
    const long value = std::strtol(hullbay::CsvItem(line, item).GetString(), nullptr, 10);
    return int(std::clamp<long>(value, INT_MIN, INT_MAX));
}

double SK_LayerOutput::CsvItemAsDouble(const CString& line, int item)
{
    // A field that does not start with a number reads as 0.0, so a caller cannot tell it from a
    // written zero. The decimal sign follows the C locale in force.
    return std::strtod(hullbay::CsvItem(line, item).GetString(), nullptr);
}
