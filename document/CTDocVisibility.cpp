// CTDoc: the bodies of the View menu's visibility modes, and showing, hiding and highlighting objects
// by name.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Blob.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "platform/core/Exceptions.h"

#include <vector>

namespace
{
// The constant exists for the side effect of its initialiser, which registers the bodies during
// static initialisation. The strings are the keys of the registry, so renaming a method does not
// call for a new key, but changing a key cuts the link to whoever asks for it.
const bool g_visibilityBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnViewObjectVisibilityHideObjects",
                              [](SelectionBodyCall& call) { call.doc.HideSelectedObjects(); });
    SelectionBodies::Register("CTDoc::OnViewObjectVisibilityShowObjects",
                              [](SelectionBodyCall& call) { call.doc.ShowSelectedObjects(); });
    SelectionBodies::Register("CTDoc::HideSelectedPoints",
                              [](SelectionBodyCall& call) { call.doc.HideSelectedPoints(); });
    return true;
}();

// Every picked object that still exists becomes visible or hidden; nothing without a pick. The picks
// stay for whatever reads them after the mode.
void SetPickedObjectsVisible(CTDoc& document, bool visible)
{
    const SelectionWrapper& selection = *document.m_pSelection;
    if (selection.GetSelectedCount() == 0)
        return;
    // Picks that are not objects give null and are left out. Collecting the rest first lets
    // SetObjectsVisible test them and repaint once for the whole set.
    BKWObArray<BlobRef> picked;
    for (int i = 0; i < selection.GetSelectedCount(); ++i)
        if (const BlobRef* reference = selection.GetSelectedBlobRef(i))
            picked.Add(*reference);
    document.SetObjectsVisible(picked, visible);
}

// The object of the name in the collection, or null.
Blob* NamedObject(Collection* collection, const CString& name)
{
    // The && chain matters: a null collection stops it early, and found is read only after
    // FindByName has reported success.
    BlobIndex found;
    return collection && collection->GetBlobs().FindByName(name, found) ? collection->GetBlobs().GetAt(found)
                                                                        : nullptr;
}

// The object of the name in the collection of that name, or null.
Blob* NamedObject(const CollectionArray& database, const CString& collectionName, const CString& name)
{
    CollectionRef collection;
    return database.FindCollection(collectionName, collection) ? NamedObject(database.GetCollection(collection), name)
                                                               : nullptr;
}
} // namespace

// References to objects that no longer exist are skipped. The repaint comes once after the loop,
// and also when the list is empty.
void CTDoc::SetObjectsVisible(const BKWObArray<BlobRef>& objects, bool visible)
{
    for (unsigned long i = 0; i < objects.GetSize(); ++i)
        if (m_pCollections->IsValidBlobRef(*objects.GetAt(i)))
            m_pCollections->GetBlob(*objects.GetAt(i))->SetVisible(visible, false);
    RepaintTreeAndUpdateView();
}

// Looks at the first pick only; further picks are ignored. Without a pick, or when the first one
// is no object or its object is gone, nothing changes and no repaint is asked for.
void CTDoc::ToggleVisibility()
{
    const BlobRef* picked = m_pSelection->GetSelectedCount() > 0
                                ? dynamic_cast<const BlobRef*>(m_pSelection->GetSelectedRef(0))
                                : nullptr;
    if (!picked || !m_pCollections->IsValidBlobRef(*picked))
        return;
    Blob& object = *m_pCollections->GetBlob(*picked);
    object.SetVisible(!object.IsVisible(), false);
    RepaintTreeAndUpdateView();
}

// Searches the active collection only. The result tells whether the object was found, not whether
// anything changed: showing an object that is already visible also gives true. No repaint is
// requested here, so a caller can change several objects and refresh once.
bool CTDoc::ShowObjectByName(const CString& name, bool visible)
{
    Blob* object = NamedObject(m_pCollections->GetActiveCollection(), name);
    if (object)
        object->SetVisible(visible, false);
    return object != nullptr;
}

// Has the same search and result as ShowObjectByName; without an active collection the answer is
// false.
bool CTDoc::HighlightObjectByName(const CString& name, bool highlighted)
{
    Blob* object = NamedObject(m_pCollections->GetActiveCollection(), name);
    if (object)
        object->SetHighlighted(highlighted);
    return object != nullptr;
}

// An unknown collection and an unknown object both give false, so the caller cannot tell the two
// apart from the result.
bool CTDoc::ShowObjectInCollection(const CString& collection, const CString& name, bool visible)
{
    Blob* object = NamedObject(*m_pCollections, collection, name);
    if (object)
        object->SetVisible(visible, false);
    return object != nullptr;
}

bool CTDoc::HighlightObjectInCollection(const CString& collection, const CString& name, bool highlighted)
{
    Blob* object = NamedObject(*m_pCollections, collection, name);
    if (object)
        object->SetHighlighted(highlighted);
    return object != nullptr;
}

void CTDoc::HideSelectedObjects()
{
    SetPickedObjectsVisible(*this, false);
}

void CTDoc::ShowSelectedObjects()
{
    SetPickedObjectsVisible(*this, true);
}

// Hides single points and leaves their groups' visibility alone. Unlike the modes for whole
// objects, it empties the selection afterwards.
void CTDoc::HideSelectedPoints()
{
    SelectionWrapper& selection = *m_pSelection;
    if (selection.pointPicks.GetSize() == 0)
        return;
    for (unsigned long i = 0; i < selection.pointPicks.GetSize(); ++i) {
        // The try block sits inside the loop so that a failed lookup costs one pick only: if B of
        // the picks A, B and C throws, A and C are still hidden.
        try {
            GetDatabase().GetTarget(selection.pointPicks[i])->SetShown(false);
        } catch (CInvalidArgException&) {
            // a point removed since it was picked
        }
    }
    // Has to wait until the loop is done, since the loop reads pointPicks directly.
    selection.Clear();
    RepaintTreeAndUpdateView();
}

// Gathers the visible surfaces first and updates them in a second pass, so the progress display
// knows its total from the start. StopNow is tested in each loop and can end the work between two
// surfaces.
void CTDoc::UpdateViewDependentSurfaces()
{
    std::vector<TrimmedSurf*> surfaces;
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize() && !StopNow; ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        // The qualified GetAt goes straight to the array's own access by position, whatever GetAt
        // CollectionBlobs itself declares.
        for (unsigned long b = 0; b < blobs.GetSize() && !StopNow; ++b)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
                surface && surface->IsVisible())
                surfaces.push_back(surface);
    }
    BKWProgress progress(BKWLang.Get("Updating view dependent surface information").GetString());
    // With 4 surfaces the display runs from 1 of 4 to 4 of 4. After a stop, the surfaces already
    // handled keep their new curves and the rest keep their old ones.
    for (size_t i = 0; i < surfaces.size() && !StopNow; ++i) {
        surfaces[i]->UpdateViewDependentCurves();
        progress.Update(long(i + 1), long(surfaces.size()));
    }
}
