#include "instruments/NetworkElementTransformDialogTracker.h"

#include "document/CTDoc.h"
#include "instruments/NetworkElement.h"
#include "instruments/NetworkElementList.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"

void NetworkElementTransformDialogTracker::OnTransformChanged(const Transform& transform)
{
    Transform inverse = m_instrument.GetPlacement();
    inverse.Normalize();
    inverse.Invert();
    Transform pose = inverse * transform;
    pose.Normalize();
    m_element.SetTransform(pose);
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
    Transform start = m_instrument.GetPlacement() * elements.GetAt(static_cast<unsigned long>(first))->GetMoveStart();
    start.Invert();
    const Transform delta = transform * start;
    for (unsigned long i = 0; i < m_mapper->GetSize(); ++i) {
        const int position = (*m_mapper)[i].GetIndex();
        if (position >= 0 && static_cast<unsigned long>(position) < elements.GetSize())
            elements.GetAt(static_cast<unsigned long>(position))->ApplyMoveDelta(delta);
    }
    if (CTDoc* document = m_instrument.GetDocument())
        document->UpdateTreeAndView();
}
