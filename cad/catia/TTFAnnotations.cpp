// The annotations the GD&T editors preview, built from a datum or a check.
#include "cad/catia/TTFTools.h"
#include "document/CTDoc.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "gdt/annotations/CheckDimensions.h"
#include "gdt/annotations/CheckFrameRows.h"
#include "gdt/annotations/DimensionAnnotations.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// A frame in the check's text height; a check without a height of its own keeps the default.
std::unique_ptr<AnnotationGDTComposite> NewFrame(const FeatureCheckBase& check)
{
    auto frame = std::make_unique<AnnotationGDTComposite>();
    if (check.GetTextHeight() > 0.0)
        frame->m_textHeight = check.GetTextHeight() * AnnotationGDTComposite::kRowHeightScale;
    return frame;
}

// One row per tier of a characteristic check, each with its tolerance; the upper row names the
// datums, a lower row repeats those its flags name.
std::unique_ptr<Annotation> BuildCharacteristicFrame(const FeatureCheckBase& check, const AnnotationTextRecord& record)
{
    const std::vector<double> tolerances = FrameToleranceValues(check);
    if (tolerances.empty())
        return nullptr;
    std::unique_ptr<AnnotationGDTComposite> frame = NewFrame(check);
    const CString datums[3] = {record.PrimaryDatumText, record.SecondaryDatumText, record.TertiaryDatumText};
    const std::vector<int>* lowerTierFlags[3] = {&record.PrimaryDatumFlags, &record.SecondaryDatumFlags,
                                                 &record.TertiaryDatumFlags};
    for (size_t tier = 0; tier < tolerances.size(); ++tier) {
        std::unique_ptr<Annotation> row = NewFrameRow(check, tier);
        row->m_textHeight = frame->m_textHeight;
        if (tier < record.ToleranceTexts.size())
            SetFrameRowTolerance(*row, tolerances[tier], record.ToleranceTexts[tier]);
        CString* rowDatums[3] = {&row->m_primaryDatum, &row->m_secondaryDatum, &row->m_tertiaryDatum};
        // A lower tier repeats each datum whose own flag is set; a missing flag counts as not set.
        for (int k = 0; k < 3; ++k) {
            if (tier > 0) {
                const std::vector<int>& flags = *lowerTierFlags[k];
                if (flags.size() < tier || flags[tier - 1] == 0)
                    continue;
            }
            *rowDatums[k] = datums[k];
        }
        frame->GetChildren().Add(row.release());
    }
    return frame;
}

// The first row names all three datums; a later row repeats each datum whose flag for it is set (a
// missing flag counts as not set).
void SetRowDatums(Annotation& row, size_t index, const AnnotationTextRecord& record)
{
    const CString* datums[3] = {&record.PrimaryDatumText, &record.SecondaryDatumText, &record.TertiaryDatumText};
    const std::vector<int>* flags[3] = {&record.PrimaryDatumFlags, &record.SecondaryDatumFlags,
                                        &record.TertiaryDatumFlags};
    CString* rowDatums[3] = {&row.m_primaryDatum, &row.m_secondaryDatum, &row.m_tertiaryDatum};
    for (int k = 0; k < 3; ++k)
        if (index == 0 || (flags[k]->size() >= index && (*flags[k])[index - 1] != 0))
            *rowDatums[k] = *datums[k];
}

// One row per tolerance line of the program's own check, the line as its value text. Without lines
// there is one row with the default text; a points-to-objects check's is a hole check row.
std::unique_ptr<Annotation> BuildOwnCheckFrame(const FeatureCheckBase& check, const AnnotationTextRecord& record)
{
    if (!NewOwnCheckRow(check))
        return nullptr;
    std::unique_ptr<AnnotationGDTComposite> frame = NewFrame(check);
    const size_t rows = std::max<size_t>(record.ToleranceTexts.size(), 1);
    const bool holePlaceholder =
        record.ToleranceTexts.empty() && dynamic_cast<const BKWCheckPointsToObjects*>(&check) != nullptr;
    for (size_t i = 0; i < rows; ++i) {
        std::unique_ptr<Annotation> row;
        if (holePlaceholder)
            row = std::make_unique<AnnotateBKWCheckHole>();
        else
            row = NewOwnCheckRow(check);
        row->m_textHeight = frame->m_textHeight;
        if (i < record.ToleranceTexts.size())
            row->m_valueText = record.ToleranceTexts[i];
        SetRowDatums(*row, i, record);
        frame->GetChildren().Add(row.release());
    }
    return frame;
}

// A dimension in the check's text height, with the job's decimal places; it shows the check's first
// tolerance text and its datums.
std::unique_ptr<Annotation> BuildDimension(const FeatureCheckBase& check, const AnnotationTextRecord& record)
{
    const CTDoc* document = check.GetDocument() ? check.GetDocument() : GetCurrentDoc();
    std::unique_ptr<AnnotateTTFLengthDim> dimension =
        NewCheckDimension(check, document ? document->m_nDecimalPlaces : 4);
    if (!dimension)
        return nullptr;
    if (check.GetTextHeight() > 0.0)
        dimension->m_textHeight = check.GetTextHeight() * AnnotationGDTComposite::kRowHeightScale;
    if (!record.ToleranceTexts.empty())
        dimension->m_valueText = record.ToleranceTexts[0];
    dimension->m_primaryDatum = record.PrimaryDatumText;
    dimension->m_secondaryDatum = record.SecondaryDatumText;
    dimension->m_tertiaryDatum = record.TertiaryDatumText;
    return dimension;
}
} // namespace

void TTFTools::CreateDatumAnnotation(const DatumBase& datum, AnnotateDatum** out) const
{
    if (!out)
        return;
    auto* annotation = new AnnotateDatum;
    annotation->m_symbolFlag2 = 1;
    annotation->m_upperText = datum.GetName();
    annotation->m_textHeight = datum.m_textHeight;
    CString name;
    name.Format("<Datum %s>", datum.GetName().GetString());
    annotation->SetAnnotationName(name);
    *out = annotation;
}

void TTFTools::CreateCheckAnnotation(FeatureCheckBase& check, Annotation** out) const
{
    if (!out)
        return;
    AnnotationTextRecord record;
    check.UpdateAnnotation(record);
    std::unique_ptr<Annotation> built = BuildDimension(check, record);
    if (!built)
        built = BuildOwnCheckFrame(check, record);
    if (!built)
        built = BuildCharacteristicFrame(check, record);
    *out = built.release();
}
