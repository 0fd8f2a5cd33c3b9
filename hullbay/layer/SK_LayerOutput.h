#pragma once
// One layer of one bay section worked out for output: its perimeter in the section frame's XY plane,
// extents, expansion and perimeter gaps, the chosen sheet and its edges, fastener points, bevels and
// backing bars, and the sections written as drawings. Everything is worked out by the constructor,
// in a fixed order; lengths are inches, coordinates x and y of the layer plane.
//
// Outlines are closed point lists, counter-clockwise (y up): along the bottom x rises, along the right
// side y rises, along the top x falls, along the left side y falls; the closing segment lies on the
// right side. The side queries give 0 where no segment of that side spans the asked coordinate; a
// y-at-x query never takes a segment whose two ends have the same x, an x-at-y query none whose ends
// have the same y (an exactly vertical side gives its own x).
#include "hullbay/model/SKBay.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/GenVec.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "olmarek/VectorArray.h"
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>
#include <vector>

class Blob;
class CStdioFile;
class CTDoc;
class LookAheadFilter;
class SK_AvailableMaterials;

class SK_LayerOutput : public CObject
{
public:
    // The inputs as the bay export passes them; the pointers stay the caller's. A spacer layer's
    // perimeter is replaced, in the caller's list, by its offset perimeter.
    SK_LayerOutput(CTDoc* doc, LookAheadFilter* filter, Transform* sectionFrame, CString* layerName,
                   VectorArray* perimeter, int& layerIndex, int& staggerIndex, int& layerCount,
                   CString& gapTablePath, SK_AvailableMaterials* sheets, double& quad1X, double& quad2X,
                   double& quad3X, double& quad4X, double& quad1Y, double& quad2Y, double& quad3Y, double& quad4Y,
                   bool singleCut, bool expansionGapsEnabled, bool perimeterGapsEnabled, bool spacerLayer,
                   double spacerPerimeterGap, bool studFastening, bool nailPilotHoles, bool nailDrillThrough,
                   double nailHoleSize, double washerHeight, double bevelA, double bevelB, double bevelC,
                   double bevelD, bool backingBarA, bool backingBarB, bool backingBarC, bool backingBarD,
                   double backingBarLateralClearance, double backingBarVerticalClearance, bool staggerStartSetX,
                   bool staggerStartSetY, double& staggerStartX, double& staggerStartY, int& gapPatternX,
                   int& gapPatternY, double& gapDistanceX, double& gapDistanceY, bool promptExtentsOverride,
                   bool useOutputCollection, CString& outputCollection);
    SK_LayerOutput(const SK_LayerOutput&) = delete;
    SK_LayerOutput& operator=(const SK_LayerOutput&) = delete;
    ~SK_LayerOutput() override;

    // False, leaving both untouched, for an empty perimeter or a layer that was not worked out.
    bool GetPerimeterGaps(double& x, double& y) const;
    int GetSelectedSheetIndex() const { return selectedSheet; }

    // Cuts the layer at its sheet edges and writes one drawing per section ("<base>_<k>.dxf"); the
    // number of files to name, 0 when the export is to stop.
    int WriteSectionFiles(const CString& baseName, const CStringArray& labelLines, const Transform& topFrame,
                          const Transform& nextTFrame, bool transition, double bevelA, double bevelB, double bevelC,
                          double bevelD, double bevelClearance);

    // Writes the section as a Release 12 ASCII drawing at the path, in full before it takes the path's
    // place (platform::ReplacingFile); false, with no file, for a section without points or a layer
    // that was not worked out, or when the file cannot be made or written (a full disk).
    bool WriteSectionDxf(const SK_InverseNestedSection& section, const CString& path, const CStringArray& labelLines,
                         int sectionNumber, bool sectionLabel, const Transform& topFrame, const Transform& nextTFrame,
                         bool transition, double bevelA, double bevelB, double bevelC, double bevelD,
                         double bevelClearance);

    // Side queries on the perimeter; the segment index receives the start index of the segment taken.
    double PerimeterBottomYAt(const double& x, int& segment) const;
    double PerimeterTopYAt(const double& x, int& segment) const;
    double PerimeterLeftXAt(const double& y, int& segment) const;
    double PerimeterRightXAt(const double& y, int& segment) const;
    // The same on any outline.
    static double OutlineBottomYAt(const double& x, const VectorArray& outline);
    static double OutlineTopYAt(const double& x, const VectorArray& outline);
    static double OutlineLeftXAt(const double& y, const VectorArray& outline);
    static double OutlineRightXAt(const double& y, const VectorArray& outline);
    // Extents; 0 for an empty list.
    double PerimeterMinX() const { return OutlineMinX(*perimeter); }
    double PerimeterMinY() const { return OutlineMinY(*perimeter); }
    double PerimeterMaxX() const { return OutlineMaxX(*perimeter); }
    double PerimeterMaxY() const { return OutlineMaxY(*perimeter); }
    static double OutlineMinX(const VectorArray& outline);
    static double OutlineMinY(const VectorArray& outline);
    static double OutlineMaxX(const VectorArray& outline);
    static double OutlineMaxY(const VectorArray& outline);
    // Boxes are smallest x, smallest y, largest x, largest y, bounds included.
    static bool IsInBox(const Vector& point, double xMin, double yMin, double xMax, double yMax);
    // In the box and violating at most one of the four side tests of the perimeter.
    bool IsInsidePerimeter(const Vector& point, double xMin, double yMin, double xMax, double yMax) const;
    // Within the outline's extents and all four side lines; the boundary counts as inside.
    static bool IsInsideOutline(const Vector& point, const VectorArray& outline);
    // Within the section's extents by the margin, and by the margin inside the sides on the perimeter.
    static bool IsInsideSection(const Vector& point, const SK_InverseNestedSection& section, double margin);
    static bool IsBetween(double value, double lower, double upper) { return lower <= value && value <= upper; }
    // The first of the nearest perimeter points; the perimeter must hold a point.
    Vector NearestPerimeterPoint(const Vector& point) const;
    // The nearest outline point, or a point on a cut-line side (flag clear) nearer than it.
    static Vector NearestSectionOutlinePoint(const Vector& point, const SK_InverseNestedSection& section);
    static double LineYAtX(const Vector& a, const Vector& b, double x);
    static double LineXAtY(const Vector& a, const Vector& b, double y);
    // Where the line through a and b (frame A coordinates) crosses frame B's XY plane, in frame A's
    // coordinates; false, with a, when the line runs parallel to the plane.
    static bool IntersectFramePlane(const Transform& frameA, const Transform& frameB, const Vector& a,
                                    const Vector& b, Vector& result);
    // Three lines, "#" and "," blanked, upper case, padded, interleaved character by character.
    static bool InterleaveLabelLines(const CStringArray& lines, CString& text);
    static int CsvItemAsInt(const CString& line, int item);
    static double CsvItemAsDouble(const CString& line, int item);

    // Inputs and results; read and written by the stages of the pipeline.
    CTDoc* doc;
    LookAheadFilter* filter;
    Transform* sectionFrame;
    CString* layerName;
    VectorArray* perimeter;
    int layerIndex;
    int staggerIndex;
    int layerCount;
    bool ok = false;
    double extentX = 0.0, extentY = 0.0;
    bool promptExtentsOverride;
    bool overrideExtentX = false, overrideExtentY = false;
    double overrideExtentXValue = 48.0, overrideExtentYValue = 48.0;
    double sheetMargin = 2.0;
    double quadThresholds[8];
    bool expansionGapsEnabled;
    bool perimeterGapsEnabled;
    bool spacerLayer;
    CString gapTablePath;
    double perimeterGapX = 0.0, perimeterGapY = 0.0;
    double spacerPerimeterGap = 0.0;
    CTypedPtrArray<CObArray, VectorArray*> perimeterSidesX; // owned
    CTypedPtrArray<CObArray, VectorArray*> perimeterSidesY; // owned
    double gapDistanceX, gapDistanceY;
    int expansionGapCountX = 0, expansionGapCountY = 0;
    double expansionGapWidthX = 0.0, expansionGapWidthY = 0.0;
    GenVec expansionGapsX, expansionGapsY;
    bool staggerStartSetX, staggerStartSetY;
    double staggerStartX, staggerStartY;
    int gapPatternX, gapPatternY;
    bool useOutputCollection;
    CString outputCollection;
    GenVec sheetCentresX, sheetCentresY;
    bool singleCut;
    int constructionGapCountX = 0, constructionGapCountY = 0;
    double sheetEdgeStagger = 1.5;
    GenVec sheetEdgesX, sheetEdgesY;
    int selectedSheet = -1;
    std::unique_ptr<BKWObArray<SK_InverseNestedSection>> sections;
    SK_AvailableMaterials* sheets;
    bool studFastening = false, nailPilotHoles = false, nailDrillThrough = false;
    double nailHoleSize = 0.0;
    double washerHeight = 0.0;
    VectorArray fastenerPoints;
    CTypedPtrArray<CObArray, SK_ExpGapRegion*> expansionZonesX, expansionZonesY; // owned
    CTypedPtrArray<CObArray, SK_NailingRegion*> nailingRegions;                   // owned
    VectorArray sidePointsA, sidePointsB, sidePointsC, sidePointsD;
    double bevelA = 0.0, bevelB = 0.0, bevelC = 0.0, bevelD = 0.0;
    bool bevelPublishedA = false, bevelPublishedB = false, bevelPublishedC = false, bevelPublishedD = false;
    bool backingBarA = false, backingBarB = false, backingBarC = false, backingBarD = false;
    double backingBarOverhang = 0.25;
    double backingBarWidth = 1.0;
    double backingBarThickness = 0.25;
    double backingBarLateralClearance = 0.0, backingBarVerticalClearance = 0.0;
    bool backingBarPublishedA = false, backingBarPublishedB = false, backingBarPublishedC = false,
         backingBarPublishedD = false;

    // The layer's place in the stagger pattern of its axis: 0 to pattern - 1, 0 for another pattern.
    int GetStaggerStep(bool xAxis) const;
    // Gap placements: positions written into the axis's (sized) list, one zone each appended.
    bool PlaceOneGap8(double low, double high, double width, bool xAxis);
    bool PlaceTwoGaps8(double low, double high, double width, bool xAxis);
    bool PlaceThreeGaps8(double low, double high, double width, bool xAxis);
    bool PlaceOneGap8At(double start, double width, bool xAxis);
    bool PlaceTwoGaps8At(double start, double width, bool xAxis);
    bool PlaceThreeGaps8At(double start, double width, bool xAxis);
    bool PlaceOneGap6(double low, double high, double width, bool xAxis);
    bool PlaceTwoGaps6(double low, double high, double width, bool xAxis);
    bool PlaceThreeGaps6(double low, double high, double width, bool xAxis);
    bool PlaceOneGap6At(double start, double width, bool xAxis);
    bool PlaceTwoGaps6At(double start, double width, bool xAxis);
    bool PlaceThreeGaps6At(double start, double width, bool xAxis);
    // Zones 10 long just beyond the perimeter's box.
    void AddLowXEdgeZone();
    void AddHighXEdgeZone();
    void AddLowYEdgeZone();
    void AddHighYEdgeZone();
    // Corner indices of the perimeter within the quadrant thresholds (-1 when missing): top-left,
    // bottom-left, bottom-right, top-right; and bottom-left, bottom-right, top-right, top-left.
    bool FindCornersLeftRight(int& topLeft, int& bottomLeft, int& bottomRight, int& topRight) const;
    bool FindCornersBottomTop(int& bottomLeft, int& bottomRight, int& topRight, int& topLeft) const;
    // The perimeter points of sides C and A, and of sides D and B, between their corners.
    bool CollectLeftRightSidePoints();
    bool CollectBottomTopSidePoints();

    // The regions between the expansion-gap zones, split at every sheet edge.
    bool BuildNailingRegions();
    // A fastener near each region corner (studs: two diagonal ones), mid-edge points on long edges, less
    // those too near gaps, sheet edges, the perimeter or each other.
    bool ComputeFastenerPoints();
    // A candidate near the reference moved to stay within the region and the perimeter.
    Vector PullPointIntoRegion(const Vector& candidate, const Vector& reference, const SK_NailingRegion& region) const;

    // The point when it lies inside the section at least the clearance from its outline; otherwise the
    // nearest outline point moved the clearance and 0.1 into the section.
    Vector MovePointInsideOutline(const Vector& point, const SK_InverseNestedSection& section,
                                  double clearance) const;
    // The bevel line of a side at the distance inside it (grown by the spacer gap on a spacer layer),
    // its ends carried onto the neighbouring edges; the first success per side publishes it.
    bool ComputeBevelA(VectorArray& line, double distance);
    bool ComputeBevelB(VectorArray& line, double distance);
    bool ComputeBevelC(VectorArray& line, double distance);
    bool ComputeBevelD(VectorArray& line, double distance);
    // A side's backing bar: the outer line inside the side by the bar's width and clearance, the inner
    // line beyond it by the overhang, both at the (negative) depth; the first success publishes it.
    bool ComputeBackingBarA(VectorArray& outer, VectorArray& inner, double& depth);
    bool ComputeBackingBarB(VectorArray& outer, VectorArray& inner, double& depth);
    bool ComputeBackingBarC(VectorArray& outer, VectorArray& inner, double& depth);
    bool ComputeBackingBarD(VectorArray& outer, VectorArray& inner, double& depth);
    // The spacer washer positions of the section, appended.
    void ComputeWasherLocations(const SK_InverseNestedSection& section, VectorArray& washers);
    // Removes from the candidates every point nearer than the distance to a reference point.
    void RemoveNearPoints(const VectorArray& reference, VectorArray& candidates, double distance) const;
    // The points as targets "P0", "P1" ... of the group "<layer name>_<suffix>_Offset Perimeter Pts".
    void PublishOffsetPoints(const VectorArray& points, const CString& collection, const CString& suffix) const;
    // A circle object in the section frame, published in the collection.
    void PublishCircle(const Vector& at, double radius, const CString& name, const CString& collection) const;
    // A plane object in the section frame with the outline, published in the collection.
    void PublishPlane(const VectorArray& outline, bool shade, const CString& name, const CString& collection) const;

    // Names the object, gives it the working colour, adds it to the named collection (made when
    // missing) and updates its geometry.
    void Publish(Blob* object, const CString& name, const CString& collection) const;

    // Sheet choice: the sheet lengths along the long and the short side and whether x is the long axis.
    bool SelectSheet(double& alongLong, double& alongShort, bool& xIsLong);
    bool FindCrosswiseSheet(double L, double W);
    bool FindCoveringSheet(double L, double W);
    bool FindSheetsSideBySide(bool xIsLong, double L, double W);
    bool FindSheetsEndToEnd(bool xIsLong, double L, double W);
    bool FindSheetsCrosswiseEndToEnd(bool xIsLong, double L, double W);
    bool FindSheetGrid(bool xIsLong, double L, double W);
    bool CoverageWaste(double n, double side, double span, double& waste) const;
    bool GetSelectedSheetSize(double& big, double& small) const;
    bool LayOutSheetEdges(bool xIsLong, double alongLong, double alongShort);
    // True when no interior sheet edge is left too near an expansion gap; the flags tell which axis is.
    bool ResolveGapConflicts(bool xIsLong, double alongLong, double alongShort, bool& conflictX, bool& conflictY);
    // One line per construction gap across the perimeter, in "Strakel Construction Gaps".
    void CreateConstructionGapLines();

private:
    // Writes the drawing's text; handles count up from where the entities begin.
    struct DxfWriter {
        CStdioFile& file;
        unsigned handle = 60;
        void Put(const char* text);
        void Put(const CString& text) { Put(text.GetString()); }
        // An entity head from its fragment ("VERTEX\n  5\n%X\n  8\n"): the next handle in place of %X.
        void Head(const char* format);
    };
    // The drawing of WriteSectionDxf into the open file; a write that fails throws (CFileException).
    void WriteSectionDrawing(CStdioFile& file, const SK_InverseNestedSection& section, const CStringArray& labelLines,
                             int sectionNumber, bool sectionLabel, const Transform& topFrame,
                             const Transform& nextTFrame, bool transition, double bevelA, double bevelB, double bevelC,
                             double bevelD, double bevelClearance);
    // The drawing layer of the first or the second perimeter-gap line, named by the gap that is set.
    CString PerimeterGapLayerName(bool second) const;
    void WriteSectionEntities(DxfWriter& dxf, const SK_InverseNestedSection& section, const CStringArray& labelLines,
                              int sectionNumber, bool sectionLabel, const Transform& topFrame,
                              const Transform& nextTFrame, bool transition, const double* bevels,
                              double bevelClearance);
    bool SideCorners(int side, int& from, int& to) const;
    Vector OntoEdge(int query, const Vector& point, int& segment) const;
    bool ComputeBevel(int side, VectorArray& line, double distance);
    bool ComputeBackingBar(int side, VectorArray& outer, VectorArray& inner, double& depth);
    void WriteEdgeEntities(DxfWriter& dxf, const SK_InverseNestedSection& section, const double* bevels,
                           double bevelClearance);
    // The sections of the sheet-edge grid's cells, appended to the sections.
    void CutIntoSections();
    void OffsetSpacerPerimeter();
    void PromptForExtentsOverride();
    // The best candidate of a covering count (strategies 3 to 6); -1 when none.
    int BestCoverage(const std::vector<int>& candidates, double n, bool bigSide, double span) const;
public:
    // Deletes every element of one of the owned lists and empties it.
    template <class T> static void DeleteElements(CTypedPtrArray<CObArray, T*>& list)
    {
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            delete list[i];
        list.RemoveAll();
    }
    bool ComputeExpansionGaps();
    bool SplitPerimeterForXGap();
    bool SplitPerimeterForYGap();

private:
    bool ReadGapTable();
    void PlaceAxisGaps(bool xAxis);
    bool PlaceGaps(const double* bases, int count, int pattern, double width, bool xAxis);
    bool PlaceCentred(int count, int pattern, double low, double high, double width, bool xAxis);
    bool PlaceAt(int count, int pattern, double start, double width, bool xAxis);
    void FreeContents();
};
