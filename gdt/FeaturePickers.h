#pragma once
// The CAD face pickers of a datum's "CAD Feature" row and of a check's "CAD Faces" row, and the
// object picker of a check's "VX Objects" row.
#include "gdt/DatumBase.h"
#include "gdt/FacePromptPicker.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/FeatureCheckBlobSelectionHandler.h"

#include <memory>

class DatumBase::GDTDatumFeaturePicker : public FacePromptPicker
{
public:
    explicit GDTDatumFeaturePicker(DatumBase& owner) : m_owner(owner) {}

protected:
    CTDoc* OwnerDocument() const override;
    // The pick points and the picked faces' ids, in pick order.
    CString ApplyPicks() override;
    CBKWPropertyStore* RowStore() const override { return m_owner.GetPropertyStore(); }

private:
    DatumBase& m_owner;
};

class FeatureCheckBase::GDTCheckFeaturePicker : public FacePromptPicker
{
public:
    explicit GDTCheckFeaturePicker(FeatureCheckBase& owner) : m_owner(owner) {}

    // The document forgets the picker first; then the picks go into the check.
    void OnSelectionDone() override;

protected:
    CTDoc* OwnerDocument() const override;
    int MeasuresValue() const override { return m_owner.m_pickMeasuresValue; }
    // The pick points, the faces without repeats, the measured value, and for the orientation
    // checks the zone the faces call for.
    CString ApplyPicks() override;
    // The editors of the check show it again.
    void OnApplied() override;

private:
    FeatureCheckBase& m_owner;
};

class FeatureCheckBase::FeatureCheckBlobPicker : public CBKWPropertyValueStringCustomPromptCB,
                                                 public FeatureCheckBlobSelectionHandler
{
public:
    explicit FeatureCheckBlobPicker(FeatureCheckBase& owner) : m_owner(owner) {}

    // The row asks for objects: the picker becomes the document's and mode 360 starts.
    void OnCustomPrompt(CExtGridCellStringCustomPrompt& cell) override;
    // After a prompt: the picked objects replace the owner's, and the owner's row shows their summary.
    void OnObjectsPicked() override;

private:
    FeatureCheckBase& m_owner;
    // A prompt is waiting for its objects.
    bool m_waiting = false;
    // The row that asked; a row rebuilt meanwhile shows the owner's summary by itself.
    std::weak_ptr<CBKWPropertyValueStringCustomPrompt> m_pendingRow;
};
