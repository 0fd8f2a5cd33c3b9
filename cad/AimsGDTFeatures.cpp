// The GD&T features of one TDF plan operation: reported, and made into datums and GD&T checks
// through the GD&T annotation tool bar's pickers, as a face pick of the operator's would.
#include "cad/AimsLibrary.h"
#include "cad/AimsWrapper.h"
#include "document/CTDoc.h"
#include "document/JobWindowObserver.h"
#include "document/database/CollectionArray.h"
#include "gdt/Annotation.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/DatumBucket.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTBetweenChecks.h"
#include "gdt/GDTCheckConcentricity.h"
#include "gdt/GDTCheckStraightness.h"
#include "gdt/GDTCheckSurfaceProfile.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePosition.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTOrientationChecks.h"
#include "gdt/GDTSizeChecks.h"
#include "gdt/MCM.h"
#include "gdt/ProjectedZone.h"
#include "gdt/Zone.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ObArrayHelper.h"
#include "res/resource.h"

namespace
{
// The main frame's GD&T annotation tool bar; null while there is none.
DGDTAnnotationTools* AnnotationToolBar()
{
    // The first registered window that has the tool bar wins.
    for (JobWindowObserver* window : JobWindowObserver::GetRegistered())
        if (DGDTAnnotationTools* tools = window->GetGDTAnnotationTools())
            return tools;
    return nullptr;
}

// What one tolerance requirement gives its check.
struct Requirement {
    Zone zone;
    ProjectedZone projected;
    MCM material;
    double value = 0.0;
    // Counts the datum features found for the primary, secondary and tertiary reference. Only the
    // composite checks use it, to set their lower tier's flags.
    int found[3] = {0, 0, 0};
};

// The check a feature control frame makes: by characteristic and number of requirements.
std::unique_ptr<GDTCheckBase> MakeCheck(int characteristic, int requirements)
{
    // A null result is normal: the frame is still reported in full but makes no check. That
    // happens for a characteristic not listed here, and for zero or more than two requirements.
    if (requirements == 1)
        switch (characteristic) {
        case 1: return std::make_unique<GDTCheckStraightness>();
        case 2: return std::make_unique<GDTCheckFlatness>();
        case 3: return std::make_unique<GDTCheckCircularity>();
        case 4: return std::make_unique<GDTCheckCylindricity>();
        case 6: return std::make_unique<GDTCheckSurfaceProfile>();
        case 7: return std::make_unique<GDTCheckAngularity>();
        case 8: return std::make_unique<GDTCheckPerpendicularity>();
        case 9: return std::make_unique<GDTCheckParallelism>();
        case 10: return std::make_unique<GDTCheckTruePosition>();
        case 11: return std::make_unique<GDTCheckConcentricity>();
        default: return nullptr;
        }
    // Two requirements mean a composite, which exists only for characteristics 6 and 10.
    // Characteristic 7 with two requirements, for instance, gives null.
    if (requirements == 2) {
        if (characteristic == 6)
            return std::make_unique<GDTCheckSurfaceProfileComposite>();
        if (characteristic == 10)
            return std::make_unique<GDTCheckTruePositionComposite>();
    }
    return nullptr;
}

// A template because the callers have already cast to the concrete check; a type used here must
// offer all four accessors. Zone and material pass on only their kind, while the projected zone is
// copied whole.
template <class Check> void SetZoneProjectedMaterial(Check& check, const Requirement& r)
{
    check.SetTolerance(r.value);
    check.GetZone().SetKind(r.zone.GetKind());
    check.GetProjectedZone() = r.projected;
    check.GetMaterialModifier().SetKind(r.material.GetKind());
}

// What the requirement sets into the check (the second requirement of a composite: its lower tier).
void Apply(GDTCheckBase& check, int index, const Requirement& r)
{
    // The composites are tested before the single checks, so the plain position and profile
    // branches cannot take one, however the classes are related.
    if (auto* composite = dynamic_cast<GDTCheckTruePositionComposite*>(&check)) {
        // MakeCheck builds a composite only for exactly two requirements, so index 0 is the upper
        // tier and the only other index is 1.
        if (index == 0) {
            SetZoneProjectedMaterial(*composite, r);
        } else {
            composite->SetLowerTierTolerance(r.value);
            composite->GetLowerTierMaterialModifier().SetKind(r.material.GetKind());
            // The lower tier stores no datums of its own here, only whether it names any at each
            // level: found counts of 1, 2 and 0 become flags 1, 1 and 0.
            for (int level = 0; level < 3; ++level)
                composite->m_datumFlags[level] = r.found[level] > 0 ? 1 : 0;
        }
    } else if (auto* profiles = dynamic_cast<GDTCheckSurfaceProfileComposite*>(&check)) {
        // For a profile the upper tier takes the value alone; zone shape, projection and material
        // condition in the requirement are reported but not applied.
        if (index == 0) {
            profiles->SetTolerance(r.value);
        } else {
            profiles->SetLowerTierTolerance(r.value);
            for (int level = 0; level < 3; ++level)
                profiles->m_datumFlags[level] = r.found[level] > 0 ? 1 : 0;
        }
    } else if (auto* position = dynamic_cast<GDTCheckTruePosition*>(&check)) {
        SetZoneProjectedMaterial(*position, r);
    } else if (auto* angularity = dynamic_cast<GDTCheckAngularity*>(&check)) {
        SetZoneProjectedMaterial(*angularity, r);
    } else if (auto* perpendicularity = dynamic_cast<GDTCheckPerpendicularity*>(&check)) {
        SetZoneProjectedMaterial(*perpendicularity, r);
    } else if (auto* parallelism = dynamic_cast<GDTCheckParallelism*>(&check)) {
        SetZoneProjectedMaterial(*parallelism, r);
    } else if (auto* straightness = dynamic_cast<GDTCheckStraightness*>(&check)) {
        // Straightness takes a zone and a material condition but no projected zone, so it cannot
        // share the helper above.
        straightness->SetTolerance(r.value);
        straightness->GetZone().SetKind(r.zone.GetKind());
        straightness->GetMaterialModifier().SetKind(r.material.GetKind());
    } else if (auto* concentricity = dynamic_cast<GDTCheckConcentricity*>(&check)) {
        // Here only the value and the material condition are carried over.
        concentricity->SetTolerance(r.value);
        concentricity->GetMaterialModifier().SetKind(r.material.GetKind());
    } else if (auto* flatness = dynamic_cast<GDTCheckFlatness*>(&check)) {
        // The form checks from here on, and the single surface profile, take nothing but the
        // tolerance value.
        flatness->SetTolerance(r.value);
    } else if (auto* circularity = dynamic_cast<GDTCheckCircularity*>(&check)) {
        circularity->SetTolerance(r.value);
    } else if (auto* cylindricity = dynamic_cast<GDTCheckCylindricity*>(&check)) {
        cylindricity->SetTolerance(r.value);
    } else if (auto* profile = dynamic_cast<GDTCheckSurfaceProfile*>(&check)) {
        profile->SetTolerance(r.value);
    }
}

// The material condition of a library modifier: 0 maximum, 1 least, 2 regardless of size.
int MaterialKind(int modifier, int otherwise)
{
    // The kinds are 1, 2 and 4, not consecutive numbers. An unknown modifier returns the second
    // argument, and callers pass the current kind, so modifier 0 followed by an unknown one leaves
    // kind 1.
    return modifier == 0 ? 1 : modifier == 1 ? 2 : modifier == 2 ? 4 : otherwise;
}
} // namespace

void AimsWrapper::CountWith(int level, const char* word, int count, const char* noun)
{
    CString line;
    // Word and noun are translated separately and joined around the number, as in "associated with
    // 2 measurement features". The temporary strings live until Format returns, so passing their
    // buffers is valid.
    line.Format("%s%s %d %s", (level > 0 ? Indent(level) : CString()).GetString(), BKWLang.Get(word).GetString(),
                count, BKWLang.Get(noun).GetString());
    m_report.Add(line);
}

// Makes an annotation by filling a tool bar picker with faces. With a check it uses the check
// picker and hands the check over; with null it makes a datum. The result is null when there is no
// tool bar, and the check is then destroyed.
Annotation* AimsWrapper::PickFacesWithToolBar(const CDWordArray& ids, const Vector& pick,
                                              std::unique_ptr<FeatureCheckBase> check)
{
    DGDTAnnotationTools* tools = AnnotationToolBar();
    if (!tools)
        return nullptr;
    std::vector<CadFace> faces;
    CWordArray swapped;
    m_doc.FindFacesByIds(ids, faces, swapped);
    // The picker is chosen while check still holds its object, since the pointer is empty once it
    // has been moved below. The reference stays good for the final Clear.
    GDTFeatureSelectionHandler& picker =
        check ? static_cast<GDTFeatureSelectionHandler&>(tools->GetCheckPicker()) : tools->GetDatumPicker();
    // Picks left over from earlier use would otherwise become part of this annotation.
    picker.Clear();
    for (const CadFace& face : faces) {
        // Faces and pick points are added in pairs, so both lists have the same length. Every face
        // gets the same pick point.
        picker.m_faces.faces.push_back(face);
        picker.m_pickPoints.Add(pick);
    }
    // No editor opens for the import's picks.
    const UINT showsEditor = tools->IsDlgButtonChecked(int(IDC_GDTT_SHOW_PROP_EDITOR));
    tools->CheckDlgButton(int(IDC_GDTT_SHOW_PROP_EDITOR), 0);
    if (check) {
        // The check has to be pending before the picker is told to attach to it.
        tools->SetPendingCheck(std::move(check));
        tools->GetCheckPicker().AttachToCheck();
    } else {
        tools->GetDatumPicker().CreateDatum();
    }
    // Restored only after the annotation has been made, because the button must stay off during
    // the pick.
    tools->CheckDlgButton(int(IDC_GDTT_SHOW_PROP_EDITOR), showsEditor);
    // Cleared again so that the import's faces are not still selected when the operator next uses
    // the tool.
    picker.Clear();

    Annotation* created = tools->GetLastCreatedAnnotation();
    // Remembered for DeclutterAnnotations, which moves the labels apart later.
    if (created)
        m_annotations.push_back(created);
    return created;
}

// For each feature this gathers the face ids of all its measurement features into one list, then
// passes that list to the builder for its kind. The builders use the ids to pick faces in the job.
void AimsWrapper::BuildGDTFeatures(AIMSMeasurementOperation& operation)
{
    const int count = SafeCount(operation.getNumGDTFeatures(), "GD&T features");
    if (count <= 0)
        return;
    Line(1, "=== " + BKWLang.Get("GD&T FEATURES") + " ===");
    for (int k = 0; k < count; ++k) {
        Label(2, "GD&T Feature", k);
        AIMSGDTFeature* feature = operation.getGDTFeatureFromList(k);
        if (!feature) {
            Message(3, "GD&T Feature is NULL");
            continue;
        }
        const CString name = feature->getGDTFeatureName() ? CString(feature->getGDTFeatureName()) : CString();
        const int kind = feature->getFeatureType();
        Label(3, "GD&T Feature Name", name);
        Label(3, "GD&T Feature Type", GDTFeatureKindText(kind));
        const int listed = SafeCount(feature->getNumFeatures(), "measurement features");
        CountWith(3, "associated with", listed, "measurement features");
        // One list serves the whole GD&T feature, so faces from several measurement features end
        // up in the same annotation.
        CDWordArray ids;
        for (int m = 0; m < listed; ++m) {
            Label(3, "Associated Measurement Feature", m);
            AIMSMeasurementFeature* measured = feature->getFeatureFromList(m);
            if (!measured) {
                Message(4, "Associated Measurement Feature is NULL");
                continue;
            }
            Label(4, "Associated Measurement Feature Name",
                  measured->getFeatureName() ? CString(measured->getFeatureName()) : CString());
            Label(4, "Associated Measurement Feature Type", FeatureTypeText(measured->getFeatureType()));
            char* profile = nullptr;
            if (measured->getMeasDeviceProfile(&profile) == 0 && profile)
                Label(4, "Meas Profile Name", CString(profile));
            const int geometryCount = SafeCount(measured->getNumGeometry(), "geometry objs");
            for (int g = 0; g < geometryCount; ++g) {
                const AIMSCadPrimitive* geometry = measured->getGeometryFromList(g);
                if (!geometry)
                    continue;
                const int type = geometry->getPrimType();
                BlobRef tube;
                // Only faces, holes and cylinders contribute ids. Points and other primitives are
                // passed over, so a feature made of points alone leaves the list empty.
                if (type == AIMS_PRIM_TRIM_SURF) {
                    const auto* face = dynamic_cast<const AIMSCadFace*>(geometry);
                    if (const CDWordArray* found = face ? LookupFaceIds(face) : nullptr)
                        ids.Append(*found);
                } else if ((type == AIMS_PRIM_HOLE && dynamic_cast<const AIMSCadHoleACR*>(geometry) &&
                            LookupHole(static_cast<const AIMSCadHoleACR*>(geometry), tube)) ||
                           (type == AIMS_PRIM_CYLINDER && dynamic_cast<const AIMSCadCylinder*>(geometry) &&
                            LookupCylinder(static_cast<const AIMSCadCylinder*>(geometry), tube))) {
                    // A hole or cylinder has no face ids of its own in the plan. They are read
                    // from the job surface that the lookup returned.
                    const CollectionArray& job = m_doc.GetDatabase();
                    // The reference is checked before it is resolved, and a blob of another class
                    // gives null, so such a tube adds no faces.
                    const auto* surface = job.IsValidBlobRef(tube) ? dynamic_cast<TrimmedSurf*>(job.GetBlob(tube))
                                                                   : nullptr;
                    if (surface) {
                        CDWordArray faces;
                        surface->GetFaceIds(faces);
                        ids.Append(faces);
                    }
                }
            }
        }
        // The kind selects the builder, and the cast confirms that the object really is of that
        // class. Where the two disagree, or the kind is another one, the feature is only reported.
        if (kind == AIMS_GDT_DATUM) {
            if (auto* datum = dynamic_cast<AIMSGDTDatumFeature*>(feature))
                BuildDatum(*datum, name, ids);
        } else if (kind == AIMS_GDT_TOLERANCE) {
            if (auto* tolerance = dynamic_cast<AIMSGDTToleranceFeature*>(feature))
                BuildTolerance(*tolerance, name, ids);
        } else if (kind == AIMS_GDT_DIMENSION) {
            if (auto* dimension = dynamic_cast<AIMSGDTDimensionFeature*>(feature))
                BuildDimension(*dimension, name, ids);
        }
        // Read after the builder has run, so the comment follows the feature's own details in the
        // report.
        char* comment = nullptr;
        if (feature->getGDTFeatureComment(&comment) == 0 && comment)
            Label(3, "GD&T Feature Comment", CString(comment));
    }
}

// Makes one annotation for each target that begins with a point, then one for the datum itself.
// All of them pick the same faces and differ in pick point and text.
void AimsWrapper::BuildDatum(AIMSGDTDatumFeature& datum, const CString& name, const CDWordArray& ids)
{
    // A missing label becomes the text "NULL", which then also appears in the annotations, not
    // just in the report.
    const CString label = datum.getDatumLabel() ? CString(datum.getDatumLabel()) : CString("NULL");
    Label(3, "GD&T Datum Label", label);
    Label(3, "GD&T Datum Type", DatumTypeText(datum.getDatumType()));
    const int targets = SafeCount(datum.getNumTargets(), "targets");
    if (targets > 0)
        Count(3, targets, "targets");
    for (int t = 0; t < targets; ++t) {
        Label(3, "Target", t);
        const AIMSGDTDatumTarget* target = datum.getTargetFromList(t);
        if (!target) {
            Message(4, "Target is NULL");
            continue;
        }
        const int index = target->getTargetIndex();
        Label(4, "Target Index", index);
        const int geometryCount = SafeCount(target->getNumGeometry(), "geometry objects");
        if (geometryCount > 0)
            Count(4, geometryCount, "geometry objects");
        for (int g = 0; g < geometryCount; ++g) {
            Label(4, "Geometry Object", g);
            const AIMSCadPrimitive* geometry = target->getGeometryFromList(g);
            if (!geometry) {
                Message(5, "Geometry Object is NULL");
                continue;
            }
            const int type = geometry->getPrimType();
            Label(5, "Primitive Type", PrimitiveTypeText(type));
            if (type == AIMS_PRIM_TRIM_SURF) {
                const auto* face = dynamic_cast<const AIMSCadFace*>(geometry);
                if (const CDWordArray* found = face ? LookupFaceIds(face) : nullptr) {
                    CString identifier;
                    ObArrayHelper::FormIdentifier(*found, identifier);
                    Label(5, "Face IDs", identifier);
                } else {
                    Message(5, "Unable to locate associated Face IDs");
                }
            } else if (type == AIMS_PRIM_POINT && g == 0) {
                // A point makes a target annotation only as the first geometry of its target.
                // Later points, and faces in any position, are just reported.
                const auto* point = dynamic_cast<const AIMSCadPoint*>(geometry);
                if (!point)
                    continue;
                double x = 0.0, y = 0.0, z = 0.0;
                point->getPoint(x, y, z);
                // The null check selects the datum picker. The pick point is the target's own
                // position in job units, so the symbol belongs to that spot and not to the middle
                // of the faces.
                if (auto* made = dynamic_cast<AnnotateDatum*>(
                        PickFacesWithToolBar(ids, Vector(x, y, z) * m_unitFactor, nullptr))) {
                    CString annotationName;
                    // The index is the one the plan gives, not the loop counter: label A with
                    // index 2 is named "Datum A Target 2", in the operator's language.
                    annotationName.Format("%s %s %s %d", BKWLang.Get("Datum").GetString(), label.GetString(),
                                          BKWLang.Get("Target").GetString(), index);
                    made->SetAnnotationName(annotationName);
                    made->UpdateTreeLabel();
                    made->m_isTarget = 1;
                    // A target carries its text in the lower half, for example "A2", and its upper
                    // half is emptied. The datum symbol made at the end puts its label in the
                    // upper text instead.
                    made->m_lowerText.Format("%s%d", label.GetString(), index);
                    made->m_upperText.Empty();
                    made->m_measurementProfileName.Empty();
                }
            }
        }
    }
    // This runs whether or not there were targets, so a datum with two point targets can give
    // three annotations.
    if (Annotation* made = PickFacesWithToolBar(ids, FacePickPoint(ids, false), nullptr)) {
        made->SetAnnotationName(name);
        made->UpdateTreeLabel();
        // The name and tree label apply to whatever annotation came back, but the upper text
        // exists only on a datum symbol.
        if (auto* symbol = dynamic_cast<AnnotateDatum*>(made))
            symbol->m_upperText = label;
        made->m_measurementProfileName.Empty();
    }
}

// Each feature control frame is handled on its own: choose a check, fill it from the requirements
// while reporting them, then place it on the feature's faces. The report is written even where no
// check can be made.
void AimsWrapper::BuildTolerance(AIMSGDTToleranceFeature& tolerance, const CString& name, const CDWordArray& ids)
{
    Label(3, "Feature Type", ToleranceFeatureTypeText(tolerance.getGDTFeatureType()));
    Label(3, "Notation", tolerance.getNotation() ? CString(tolerance.getNotation()) : CString("NULL"));
    const int frames = SafeCount(tolerance.getNumControlFrames(), "feature control frames");
    if (frames > 0)
        Count(3, frames, "feature control frames");
    static const char* const levels[3] = {"PRIMARY", "SECONDARY", "TERTIARY"};
    for (int f = 0; f < frames; ++f) {
        Label(3, "Feature Control Frame", f);
        const AIMSFeatureControlFrame* frame = tolerance.getControlFrameFromList(f);
        if (!frame) {
            Message(4, "Feature Control Frame is NULL");
            continue;
        }
        const int characteristic = frame->getCharacteristic();
        Label(4, "Characteristic", CharacteristicText(characteristic));
        const int count = SafeCount(frame->getNumCFrameTolReq(), "Tolerance Reqmt Objs");
        // The check is chosen before the requirements are read, because their number decides
        // between a single and a composite check and the loop writes datums into it as it goes.
        std::unique_ptr<GDTCheckBase> check = MakeCheck(characteristic, count);
        if (count > 0)
            Count(4, count, "Tolerance Reqmt Objs");
        for (int r = 0; r < count; ++r) {
            Label(4, "Tolerance Reqmt Obj", r);
            const AIMSControlFrameTolReq* requirement = frame->getCFrameTolReqFromList(r);
            // A null requirement is skipped without closing the gap, so the one after it keeps
            // index 1 and still goes to the lower tier.
            if (!requirement) {
                Message(5, "Tolerance Reqmt Obj is NULL");
                continue;
            }
            // Declared inside the loop so that nothing carries over from the upper tier to the
            // lower one.
            Requirement values;
            const int shape = requirement->getZoneShape();
            Label(5, "Tol Zone Shape", ZoneShapeText(shape));
            // Translates the library's shape into the kind used by Zone: 0 becomes 2, 1 stays 1, 2
            // becomes 4, and anything else becomes 0.
            values.zone.SetKind(shape == 0 ? 2 : shape == 1 ? 1 : shape == 2 ? 4 : 0);
            // Without a value object the tolerance stays 0, and the check is still made with it.
            if (const AIMSTolValue* value = requirement->getTolValue()) {
                values.value = value->getValue() * m_unitFactor;
                Label(5, "Tol Zone Value", values.value);
            } else {
                Message(5, "Tol Zone Value is NULL");
            }
            const int zoneModifiers = SafeCount(requirement->getNumTolModifiers(), "Tolerance Modifiers");
            if (zoneModifiers > 0)
                Count(5, zoneModifiers, "Tolerance Modifiers");
            for (int n = 0; n < zoneModifiers; ++n) {
                const int modifier = requirement->getTolModifiersFromList(n);
                Label(5, "Tolerance Modifier", n);
                Label(6, "Tolerance Modifier Type", ZoneModifierText(modifier));
                // Of the zone modifiers only number 3 changes the check; the rest appear in the
                // report alone.
                if (modifier == 3)
                    values.projected.Set(0.0);
            }
            const int materials = SafeCount(requirement->getNumMaterialModifiers(), "Material Modifiers");
            if (materials > 0)
                Count(5, materials, "Material Modifiers");
            for (int n = 0; n < materials; ++n) {
                const int modifier = requirement->getMaterialModifiersFromList(n);
                Label(5, "Material Modifier", n);
                Label(6, "Material Modifier Type", MaterialModifierText(modifier));
                // Modifiers are applied in order and the last recognized one wins, because each
                // call passes the current kind as the fallback.
                values.material.SetKind(MaterialKind(modifier, values.material.GetKind()));
            }
            const AIMSDatumRef* references[3] = {requirement->getPrimaryDatumRef(),
                                                 requirement->getSecondaryDatumRef(),
                                                 requirement->getTertiaryDatumRef()};
            // The index serves three things at once: the reference, its heading in the report and
            // the datum tier of the check, where 0 is primary.
            for (int level = 0; level < 3; ++level) {
                const AIMSDatumRef* reference = references[level];
                CString line;
                line.Format("%s%s %s %s", Indent(5).GetString(), BKWLang.Get(levels[level]).GetString(),
                            BKWLang.Get("Datums").GetString(), reference ? "" : BKWLang.Get("are NULL").GetString());
                m_report.Add(line);
                if (!reference)
                    continue;
                Label(6, "Datum Type", DatumTypeText(reference->getDatumType()));
                Label(6, "is Single Datum Ref", BKWLang.Get(reference->isSingleDatumRef() ? "TRUE" : "FALSE"));
                // One reference can name two datum features, as for a common datum A-B. Both go
                // into the same tier, and either may be null.
                const AIMSDatumFeatureRef* features[2] = {reference->getFirstDatumFeatRef(),
                                                          reference->getSecondDatumFeatRef()};
                static const char* const which[2] = {"FIRST", "SECOND"};
                for (int d = 0; d < 2; ++d) {
                    const AIMSDatumFeatureRef* featureRef = features[d];
                    line.Format("%s%s %s %s", Indent(6).GetString(), BKWLang.Get(which[d]).GetString(),
                                BKWLang.Get("Feature Ref").GetString(),
                                featureRef ? "" : BKWLang.Get("is NULL").GetString());
                    m_report.Add(line);
                    if (!featureRef)
                        continue;
                    const AIMSGDTDatumFeature* datum = featureRef->getGDTDatumFeature();
                    if (!datum) {
                        Message(7, "Datum Feature is NULL");
                        continue;
                    }
                    // Counted for each requirement and even when there is no check. A primary
                    // reference to A and B gives found[0] = 2.
                    ++values.found[level];
                    const CString label = datum->getDatumLabel() ? CString(datum->getDatumLabel()) : CString("NULL");
                    Label(7, "GD&T Datum Label", label);
                    DatumMaterialPairNoRef* pair = nullptr;
                    // The datums are taken from the first requirement only. Adding those of the
                    // second would list the same datums again; a composite records them as flags
                    // through Apply.
                    if (check && r == 0) {
                        pair = new DatumMaterialPairNoRef;
                        pair->SetName(label);
                        // The tier is handed the raw pointer and nothing here deletes the pair. It
                        // is kept only to set the modifiers just below.
                        check->GetDatums().GetTier(level).GetPairs().Add(pair);
                    }
                    Label(7, "GD&T Datum Type", DatumTypeText(datum->getDatumType()));
                    const int modifiers = SafeCount(featureRef->getNumModifiers(), "material modifiers");
                    if (modifiers > 0)
                        Count(7, modifiers, "material modifiers");
                    for (int n = 0; n < modifiers; ++n) {
                        const int modifier = featureRef->getModifiersFromList(n);
                        Label(7, "Material Modifier", n);
                        Label(8, "Material Modifier Type", MaterialModifierText(modifier));
                        // No pair exists for the second requirement or without a check, so the
                        // modifiers are then reported and not stored.
                        if (pair)
                            pair->GetModifier().SetKind(MaterialKind(modifier, pair->GetModifier().GetKind()));
                    }
                }
            }
            // Comes after the three datum levels because the composites read the found counts,
            // which are complete only now.
            if (check)
                Apply(*check, r, values);
        }
        if (check) {
            CString annotationName = name;
            // A single frame keeps the plain name. With several, the frame index is added from 0,
            // so "F1" with two frames gives "F1-0" and "F1-1"; a null frame leaves its number
            // unused.
            if (frames > 1) {
                CString suffix;
                suffix.Format("-%d", f);
                annotationName += suffix;
            }
            // The check is given away here and is empty afterwards. Its annotation is the only
            // handle left, and it is null when the tool bar made none.
            if (Annotation* made = PickFacesWithToolBar(ids, FacePickPoint(ids, false), std::move(check))) {
                made->SetAnnotationName(annotationName);
                made->UpdateTreeLabel();
                made->m_measurementProfileName.Empty();
            }
        }
    }
}

// Reports the limits in job units and, for three of the size tolerance types, turns them into a
// plus/minus dimension on the matching check.
void AimsWrapper::BuildDimension(AIMSGDTDimensionFeature& dimension, const CString& name, const CDWordArray& ids)
{
    const int type = dimension.getSizeTolType();
    Label(3, "Size Tolerance Type", SizeToleranceTypeText(type));
    // Angular values are scaled like lengths, as the plan gives them.
    const double nominal = dimension.getNominalValue() * m_unitFactor;
    const double upper = dimension.getUpperTol() * m_unitFactor;
    const double lower = dimension.getLowerTol() * m_unitFactor;
    Label(3, "Nominal Value", nominal);
    Label(3, "Feature Hi Tol", upper);
    Label(3, "Feature Lo Tol", lower);
    std::unique_ptr<GDTCheckBase> check;
    // Shared by the branches below. Each call allocates a new object and returns it raw, so the
    // result must go straight into SetDimension.
    auto limits = [&] {
        auto* plusMinus = new GDTDimensionPlusMinus;
        plusMinus->m_nominalValue = nominal;
        plusMinus->m_highVariance = upper;
        plusMinus->m_lowVariance = lower;
        return plusMinus;
    };
    // Types 1, 3 and 4 give a distance, a diameter and an angle check. The concrete type is needed
    // for SetDimension, so each is converted to the base pointer only afterwards.
    if (type == 1) {
        auto made = std::make_unique<GDTCheckDistanceBetween>();
        made->SetDimension(limits());
        check = std::move(made);
    } else if (type == 3) {
        auto made = std::make_unique<GDTCheckDiameter>();
        made->SetDimension(limits());
        check = std::move(made);
    } else if (type == 4) {
        auto made = std::make_unique<GDTCheckAngleBetween>();
        made->SetDimension(limits());
        check = std::move(made);
    }
    // Any other type has been reported by now and makes no annotation.
    if (!check)
        return;
    // As for tolerances, the pick point is the face point nearest the centroid, or the origin when
    // no surface can be searched.
    if (Annotation* made = PickFacesWithToolBar(ids, FacePickPoint(ids, false), std::move(check))) {
        made->SetAnnotationName(name);
        made->UpdateTreeLabel();
        // GD&T annotations are left without a measurement profile; the profile named in the plan
        // goes only to the checks made from plain measurement features.
        made->m_measurementProfileName.Empty();
    }
}
