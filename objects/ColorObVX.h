#pragma once
// The colour scale of a vector group or a mesh with its colour bar legend: the owner hears when the
// scale is being edited and when an edit is applied. The legend is a lit, tilted 3-D bar at the right
// of the view (legends numbered from the right), with the scale's values, band statistics and a
// title drawn beside it in the overlay of the same frame.
#include "olmarek/VectorArray.h"
#include "olmarek/ui/ColorOb.h"

#include <vector>

class Blob;
class CTView;
class RenderContext2D;
namespace render
{
class Painter2D;
}

class ColorObVX : public ColorOb
{
    DECLARE_SERIAL(ColorObVX)
public:
    ColorObVX() = default;
    ColorObVX(const ColorObVX&) = delete;
    ColorObVX& operator=(const ColorObVX& other)
    {
        ColorOb::operator=(other);
        return *this;
    }

    // Tells the owner, then runs the scale's own edit.
    void OnEdit() override;
    void OnUpdate() override;
    void NotifyEdit();
    void NotifyUpdate();

    void SetOwner(Blob* owner) { m_owner = owner; }
    Blob* GetOwner() const { return m_owner; }
    void SetTitle(const CString& title) { m_title = title; }
    const CString& GetTitle() const { return m_title; }

    // The bar's place in window pixels (y down): base is the foot (the minimum), top the maximum.
    struct Layout {
        int left = 0, right = 0, base = 0, top = 0, margin = 0, width = 0, height = 0, step = 0, column = 0;
    };
    // The layout of the legend of that number in an output of that size.
    static Layout ComputeLayout(int width, int height, int column);
    const Layout& GetLayout() const { return m_layout; }
    // The bar's cross-section: a square of the side with rounded corners, 40 points and normals.
    void BuildProfile(int side);
    const VectorArray& GetOutline() const { return m_outline; }
    // The values written beside the bar, from the maximum down, by the scale's mode (none for an
    // unknown mode).
    std::vector<double> GetLabelValues() const;
    // The text of a band's statistics ("[25.00%]", "[3/12]", "[3/12  = 25.00%]"); empty with both off.
    CString FormatBandStatistics(double low, double high, bool percentages, bool fractions) const;

    // ---- Drawing (view/render/items/ColorObVXDraw.cpp) ----
    // The bar in the scene; the viewport gives the output's size.
    void DrawBar(CTView& view, const RenderContext2D& viewport, int column);
    // The texts in the overlay, at the layout of this frame's DrawBar.
    void DrawLabels(render::Painter2D& painter, const RenderContext2D& viewport, bool percentages, bool fractions);
    // ---- end of drawing ----

private:
    Layout m_layout;
    VectorArray m_outline;
    VectorArray m_normals;
    Blob* m_owner = nullptr; // not owned
    CString m_title;
};
