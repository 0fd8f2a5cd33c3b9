// The picks of a frame from points and vectors: anchor point, primary and secondary axis.
#include "objects/FramesByPointsAndVectors.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/constructions/DFramePtsVecSteps.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/DlgFontCode.h"

namespace
{
void BeginPick(CTDoc& doc, SelectionMode mode)
{
    // The hint lives on the stack, so a view may use it only while UpdateAllViews runs.
    ViewHint::SelectionStart start(mode, nullptr, FALSE);
    doc.UpdateAllViews(nullptr, ViewHint::BeginSelection, &start);
}

// The next axis comes from an object's direction (1) or from a point.
void BeginAxisPick(CTDoc& doc, int definedBy)
{
    BeginPick(doc, definedBy == 1 ? SelectionMode::FramesByPointsAndVectorsDirection
                                  : SelectionMode::FramesByPointsAndVectorsPoint);
}
} // namespace

bool FramesByPointsAndVectors::Start(CTDoc& doc)
{
    // Nothing else sets the step back, so every new construction has to begin here.
    m_nStep = 0;
    BeginPick(doc, SelectionMode::FramesByPointsAndVectorsOrigin);
    return true;
}

// Each step stores its pick, asks for the axis in a modal dialog and then advances. Cancelling
// returns true but leaves the step unchanged, so the next pick repeats it and overwrites what was
// stored.
bool FramesByPointsAndVectors::OnPick(CTDoc& doc, bool isPoint, const CollectionRef& pick)
{
    CollectionArray& database = doc.GetDatabase();
    // The cast gives null for a reference of another type, so a point pick that names no existing
    // target is refused below.
    const auto* pointRef = isPoint ? dynamic_cast<const TargetRef*>(&pick) : nullptr;
    const Target* point = pointRef ? database.GetTarget(*pointRef) : nullptr;
    if (isPoint && !point)
        return false;

    if (m_nStep == 0) {
        if (!point)
            return false;
        m_anchorPoint = *point->GetPosition();
        DFramePtsVecStep1 dialog;
        doc.FormatTargetName(*pointRef, dialog.m_strAnchorName);
        DlgFontCode::PreModalWithFont(&dialog, DFramePtsVecStep1::IDD);
        if (dialog.DoModal() != IDOK)
            return true;
        m_anchorValues = Vector(dialog.m_anchorX, dialog.m_anchorY, dialog.m_anchorZ);
        m_nPrimaryAxis = dialog.m_nAxis;
        m_nStep = 1;
        BeginAxisPick(doc, dialog.m_nDefinedBy);
        return true;
    }

    Vector direction;
    if (point) {
        // From anchor (1,1,0) a point at (1,4,0) gives (0,3,0), normalized to (0,1,0). A point on
        // the anchor has no direction and fails.
        direction = *point->GetPosition() - m_anchorPoint;
        if (!direction.Normalize())
            return false;
    } else {
        const auto* objectRef = dynamic_cast<const BlobRef*>(&pick);
        // The reference is checked before the lookup, so GetBlob sees only valid ones.
        Blob* object = objectRef && database.IsValidBlobRef(*objectRef) ? database.GetBlob(*objectRef) : nullptr;
        if (!object || !object->GetDirection(direction))
            return false;
    }

    if (m_nStep == 1) {
        m_primaryDirection = direction;
        DFramePtsVecStep2 dialog;
        // The dialog is told the primary axis, since a secondary on the same one, such as -X after
        // +X, would make ComputePlacement fail.
        dialog.m_nPrimaryAxis = m_nPrimaryAxis;
        DlgFontCode::PreModalWithFont(&dialog, DFramePtsVecStep2::IDD);
        if (dialog.DoModal() != IDOK)
            return true;
        m_nSecondaryAxis = dialog.m_nAxis;
        m_nStep = 2;
        BeginAxisPick(doc, dialog.m_nDefinedBy);
        return true;
    }

    m_secondaryDirection = direction;
    Transform placement;
    // A trial run whose placement is discarded. Reversing a direction does not change whether two
    // are parallel, so Construct's own computation succeeds whenever this one does.
    if (!ComputePlacement(placement))
        return false;
    Construct(doc);
    doc.UpdateTreeAndView();
    return true;
}
