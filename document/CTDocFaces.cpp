// The job's CAD faces found by their persistent ids.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/JobFace.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"

#include <algorithm>

namespace
{
// A linear scan; an empty list matches nothing.
bool Contains(const CDWordArray& ids, DWORD id)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if (ids[i] == id)
            return true;
    return false;
}
} // namespace

// Appends to both vectors without clearing them, so faces[i] and words[i] pair up only if both
// arrive with equal length. Results follow the order of the job's surfaces, not of ids, and an id
// found on two surfaces gives two entries.
void CTDoc::FindFacesByIds(const CDWordArray& ids, std::vector<JobFace>& faces, std::vector<int>& words)
{
    CollectionArray& database = GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& blobs = database.GetAt(c)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b) {
            auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
            // An object that is no trimmed surface, or a surface without a brep, leaves this null,
            // and the loop condition then skips it.
            IwBrep* brep = surface ? surface->GetBrep() : nullptr;
            for (int f = 0; brep && f < brep->GetFaceCount(); ++f) {
                if (!Contains(ids, brep->GetFaceId(f)))
                    continue;
                faces.push_back({surface, f});
                words.push_back(brep->IsFaceReversed(f) ? 1 : 0);
            }
        }
    }
}

void CTDoc::PurgeMissingFaceIds(CDWordArray& ids)
{
    std::vector<JobFace> faces;
    std::vector<int> words;
    FindFacesByIds(ids, faces, words);
    // Runs backwards so that RemoveAt shifts only entries already checked: three ids are visited
    // as 2, 1, 0, and an empty list not at all.
    for (INT_PTR i = ids.GetSize(); i-- > 0;) {
        const bool found = std::any_of(faces.begin(), faces.end(), [&](const JobFace& face) {
            return face.surface->GetBrep()->GetFaceId(face.face) == ids[i];
        });
        if (!found)
            ids.RemoveAt(i);
    }
}

bool CTDoc::GetFaceTransform(const JobFace& face, Transform& transform) const
{
    if (!face.surface)
        return false;
    transform = face.surface->GetTransform();
    return true;
}
