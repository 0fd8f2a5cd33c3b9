// The markups (PMI) of a product definition: dimensions, datums, rich texts and feature control
// frames become annotations of the active collection, placed in the model and tied to its faces.
#include "cad/catia/TTFTools.h"
#include "cad/catia/TTFTrace.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "gdt/Annotation.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotateText.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "gdt/annotations/DimensionAnnotations.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"
#include "reports/outputs/rtf/RTFExtractor.h"
#include "view/CTView.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

namespace {

// A translator list: its count, or 0 when the list itself is missing.
uint32_t MarkupListCount(uint32_t count, const void* list) { return list ? count : 0; }

// An attribute of the width of T; false when the entity does not have it.
template <class T> bool MarkupAttribute(TfuEntity entity, const char* name, T& value)
{
    // The call receives an untyped address and no size, so the buffer is zeroed, aligned for a
    // double and larger than the types read here. An attribute narrower than the buffer leaves the
    // remaining bytes zero.
    alignas(8) unsigned char buffer[16] = {};
    static_assert(sizeof(T) <= sizeof buffer);
    // On failure value keeps what the caller put in it, which is why callers set a default before
    // asking.
    if (TfuApi.TfuGetAttribute(entity, name, buffer) != 0)
        return false;
    std::memcpy(&value, buffer, sizeof(T));
    return true;
}

// The CString holds its own copy of the characters, so the result outlives the translator record
// the text came from. A null pointer gives an empty string.
CString MarkupText(const char* text) { return text ? CString(text) : CString(); }

// An unnamed markup and a failed call both give an empty string. Callers test for that and then
// leave the annotation's own name as it is.
CString MarkupName(TfuEntity markup)
{
    const char* name = nullptr;
    return TfuApi.TfuGetName(markup, &name) == 0 ? MarkupText(name) : CString();
}

// Gives a document only when it also has an active collection, so one null test covers both.
// ReadProductMarkups makes that test before anything is walked, and the methods below it use the
// result directly.
CTDoc* MarkupDocument()
{
    CTDoc* document = GetCurrentDoc();
    return document && document->GetDatabase().GetActiveCollection() ? document : nullptr;
}

// Precondition: MarkupDocument() is not null. The pointers passed in have already been released
// from their unique_ptr, so from here on nothing in this file deletes them. ReadMarkup still goes
// on changing the annotation through the same pointer after it was added.
void AddToActiveCollection(Annotation* annotation)
{
    MarkupDocument()->GetDatabase().GetActiveCollection()->GetAnnotations().Add(annotation);
}

// Reads "%lf"; 0 when the text does not start with a number.
double ReadMarkupNumber(const CString& text)
{
    // Parsing stops at the first character that cannot belong to a number, so "0.05 A" gives 0.05,
    // while a text that opens with a symbol or a letter gives 0.
    double value = 0.0;
    if (std::sscanf(text.GetString(), "%lf", &value) != 1)
        value = 0.0;
    return value;
}

void TraceWrappingWidth(TfuEntity markup)
{
    double width = 0.0;
    if (MarkupAttribute(markup, "TFU_MARKUPRICHTEXT_WRAPPINGWIDTH", width))
        TracePrintf("WrappingWidth %g ", width);
}

} // namespace

void TTFTools::ReadProductMarkups(TfuEntity productDefinition)
{
    // Tested before the translator is asked for anything, because the readers further down
    // dereference the document and its collection without a test of their own.
    if (!MarkupDocument())
        return;
    auto markups = TfuRecord<TfuProductMarkups>();
    if (TfuApi.TfuGetProductMarkups(productDefinition, &markups) != 0)
        return;
    for (uint32_t i = 0; i < MarkupListCount(markups.count, markups.markups); ++i)
        ReadAnnotationEntity(markups.markups[i]);
    // Reached only after a successful get. The markups array is read from the record in the loop
    // above, so the release has to stay behind it.
    TfuApi.TfuFreeProductMarkups(&markups);
}

// Resolves an annotation item to its markup and descends into sets by calling itself. An entity of
// neither kind is ignored.
void TTFTools::ReadAnnotationEntity(TfuEntity entity)
{
    // Sets being walked: a set that holds itself, at any depth, is not walked again.
    static thread_local std::set<TfuEntity> openSets;
    if (TfuApi.TfuIsKindOf(entity, KE_MARKUP_ANNOTATION_ITEM)) {
        auto item = TfuRecord<TfuAnnotationItemData>();
        if (TfuApi.TfuGetAnnotationItemData(entity, &item) == 0)
            ReadMarkup(item.markup);
        return;
    }
    // The insert both tests and marks the set as open. For A holding B holding A, the inner A is
    // already present, so the walk returns there instead of recursing without end.
    if (!TfuApi.TfuIsKindOf(entity, KE_MARKUP_ANNOTATION_SET) || !openSets.insert(entity).second)
        return;
    auto set = TfuRecord<TfuAnnotationSetData>();
    if (TfuApi.TfuGetAnnotationSetData(entity, &set) == 0) {
        for (uint32_t i = 0; i < MarkupListCount(set.count, set.members); ++i)
            ReadAnnotationEntity(set.members[i]);
        TfuApi.TfuFreeAnnotationSetData(&set);
    }
    // Done on the failure path too. Since the mark is removed on the way out, a set that two
    // different parents share is walked once under each of them; a mark left behind would hide the
    // set from later walks on this thread.
    openSets.erase(entity);
}

// Picks the reader by kind, then applies what the kinds have in common: anchor, placement, linked
// faces and leaders. The readers have already added the annotation to the active collection when
// they hand it back, so this method only modifies it and must not delete it.
void TTFTools::ReadMarkup(TfuEntity markup)
{
    // Stays null for the kinds with an empty branch, for kinds not listed, and for roughness and
    // plain text, whose readers only trace. The null test after the chain then ends the method.
    Annotation* annotation = nullptr;
    if (TfuApi.TfuIsKindOf(markup, KE_MARKUP_DIMENSION))
        ReadDimension(markup, annotation);
    else if (TfuApi.TfuIsKindOf(markup, KE_MARKUP_LOCATOR))
        ;
    else if (TfuApi.TfuIsKindOf(markup, KE_MARKUP_RICH_TEXT))
        ReadRichText(markup, annotation);
    else if (TfuApi.TfuIsKindOf(markup, KE_MARKUP_BALLOON))
        ;
    else if (TfuApi.TfuIsKindOf(markup, KE_MARKUP_DATUM))
        ReadDatum(markup, annotation);
    else if (TfuApi.TfuIsKindOf(markup, KE_MARKUP_ROUGHNESS))
        ReadRoughness(markup, annotation);
    else if (TfuApi.TfuIsKindOf(markup, KE_MARKUP_SPOT_WELDING) ||
             TfuApi.TfuIsKindOf(markup, KE_MARKUP_LINE_WELDING))
        ;
    else if (TfuApi.TfuIsKindOf(markup, KE_MARKUP_GDT))
        ReadGdt(markup, annotation);
    else if (TfuApi.TfuIsKindOf(markup, KE_MARKUP_TEXT))
        ReadText(markup, annotation);
    if (!annotation)
        return;

    // Null for everything but a feature control frame. The rows of a frame are annotations with
    // their own anchor and placement fields, so what is set on the composite has to be repeated on
    // its children.
    auto* composite = dynamic_cast<AnnotationGDTComposite*>(annotation);
    auto data = TfuRecord<TfuMarkupData>();
    if (TfuApi.TfuGetMarkupData(markup, &data) == 0) {
        uint8_t zoomable = 0;
        if (MarkupAttribute(markup, "TFU_MARKUP_ZOOMABLE", zoomable))
            TracePrintf("Zoomable %d ", int(zoomable));
        int32_t anchorType = 0;
        if (MarkupAttribute(markup, "TFU_MARKUP_ANCHORPOINTTYPE", anchorType)) {
            annotation->m_anchorPointType = anchorType;
            if (composite)
                for (unsigned long r = 0; r < composite->GetChildren().GetSize(); ++r)
                    composite->GetChildren()[r].m_anchorPointType = anchorType;
        }
        // The plane of the owning view supplies the orientation and a first origin. If the view or
        // its plane cannot be read, the placement the annotation was constructed with stays in
        // use.
        TfuEntity ownerView = 0;
        if (MarkupAttribute(markup, "TFU_MARKUP_OWNERVIEW", ownerView)) {
            auto view = TfuRecord<TfuViewData>();
            if (TfuApi.TfuGetViewData(ownerView, &view) == 0) {
                Transform placement;
                if (PlaneToTransform(view.plane, placement))
                    annotation->m_placement = placement;
                TfuApi.TfuFreeViewData(&view);
            }
        }
        // The placement is in working coordinates up to here and in world coordinates afterwards.
        // This has to come before the markup's own position is set: that point is converted
        // separately, and converting the placement after it would transform the point twice.
        CTDoc* document = MarkupDocument();
        Transform world;
        document->FromWorkingTransform(annotation->m_placement, world);
        annotation->m_placement = world;
        Vector position;
        if (data.position && ReadPosition(data.position, position)) {
            Vector worldPosition;
            document->FromWorking(position, worldPosition);
            // Replaces the origin alone; the rotation taken from the view plane stays. Without a
            // readable position, the converted origin of the plane remains.
            annotation->m_placement.SetTranslation(worldPosition);
        }
        // Copied once the placement is final, so that the rows share the orientation and the
        // position of their frame.
        if (composite)
            for (unsigned long r = 0; r < composite->GetChildren().GetSize(); ++r)
                composite->GetChildren()[r].m_placement = annotation->m_placement;
        for (uint32_t i = 0; i < MarkupListCount(data.linkedItemCount, data.linkedItems); ++i)
            ReadLinkedItems(data.linkedItems[i], *annotation);
        for (uint32_t i = 0; i < MarkupListCount(data.leaderCount, data.leaders); ++i)
            ReadLeader(data.leaders[i], *annotation);
    }
    // Without a current view the annotation is not drawn, yet its placement is still updated. Both
    // steps also run when the markup data could not be read.
    if (CTView* view = GetCurrentView())
        annotation->Draw(view);
    annotation->UpdatePlacement();
}

// Builds a right-handed frame from the plane's x and y axes. The translator's unit scale is
// applied to the origin but not to the axes, which are directions of length 1. When the plane
// cannot be read, out is left untouched.
bool TTFTools::PlaneToTransform(TfuEntity plane, Transform& out) const
{
    auto data = TfuRecord<TfuPlaneData>();
    if (TfuApi.TfuGetPlaneData(plane, &data) != 0)
        return false;
    const TfuPlacement& p = data.placement;
    Vector x(p.xAxis[0], p.xAxis[1], p.xAxis[2]), y(p.yAxis[0], p.yAxis[1], p.yAxis[2]);
    x.Normalize();
    y.Normalize();
    // The cross product of two unit vectors has length 1 only if they are perpendicular. Axes 60
    // degrees apart would give a length of about 0.87, hence the second normalization.
    Vector z = x.Cross(y);
    z.Normalize();
    out.SetIdentity();
    out.SetAxes(x, y, z);
    out.SetTranslation(Vector(p.origin[0], p.origin[1], p.origin[2]) * scale);
    out.Normalize();
    return true;
}

// Tries the entity as a free 3D point first, then as a point given in the axes of a plane. Both
// give scaled working coordinates; the caller does the conversion to world. False means that
// neither form could be read.
bool TTFTools::ReadPosition(TfuEntity position, Vector& out) const
{
    auto point = TfuRecord<TfuPosition3DData>();
    if (TfuApi.TfuGetPosition3DData(position, &point) == 0) {
        WriteTraceText("<POSITION_3D>");
        out = Vector(point.xyz[0], point.xyz[1], point.xyz[2]) * scale;
        WriteTraceText("</POSITION_3D>");
        return true;
    }
    auto onPlane = TfuRecord<TfuPositionOnPlaneData>();
    if (TfuApi.TfuGetPositionOnPlaneData(position, &onPlane) != 0)
        return false;
    Transform plane;
    if (!PlaneToTransform(onPlane.plane, plane))
        return false;
    // The local coordinates are scaled before they are rotated because PlaneToTransform has
    // already scaled the origin they are added to. With scale 1, origin (10,0,0), x axis (0,1,0)
    // and y axis (-1,0,0), the local point (1,2,0) turns into (-2,1,0) and ends at (8,1,0).
    const Vector local = Vector(onPlane.uvw[0], onPlane.uvw[1], onPlane.uvw[2]) * scale;
    out = plane.MultiplyRot(local) + plane.GetTranslation();
    return true;
}

// Follows the chain that starts at one linked item and collects the ids of the faces it refers to.
// The link to the next item is part of the record, so an unreadable record ends the chain; faces
// found before it are kept.
void TTFTools::ReadLinkedItems(TfuEntity linkedItem, Annotation& annotation) const
{
    std::set<TfuEntity> seen; // a chain that loops back ends there
    for (TfuEntity link = linkedItem; link && seen.insert(link).second;) {
        auto data = TfuRecord<TfuLinkedItemData>();
        if (TfuApi.TfuGetLinkedItemData(link, &data) != 0)
            return;
        if (TfuApi.TfuIsKindOf(data.target, KE_REFERENCE_ON_TOPO_ITEM)) {
            auto reference = TfuRecord<TfuReferenceOnTopoData>();
            // References to other topology, such as edges, are passed over, and the walk continues
            // with the next link.
            if (TfuApi.TfuGetReferenceOnTopoData(data.target, &reference) == 0 && reference.topologyKind == KT_FACE)
                annotation.m_faceIds.Add(DWORD(reference.itemId));
        }
        link = data.next;
    }
}

// Appends the points of a whole chain of leaders to one list, in chain order and in world
// coordinates. A position that cannot be read is left out without dropping the others.
void TTFTools::ReadLeader(TfuEntity leader, Annotation& annotation) const
{
    CTDoc* document = MarkupDocument();
    std::set<TfuEntity> seen; // a chain that loops back ends there
    for (TfuEntity current = leader; current && seen.insert(current).second;) {
        auto data = TfuRecord<TfuLeaderData>();
        if (TfuApi.TfuGetLeaderData(current, &data) == 0) {
            for (uint32_t i = 0; i < MarkupListCount(data.positionCount, data.positions); ++i) {
                Vector point, world;
                if (ReadPosition(data.positions[i], point)) {
                    document->FromWorking(point, world);
                    annotation.m_leaderPoints.Add(world);
                }
            }
        }
        int32_t anchorType = 0;
        if (MarkupAttribute(current, "TFU_MARKUPLEADER_ANCHORPOINTTYPE", anchorType))
            TracePrintf("AnchorPointType %d ", anchorType);
        // The next leader comes from an attribute and not from the leader record, so a leader
        // whose data cannot be read still leads on to its successor. A missing attribute ends the
        // chain.
        TfuEntity next = 0;
        if (!MarkupAttribute(current, "TFU_MARKUPLEADER_NEXT", next))
            next = 0;
        current = next;
    }
}

// Leaves height as it was when the properties cannot be read; callers start from 0. The value is
// handed over in the translator's own unit, without scale applied.
void TTFTools::ReadTextHeight(TfuEntity textProperties, double& height) const
{
    auto data = TfuRecord<TfuTextPropertiesData>();
    if (TfuApi.TfuGetTextPropertiesData(textProperties, &data) == 0)
        height = data.textHeight;
}

// An unreadable format sets kind to 0 and so overwrites the caller's default, unlike
// ReadToleranceFormat, which keeps that default for a format it does not recognize.
void TTFTools::ReadSimpleTolerance(TfuEntity format, int& kind) const
{
    auto data = TfuRecord<TfuSimpleToleranceData>();
    if (TfuApi.TfuGetSimpleToleranceData(format, &data) != 0) {
        kind = 0;
        return;
    }
    WriteTraceText("<SIMPLE_TOLERANCE>");
    kind = data.toleranceKind;
    WriteTraceText("</SIMPLE_TOLERANCE>");
}

// Callers preset kind to 2. That value survives when the format is neither simple nor combined, or
// when the combined record cannot be read.
void TTFTools::ReadToleranceFormat(TfuEntity format, int& kind) const
{
    if (TfuApi.TfuIsKindOf(format, KE_MARKUP_SIMPLE_TOLERANCE_FORMAT)) {
        ReadSimpleTolerance(format, kind);
        return;
    }
    if (!TfuApi.TfuIsKindOf(format, KE_MARKUP_COMBINATE_TOLERANCE_FORMAT))
        return;
    auto data = TfuRecord<TfuCombinateToleranceData>();
    if (TfuApi.TfuGetCombinateToleranceData(format, &data) != 0)
        return;
    WriteTraceText("<COMBINATE_TOLERANCE>");
    ReadSimpleTolerance(data.first, kind);
    ReadSimpleTolerance(data.second, kind);
    WriteTraceText("</COMBINATE_TOLERANCE>");
}

// Finds the number of decimals a rounding step calls for: the first i with 0.1 to the power i not
// above the step. A step of 0.01 fails against 0.1 and matches at i = 2. A step of 0.05 also gives
// 2, and a step of 1 gives 1. Zero, a negative step or one too fine for 11 places gives 0.
int TTFTools::PrecisionFromStep(double step)
{
    double power = 1.0;
    for (int i = 1; i <= 11; ++i) {
        power *= 0.1;
        // Repeated multiplication by 0.1 drifts slightly above the exact power, so a step of
        // exactly 0.01 could miss its own place without the small allowance. The allowance stays
        // below the last power tested, 1e-11, so a step of 0 never matches.
        if (power - 1e-12 <= step)
            return i;
    }
    return 0;
}

// Exists for the trace alone: nothing is returned, and the tolerance kind is read for the tags
// ReadToleranceFormat writes, then dropped.
void TTFTools::TraceDimValue(TfuEntity value) const
{
    auto data = TfuRecord<TfuDimValueData>();
    if (TfuApi.TfuGetDimValueData(value, &data) != 0)
        return;
    auto format = TfuRecord<TfuValueFormatData>();
    if (TfuApi.TfuGetValueFormatData(data.valueFormat, &format) == 0) {
        WriteTraceText("<VALUE>");
        WriteTraceText("</VALUE>");
    }
    if (data.toleranceFormat) {
        int kind = 2;
        ReadToleranceFormat(data.toleranceFormat, kind);
    }
}

// Turns the main value into a length, diameter or angular annotation with both numbers and
// ready-made texts. On an early return out stays null and nothing is added to the collection. The
// second value is traced but does not reach the annotation.
void TTFTools::ReadDimension(TfuEntity markup, Annotation*& out)
{
    out = nullptr;
    auto dimension = TfuRecord<TfuDimensionData>();
    if (TfuApi.TfuGetDimensionData(markup, &dimension) != 0)
        return;
    // Traces from its destructor, so the second value is written on each way out from here on, and
    // after whatever the main value has traced. A second value of 0 writes nothing.
    struct SecondValueTrace
    {
        const TTFTools& tools;
        TfuEntity value;
        ~SecondValueTrace()
        {
            if (value)
                tools.TraceDimValue(value);
        }
    } secondValue{*this, dimension.secondValue};

    double nominal = 0.0, upper = 0.0, lower = 0.0;
    int precision = 0;
    CString texts[5]; // nominal, plus, minus, lower limit, upper limit
    bool angle = false, diameter = false;
    double height = 0.0;
    ReadTextHeight(dimension.textProperties, height);
    if (!dimension.mainValue)
        return;
    auto value = TfuRecord<TfuDimValueData>();
    if (TfuApi.TfuGetDimValueData(dimension.mainValue, &value) != 0)
        return;
    // With a positive flag the numeric part is skipped: the numbers stay 0, the five texts stay
    // empty, and the annotation is created as a length dimension carrying the extra texts.
    if (value.textFlag <= 0) {
        precision = PrecisionFromStep(value.precisionStep);
        auto format = TfuRecord<TfuValueFormatData>();
        if (TfuApi.TfuGetValueFormatData(value.valueFormat, &format) == 0) {
            // Millimetres go to the job's unit, radians to degrees; other units are taken as they are.
            double factor = 1.0;
            // The value kind decides the unit conversion and also the class created below.
            // Diameter needs kind 1 together with sub-kind 27; kind 2 makes an angle. For a job in
            // inches, 50.8 mm is multiplied by 1 / 25.4 and becomes 2.
            if (format.valueKind == 1) {
                diameter = dimension.subKind == 27;
                if (format.unitCode == 2)
                    factor = MarkupDocument()->InchesToUnitsFactor() / 25.4;
            } else if (format.valueKind == 2) {
                angle = true;
                if (format.unitCode == 4)
                    factor = 1.0 / DTR;
            }
            // The same factor goes to the nominal and both deviations, so the limits can be formed
            // by plain addition.
            nominal = dimension.nominal * factor;
            upper = value.upperDeviation * factor;
            lower = value.lowerDeviation * factor;
            // The lower deviation carries its own sign and is added, not subtracted. Nominal 10,
            // upper 0.1, lower -0.2 and precision 2 give "10.00", "+0.10", "-0.20", "9.80" and
            // "10.10". The plus flag forces a sign on the upper deviation, even a positive one.
            texts[0].Format("%.*f", precision, nominal);
            texts[1].Format("%+.*f", precision, upper);
            texts[2].Format("%.*f", precision, lower);
            texts[3].Format("%.*f", precision, nominal + lower);
            texts[4].Format("%.*f", precision, nominal + upper);
        }
    }
    // Only the converted text is used here; the separate symbols and the rest are discarded. The
    // four results become, in index order, prefix, suffix, modifier and the text below.
    CString extra[4], symbols, rest;
    for (int i = 0; i < 4; ++i)
        ConvertSymbolText(MarkupText(value.texts[i]), extra[i], symbols, rest);

    // Held as the length type, from which the angular and diameter types derive, so the fields
    // below are filled in one place for all three.
    std::unique_ptr<AnnotateTTFLengthDim> made;
    const char* kindName = "<Length Dimension>";
    if (angle) {
        made = std::make_unique<AnnotateTTFAngleDim>();
        kindName = "<Angular Dimension>";
    } else if (diameter) {
        made = std::make_unique<AnnotateTTFDiameterDim>();
        kindName = "<Diameter Dimension>";
    } else {
        made = std::make_unique<AnnotateTTFLengthDim>();
    }
    made->m_modifierText = extra[2];
    made->m_textBelow = extra[3];
    made->m_prefixText = extra[0];
    made->m_suffixText = extra[1];
    // The kind is appended to the markup's name, so "D1" becomes "D1<Length Dimension>".
    const CString name = MarkupName(markup);
    if (!name.IsEmpty())
        made->SetAnnotationName(name + kindName);
    made->m_nominalValue = nominal;
    made->m_upperDeviation = upper;
    made->m_lowerDeviation = lower;
    made->m_decimalPlaces = precision;
    made->m_nominalText = texts[0];
    made->m_upperDeviationText = texts[1];
    made->m_lowerDeviationText = texts[2];
    made->m_lowerLimitText = texts[3];
    made->m_upperLimitText = texts[4];
    made->m_textHeight = height * scale * AnnotationGDTComposite::kRowHeightScale;
    // Three cases: a tolerance format sets the kind, with 2 if it is not recognized; an angle
    // without one gets 0; a length or diameter without one keeps the value its constructor gave.
    if (value.toleranceFormat) {
        int kind = 2;
        ReadToleranceFormat(value.toleranceFormat, kind);
        made->m_toleranceFormat = kind;
    } else if (angle) {
        made->m_toleranceFormat = 0;
    }
    out = made.release();
    AddToActiveCollection(out);
}

// Creates one datum annotation from a label, a target label and three flags, and names it after
// the label that identifies it. It is added even if both labels are empty.
void TTFTools::ReadDatum(TfuEntity markup, Annotation*& out)
{
    out = nullptr;
    auto data = TfuRecord<TfuDatumData>();
    if (TfuApi.TfuGetDatumData(markup, &data) != 0)
        return;
    auto datum = std::make_unique<AnnotateDatum>();
    datum->m_isTarget = data.targetFlag;
    datum->m_symbolFlag1 = data.firstFlag;
    datum->m_symbolFlag2 = data.secondFlag;
    // Trimmed before the tests below, so that a label made of blanks counts as empty.
    CString label = MarkupText(data.label), targetLabel = MarkupText(data.targetLabel);
    label.Trim();
    targetLabel.Trim();
    datum->m_upperText = label;
    datum->m_lowerText = targetLabel;
    double height = 0.0;
    ReadTextHeight(data.textProperties, height);
    datum->m_textHeight = height * scale;
    // With both labels present the target flag chooses; otherwise the one that has text is taken.
    // Label "A" with target label "A1" and the flag set gives "<Datum Target A1>"; with the flag
    // clear, "<Datum A>". With neither label the name ends in "<Datum>", without a trailing blank.
    CString shown;
    if (!label.IsEmpty() && !targetLabel.IsEmpty())
        shown = data.targetFlag ? targetLabel : label;
    else
        shown = label.IsEmpty() ? targetLabel : label;
    const CString name = MarkupName(markup);
    if (!name.IsEmpty()) {
        CString kind;
        kind.Format("<%s%s%s>", data.targetFlag ? "Datum Target" : "Datum", shown.IsEmpty() ? "" : " ",
                    shown.GetString());
        datum->SetAnnotationName(name + kind);
    }
    out = datum.release();
    AddToActiveCollection(out);
}

// Breaks the RTF into plain lines and converts the symbols line by line. If no lines can be
// extracted, the annotation is still created and added, without text.
void TTFTools::ReadRichText(TfuEntity markup, Annotation*& out)
{
    out = nullptr;
    auto data = TfuRecord<TfuRichTextData>();
    if (TfuApi.TfuGetRichTextData(markup, &data) == 0) {
        const CString rtf = MarkupText(data.rtf);
        TracePrintf("m_pcRichText<RTF>%s</RTF>\n", rtf.GetString());
        auto text = std::make_unique<AnnotateText>();
        text->m_frameStyle = data.frameType;
        const CString name = MarkupName(markup);
        if (!name.IsEmpty())
            text->SetAnnotationName(name + "<RTF Text>");
        RTFExtractor extractor(rtf);
        CStringArray lines;
        if (extractor.ExtractLines(lines))
            for (int i = 0; i < int(lines.GetSize()); ++i) {
                CString converted, symbols, rest;
                ConvertSymbolText(lines[i], converted, symbols, rest);
                text->m_textLines.Add(converted);
            }
        // The font size of the RTF sets the height; if there is none, the height from the
        // constructor stays.
        double size = 0.0;
        if (extractor.GetFontSize(size))
            text->m_textHeight = size * scale;
        out = text.release();
        AddToActiveCollection(out);
        TfuApi.TfuFreeRichTextData(&data);
    }
    // Outside the block above because it reads an attribute of the markup itself, so the width is
    // traced even when the rich text record is unreadable.
    TraceWrappingWidth(markup);
}

// Takes the feature control frame among the children and surrounds it with the markup's four outer
// texts. If no child yields a frame, out stays null and nothing is added, but the record is still
// released.
void TTFTools::ReadGdt(TfuEntity markup, Annotation*& out)
{
    out = nullptr;
    auto data = TfuRecord<TfuGdtData>();
    if (TfuApi.TfuGetGdtData(markup, &data) != 0)
        return;
    double height = 0.0;
    ReadTextHeight(data.textProperties, height);
    std::unique_ptr<AnnotationGDTComposite> composite;
    for (uint32_t i = 0; i < MarkupListCount(data.childCount, data.children); ++i) {
        if (!TfuApi.TfuIsKindOf(data.children[i], KE_MARKUP_FEATURE_FRAME_CONTROL))
            continue;
        // Ownership comes back through the raw pointer and is taken over at once by the
        // unique_ptr, whose reset deletes the frame held before. A null frame, from an unreadable
        // child, leaves the earlier one in place.
        AnnotationGDTComposite* frame = nullptr;
        ReadFeatureControlFrame(data.children[i], frame, height);
        if (frame)
            composite.reset(frame); // a later frame replaces the earlier one
    }
    if (composite) {
        CString texts[4];
        for (int i = 0; i < 4; ++i) {
            CString symbols, rest;
            // The RTF markup is removed first, so that symbol conversion sees plain text and not
            // control words.
            RTFExtractor(MarkupText(data.texts[i])).ExtractText(texts[i]);
            ConvertSymbolText(texts[i], texts[i], symbols, rest);
        }
        composite->m_textAbove = texts[0];
        composite->m_textBelow = texts[1];
        composite->m_prefixText = texts[2];
        composite->m_suffixText = texts[3];
        const CString name = MarkupName(markup);
        if (!name.IsEmpty())
            composite->SetAnnotationName(name + "<" + composite->GetTypeName() + ">");
        out = composite.release();
        AddToActiveCollection(out);
    }
    TfuApi.TfuFreeGdtData(&data);
}

// Builds one child annotation per row whose characteristic is known. A null composite means the
// frame record could not be read; a frame with no usable rows still gives a composite, with no
// children. The caller owns the result.
void TTFTools::ReadFeatureControlFrame(TfuEntity frame, AnnotationGDTComposite*& composite, double height) const
{
    composite = nullptr;
    auto data = TfuRecord<TfuFeatureFrameData>();
    if (TfuApi.TfuGetFeatureFrameData(frame, &data) != 0)
        return;
    auto made = std::make_unique<AnnotationGDTComposite>();
    made->m_textHeight = height;
    for (uint32_t r = 0; r < MarkupListCount(data.rowCount, data.rows); ++r) {
        const TfuFrameRow& row = data.rows[r];
        // The structured form wins when a row has both. A row with neither gets code 0, which the
        // factory rejects, so the row is skipped; the text branch below relies on this when it
        // dereferences row.text.
        const int code = row.structured ? row.structured->characteristic : row.text ? row.text->characteristic : 0;
        Annotation* rowAnnotation = nullptr;
        if (!CreateCharacteristicAnnotation(code, rowAnnotation))
            continue;
        std::unique_ptr<Annotation> annotation(rowAnnotation);
        auto* profile = dynamic_cast<AnnotateSurfaceProfile*>(annotation.get());
        if (row.structured) {
            const TfuFrameStructuredRow& s = *row.structured;
            annotation->m_diameterSymbol = s.zoneType == 1 ? 1 : 0;
            annotation->m_zoneSymbol2 = s.zoneType == 2 ? 1 : 0;
            annotation->m_materialCondition = s.modifier;
            annotation->m_valueText = MarkupText(s.valueText);
            annotation->m_textHeight = height;
            // The number comes from the start of the value text: "0.25" gives 0.25, and for a
            // surface profile an outer tolerance of 0.125, half of the zone.
            annotation->m_toleranceValue = ReadMarkupNumber(annotation->m_valueText);
            if (profile)
                profile->m_outerTolerance = annotation->m_toleranceValue / 2.0;
            // Maps an index to the three datum fields so that one loop fills them. A missing datum
            // leaves its field unchanged.
            CString* datums[3] = {&annotation->m_primaryDatum, &annotation->m_secondaryDatum,
                                  &annotation->m_tertiaryDatum};
            for (int d = 0; d < 3; ++d)
                if (s.datums[d])
                    *datums[d] = MarkupText(s.datums[d]->text);
        } else {
            const TfuFrameTextRow& t = *row.text;
            CStringArray lines;
            for (uint32_t i = 0; i < MarkupListCount(t.textCount, t.texts); ++i) {
                RTFExtractor extractor(MarkupText(t.texts[i]));
                CString plain;
                extractor.ExtractText(plain);
                lines.Add(plain);
                // Set again for each text before its font size is tried, so the last text decides:
                // its own font size, or the frame's height if it has none.
                annotation->m_textHeight = height;
                double size = 0.0;
                if (extractor.GetFontSize(size))
                    annotation->m_textHeight = size * scale;
            }
            // The first line is the tolerance value and the next three are datums. For "0.1", "A",
            // "B" the primary datum is A and the secondary B; the loop stops at d = 2 because
            // there is no fourth line. Lines after the fourth are not used.
            if (lines.GetSize() > 0) {
                CString converted, symbols, rest;
                ConvertSymbolText(lines[0], converted, symbols, rest);
                annotation->m_valueText = converted;
                // Read from rest and not from the converted text, because ReadMarkupNumber returns
                // 0 for a text that does not open with a number.
                annotation->m_toleranceValue = ReadMarkupNumber(rest);
                annotation->m_modifierText = symbols;
                if (profile)
                    profile->m_outerTolerance = annotation->m_toleranceValue / 2.0;
                CString* datums[3] = {&annotation->m_primaryDatum, &annotation->m_secondaryDatum,
                                      &annotation->m_tertiaryDatum};
                for (int d = 0; d < 3 && d + 1 < int(lines.GetSize()); ++d) {
                    CString datumSymbols, datumRest;
                    ConvertSymbolText(lines[d + 1], *datums[d], datumSymbols, datumRest);
                }
            }
        }
        // The unique_ptr gives the row up only here, when it is stored as a child of the
        // composite.
        made->GetChildren().Add(annotation.release());
    }
    // The rows point into this record, so it is released after the loop; the annotations hold
    // their own copies of the texts by then.
    TfuApi.TfuFreeFeatureFrameData(&data);
    composite = made.release();
}

// Maps a characteristic code from 1 to 14 to a newly allocated annotation that the caller must
// own. Other codes set out to null and return false, which makes the caller skip the row.
bool TTFTools::CreateCharacteristicAnnotation(int code, Annotation*& out) const
{
    switch (code) {
    case 1: out = new AnnotateStraightness; break;
    case 2: out = new AnnotateFlatness; break;
    case 3: out = new AnnotateCircularity; break;
    case 4: out = new AnnotateCylindricity; break;
    case 5: out = new AnnotateLineProfile; break;
    case 6: out = new AnnotateSurfaceProfile; break;
    case 7: out = new AnnotateAngularity; break;
    case 8: out = new AnnotatePerpendicularity; break;
    case 9: out = new AnnotateParallelism; break;
    case 10: out = new AnnotateTruePos; break;
    case 11: out = new AnnotateConcentricity; break;
    case 12: out = new AnnotateSymmetry; break;
    case 13: out = new AnnotateCircularRunout; break;
    case 14: out = new AnnotateTotalRunout; break;
    default: out = nullptr; return false;
    }
    return true;
}

// Writes the attributes to the trace and creates no annotation: out stays null, so ReadMarkup
// stops after this call.
void TTFTools::ReadRoughness(TfuEntity markup, Annotation*& out)
{
    out = nullptr;
    // Each attribute the markup has, in this order, traced with its own format.
    static const char* const attributes[9][2] = {
        {"TFU_MARKUPROUGHNESS_MATERIALREMOVAL", "materialremoval %g "},
        {"TFU_MARKUPROUGHNESS_MATERIALREMOVALTOLERANCEUPPER", "materialremovaltoleranceupper %g "},
        {"TFU_MARKUPROUGHNESS_MATERIALREMOVALTOLERANCELOWER", "materialremovaltolerancelower %g "},
        {"TFU_MARKUPROUGHNESS_MAXORAVERAGE", "maxoraverage %g "},
        {"TFU_MARKUPROUGHNESS_MINIMUM", "minimum %g "},
        {"TFU_MARKUPROUGHNESS_SPACING", "spacing %g "},
        {"TFU_MARKUPROUGHNESS_CUTOFF", "cutoff %g "},
        {"TFU_MARKUPROUGHNESS_HEIGHT", "height %g "},
        {"TFU_MARKUPROUGHNESS_WAVINESSSPACING", "wavinessspacing %g "},
    };
    // The format is passed with exactly one double, so a row added to the table needs a single %g,
    // and its attribute must be a double. Attributes the markup lacks write nothing.
    for (const auto& attribute : attributes) {
        double value = 0.0;
        if (MarkupAttribute(markup, attribute[0], value))
            TracePrintf(attribute[1], value);
    }
}

// Traces the wrapping width and leaves out null, so a plain text markup adds nothing to the
// collection.
void TTFTools::ReadText(TfuEntity markup, Annotation*& out)
{
    out = nullptr;
    TraceWrappingWidth(markup);
}
