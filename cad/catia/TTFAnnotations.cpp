// The annotations the GD&T editors preview, built from a datum or a check.
#include "cad/catia/TTFTools.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/annotations/AnnotateDatum.h"

void TTFTools::BuildDatumAnnotation(const DatumBase& datum, AnnotateDatum** out) const
{
    if (!out)
        return;
    auto* annotation = new AnnotateDatum;
    annotation->m_upperText = datum.GetName();
    annotation->m_textHeight = datum.m_textHeight;
    CString name;
    name.Format("<Datum %s>", datum.GetName().GetString());
    annotation->SetAnnotationName(name);
    *out = annotation;
}

void TTFTools::BuildCheckAnnotation(FeatureCheckBase&, Annotation** out) const
{
    // The frame, dimension and own-check annotations of a check are not built yet.
    if (out)
        *out = nullptr;
}
