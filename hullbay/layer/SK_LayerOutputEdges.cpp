// SK_LayerOutput: weld-chamfer bevel lines and backing bars of the four sides (A high x, B high y,
// C low x, D low y), with the objects that show them in the job, and their part of a section's drawing.
#include "hullbay/layer/SK_LayerOutput.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "hullbay/filter/LookAheadFilter.h"
#include "objects/Container.h"
#include "objects/Perimeter.h"
#include "objects/Plane.h"

namespace
{

// Which corners bound a side's stretch, how its ends reach the neighbouring edges, and its names.
struct SideRule {
    bool leftRight;      // corners from FindCornersLeftRight, else FindCornersBottomTop
    // Each stretch runs counterclockwise with x to the right and y up: A from bottom-right to
    // top-right, B on to top-left, C down to bottom-left and D back to bottom-right. The corner
    // table in WriteEdgeEntities keeps the same direction.
    int from, to;        // indices into the four corners the finder yields
    bool endsMoveY;      // the ends take the y (sides A, C) or the x (B, D) of the neighbouring edge
    // These are query numbers for OntoEdge. Side A starts on the bottom edge (0) and finishes on
    // the top edge (1).
    int firstQuery, lastQuery; // 0 bottom y, 1 top y, 2 left x, 3 right x
    const char* bevelSuffix;
    const char* barSuffix;
    const char* bevelName; // of the job objects, with the layer number
    const char* barName;
};

// Finder order: left-right gives top-left, bottom-left, bottom-right, top-right; bottom-top gives
// bottom-left, bottom-right, top-right, top-left.
const SideRule kSides[4] = {
    {true, 2, 3, true, 0, 1, "BevelA", "bBarA", "Layer%d_BevelA_Perimeter", "Layer%d_bBarA"},
    {false, 2, 3, false, 3, 2, "BevelB", "bBarB", "Layer%d_BevelB_Perimeter", "Layer%d_bBarB"},
    {true, 0, 1, true, 1, 0, "BevelC", "bBarC", "Layer%d_BevelC_Perimeter", "Layer%d_bBarC"},
    {false, 0, 1, false, 2, 3, "BevelD", "bBarD", "Layer%d_BevelD_Perimeter", "Layer%d_bBarD"},
};

} // namespace

// Turns a side into the two perimeter corners that bound it. The side indexes kSides unchecked, so
// it must be 0 to 3. When the finder fails, from and to keep their old values.
bool SK_LayerOutput::SideCorners(int side, int& from, int& to) const
{
    int corners[4];
    const SideRule& rule = kSides[side];
    const bool found = rule.leftRight ? FindCornersLeftRight(corners[0], corners[1], corners[2], corners[3])
                                      : FindCornersBottomTop(corners[0], corners[1], corners[2], corners[3]);
    if (!found)
        return false;
    // For side B the finder yields bottom-left, bottom-right, top-right, top-left, and the rule's
    // 2 and 3 pick top-right and top-left.
    from = corners[rule.from];
    to = corners[rule.to];
    return true;
}

// Replaces one coordinate with that of the queried edge and keeps the other. The query also
// receives segment, which ComputeBackingBar reads afterwards to choose its inner corners.
Vector SK_LayerOutput::OntoEdge(int query, const Vector& point, int& segment) const
{
    Vector moved = point;
    switch (query) {
    case 0:
        moved.y = PerimeterBottomYAt(point.x, segment);
        break;
    case 1:
        moved.y = PerimeterTopYAt(point.x, segment);
        break;
    case 2:
        moved.x = PerimeterLeftXAt(point.y, segment);
        break;
    default:
        moved.x = PerimeterRightXAt(point.y, segment);
        break;
    }
    return moved;
}

// Takes points in section coordinates and places them in the job through sectionFrame, named P0,
// P1 and so on in array order. The collection it activates is not switched back here.
void SK_LayerOutput::PublishOffsetPoints(const VectorArray& points, const CString& collection,
                                         const CString& suffix) const
{
    CollectionArray& database = doc->GetDatabase();
    database.SetActiveCollection(database.FindOrCreateCollection(collection));
    CString groupName;
    groupName.Format("%s_%s_Offset Perimeter Pts", layerName->GetString(), suffix.GetString());
    Container* group = database.GetTargetGroup(doc->GetOrCreateGroup(groupName, false));
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        CString name;
        name.Format("P%d", int(i));
        group->AddTarget(*sectionFrame * points[i], name, 0.0);
    }
    // One deferred update after the loop serves the whole group.
    doc->DeferUpdateAll();
}

// Offsets the side's stretch of the perimeter inward and extends it at both ends to the
// neighbouring edges. Points are appended to line without clearing it, so callers pass an empty
// array. A false result leaves it untouched.
bool SK_LayerOutput::ComputeBevel(int side, VectorArray& line, double distance)
{
    int from = 0, to = 0;
    if (!filter || !SideCorners(side, from, to))
        return false;
    // On a spacer layer the perimeter gap is added first: a distance of 5 with a gap of 2 offsets
    // by 7.
    const double d = spacerLayer ? distance + spacerPerimeterGap : distance;
    VectorArray stretch;
    if (!filter->OffsetPerimeterRange(stretch, from, to, d))
        return false;
    const SideRule& rule = kSides[side];
    int segment = 0;
    // If side A's stretch starts at (95, 5) and the bottom edge lies at y 0 there, the added point
    // is (95, 0). With the matching point at the far end, line gets two points more than the
    // stretch.
    line.Add(OntoEdge(rule.firstQuery, stretch[0], segment));
    line.Append(stretch);
    line.Add(OntoEdge(rule.lastQuery, stretch[stretch.GetSize() - 1], segment));
    bool* published[4] = {&bevelPublishedA, &bevelPublishedB, &bevelPublishedC, &bevelPublishedD};
    // The flag limits the job objects to one publication. Calls made while it is set still fill
    // line, but another distance then leaves the shown objects as they are.
    if (*published[side])
        return true;
    PublishOffsetPoints(line, "Strakel Weld Chamfers", rule.bevelSuffix);
    auto* object = new Perimeter;
    for (INT_PTR i = 0; i < line.GetSize(); ++i)
        object->AddPoint(*sectionFrame * line[i]);
    // The bevel is a line across the layer, so its last point must not be joined to its first.
    object->SetClosed(false);
    CString name;
    name.Format(rule.bevelName, layerIndex + 1);
    Publish(object, name, "Strakel Weld Chamfers");
    *published[side] = true;
    return true;
}

// Yields the bar's two long sides at the bar's depth: outer lies inside the layer and inner lies
// beyond its edge by the overhang. Both arrays are appended to, so they should come in empty.
bool SK_LayerOutput::ComputeBackingBar(int side, VectorArray& outer, VectorArray& inner, double& depth)
{
    // Set before any return, so it is valid even when the result is false. A thickness of 10 and a
    // clearance of 2 give -12.
    depth = -(backingBarThickness + backingBarVerticalClearance);
    const VectorArray* sidePoints[4] = {&sidePointsA, &sidePointsB, &sidePointsC, &sidePointsD};
    const SideRule& rule = kSides[side];
    // Side points are collected only while the side has none. They are not used further down, but
    // failing to collect them ends the computation.
    if (sidePoints[side]->GetSize() == 0 &&
        !(rule.leftRight ? CollectLeftRightSidePoints() : CollectBottomTopSidePoints()))
        return false;
    int from = 0, to = 0;
    if (!filter || !SideCorners(side, from, to))
        return false;
    VectorArray stretch;
    if (!filter->OffsetPerimeterRange(stretch, from, to, backingBarWidth + backingBarLateralClearance))
        return false;
    int first = 0, last = 0;
    // Besides the end points, these calls supply the segments of the neighbouring edges that the
    // bar runs into; the inner range is built from them.
    const Vector L = OntoEdge(rule.lastQuery, stretch[stretch.GetSize() - 1], last);
    const Vector F = OntoEdge(rule.firstQuery, stretch[0], first);
    // Steps from the segment met at the start to the corner after it. On a rectangle with corners
    // 0 to 3 from bottom-left, where segment i starts at corner i, side A meets segments 0 and 2,
    // giving corners 1 to 2, its own edge.
    first += 1;
    outer.Add(F);
    outer.Append(stretch);
    outer.Add(L);
    for (INT_PTR i = 0; i < outer.GetSize(); ++i)
        outer[i].z = depth;
    const int n = int(perimeter->GetSize());
    VectorArray innerLine;
    // The modulo wraps past the last corner: side D of that rectangle starts on segment 3, so
    // first is 4 and becomes 0. The negative distance offsets to the other side of the perimeter.
    // If this fails, outer is already filled while inner is unchanged.
    if (!filter->OffsetPerimeterRange(innerLine, n > 0 ? first % n : first, last, -backingBarOverhang))
        return false;
    for (INT_PTR i = 0; i < innerLine.GetSize(); ++i)
        innerLine[i].z = depth;
    inner.Append(innerLine);
    bool* published[4] = {&backingBarPublishedA, &backingBarPublishedB, &backingBarPublishedC, &backingBarPublishedD};
    if (*published[side])
        return true;
    // Outer is taken backwards and inner forwards, so the two runs join end to end into one loop.
    // With both in the same direction the outline would cross itself.
    VectorArray ring;
    for (INT_PTR i = outer.GetSize() - 1; i >= 0; --i)
        ring.Add(outer[i]);
    ring.Append(innerLine);
    PublishOffsetPoints(ring, "Strakel Backing Bars", rule.barSuffix);
    auto* plane = new Plane;
    // AddOutlineCorner gets just x and y, so the depth has to come from the plane's frame. It is
    // shifted along the section's z axis, normalized first so that depth counts as a true length.
    Transform below = *sectionFrame;
    Vector z = sectionFrame->GetZAxis();
    z.Normalize();
    below.SetTranslation(sectionFrame->GetTranslation() + z * depth);
    plane->SetTransform(below);
    plane->ClearOutline();
    for (INT_PTR i = 0; i < ring.GetSize(); ++i)
        plane->AddOutlineCorner(ring[i].x, ring[i].y);
    plane->SetFacesShown(true);
    plane->SetDirectionArrowShown(false);
    CString name;
    name.Format(rule.barName, layerIndex + 1);
    Publish(plane, name, "Strakel Backing Bars");
    *published[side] = true;
    return true;
}

// The numbers 0 to 3 are the indices into kSides. WriteEdgeEntities reaches these wrappers through
// a table of member pointers.
bool SK_LayerOutput::ComputeBevelA(VectorArray& line, double distance) { return ComputeBevel(0, line, distance); }
bool SK_LayerOutput::ComputeBevelB(VectorArray& line, double distance) { return ComputeBevel(1, line, distance); }
bool SK_LayerOutput::ComputeBevelC(VectorArray& line, double distance) { return ComputeBevel(2, line, distance); }
bool SK_LayerOutput::ComputeBevelD(VectorArray& line, double distance) { return ComputeBevel(3, line, distance); }

bool SK_LayerOutput::ComputeBackingBarA(VectorArray& outer, VectorArray& inner, double& depth)
{
    return ComputeBackingBar(0, outer, inner, depth);
}
bool SK_LayerOutput::ComputeBackingBarB(VectorArray& outer, VectorArray& inner, double& depth)
{
    return ComputeBackingBar(1, outer, inner, depth);
}
bool SK_LayerOutput::ComputeBackingBarC(VectorArray& outer, VectorArray& inner, double& depth)
{
    return ComputeBackingBar(2, outer, inner, depth);
}
bool SK_LayerOutput::ComputeBackingBarD(VectorArray& outer, VectorArray& inner, double& depth)
{
    return ComputeBackingBar(3, outer, inner, depth);
}

// Draws the bevel lines first and then the backing bars, for sides of this section that lie on the
// layer's perimeter. Lines computed for the whole layer are cut down by dropping points outside
// the section's bounding box, and the section's own corners, shifted to the line, supply the
// missing ends.
void SK_LayerOutput::WriteEdgeEntities(DxfWriter& dxf, const SK_InverseNestedSection& section, const double* bevels,
                                       double bevelClearance)
{
    const double minX = OutlineMinX(section), maxX = OutlineMaxX(section);
    const double minY = OutlineMinY(section), maxY = OutlineMaxY(section);
    // Listed in side order: A is right, B top, C left and D bottom.
    const bool onPerimeter[4] = {section.rightOnPerimeter, section.topOnPerimeter, section.leftOnPerimeter,
                                 section.bottomOnPerimeter};
    const char* letters = "ABCD";
    // Corner points before and after each side's line, and the axis (0 x, 1 y) and sign they move by.
    struct Ends {
        bool hasBefore;
        Vector before;
        bool hasAfter;
        Vector after;
        int axis;
        // The sign that leads into the layer. For side A, a corner at x 100 moved by -1.0 times 5
        // lands at 95.
        double inward;
    };
    const Ends ends[4] = {
        {section.hasBottomRight, section.bottomRight, section.hasTopRight, section.topRight, 0, -1.0},
        {section.hasTopRight, section.topRight, section.hasTopLeft, section.topLeft, 1, -1.0},
        {section.hasTopLeft, section.topLeft, section.hasBottomLeft, section.bottomLeft, 0, 1.0},
        {section.hasBottomLeft, section.bottomLeft, section.hasBottomRight, section.bottomRight, 1, 1.0},
    };
    // The point is passed by value, so the section's corner itself stays unchanged.
    const auto moved = [](Vector p, int axis, double by) {
        (axis == 0 ? p.x : p.y) += by;
        return p;
    };
    // Bar vertices carry their depth as z, while bevel vertices are written at 0.0.
    const auto vertex = [&dxf](const CString& layer, const Vector& p, bool withZ) {
        dxf.Head("VERTEX\n  5\n%X\n  8\n");
        CString body;
        if (withZ)
            body.Format("%s\n 10\n%lf\n 20\n%lf\n 30\n%lf\n  0\n", layer.GetString(), p.x, p.y, p.z);
        else
            body.Format("%s\n 10\n%lf\n 20\n%lf\n 30\n0.0\n  0\n", layer.GetString(), p.x, p.y);
        dxf.Put(body);
    };
    bool (SK_LayerOutput::*bevelOf[4])(VectorArray&, double) = {
        &SK_LayerOutput::ComputeBevelA, &SK_LayerOutput::ComputeBevelB, &SK_LayerOutput::ComputeBevelC,
        &SK_LayerOutput::ComputeBevelD};
    for (int s = 0; s < 4; ++s) {
        // Written as a negated comparison, so a NaN width is skipped as well as zero and negative
        // ones.
        if (!(bevels[s] > 0) || !onPerimeter[s])
            continue;
        const double d = bevels[s] + bevelClearance;
        VectorArray line;
        (this->*bevelOf[s])(line, d);
        const CString layer = CString("BEVEL_") + letters[s];
        dxf.Head("POLYLINE\n  5\n%X\n  8\n");
        CString head;
        // No code 70 is given, so the polyline stays open, as a bevel line should.
        head.Format("%s\n 62\n     6\n 66\n     1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  0\n", layer.GetString());
        dxf.Put(head);
        bool written = false;
        for (INT_PTR i = 0; i < line.GetSize(); ++i) {
            if (!IsInBox(line[i], minX, minY, maxX, maxY))
                continue;
            // The leading corner goes in once, ahead of the first point kept. If points 1 and 2 of
            // four lie in the box, the vertices are the corner before, 1, 2 and the corner after.
            if (!written && ends[s].hasBefore)
                vertex(layer, moved(ends[s].before, ends[s].axis, ends[s].inward * d), false);
            written = true;
            vertex(layer, line[i], false);
        }
        // Without a kept point the closing corner is left out too, so a corner does not stand
        // alone.
        if (written && ends[s].hasAfter)
            vertex(layer, moved(ends[s].after, ends[s].axis, ends[s].inward * d), false);
        dxf.Head("SEQEND\n  5\n%X\n  8\n");
        CString end;
        end.Format("%s\n 62\n     6\n  0\n", layer.GetString());
        dxf.Put(end);
    }

    const bool bars[4] = {backingBarA, backingBarB, backingBarC, backingBarD};
    bool (SK_LayerOutput::*barOf[4])(VectorArray&, VectorArray&, double&) = {
        &SK_LayerOutput::ComputeBackingBarA, &SK_LayerOutput::ComputeBackingBarB,
        &SK_LayerOutput::ComputeBackingBarC, &SK_LayerOutput::ComputeBackingBarD};
    // The same distance by which ComputeBackingBar offsets the outer line, so the shifted corners
    // use the bar's own measure.
    const double inwardBy = backingBarWidth + backingBarLateralClearance;
    for (int s = 0; s < 4; ++s) {
        if (!bars[s] || !onPerimeter[s])
            continue;
        double depth = 0.0;
        VectorArray outer, inner;
        (this->*barOf[s])(outer, inner, depth);
        const CString layer = CString("BACKING_BAR_") + letters[s];
        dxf.Head("POLYLINE\n  5\n%X\n  8\n");
        CString head;
        head.Format("%s\n 62\n     134\n 66\n     1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 39\n%lf\n  0\n", layer.GetString(),
                    depth);
        dxf.Put(head);
        bool haveFirst = false;
        Vector first;
        // Remembers the first vertex of the bar, whichever branch supplies it, for closing the
        // loop at the end.
        const auto put = [&](const Vector& p) {
            if (!haveFirst)
                first = p, haveFirst = true;
            vertex(layer, p, true);
        };
        // Run 1 along the inner line, beyond the edge by the overhang.
        const double o = backingBarOverhang;
        bool counted = false;
        Vector lastCounted;
        for (INT_PTR i = 0; i < inner.GetSize(); ++i) {
            const Vector& p = inner[i];
            // The box is widened by the overhang because the inner line lies outside the edge.
            // With maxX 100 and an overhang of 3, points at x 103 would otherwise be dropped.
            if (!IsInBox(p, minX - o, minY - o, maxX + o, maxY + o))
                continue;
            if (!counted && ends[s].hasBefore) {
                Vector c = moved(ends[s].before, ends[s].axis, -ends[s].inward * o);
                // The section's corner does not carry the bar's depth, so z comes from the
                // neighbouring point on the line.
                c.z = p.z;
                put(c);
            }
            counted = true;
            lastCounted = p;
            put(p);
        }
        if (counted && ends[s].hasAfter) {
            Vector c = moved(ends[s].after, ends[s].axis, -ends[s].inward * o);
            c.z = lastCounted.z;
            put(c);
        }
        // Run 2 back along the outer line, inside the layer by the bar's width.
        counted = false;
        // Going backwards continues from the end where run 1 stopped. That is why the corner after
        // the side now comes first and the corner before it comes last.
        for (INT_PTR i = outer.GetSize() - 1; i >= 0; --i) {
            const Vector& p = outer[i];
            // This line lies inside the layer, so the plain box is enough here.
            if (!IsInBox(p, minX, minY, maxX, maxY))
                continue;
            if (!counted && ends[s].hasAfter) {
                Vector c = moved(ends[s].after, ends[s].axis, ends[s].inward * inwardBy);
                c.z = p.z;
                put(c);
            }
            counted = true;
            lastCounted = p;
            put(p);
        }
        if (counted && ends[s].hasBefore) {
            Vector c = moved(ends[s].before, ends[s].axis, ends[s].inward * inwardBy);
            c.z = lastCounted.z;
            put(c);
        }
        // The closing vertex repeats the first one; a bar with nothing to draw closes at the origin.
        put(first);
        dxf.Head("SEQEND\n  5\n%X\n  8\n");
        CString end;
        end.Format("%s\n 62\n     6\n  0\n", layer.GetString());
        dxf.Put(end);
    }
}
