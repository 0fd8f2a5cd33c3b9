// The feature check a composite feature control frame describes.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/GDTCheckConcentricity.h"
#include "gdt/GDTCheckStraightness.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTFeatureSurface.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTOrientationChecks.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "gdt/annotations/CheckValueText.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"

#include <memory>

namespace
{
template <class T> bool IsA(const Annotation& annotation) { return dynamic_cast<const T*>(&annotation) != nullptr; }

// The check class of the first row and the number of rows; null when the frame describes none.
std::unique_ptr<FeatureCheckBase> NewCheckFor(const Annotation& first, unsigned long rows)
{
    // The row count chooses between the plain and the composite check only for surface profile and
    // true position. Two rows give the composite, three or more give null, and CreateFeatureCheck
    // then fails with an empty message. The other characteristics ignore further rows.
    if (IsA<AnnotateSurfaceProfile>(first)) {
        if (rows == 1)
            return std::make_unique<GDTCheckSurfaceProfile>();
        return rows == 2 ? std::make_unique<GDTCheckSurfaceProfileComposite>() : nullptr;
    }
    if (IsA<AnnotateFlatness>(first))
        return std::make_unique<GDTCheckFlatness>();
    if (IsA<AnnotateParallelism>(first))
        return std::make_unique<GDTCheckParallelism>();
    if (IsA<AnnotatePerpendicularity>(first))
        return std::make_unique<GDTCheckPerpendicularity>();
    if (IsA<AnnotateAngularity>(first))
        return std::make_unique<GDTCheckAngularity>();
    if (IsA<AnnotateTruePos>(first)) {
        if (rows == 1)
            return std::make_unique<GDTCheckTruePosition>();
        return rows == 2 ? std::make_unique<GDTCheckTruePositionComposite>() : nullptr;
    }
    if (IsA<AnnotateCylindricity>(first))
        return std::make_unique<GDTCheckCylindricity>();
    if (IsA<AnnotateConcentricity>(first))
        return std::make_unique<GDTCheckConcentricity>();
    if (IsA<AnnotateCircularity>(first))
        return std::make_unique<GDTCheckCircularity>();
    if (IsA<AnnotateStraightness>(first))
        return std::make_unique<GDTCheckStraightness>();
    if (IsA<AnnotateBKWCheckPointsToObjects>(first))
        return std::make_unique<BKWCheckPointsToObjects>();
    if (IsA<AnnotateBKWCheckThickness>(first))
        return std::make_unique<BKWCheckThickness>();
    if (IsA<AnnotateBKWCheckHole>(first))
        return std::make_unique<BKWCheckHole>();
    // Line profile, symmetry and both runout rows end up here, as no branch above matches them.
    return nullptr;
}

// Tolerance, zone and modifier of the orientation and position checks.
template <class Check> void SetZonedValues(Check& check, const Annotation& first)
{
    // A template, since it relies only on the check having these members under the same names. The
    // modifier code is written straight into the check through the reference that
    // GetMaterialModifier returns.
    check.SetTolerance(first.m_toleranceValue);
    check.GetZone().SetKind(first.GetZoneType());
    first.GetModifierCode(check.GetMaterialModifier());
}

// Which datums the frame's lower row repeats from its upper row.
void SetLowerTierDatumFlags(const AnnotationGDTComposite& composite, int (&datumFlags)[3])
{
    bool flags[3];
    // With fewer than two rows the check's own flags stay untouched.
    if (composite.GetLowerTierDatumFlags(flags))
        for (int k = 0; k < 3; ++k)
            datumFlags[k] = flags[k] ? 1 : 0;
}

void SetValues(FeatureCheckBase& check, const AnnotationGDTComposite& composite)
{
    // Needs at least one row, which CreateFeatureCheck makes sure of before it gets here. The cast
    // chain below follows the class that NewCheckFor chose; a composite check is first caught as
    // its plain class, which fills the upper tier, and then cast again for the lower tier.
    const BKWObArray<Annotation>& rows = composite.GetChildren();
    const Annotation& first = rows[0];
    if (auto* profile = dynamic_cast<GDTCheckSurfaceProfile*>(&check)) {
        profile->SetTolerance(first.m_toleranceValue);
        if (const auto* child = dynamic_cast<const AnnotateSurfaceProfile*>(&first))
            profile->SetOuterTolerance(child->m_outerTolerance);
        if (auto* composed = dynamic_cast<GDTCheckSurfaceProfileComposite*>(profile)) {
            // Row 1 exists here, because NewCheckFor makes this class for exactly two rows.
            const Annotation& second = rows[1];
            composed->SetLowerTierTolerance(second.m_toleranceValue);
            if (const auto* child = dynamic_cast<const AnnotateSurfaceProfile*>(&second))
                composed->SetLowerTierOuterTolerance(child->m_outerTolerance);
            SetLowerTierDatumFlags(composite, composed->m_datumFlags);
        }
    } else if (auto* form = dynamic_cast<GDTCheckFlatness*>(&check)) {
        form->SetTolerance(first.m_toleranceValue);
    } else if (auto* cylindricity = dynamic_cast<GDTCheckCylindricity*>(&check)) {
        cylindricity->SetTolerance(first.m_toleranceValue);
    } else if (auto* circularity = dynamic_cast<GDTCheckCircularity*>(&check)) {
        circularity->SetTolerance(first.m_toleranceValue);
    } else if (auto* parallelism = dynamic_cast<GDTCheckParallelism*>(&check)) {
        SetZonedValues(*parallelism, first);
    } else if (auto* perpendicularity = dynamic_cast<GDTCheckPerpendicularity*>(&check)) {
        SetZonedValues(*perpendicularity, first);
    } else if (auto* angularity = dynamic_cast<GDTCheckAngularity*>(&check)) {
        SetZonedValues(*angularity, first);
    } else if (auto* position = dynamic_cast<GDTCheckTruePosition*>(&check)) {
        SetZonedValues(*position, first);
        if (auto* composed = dynamic_cast<GDTCheckTruePositionComposite*>(position)) {
            // As with the composite profile, this class implies exactly two rows. The lower tier
            // takes its own tolerance and modifier from row 1; the zone kind is set from row 0
            // alone.
            const Annotation& second = rows[1];
            composed->SetLowerTierTolerance(second.m_toleranceValue);
            SetLowerTierDatumFlags(composite, composed->m_datumFlags);
            second.GetModifierCode(composed->GetLowerTierMaterialModifier());
        }
    } else if (auto* concentricity = dynamic_cast<GDTCheckConcentricity*>(&check)) {
        // Concentricity and straightness take a material modifier but no zone kind, so
        // SetZonedValues does not serve them.
        concentricity->SetTolerance(first.m_toleranceValue);
        first.GetModifierCode(concentricity->GetMaterialModifier());
    } else if (auto* straightness = dynamic_cast<GDTCheckStraightness*>(&check)) {
        straightness->SetTolerance(first.m_toleranceValue);
        first.GetModifierCode(straightness->GetMaterialModifier());
    } else if (auto* hole = dynamic_cast<BKWCheckHole*>(&check)) {
        // The program's own checks take their values from the text of the rows instead of the
        // tolerance value. Each row of the matching kind is applied to the same check in row
        // order; rows of another kind are skipped.
        for (unsigned long i = 0; i < rows.GetSize(); ++i)
            if (IsA<AnnotateBKWCheckHole>(rows[i]))
                CheckValueText::ApplyHoleText(rows[i].m_valueText, *hole);
    } else if (auto* pointsToObjects = dynamic_cast<BKWCheckPointsToObjects*>(&check)) {
        for (unsigned long i = 0; i < rows.GetSize(); ++i)
            if (IsA<AnnotateBKWCheckPointsToObjects>(rows[i]))
                CheckValueText::ApplyPointsToObjectsText(rows[i].m_valueText, *pointsToObjects);
    } else if (auto* thickness = dynamic_cast<BKWCheckThickness*>(&check)) {
        for (unsigned long i = 0; i < rows.GetSize(); ++i)
            if (IsA<AnnotateBKWCheckThickness>(rows[i]))
                CheckValueText::ApplyThicknessText(rows[i].m_valueText, *thickness);
    }
}
} // namespace

// Works in a fixed order: gather features, choose the check, give it features or objects, hand it
// to its owner, then set datums, measured points and values. Until the hand-over a unique_ptr
// holds the check, so an early return frees it; after that a failure has to be undone by hand. In
// the property editor the check goes to m_editCheck, otherwise into the active collection.
bool AnnotationGDTComposite::CreateFeatureCheck(CString& message)
{
    // Reset first, so that a failed call leaves no pointer to a check from an earlier call.
    m_editCheck = nullptr;
    message.Empty();
    CTDoc* document = GetCurrentDoc();
    if (m_children.GetSize() == 0) {
        message = BKWLang.Get("no child annotations available");
        return false;
    }
    const Annotation& first = m_children[0];
    const bool surfaceProfile = IsA<AnnotateSurfaceProfile>(first);
    BKWObArray<GDTFeatureBase> working;
    // Faces are turned into features only when no objects are associated. A surface profile is
    // left out because it builds its single feature from the face ids further down.
    if (!surfaceProfile && m_associatedObjects.GetSize() == 0) {
        CreateFeaturesFromFaces(working);
        for (unsigned long i = 0; i < working.GetSize(); ++i)
            if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(working.GetAt(i)))
                cylinder->SetHole(int(m_holeFlag));
    }
    if (!m_inPropertyEditor) {
        // Outside the property editor a check needs something to measure: faces for a surface
        // profile, otherwise an associated object or a feature built above. In the editor a check
        // without features is let through.
        const bool noFeatures = surfaceProfile ? m_faceIds.GetSize() == 0
                                               : m_associatedObjects.GetSize() == 0 && working.GetSize() == 0;
        if (noFeatures) {
            message = BKWLang.Get("No features are associated with the annotation.");
            return false;
        }
    }
    std::unique_ptr<FeatureCheckBase> check = NewCheckFor(first, m_children.GetSize());
    // Neither case sets a message, so the caller gets false with an empty text.
    if (!check || !document)
        return false;
    check->GetAnnotationReference() = GetAnnotationRef();
    check->SetName(m_name);
    check->SetMeasurementProfileName(m_measurementProfileName);

    const bool pointsToObjects = dynamic_cast<BKWCheckPointsToObjects*>(check.get()) != nullptr;
    if (surfaceProfile) {
        auto surface = std::make_unique<GDTFeatureSurface>();
        surface->GetFaceIds().Copy(m_faceIds);
        const bool lowerTier = m_children.GetSize() == 2;
        // A two-row profile needs its analysis shape in every case, a one-row profile only outside
        // the property editor. The build is the last operand, so it is skipped for one row in the
        // editor. On failure both the feature and the check are freed by their unique_ptrs.
        if ((lowerTier || !m_inPropertyEditor) && !surface->BuildAnalysisShape(*document)) {
            message = BKWLang.Get("Unable to initialize surface analysis shape");
            return false;
        }
        check->GetFeatures().Add(surface.release());
    } else if (pointsToObjects) {
        for (unsigned long i = 0; i < m_associatedObjects.GetSize(); ++i)
            check->GetObjects().Add(m_associatedObjects[i]);
    } else {
        working.MoveAllTo(check->GetFeatures());
    }

    // Both branches below release the unique_ptr, so this plain pointer is what the remaining
    // steps work with.
    FeatureCheckBase* made = check.get();
    CollectionFeatureChecks* checks = nullptr;
    if (m_inPropertyEditor) {
        m_editCheck = check.release();
    } else {
        checks = &document->GetDatabase().GetActiveCollection()->GetFeatureChecks();
        // The check joins the collection before its datums are set, which is why a datum failure
        // has to take it out again.
        checks->Add(check.release());
        document->UpdateTree();
    }
    if (!made->SetDatumsFromAnnotation(first)) {
        // The check is detached from its holder before it is deleted, so neither the collection
        // nor m_editCheck is left pointing at freed memory. The tree is then updated again, since
        // it was already refreshed with the check in it.
        if (checks)
            checks->TakeOutAndRelink(made->GetIndex());
        else
            m_editCheck = nullptr;
        delete made;
        message = BKWLang.Get("Unable to setup one or more datums for the check");
        document->UpdateTree();
        return false;
    }
    if (pointsToObjects) {
        // The point groups among the objects; a point's reference names a point, not its group.
        CollectionArray& database = document->GetDatabase();
        for (unsigned long i = 0; i < m_associatedObjects.GetSize(); ++i) {
            const BlobRef& reference = m_associatedObjects[i];
            // The reference is validated before GetBlob is called with it.
            if (dynamic_cast<const TargetRef*>(&reference) || !database.IsValidBlobRef(reference))
                continue;
            // An object that is not a group gives null, and the loop condition then ends the loop
            // at once. A group with 3 targets adds references with the indices 0, 1 and 2.
            auto* group = dynamic_cast<Container*>(database.GetBlob(reference));
            for (unsigned long t = 0; group && t < group->GetTargets().GetSize(); ++t)
                made->GetMeasuredPoints().AddTarget(TargetRef(reference, TargetIndex(int(t))));
        }
    }
    SetValues(*made, *this);
    // Comes after SetValues, so the debug objects are created from a check that has its datums and
    // tolerances. Checks not derived from GDTCheckBase and checks for the property editor get
    // none.
    if (auto* gdtCheck = dynamic_cast<GDTCheckBase*>(made); gdtCheck && !m_inPropertyEditor)
        gdtCheck->CreateDebugObjects();
    return true;
}
