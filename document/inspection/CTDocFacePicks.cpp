// The CAD faces picked for a GD&T feature, and the objects picked for a feature check, go to the
// pending picker when the selection ends.
#include "document/CTDoc.h"

#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/FeatureCheckBlobSelectionHandler.h"
#include "gdt/GDTFeatureSelectionHandler.h"

namespace
{
const bool g_facePicksRegistered = [] {
    // Enter in mode 328: the pending picker takes the picks; without one nothing happens.
    SelectionBodies::Register("CTDoc::OnSelectFacesInTheDesiredFeature", [](SelectionBodyCall& call) {
        GDTFeatureSelectionHandler* picker = call.doc.m_pFacePickHandler;
        if (!picker)
            return;
        picker->Clear();
        picker->AppendPicks(*call.doc.m_pSelection);
        call.doc.m_pSelection->Clear();
        call.doc.UpdateView();
        call.doc.CompleteFeatureFacePick();
    });
    // The last Enter of mode 349, after the view handed each step's picks to the picker.
    SelectionBodies::Register("CTDoc::OnSelectFacesForFeature1Of2",
                              [](SelectionBodyCall& call) { call.doc.CompleteTwoFeatureFacePick(); });
    // Enter in mode 360 with a pending object picker; it reads the picks from the selection.
    SelectionBodies::Register("CTDoc::OnSelectDesiredObjects",
                              [](SelectionBodyCall& call) { call.doc.CompleteObjectPick(); });
    return true;
}();
} // namespace

// The pending face picker is told, then forgotten.
void CTDoc::CompleteFeatureFacePick()
{
    if (GDTFeatureSelectionHandler* picker = m_pFacePickHandler) {
        picker->OnSelectionDone();
        m_pFacePickHandler = nullptr;
    }
}

void CTDoc::CompleteTwoFeatureFacePick()
{
    if (GDTFeatureSelectionHandler* picker = m_pFacePickHandler) {
        picker->OnCheckFacesPicked();
        m_pFacePickHandler = nullptr;
    }
}

// A cancelled picker is forgotten before it is told.
void CTDoc::CancelFaceSelection()
{
    if (GDTFeatureSelectionHandler* picker = m_pFacePickHandler) {
        m_pFacePickHandler = nullptr;
        picker->OnSelectionCancelled();
    }
}

void CTDoc::CompleteObjectPick()
{
    if (FeatureCheckBlobSelectionHandler* picker = m_pObjectPickHandler) {
        picker->OnObjectsPicked();
        m_pObjectPickHandler = nullptr;
    }
}
