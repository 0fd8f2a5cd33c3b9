/*
 * Turns the toolkit's numeric codes into readable text for reports and error messages. Status
 * names live in a shared map behind a mutex, which InitA3DStatusTexts must fill before
 * A3DStatusText can name a code; until then even success reads as an unknown error. The other
 * lookups use constant tables inside their functions and need no setup: arrays for dense
 * numbering, maps for sparse numbering, and JoinFlags for bit sets. A value without a name yields
 * an empty string or a fixed placeholder, not a failure. A3DCallError and A3DCheckError build
 * complete messages with the source position.
 */
#include "cad/pdf3d/A3DTexts.h"

#include <ctime>
#include <map>
#include <mutex>
#include <utility>

namespace {

// Built on first use, so it is ready even when another file's static initialisation asks for it.
// The reference is unguarded: hold StatusLock for as long as the table or an iterator into it is
// in use.
std::map<int32_t, CString>& StatusTable()
{
    static std::map<int32_t, CString> table;
    return table;
}

// The mutex is not recursive. A3DStatusText takes it itself, so calling that function, or
// A3DCallError which relies on it, while holding the lock would deadlock.
std::mutex& StatusLock()
{
    static std::mutex lock;
    return lock;
}

// One named bit. The text is a pointer to a string literal, so rows are cheap and nothing has to
// be freed.
struct FlagText
{
    uint32_t bit;
    const char* text;
};

// N is deduced from the array, so a table can grow without a separate count to keep in step. The
// names come out in table order, not in order of importance: with the product table 0x05 gives
// "DEFAULT | CONTAINER".
template <size_t N>
CString JoinFlags(uint32_t flags, const FlagText (&table)[N], const char* none)
{
    CString joined;
    for (const FlagText& flag : table) {
        // Bits without a row are passed over silently and leave no trace in the text.
        if (!(flags & flag.bit))
            continue;
        // The separator goes in front of every name but the first. The test looks at the text
        // built so far, so it relies on the names in the table not being empty.
        if (!joined.IsEmpty())
            joined += " | ";
        joined += flag.text;
    }
    // The fallback covers both a value of 0 and a value made up solely of bits without a row.
    return joined.IsEmpty() ? CString(none) : joined;
}

// The enumerator's name less its prefix, or empty when the value has none.
CString Enumerator(const std::map<int32_t, const char*>& names, int32_t value, size_t prefixLength)
{
    // A lookup with find leaves the table untouched, which the const map requires, and several
    // threads may do it at once without a lock.
    auto found = names.find(value);
    // The prefix is skipped by moving the pointer, with no check: "kA3DTypeRootBase" with 8 gives
    // "RootBase". A name shorter than prefixLength would be read past its end, so each table has
    // to keep one common prefix.
    return found == names.end() ? CString() : CString(found->second + prefixLength);
}

} // namespace

// Run this before the first status is reported. Running it again is harmless, since it writes the
// same texts over the same codes.
void InitA3DStatusTexts()
{
    // Codes are the library's own numbers and need no particular order here, because the map sorts
    // them. If a code were listed twice, the later row would win.
    static const std::pair<int32_t, const char*> rows[] = {
        {0, "A3D_SUCCESS"},
        {-1, "A3D_ERROR"},
        {-10, "A3D_ALLOC_FATAL_ERROR"},
        {-666, "A3D_EXCEPTION"},
        {-100, "A3D_INVALID_DATA_STRUCT_SIZE"},
        {-101, "A3D_INVALID_DATA_STRUCT_NULL"},
        {-102, "A3D_INVALID_ENTITY_NULL"},
        {-103, "A3D_INVALID_ENTITY_TYPE"},
        {-104, "A3D_INVALID_FILE_FORMAT"},
        {-200, "A3D_INITIALIZE_ALREADY_CALLED"},
        {-201, "A3D_INITIALIZE_NOT_CALLED"},
        {-202, "A3D_INITIALIZE_BAD_VALUES"},
        {-203, "A3D_INITIALIZE_CANNOT_ACCESS_ACROBAT_ENV"},
        {-204, "A3D_INITIALIZE_CANNOT_ACCESS_ACROBAT_3D"},
        {-300, "A3D_LOAD_INITIALIZATION_FAILURE"},
        {-301, "A3D_LOAD_CANNOT_OPEN_FILE"},
        {-302, "A3D_LOAD_READING_ERROR"},
        {-303, "A3D_LOAD_BUILD_ERROR"},
        {-304, "A3D_LOAD_PDFLINIT_ERROR"},
        {-305, "A3D_LOAD_INVALID_ANNOT_INDEX"},
        {-306, "A3D_LOAD_INVALID_ANNOT"},
        {-307, "A3D_LOAD_EMPTY_FILE"},
        {-308, "A3D_LOAD_NO_3D"},
        {-990, "A3D_CRV_CANNOT_REPARAMETERIZE"},
        {-1000, "A3D_CRV_CANNOT_ACCESS_CANONICAL"},
        {-1001, "A3D_CRV_LINE_CANNOT_CREATE_CANONICAL"},
        {-1011, "A3D_CRV_CIRCLE_CANNOT_CREATE_CANONICAL"},
        {-1021, "A3D_CRV_ELLIPSE_CANNOT_CREATE_CANONICAL"},
        {-1041, "A3D_CRV_OFFSET_CANNOT_CREATE_CANONICAL"},
        {-1051, "A3D_CRV_EQUATION_CANNOT_CREATE_CANONICAL"},
        {-1052, "A3D_CRV_TRANSFORM_CANNOT_CREATE_CANONICAL"},
        {-1053, "A3D_CRV_CRVONSURF_CANNOT_CREATE_CANONICAL"},
        {-1054, "A3D_CRV_HELIX_CANNOT_CREATE_CANONICAL"},
        {-1061, "A3D_CRV_POLYLINE_CANNOT_CREATE_CANONICAL"},
        {-1070, "A3D_CRV_NURBS_CANNOT_ACCESS_INTERNAL"},
        {-1072, "A3D_CRV_NURBS_CANNOT_ACCESS_CONTROL_POINTS"},
        {-1073, "A3D_CRV_NURBS_INCONSISTENT_DATA"},
        {-1074, "A3D_CRV_NURBS_CANNOT_ACCESS_APPROX"},
        {-1075, "A3D_CRV_NURBS_TOO_TINY_TOLERANCE"},
        {-1081, "A3D_CRV_COMPOSITE_CANNOT_CREATE_CANONICAL"},
        {-1500, "A3D_SRF_CANNOT_ACCESS_CANONICAL"},
        {-1501, "A3D_SRF_CANNOT_CREATE_CANONICAL"},
        {-1502, "A3D_SRF_NURBS_CANNOT_ACCESS_APPROX"},
        {-1504, "A3D_SRF_NURBS_TOO_TINY_TOLERANCE"},
        {-1521, "A3D_SRF_PLANE_CANNOT_CREATE_CANONICAL"},
        {-1522, "A3D_SRF_INVALID_PARAMETERS"},
        {-2000, "A3D_EMPTY_STRING"},
        {-2001, "A3D_DEFAULT_COLOR"},
        {-2002, "A3D_DEFAULT_LINEPATTERN"},
        {-2003, "A3D_DEFAULT_STYLE"},
        {-2004, "A3D_DEFAULT_MATERIAL"},
        {-2005, "A3D_DEFAULT_PICTURE"},
        {-2006, "A3D_DEFAULT_PATTERN"},
        {-2050, "A3D_BASE_BAD_ENTITY_TYPE"},
        {-2051, "A3D_BASEWITHGRAPHICS_BAD_ENTITY_TYPE"},
        {-2052, "A3D_BASEWITHGRAPHICS_INCONSISTENT_EMPTY"},
        {-2101, "A3D_INVALID_COLOR_INDEX"},
        {-2102, "A3D_INVALID_LINEPATTERN_INDEX"},
        {-2103, "A3D_INVALID_STYLE_INDEX"},
        {-2104, "A3D_INVALID_MATERIAL_INDEX"},
        {-2105, "A3D_INVALID_PICTURE_INDEX"},
        {-2106, "A3D_INVALID_PATTERN_INDEX"},
        {-2107, "A3D_INVALID_TEXTURE_DEFINITION_INDEX"},
        {-2108, "A3D_INVALID_TEXTURE_APPLICATION_INDEX"},
        {-2200, "A3D_INVALID_PICTURE_FORMAT"},
        {-2500, "A3D_RI_CANNOT_ACCESS_TESS"},
        {-2501, "A3D_RI_CANNOT_ATTACH_BREPDATA"},
        {-2502, "A3D_RI_CANNOT_ATTACH_TESS"},
        {-2510, "A3D_RI_CRV_INCONSISTENT_DATA"},
        {-2511, "A3D_RI_PLANE_INCONSISTENT_DATA"},
        {-2512, "A3D_RI_BREPMODEL_INCONSISTENT_DATA"},
        {-2520, "A3D_SET_INCONSISTENT_EMPTY"},
        {-2530, "A3D_CSYS_INCONSISTENT_EMPTY"},
        {-2540, "A3D_POINTSET_BADSIZE"},
        {-3000, "A3D_MODELFILE_INCONSISTENT_EMPTY"},
        {-3001, "A3D_MODELFILE_INCONSISTENT_UNIT"},
        {-3010, "A3D_PRODUCTOCCURENCE_INCONSISTENT_EMPTY"},
        {-3011, "A3D_PRODUCTOCCURENCE_INCONSISTENT_PART_EXTERNAL"},
        {-3020, "A3D_PARTDEFINITION_INCONSISTENT_EMPTY"},
        {-3030, "A3D_ENTITYREFERENCE_INCONSISTENT_REFERENCE"},
        {-3031, "A3D_ENTITYREFERENCE_INCONSISTENT"},
        {-3500, "A3D_INTERVAL_INCONSISTENT_DATA"},
        {-3520, "A3D_TRANSFORMATION3D_NON_ORTHO_NOR_UNIT"},
        {-3521, "A3D_TRANSFORMATION3D_INCONSISTENT"},
        {-4000, "A3D_BREPDATA_INCONSISTENT_DATA"},
        {-4001, "A3D_BREPDATA_CANNOT_CREATE"},
        {-4002, "A3D_BREPDATA_CANNOT_GETBOUNDINGBOX"},
        {-4003, "A3D_BREPDATA_CANNOT_SETBOUNDINGBOX"},
        {-4004, "A3D_TOPOCONTEXT_INVALID"},
        {-4010, "A3D_CONNEX_INCONSISTENT_DATA"},
        {-4020, "A3D_SHELL_INCONSISTENT_DATA"},
        {-4021, "A3D_SHELL_BAD_ORIENTATION_DATA"},
        {-4022, "A3D_SHELL_CANNOT_CREATE"},
        {-4030, "A3D_FACE_INCONSISTENT_DATA"},
        {-4031, "A3D_FACE_CANNOT_LIFT_CRV_INTERNAL1"},
        {-4032, "A3D_FACE_CANNOT_LIFT_CRV_INTERNAL2"},
        {-4033, "A3D_FACE_CANNOT_LIFT_CRV_INTERNAL3"},
        {-4034, "A3D_FACE_INCONSISTENT_DOMAIN"},
        {-4400, "A3D_LOOP_INCONSISTENT_DATA"},
        {-4401, "A3D_LOOP_BAD_ORIENTATION_DATA"},
        {-4402, "A3D_LOOP_CANNOT_COMPUTE_ORIENTATION"},
        {-4403, "A3D_LOOP_CANNOT_FIND_OUTER_LOOP"},
        {-4500, "A3D_COEDGE_INCONSISTENT_DATA"},
        {-4501, "A3D_COEDGE_BAD_ORIENTATION_DATA"},
        {-4600, "A3D_EDGE_BAD_INTERVAL"},
        {-4601, "A3D_EDGE_INCONSISTENT_DATA"},
        {-4602, "A3D_EDGE_BAD_3DCURVE"},
        {-4700, "A3D_SINGLEWIREBODY_INCONSISTENT_DATA"},
        {-4701, "A3D_SINGLEWIREBODY_CANNOT_CREATE"},
        {-7010, "A3D_TESS3D_NORMALS_INCONSISTENT_DATA"},
        {-7011, "A3D_TESS3D_NORMALS_BAD_SIZE"},
        {-7020, "A3D_TESS3D_FACE_INCONSISTENT_DATA"},
        {-7030, "A3D_TESSFACE_TRIANGULATED_INCONSISTENT_DATA"},
        {-7031, "A3D_TESSFACE_TRIANGULATED_INCONSISTENT_EMPTY"},
        {-7032, "A3D_TESSFACE_USEDENTITIES_BAD_TYPE"},
        {-7033, "A3D_TESSFACE_STARTTRIANGULATED_INCONSISTENT_DATA"},
        {-7034, "A3D_TESSFACE_STARTWIRE_INCONSISTENT_DATA"},
        {-7035, "A3D_TESSFACE_STYLEINDEXESSIZE_INCONSISTENT_DATA"},
        {-7036, "A3D_TESSFACE_RGBAVERTICESSIZE_INCONSISTENT_DATA"},
        {-7052, "A3D_TESSWIRE_RGBAVERTICESSIZE_INCONSISTENT_DATA"},
        {-7060, "A3D_TESSMARKUP_HAS_INVALID_FONTKEY"},
        {-7061, "A3D_TESSMARKUP_HAS_INVALID_TEXT_INDEX"},
        {-7070, "A3D_TESSBASE_POINTS_INCONSISTENT_DATA"},
        {-7071, "A3D_TESSBASE_POINTS_BAD_SIZE"},
        {-7072, "A3D_TESSBASE_INCONSISTENT"},
        {-7100, "A3D_TESSBASE_BAD_TYPE"},
        {-7101, "A3D_TESSBASE_BAD_INIT"},
        {-7102, "A3D_TESSBASE_BAD_ONENORMAL"},
        {-7103, "A3D_TESSBASE_BAD_INDEX"},
        {-7104, "A3D_TESSBASE_BAD_VERTEX"},
        {-8000, "A3D_TOOLS_NURBSCONVERT_SURFACE_FAILURE"},
        {-8001, "A3D_TOOLS_NURBSCONVERT_UV_FAILURE"},
        {-8002, "A3D_TOOLS_NURBSCONVERT_3D_FAILURE"},
        {-8003, "A3D_TOOLS_NURBSCONVERT_SPLIT_FAILURE"},
        {-8004, "A3D_TOOLS_NURBSCONVERT_GENERAL_FAILURE"},
        {-9000, "A3D_ANNOTATIONSET_INCONSISTENT_EMPTY"},
        {-9005, "A3D_ANNOTATIONITEM_INCONSISTENT_EMPTY"},
        {-9020, "A3D_MARKUP_CANNOT_ATTACH_TESS"},
        {-9021, "A3D_MARKUP_CANNOT_ACCESS_TESS"},
        {-9040, "A3D_MARKUP_CANNOT_ACCESS_FONT"},
        {-9041, "A3D_MARKUP_CANNOT_CREATE_FONTKEY"},
        {-9042, "A3D_MARKUP_INVALID_FONTKEY"},
        {-10000, "A3D_ASMLEVEL2_CANNOT_CREATE_PRCFILE"},
        {-10001, "A3D_ASMLEVEL2_CANNOT_ACCESS_CADFILE"},
        {-10002, "A3D_ASMLEVEL2_CANNOT_ACCESS_XMLSETTINGS"},
        {-10003, "A3D_ASMLEVEL2_CANNOT_ACCESS_MULTIFILE"},
        {-10004, "A3D_ASMLEVEL2_BAD_SYNTAX_XMLFILE"},
        {-10010, "A3D_ASMLEVEL2_CANNOT_ACCESS_A3DCONVERTER"},
        {-40000, "A3D_MATH_INCONSISTENT_DATA"},
        {-40001, "A3D_MATH_FRACTION_INCONSISTENT_NUMERATOR"},
        {-40002, "A3D_MATH_FRACTION_INCONSISTENT_DENOMINATOR"},
        {-900000, "A3D_MISC_ALLOCATION_FUNCTIONS_ALREADY_SET"},
        {-900001, "A3D_MISC_INVALID_BREAK_VALUE"},
        {-900002, "A3D_MISC_INVALID_CONFIGURATION"},
        {255, "A3D_DEFAULT_TRANSPARENCY"},
        {65535, "A3D_DEFAULT_LAYER"},
        // Every other failure code is negative, so this one is kept under its negative value.
        {-1503, "A3D_SRF_NURBS_CANNOT_KEEP_PARAMETERIZATION"},
    };
    // Held for the whole loop, so another thread asking for a text waits and then sees the
    // complete table, not a half-filled one.
    std::lock_guard lock(StatusLock());
    // Assigning through the index operator adds a new code or overwrites an existing one, which is
    // what makes a repeated call work.
    for (const auto& [code, text] : rows)
        StatusTable()[code] = text;
}

// Maps -102 to "A3D_INVALID_ENTITY_NULL". A code outside the table keeps its number in the text,
// for example "UNKNOWN ERROR (-5)", so it can still be looked up.
CString A3DStatusText(int32_t status)
{
    // Covers the lookup as well as the copy into the returned string, which is made before the
    // lock is released. The caller therefore holds no reference into the shared table.
    std::lock_guard lock(StatusLock());
    // find is used because the index operator would insert an empty entry for each unknown code,
    // and later lookups would then return that empty text.
    auto found = StatusTable().find(status);
    if (found != StatusTable().end())
        return found->second;
    CString text;
    text.Format("UNKNOWN ERROR (%d)", status);
    return text;
}

CString A3DEntityTypeText(int32_t type)
{
    // A map and not an array, because the numbering has wide gaps, such as the one between 26 and
    // 76. A number in a gap gives an empty string.
    static const std::map<int32_t, const char*> names = {
        {1, "kA3DTypeRootBase"},
        {2, "kA3DTypeRootBaseWithGraphics"},
        {11, "kA3DTypeCrvBase"},
        {12, "kA3DTypeCrvBlend02Boundary"},
        {13, "kA3DTypeCrvNurbs"},
        {14, "kA3DTypeCrvCircle"},
        {15, "kA3DTypeCrvComposite"},
        {16, "kA3DTypeCrvOnSurf"},
        {17, "kA3DTypeCrvEllipse"},
        {18, "kA3DTypeCrvEquation"},
        {19, "kA3DTypeCrvHelix"},
        {20, "kA3DTypeCrvHyperbola"},
        {21, "kA3DTypeCrvIntersection"},
        {22, "kA3DTypeCrvLine"},
        {23, "kA3DTypeCrvOffset"},
        {24, "kA3DTypeCrvParabola"},
        {25, "kA3DTypeCrvPolyLine"},
        {26, "kA3DTypeCrvTransform"},
        {76, "kA3DTypeSurfBase"},
        {77, "kA3DTypeSurfBlend01"},
        {78, "kA3DTypeSurfBlend02"},
        {79, "kA3DTypeSurfBlend03"},
        {80, "kA3DTypeSurfNurbs"},
        {81, "kA3DTypeSurfCone"},
        {82, "kA3DTypeSurfCylinder"},
        {83, "kA3DTypeSurfCylindrical"},
        {84, "kA3DTypeSurfOffset"},
        {85, "kA3DTypeSurfPipe"},
        {86, "kA3DTypeSurfPlane"},
        {87, "kA3DTypeSurfRuled"},
        {88, "kA3DTypeSurfSphere"},
        {89, "kA3DTypeSurfRevolution"},
        {90, "kA3DTypeSurfExtrusion"},
        {91, "kA3DTypeSurfFromCurves"},
        {92, "kA3DTypeSurfTorus"},
        {93, "kA3DTypeSurfTransform"},
        {94, "kA3DTypeSurfBlend04"},
        {141, "kA3DTypeTopoContext"},
        {142, "kA3DTypeTopoItem"},
        {143, "kA3DTypeTopoMultipleVertex"},
        {144, "kA3DTypeTopoUniqueVertex"},
        {145, "kA3DTypeTopoWireEdge"},
        {146, "kA3DTypeTopoEdge"},
        {147, "kA3DTypeTopoCoEdge"},
        {148, "kA3DTypeTopoLoop"},
        {149, "kA3DTypeTopoFace"},
        {150, "kA3DTypeTopoShell"},
        {151, "kA3DTypeTopoConnex"},
        {152, "kA3DTypeTopoBody"},
        {153, "kA3DTypeTopoSingleWireBody"},
        {154, "kA3DTypeTopoBrepData"},
        {157, "kA3DTypeTopoWireBody"},
        {171, "kA3DTypeTessBase"},
        {172, "kA3DTypeTess3D"},
        {174, "kA3DTypeTessFace"},
        {175, "kA3DTypeTess3DWire"},
        {176, "kA3DTypeTessMarkup"},
        {201, "kA3DTypeMiscAttribute"},
        {202, "kA3DTypeMiscCartesianTransformation"},
        {203, "kA3DTypeMiscEntityReference"},
        {204, "kA3DTypeMiscMarkupLinkedItem"},
        {206, "kA3DTypeMiscReferenceOnTopology"},
        {207, "kA3DTypeMiscGeneralTransformation"},
        {231, "kA3DTypeRiRepresentationItem"},
        {232, "kA3DTypeRiBrepModel"},
        {233, "kA3DTypeRiCurve"},
        {234, "kA3DTypeRiDirection"},
        {235, "kA3DTypeRiPlane"},
        {236, "kA3DTypeRiPointSet"},
        {237, "kA3DTypeRiPolyBrepModel"},
        {238, "kA3DTypeRiPolyWire"},
        {239, "kA3DTypeRiSet"},
        {240, "kA3DTypeRiCoordinateSystem"},
        {301, "kA3DTypeAsmModelFile"},
        {310, "kA3DTypeAsmProductOccurrence"},
        {311, "kA3DTypeAsmPartDefinition"},
        {320, "kA3DTypeAsmFilter"},
        {501, "kA3DTypeMkpView"},
        {502, "kA3DTypeMkpMarkup"},
        {503, "kA3DTypeMkpLeader"},
        {504, "kA3DTypeMkpAnnotationItem"},
        {505, "kA3DTypeMkpAnnotationSet"},
        {506, "kA3DTypeMkpAnnotationReference"},
        {701, "kA3DTypeGraphStyle"},
        {702, "kA3DTypeGraphMaterial"},
        {703, "kA3DTypeGraphPicture"},
        {711, "kA3DTypeGraphTextureApplication"},
        {712, "kA3DTypeGraphTextureDefinition"},
        {713, "kA3DTypeGraphTextureTransformation"},
        {721, "kA3DTypeGraphLinePattern"},
        {722, "kA3DTypeGraphFillPattern"},
        {723, "kA3DTypeGraphDottingPattern"},
        {724, "kA3DTypeGraphHatchingPattern"},
        {725, "kA3DTypeGraphSolidPattern"},
        {726, "kA3DTypeGraphVPicturePattern"},
        {731, "kA3DTypeGraphAmbientLight"},
        {732, "kA3DTypeGraphPointLight"},
        {733, "kA3DTypeGraphDirectionalLight"},
        {734, "kA3DTypeGraphSpotLight"},
        {741, "kA3DTypeGraphSceneDisplayParameters"},
        {742, "kA3DTypeGraphCamera"},
        {901, "kA3DTypeMathFct1D"},
        {902, "kA3DTypeMathFct1DPolynom"},
        {903, "kA3DTypeMathFct1DTrigonometric"},
        {904, "kA3DTypeMathFct1DFraction"},
        {905, "kA3DTypeMathFct1DArctanCos"},
        {906, "kA3DTypeMathFct1DCombination"},
        {910, "kA3DTypeMathFct3D"},
        {911, "kA3DTypeMathFct3DLinear"},
        {912, "kA3DTypeMathFct3DNonLinear"},
    };
    // 8 is the length of "kA3DType", so 149 comes out as "TopoFace". Each row above has to begin
    // with that prefix.
    return Enumerator(names, type, 8);
}

CString A3DMarkupTypeText(int32_t type)
{
    // The position in the array is the type number, 0 to 15, so a name inserted in the middle
    // would relabel every type after it.
    static const char* const names[] = {"kA3DMarkupTypeUnknown", "kA3DMarkupTypeText", "kA3DMarkupTypeDimension",
        "kA3DMarkupTypeArrow", "kA3DMarkupTypeBalloon", "kA3DMarkupTypeCircleCenter", "kA3DMarkupTypeCoordinate",
        "kA3DMarkupTypeDatum", "kA3DMarkupTypeFastener", "kA3DMarkupTypeGdt", "kA3DMarkupTypeLocator",
        "kA3DMarkupTypeMeasurementPoint", "kA3DMarkupTypeRoughness", "kA3DMarkupTypeWelding", "kA3DMarkupTypeTable",
        "kA3DMarkupTypeOther"};
    // 15 is the last index of the array above and has to move with it when a name is added. The
    // check comes first because an index outside the array is undefined behaviour.
    if (type < 0 || type > 15)
        return CString();
    // Drops the 14 characters of "kA3DMarkupType", so 9 gives "Gdt".
    return CString(names[type] + 14);
}

CString A3DMarkupSubTypeText(int32_t type, int32_t subType)
{
    // Zero is answered before the table is consulted, so it reads "Unknown" for any markup type,
    // even one that A3DMarkupTypeText does not know. Other pairs without a row give an empty
    // string.
    if (subType == 0)
        return "Unknown";
    // Keyed by type and subtype together, since the subtype number alone is ambiguous: 1 is a
    // distance for type 2, an identifier for type 7 and a line for type 13.
    static const std::map<std::pair<int32_t, int32_t>, const char*> names = {
        {{2, 1}, "kA3DMarkupSubTypeDimensionDistance"}, {{2, 2}, "kA3DMarkupSubTypeDimensionDistanceOffset"},
        {{2, 3}, "kA3DMarkupSubTypeDimensionDistanceCumulate"}, {{2, 4}, "kA3DMarkupSubTypeDimensionChamfer"},
        {{2, 5}, "kA3DMarkupSubTypeDimensionSlope"}, {{2, 6}, "kA3DMarkupSubTypeDimensionOrdinate"},
        {{2, 7}, "kA3DMarkupSubTypeDimensionRadius"}, {{2, 8}, "kA3DMarkupSubTypeDimensionRadiusTangent"},
        {{2, 9}, "kA3DMarkupSubTypeDimensionRadiusCylinder"}, {{2, 10}, "kA3DMarkupSubTypeDimensionRadiusEdge"},
        {{2, 11}, "kA3DMarkupSubTypeDimensionDiameter"}, {{2, 12}, "kA3DMarkupSubTypeDimensionDiameterTangent"},
        {{2, 13}, "kA3DMarkupSubTypeDimensionDiameterCylinder"}, {{2, 14}, "kA3DMarkupSubTypeDimensionDiameterEdge"},
        {{2, 15}, "kA3DMarkupSubTypeDimensionDiameterCone"}, {{2, 16}, "kA3DMarkupSubTypeDimensionLength"},
        {{2, 17}, "kA3DMarkupSubTypeDimensionLengthCurvilinear"},
        {{2, 18}, "kA3DMarkupSubTypeDimensionLengthCircular"}, {{2, 19}, "kA3DMarkupSubTypeDimensionAngle"},
        {{7, 1}, "kA3DMarkupSubTypeDatumIdent"}, {{7, 2}, "kA3DMarkupSubTypeDatumTarget"},
        {{9, 1}, "kA3DMarkupSubTypeGdtFcf"}, {{13, 1}, "kA3DMarkupSubTypeWeldingLine"},
        {{13, 2}, "kA3DMarkupSubTypeWeldingSpot"}, {{15, 1}, "kA3DMarkupSubTypeOtherSymbolUser"},
        {{15, 2}, "kA3DMarkupSubTypeOtherSymbolUtility"}, {{15, 3}, "kA3DMarkupSubTypeOtherSymbolCustom"},
        {{15, 4}, "kA3DMarkupSubTypeOtherGeometricReference"}};
    auto found = names.find({type, subType});
    // 17 is the length of "kA3DMarkupSubType". The markup type's name stays in the result, so the
    // pair 2 and 7 gives "DimensionRadius".
    return found == names.end() ? CString() : CString(found->second + 17);
}

CString A3DCharsetText(int32_t charset)
{
    // The first name belongs to -1, not to 0, so each name sits one place after its charset
    // number.
    static const char* const names[] = {"kA3DCharsetUnknown", "kA3DCharsetRoman", "kA3DCharsetJapanese",
        "kA3DCharsetTraditionalChinese", "kA3DCharsetKorean", "kA3DCharsetArabic", "kA3DCharsetHebrew",
        "kA3DCharsetGreek", "kA3DCharsetCyrillic", "kA3DCharsetRightLeft", "kA3DCharsetDevanagari",
        "kA3DCharsetGurmukhi", "kA3DCharsetGujarati", "kA3DCharsetOriya", "kA3DCharsetBengali", "kA3DCharsetTamil",
        "kA3DCharsetTelugu", "kA3DCharsetKannada", "kA3DCharsetMalayalam", "kA3DCharsetSinhalese",
        "kA3DCharsetBurmese", "kA3DCharsetKhmer", "kA3DCharsetThai", "kA3DCharsetLaotian", "kA3DCharsetGeorgian",
        "kA3DCharsetArmenian", "kA3DCharsetSimplifiedChinese", "kA3DCharsetTibetan", "kA3DCharsetMongolian",
        "kA3DCharsetGeez", "kA3DCharsetEastEuropeanRoman", "kA3DCharsetVietnamese", "kA3DCharsetExtendedArabic"};
    // The limits follow from the 33 names: -1 maps to the first place and 31 to the last. Without
    // the check, -2 would read in front of the array.
    if (charset < -1 || charset > 31)
        return CString();
    // Adding 1 undoes the shift and 11 skips "kA3DCharset": charset 1 takes the name at index 2
    // and gives "Japanese".
    return CString(names[charset + 1] + 11);
}

CString A3DAttributeTypeText(int32_t kind)
{
    static const char* const names[] = {"Null", "Int", "Real", "Time", "String"};
    // An unlisted kind gives "UNKNOWN" here instead of an empty string, the same word that
    // A3DAttributeValueText returns for such a kind.
    return kind >= 0 && kind <= 4 ? CString(names[kind]) : CString("UNKNOWN");
}

// The kind tells which type the untyped pointer refers to, and nothing verifies it. The caller has
// to pass the kind and the pointer from the same attribute, or the casts below read the wrong type
// or too many bytes.
CString A3DAttributeValueText(int32_t kind, const void* value)
{
    CString text;
    // Limited to the four kinds that read through the pointer. Kind 0 and unlisted kinds do not
    // touch it, so they keep their own text even when the value is null.
    if (!value && kind >= 1 && kind <= 4)
        return text; // a value the toolkit did not give
    switch (kind) {
    case 0: return "NULL";
    case 1: text.Format("%d", *static_cast<const int32_t*>(value)); return text;
    // Stored as a 4-byte float, so reading it as a double would take bytes beyond the value. Four
    // decimals are printed: 1.5 gives "1.5000" and 0.00004 gives "0.0000".
    case 2: text.Format("%0.4f", double(*static_cast<const float*>(value))); return text;
    // The braces give the local variables their own scope. Without them the later case labels
    // would jump past their initialisation, which does not compile.
    case 3: {
        // The value is read as 64 bits and converted to time_t, taken as seconds since the epoch.
        // The text is in the time zone of the machine, so one value can read differently on two
        // machines.
        const time_t seconds = time_t(*static_cast<const int64_t*>(value));
        struct tm local {};
        char buffer[128];
        // localtime_r writes into the local struct instead of a shared one, so threads do not
        // disturb each other. It returns null when the year cannot be represented, and strftime
        // returns 0 when the text does not fit, leaving the buffer unusable; both cases give an
        // empty string. With a four-digit year the text takes 21 characters of the 128.
        if (!localtime_r(&seconds, &local) || !strftime(buffer, sizeof buffer, "%Y.%m.%d @ %H:%M:%S", &local))
            return CString();
        // Converted to a CString on return, so the result does not point into the local buffer.
        return buffer;
    }
    // Copies up to the terminating zero, which the text therefore must have.
    case 4: return static_cast<const char*>(value);
    }
    // Reached for a kind outside 0 to 4, as each case above returns.
    return "UNKNOWN";
}

CString A3DLoadStatusText(int32_t status)
{
    static const char* const names[] = {"Unknown", "Error", "NotLoaded", "NotLoadable", "Loaded"};
    // The bounds match the five names, with 4 giving "Loaded". Another number gives an empty
    // string, which differs from status 0, whose text is "Unknown".
    return status >= 0 && status <= 4 ? CString(names[status]) : CString();
}

CString A3DProductFlagsText(uint32_t flags)
{
    static const FlagText table[] = {{0x01, "DEFAULT"}, {0x02, "INTERNAL"}, {0x04, "CONTAINER"}, {0x08, "CONFIG"},
                                     {0x10, "VIEW"}};
    // An occurrence without a named bit is reported as "REGULAR" instead of being left blank,
    // while 0x06 gives "INTERNAL | CONTAINER".
    return JoinFlags(flags, table, "REGULAR");
}

// Several flags can be set together: 0x0A gives "HAS_FRAME | ZOOMABLE". With none set the text is
// empty, so a caller can leave the entry out.
CString A3DMarkupFlagsText(uint8_t flags)
{
    static const FlagText table[] = {{0x01, "HIDDEN"}, {0x02, "HAS_FRAME"}, {0x04, "NOT_MODIFIABLE"},
                                     {0x08, "ZOOMABLE"}, {0x10, "ON_TOP"}};
    return JoinFlags(flags, table, "");
}

// The parameter is 32 bits wide because the last flag, 0x100, does not fit in a byte. The lowest
// bit has no row and adds nothing: 0x07 gives "BOLD | ITALIC", as 0x06 does.
CString A3DFontStyleText(uint32_t style)
{
    static const FlagText table[] = {{0x02, "BOLD"}, {0x04, "ITALIC"}, {0x08, "UNDERLINED"}, {0x10, "STRIKEDOUT"},
                                     {0x20, "OVERLINED"}, {0x40, "STRETCHED"}, {0x80, "WIRED"}, {0x100, "FIXEDWIDTH"}};
    return JoinFlags(style, table, "");
}

CString A3DBoundingBoxMethodText(uint8_t method)
{
    static const char* const names[] = {"Evaluation", "Precise", "CAD Data"};
    // Methods are numbered from 1, hence the subtraction: 2 reads index 1 and gives "Precise". 0,
    // which a zero-filled record holds, gives an empty string and not the first name.
    return method >= 1 && method <= 3 ? CString(names[method - 1]) : CString();
}

CString A3DContextFlagsText(uint8_t flags)
{
    static const FlagText table[] = {{0x01, "OuterLoopFirst"}, {0x02, "NoClamp"}, {0x04, "NoSplit"}};
    // 0x03 gives "OuterLoopFirst | NoClamp", and 0 gives an empty string.
    return JoinFlags(flags, table, "");
}

CString A3DCallError(const char* message, int32_t status, int line, const char* source)
{
    CString text;
    // GetString is needed because Format takes variable arguments, where %s expects a plain
    // character pointer. The temporary status string lives until the end of this statement, so the
    // pointer stays valid during the formatting. The message is passed as an argument, so percent
    // signs in it are printed as they are.
    text.Format("%s (%s), %s:%d", message, A3DStatusText(status).GetString(), source, line);
    return text;
}

// For a failed check that has no toolkit status to report. The layout matches A3DCallError without
// the part in parentheses.
CString A3DCheckError(const char* message, int line, const char* source)
{
    CString text;
    text.Format("%s, %s:%d", message, source, line);
    return text;
}
