#pragma once
// The picks of a finished selection read by position, each checked against the job: null when the
// position was not picked, holds another kind or designates nothing.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"

namespace picked
{

// The picked object as the kind asked for; a point pick is not an object.
template <class Kind> Kind* ObjectOfKind(const CTDoc& doc, int index)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    if (index < 0 || index >= selection.GetSelectedCount())
        return nullptr;
    const auto* ref = dynamic_cast<const BlobRef*>(selection.GetSelectedRef(index));
    if (!ref || dynamic_cast<const TargetRef*>(ref) || !doc.GetDatabase().IsValidBlobRef(*ref))
        return nullptr;
    return dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(*ref));
}

// The picked point's reference.
inline const TargetRef* PointRef(const CTDoc& doc, int index)
{
    const SelectionWrapper& selection = *doc.m_pSelection;
    if (index < 0 || index >= selection.GetSelectedCount())
        return nullptr;
    const auto* point = dynamic_cast<const TargetRef*>(selection.GetSelectedRef(index));
    return point && doc.GetDatabase().IsValidTargetRef(*point) ? point : nullptr;
}

// The picked point itself.
inline Target* Point(const CTDoc& doc, int index)
{
    const TargetRef* point = PointRef(doc, index);
    return point ? doc.GetDatabase().GetTarget(*point) : nullptr;
}
} // namespace picked
