#include "instruments/NetworkElementTransformDialogTracker.h"

#include "document/CTDoc.h"
#include "instruments/NetworkElement.h"
#include "instruments/NetworkElementList.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"

void NetworkElementTransformDialogTracker::OnTransformChanged(const Transform& transform)
{
    NetworkElementList& elements = m_instrument.GetNetworkElements();
    if (m_element >= elements.GetSize())
        return;
    Transform inverse = m_instrument.GetPlacement();
    inverse.Normalize();
    inverse.Invert();
    Transform pose = inverse * transform;
    pose.Normalize();
    elements.GetAt(m_element)->SetTransform(pose);
    if (CTDoc* document = m_instrument.GetDocument())
        document->UpdateTreeAndView();
}

void NetworkElementsDeltaTransformDialogTracker::OnTransformChanged(const Transform& transform)
{
    NetworkElementList& elements = m_instrument.GetNetworkElements();
    if (!m_mapper || m_mapper->GetSize() == 0)
        return;
    const int first = (*m_mapper)[0ul].GetIndex();
    if (first < 0 || static_cast<unsigned long>(first) >= elements.GetSize())
        return;
    // The motion, in the instrument's frame, that takes the first element from its move start to the
    // applied pose; the others keep their places relative to it. (A delta formed in the job's frame
    // would move the elements wrongly whenever the instrument is not at the origin.)
    const Transform delta = m_instrument.GetPlacement().GetInverse() * transform *
                            elements.GetAt(static_cast<unsigned long>(first))->GetMoveStart().GetInverse();
    for (unsigned long i = 0; i < m_mapper->GetSize(); ++i) {
        const int position = (*m_mapper)[i].GetIndex();
        if (position >= 0 && static_cast<unsigned long>(position) < elements.GetSize())
            elements.GetAt(static_cast<unsigned long>(position))->ApplyMoveDelta(delta);
    }
    if (CTDoc* document = m_instrument.GetDocument())
        document->UpdateTreeAndView();
}
