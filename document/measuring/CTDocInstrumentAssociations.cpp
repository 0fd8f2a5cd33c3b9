// CTDoc: objects tied to an instrument, untied, and the objects of an instrument highlighted.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "objects/Blob.h"
#include "objects/TargetRef.h"

namespace
{
// The objects among the references, points left out.
BKWObArray<BlobRef> ObjectsAmong(const CTDoc& doc, const BKWObArray<CollectionRef>& references)
{
    BKWObArray<BlobRef> objects;
    for (unsigned long i = 0; i < references.GetSize(); ++i) {
        const CollectionRef* pick = references.GetAt(i);
        const auto* object = dynamic_cast<const BlobRef*>(pick);
        if (object && !dynamic_cast<const TargetRef*>(pick) && doc.GetDatabase().IsValidBlobRef(*object))
            objects.Add(*object);
    }
    return objects;
}

const bool g_associationBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnInstrumentObjectAssociationsAssociateObjectsWith",
                              [](SelectionBodyCall& call) { call.doc.AssociateObjectsCommand(); });
    SelectionBodies::Register("CTDoc::OnInstrumentObjectAssociationsDisassociateObjectsFrom",
                              [](SelectionBodyCall& call) {
                                  call.doc.DisassociateObjects(ObjectsAmong(call.doc, call.doc.m_pSelection->picks));
                              });
    SelectionBodies::Register(
        "CTDoc::OnInstrumentObjectAssociationsHighlightAssociatedObjects", [](SelectionBodyCall& call) {
            const SelectionWrapper& selection = *call.doc.m_pSelection;
            const auto* instrument = selection.GetSelectedCount() > 0
                                         ? dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(0))
                                         : nullptr;
            if (instrument)
                call.doc.HighlightAssociatedObjects(*instrument);
        });
    return true;
}();
} // namespace

bool CTDoc::AssociateObjectsCommand()
{
    // The objects were staged when their step ended; the instrument is the pick of the second step.
    const SelectionWrapper& selection = *m_pSelection;
    if (selection.GetSelectedCount() < 2)
        return false;
    const auto* instrument = dynamic_cast<const InstrumentRef*>(selection.GetSelectedRef(1));
    const BKWObArray<BlobRef> objects = ObjectsAmong(*this, selection.firstStagePicks);
    if (!instrument || !GetDatabase().IsValidInstrumentRef(*instrument) || objects.GetSize() == 0)
        return false;
    return AssociateObjectsWithInstrument(objects, *instrument);
}

bool CTDoc::AssociateObjectsWithInstrument(const BKWObArray<BlobRef>& objects, const InstrumentRef& instrument)
{
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = GetDatabase().GetBlob(objects[i]))
            object->SetInstrumentAssociation(instrument);
    return true;
}

bool CTDoc::DisassociateObjects(const BKWObArray<BlobRef>& objects)
{
    InstrumentRef none;
    none.Invalidate();
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (Blob* object = GetDatabase().GetBlob(objects[i]))
            object->SetInstrumentAssociation(none);
    return true;
}

void CTDoc::HighlightAssociatedObjects(const InstrumentRef& instrument)
{
    ClearHighlights();
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i)
            if (Blob* object = objects.GetAt(i); object->GetInstrumentAssociation() == instrument)
                object->SetHighlighted(true);
    }
    RepaintTreeAndUpdateView();
}
