// The annotations picked in mode 335 go to the pending receiver when the operator presses Enter.
#include "document/CTDoc.h"

#include "document/selection/SelectionBodies.h"
#include "gdt/GDTAnnotationSelectionHandler.h"

namespace
{
const bool g_annotationPicksRegistered = [] {
    SelectionBodies::Register("CTDoc::OnSelectAnnotations",
                              [](SelectionBodyCall& call) { call.doc.CompleteAnnotationPick(); });
    return true;
}();
} // namespace

void CTDoc::CompleteAnnotationPick()
{
    if (GDTAnnotationSelectionHandler* receiver = m_pExtraPickHandler) {
        receiver->OnAnnotationsPicked();
        m_pExtraPickHandler = nullptr;
    }
}
