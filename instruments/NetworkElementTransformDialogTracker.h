#pragma once
// The transform dialog's trackers for network elements: one places a single element, the other moves
// the elements of a mapper together, rigidly, from the poses they had when the move began.
#include "document/transform/TransformDialogTracker.h"
#include "instruments/NetworkElementsDeviceMapper.h"

#include <memory>

class NetworkElement;
class XYZNetworkDevice;

class NetworkElementTransformDialogTracker : public TransformDialogTracker
{
public:
    // The element by its position: the instrument's list may be replaced while the dialog is open.
    NetworkElementTransformDialogTracker(XYZNetworkDevice& instrument, unsigned long element)
        : m_instrument(instrument), m_element(element)
    {
    }
    // The pose applied is the element's pose in the job; nothing when the position is no longer in
    // the list.
    void OnTransformChanged(const Transform& transform) override;

private:
    XYZNetworkDevice& m_instrument;
    unsigned long m_element;
};

class NetworkElementsDeltaTransformDialogTracker : public TransformDialogTracker
{
public:
    // The elements of the mapper began their move (NetworkElement::BeginMove).
    NetworkElementsDeltaTransformDialogTracker(XYZNetworkDevice& instrument, std::unique_ptr<NetworkElementsDeviceMapper> mapper)
        : m_instrument(instrument), m_mapper(std::move(mapper))
    {
    }
    // The pose applied is the new pose in the job of the mapper's first element; every element of the
    // mapper moves with it. Positions outside the instrument's list are skipped.
    void OnTransformChanged(const Transform& transform) override;
    const NetworkElementsDeviceMapper& GetMapper() const { return *m_mapper; }

private:
    XYZNetworkDevice& m_instrument;
    std::unique_ptr<NetworkElementsDeviceMapper> m_mapper;
};
