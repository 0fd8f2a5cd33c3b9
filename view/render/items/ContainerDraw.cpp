// A point group's markers in the 3-D view, aligned with the axes of the working frame.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>
#include <vector>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetMarker.h"
#include "view/CTView.h"
#include "view/render/VertexBatch.h"
#include "view/render/VisibleSegmentCache.h"

namespace
{

// Where markers fall against the viewport and the depth range, from the current GL matrices. A
// marker wholly beyond a margin wider than a line outside the viewport would be clipped away whole,
// so leaving it out changes no pixel; one that crosses an edge of the view volume is clipped. Without
// an affine (orthographic) transform every marker counts as clipped.
class MarkerPlacement
{
public:
    enum Place { kInside, kClipped, kOutside };

    MarkerPlacement(const Vector& a, const Vector& b, const Vector& c)
    {
        double projection[16], modelView[16];
        GLint viewport[4];
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
        glGetIntegerv(GL_VIEWPORT, viewport);
        // Column-major: element (row, column) is at [column * 4 + row].
        auto affine = [](const double* m) { return m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] == 1.0; };
        m_affine = affine(projection) && affine(modelView) && viewport[2] > 0 && viewport[3] > 0;
        if (!m_affine)
            return;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column) {
                double sum = 0.0;
                for (int k = 0; k < 4; ++k)
                    sum += projection[k * 4 + row] * modelView[column * 4 + k];
                m_rows[row][column] = sum;
            }
            auto along = [this, row](const Vector& v) {
                return std::abs(m_rows[row][0] * v.x + m_rows[row][1] * v.y + m_rows[row][2] * v.z);
            };
            m_extent[row] = std::max({along(a), along(b), along(c)});
        }
        // Four pixels of margin in normalised device coordinates.
        m_margin[0] = 8.0 / viewport[2];
        m_margin[1] = 8.0 / viewport[3];
    }

    Place Locate(const Vector& p) const
    {
        if (!m_affine)
            return kClipped;
        Place place = kInside;
        for (int row = 0; row < 3; ++row) {
            const double* m = m_rows[row];
            const double centre = std::abs(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]);
            if (row < 2 && centre - m_extent[row] > 1.0 + m_margin[row])
                return kOutside;
            if (!(centre + m_extent[row] < 1.0))
                place = kClipped;
        }
        return place;
    }

private:
    bool m_affine = false;
    double m_rows[3][4] = {};
    double m_extent[3] = {};
    double m_margin[2] = {};
};

// Groups of this many targets keep the segments that show between frames.
constexpr unsigned long kCachedGroupSize = 10'000;

// The kept segments of the large groups drawn last, by group.
render::VisibleSegmentCache& CacheFor(const Container* group)
{
    static std::list<std::pair<const Container*, render::VisibleSegmentCache>> caches;
    constexpr std::size_t kGroups = 4;
    for (auto it = caches.begin(); it != caches.end(); ++it)
        if (it->first == group) {
            caches.splice(caches.begin(), caches, it);
            return caches.front().second;
        }
    caches.emplace_front(group, render::VisibleSegmentCache());
    if (caches.size() > kGroups)
        caches.pop_back();
    return caches.front().second;
}

// How markers look: their colours and half axes.
struct MarkerStyle {
    COLORREF normal, contrast;
    Vector a, b, c;
};

// The shown targets that carry uncertainty samples, in order.
using SampledTargets = std::vector<const Target*>;

// Reads, target by target, everything the markers are made of into a hash, and keeps the shown
// targets with uncertainty samples when given a list for them.
class TargetScan
{
public:
    TargetScan(const MarkerStyle& style, SampledTargets* sampled) : m_sampled(sampled)
    {
        if (m_sampled)
            m_sampled->clear();
        m_hash.Add(std::uint64_t(style.normal) << 32 | style.contrast);
        for (const Vector* v : {&style.a, &style.b, &style.c})
            m_hash.Add(v->x), m_hash.Add(v->y), m_hash.Add(v->z);
    }

    void Note(Target& target)
    {
        const Vector& p = *target.GetPosition();
        m_hash.Add(std::uint64_t(target.IsShown()) | std::uint64_t(target.IsMeasured()) << 1 |
                   std::uint64_t(target.IsComputed()) << 2 | std::uint64_t(target.IsHighlighted()) << 3);
        m_hash.Add(p.x), m_hash.Add(p.y), m_hash.Add(p.z);
        // The const accessor, which makes no rarely used part for a target without one.
        if (m_sampled && target.IsShown() && std::as_const(target).GetUncertaintyField().HasSamples())
            m_sampled->push_back(&target);
    }

    std::uint64_t Get() const { return m_hash.Get(); }

private:
    render::InputHash m_hash;
    SampledTargets* m_sampled;
};

std::uint64_t ScanTargets(const ContainerTargetArray& targets, const MarkerStyle& style, SampledTargets* sampled)
{
    TargetScan scan(style, sampled);
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        scan.Note(*targets.GetAt(i));
    return scan.Get();
}

// Each shown target's marker, highlighted ones in the contrast colour, into a sink with SetColor,
// Add and Break; returns the hash of ScanTargets, read in the same pass.
template <class Sink>
std::uint64_t AddTargetMarkers(Sink& lines, const ContainerTargetArray& targets, const MarkerStyle& style,
                               SampledTargets* sampled)
{
    const MarkerPlacement placement(style.a, style.b, style.c);
    TargetScan scan(style, sampled);
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        Target& target = *targets.GetAt(i);
        scan.Note(target);
        if (!target.IsShown())
            continue;
        // The colour is set for every shown target, those that draw no marker or lie outside the view
        // too: the uncertainty samples take the last one.
        lines.SetColor(target.IsHighlighted() ? style.contrast : style.normal);
        if (target.IsMeasured() && !target.IsComputed())
            continue;
        const MarkerPlacement::Place place = placement.Locate(*target.GetPosition());
        if (place == MarkerPlacement::kOutside)
            continue;
        // A clipped marker is drawn on its own, as when each marker was drawn by itself.
        if (place == MarkerPlacement::kClipped)
            lines.Break();
        ForEachMarkerSegment(target, style.a, style.b, style.c, [&lines](const Vector& from, const Vector& to) {
            lines.Add(from.x, from.y, from.z);
            lines.Add(to.x, to.y, to.z);
        });
        if (place == MarkerPlacement::kClipped)
            lines.Break();
    }
    return scan.Get();
}

void DrawTargetMarkers(const Container& group, const MarkerStyle& style, SampledTargets* sampled)
{
    const ContainerTargetArray& targets = group.GetTargets();
    auto produce = [&](auto& lines) { return AddTargetMarkers(lines, targets, style, sampled); };
    if (targets.GetSize() < kCachedGroupSize) {
        render::VertexBatch lines(GL_LINES);
        produce(lines);
        return;
    }
    CacheFor(&group).Draw([&] { return ScanTargets(targets, style, sampled); }, produce);
}

// Uncertainty samples about each of the targets, in the current colour: segments from the
// position, or points.
void DrawUncertaintySamples(const SampledTargets& targets, const CTDoc& document)
{
    if (targets.empty())
        return;
    const double scale = document.m_dUncertaintyFieldScale;
    const bool asLines = document.m_bDrawUncertaintyLines;
    render::VertexBatch samples(asLines ? GL_LINES : GL_POINTS);
    for (const Target* target : targets) {
        const TarvoUncertaintyField& field = target->GetUncertaintyField();
        const Vector& p = *target->GetPosition();
        for (int k = 0; k < field.GetSampleCount(); ++k) {
            const Vector q = p + field.GetSample(k) * scale;
            if (asLines)
                samples.Add(p.x, p.y, p.z);
            samples.Add(q.x, q.y, q.z);
        }
    }
}

} // namespace

void Container::Draw(CTView* view)
{
    CTDoc* document = view->GetDocument();
    if (!document->GetShowPoints())
        return;
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    const COLORREF contrast = document->GetBackground().GetContrastColor();
    const COLORREF normal = IsHighlighted() ? contrast : m_color.GetColorRef();
    double size = document->m_dTargetIconRadius;
    if (document->m_bFixTargetSize)
        size = view->GetScale() != 0.0 ? document->m_nTargetSizePixels / view->GetScale() : 10.0;
    MarkerStyle style{normal, contrast, {}, {}, {}};
    document->GetWorkingTransform().GetAxes(style.a, style.b, style.c);
    style.a *= size, style.b *= size, style.c *= size;

    // The samples take the colour of the last marker drawn.
    SampledTargets sampled;
    DrawTargetMarkers(*this, style, document->m_bShowUncertaintyFields ? &sampled : nullptr);
    DrawUncertaintySamples(sampled, *document);
    glEnable(GL_LIGHTING);
}
