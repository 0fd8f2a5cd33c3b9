// SK_LayerOutput: what a section's drawing holds after its outline (perimeter-gap lines, labels,
// expansion gaps, lap points), with the job objects that show the same geometry in the 3-D view.
#include "hullbay/layer/SK_LayerOutput.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "hullbay/model/SK_Sheet.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "platform/core/CStdioFile.h"
#include "tessagar/CircleFit.h"

#include <algorithm>
#include <cmath>

namespace
{
// Distance by which each end of an expansion-gap strip runs past the section edge, so the strip
// crosses the outline instead of stopping on it.
constexpr double kGapExtension = 0.3125;
} // namespace

// Builds a plane in the section's own frame. The outline is in section coordinates, so the frame
// set as the transform places it in the job; only x and y of each corner are used. `shade` decides
// whether the faces are drawn or just the outline.
void SK_LayerOutput::PublishPlane(const VectorArray& outline, bool shade, const CString& name,
                                  const CString& collection) const
{
    auto* plane = new Plane;
    plane->SetTransform(*sectionFrame);
    // Drops any outline the new plane starts with, so that it ends up with only the corners added
    // below.
    plane->ClearOutline();
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
        plane->AddOutlineCorner(outline[i].x, outline[i].y);
    plane->SetFacesShown(shade);
    plane->SetDirectionArrowShown(false);
    Publish(plane, name, collection);
}

// Both gap lines take their label from the X gap when it is positive and from the Y gap otherwise.
// With X and Y gaps of different width, the X width therefore names the layer for all four sides.
CString SK_LayerOutput::PerimeterGapLayerName(bool second) const
{
    CString name;
    name.Format(second ? "GAP2_PERIMETER_%s" : "GAP1_PERIMETER_%s",
                FormatThicknessLabel(perimeterGapX > 0 ? perimeterGapX : perimeterGapY).GetString());
    return name;
}

// Returns the point unchanged if it is inside and at least `clearance` from the outline. Otherwise
// it is placed 0.1 beyond the clearance, measured from its nearest outline point. Only that
// nearest point counts and the result is not tested again, so a caller that depends on the
// position must check it, as the label-fitting loop does.
Vector SK_LayerOutput::MovePointInsideOutline(const Vector& point, const SK_InverseNestedSection& section,
                                              double clearance) const
{
    const Vector nearest = NearestSectionOutlinePoint(point, section);
    const bool inside = IsInsideSection(point, section, 0.0);
    if (inside && nearest.Distance(point) >= clearance)
        return point;
    Vector u = nearest - point;
    // A point practically on the outline gives no usable direction to move in, and normalizing a
    // near-zero vector would be meaningless, so it is returned as it is.
    if (u.Length() < 0.001)
        return point;
    u.Normalize();
    // With clearance 3 and nearest point (0,5) on a left edge, an outside point (-2,5) gives a
    // step of (3.1,0) and lands on (3.1,5). An inside point (1,5) gives (-3.1,0), which the sign
    // flip below turns inward to the same place.
    u = u * (clearance + 0.1);
    if (inside)
        u = -u;
    return nearest + u;
}

namespace
{
// A circle fit used only as the record of a circle's centre, normal and radius.
class CircleRecord : public CircleFit
{
public:
    // Fills the inherited shape directly, with no points being fitted. This lets known circle
    // values go through `Circle::ApplyGeomFit`, which takes a fit object.
    CircleRecord(const Vector& centre, const Vector& normal, double radius)
    {
        auto shape = std::make_unique<GFCircle>();
        shape->centre = centre;
        shape->normal = normal;
        shape->radius = radius;
        m_shape = std::move(shape);
    }
};
} // namespace

// `at` is in section coordinates with its z ignored. The centre is carried into job space by the
// section frame and the circle faces along that frame's Z axis, so it lies in the section plane.
// `radius` is a radius, not a diameter.
void SK_LayerOutput::PublishCircle(const Vector& at, double radius, const CString& name,
                                   const CString& collection) const
{
    Vector normal = sectionFrame->GetZAxis();
    normal.Normalize();
    // The record lives on the stack, so its address is good only until this function returns.
    CircleRecord record(*sectionFrame * Vector(at.x, at.y, 0), normal, radius);
    auto* circle = new Circle;
    circle->ApplyGeomFit(&record);
    circle->SetFacesShown(false);
    circle->SetDirectionArrowShown(false);
    Publish(circle, name, collection);
}

// Writes DXF text and publishes the matching job objects in one pass. Each entity is a `Head` call
// with the type, a handle placeholder and the layer code, then a body starting with the layer
// name. Each body ends with the "0" code that introduces the next entity, so the pieces must stay
// paired and in order, and the caller must already have written such a "0" before the call.
void SK_LayerOutput::WriteSectionEntities(DxfWriter& dxf, const SK_InverseNestedSection& section,
                                          const CStringArray& labelLines, int sectionNumber, bool sectionLabel,
                                          const Transform& topFrame, const Transform& nextTFrame, bool transition,
                                          const double* bevels, double bevelClearance)
{
    // These extents form a bounding box, not the true outline. They filter gap pieces and clamp
    // strips, while the label code tests against the outline itself.
    const double minX = OutlineMinX(section), maxX = OutlineMaxX(section);
    const double minY = OutlineMinY(section), maxY = OutlineMaxY(section);
    // Object names count layers from 1, while the stored index counts from 0.
    const int layerNumber = layerIndex + 1;
    const auto vertex = [&dxf](const CString& layer, double x, double y) {
        dxf.Head("VERTEX\n  5\n%X\n  8\n");
        CString body;
        body.Format("%s\n 10\n%lf\n 20\n%lf\n 30\n0.0\n  0\n", layer.GetString(), x, y);
        dxf.Put(body);
    };
    // Same as `vertex` but with an explicit colour, which overrides the layer's colour for the
    // expansion-gap strips.
    const auto colouredVertex = [&dxf](const CString& layer, double x, double y) {
        dxf.Head("VERTEX\n  5\n%X\n  8\n");
        CString body;
        body.Format("%s\n 62\n     3\n 10\n%f\n 20\n%f\n 30\n0.0\n  0\n", layer.GetString(), x, y);
        dxf.Put(body);
    };
    // The 66 flag announces that vertices follow, so each call must be followed by its vertices
    // and then a `seqend` on the same layer.
    const auto polylineHead = [&dxf](const CString& layer) {
        dxf.Head("POLYLINE\n  5\n%X\n  8\n");
        CString body;
        body.Format("%s\n 62\n     3\n 66\n     1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  0\n", layer.GetString());
        dxf.Put(body);
    };
    const auto seqend = [&dxf](const CString& layer, bool coloured) {
        dxf.Head("SEQEND\n  5\n%X\n  8\n");
        CString body;
        body.Format(coloured ? "%s\n 62\n     3\n  0\n" : "%s\n  0\n", layer.GetString());
        dxf.Put(body);
    };
    const auto hullText = [&dxf](const Vector& at, const CString& text) {
        dxf.Head("TEXT\n  5\n%X\n  8\n");
        CString body;
        body.Format("LABELS\n 10\n%f\n 20\n%f\n 30\n0.0\n 40\n0.5\n  1\n%s\n 50\n%f\n  0\n", at.x, at.y,
                    text.GetString(), 0.0);
        dxf.Put(body);
    };

    // Perimeter-gap lines: each of two runs over a piece inside the extents between two corners.
    if (perimeterGapsEnabled && (perimeterGapX > 0 || perimeterGapY > 0)) {
        // One side of the perimeter gap: the piece to take from `pieces`, and the corners that
        // lead into it and out of it. A corner is used only when its flag is set.
        struct Run {
            bool on;
            const CTypedPtrArray<CObArray, VectorArray*>* pieces;
            int piece;
            bool hasBefore;
            Vector before;
            bool hasAfter;
            Vector after;
        };
        // The first line goes from top left down to bottom left and on to bottom right. The second
        // continues from bottom right up to top right and back to top left, so together they go
        // once around the section.
        const Run gap1[2] = {
            {perimeterGapX > 0, &perimeterSidesX, 0, section.hasTopLeft, section.topLeft, section.hasBottomLeft,
             section.bottomLeft},
            {perimeterGapY > 0, &perimeterSidesY, 0, section.hasBottomLeft, section.bottomLeft,
             section.hasBottomRight, section.bottomRight}};
        const Run gap2[2] = {
            {perimeterGapX > 0, &perimeterSidesX, 1, section.hasBottomRight, section.bottomRight,
             section.hasTopRight, section.topRight},
            {perimeterGapY > 0, &perimeterSidesY, 1, section.hasTopRight, section.topRight, section.hasTopLeft,
             section.topLeft}};
        const auto line = [&](const CString& layer, const Run* runs) {
            polylineHead(layer);
            for (int r = 0; r < 2; ++r) {
                const Run& run = runs[r];
                if (!run.on || int(run.pieces->GetSize()) <= run.piece)
                    continue; // a gap without its piece draws no run
                const VectorArray& piece = *run.pieces->GetAt(run.piece);
                bool written = false;
                for (INT_PTR i = 0; i < piece.GetSize(); ++i) {
                    const Vector& p = piece[i];
                    if (!IsInBox(p, minX, minY, maxX, maxY))
                        continue;
                    // The leading corner waits for the first piece point inside the box. A piece
                    // wholly outside the extents therefore adds neither its points nor its
                    // corners, and no stray line between two corners appears.
                    if (!written && run.hasBefore)
                        vertex(layer, run.before.x, run.before.y);
                    written = true;
                    vertex(layer, p.x, p.y);
                }
                if (written && run.hasAfter)
                    vertex(layer, run.after.x, run.after.y);
            }
            seqend(layer, false);
        };
        line(PerimeterGapLayerName(false), gap1);
        line(PerimeterGapLayerName(true), gap2);
    }

    // Hull labels, the section number and the direction text.
    if (!singleCut) {
        // `placed` means the full label text has been drawn; `written` means that some text has.
        // The full text appears at most once, at the first sheet centre where it fits. Later
        // centres get the short mark, while among the centres that fail before it only the first
        // gets one.
        bool placed = false, written = false;
        for (int xi = 0; xi < sheetCentresX.GetSize(); ++xi) {
            const double gx = sheetCentresX[xi];
            // Skips a sheet column unless the span from 2 to 5 units right of its centre lies
            // within the section. With extents 0 to 20, a centre at 15 passes (17 to 20) and one
            // at 16 does not.
            if (!(gx + 2.0 >= minX && gx + 2.0 + 3.0 <= maxX))
                continue;
            for (int yi = 0; yi < sheetCentresY.GetSize(); ++yi) {
                const double gy = sheetCentresY[yi];
                // A sheet centre below the section is lifted so that the label starts on the
                // bottom extent: with minY 10 and a centre at 8, y0 becomes 12 and the start is at
                // y 10.
                const double y0 = gy < minY ? minY + 2.0 : gy;
                const Vector start(gx - 2.0, y0 - 2.0, 0);
                if (placed) {
                    hullText(MovePointInsideOutline(start, section, 3.0), "QT-R");
                    written = true;
                    continue;
                }
                bool fits = true;
                Vector previous = start;
                // Tries each label line at its own position, 0.8 below the one before, and stops
                // at the first that fails.
                for (int i = 0; i < int(labelLines.GetSize()) && fits; ++i) {
                    const Vector q = MovePointInsideOutline(Vector(start.x, start.y - 0.8 * i, 0), section, 4.0);
                    if (q.x != previous.x && q.y - previous.y != 0.8)
                        fits = false;
                    previous = q;
                    if (!IsInsideSection(q, section, 0.0) || !IsBetween(gy + 0.8 * i, minY, maxY))
                        fits = false;
                }
                CString text;
                // The lines are merged only once the position has passed. If merging fails,
                // `placed` stays false and the short mark below can still be written.
                if (fits && InterleaveLabelLines(labelLines, text)) {
                    // The text is anchored two line steps (2 x 0.8) below the start, then moved
                    // inside with the same clearance of 4 that the fit test used.
                    const Vector at = MovePointInsideOutline(Vector(start.x, start.y - 1.6, 0), section, 4.0);
                    dxf.Head("TEXT\n  5\n%X\n  8\n");
                    CString body;
                    body.Format("LABELS2\n 10\n%f\n 20\n%f\n 30\n0.0\n 40\n0.5\n  1\n%s\n 50\n%f\n  0\n", at.x, at.y,
                                text.GetString(), 0.0);
                    dxf.Put(body);
                    placed = written = true;
                }
                if (!written) {
                    hullText(MovePointInsideOutline(start, section, 3.0), "QT-R");
                    written = true;
                }
            }
        }
        if (sectionLabel) {
            // Starts at mid-width, 2 above the bottom, and steps away from expansion gaps closer
            // than 1. With x at 20 and a gap at 20.5, x becomes 18.5. Later gaps are compared with
            // the shifted position, but earlier ones are not checked again.
            double x = (minX + maxX) / 2.0, y = minY + 2.0;
            for (int c = 0; c < expansionGapsX.GetSize(); ++c)
                if (std::fabs(x - expansionGapsX[c]) < 1.0)
                    x -= 1.5;
            for (int c = 0; c < expansionGapsY.GetSize(); ++c)
                if (std::fabs(y - expansionGapsY[c]) < 1.0)
                    y += 1.5;
            const Vector at = MovePointInsideOutline(Vector(x, y, 0), section, 3.0);
            dxf.Head("TEXT\n  5\n%X\n  8\n");
            CString body;
            body.Format("LABELS\n 10\n%f\n 20\n%f\n 30\n0.0\n 40\n0.5\n  1\n%d\n  0\n", at.x, at.y, sectionNumber);
            dxf.Put(body);
        }
        hullText(MovePointInsideOutline(Vector(maxX - 4.0, (minY + maxY) / 2.0, 0), section, 5.0), "Top/Fwd");
    }

    // Expansion gaps: strips across the section, drawn and shown as shaded planes.
    if (expansionGapsEnabled) {
        int segment = 0;
        const CString xLayer = "GAP_" + FormatThicknessLabel(expansionGapWidthX);
        for (int k = 0; k < expansionGapsX.GetSize(); ++k) {
            // A gap is kept or dropped by its centre line alone, not by the edges of its strip.
            const double c = expansionGapsX[k];
            if (!IsBetween(c, minX, maxX))
                continue;
            const double left = c - expansionGapWidthX / 2.0, right = c + expansionGapWidthX / 2.0;
            // Each end is the perimeter or the section extent, whichever is further in, plus the
            // extension. With the perimeter at -1 and minY 0, the end is at -0.3125. The left and
            // right edges are looked up separately, so the strip follows a sloping perimeter.
            const double yBL = std::max(PerimeterBottomYAt(left, segment), minY) - kGapExtension;
            const double yTL = std::min(PerimeterTopYAt(left, segment), maxY) + kGapExtension;
            const double yTR = std::min(PerimeterTopYAt(right, segment), maxY) + kGapExtension;
            const double yBR = std::max(PerimeterBottomYAt(right, segment), minY) - kGapExtension;
            polylineHead(xLayer);
            colouredVertex(xLayer, left, yBL);
            colouredVertex(xLayer, left, yTL);
            colouredVertex(xLayer, right, yTR);
            colouredVertex(xLayer, right, yBR);
            // Repeats the first corner to close the shape, since the polyline head sets no closed
            // flag. The plane outline below lists just the four corners.
            colouredVertex(xLayer, left, yBL);
            seqend(xLayer, true);
            VectorArray outline;
            outline.Add(Vector(right, yBR, 0));
            outline.Add(Vector(right, yTR, 0));
            outline.Add(Vector(left, yTL, 0));
            outline.Add(Vector(left, yBL, 0));
            CString name;
            // The number comes from the gap's index in the full list, so skipped gaps leave holes
            // in the numbering and a gap keeps its number from section to section.
            name.Format("Layer%d_Section%d_XExp_%d_%s", layerNumber, sectionNumber, k + 1, xLayer.GetString());
            PublishPlane(outline, true, name, "Strakel Expansion Gaps");
        }
        const CString yLayer = "GAP_" + FormatThicknessLabel(expansionGapWidthY);
        for (int k = 0; k < expansionGapsY.GetSize(); ++k) {
            const double c = expansionGapsY[k];
            if (!IsBetween(c, minY, maxY))
                continue;
            // The same construction with the axes swapped: the strip runs left to right, and its
            // ends come from the left and right perimeter at its bottom and top edges.
            const double bottom = c - expansionGapWidthY / 2.0, top = c + expansionGapWidthY / 2.0;
            const double xLB = std::max(PerimeterLeftXAt(bottom, segment), minX) - kGapExtension;
            const double xRB = std::min(PerimeterRightXAt(bottom, segment), maxX) + kGapExtension;
            const double xRT = std::min(PerimeterRightXAt(top, segment), maxX) + kGapExtension;
            const double xLT = std::max(PerimeterLeftXAt(top, segment), minX) - kGapExtension;
            polylineHead(yLayer);
            colouredVertex(yLayer, xLB, bottom);
            colouredVertex(yLayer, xRB, bottom);
            colouredVertex(yLayer, xRT, top);
            colouredVertex(yLayer, xLT, top);
            colouredVertex(yLayer, xLB, bottom);
            seqend(yLayer, true);
            VectorArray outline;
            outline.Add(Vector(xRB, bottom, 0));
            outline.Add(Vector(xRT, top, 0));
            outline.Add(Vector(xLT, top, 0));
            outline.Add(Vector(xLB, bottom, 0));
            CString name;
            name.Format("Layer%d_Section%d_YExp_%d_%s", layerNumber, sectionNumber, k + 1, yLayer.GetString());
            PublishPlane(outline, true, name, "Strakel Expansion Gaps");
        }
    }

    // Spacer washers, nail holes, nail marks, studs and their channels.
    const auto circle = [&dxf](const char* bodyFormat, const Vector& at, double radius) {
        dxf.Head("CIRCLE\n  5\n%X\n  8\n");
        CString body;
        // `bodyFormat` carries the layer name and must take exactly three doubles in the order x,
        // y, radius; a mismatch would corrupt the output.
        body.Format(bodyFormat, at.x, at.y, radius);
        dxf.Put(body);
    };
    CollectionArray& database = doc->GetDatabase();
    if (washerHeight > 0) {
        VectorArray washers;
        ComputeWasherLocations(section, washers);
        database.SetActiveCollection(database.FindOrCreateCollection("Strakel Spacer Washer Locations"));
        CString groupName;
        // The height is printed with six decimals and an inch mark, so 0.25 gives `0.250000"` in
        // the group name.
        groupName.Format("%s_Section %d_%f\"", layerName->GetString(), sectionNumber, washerHeight);
        doc->GetOrCreateGroup(groupName, false);
        for (INT_PTR k = 0; k < washers.GetSize(); ++k) {
            CString washerName;
            // Pilot holes take precedence when both nail options are on. The radius of 0.09375
            // makes a circle 0.1875 across in the drawing and in the job.
            if (nailPilotHoles) {
                circle("WASHERS_PILOT\n 10\n%lf\n 20\n%lf\n 30\n0.0\n 40\n%f\n  0\n", washers[k], 0.09375);
                washerName.Format("Layer%d_Section%d_%f\" washer_pilot %d", layerNumber, sectionNumber, washerHeight,
                                  int(k) + 1);
            } else if (nailDrillThrough) {
                circle("WASHERS_DRILL_THROUGH\n 10\n%lf\n 20\n%lf\n 30\n0.0\n 40\n%f\n  0\n", washers[k], 0.09375);
                washerName.Format("Layer%d_Section%d_%f\" washer_drill-through %d", layerNumber, sectionNumber,
                                  washerHeight, int(k) + 1);
            }
            PublishCircle(washers[k], 0.09375, washerName, "Strakel Spacer Washer Locations");
        }
    }
    if (nailDrillThrough) {
        doc->GetOrCreateGroup(*layerName, false);
        for (INT_PTR k = 0; k < fastenerPoints.GetSize(); ++k) {
            // `nailHoleSize` is passed as a radius here and in the published circle, so the hole
            // is twice that value across.
            circle("NAIL_HOLES\n 10\n%lf\n 20\n%lf\n 30\n0.0\n 40\n%f\n  0\n", fastenerPoints[k], nailHoleSize);
            CString circleName;
            circleName.Format("Layer%d_Section%d_nail %d", layerNumber, sectionNumber, int(k) + 1);
            PublishCircle(fastenerPoints[k], nailHoleSize, circleName, "Strakel Nail Locations");
        }
    }
    // Runs for both nail options. Each fastener gets an "X" in the drawing and a target in the
    // job; when drilling through, this is in addition to the hole circles above.
    if (nailPilotHoles || nailDrillThrough) {
        database.SetActiveCollection(database.FindOrCreateCollection("Strakel Nail Locations"));
        Container* group = database.GetTargetGroup(doc->GetOrCreateGroup(*layerName, false));
        for (INT_PTR k = 0; k < fastenerPoints.GetSize(); ++k) {
            const Vector& p = fastenerPoints[k];
            dxf.Head("TEXT\n  5\n%X\n  8\n");
            CString body;
            body.Format("LABELS\n 10\n%lf\n 20\n%lf\n 30\n0.0\n 40\n0.5\n  1\n%s\n  0\n", p.x, p.y, "X");
            dxf.Put(body);
            CString targetName;
            // Uses the same name and index as the nail circle above, so with drilling through, a
            // target and its circle can be matched by name.
            targetName.Format("Layer%d_Section%d_nail %d", layerNumber, sectionNumber, int(k) + 1);
            // Fastener points are in section coordinates and must go through the section frame
            // before becoming job targets.
            group->AddTarget(*sectionFrame * Vector(p.x, p.y, 0), targetName, 0.0);
        }
    }
    if (studFastening) {
        doc->GetOrCreateGroup(*layerName, false);
        for (INT_PTR k = 0; k < fastenerPoints.GetSize(); ++k) {
            const Vector& p = fastenerPoints[k];
            circle("STUD_HOLES\n 10\n%lf\n 20\n%lf\n 30\n0.0\n 40\n%f\n  0\n", p, 0.5);
            CString circleName;
            circleName.Format("Layer%d_Section%d_stud %d", layerNumber, sectionNumber, int(k) + 1);
            PublishCircle(p, 0.5, circleName, "Strakel Stud Locations");
            const Vector n = NearestPerimeterPoint(p);
            // The channel is a rectangle `L` long and 2 x `h` = 0.375 wide, starting at the stud
            // centre and running along the axis on which the nearest perimeter point is further
            // away. Its length is fixed and does not depend on the distance to the edge.
            const double dx = std::fabs(n.x - p.x), dy = std::fabs(n.y - p.y), h = 0.1875, L = 1.25;
            Vector channel[5];
            // For a stud at (10,10) with nearest point (12,10.5), dy 0.5 is less than dx 2, so the
            // channel runs right from x 10 to 11.25, between y 9.8125 and 10.1875. Equal distances
            // take the vertical branch.
            if (dy < dx) {
                const double s = p.x < n.x ? 1.0 : -1.0;
                channel[0] = Vector(p.x, p.y - h, 0), channel[1] = Vector(p.x + s * L, p.y - h, 0);
                channel[2] = Vector(p.x + s * L, p.y + h, 0), channel[3] = Vector(p.x, p.y + h, 0);
            } else {
                const double s = p.y < n.y ? 1.0 : -1.0;
                channel[0] = Vector(p.x - h, p.y, 0), channel[1] = Vector(p.x - h, p.y + s * L, 0);
                channel[2] = Vector(p.x + h, p.y + s * L, 0), channel[3] = Vector(p.x + h, p.y, 0);
            }
            channel[4] = channel[0];
            dxf.Head("POLYLINE\n  5\n%X\n  8\n");
            dxf.Put("STUD_CHANNELS\n 62\n    40\n 66\n     1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  0\n");
            for (const Vector& v : channel) {
                dxf.Head("VERTEX\n  5\n%X\n  8\n");
                CString body;
                body.Format("STUD_CHANNELS\n 62\n    40\n 10\n%f\n 20\n%f\n 30\n0.0\n  0\n", v.x, v.y);
                dxf.Put(body);
            }
            dxf.Head("SEQEND\n  5\n%X\n  8\n");
            dxf.Put("STUD_CHANNELS\n 62\n    40\n  0\n");
        }
    }

    // Lap points: where the next T-frame's plane crosses below the section's corners.
    if (transition) {
        // Finds the crossing along a line dropped from the section plane at (x, y) towards z -3.
        // The z of the result tells how deep the other plane lies there.
        const auto project = [&](double x, double y) {
            Vector crossing;
            IntersectFramePlane(topFrame, nextTFrame, Vector(x, y, 0), Vector(x, y, -3.0), crossing);
            return crossing;
        };
        const Vector corners[4] = {project(minX, minY), project(maxX, minY), project(minX, maxY),
                                   project(maxX, maxY)};
        // Largest depth difference over the six corner pairs. Depths of -1.0, -1.0, -1.2 and -1.2
        // give 0.2 and lap points are written; below 0.125 the planes count as parallel and
        // nothing is output.
        double spread = 0.0;
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                spread = std::max(spread, std::fabs(corners[a].z - corners[b].z));
        if (spread >= 0.125) {
            // The lap points are taken 1 unit outside the extents on both axes, so they lie clear
            // of the section's corners.
            const Vector L1 = project(minX - 1, minY - 1), L2 = project(maxX + 1, minY - 1),
                         L3 = project(minX - 1, maxY + 1), L4 = project(maxX + 1, maxY + 1);
            // The drawing gets three points, which are enough to define the plane. The job group
            // gets all four.
            const Vector* lap[3] = {&L1, &L2, &L3};
            const char* const bodies[3] = {"LAP_POINT_1\n 10\n%lf\n 20\n%lf\n 30\n%lf\n  0\n",
                                           "LAP_POINT_2\n 10\n%lf\n 20\n%lf\n 30\n%lf\n  0\n",
                                           "LAP_POINT_3\n 10\n%lf\n 20\n%lf\n 30\n%lf\n  0\n"};
            for (int i = 0; i < 3; ++i) {
                dxf.Head("POINT\n  5\n%X\n  8\n");
                CString body;
                body.Format(bodies[i], lap[i]->x, lap[i]->y, lap[i]->z);
                dxf.Put(body);
            }
            database.SetActiveCollection(database.FindOrCreateCollection("Strakel Lap Points"));
            CString groupName;
            groupName.Format("Lap Points_Layer%d_Section%d", layerNumber, sectionNumber);
            Container* group = database.GetTargetGroup(doc->GetOrCreateGroup(groupName, false));
            group->AddTarget(*sectionFrame * L1, "Lap Pt. O", 0.0);
            group->AddTarget(*sectionFrame * L2, "Lap Pt. X", 0.0);
            // L4 goes before L3 so that the targets run around the rectangle instead of crossing
            // it diagonally.
            group->AddTarget(*sectionFrame * L4, "Lap Pt. XY", 0.0);
            group->AddTarget(*sectionFrame * L3, "Lap Pt. Y", 0.0);
        }
    }

    // Edge entities come last and are written whatever options are set. The bevel values are used
    // nowhere else in this method.
    WriteEdgeEntities(dxf, section, bevels, bevelClearance);
}
