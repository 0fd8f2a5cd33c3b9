// CTDoc: B-spline curves joined end to end into one.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/BSSorter.h"
#include "olmarek/BKWLanguageSupport.h"


namespace
{
// Ends farther apart than this (inches) are bridged by a straight segment.
constexpr double kBridgedGapInches = 0.05;
// A closed curve's last end lies within this (inches) of its start.
constexpr double kClosedInches = 0.001;
// How near (inches) the curve taken by arc length stays to the joined one.
constexpr double kArcLengthInches = 0.00001;

IwVector3d Start(const IwBSplineCurve& curve)
{
    double first = 0.0, last = 0.0;
    curve.GetNaturalInterval(first, last);
    return curve.EvaluatePoint(first);
}

IwVector3d End(const IwBSplineCurve& curve)
{
    double first = 0.0, last = 0.0;
    curve.GetNaturalInterval(first, last);
    return curve.EvaluatePoint(last);
}

double Gap(const IwVector3d& a, const IwVector3d& b)
{
    return (a - b).Length();
}

} // namespace

bool CTDoc::MergeBSplines(const BKWObArray<BlobRef>& objects, const CString& collection, const CString& name,
                          bool close)
{
    std::vector<BSCurve*> sources;
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        auto* source = dynamic_cast<BSCurve*>(m_pCollections->GetBlob(*objects.GetAt(i)));
        std::unique_ptr<IwBSplineCurve> world;
        if (source)
            source->GetPlacedKernelCurve(world);
        if (!world || world->IsEmpty())
            continue;
        sources.push_back(source);
        curves.push_back(std::move(world));
    }
    if (curves.empty())
        return false;
    const double bridged = kBridgedGapInches * InchesToUnitsFactor();
    // End to end from an open end of the chain, each piece turned round where it must be walked back.
    BSSorter sorter;
    for (const auto& curve : curves)
        sorter.AddCurve(curve.get());
    if (!sorter.Sort())
        return false;
    std::vector<IwBSplineCurve*> chain;
    for (int i = 0; i < sorter.GetItemCount(); ++i) {
        const BSSorter::BSSortItem& item = sorter.GetItem(i);
        if (item.isReversed)
            item.pieceCurve->Reverse();
        chain.push_back(item.pieceCurve);
    }
    std::vector<std::unique_ptr<IwBSplineCurve>> bridges;
    std::vector<const IwBSplineCurve*> pieces;
    auto bridge = [&](const IwVector3d& from, const IwVector3d& to) {
        bridges.push_back(IwBSplineCurve::CreateLineSegment(from, to));
        pieces.push_back(bridges.back().get());
    };
    for (const IwBSplineCurve* curve : chain) {
        if (!pieces.empty() && Gap(End(*pieces.back()), Start(*curve)) > bridged)
            bridge(End(*pieces.back()), Start(*curve));
        pieces.push_back(curve);
    }
    if (close && Gap(End(*pieces.back()), Start(*pieces.front())) > kClosedInches * InchesToUnitsFactor())
        bridge(End(*pieces.back()), Start(*pieces.front()));
    // The merged curve takes the next working colour before the join, made or not.
    const ObjectColor color = m_pWorkingColor->GetNewObjectColor();
    std::unique_ptr<IwBSplineCurve> joined = IwBSplineCurve::Join(pieces, bridged);
    // The joined curve is taken by its arc length; a curve that cannot be is not made, and the merge
    // failed.
    if (joined && joined->ReparametrizeWithArcLength(kArcLengthInches * InchesToUnitsFactor()) != IW_SUCCESS)
        joined.reset();
    if (!joined) {
        UpdateTreeAndView();
        return false;
    }
    // A blank collection is the active one; a blank name a "Merged B-Spline" unique in the active one.
    Collection* active = m_pCollections->GetActiveCollection();
    Collection* target = collection.IsEmpty()
                             ? active
                             : m_pCollections->GetCollection(m_pCollections->FindOrCreateCollection(collection));
    if (!target || (name.IsEmpty() && !active))
        return false;
    const CString curveName =
        name.IsEmpty() ? active->GetBlobs().MakeUniqueName(BKWLang.Get("Merged B-Spline"), RUNTIME_CLASS(BSCurve), TRUE)
                       : name;
    AddCurve(std::move(joined), curveName, color, *target);
    for (BSCurve* source : sources)
        source->SetVisible(false, false);
    UpdateTreeAndView();
    return true;
}
