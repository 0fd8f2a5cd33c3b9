// The annotations the GD&T editors preview, built from a datum or a check.
#include "cad/catia/TTFTools.h"
#include "document/CTDoc.h"
#include "gdt/AnnotationTextRecord.h"
#include "gdt/BKWCheckHole.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/annotations/AnnotateDatum.h"
#include "gdt/annotations/AnnotationGDTComposite.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "gdt/annotations/CheckDimensions.h"
#include "gdt/annotations/CheckFrameRows.h"
#include "gdt/annotations/DimensionAnnotations.h"

#include <memory>
#include <vector>

namespace
{
const CString* RecordDatums(const AnnotationTextRecord& record, int k)
{
    const CString* datums[3] = {&record.PrimaryDatumText, &record.SecondaryDatumText, &record.TertiaryDatumText};
    return datums[k];
}

CString* RowDatum(Annotation& row, int k)
{
    CString* datums[3] = {&row.m_primaryDatum, &row.m_secondaryDatum, &row.m_tertiaryDatum};
    return datums[k];
}

// Whether row `index` (after the first) repeats datum k; a missing flag counts as not set.
bool RepeatsDatum(const AnnotationTextRecord& record, int k, size_t index)
{
    const std::vector<int>* flags[3] = {&record.PrimaryDatumFlags, &record.SecondaryDatumFlags,
                                        &record.TertiaryDatumFlags};
    return flags[k]->size() >= index && (*flags[k])[index - 1] != 0;
}

// The first row names all three datums; a later row only those its flags repeat.
void SetRowDatums(Annotation& row, size_t index, const AnnotationTextRecord& record)
{
    for (int k = 0; k < 3; ++k)
        if (index == 0 || RepeatsDatum(record, k, index))
            *RowDatum(row, k) = *RecordDatums(record, k);
}

// The frame of a characteristic check: one row of its characteristic, two for a composite check (a
// surface profile's rows with their tier's half-zone); completion gives the rows their texts.
std::unique_ptr<AnnotationGDTComposite> NewCharacteristicFrame(const FeatureCheckBase& check)
{
    if (dynamic_cast<const BKWCheckHole*>(&check))
        return nullptr;
    const size_t tiers = FrameToleranceValues(check).size();
    if (tiers == 0)
        return nullptr;
    auto frame = std::make_unique<AnnotationGDTComposite>();
    for (size_t tier = 0; tier < tiers; ++tier)
        frame->GetChildren().Add(NewFrameRow(check, tier).release());
    return frame;
}

// A row of the program's own check with the value text and the datums of its place.
void AddOwnRow(AnnotationGDTComposite& frame, std::unique_ptr<Annotation> row, const CString& text,
               const AnnotationTextRecord& record)
{
    row->m_valueText = text;
    SetRowDatums(*row, frame.GetChildren().GetSize(), record);
    frame.GetChildren().Add(row.release());
}

// The frame of the program's own checks: a hole check's row per tolerance in use, the others' row per
// row text. Without rows it gets one empty row of the check's row class, left for completion.
std::unique_ptr<AnnotationGDTComposite> NewOwnCheckFrame(const FeatureCheckBase& check,
                                                         const AnnotationTextRecord& record, bool& rowless)
{
    const auto* hole = dynamic_cast<const BKWCheckHole*>(&check);
    if (!hole && !NewOwnCheckRow(check))
        return nullptr;
    auto frame = std::make_unique<AnnotationGDTComposite>();
    const std::vector<CString>& texts = record.ToleranceTexts;
    if (hole) {
        size_t next = 0;
        for (int c = 0; c < BKWCheckHole::CharacteristicCount; ++c)
            if (hole->GetTolerance(c).HasValue()) {
                const CString text = next < texts.size() ? texts[next] : CString();
                ++next;
                AddOwnRow(*frame, std::make_unique<AnnotateBKWCheckHole>(), text, record);
            }
    } else {
        for (const CString& text : texts)
            AddOwnRow(*frame, NewOwnCheckRow(check), text, record);
    }
    rowless = frame->GetChildren().GetSize() == 0;
    if (rowless) {
        std::unique_ptr<Annotation> empty(hole ? new AnnotateBKWCheckHole : NewOwnCheckRow(check).release());
        frame->GetChildren().Add(empty.release());
    }
    return frame;
}

// The check's texts on the annotation itself or on the frame's first row, and on its second row.
void Complete(Annotation& annotation, const AnnotationTextRecord& record)
{
    auto* frame = dynamic_cast<AnnotationGDTComposite*>(&annotation);
    Annotation& target = frame ? frame->GetChildren()[0] : annotation;
    const std::vector<CString>& texts = record.ToleranceTexts;
    if (!texts.empty())
        target.m_valueText = texts[0];
    for (int k = 0; k < 3; ++k)
        *RowDatum(target, k) = *RecordDatums(record, k);
    if (texts.size() < 2 || !frame || frame->GetChildren().GetSize() < 2)
        return;
    Annotation& second = frame->GetChildren()[1];
    second.m_valueText = texts[1];
    for (int k = 0; k < 3; ++k)
        if (RepeatsDatum(record, k, 1))
            *RowDatum(second, k) = *RowDatum(target, k);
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
    *out = nullptr;
    AnnotationTextRecord record;
    check.UpdateAnnotation(record);
    bool complete = true;
    const CTDoc* document = check.GetDocument() ? check.GetDocument() : GetCurrentDoc();
    std::unique_ptr<Annotation> built = NewCheckDimension(check, document ? document->m_nDecimalPlaces : 4);
    if (!built)
        built = NewCharacteristicFrame(check);
    if (!built)
        built = NewOwnCheckFrame(check, record, complete);
    if (!built)
        return;
    const double size = check.GetTextHeight() * AnnotationGDTComposite::kRowHeightScale;
    built->m_textHeight = size;
    if (auto* frame = dynamic_cast<AnnotationGDTComposite*>(built.get()))
        for (unsigned long r = 0; r < frame->GetChildren().GetSize(); ++r)
            frame->GetChildren()[r].m_textHeight = size;
    if (complete)
        Complete(*built, record);
    *out = built.release();
}
