/*
 * Writes the translator walk to standard output as nested tags, with every piece of text passing
 * through EscapeTraceText on its way out. The element writers ask the translator for an entity's
 * kind, turn it into a name through a fixed table, and format the tag with TracePrintf, which
 * hands the finished line to WriteTraceText. Escaping and unknown kind names use one static
 * buffer, so a returned pointer has to be used before the next call that writes there.
 */
#include "cad/catia/TTFTrace.h"
#include "cad/catia/TTFTools.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Two unknown kind names cannot appear in one format call, because both pointers would lead here
// and show the later name.
char traceEscapeBuffer[kTraceBufferSize];

struct TraceKindName
{
    int32_t code;
    const char* name;
};

// The lookup is a linear scan, so row order does not matter. A kind without a row is traced by
// number.
constexpr TraceKindName kTraceKindNames[] = {
    {1000003, "KE_MULTIPLE_VERTEX"},
    {1000004, "KE_UNIQUE_VERTEX"},
    {1000005, "KE_MULTIPLE_PARAM_VERTEX"},
    {1000025, "KE_SOLID_MODEL"},
    {1000026, "KE_MANIFOLD_SOLID_BREP"},
    {1000027, "KE_SURFACE_MODEL"},
    {1000028, "KE_SHELL_BASED_SURFACE_MODEL"},
    {1000029, "KE_FACETED_SOLID_BREP"},
    {1000030, "KE_FACETED_SURFACE"},
    {1000043, "KE_LINKED_ITEM"},
    {1000045, "KE_PRODUCT_DEFINITION"},
    {1000046, "KE_PRODUCT_RELATIONSHIP"},
    {1000047, "KE_MODEL_FILE"},
    {1000050, "KE_REPRESENTATION_ITEM"},
    {1000051, "KE_POINT"},
    {1000052, "KE_CURVE"},
    {1000053, "KE_SURFACE"},
    {1000054, "KE_GEOMETRIC_SET"},
    {1000055, "KE_PLANE"},
    {1000057, "KE_UNTRIMMED_SURFACE"},
    {1000058, "KE_TRIMMED_SURFACE"},
    {1000060, "KE_COMPOSITE_CURVE"},
    {1000061, "KE_AXIS_SYSTEM"},
    {1000062, "KE_COORDINATE_SYSTEM"},
    {1000064, "KE_DIRECTION"},
    {1000077, "KE_REFERENCE_ON_TOPO_ITEM"},
    {1000079, "KE_VIEW"},
    {1000087, "KE_POLYBREP"},
    {1000139, "KE_FACETED_CSG_SOLID"},
    {1000601, "KE_MARKUP"},
    {1000602, "KE_MARKUP_LINKED_ITEM"},
    {1000611, "KE_MARKUP_TEXT"},
    {1000612, "KE_MARKUP_RICH_TEXT"},
    {1000613, "KE_MARKUP_BALLOON"},
    {1000614, "KE_MARKUP_DATUM"},
    {1000615, "KE_MARKUP_GDT"},
    {1000616, "KE_MARKUP_ROUGHNESS"},
    {1000617, "KE_MARKUP_DIMENSION"},
    {1000618, "KE_MARKUP_LEADER"},
    {1000619, "KE_MARKUP_LOCATOR"},
    {1000620, "KE_MARKUP_MEASUREMENT_POINT"},
    {1000621, "KE_MARKUP_SPOT_WELDING"},
    {1000622, "KE_MARKUP_LINE_WELDING"},
    {1000623, "KE_MARKUP_FASTENER"},
    {1000624, "KE_MARKUP_GRAPHICS"},
    {1000625, "KE_MARKUP_RICHTEXT_GRAPHICS"},
    {1000626, "KE_MARKUP_COORDINATE"},
    {1000630, "KE_MARKUP_TOLERANCE"},
    {1000631, "KE_MARKUP_FEATURE_FRAME_CONTROL"},
    {1000632, "KE_MARKUP_DIM_VALUE"},
    {1000633, "KE_MARKUP_DIM_FUNNEL"},
    {1000634, "KE_MARKUP_DIM_EXTENSION_LINE"},
    {1000635, "KE_MARKUP_DIM_LINE_SYMBOL"},
    {1000636, "KE_MARKUP_DIM_LINE"},
    {1000637, "KE_MARKUP_TOLERANCE_FORMAT"},
    {1000638, "KE_MARKUP_SIMPLE_TOLERANCE_FORMAT"},
    {1000639, "KE_MARKUP_COMBINATE_TOLERANCE_FORMAT"},
    {1000700, "KE_MARKUP_ANNOTATION_ENTITY"},
    {1000701, "KE_MARKUP_ANNOTATION_ITEM"},
    {1000702, "KE_MARKUP_ANNOTATION_SET"},
    {1000703, "KE_MARKUP_ANNOTATION_VIEW_SET"},
    {1000704, "KE_MARKUP_ANNOTATION_TOL_SET"},
};

} // namespace

void TracePrintf(const char* format, ...)
{
    // The line is formatted on the stack because an argument may itself point into the shared
    // buffer, as an unknown kind name does. EscapeTraceText overwrites that buffer only after the
    // argument has been copied here.
    char line[kTraceBufferSize];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    WriteTraceText(line);
}

void WriteTraceText(const char* text)
{
    // The text goes in as an argument, not as the format, so percent signs in model data print
    // literally.
    std::printf("%s", EscapeTraceText(text));
}

const char* EscapeTraceText(const char* text)
{
    if (!text)
        text = "";
    const std::size_t room = kTraceBufferSize - 1;
    std::size_t length = 0;
    // The first character decides for the whole text: a tag line keeps its quotes and ampersands.
    // memmove allows the source to lie in the shared buffer itself.
    if (text[0] == '<') {
        length = std::min(std::strlen(text), room);
        std::memmove(traceEscapeBuffer, text, length);
    } else {
        // A replacement that no longer fits ends the text there.
        for (const char* c = text; *c; ++c) {
            const char* piece = *c == '&' ? "&amp;" : *c == '"' ? "&quot;" : nullptr;
            const std::size_t pieceLength = piece ? std::strlen(piece) : 1;
            // Checking the whole piece keeps an entity from being cut in half. With 10236
            // characters written and room for 10239, "&amp;" needs five and the loop stops. A
            // short text such as a&b" becomes a&amp;b&quot;, 13 characters.
            if (length + pieceLength > room)
                break;
            if (piece)
                std::memcpy(traceEscapeBuffer + length, piece, pieceLength);
            else
                traceEscapeBuffer[length] = *c;
            length += pieceLength;
        }
    }
    traceEscapeBuffer[length] = '\0';
    return traceEscapeBuffer;
}

const char* GetKindName(int32_t kind)
{
    for (const TraceKindName& entry : kTraceKindNames)
        if (entry.code == kind)
            return entry.name;
    std::snprintf(traceEscapeBuffer, sizeof traceEscapeBuffer, "UNKNOWN_TYPE_%d", kind);
    return traceEscapeBuffer;
}

const char* GetEntityKindName(TfuEntity entity)
{
    int32_t kind = 0;
    // Resetting the kind after a failed read gives the fixed name UNKNOWN_TYPE_0, whatever the
    // call left in the variable.
    if (TfuApi.TfuGetKind(entity, &kind) != 0)
        kind = 0;
    return GetKindName(kind);
}

void TraceOpenEntity(TfuEntity entity)
{
    TracePrintf("<%s>\n", GetEntityKindName(entity));
    // Nonzero means yes here, unlike the read operations, where 0 means success.
    if (!TfuApi.TfuIsKindOf(entity, KE_PRODUCT_DEFINITION))
        return;
    auto attributes = TfuRecord<TfuModellerAttributes>();
    if (TfuApi.TfuGetModellerAttributes(entity, &attributes) != 0)
        return;
    if (attributes.count > 0 && attributes.attributes) {
        WriteTraceText("<MODELLER_ATTRIBUTES>\n");
        for (uint32_t i = 0; i < attributes.count; ++i) {
            const TfuModellerAttribute& attribute = attributes.attributes[i];
            // Values of other kinds are skipped, since just kind 4 marks the pointer as text.
            if (attribute.valueKind == 4)
                TracePrintf("%s ", attribute.value ? attribute.value : "");
        }
        WriteTraceText("</MODELLER_ATTRIBUTES>\n");
    }
    // Reached for an empty list too, so each successful read is paired with one release.
    TfuApi.TfuFreeModellerAttributes(&attributes);
}

// The kind is asked again instead of being remembered, so the entity must still be readable here
// for the closing tag to match the opening one.
void TraceCloseEntity(TfuEntity entity) { TracePrintf("</%s>\n", GetEntityKindName(entity)); }

void TraceEmptyEntity(TfuEntity entity) { TracePrintf("<%s/>\n", GetEntityKindName(entity)); }

void TTFTools::TracePlane(TfuEntity plane) const
{
    auto data = TfuRecord<TfuPlaneData>();
    if (TfuApi.TfuGetPlaneData(plane, &data) != 0)
        return;
    WriteTraceText("<GEOM_PLANE>");
    WriteTraceText("</GEOM_PLANE>");
}
