/*
 * Walks a translated CATIA model from its product definitions through nested geometric sets down
 * to single items, and turns each supported item into a document object if the import flag for its
 * kind is set. TraverseProductDefinition works out the scale first, because the item conversions
 * multiply lengths by it. TraverseRepItem then picks the conversion by kind, and Finish or similar
 * steps give the object its name, colour, layer and visibility. Translator records are filled by a
 * Get call and released by the matching Free call once their contents have been used. The
 * functions at the end pass the translator's progress callbacks to a display held in static
 * members.
 */
#include "cad/catia/TTFTools.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/CADFlags.h"
#include "document/settings/VXLayerManager.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwBrepConstructor.h"
#include "kernel/IwContext.h"
#include "objects/BSCurve.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/DebugTrace.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMillimetres = 2;
constexpr int kInches = 4;

Vector ToVector(const double* xyz) { return Vector(xyz[0], xyz[1], xyz[2]); }

// Mid grey stands in when the item has no colour; the values are set again on failure in case the
// call changed some of them. Red goes into the lowest byte: 0.5 becomes int(127.5) = 127 in each
// channel, so grey is 0x7F7F7F. The mask keeps a value above 1.0 from spilling into the next
// channel.
COLORREF ColorOf(TfuEntity item)
{
    double red = 0.5, green = 0.5, blue = 0.5;
    if (TfuApi.TfuGetColor(item, &red, &green, &blue) != 0)
        red = green = blue = 0.5;
    auto byte = [](double v) { return COLORREF(int(v * 255.0) & 0xFF); };
    return byte(red) | (byte(green) << 8) | (byte(blue) << 16);
}

} // namespace

// Only the address is kept, so the flags must outlive this object.
TTFTools::TTFTools(CADFlags& importFlags) : flags(&importFlags) {}

TTFTools::~TTFTools() = default;

void TTFTools::Trace(const char* text) const
{
    if (platform::IsDebugTraceOn())
        std::fputs(text, stderr);
}

// The message box is modal, so the import waits until the user closes it.
void TTFTools::Warn(const CString& text)
{
    AfxMessageBox(text, MB_OK);
}

// Returns -1 only when the model file's data cannot be read. A product definition that fails is
// passed over and the loop goes on with the next.
int TTFTools::TraverseModelFile(TfuEntity modelFile)
{
    Trace("Beginning traverse of ModelFile\n");
    auto data = TfuRecord<TfuModelFileData>();
    if (TfuApi.TfuGetModelFileData(modelFile, &data) != 0)
        return -1;
    BKWProgress display(BKWLang.Get("Processing Catia Entities").GetString());
    // Cleared for each model file, so that a part number from an earlier one is not given to this
    // one's items.
    hasPartNumber = false;
    for (uint32_t i = 0; i < data.productDefinitionCount; ++i) {
        const TfuEntity definition = data.productDefinitions[i];
        Trace("Getting Product Definition\n");
        auto items = TfuRecord<TfuProductDefinitionItems>();
        if (TfuApi.TfuGetProductDefinitionItems(definition, &items) == 0) {
            auto attributes = TfuRecord<TfuModellerAttributes>();
            if (TfuApi.TfuGetModellerAttributes(definition, &attributes) == 0) {
                for (uint32_t a = 0; a < attributes.count; ++a) {
                    const TfuModellerAttribute& attribute = attributes.attributes[a];
                    if (attribute.valueKind == 4 && attribute.name && CString(attribute.name) == "PartNumber") {
                        // A missing value gives an empty part number, which still counts as
                        // present.
                        partNumber = attribute.value ? attribute.value : "";
                        hasPartNumber = true;
                    }
                }
                TfuApi.TfuFreeModellerAttributes(&attributes);
            }
            // The attributes are read before this test, so a skipped definition can still supply
            // the part number.
            if (items.skip == 0)
                TraverseProductDefinition(definition);
            TfuApi.TfuFreeProductDefinitionItems(&items);
            Trace("Freed Product Definition\n");
        }
        display.Update(long(i), long(data.productDefinitionCount));
    }
    TfuApi.TfuFreeModelFileData(&data);
    Trace("Freed Model Data\n");
    display.Kill();
    return 0;
}

// Sets the scale, then converts the definition's items one after the other. TraverseItem reports
// nothing back, so an item that fails does not stop the rest. The progress display is a member and
// is reset on both ways out.
int TTFTools::TraverseProductDefinition(TfuEntity definition)
{
    Trace("Beginning traverse of Product Definition\n");
    progress = std::make_unique<BKWProgress>(BKWLang.Get("Processing Entities").GetString());
    auto unit = TfuRecord<TfuProductDefinitionData>();
    if (TfuApi.TfuGetProductDefinitionData(definition, &unit) == 0) {
        modelUnitFactor = unit.millimetresPerUnit;
        CTDoc* document = GetCurrentDoc();
        // Millimetres per model unit, times inches per millimetre, times document units per inch.
        // A model in millimetres gives 1 / 25.4 * 25.4 = 1 in a millimetre document and about
        // 0.03937 in an inch document.
        scale = modelUnitFactor * CTDoc::UnitConversionFactor(kMillimetres, kInches) *
                (document ? document->InchesToUnitsFactor() : 1.0);
        TfuApi.TfuFreeProductDefinitionData(&unit);
    }
    Trace("Getting Prodcut Definition Data\n");
    auto items = TfuRecord<TfuProductDefinitionItems>();
    if (TfuApi.TfuGetProductDefinitionItems(definition, &items) != 0) {
        progress.reset();
        return -1;
    }
    itemCount = int(items.count);
    Trace("Getting Representation Items\n");
    for (uint32_t i = 0; i < items.count; ++i) {
        // Counts from one for the message. Only the definition's direct items are counted; the
        // contents of a geometric set do not move the display.
        itemNumber = int(i) + 1;
        if (progress) {
            CString message;
            message.Format(BKWLang.Get("Item %d of %d \n"), itemNumber, itemCount);
            progress->SetMsg(message.GetString());
            progress->Update(itemNumber, itemCount);
        }
        Trace("Before Traversing Representation Item\n");
        TraverseItem(items.items[i]);
        Trace("After Traversing Representation Item\n");
    }
    // Markups follow the items, when the scale is set and the items' objects already exist.
    if (flags->m_bAnnotations)
        ReadProductMarkups(definition);
    Trace("Before Freeing Prodcut Definition Data\n");
    TfuApi.TfuFreeProductDefinitionItems(&items);
    Trace("Freed Prodcut Definition Data\n");
    progress.reset();
    return 0;
}

void TTFTools::TraverseItem(TfuEntity item)
{
    if (TfuApi.TfuIsKindOf(item, KE_GEOMETRIC_SET))
        TraverseGeometricSet(item);
    else
        TraverseRepItem(item);
}

// List 3 goes through TraverseItem because its entries can themselves be sets, so the recursion is
// as deep as the nesting. The entries of lists 2, 1 and 0 are converted directly, in that order.
int TTFTools::TraverseGeometricSet(TfuEntity set)
{
    Trace("Traversing Geometric Set\n");
    auto data = TfuRecord<TfuGeometricSetData>();
    if (TfuApi.TfuGetGeometricSetData(set, &data) != 0)
        return -1;
    for (uint32_t i = 0; i < data.counts[3]; ++i)
        TraverseItem(data.lists[3][i]);
    for (int list = 2; list >= 0; --list)
        for (uint32_t i = 0; i < data.counts[list]; ++i)
            TraverseRepItem(data.lists[list][i]);
    TfuApi.TfuFreeGeometricSetData(&data);
    Trace("After Traversing Geometric Set\n");
    return 0;
}

// Hands a newly created object to the active collection and completes it there. Pass true for
// placeAtWorking only if the geometry is still in working coordinates, as breps are. Lines and
// circles have already been through the working transform and pass false; true would overwrite the
// placement a circle has just been given.
void TTFTools::Finish(Blob& object, const CString& name, COLORREF color, int layer, bool shown, bool placeAtWorking)
{
    CTDoc* document = GetCurrentDoc();
    object.SetName(name);
    object.GetColor().SetColorRef(color);
    object.SetSourceIndex(WORD(cadSourceIndex));
    document->GetDatabase().GetActiveCollection()->GetBlobs().Add(&object);
    if (placeAtWorking) {
        Transform working;
        document->FromWorkingTransform(Transform(), working);
        object.SetTransform(working);
    }
    object.UpdateGeometry();
    AssignLayer(layer, object);
    object.SetVisible(shown, true);
}

// Returns 0 when the item was converted or its kind is switched off, and -1 when it could not be
// read or there is no document or active collection. The order of the tests matters: planes are
// tried before general bodies, and faceted kinds after them.
int TTFTools::TraverseRepItem(TfuEntity item)
{
    CTDoc* document = GetCurrentDoc();
    if (!document || !document->GetDatabase().GetActiveCollection())
        return -1;
    const char* rawName = nullptr;
    CString name = TfuApi.TfuGetName(item, &rawName) == 0 && rawName ? rawName : "";
    // An item with exactly this name takes the part number that TraverseModelFile found.
    if (name == "MechanicalTool.1" && hasPartNumber)
        name = partNumber;
    const COLORREF color = ColorOf(item);
    bool shown = true;
    // Stays -1 if the entity data cannot be read, which AssignLayer takes as layer 0.
    int layer = -1;
    auto entityData = TfuRecord<TfuEntityData>();
    if (TfuApi.TfuGetEntityData(item, &entityData) == 0) {
        shown = entityData.shown != 0;
        layer = entityData.layer;
    }

    if (TfuApi.TfuIsKindOf(item, KE_POINT)) {
        Trace("Traversing RepItem Doing Point\n");
        if (!flags->m_bPoints)
            return 0;
        double xyz[3];
        if (TfuApi.TfuGetPointData(item, xyz) != 0)
            return -1;
        Vector world;
        document->FromWorking(ToVector(xyz) * scale, world);
        CollectionBlobs& blobs = document->GetDatabase().GetActiveCollection()->GetBlobs();
        // Points do not become objects of their own but targets in one group, found by name or
        // created. The layer is therefore assigned to the whole group, while visibility is set on
        // the single target.
        auto* group = static_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(flags->m_strGroupName, true)));
        const TargetIndex added = group->AddTarget(world, name, 0.0);
        AssignLayer(layer, *group);
        group->GetTargets().GetTarget(added)->SetShown(shown);
        return 0;
    }
    if (TfuApi.TfuIsKindOf(item, KE_CURVE)) {
        Trace("Traversing RepItem Doing Curve\n");
        TfuEntity geometry = 0;
        int32_t kind = 0;
        if (TfuApi.TfuGetCurveGeometry(item, &geometry) != 0 || TfuApi.TfuGetKind(geometry, &kind) != 0)
            return -1;
        if (kind == KG_LINE) {
            if (!flags->m_bLines)
                return 0;
            auto data = TfuRecord<TfuLineData>();
            if (TfuApi.TfuGetLineData(geometry, &data) != 0)
                return -1;
            Transform placement;
            MakePlacement(data.placement, placement);
            Vector x, y, z;
            placement.GetAxes(x, y, z);
            x.Normalize();
            const Vector origin = placement.GetTranslation();
            auto* line = new Line;
            line->SetFromPoints(origin + x * (data.startParameter * 1000 * scale),
                                origin + x * (data.endParameter * 1000 * scale));
            Finish(*line, name, color, layer, shown, false);
            return 0;
        }
        if (kind == KG_CIRCLE) {
            Trace("Traversing RepItem Doing Circle\n");
            if (!flags->m_bCircles)
                return 0;
            auto data = TfuRecord<TfuCircleData>();
            if (TfuApi.TfuGetCircleData(geometry, &data) != 0)
                return -1;
            if (data.firstRadius != data.secondRadius)
                return -1; // ellipses are not imported
            Transform placement;
            MakePlacement(data.placement, placement);
            // Angles in radians after the factor and offset, as cos and sin below need them.
            const double a0 = data.startParameter * data.angleFactor + data.angleOffset;
            const double a1 = data.endParameter * data.angleFactor + data.angleOffset;
            Vector x, y, z;
            placement.GetAxes(x, y, z);
            // Turns x and y about z until x points at the start of the arc, so the circle needs
            // only a sweep. An arc from 30 to 120 degrees gets axes turned by 30 degrees and a
            // sweep of 90.
            placement.SetAxes(x * std::cos(a0) + y * std::sin(a0), y * std::cos(a0) - x * std::sin(a0), z);
            auto* circle = new Circle;
            circle->m_radius = data.firstRadius * scale * data.radiusFactor;
            circle->m_sweep = (a1 - a0) * 180.0 / M_PI;
            circle->SetTransform(placement);
            Finish(*circle, name, color, layer, shown, false);
            return 0;
        }
        // Lines and circles have returned by now, so this flag governs the remaining curve kinds
        // only.
        if (!flags->m_bCurves)
            return 0;
        auto parameters = TfuRecord<TfuCurveAsNurbsParameters>();
        parameters.tolerance = 0.001 * scale;
        auto nurbs = TfuRecord<TfuNurbsCurveData>();
        if (TfuApi.TfuGetCurveAsNurbs(geometry, &parameters, &nurbs) != 0)
            return -1;
        IwContext context; // the curve is made in a kernel context of its own
        IwNurbsCurveData record;
        std::unique_ptr<IwBSplineCurve> curve;
        // The curve stays in model units here; the scale is applied later, to the two ends of a
        // straight curve or to the whole spline.
        if (MakeNurbsCurve(nurbs, 3, 1.0, context, record) == 0)
            curve = IwCreateBSplineCurve(record);
        // Freed whether or not a curve was made, and only after the kernel curve has been built
        // from the record. An item without a curve is passed over with 0.
        TfuApi.TfuFreeNurbsCurveData(&nurbs);
        if (!curve)
            return 0;
        // A straight curve becomes a line between its ends.
        IwVector3d first, last;
        if (curve->IsLine(15, 1e-6 * document->InchesToUnitsFactor(), first, last)) {
            Vector start, end;
            // The ends are taken to world coordinates here, which is why Finish is told not to
            // place the line again.
            document->FromWorking(Vector(first.x, first.y, first.z) * scale, start);
            document->FromWorking(Vector(last.x, last.y, last.z) * scale, end);
            auto* line = new Line;
            line->SetFromPoints(start, end);
            Finish(*line, name, color, layer, shown, false);
            return 0;
        }
        auto* spline = new BSCurve;
        spline->SetName(name);
        spline->GetColor().SetColorRef(color);
        spline->SetCurve(curve.release());
        spline->SetSourceIndex(WORD(cadSourceIndex));
        document->GetDatabase().GetActiveCollection()->GetBlobs().Add(spline);
        // The steps follow those of Finish, but the spline is also scaled once its transform is
        // set.
        Transform working;
        document->FromWorkingTransform(Transform(), working);
        spline->SetTransform(working);
        spline->Scale(scale);
        AssignLayer(layer, *spline);
        spline->SetVisible(shown, true);
        return 0;
    }
    if (TfuApi.TfuIsKindOf(item, KE_COORDINATE_SYSTEM)) {
        Trace("Traversing RepItem Doing Frame\n");
        if (!flags->m_bFrames)
            return 0;
        auto data = TfuRecord<TfuCoordinateSystemData>();
        if (TfuApi.TfuGetCoordinateSystemData(item, &data) != 0)
            return -1;
        if (std::fabs(data.scale - 1.0) > 1000000.0)
            return -1;
        const Vector x = ToVector(data.xAxis), y = ToVector(data.yAxis);
        // The third axis is derived from the other two: x = (1,0,0) and y = (0,1,0) give z =
        // (0,0,1), or (0,0,-1) for a left-handed system.
        Vector z = x.Cross(y);
        if (data.leftHanded)
            z = -z;
        Transform local, world;
        local.SetAxes(x, y, z);
        // Only the origin is a length and takes the scale; the axes are directions.
        local.SetTranslation(ToVector(data.origin) * scale);
        document->FromWorkingTransform(local, world);
        BlobRef added;
        document->AddNamedFrame(added, world, name);
        // The document creates the frame and returns a reference, so the object is fetched back
        // for the remaining settings.
        auto* frame = dynamic_cast<Frame*>(document->GetDatabase().GetBlob(added));
        if (!frame)
            return -1;
        if (data.leftHanded) {
            frame->SetLeftHanded(true);
            // The frame was created before its handedness was known, so its geometry is updated
            // again.
            frame->UpdateGeometry();
        }
        frame->SetSourceIndex(WORD(cadSourceIndex));
        AssignLayer(layer, *frame);
        frame->SetVisible(shown, true);
        return 0;
    }
    TfuEntity body = 0;
    if (TfuApi.TfuIsKindOf(item, KE_PLANE)) {
        Trace("Traversing RepItem Doing Plane\n");
        if (!flags->m_bPlanes)
            return 0;
        if (TfuApi.TfuGetBody(item, &body) == 0) {
            uint32_t status = 0;
            if (TfuApi.TfuCheckBody(body, &status) != 0)
                return -1;
            Plane* plane = nullptr;
            // A body that cannot be made into a plane falls through to the general body branch,
            // where the surfaces flag decides whether it is imported.
            if (MakePlaneFromBody(body, plane) == 0) {
                Finish(*plane, name, color, layer, shown, false);
                return 0;
            }
        }
    }
    if (TfuApi.TfuGetBody(item, &body) == 0) {
        Trace("Traversing RepItem Doing Brep\n");
        if (!flags->m_bSurfaces)
            return 0;
        Trace("Treating Brep\n");
        Trace("Begin Treat Brep\n");
        // If TreatBrep fails, the pointer deletes whatever it holds on return; on success the
        // surface takes the brep over.
        std::unique_ptr<IwBrep> brep;
        if (TreatBrep(body, TfuApi.TfuIsKindOf(item, KE_UNTRIMMED_SURFACE) != 0, brep) != 0)
            return -1;
        Trace("End Treat Brep\n");
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        Finish(*surface, name, color, layer, shown, true);
        Trace("Done Treating Brep\n");
        return 0;
    }
    // Reached only by items for which TfuGetBody gave no body.
    if (TfuApi.TfuIsKindOf(item, KE_FACETED_SOLID_BREP) || TfuApi.TfuIsKindOf(item, KE_FACETED_CSG_SOLID) ||
        TfuApi.TfuIsKindOf(item, KE_FACETED_SURFACE)) {
        Trace("Traversing RepItem Doing PolySurf\n");
        if (!flags->m_bSurfaces)
            return 0;
        return MakePolySurf(item, name, color, layer, shown);
    }
    int32_t kind = 0;
    if (TfuApi.TfuGetKind(item, &kind) != 0)
        return -1;
    CString message;
    message.Format(BKWLang.Get("Entity Type %d not processed").GetString(), kind);
    Warn(message);
    return -1;
}

// Takes a placement from model to world coordinates. The origin is a position and is scaled and
// moved; the axes are directions and are only rotated. The third axis is x cross y, so the result
// is right-handed. Needs a current document.
void TTFTools::MakePlacement(const TfuPlacement& placement, Transform& transform) const
{
    CTDoc* document = GetCurrentDoc();
    Vector origin, x, y;
    document->FromWorking(ToVector(placement.origin) * scale, origin);
    document->FromWorkingRot(ToVector(placement.xAxis), x);
    document->FromWorkingRot(ToVector(placement.yAxis), y);
    transform.SetIdentity();
    transform.SetAxes(x, y, x.Cross(y));
    transform.SetTranslation(origin);
}

// A negative number means that no layer is known and selects layer 0. Otherwise the layer manager
// finds or creates the layer with that number, and what it returns, not the number itself, is
// stored in the object.
void TTFTools::AssignLayer(int layerNumber, Blob& object)
{
    if (layerNumber < 0) {
        object.GetLayerData().AddLayer(0, true);
        return;
    }
    const int layer = GetCurrentDoc()->GetLayerManager().GetOrAddLayerByNumber(layerNumber);
    object.GetLayerData().AddLayer(DWORD(layer), true);
}

// ---- progress bridge ----

BKWProgress* TTFProgressBridge::attachedProgress = nullptr;
// The callbacks are plain functions without an object to refer to, so their state is static. Only
// one bridge can therefore be in use at a time.
int32_t TTFProgressBridge::phaseTotal = 0;
int32_t TTFProgressBridge::translatorState = 0;

// The display is borrowed, not owned, and must live as long as the bridge.
TTFProgressBridge::TTFProgressBridge(BKWProgress* display)
{
    attachedProgress = display;
    phaseTotal = 0;
    translatorState = 0;
}

TTFProgressBridge::~TTFProgressBridge()
{
    // Callbacks that arrive after this find no display and do nothing visible.
    attachedProgress = nullptr;
    phaseTotal = 0;
    translatorState = 0;
}

// Mode 1 keeps the display still until a later begin brings another mode. While no range has been
// stored the total shown is 100, so the first phase starts at 0 of 100.
void TranslatorProgressBegin(int32_t mode)
{
    TTFProgressBridge::translatorState = mode;
    if (mode != 1 && TTFProgressBridge::attachedProgress)
        TTFProgressBridge::attachedProgress->Update(
            0, TTFProgressBridge::phaseTotal ? TTFProgressBridge::phaseTotal : 100);
}

void TranslatorProgressRange(int32_t n)
{
    // Only stores the total; the display shows it at the next step or begin.
    if (TTFProgressBridge::translatorState != 1 && TTFProgressBridge::attachedProgress)
        TTFProgressBridge::phaseTotal = n;
}

void TranslatorProgressStep(int32_t i)
{
    // Measured against the last stored range, so the translator's range call has to come before
    // its steps.
    if (TTFProgressBridge::translatorState != 1 && TTFProgressBridge::attachedProgress)
        TTFProgressBridge::attachedProgress->Update(i, TTFProgressBridge::phaseTotal);
}

// Nothing to undo: the stored range and the display stay until the next phase or the end of the
// bridge.
void TranslatorProgressEnd() {}
