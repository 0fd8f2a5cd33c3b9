#pragma once
// The receiver of the CAD faces picked in the 3-D view for a GD&T feature (the datum's and the
// check's face pickers): while it is the document's pending picker the view's selection is handed
// to it, and the document tells it when the faces are complete.
#include "gdt/FaceBucket.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/VectorArray.h"

class CTDoc;
class SelectionWrapper;

class GDTFeatureSelectionHandler
{
public:
    GDTFeatureSelectionHandler() = default;
    GDTFeatureSelectionHandler(const GDTFeatureSelectionHandler&) = delete;
    GDTFeatureSelectionHandler& operator=(const GDTFeatureSelectionHandler&) = delete;
    // A pending picker that goes away is forgotten by its document.
    virtual ~GDTFeatureSelectionHandler();

    // The faces of one feature (mode 328) are complete.
    virtual void OnSelectionDone() = 0;
    // The pick was cancelled.
    virtual void OnSelectionCancelled() = 0;
    // The faces of two features (mode 349) are complete.
    virtual void OnCheckFacesPicked() {}

    // Becomes the document's pending picker.
    void Register(CTDoc& document);
    // True while it is the pending picker of its document.
    bool IsPending() const;
    // Its document has no pending picker any more, when it was that picker.
    void Forget();
    // Empties the three lists.
    void Clear();
    // Appends the selection's pick points, faces and measured values to the lists.
    void AppendPicks(const SelectionWrapper& selection);

    VectorArray m_pickPoints;
    FaceBucket m_faces;
    DoubleArray m_values;

protected:
    // Becomes the pending picker again of the document it was registered with.
    void StayPending();

private:
    CTDoc* m_document = nullptr;
};
