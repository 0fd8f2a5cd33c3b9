// CTDoc: hidden points of probe bars. Points named "<name>$<bar>_0" and "<name>$<bar>_1" are the
// bar's ends A and B; once both are in one group, the point "<name>" is placed where the bar's tip is.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/DPickHiddenPoint.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/HiddenPointBar.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "uncertainty/TarvoUncertaintyField.h"

#include <algorithm>
#include <cstdio>

namespace
{

const bool g_hiddenPointBodiesRegistered = [] {
    SelectionBodies::Register("CTDoc::OnConstructPointsHiddenPointBar",
                              [](SelectionBodyCall& call) { call.doc.ConstructHiddenPoint(); });
    return true;
}();

// The name up to and including its last separator; empty when it has none.
CString PrefixOf(const CString& name, char separator)
{
    const int last = name.ReverseFind(separator);
    return last < 0 ? CString() : name.Left(last + 1);
}

} // namespace

bool CTDoc::ParseHiddenPointName(const TargetRef& point, int& bar, int& end, CString& prefix) const
{
    if (m_strHiddenPointBarSeparator.IsEmpty())
        return false;
    const CString& name = GetDatabase().GetTarget(point)->GetName();
    prefix = PrefixOf(name, m_strHiddenPointBarSeparator[0]);
    if (prefix.IsEmpty())
        return false;
    std::sscanf(name.Mid(prefix.GetLength()), "%d_%d", &bar, &end);
    return bar >= 0 && bar < int(m_hiddenPointBars.GetSize()) && (end == 0 || end == 1);
}

bool CTDoc::ComputeHiddenPoint(const TargetRef& point)
{
    CollectionArray& database = GetDatabase();
    if (!database.IsValidTargetRef(point))
        return false;
    int bar = 0, end = 0;
    CString prefix;
    if (!ParseHiddenPointName(point, bar, end, prefix))
        return false;
    ContainerTargetArray& points = database.GetTargetGroup(point)->GetTargets();
    const char separator = m_strHiddenPointBarSeparator[0];
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const TargetRef partner(point, TargetIndex(int(i)));
        if (partner == point)
            continue;
        const CString partnerPrefix = PrefixOf(points.GetTarget(TargetIndex(int(i)))->GetName(), separator);
        if (partnerPrefix.IsEmpty() || !StringHelper::NameCompare(partnerPrefix, prefix))
            continue;
        // The first point of the same prefix decides.
        int partnerBar = 0, partnerEnd = 0;
        CString ignored;
        if (!ParseHiddenPointName(partner, partnerBar, partnerEnd, ignored) || partnerBar != bar ||
            partnerEnd != 1 - end)
            return false;
        const Vector& own = *database.GetTarget(point)->GetPosition();
        const Vector& other = *database.GetTarget(partner)->GetPosition();
        Vector c;
        const bool exceeded = m_hiddenPointBars.GetAt(static_cast<unsigned long>(bar))
                                  ->ComputeHiddenPoint(end == 0 ? own : other, end == 0 ? other : own, c);
        const TargetIndex hidden = points.FindOrAddTarget(prefix.Left(prefix.GetLength() - 1));
        *points.GetTarget(hidden)->GetPosition() = c;
        if (exceeded)
            AfxMessageBox(BKWLang.Get("Caution : AB Distance out of tolerance specified in Hidden Point Bar Database"),
                          MB_OK);
        return true;
    }
    return false;
}

bool CTDoc::RecomputeHiddenPoints()
{
    CollectionArray& database = GetDatabase();
    bool any = false;
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionBlobs& objects = database.GetAt(c)->GetBlobs();
        for (unsigned long g = 0; g < objects.GetSize(); ++g) {
            auto* group = DYNAMIC_DOWNCAST(Container, objects.GetAt(BlobIndex(int(g))));
            // Points added on the way are visited too.
            for (unsigned long t = 0; group && t < group->GetTargets().GetSize(); ++t)
                any = ComputeHiddenPoint(TargetRef(group->GetRef(), TargetIndex(int(t)))) || any;
        }
    }
    return any;
}

int CTDoc::ComputeHiddenPointFromBar(int barIndex, const TargetRef& a, const TargetRef& b, Vector& c,
                                     TarvoUncertaintyField& field)
{
    if (barIndex < 0 || barIndex >= int(m_hiddenPointBars.GetSize()))
        return 3;
    const HiddenPointBar& bar = *m_hiddenPointBars.GetAt(static_cast<unsigned long>(barIndex));
    const Target& pointA = *GetDatabase().GetTarget(a);
    const Target& pointB = *GetDatabase().GetTarget(b);
    const int result = bar.ComputeHiddenPoint(*pointA.GetPosition(), *pointB.GetPosition(), c) ? 1 : 0;
    const TarvoUncertaintyField& fieldA = pointA.GetUncertaintyField();
    const TarvoUncertaintyField& fieldB = pointB.GetUncertaintyField();
    const int countA = fieldA.GetSampleCount(), countB = fieldB.GetSampleCount();
    const int samples = std::max(countA, countB);
    // A field with fewer samples repeats them; one without samples holds its point fixed.
    for (int i = 0; i < samples; ++i) {
        const Vector sampleA = *pointA.GetPosition() + (countA ? fieldA.GetSample(i % countA) : Vector());
        const Vector sampleB = *pointB.GetPosition() + (countB ? fieldB.GetSample(i % countB) : Vector());
        Vector sampleC;
        bar.ComputeHiddenPoint(sampleA, sampleB, sampleC);
        field.AddSample(sampleC - c);
    }
    return result;
}

void CTDoc::ConstructHiddenPoint()
{
    if (m_pSelection->GetSelectedCount() < 2)
        return;
    const auto* a = dynamic_cast<const TargetRef*>(m_pSelection->GetSelectedRef(0));
    const auto* b = dynamic_cast<const TargetRef*>(m_pSelection->GetSelectedRef(1));
    if (!a || !b || !GetDatabase().GetTarget(*a) || !GetDatabase().GetTarget(*b))
        return;
    DPickHiddenPoint dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DPickHiddenPoint::IDD);
    if (dialog.DoModal() != IDOK || dialog.m_nBar < 0)
        return;
    if (dialog.m_nBar >= int(m_hiddenPointBars.GetSize())) {
        AfxMessageBox(BKWLang.Get("Hidden Point Bar does not exist!"), MB_OK);
        return;
    }
    Vector c;
    TarvoUncertaintyField field;
    if (ComputeHiddenPointFromBar(dialog.m_nBar, *a, *b, c, field) != 0) {
        AfxMessageBox(BKWLang.Get("Unable to compute hidden point.\nTolerance exceeded."), MB_OK);
        return;
    }
    TargetRef added;
    if (PromptNewPoint(c, &added) && field.GetSampleCount() > 0) {
        if (Target* point = GetDatabase().GetTarget(added))
            point->GetUncertaintyField() = field;
        UpdateTreeAndView();
    }
}

int CTDoc::AddHiddenPointBar(double distanceAB, double distanceToC, double toleranceAB)
{
    auto* bar = new HiddenPointBar;
    bar->m_dDistanceAB = distanceAB;
    bar->m_dDistanceToC = distanceToC;
    bar->m_bMeasureFromA = 1;
    bar->m_dToleranceAB = toleranceAB;
    return int(m_hiddenPointBars.Add(bar));
}
