// The annotations the GD&T editors preview, built from a datum or a check.
#include "cad/catia/TTFTools.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CheckFrameRows.h"

#include <memory>
#include <vector>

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

void TTFTools::BuildCheckAnnotation(FeatureCheckBase& check, Annotation** out) const
{
    if (!out)
        return;
    *out = nullptr;
    // Dimensions of the size and distance checks and the points-to-objects and thickness check
    // annotations wait for their classes: those checks build nothing yet.
    const std::vector<double> tolerances = FrameToleranceValues(check);
    if (tolerances.empty())
        return;
    AnnotationTextRecord record;
    check.UpdateAnnotation(record);
    auto frame = std::make_unique<AnnotationGDTComposite>();
    // A check without a height of its own keeps the annotations' default.
    if (check.GetTextHeight() > 0.0)
        frame->m_textHeight = check.GetTextHeight() * AnnotationGDTComposite::kRowHeightScale;
    const CString datums[3] = {record.PrimaryDatumText, record.SecondaryDatumText, record.TertiaryDatumText};
    const std::vector<int>* lowerTierFlags[3] = {&record.PrimaryDatumFlags, &record.SecondaryDatumFlags,
                                                 &record.TertiaryDatumFlags};
    for (size_t tier = 0; tier < tolerances.size(); ++tier) {
        std::unique_ptr<Annotation> row = NewFrameRow(check);
        row->m_textHeight = frame->m_textHeight;
        if (tier < record.ToleranceTexts.size())
            SetFrameRowTolerance(*row, tolerances[tier], record.ToleranceTexts[tier]);
        CString* rowDatums[3] = {&row->m_primaryDatum, &row->m_secondaryDatum, &row->m_tertiaryDatum};
        // A lower tier repeats the datums its flags name, in order, and stops at the first it drops.
        for (int k = 0; k < 3; ++k) {
            if (tier > 0) {
                const std::vector<int>& flags = *lowerTierFlags[k];
                if (flags.size() < tier || flags[tier - 1] == 0)
                    break;
            }
            *rowDatums[k] = datums[k];
        }
        frame->GetChildren().Add(row.release());
    }
    *out = frame.release();
}
