// CalloutPage: moving the boxes of a page apart and into the view.
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "reports/CalloutPage.h"
#include "reports/callouts/CalloutCoordinates.h"
#include "view/CTView.h"
#include "view/render/RenderContext2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Outside pixels weigh more than overlapping ones.
constexpr double kOutsideWeight = 1.5;
constexpr double kFirstStepPixels = 32.0;
constexpr double kLastStepPixels = 0.5;

double Area(const CRect& rect)
{
    return double(rect.Width()) * double(rect.Height());
}

double IntersectionArea(const CRect& a, const CRect& b)
{
    const CRect overlap(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                        std::min(a.bottom, b.bottom));
    return overlap.left < overlap.right && overlap.top < overlap.bottom ? Area(overlap) : 0.0;
}
} // namespace

void CalloutPage::SavePositions()
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->SavePosition();
}

void CalloutPage::RestorePositions()
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->RestorePosition();
}

void CalloutPage::ArrangeRadially()
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->ArrangeRadially();
}

void CalloutPage::ClearArrangeOffsets()
{
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i)
        m_callouts.GetAt(i)->m_arrangeOffset = Vector2D(0, 0);
}

void CalloutPage::ApplyArrangeOffsets()
{
    const double scale = GetCalloutScale();
    // A moved box lands in the middle of its pixel, so that the truncating layout puts it on the
    // pixel the search chose and not one short of it when the sum falls just below.
    auto land = [scale](double position) { return (std::floor(position * scale + 1e-6) + 0.5) / scale; };
    for (unsigned long i = 0; i < m_callouts.GetSize(); ++i) {
        Callout* callout = m_callouts.GetAt(i);
        const Vector2D& offset = callout->m_arrangeOffset;
        Vector2D& position = callout->m_boxPosition;
        if (offset.x != 0.0)
            position.x = land(position.x + offset.x);
        if (offset.y != 0.0)
            position.y = land(position.y + offset.y);
    }
}

double CalloutPage::PlacementCost() const
{
    const unsigned long count = m_callouts.GetSize();
    if (count == 0)
        return 0.0;
    std::vector<CRect> boxes;
    boxes.reserve(count);
    for (unsigned long i = 0; i < count; ++i)
        boxes.push_back(m_callouts.GetAt(i)->GetArrangeRect());
    const RenderContext2D client;
    CRect view(0, 0, client.Width, client.Height);
    view.NormalizeRect();
    double cost = 0.0;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            cost += IntersectionArea(boxes[i], boxes[j]);
    for (const CRect& box : boxes)
        cost += kOutsideWeight * (Area(box) - IntersectionArea(box, view));
    return cost;
}

void CalloutPage::OptimizePlacement()
{
    BKWProgress progress(BKWLang.Get("Optimizing callout placement..."));
    ClearArrangeOffsets();
    const double scale = GetCalloutScale();
    double step = kFirstStepPixels / scale;
    const double minStep = kLastStepPixels / scale;
    long total = 1;
    for (double halved = step; minStep <= halved; halved *= 0.5)
        ++total;
    long done = 0;
    double cost = PlacementCost();
    // Tries a move of one offset coordinate; keeps it only when it lowers the cost strictly.
    auto tryMove = [this, &cost](double& coordinate, double delta) {
        coordinate += delta;
        const double moved = PlacementCost();
        if (moved < cost) {
            cost = moved;
            return true;
        }
        coordinate -= delta;
        return false;
    };
    // Every kept move lowers the cost strictly, and costs are whole and half pixels: the search
    // ends.
    while (minStep < step && !StopNow && cost > 0) {
        bool improved = false;
        for (unsigned long i = 0; i < m_callouts.GetSize(); ++i) {
            Vector2D& offset = m_callouts.GetAt(i)->m_arrangeOffset;
            for (double* coordinate : {&offset.x, &offset.y})
                if (tryMove(*coordinate, step) || tryMove(*coordinate, -step))
                    improved = true;
            ProcessWaitingMessages();
        }
        if (improved) {
            // The boxes move with their positions, so that the next sweep starts from the moves
            // even when the page is not drawn; drawing it lays them out afresh.
            for (unsigned long i = 0; i < m_callouts.GetSize(); ++i) {
                Callout* callout = m_callouts.GetAt(i);
                const CRect moved = callout->GetArrangeRect();
                callout->m_screenRect = CRect(moved.left + 1, moved.top + 1, moved.right - 1, moved.bottom - 1);
            }
            ApplyArrangeOffsets();
            ClearArrangeOffsets();
            if (CTView* view = GetCurrentView())
                view->ShowLastFrame();
        }
        if (!improved) {
            step *= 0.5;
            progress.Update(++done, total);
        }
        ProcessWaitingMessages();
    }
    ApplyArrangeOffsets();
    ClearArrangeOffsets();
    progress.Kill();
}
