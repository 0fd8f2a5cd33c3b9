#pragma once
// The receiver of the job objects picked in the 3-D view for a feature check (mode 360): while it
// is the document's pending object picker, the document tells it when the picks are complete; it
// reads them from the selection itself.
class CTDoc;

class FeatureCheckBlobSelectionHandler
{
public:
    FeatureCheckBlobSelectionHandler() = default;
    FeatureCheckBlobSelectionHandler(const FeatureCheckBlobSelectionHandler&) = delete;
    FeatureCheckBlobSelectionHandler& operator=(const FeatureCheckBlobSelectionHandler&) = delete;
    // A pending picker that goes away is forgotten by its document.
    virtual ~FeatureCheckBlobSelectionHandler();

    // The objects of mode 360 are picked.
    virtual void OnObjectsPicked() = 0;

    // Becomes the document's pending object picker.
    void Register(CTDoc& document);
    // True while it is the pending object picker of its document.
    bool IsPending() const;
    // No longer the document's pending object picker.
    void Forget();

private:
    CTDoc* m_document = nullptr;
};
