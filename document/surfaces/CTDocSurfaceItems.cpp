/*
 * Walks the job's collections to renumber surface faces, drop surfaces and curves that failed to
 * load, and replace or remove obsolete kinds. NextFaceId hands out ids from one counter, and
 * annotations, datums and feature checks refer to faces by id, so their lists must be rewritten
 * whenever surfaces get new ids. To keep some items out of a renumbering, record them with
 * SnapshotFaceOwners beforehand and pass that map to RenumberSurfaceFaces. The two removal methods
 * first gather references and delete afterwards, so no array shrinks while it is being walked.
 */
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/surfaces/ShapeManager.h"
#include "gdt/Annotation.h"
#include "gdt/DatumBase.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTFeatureBase.h"
#include "objects/BSCurve.h"
#include "objects/NURBS.h"
#include "objects/PCurve.h"
#include "objects/PSurface.h"
#include "objects/PolySurf.h"
#include "objects/Rotation.h"
#include "objects/TrimmedSurf.h"
#include "objects/shapes/Extrusion.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Maps.h"
#include "platform/ui/CWinApp.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>

namespace {
// Goes through the collections in order and through each one's objects by position, passing over
// those that are not trimmed surfaces. Sizes are read afresh at each step, so a visitor must not
// add or remove objects, or the walk could miss some.
void ForEachSurface(CollectionArray& database, const std::function<void(TrimmedSurf&)>& visit)
{
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b)))
                visit(*surface);
    }
}
} // namespace

// Returns the counter's value from before the step: at 7 the caller gets 7 and the next one 8.
// Reading and stepping share one lock, so two threads cannot get the same id.
int CTDoc::NextFaceId()
{
    std::lock_guard lock(m_criticalSection);
    return m_nNextFaceId++;
}

// Only the keys matter; the values are null. A key is an object's address, so the map means
// something only while the recorded objects stay alive. For a datum the key is the datum itself,
// not the feature that holds its ids.
void CTDoc::SnapshotFaceOwners(CMapPtrToPtr& owners)
{
    CollectionArray& database = GetDatabase();
    ForEachSurface(database, [&owners](TrimmedSurf& surface) { owners.SetAt(&surface, nullptr); });
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const Collection& collection = *database.GetAt(c);
        for (unsigned long a = 0; a < collection.GetAnnotations().GetSize(); ++a)
            owners.SetAt(collection.GetAnnotations().BKWObArray<Annotation>::GetAt(a), nullptr);
        for (unsigned long d = 0; d < collection.GetDatums().GetSize(); ++d)
            owners.SetAt(collection.GetDatums().BKWObArray<DatumBase>::GetAt(d), nullptr);
        for (unsigned long f = 0; f < collection.GetFeatureChecks().GetSize(); ++f)
            owners.SetAt(collection.GetFeatureChecks().BKWObArray<FeatureCheckBase>::GetAt(f), nullptr);
    }
}

// With a null map everything is renumbered. Example: a surface's faces 5 and 6 become 21 and 22; a
// list 6, 5, 6, 9 then becomes 22, 21, because the second 6 is a repeat and 9 has no entry.
void CTDoc::RenumberSurfaceFaces(const CMapPtrToPtr* owners)
{
    // Lookup's result is the answer; the value it fills in is null even for a recorded item.
    const auto taken = [owners](void* item) {
        void* value = nullptr;
        return owners && owners->Lookup(item, value);
    };
    // Old id to new id; two faces that shared an old id get different new ids, the map keeps the first.
    std::map<DWORD, DWORD> renumbered;
    ForEachSurface(GetDatabase(), [&](TrimmedSurf& surface) {
        // A skipped surface adds nothing to the map, so a rewritten list that names one of its
        // faces loses that id, unless a renumbered face had the same old id.
        if (taken(&surface))
            return;
        CDWordArray before, after;
        // The old ids must be read before AssignFaceIds runs; the two lists are then paired by
        // position, up to the end of the shorter one.
        surface.GetFaceIds(before);
        surface.AssignFaceIds(*this);
        surface.GetFaceIds(after);
        for (INT_PTR f = 0; f < before.GetSize() && f < after.GetSize(); ++f)
            renumbered.emplace(before[f], after[f]);
    });
    // Each list keeps the new ids of its mapped entries in order, once each; other ids name no face now.
    auto rewrite = [&renumbered](CDWordArray& ids) {
        CDWordArray rewritten;
        std::set<DWORD> kept;
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            auto found = renumbered.find(ids[i]);
            if (found != renumbered.end() && kept.insert(found->second).second)
                rewritten.Add(found->second);
        }
        ids.Copy(rewritten);
    };
    // Starts only when the map covers all the renumbered surfaces, so a list may name faces of a
    // surface in any collection.
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        const Collection& collection = *database.GetAt(c);
        for (unsigned long a = 0; a < collection.GetAnnotations().GetSize(); ++a) {
            Annotation* annotation = collection.GetAnnotations().BKWObArray<Annotation>::GetAt(a);
            if (!taken(annotation))
                rewrite(annotation->m_faceIds);
        }
        for (unsigned long d = 0; d < collection.GetDatums().GetSize(); ++d) {
            DatumBase* datum = collection.GetDatums().BKWObArray<DatumBase>::GetAt(d);
            if (!taken(datum) && datum->GetFeature())
                rewrite(datum->GetFeature()->GetFaceIds());
        }
        for (unsigned long f = 0; f < collection.GetFeatureChecks().GetSize(); ++f) {
            FeatureCheckBase* check = collection.GetFeatureChecks().BKWObArray<FeatureCheckBase>::GetAt(f);
            if (taken(check))
                continue;
            // Each feature's list is rewritten by itself, so one id can still occur in two
            // features of the same check.
            for (unsigned long i = 0; i < check->GetFeatures().GetSize(); ++i)
                rewrite(check->GetFeatures()[i].GetFaceIds());
        }
    }
}

void CTDoc::DropUnreadableSurfaces()
{
    m_pShapeManager->Invalidate(1);
    CStringArray lines;
    std::vector<BlobRef> dropped;
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        // Removing an object here would move the next one into slot b, and the loop would step
        // past it.
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            Blob* object = blobs.BKWObArray<Blob>::GetAt(b);
            CString problem;
            if (auto* surface = dynamic_cast<TrimmedSurf*>(object))
                problem = surface->GetLoadProblem();
            else if (auto* curve = dynamic_cast<BSCurve*>(object))
                problem = curve->GetLoadProblem();
            // Also empty for objects of other kinds, which are therefore kept.
            if (problem.IsEmpty())
                continue;
            CString line;
            // The name is put into the text while the object still exists; the log entry and
            // message are written after its removal.
            line.Format("%s: %s", object->GetFullName().GetString(), problem.GetString());
            lines.Add(line);
            dropped.push_back(object->GetRef());
        }
    }
    if (dropped.empty())
        return;
    // Later objects move down as earlier ones go, so remove from the back.
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
        database.RemoveBlob(*it);
    const CString title = BKWLang.Get("Surfaces and curves that could not be read were left out of the job");
    AddLogEntryWithLines(title, lines, LogEntry::eDataChange);
    CString message = title + ":";
    for (const CString& line : lines) {
        message += "\n";
        message += line;
    }
    AfxMessageBox(message, MB_OK);
}

// The older jobs' NURBS surfaces become trimmed surfaces; then the NURBS objects, the segment curves,
// the meshes of the first record form and the retired kinds go.
bool CTDoc::RemoveObsoleteObjects()
{
    std::vector<BlobRef> obsolete;
    CollectionArray& database = GetDatabase();
    // The older NURBS surfaces become trimmed surfaces first; the new ones join the active collection.
    std::vector<NURBS*> patches;
    // The patches are gathered before any is converted, because conversion adds objects to a
    // collection this loop may be walking.
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* patch = dynamic_cast<NURBS*>(blobs.BKWObArray<Blob>::GetAt(b)))
                patches.push_back(patch);
    }
    for (NURBS* patch : patches)
        patch->ConvertToTrimmedSurf();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            Blob* object = blobs.BKWObArray<Blob>::GetAt(b);
            auto* mesh = dynamic_cast<PolySurf*>(object);
            // A mesh goes only if its loaded version is 0. The other kinds go by type alone,
            // derived classes included, since dynamic_cast accepts those too.
            if ((mesh && mesh->GetLoadedVersion() == 0) || dynamic_cast<NURBS*>(object) ||
                dynamic_cast<LinearCurve*>(object) || dynamic_cast<CubicCurve*>(object) ||
                dynamic_cast<Rotation*>(object) || dynamic_cast<Surface*>(object) || dynamic_cast<Extrusion*>(object))
                obsolete.push_back(object->GetRef());
        }
    }
    for (auto it = obsolete.rbegin(); it != obsolete.rend(); ++it)
        database.RemoveBlob(*it);
    return !obsolete.empty();
}
