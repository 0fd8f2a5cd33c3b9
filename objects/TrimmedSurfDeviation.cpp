// Splitting a point group by the side of the surface its points lie on.
#include "objects/TrimmedSurf.h"

#include "document/BlobRef.h"
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"

namespace
{

// One side of the split: a point group and its vector group, made on the first point.
class DeviationSide
{
public:
    DeviationSide(Collection& collection, const CString& name, int direction, BlobRef& made)
        : m_collection(collection), m_name(name), m_direction(direction), m_made(made)
    {
    }
    void Add(const Vector& point, const Vector& onSurface)
    {
        if (!m_group)
            Make();
        CString name;
        name.Format("P%d", m_count++);
        m_group->AddTarget(point, name, 0.0);
        m_vectors->AddVectorBetweenPoints(name, onSurface, point, m_direction);
    }

private:
    void Make()
    {
        CollectionBlobs& blobs = m_collection.GetBlobs();
        m_group = blobs.CreateGroup(m_name);
        BlobIndex index;
        blobs.FindGroup(m_name, index);
        m_made = BlobRef(m_collection.GetRef(), index);
        CString vectorName = m_name + "VC";
        m_vectors = static_cast<VectorContainer*>(blobs.CreateVectorGroup(vectorName));
    }

    Collection& m_collection;
    CString m_name;
    int m_direction;
    BlobRef& m_made;
    Container* m_group = nullptr;
    VectorContainer* m_vectors = nullptr;
    int m_count = 0;
};

} // namespace

bool TrimmedSurf::SplitGroupByDeviation(const Container& group, const CString& name, double threshold, BlobRef& high,
                                        BlobRef& low)
{
    CTDoc* document = GetDoc();
    Collection* collection = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!collection)
        return false;
    DeviationSide above(*collection, name + "HighPts", 1, high);
    DeviationSide below(*collection, name + "LowPts", 0, low);
    const ContainerTargetArray& targets = group.GetTargets();
    const long total = long(targets.GetSize());
    BKWProgress progress(BKWLang.Get("Performing Edge Analysis..."));
    for (long i = 0; i < total; ++i) {
        const Vector point = *targets.GetAt(i)->GetPosition();
        Vector onSurface;
        double deviation = 0.0;
        if (DistanceFromPoint(point, 0.0, onSurface, deviation)) {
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
