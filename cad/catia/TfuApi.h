/*
 * Declares the handles, kind codes, record layouts and function pointers through which the program
 * reads a loaded CATIA model. A read starts with a record from TfuRecord, passes it to a Get
 * operation through the global TfuApi table, uses the lists it points to, and ends with the
 * matching Free operation where the table has one. The records are a binary interface, so the
 * order, width and padding of their members must stay as the library expects them. One macro list
 * names each operation with its signature, and TfuEntryPoints is generated from that list.
 */
#pragma once
// The C interface of the CATIA translator library as this program calls it. Entities are opaque
// 32-bit handles; a read operation fills a record that the caller has zeroed and whose first word
// holds the record's size, and returns 0 on success; records holding the translator's lists are
// handed back to their release operation.
#include <cstddef>
#include <cstdint>

extern "C" {

// Bodies, faces, curves and markups all share this plain integer type, so the compiler does not
// notice a loop handle passed where an edge is expected. Where a record marks a handle as
// optional, 0 stands for none.
typedef uint32_t TfuEntity;

// The trace has its own table of these codes with their names. A kind added here also needs a row
// there, or its tags read UNKNOWN_TYPE_ followed by the number.
inline constexpr int32_t KE_FACETED_SOLID_BREP = 1000029;
inline constexpr int32_t KE_FACETED_SURFACE = 1000030;
inline constexpr int32_t KE_POINT = 1000051;
inline constexpr int32_t KE_CURVE = 1000052;
inline constexpr int32_t KE_GEOMETRIC_SET = 1000054;
inline constexpr int32_t KE_PLANE = 1000055;
inline constexpr int32_t KE_UNTRIMMED_SURFACE = 1000057;
inline constexpr int32_t KE_COORDINATE_SYSTEM = 1000062;
inline constexpr int32_t KE_FACETED_CSG_SOLID = 1000139;
inline constexpr int32_t KE_REFERENCE_ON_TOPO_ITEM = 1000077;
inline constexpr int32_t KE_PRODUCT_DEFINITION = 1000045;
inline constexpr int32_t KE_MARKUP_TEXT = 1000611;
inline constexpr int32_t KE_MARKUP_RICH_TEXT = 1000612;
inline constexpr int32_t KE_MARKUP_BALLOON = 1000613;
inline constexpr int32_t KE_MARKUP_DATUM = 1000614;
inline constexpr int32_t KE_MARKUP_GDT = 1000615;
inline constexpr int32_t KE_MARKUP_ROUGHNESS = 1000616;
inline constexpr int32_t KE_MARKUP_DIMENSION = 1000617;
inline constexpr int32_t KE_MARKUP_LOCATOR = 1000619;
inline constexpr int32_t KE_MARKUP_SPOT_WELDING = 1000621;
inline constexpr int32_t KE_MARKUP_LINE_WELDING = 1000622;
inline constexpr int32_t KE_MARKUP_FEATURE_FRAME_CONTROL = 1000631;
// The two tolerance formats have different records, so the kind of a format handle must be known
// before choosing between TfuGetSimpleToleranceData and TfuGetCombinateToleranceData.
inline constexpr int32_t KE_MARKUP_SIMPLE_TOLERANCE_FORMAT = 1000638;
inline constexpr int32_t KE_MARKUP_COMBINATE_TOLERANCE_FORMAT = 1000639;
inline constexpr int32_t KE_MARKUP_ANNOTATION_ITEM = 1000701;
// TfuIsKindOf with this code also accepts the two set kinds below, while an exact comparison with
// the result of TfuGetKind does not. Code that treats view or tolerance sets differently has to
// test for them before this one.
inline constexpr int32_t KE_MARKUP_ANNOTATION_SET = 1000702; // view and tolerance sets are kinds of it
inline constexpr int32_t KE_MARKUP_ANNOTATION_VIEW_SET = 1000703;
inline constexpr int32_t KE_MARKUP_ANNOTATION_TOL_SET = 1000704;
// Compared with the topologyKind of a reference record, not with the kind of an entity.
inline constexpr int32_t KT_FACE = 1000009; // topological kind of a face reference
// The geometry codes lie in another number range than the KE_ codes and have no row in the trace
// table, so GetKindName(14304) gives UNKNOWN_TYPE_14304.
inline constexpr int32_t KG_CIRCLE = 14304;
inline constexpr int32_t KG_LINE = 14305;
inline constexpr int32_t KG_NURBS_SURFACE = 15002;

// This is the pattern of the list records: the size word first, then a count and a pointer to that
// many elements. The array belongs to the translator, so whatever is needed from it must be read
// or copied before the record goes to its Free operation.
struct TfuModelFileData { uint16_t size; uint32_t productDefinitionCount; const TfuEntity* productDefinitions; };
// The value pointer has the type of a string for every kind, so valueKind must be checked before
// it is printed or measured.
struct TfuModellerAttribute { const char* name; int32_t valueKind; const char* value; }; // kind 4: text
struct TfuModellerAttributes { uint16_t size; uint32_t count; const TfuModellerAttribute* attributes; };
struct TfuProductDefinitionItems { uint16_t size; uint32_t count; const TfuEntity* items; uint32_t skip; };
// The factor converts model lengths to millimetres. For a model in inches it is 25.4, and a length
// of 2 becomes 50.8 mm.
struct TfuProductDefinitionData { uint16_t size; double millimetresPerUnit; };
// Four member lists: [3] is walked first, as items; then [2], [1] and [0], as representation items.
struct TfuGeometricSetData { uint16_t size; uint32_t counts[4]; const TfuEntity* lists[4]; };
// Both shown and layer are narrower than int, and the padding between them is part of the layout
// the translator fills. Reordering the members would shift the layer and the id.
struct TfuEntityData { uint16_t size; uint8_t shown; uint16_t layer; uint32_t id; };
// Embedded in other records, so it carries no size word of its own and cannot be made with
// TfuRecord. The third axis is not stored; a reader has to derive it, for example as the cross
// product: (1,0,0) x (0,1,0) = (0,0,1).
struct TfuPlacement { double origin[3]; double xAxis[3]; double yAxis[3]; };
// The ends are given as parameters on the placed line, not as points, so they have to be evaluated
// with the placement before they can be used as coordinates.
struct TfuLineData { uint16_t size; double startParameter; double endParameter; TfuPlacement placement; };
struct TfuCircleData {
    uint16_t size;
    double startParameter, endParameter;
    // A parameter is not an angle until both values are applied. With a factor of 0.0174533 and an
    // offset of 0, parameter 90 gives about 1.5708 radians, a quarter turn.
    double angleFactor, angleOffset; // angle = parameter * factor + offset, in radians
    TfuPlacement placement;
    double radiusFactor;
    double firstRadius, secondRadius;
};
struct TfuCoordinateSystemData {
    uint16_t size;
    double origin[3];
    double xAxis[3];
    double yAxis[3];
    // A plain placement has no such flag or scale, so copying just the origin and the two axes
    // into one loses both.
    uint8_t leftHanded;
    double scale;
};
// An input record: the caller fills it after TfuRecord has set the size, and TfuGetCurveAsNurbs
// takes it as const.
struct TfuCurveAsNurbsParameters { uint16_t size; uint8_t flag; double tolerance; };
// Filled by both TfuGetNurbsCurveData and TfuGetCurveAsNurbs, and released by
// TfuFreeNurbsCurveData in either case. The arrays are the translator's, so a kernel curve that
// outlives the record needs its own copies.
struct TfuNurbsCurveData {
    uint16_t size;
    double firstParameter, lastParameter;
    uint32_t controlPointCount;
    uint32_t degree;
    const double* controlPoints; // x, y, z each
    // No knot count comes with the curve, unlike the surface record; a reader has just
    // controlPointCount and degree to work out how far this array may be read.
    const double* knots;
    // A null pointer means that every control point has weight 1, so it must be tested before the
    // array is indexed.
    const double* weights; // null for a polynomial curve
};
// The topology is read from the top down: a body lists regions, a region shells, a shell faces, a
// face loops and a loop coedges. Each coedge then names its edge, and the edge its vertices. Each
// level is a separate read with its own record, and the levels that hold lists have their own
// release.
struct TfuBodyData { uint16_t size; uint32_t regionCount; const TfuEntity* regions; double precision; double scale; };
struct TfuRegionData { uint16_t size; uint32_t shellCount; const TfuEntity* shells; };
struct TfuShellData { uint16_t size; uint32_t faceCount; const TfuEntity* faces; uint8_t closed; };
struct TfuFaceData {
    uint16_t size;
    TfuEntity surface;
    uint32_t loopCount;
    const TfuEntity* loops;
    // Signed because of the -1, which must be ruled out before the value is used as an index into
    // loops.
    int32_t outerLoopIndex; // -1: none
    int8_t orientation;     // with the shell: 1 the same, 2 fails
    double precision;
};
struct TfuLoopData { uint16_t size; uint32_t coedgeCount; const TfuEntity* coedges; int8_t orientation; };
struct TfuCoedgeData {
    uint16_t size;
    // This orientation and uvOrientation are relative to the loop, not to the face. The loop's own
    // orientation is therefore needed as well, which is why BuildCoedge receives it as an
    // argument.
    int8_t edgeOrientation; // with the loop
    // Leads to the next coedge of a ring, so following it from coedge to coedge comes back to the
    // start. A walk needs the start handle to know when to stop.
    TfuEntity neighbour;
    TfuEntity uvCurve;
    int8_t uvOrientation; // with the loop
    TfuEntity edge;
};
struct TfuEdgeData {
    uint16_t size;
    TfuEntity startVertex;
    TfuEntity endVertex;
    // An edge may come without this curve, so test for 0 before asking for its NURBS data. The
    // coedge's uvCurve is a separate curve and is not a replacement in 3-D coordinates.
    TfuEntity curve; // 3-D curve, or 0
    double startParameter;
    double endParameter;
    double tolerance;
};
struct TfuVertexData { uint16_t size; double xyz[3]; double tolerance; };
// Options of a body conversion (no size word).
struct TfuConvertOptions {
    // Without a size word this struct cannot go through TfuRecord, which assigns record.size and
    // would not compile. The caller has to zero it itself, or the reserved members reach the
    // translator with random contents.
    double reserved[2];
    double tolerance;
    uint8_t flags[8];
    double modelUnitFactor;
    double jobScale;
    double reserved2;
};
struct TfuNurbsSurfaceData {
    uint16_t size;
    uint32_t uDegree, vDegree;
    // Control point (u, v) is number v * uCount + u, and its x is at three times that. With uCount
    // 4, point (1, 2) is number 9 and starts at controlPoints[27]. Swapping the two indices
    // transposes the net without any error from the translator.
    uint32_t uCount, vCount;     // control points, the U index running fastest
    double domain[4];            // the UV domain from (u0, v0) to (u1, v1)
    const double* controlPoints; // x, y, z each
    const double* weights;       // null for a polynomial surface
    // The counts apply to the two knot arrays separately, and they are the lengths to use when
    // copying uKnots and vKnots.
    uint32_t uKnotCount, vKnotCount;
    const double* uKnots;
    const double* vKnots;
};
struct TfuPlaneData { uint16_t size; TfuPlacement placement; };

// Markups. The translator's own texts and the RTF texts are UTF-8 here; RTF keeps its escapes.
struct TfuProductMarkups { uint16_t size; uint32_t count; const TfuEntity* markups; };
// An item wraps a single markup, while a set holds a list of members, so reading annotations means
// descending through sets until items are reached.
struct TfuAnnotationItemData { uint16_t size; TfuEntity markup; };
struct TfuAnnotationSetData { uint16_t size; uint32_t count; const TfuEntity* members; };
// Gathers handles only: the position, leaders and linked items each need a read of their own. The
// data specific to a dimension, datum or other kind comes from a different operation on the same
// markup handle.
struct TfuMarkupData {
    uint16_t size;
    TfuEntity position;
    uint32_t leaderCount;
    const TfuEntity* leaders;
    uint32_t linkedItemCount;
    const TfuEntity* linkedItems;
};
struct TfuViewData { uint16_t size; TfuEntity plane; };
struct TfuPosition3DData { uint16_t size; double xyz[3]; };
// The three values count along the plane's axes, so the plane must be read too. With origin
// (10,0,0), x axis (0,1,0) and y axis (0,0,1), the normal is (1,0,0), and uvw (2,3,1) lies at
// (11,2,3).
struct TfuPositionOnPlaneData { uint16_t size; double uvw[3]; TfuEntity plane; };
// One link holds one target, and next leads to the following link, so a markup that refers to
// several faces is read by walking the chain.
struct TfuLinkedItemData { uint16_t size; TfuEntity next; TfuEntity target; };
// The itemId identifies a face just when topologyKind is KT_FACE; with another kind the same
// number must not be stored as a face id.
struct TfuReferenceOnTopoData { uint16_t size; int32_t topologyKind; uint32_t itemId; };
struct TfuLeaderData { uint16_t size; uint32_t positionCount; const TfuEntity* positions; };
struct TfuTextPropertiesData { uint16_t size; double textHeight; };
struct TfuDimensionData {
    uint16_t size;
    TfuEntity textProperties;
    double nominal;
    int32_t subKind; // 27: a diameter
    // Both values are handles to separate records read with TfuGetDimValueData. The deviations and
    // formats are there, while the nominal size is here.
    TfuEntity mainValue;
    TfuEntity secondValue;
};
struct TfuDimValueData {
    uint16_t size;
    int32_t textFlag; // positive: a textual value
    // A step, not a number of decimals: 0.01 stands for two decimals. PrecisionFromStep does the
    // conversion.
    double precisionStep;
    double upperDeviation;
    double lowerDeviation;
    const char* texts[4];
    TfuEntity valueFormat;
    TfuEntity toleranceFormat;
};
struct TfuValueFormatData { uint16_t size; int32_t valueKind; int32_t unitCode; }; // kind 1 length, 2 angle
struct TfuSimpleToleranceData { uint16_t size; int32_t toleranceKind; };
// Holds two further format handles instead of a tolerance kind, so the kind is found by reading
// those formats in turn.
struct TfuCombinateToleranceData { uint16_t size; TfuEntity first; TfuEntity second; };
struct TfuDatumData {
    uint16_t size;
    const char* label;
    const char* targetLabel;
    uint8_t targetFlag;
    uint8_t firstFlag;
    uint8_t secondFlag;
    TfuEntity textProperties;
};
struct TfuRichTextData { uint16_t size; const char* rtf; int32_t frameType; };
struct TfuGdtData {
    uint16_t size;
    const char* texts[4];
    uint32_t childCount;
    const TfuEntity* children;
    TfuEntity textProperties;
};
struct TfuDatumReference { uint32_t reserved; const char* text; };
// The structured form of a row keeps the characteristic, value, zone and modifier apart, whereas
// the text form has a characteristic and a counted list of strings. The leading reserved words
// hold the later members at their offsets and must stay.
struct TfuFrameStructuredRow {
    uint32_t reserved;
    int32_t characteristic;
    const char* valueText;
    int32_t zoneType; // 1 a diameter zone
    int32_t modifier;
    // Three pointer slots without a count, so each one needs a null test before its text is read.
    const TfuDatumReference* datums[3];
};
struct TfuFrameTextRow { uint32_t reserved; int32_t characteristic; uint32_t textCount; const char* const* texts; };
struct TfuFrameRow { uint32_t reserved; const TfuFrameStructuredRow* structured; const TfuFrameTextRow* text; };
struct TfuFeatureFrameData { uint16_t size; uint32_t rowCount; const TfuFrameRow* rows; };

// Tessellation of faceted bodies. A triangle corner names the index of its x coordinate in the
// coordinate array (y and z follow).
struct TfuTessellationOptions { uint16_t size; uint8_t flags[4]; };
// Because the index already counts floats, it must not be multiplied by 3. A corner with
// coordinate 6 uses coordinates[6], [7] and [8], the third vertex in the array.
struct TfuMeshCorner { uint32_t coordinate; uint32_t unused; };
struct TfuMeshTriangle { TfuMeshCorner corners[3]; };
struct TfuMeshGroup { uint32_t reserved[2]; uint32_t triangleCount; const TfuMeshTriangle* triangles; };
struct TfuMeshVertices { uint32_t coordinateCount; const float* coordinates; };
// All groups index the one vertex array of the mesh. The number of triangles in the whole mesh is
// the sum over the groups, as no total is stored.
struct TfuMesh { uint32_t groupCount; const TfuMeshGroup* groups; const TfuMeshVertices* vertices; };
// The tessellation record, 96 bytes: the size word, 400.0 at 8, 20.0 at 72, the flag at 80 and the
// mesh the translator makes at 88.
struct TfuTessellation {
    uint16_t size;
    uint8_t reserved0[6];
    double chordal;
    uint8_t reserved1[56];
    double angle;
    uint8_t flag;
    uint8_t reserved2[7];
    // The mesh is released on its own, by passing this pointer to TfuFreeMesh; the record itself
    // stays with the caller. Triangles must be read before that call.
    const TfuMesh* mesh; // filled by the translator
};
// Stops the build if a member or the pointer size changes the layout. The sum is 2 + 6 + 8 + 56 +
// 8 + 1 + 7 + 8 = 96, which needs 8-byte pointers.
static_assert(sizeof(TfuTessellation) == 96 && offsetof(TfuTessellation, chordal) == 8 &&
              offsetof(TfuTessellation, angle) == 72 && offsetof(TfuTessellation, flag) == 80 &&
              offsetof(TfuTessellation, mesh) == 88);

// The state, total and position callbacks share this type, so passing them to
// TfuSetProgressCallbacks in the wrong order still compiles. The order there is state, total,
// position, end.
typedef void (*TfuReportCallback)(int32_t value);
typedef void (*TfuEndCallback)();

} // extern "C"

// Every translator operation the program calls: X(name, result, arguments).
#define TFU_ENTRY_POINTS(X)                                                                                         \
    X(TfuInitialize, int32_t, (uint32_t value))                                                                     \
    X(TfuSetProgressCallbacks, int32_t,                                                                             \
      (TfuReportCallback state, TfuReportCallback total, TfuReportCallback position, TfuEndCallback end))           \
    X(TfuBegin, int32_t, ())                                                                                        \
    X(TfuSetOptions, int32_t, (const uint8_t* options))                                                             \
    X(TfuCheckFile, int32_t, (const char* path, int32_t format, int32_t* kind))                                     \
    X(TfuLoadModel, int32_t, (const char* path, int32_t reserved, int32_t format, TfuEntity* model))                \
    X(TfuFreeModel, int32_t, (TfuEntity model))                                                                     \
    X(TfuEndBegin, int32_t, ())                                                                                     \
    X(TfuEnd, int32_t, ())                                                                                          \
    X(TfuIsKindOf, int32_t, (TfuEntity entity, int32_t kind))                                                       \
    X(TfuGetKind, int32_t, (TfuEntity entity, int32_t * kind))                                                      \
    X(TfuGetName, int32_t, (TfuEntity entity, const char** name))                                                   \
    X(TfuGetColor, int32_t, (TfuEntity entity, double* red, double* green, double* blue))                           \
    X(TfuGetEntityData, int32_t, (TfuEntity entity, TfuEntityData * data))                                          \
    X(TfuGetModelFileData, int32_t, (TfuEntity model, TfuModelFileData * data))                                     \
    X(TfuFreeModelFileData, int32_t, (TfuModelFileData * data))                                                     \
    X(TfuGetModellerAttributes, int32_t, (TfuEntity entity, TfuModellerAttributes * data))                          \
    X(TfuFreeModellerAttributes, int32_t, (TfuModellerAttributes * data))                                           \
    X(TfuGetProductDefinitionItems, int32_t, (TfuEntity definition, TfuProductDefinitionItems * data))              \
    X(TfuFreeProductDefinitionItems, int32_t, (TfuProductDefinitionItems * data))                                   \
    X(TfuGetProductDefinitionData, int32_t, (TfuEntity definition, TfuProductDefinitionData * data))                \
    X(TfuFreeProductDefinitionData, int32_t, (TfuProductDefinitionData * data))                                     \
    X(TfuGetGeometricSetData, int32_t, (TfuEntity set, TfuGeometricSetData * data))                                 \
    X(TfuFreeGeometricSetData, int32_t, (TfuGeometricSetData * data))                                               \
    X(TfuGetPointData, int32_t, (TfuEntity point, double* xyz))                                                     \
    X(TfuGetCurveGeometry, int32_t, (TfuEntity curve, TfuEntity * geometry))                                        \
    X(TfuGetLineData, int32_t, (TfuEntity line, TfuLineData * data))                                                \
    X(TfuGetCircleData, int32_t, (TfuEntity circle, TfuCircleData * data))                                          \
    X(TfuGetCurveAsNurbs, int32_t,                                                                                  \
      (TfuEntity curve, const TfuCurveAsNurbsParameters* parameters, TfuNurbsCurveData* data))                      \
    X(TfuFreeNurbsCurveData, int32_t, (TfuNurbsCurveData * data))                                                   \
    X(TfuGetCoordinateSystemData, int32_t, (TfuEntity system, TfuCoordinateSystemData * data))                      \
    X(TfuGetBody, int32_t, (TfuEntity entity, TfuEntity * body))                                                    \
    X(TfuCheckBody, int32_t, (TfuEntity body, uint32_t * status))                                                   \
    X(TfuConvertBody, int32_t,                                                                                      \
      (TfuEntity body, const TfuConvertOptions* options, TfuEntity* converted, uint32_t status))                    \
    X(TfuFreeBody, int32_t, (TfuEntity converted))                                                                  \
    X(TfuGetLoopData, int32_t, (TfuEntity loop, TfuLoopData * data))                                                \
    X(TfuFreeLoopData, int32_t, (TfuLoopData * data))                                                               \
    X(TfuGetCoedgeData, int32_t, (TfuEntity coedge, TfuCoedgeData * data))                                          \
    X(TfuGetEdgeData, int32_t, (TfuEntity edge, TfuEdgeData * data))                                                \
    X(TfuGetVertexData, int32_t, (TfuEntity vertex, TfuVertexData * data))                                          \
    X(TfuGetNurbsCurveData, int32_t, (TfuEntity curve, TfuNurbsCurveData * data))                                   \
    X(TfuGetBodyData, int32_t, (TfuEntity body, TfuBodyData * data))                                                \
    X(TfuFreeBodyData, int32_t, (TfuBodyData * data))                                                               \
    X(TfuGetRegionData, int32_t, (TfuEntity region, TfuRegionData * data))                                          \
    X(TfuFreeRegionData, int32_t, (TfuRegionData * data))                                                           \
    X(TfuGetShellData, int32_t, (TfuEntity shell, TfuShellData * data))                                             \
    X(TfuFreeShellData, int32_t, (TfuShellData * data))                                                             \
    X(TfuGetFaceData, int32_t, (TfuEntity face, TfuFaceData * data))                                                \
    X(TfuFreeFaceData, int32_t, (TfuFaceData * data))                                                               \
    X(TfuGetNurbsSurfaceData, int32_t, (TfuEntity surface, TfuNurbsSurfaceData * data))                             \
    X(TfuFreeNurbsSurfaceData, int32_t, (TfuNurbsSurfaceData * data))                                               \
    X(TfuGetPlaneData, int32_t, (TfuEntity surface, TfuPlaneData * data))                                          \
    X(TfuGetAttribute, int32_t, (TfuEntity entity, const char* name, void* value))                                  \
    X(TfuGetProductMarkups, int32_t, (TfuEntity definition, TfuProductMarkups * data))                              \
    X(TfuFreeProductMarkups, int32_t, (TfuProductMarkups * data))                                                   \
    X(TfuGetAnnotationItemData, int32_t, (TfuEntity item, TfuAnnotationItemData * data))                            \
    X(TfuGetAnnotationSetData, int32_t, (TfuEntity set, TfuAnnotationSetData * data))                               \
    X(TfuFreeAnnotationSetData, int32_t, (TfuAnnotationSetData * data))                                             \
    X(TfuGetMarkupData, int32_t, (TfuEntity markup, TfuMarkupData * data))                                          \
    X(TfuGetViewData, int32_t, (TfuEntity view, TfuViewData * data))                                                \
    X(TfuFreeViewData, int32_t, (TfuViewData * data))                                                               \
    X(TfuGetPosition3DData, int32_t, (TfuEntity position, TfuPosition3DData * data))                                \
    X(TfuGetPositionOnPlaneData, int32_t, (TfuEntity position, TfuPositionOnPlaneData * data))                      \
    X(TfuGetLinkedItemData, int32_t, (TfuEntity link, TfuLinkedItemData * data))                                    \
    X(TfuGetReferenceOnTopoData, int32_t, (TfuEntity reference, TfuReferenceOnTopoData * data))                     \
    X(TfuGetLeaderData, int32_t, (TfuEntity leader, TfuLeaderData * data))                                          \
    X(TfuGetTextPropertiesData, int32_t, (TfuEntity properties, TfuTextPropertiesData * data))                      \
    X(TfuGetDimensionData, int32_t, (TfuEntity dimension, TfuDimensionData * data))                                 \
    X(TfuGetDimValueData, int32_t, (TfuEntity value, TfuDimValueData * data))                                       \
    X(TfuGetValueFormatData, int32_t, (TfuEntity format, TfuValueFormatData * data))                                \
    X(TfuGetSimpleToleranceData, int32_t, (TfuEntity format, TfuSimpleToleranceData * data))                        \
    X(TfuGetCombinateToleranceData, int32_t, (TfuEntity format, TfuCombinateToleranceData * data))                  \
    X(TfuGetDatumData, int32_t, (TfuEntity datum, TfuDatumData * data))                                             \
    X(TfuGetRichTextData, int32_t, (TfuEntity text, TfuRichTextData * data))                                        \
    X(TfuFreeRichTextData, int32_t, (TfuRichTextData * data))                                                       \
    X(TfuGetGdtData, int32_t, (TfuEntity gdt, TfuGdtData * data))                                                   \
    X(TfuFreeGdtData, int32_t, (TfuGdtData * data))                                                                 \
    X(TfuGetFeatureFrameData, int32_t, (TfuEntity frame, TfuFeatureFrameData * data))                               \
    X(TfuFreeFeatureFrameData, int32_t, (TfuFeatureFrameData * data))                                               \
    X(TfuSetTessellationOptions, int32_t, (const TfuTessellationOptions* options))                                  \
    X(TfuTessellate, int32_t, (TfuEntity item, TfuTessellation * data))                                             \
    X(TfuFreeMesh, int32_t, (const TfuMesh* mesh))

// Each row of the list becomes one function pointer named after its operation, so a new operation
// needs just a new row. The pointers are null until the translator is loaded, and calling through
// the table before then is undefined.
struct TfuEntryPoints
{
// The argument list is passed in its own parentheses, so its commas do not split the macro
// argument. The row for TfuEnd, for instance, expands to int32_t(*TfuEnd)() = nullptr;
#define TFU_POINTER(name, result, args) result(*name) args = nullptr;
    TFU_ENTRY_POINTS(TFU_POINTER)
#undef TFU_POINTER
};

// The process-wide table, filled when the translator is loaded.
extern TfuEntryPoints TfuApi;

// A record zero-filled with its size set, as every read operation expects it.
template <class Record>
Record TfuRecord()
{
    // The empty braces set counts to 0 and pointers to null, so a member the translator leaves
    // untouched reads as absent. Make a new record for each read instead of reusing a filled one.
    Record record{};
    // sizeof includes padding: TfuPlaneData has a 2-byte size word, 6 bytes of padding and a
    // 72-byte placement, so 80 is stored. The cast matches the 16-bit size word, which limits a
    // record to 65535 bytes.
    record.size = uint16_t(sizeof(Record));
    return record;
}
