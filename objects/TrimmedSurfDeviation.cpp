// Splitting a point group by the side of the surface its points lie on.
#include "objects/TrimmedSurf.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"

namespace
{

// One side of the split: a point group of the given colour and its vector group, made on the first
// point under names not yet taken.
class DeviationSide
{
public:
    // Nothing is created here. The caller's reference is kept by address and written on the first
    // point, so it must outlive this object.
    DeviationSide(Collection& collection, const CString& name, COLORREF colour, int direction, BlobRef& made)
        : m_collection(collection), m_name(name), m_colour(colour), m_direction(direction), m_made(made)
    {
    }
    void Add(const Vector& point, const Vector& onSurface)
    {
        // Making the groups this late means a side that receives no point leaves no empty groups
        // behind.
        if (!m_group)
            Make();
        CString name;
        // Each side counts for itself from 0, so its names run without gaps; the vector takes its
        // point's name, which pairs the two.
        name.Format("P%d", m_count++);
        m_group->AddTarget(point, name, 0.0);
        m_vectors->AddVectorBetweenPoints(name, onSurface, point, m_direction);
    }

private:
    void Make()
    {
        CollectionBlobs& blobs = m_collection.GetBlobs();
        // The name was made unique by the caller, so this lookup is expected to create a group
        // rather than find one.
        const BlobIndex index = blobs.FindOrCreateGroup(m_name, true);
        m_group = static_cast<Container*>(blobs.GetAt(index));
        m_made = BlobRef(m_collection.GetRef(), index);
        // The vector group's name is made unique separately, since a group of that name may exist
        // although the point group's name was free.
        const CString vectorsName = blobs.MakeUniqueName(m_name + "VC", RUNTIME_CLASS(VectorContainer), FALSE);
        m_vectors = static_cast<VectorContainer*>(blobs.GetAt(blobs.FindOrCreateVectorGroup(vectorsName)));
        m_group->GetColor().SetColorRef(m_colour);
    }

    Collection& m_collection;
    CString m_name;
    COLORREF m_colour;
    int m_direction;
    BlobRef& m_made;
    Container* m_group = nullptr;
    VectorContainer* m_vectors = nullptr;
    int m_count = 0;
};

} // namespace

bool TrimmedSurf::AnalyseEdgePoints(const Container& group, const CString& name, double threshold, BlobRef& high,
                                    BlobRef& low)
{
    CTDoc* document = GetDoc();
    Collection* collection = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!collection)
        return false;
    // Each run makes groups of its own: a group found by name would mix earlier points into the counts.
    const CollectionBlobs& blobs = collection->GetBlobs();
    // A COLORREF holds red in its lowest byte, so 0x0000FF is red and 0xFF0000 blue.
    DeviationSide above(*collection, blobs.MakeUniqueGroupName(name + BKWLang.Get("HighPts"), FALSE), 0x0000FF, 1,
                        high);
    DeviationSide below(*collection, blobs.MakeUniqueGroupName(name + BKWLang.Get("LowPts"), FALSE), 0xFF0000, 0, low);
    // Clearing both before the loop leaves a side without points with an invalid reference instead
    // of one from an earlier run.
    high.Invalidate();
    low.Invalidate();
    const ContainerTargetArray& targets = group.GetTargets();
    const long total = long(targets.GetSize());
    BKWProgress progress(BKWLang.Get("Performing Edge Analysis..."));
    for (long i = 0; i < total; ++i) {
        const Vector point = *targets.GetAt(i)->GetPosition();
        Vector onSurface, normal;
        double deviation = 0.0;
        int onEdge = 0;
        // With offset 0 the foot is the closest point itself and the deviation its signed
        // distance. For a threshold of 0.5, 0.7 goes high, 0.2 and -0.3 go low, and exactly 0.5
        // goes nowhere. A point without an answer is skipped but still advances the progress.
        if (ClosestPoint(point, deviation, onSurface, normal, 0.0, &onEdge)) {
            if (deviation > threshold)
                above.Add(point, onSurface);
            else if (deviation < threshold)
                below.Add(point, onSurface);
        }
        progress.Update(i + 1, total);
    }
    progress.Kill();
    return true;
}
