#pragma once
// The receiver of the annotations picked in the 3-D view (mode 335): while it is the document's
// annotation-selection handler, the document calls it once when the operator ends the selection.

class GDTAnnotationSelectionHandler
{
public:
    // The picks are in the document's selection.
    virtual void OnAnnotationsPicked() = 0;

protected:
    ~GDTAnnotationSelectionHandler() = default; // never deleted through this interface
};
