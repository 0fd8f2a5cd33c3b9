#pragma once
// The picker behind a property row of CAD faces: its button starts the face selection of the
// current view for the row's owner, and the faces picked come back into the owner.
#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/GDTFeatureSelectionHandler.h"

#include <memory>

class CBKWPropertyStore;
class CTDoc;

class FacePromptPicker : public CBKWPropertyValueStringCustomPromptCB, public GDTFeatureSelectionHandler
{
public:
    // The row asks for faces: the picker becomes the document's and mode 328 starts.
    void OnCustomPrompt(CExtGridCellStringCustomPrompt& cell) override;
    // After a prompt: the owner takes the picks, and the owner's row shows their summary.
    void OnSelectionDone() override;
    // A cancelled pick changes nothing; the next prompt replaces the waiting one.
    void OnSelectionCancelled() override {}

protected:
    // The document the owner belongs to; null when none.
    virtual CTDoc* OwnerDocument() const = 0;
    // Whether the pick also measures the value between the faces.
    virtual int MeasuresValue() const { return 0; }
    // Puts the picks into the owner; the row's new text.
    virtual CString ApplyPicks() = 0;
    // The store in which the owner's row is looked up when the row that asked is gone; null for none.
    virtual CBKWPropertyStore* RowStore() const { return nullptr; }
    // After the picks are in the owner.
    virtual void OnApplied() {}

private:
    // A prompt is waiting for its faces.
    bool m_waiting = false;
    // The row that asked; the owner's store may have been rebuilt in between.
    std::weak_ptr<CBKWPropertyValueStringCustomPrompt> m_pendingRow;
};
