/*
 * Gives the program typed access to a CAD model held by the toolkit, walked from the model file
 * through product occurrences and part definitions down to representation items, tessellation,
 * topology and markup. The structs are memory shared with the library, so field order, widths and
 * padding are part of the contract. The usual path is to ask A3DEntityGetType what a handle is,
 * prepare the matching record with A3DRecord, call the Get, bound each loop with A3DListSize, then
 * release the record. Two macro lists generate the members of A3DEntryPoints, and calls go through
 * the shared A3DApi table, whose pointers are null until a load fills them.
 */
#pragma once
// The C interface of the 3D-PDF toolkit library as this program calls it: entity handles, the records
// that the Get entry points fill, and the table of entry points bound from the loaded library.
// A record is zero-filled with its size in its leading size field before a Get call; a Get with a
// null entity releases what an earlier Get allocated inside the record.
#include <cstdint>

extern "C" {

// Being void, this handle carries no compile-time type: a face handle passes to a shell Get
// without a diagnostic, and so does a pointer to a record. A3DEntityGetType is the way to find out
// what a handle refers to.
typedef void A3DEntity;
typedef int32_t A3DStatus;
// One byte wide, like the library's own flag fields. Replacing it by a wider type would shift the
// fields that follow it in the records below.
typedef uint8_t A3DBool;

inline constexpr A3DStatus A3D_SUCCESS = 0;
// Negative like a failure code, so a plain comparison with A3D_SUCCESS treats it as an error. It
// has its own name so that a caller of A3DDllInitialize can tell a library that is already running
// from one that did not start.
inline constexpr A3DStatus A3D_INITIALIZE_ALREADY_CALLED = -200;
// All 32 bits set, so it must be compared as an unsigned value before the number is used as a
// position in the colour table.
inline constexpr uint32_t A3D_DEFAULT_COLOR_INDEX = 0xFFFFFFFFu;

// The numbers are the library's own, and the rows are not in numeric order. They must agree with
// the table in A3DEntityTypeText, which covers these types and further ones. A type without an
// enumerator here can still come back from A3DEntityGetType, which writes to a plain int32_t, so a
// switch over these values needs a default path.
enum A3DEntityType : int32_t {
    kA3DTypeSurfNurbs = 80,
    kA3DTypeSurfPlane = 86,
    kA3DTypeCrvNurbs = 13,
    kA3DTypeTopoMultipleVertex = 143,
    kA3DTypeTopoUniqueVertex = 144,
    kA3DTypeTopoEdge = 146,
    kA3DTypeTopoCoEdge = 147,
    kA3DTypeTopoLoop = 148,
    kA3DTypeTopoFace = 149,
    kA3DTypeTopoShell = 150,
    kA3DTypeTopoConnex = 151,
    kA3DTypeTopoContext = 141,
    kA3DTypeTopoBrepData = 154,
    kA3DTypeTessBase = 171,
    kA3DTypeTess3D = 172,
    kA3DTypeTessFace = 174,
    kA3DTypeTess3DWire = 175,
    kA3DTypeTessMarkup = 176,
    kA3DTypeMiscCartesianTransformation = 202,
    kA3DTypeMiscEntityReference = 203,
    kA3DTypeMiscGeneralTransformation = 207,
    kA3DTypeRiRepresentationItem = 231,
    kA3DTypeRiBrepModel = 232,
    kA3DTypeRiPointSet = 236,
    kA3DTypeRiSet = 239,
    kA3DTypeRiCoordinateSystem = 240,
    kA3DTypeAsmModelFile = 301,
    kA3DTypeAsmProductOccurrence = 310,
    kA3DTypeAsmPartDefinition = 311,
    kA3DTypeAsmFilter = 320,
    kA3DTypeMkpView = 501,
    kA3DTypeMkpMarkup = 502,
    kA3DTypeMkpLeader = 503,
    kA3DTypeMkpAnnotationItem = 504,
    kA3DTypeMkpAnnotationSet = 505,
    kA3DTypeMkpAnnotationReference = 506,
    kA3DTypeMiscReferenceOnTopology = 206,
};

// Also embedded in other records and used as an array element, with its own size field each time.
// Where double is aligned to 8 bytes it takes 32 bytes, 2 for the size, 6 of padding and 24 of
// coordinates, so an array of these cannot be read as tightly packed triples of doubles.
struct A3DVector3dData { uint16_t m_usStructSize; double m_dX, m_dY, m_dZ; };

struct A3DAsmModelFileData {
    uint16_t m_usStructSize;
    A3DBool m_bUnitFromCAD;
    // A length of 2 in a model with the value 25.4 here is 50.8 mm.
    double m_dUnit; // millimetres per CAD unit
    uint32_t m_uiPOccurrencesSize;
    A3DEntity** m_ppPOccurrences;
};

// Occurrences nest: the entries of m_ppPOccurrences are read with this same record, which makes
// the assembly a tree walked by recursion. Geometry hangs off m_pPart, while m_pPrototype and
// m_pExternalData are separate handles to further entities.
struct A3DAsmProductOccurrenceData {
    uint16_t m_usStructSize;
    uint32_t m_uiPOccurrencesSize;
    A3DEntity** m_ppPOccurrences;
    A3DEntity* m_pPart;
    A3DEntity* m_pPrototype;
    A3DEntity* m_pExternalData;
    uint8_t m_ucBehaviour;
    A3DEntity* m_pLocation;
    uint32_t m_uiEntityReferenceSize;
    A3DEntity** m_ppEntityReferences;
    uint32_t m_uiAnnotationsSize;
    A3DEntity** m_ppAnnotations;
    uint32_t m_uiViewsSize;
    A3DEntity** m_ppViews;
    A3DEntity* m_pEntityFilter;
    uint32_t m_uiDisplayFilterSize;
    // A3DLoadStatusText names the values 0 to 4.
    int32_t m_eLoadStatus;
    // A set of bits rather than one choice, so test single bits. A3DProductFlagsText spells them
    // out.
    uint32_t m_uiProductFlags;
    A3DBool m_bUnitFromCAD;
    double m_dUnit;
};

struct A3DAsmPartDefinitionData {
    uint16_t m_usStructSize;
    uint32_t m_uiRepItemsSize;
    A3DEntity** m_ppRepItems;
    uint32_t m_uiAnnotationsSize;
    A3DEntity** m_ppAnnotations;
    uint32_t m_uiViewsSize;
    A3DEntity** m_ppViews;
    A3DVector3dData m_sMinimum, m_sMaximum; // bounding box
};

struct A3DRootBaseData {
    uint16_t m_usStructSize;
    uint32_t m_uiSize; // attributes
    A3DEntity** m_ppAttributes;
    char* m_pcName;
    uint32_t m_uiPersistentId;
};

// m_eType decides how m_pcData is read. The pointer is declared as char* for every kind, so
// reading an int as text, or text as an int, compiles and gives wrong results.
// A3DAttributeValueText does the matching cast for kinds 1 to 4.
struct A3DMiscSingleAttributeData {
    uint16_t m_usStructSize;
    A3DBool m_bTitleIsInt;
    char* m_pcTitle;
    int32_t m_eType; // 0 null, 1 int, 2 real, 3 time, 4 string
    char* m_pcData;  // points at the value: int32, float, int64 seconds or text
};

struct A3DMiscAttributeData {
    uint16_t m_usStructSize;
    A3DBool m_bTitleIsInt;
    char* m_pcTitle;
    uint32_t m_uiSize;
    // An array of whole records, not of handles: the entries are read directly by index, without a
    // Get for each one, and their pointers stay valid until the enclosing record is released.
    A3DMiscSingleAttributeData* m_asSingleAttributesData;
};

// The flag must be read before the index, whose name mentions a colour in both cases: index 3 goes
// to A3DGlobalGetGraphMaterialData when m_bMaterial is set and to A3DGlobalGetGraphRgbColorData
// otherwise. The struct has no size field of its own, so it cannot be made with A3DRecord.
struct A3DGraphStyleRef { A3DBool m_bMaterial; uint32_t m_uiRgbColorIndex; }; // index of a colour or a material

// Holds the display state after inheritance. The handle comes from
// A3DMiscCascadedAttributesCreate, takes in an entity and its parent state through Push, is read
// with the Get and ends with Delete. Releasing this record and deleting that handle are two
// separate duties.
struct A3DMiscCascadedAttributesData {
    uint16_t m_usStructSize;
    A3DBool m_bShow;
    A3DBool m_bRemoved;
    uint16_t m_usLayer;
    A3DGraphStyleRef m_sStyle;
    A3DEntity* m_pCoordinateSystem;
};

struct A3DGraphRgbColorData { uint16_t m_usStructSize; double m_dRed, m_dGreen, m_dBlue; };
// m_uiDiffuse is an index and not a colour value, so showing the colour takes a second lookup
// through A3DGlobalGetGraphRgbColorData.
struct A3DGraphMaterialData { uint16_t m_usStructSize; uint32_t m_uiDiffuse; double m_dAlpha; };

// The transformation may be of the Cartesian or the general kind, and the handle does not say
// which. Query its type first, since the two kinds are read with different records.
struct A3DRiCoordinateSystemData { uint16_t m_usStructSize; A3DEntity* m_pTransformation; };

// No Z axis is stored, so it has to be derived from the other two: X (1,0,0) and Y (0,1,0) give
// (0,0,1) as their cross product. The scale has one factor per axis and is kept apart from the
// axis vectors.
struct A3DMiscCartesianTransformationData {
    uint16_t m_usStructSize;
    A3DVector3dData m_sOrigin, m_sXVector, m_sYVector, m_sScale;
};

struct A3DMiscGeneralTransformationData { uint16_t m_usStructSize; double m_adCoeff[16]; };

struct A3DMiscEntityReferenceData {
    uint16_t m_usStructSize;
    A3DEntity* m_pEntity;
    A3DEntity* m_pCoordinateSystem;
};

// Common part of the representation items. The brep, set and point set records below carry neither
// tessellation nor coordinate system, so reading such an item completely takes two Gets on the
// same handle, one with this record and one with the specific one.
struct A3DRiRepresentationItemData {
    uint16_t m_usStructSize;
    A3DEntity* m_pTessBase;
    A3DEntity* m_pCoordinateSystem;
};

// A set can hold further sets among its items, so a walk has to recurse and query the type of each
// entry.
struct A3DRiSetData { uint16_t m_usStructSize; uint32_t m_uiRepItemsSize; A3DEntity** m_ppRepItems; };

// Start of the exact geometry. From m_pBrepData the chain runs through connexes, shells, faces,
// loops and co-edges to edges and their vertices, with one Get per step. Each record in the chain
// must stay unreleased while its list of handles is being walked.
struct A3DRiBrepModelData { uint16_t m_usStructSize; A3DEntity* m_pBrepData; A3DBool m_bSolid; };

struct A3DTopoBodyData { uint16_t m_usStructSize; uint8_t m_ucBoundingBoxBehaviour; A3DEntity* m_pContext; };

// The two m_bHave flags guard the value that follows each of them. In a zero-filled record a scale
// that was not given can read as 0, and multiplying by it would collapse the geometry to a point.
struct A3DTopoContextData {
    uint16_t m_usStructSize;
    uint8_t m_ucBehaviour;
    double m_dGranularity;
    double m_dTolerance;
    A3DBool m_bHaveSmallestFaceThickness;
    double m_dSmallestThickness;
    A3DBool m_bHaveScale;
    double m_dScale;
};

// The doubled ending is intended: the entity is called BrepData and each record adds Data to its
// entity's name.
struct A3DTopoBrepDataData {
    uint16_t m_usStructSize;
    uint32_t m_uiConnexSize;
    A3DEntity** m_ppConnexes;
    A3DVector3dData m_sMinimum, m_sMaximum;
};

struct A3DTopoConnexData { uint16_t m_usStructSize; uint32_t m_uiShellSize; A3DEntity** m_ppShells; };
struct A3DTopoShellData {
    uint16_t m_usStructSize;
    uint32_t m_uiFaceSize;
    A3DEntity** m_ppFaces;
    A3DBool m_bClosed;
    // Runs parallel to m_ppFaces, so one index serves both arrays. Compare with 0 and 1
    // explicitly, because a plain truth test would take the unknown value 2 for the same
    // orientation.
    uint8_t* m_pucOrientationWithShell; // per face: 0 opposite, 1 same, 2 unknown
};

// The order is both minima and then both maxima, not a U pair followed by a V pair. Filling it by
// position with 0, 1, 0, 1 would set the V minimum to 1 and the U maximum to 0.
struct A3DDomainData { uint16_t m_usStructSize; double m_dMinU, m_dMinV, m_dMaxU, m_dMaxV; };

struct A3DTopoFaceData {
    uint16_t m_usStructSize;
    A3DEntity* m_pSurface;
    A3DBool m_bHasTrimDomain;
    // Describes a trim only when m_bHasTrimDomain is set. Zeros in it otherwise do not mean an
    // empty face.
    A3DDomainData m_sSurfaceDomain;
    uint32_t m_uiLoopSize;
    A3DEntity** m_ppLoops;
    // Checking that the index is below m_uiLoopSize also covers the case of none, as 0xFFFFFFFF is
    // not below any 32-bit count.
    uint32_t m_uiOuterLoopIndex; // 0xFFFFFFFF when none
    double m_dTolerance;
};

struct A3DTopoLoopData {
    uint16_t m_usStructSize;
    uint8_t m_ucOrientationWithSurface; // 0, 1, 2 unknown
    uint32_t m_uiCoEdgeSize;
    A3DEntity** m_ppCoEdges;
};

// Joins a loop to an edge. The edge's 3D curve and the UV curve may run in different directions,
// hence one orientation value for each of them.
struct A3DTopoCoEdgeData {
    uint16_t m_usStructSize;
    A3DEntity* m_pEdge;
    A3DEntity* m_pUVCurve;
    A3DEntity* m_pNeighbor;
    uint8_t m_ucOrientationWithLoop;
    uint8_t m_ucOrientationUVWithLoop;
};

struct A3DIntervalData { uint16_t m_usStructSize; double m_dMin, m_dMax; };

// Either end may be a unique or a multiple vertex, which are read with different records, so its
// type has to be queried first. The interval selects the stretch of the 3D curve that belongs to
// the edge.
struct A3DTopoEdgeData {
    uint16_t m_usStructSize;
    A3DEntity* m_pStartVertex;
    A3DEntity* m_pEndVertex;
    A3DEntity* m_p3dCurve;
    A3DIntervalData m_sInterval;
    double m_dTolerance;
};

struct A3DTopoUniqueVertexData { uint16_t m_usStructSize; A3DVector3dData m_sPoint; double m_dTolerance; };
struct A3DTopoMultipleVertexData { uint16_t m_usStructSize; uint32_t m_uiSize; A3DVector3dData* m_pPts; };

// In the usual NURBS form the knot count is control points plus degree plus 1: a cubic with 4
// control points has 8 knots. Weights, when present, run parallel to the control points. Points of
// a 2D curve use the same three-coordinate vector.
struct A3DCrvNurbsData {
    uint16_t m_usStructSize;
    A3DBool m_bIs2D;
    uint32_t m_uiDegree;
    uint32_t m_uiCtrlSize;
    A3DVector3dData* m_pCtrlPts;
    double* m_pdWeights; // null for a polynomial curve
    uint32_t m_uiKnotSize;
    double* m_pdKnots;
    int32_t m_eCurveForm;
};

struct A3DSurfNurbsData {
    uint16_t m_usStructSize;
    uint32_t m_uiUDegree, m_uiVDegree;
    // The net holds the product of the two counts, 12 points for 4 by 3. Widen before multiplying:
    // 65536 by 65536 wraps to 0 in 32 bits.
    uint32_t m_uiUCtrlSize, m_uiVCtrlSize; // control points, U varying fastest
    A3DVector3dData* m_pCtrlPts;
    double* m_pdWeights; // null for a polynomial surface
    uint32_t m_uiUKnotSize, m_uiVKnotSize;
    double* m_pdUKnots;
    double* m_pdVKnots;
    A3DDomainData m_sDomain; // the parameter domain of the NURBS form
};

struct A3DSurfPlaneData { uint16_t m_usStructSize; A3DEntity* m_pTransformation; };

struct A3DRiPointSetData { uint16_t m_usStructSize; uint32_t m_uiSize; A3DVector3dData* m_pPts; };

// m_uiCoordSize counts doubles, three to a point, so a size of 12 means 4 points.
struct A3DTessBaseData {
    uint16_t m_usStructSize;
    A3DBool m_bIsCalculated;
    uint32_t m_uiCoordSize;
    double* m_pdCoords;
};

// Carries flags and amounts, with no index or normal arrays. The coordinates of the same entity
// are read through A3DTessBaseData.
struct A3DTess3DData {
    uint16_t m_usStructSize;
    A3DBool m_bHasFaces;
    uint32_t m_uiFaceTessSize;
    uint32_t m_uiNormalSize;
    A3DBool m_bMustRecalculateNormals;
    uint32_t m_uiWireIndexSize;
    uint32_t m_uiTriangulatedIndexSize;
    uint32_t m_uiTextureCoordSize;
};

struct A3DTess3DWireData {
    uint16_t m_usStructSize;
    uint32_t m_uiWireIndexSize;
    A3DBool m_bIsRGBA;
    A3DBool m_bIsSegmentColor;
    uint32_t m_uiRGBAVerticesSize;
};

struct A3DTessMarkupData {
    uint16_t m_usStructSize;
    uint32_t m_uiCodesSize;
    uint32_t* m_puiCodes;
    uint32_t m_uiTextsSize;
    char** m_ppcTexts; // UTF-8
    char* m_pcLabel;
    uint8_t m_cBehaviour;
};

// Holds indexes rather than a font name. A3DGlobalFontKeyGet takes this key and fills an
// A3DFontData with the family name, charset, size and attributes.
struct A3DFontKeyData {
    uint16_t m_usStructSize;
    int32_t m_iFontFamilyIndex;
    int32_t m_iFontStyleIndex;
    int32_t m_iFontSizeIndex;
    uint8_t m_cAttributes;
};

struct A3DFontData {
    uint16_t m_usStructSize;
    char* m_pcFamilyName;
    int32_t m_eCharset;
    uint32_t m_uiSize;
    uint8_t m_cAttributes;
};

// Annotations can be sets, items or references, each with its own record, and a set may contain
// further sets. Code that walks them dispatches on the entity type and recurses.
struct A3DMkpAnnotationSetData { uint16_t m_usStructSize; uint32_t m_uiAnnotationsSize; A3DEntity** m_ppAnnotations; };
struct A3DMkpAnnotationItemData { uint16_t m_usStructSize; A3DEntity* m_pMarkup; };
struct A3DMkpMarkupData {
    uint16_t m_usStructSize;
    A3DEntity* m_pTessellation;
    int32_t m_eType;
    // Has a meaning only together with m_eType, because the numbering starts again for each markup
    // type.
    int32_t m_eSubType;
    uint32_t m_uiLeadersSize;
    A3DEntity** m_ppLeaders;
    uint32_t m_uiLinkedItemsSize;
    A3DEntity** m_ppLinkedItems;
};

struct A3DMkpLeaderData { uint16_t m_usStructSize; A3DEntity* m_pLinkedItem; A3DEntity* m_pTessellation; };

struct A3DMkpAnnotationReferenceData {
    uint16_t m_usStructSize;
    uint32_t m_uiLinkedItemsSize;
    A3DEntity** m_ppLinkedItems;
};

struct A3DMiscMarkupLinkedItemData {
    uint16_t m_usStructSize;
    A3DBool m_bMarkupShowControl;
    A3DBool m_bMarkupDeleteControl;
    A3DBool m_bLeaderShowControl;
    A3DBool m_bLeaderDeleteControl;
    A3DEntity* m_pTargetProductOccurrence;
    A3DEntity* m_pReference;
};

// Points at a piece of topology by number instead of by handle. The indexes are positions inside
// m_pBrepData, and m_eTopoItemType tells what kind of item they lead to.
struct A3DMiscReferenceOnTopologyData {
    uint16_t m_usStructSize;
    int32_t m_eTopoItemType;
    A3DEntity* m_pBrepData;
    uint32_t m_uiSize;
    uint32_t* m_puiAdditionalIndexes;
};

struct A3DMkpViewData {
    uint16_t m_usStructSize;
    uint32_t m_uiAnnotationsSize;
    A3DEntity** m_ppAnnotations;
    A3DEntity* m_pPlane;
    A3DEntity* m_pSceneDisplayParameters;
    A3DBool m_bIsAnnotationView;
    A3DBool m_bIsDefaultView;
    uint32_t m_uiLinkedItemsSize;
    A3DEntity** m_ppLinkedItems;
    uint32_t m_uiDisplayFilterSize;
    A3DEntity** m_ppDisplayFilters;
    A3DBool m_bInventDummyPlane;
};

// m_bIsInclusive reverses the sense of the list: the named layers are either the ones kept or the
// ones left out. The entity variant below works the same way, and both are embedded by value in
// A3DAsmFilterData.
struct A3DAsmLayerFilterItemData { uint16_t m_usStructSize; A3DBool m_bIsInclusive; uint32_t m_uiSize; uint32_t* m_puiLayerIndexes; };
struct A3DAsmEntityFilterItemData { uint16_t m_usStructSize; A3DBool m_bIsInclusive; uint32_t m_uiSize; A3DEntity** m_ppEntities; };

struct A3DAsmFilterData {
    uint16_t m_usStructSize;
    A3DBool m_bIsActive;
    A3DAsmLayerFilterItemData m_sLayerFilterItem;
    A3DAsmEntityFilterItemData m_sEntityFilterItem;
};

} // extern "C"

// Every entry point the program calls: X(name, signature).
#define A3D_GET_ENTRY_POINTS(X)                                                                                     \
    X(A3DAsmModelFileGet, A3DAsmModelFileData)                                                                      \
    X(A3DAsmProductOccurrenceGet, A3DAsmProductOccurrenceData)                                                      \
    X(A3DAsmPartDefinitionGet, A3DAsmPartDefinitionData)                                                            \
    X(A3DRootBaseGet, A3DRootBaseData)                                                                              \
    X(A3DMiscAttributeGet, A3DMiscAttributeData)                                                                    \
    X(A3DMiscCascadedAttributesGet, A3DMiscCascadedAttributesData)                                                  \
    X(A3DRiCoordinateSystemGet, A3DRiCoordinateSystemData)                                                          \
    X(A3DMiscCartesianTransformationGet, A3DMiscCartesianTransformationData)                                        \
    X(A3DMiscGeneralTransformationGet, A3DMiscGeneralTransformationData)                                            \
    X(A3DMiscEntityReferenceGet, A3DMiscEntityReferenceData)                                                        \
    X(A3DRiRepresentationItemGet, A3DRiRepresentationItemData)                                                      \
    X(A3DRiSetGet, A3DRiSetData)                                                                                    \
    X(A3DRiBrepModelGet, A3DRiBrepModelData)                                                                        \
    X(A3DTopoBodyGet, A3DTopoBodyData)                                                                              \
    X(A3DTopoContextGet, A3DTopoContextData)                                                                        \
    X(A3DTopoBrepDataGet, A3DTopoBrepDataData)                                                                      \
    X(A3DTopoConnexGet, A3DTopoConnexData)                                                                          \
    X(A3DTopoShellGet, A3DTopoShellData)                                                                            \
    X(A3DTopoFaceGet, A3DTopoFaceData)                                                                              \
    X(A3DSurfNurbsGet, A3DSurfNurbsData)                                                                            \
    X(A3DRiPointSetGet, A3DRiPointSetData)                                                                          \
    X(A3DTessBaseGet, A3DTessBaseData)                                                                              \
    X(A3DTess3DGet, A3DTess3DData)                                                                                  \
    X(A3DTess3DWireGet, A3DTess3DWireData)                                                                          \
    X(A3DTessMarkupGet, A3DTessMarkupData)                                                                          \
    X(A3DMkpAnnotationSetGet, A3DMkpAnnotationSetData)                                                              \
    X(A3DMkpAnnotationItemGet, A3DMkpAnnotationItemData)                                                            \
    X(A3DMkpMarkupGet, A3DMkpMarkupData)                                                                            \
    X(A3DMkpLeaderGet, A3DMkpLeaderData)                                                                            \
    X(A3DMkpAnnotationReferenceGet, A3DMkpAnnotationReferenceData)                                                  \
    X(A3DMiscMarkupLinkedItemGet, A3DMiscMarkupLinkedItemData)                                                      \
    X(A3DMiscReferenceOnTopologyGet, A3DMiscReferenceOnTopologyData)                                                \
    X(A3DMkpViewGet, A3DMkpViewData)                                                                                \
    X(A3DSurfPlaneGet, A3DSurfPlaneData)                                                                            \
    X(A3DAsmFilterGet, A3DAsmFilterData)                                                                            \
    X(A3DTopoLoopGet, A3DTopoLoopData)                                                                              \
    X(A3DTopoCoEdgeGet, A3DTopoCoEdgeData)                                                                          \
    X(A3DTopoEdgeGet, A3DTopoEdgeData)                                                                              \
    X(A3DTopoUniqueVertexGet, A3DTopoUniqueVertexData)                                                              \
    X(A3DTopoMultipleVertexGet, A3DTopoMultipleVertexData)                                                          \
    X(A3DCrvNurbsGet, A3DCrvNurbsData)

// Entry points whose parameters do not follow the common pattern of entity and record. The
// parameter list stands in its own parentheses so that its commas do not split it into several
// macro arguments. A row added here becomes a pointer member of A3DEntryPoints.
#define A3D_OTHER_ENTRY_POINTS(X)                                                                                   \
    X(A3DDllInitialize, A3DStatus, (int32_t major, int32_t minor))                                                  \
    X(A3DDllTerminate, A3DStatus, ())                                                                               \
    X(A3DDllGetVersion, A3DStatus, (int32_t * major, int32_t * minor))                                              \
    X(A3DAsmModelFileDelete, A3DStatus, (A3DEntity * modelFile))                                                    \
    X(A3DEntityGetType, A3DStatus, (const A3DEntity* entity, int32_t* type))                                        \
    X(A3DMiscCascadedAttributesCreate, A3DStatus, (A3DEntity * *created))                                           \
    X(A3DMiscCascadedAttributesPush, A3DStatus, (A3DEntity * attributes, const A3DEntity* entity,                   \
                                                 const A3DEntity* parent))                                          \
    X(A3DMiscCascadedAttributesDelete, A3DStatus, (A3DEntity * attributes))                                         \
    X(A3DGlobalGetGraphRgbColorData, A3DStatus, (uint32_t index, A3DGraphRgbColorData * data))                      \
    X(A3DGlobalGetGraphMaterialData, A3DStatus, (uint32_t index, A3DGraphMaterialData * data))                      \
    X(A3DGlobalFontKeyGet, A3DStatus, (const A3DFontKeyData* key, A3DFontData* data))                               \
    X(A3DSurfBaseGetAsNurbs, A3DStatus, (const A3DEntity* surface, double tolerance,                                \
                                         A3DBool useSameParameterization, A3DSurfNurbsData* data))                  \
    X(A3DCrvBaseGetAsNurbs2, A3DStatus, (const A3DEntity* curve, double tolerance,                                  \
                                         A3DBool useSameParameterization, A3DCrvNurbsData* data))                   \
    X(A3DAsmModelFileLoad, A3DStatus, (const char* pathUtf8, const char* settingsPath, const char* multiModelPath,   \
                                       int32_t* reserved, A3DEntity** modelFile))

// The loaded library's table of entry points; a missing one stays null.
struct A3DEntryPoints
{
// A row such as X(A3DRiSetGet, A3DRiSetData) becomes a member A3DRiSetGet that accepts an
// A3DRiSetData pointer and no other record, so a Get paired with the wrong record does not
// compile.
#define A3D_GET_POINTER(name, record) A3DStatus (*name)(const A3DEntity*, record*) = nullptr;
#define A3D_OTHER_POINTER(name, result, args) result(*name) args = nullptr;
    // Both lists expand into members that start as null. Calling through one that was not bound is
    // undefined, so test the pointer first where an entry point may be absent.
    A3D_GET_ENTRY_POINTS(A3D_GET_POINTER)
    A3D_OTHER_ENTRY_POINTS(A3D_OTHER_POINTER)
#undef A3D_GET_POINTER
#undef A3D_OTHER_POINTER
};

// The process-wide table, filled at each load of the library.
extern A3DEntryPoints A3DApi;

// The number of entries of a record's list, none when the list itself is missing.
inline uint32_t A3DListSize(uint32_t size, const void* list) { return list ? size : 0; }

// A record zero-filled with its size set, as every Get call expects it.
template <class Record>
Record A3DRecord()
{
    // The empty braces also null every pointer, so A3DListSize reports 0 entries for a record that
    // no Get has filled.
    Record record{};
    // sizeof includes padding, 40 for A3DDomainData where double is aligned to 8 bytes, and has to
    // fit in 16 bits. Sizes of records nested inside this one stay 0. Copies of a filled record
    // share the library's allocations, so release them through one copy.
    record.m_usStructSize = uint16_t(sizeof(Record));
    return record;
}
