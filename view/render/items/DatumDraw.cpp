// A GD&T datum in the 3-D view: while it is active or is the job tree's current item, its feature
// and its annotations are drawn highlighted.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumTarget.h"
#include "platform/ui/CTreeCtrl.h"
#include "view/CTView.h"
#include "view/render/items/FeatureFaceExtents.h"

namespace
{
// The annotation the reference designates in the current job, or null.
Annotation* DesignatedAnnotation(const AnnotationRef& reference)
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc || !reference.IsValid() || !doc->GetDatabase().IsValidAnnotationRef(reference))
        return nullptr;
    return doc->GetDatabase().GetAnnotation(reference);
}

// Draws the annotation the reference designates active, then gives it back its own state.
void DrawDatumAnnotationActive(CTView* view, const AnnotationRef& reference)
{
    CTDoc* doc = view && view->GetDocument() ? view->GetDocument() : GetCurrentDoc();
    if (!doc || !reference.IsValid() || !doc->GetDatabase().IsValidAnnotationRef(reference))
        return;
    Annotation* annotation = doc->GetDatabase().GetAnnotation(reference);
    if (!annotation)
        return;
    const bool active = annotation->IsActive();
    annotation->SetActive(true);
    annotation->Draw(view);
    annotation->SetActive(active);
}
} // namespace

void DatumTarget::DrawAnnotation(CTView* view)
{
    DrawDatumAnnotationActive(view, *m_annotation);
}

void DatumTarget::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum)
{
    if (Annotation* annotation = DesignatedAnnotation(*m_annotation))
        annotation->GetExtents(transform, minimum, maximum);
}

void DatumBase::DrawFeatures(CTView* view)
{
    if (!IsActive()) {
        const CTreeCtrl* tree = GetTreeCtrl();
        if (!tree || !GetTreeItem() || tree->GetSelectedItem() != GetTreeItem())
            return;
    }
    if (GDTFeatureBase* feature = GetFeature()) {
        const bool highlighted = feature->IsHighlighted();
        feature->SetHighlighted(true);
        feature->Draw(view);
        feature->SetHighlighted(highlighted);
    }
    DrawDatumAnnotationActive(view, *m_annotationReference);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets[i].DrawAnnotation(view);
}

void DatumBase::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum)
{
    if (Annotation* annotation = DesignatedAnnotation(*m_annotationReference))
        annotation->GetExtents(transform, minimum, maximum);
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        m_targets[i].GetExtents(transform, minimum, maximum);
    if (GDTFeatureBase* feature = GetFeature())
        GrowByFeatureFaces(*feature, transform, minimum, maximum);
}
