#pragma once
// The document's open streamlined auto-measure window, of either kind: the notices of the measuring
// instrument and of references that move or leave the job reach it through this base.
#include "platform/ui/CDialog.h"

class BlobRef;
class CollectionRef;
class InstrumentRef;
class TargetRef;

class StreamAutoMeasDialog : public CDialog
{
public:
    using CDialog::CDialog;

    // A measurement was stored; the interface program reported the requested point as failed.
    virtual void OnTargetMeasured(const TargetRef& point) = 0;
    virtual void OnPointFailed() = 0;

    virtual void OnBlobRemoved(const BlobRef&) {}
    virtual void OnBlobMoved(const BlobRef&, const BlobRef&) {}
    virtual void OnCollectionRemoved(const CollectionRef&) {}
    virtual void OnInstrumentRemoved(const InstrumentRef&) {}
    virtual void OnInstrumentMoved(const InstrumentRef&, const InstrumentRef&) {}
};
