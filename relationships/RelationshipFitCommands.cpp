// The bodies of the two Relationships menu moves: the picked objects and instruments against the
// active collection's relationships, or the picked collections each on its own.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/DRelFitCollections.h"
#include "instruments/InstrumentRef.h"
#include "objects/TargetRef.h"
#include "olmarek/ui/DlgFontCode.h"
#include "relationships/RelationshipWrapper.h"

namespace
{
// The picks that are references of that kind, in pick order (objects: no points).
template <class Ref> BKWObArray<Ref> Picked(const BKWObArray<CollectionRef>& picks)
{
    // Collects copies, so the result does not depend on the selection's own references.
    BKWObArray<Ref> found;
    for (unsigned long i = 0; i < picks.GetSize(); ++i) {
        const auto* ref = dynamic_cast<const Ref*>(picks.GetAt(i));
        // Points are tested for separately because a point reference may also pass the cast to
        // Ref. Picks of object, point, object therefore give two objects.
        if (ref && !dynamic_cast<const TargetRef*>(ref))
            found.Add(new Ref(*ref));
    }
    return found;
}

// The constant exists to run this lambda during static initialization, which registers both bodies
// without an explicit call. The strings are the keys under which the bodies are registered, so
// they must match the names used to look them up.
const bool g_relationshipFitBodiesRegistered = [] {
    SelectionBodies::Register("RelationshipWrapper::OnRelationshipsMoveObjectsByMinimizingRelationships",
                              [](SelectionBodyCall& call) {
                                  // Objects come from the first selection stage and instruments
                                  // from the current picks, so the two lists must not be swapped.
                                  const SelectionWrapper& selection = *call.doc.m_pSelection;
                                  call.doc.GetDatabase().GetActiveCollection()->GetRelationships().RunFitDialog(
                                      Picked<BlobRef>(selection.firstStagePicks),
                                      Picked<InstrumentRef>(selection.picks));
                              });
    SelectionBodies::Register("CTDoc::OnRelationshipsMoveCollectionsByMinimizingRelationships",
                              [](SelectionBodyCall& call) {
                                  BKWObArray<CollectionRef> collections;
                                  const BKWObArray<CollectionRef>& picks = call.doc.m_pSelection->picks;
                                  // Copying as CollectionRef keeps just the collection part when
                                  // the pick is a more specific reference.
                                  for (unsigned long i = 0; i < picks.GetSize(); ++i)
                                      collections.Add(new CollectionRef(*picks.GetAt(i)));
                                  call.doc.MoveCollectionsByRelationships(collections);
                              });
    return true;
}();
} // namespace

void CTDoc::MoveCollectionsByRelationships(const BKWObArray<CollectionRef>& collections)
{
    DRelFitCollections dialog(*this, collections);
    DlgFontCode::PreModalWithFont(&dialog, DRelFitCollections::IDD);
    // The return value of the modal loop is not used, so accepting or undoing the moves has to be
    // settled by the dialog itself.
    dialog.DoModal();
}
