// The colour-map legend in the 3-D view: the lit bar drawn in the scene at the right of the view, the
// values, band statistics and title drawn in the overlay at the place the bar took in that frame.
#include <GL/gl.h>

#include "document/CTDoc.h"
#include "objects/ColorObVX.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Transform.h"
#include "view/CTView.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"

#include <utility>

namespace
{
// Title below the foot; values right of the bar's right edge; band statistics right of its left edge.
constexpr int kTitleOffset = 6;
constexpr int kValueOffset = 40;
constexpr int kStatisticsOffset = 100;
constexpr COLORREF kRingColor = RGB(160, 160, 160);

// Maps the bar's local pixel coordinates into the scene.
struct BarFrame {
    Transform rotation;
    Vector origin;
    double scale = 1.0;

    Vector Point(const Vector& local, double z) const
    {
        return rotation.MultiplyRot(Vector(local.x, local.y, z) / scale) + origin;
    }
    Vector Normal(const Vector& local) const { return rotation.MultiplyRot(local); }
};

BarFrame PlaceBar(const CTView& view, const ColorObVX::Layout& layout)
{
    const int middle = (layout.left + layout.right) / 2;
    const int foot[2] = {middle, layout.base}, head[2] = {middle, layout.top},
              side[2] = {layout.right - layout.margin, layout.base};
    Vector a0, a1, a2;
    view.ScreenToWorld(foot, nullptr, a0, 3);
    view.ScreenToWorld(head, nullptr, a1, 3);
    view.ScreenToWorld(side, nullptr, a2, 3);
    Vector z = a1 - a0, x = a0 - a2;
    z.Normalize();
    x.Normalize();
    Vector y = z.Cross(x);
    y.Normalize();
    Transform frame, tilt;
    frame.SetAxes(x, y, z);
    tilt.SetZYXRotation(Vector(15.0, 0.0, 30.0));
    BarFrame bar;
    bar.rotation = frame * tilt;
    bar.origin = a0;
    bar.scale = view.GetScale();
    return bar;
}
} // namespace

void ColorObVX::DrawBar(CTView& view, const RenderContext2D& viewport, int column)
{
    GLfloat diffuse[4], ambient[4];
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    const GLfloat white[4] = {1, 1, 1, 1}, dim[4] = {0.35f, 0.35f, 0.35f, 1};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_AMBIENT, dim);

    m_layout = ComputeLayout(viewport.Width, viewport.Height, column);
    BuildProfile(m_layout.width);
    const BarFrame bar = PlaceBar(view, m_layout);
    const double height = m_layout.height;
    const ColorObOpt& options = GetOptions();
    auto setColor = [&](double z) {
        const Vector rgb = GetColor(options.m_dLowSaturation + z / height * options.GetSatRange());
        view.SetMaterialColor(RGB(BYTE(rgb.x * 255), BYTE(rgb.y * 255), BYTE(rgb.z * 255)), 1.0f, 75.0f);
    };
    const int count = int(m_outline.GetSize());
    auto vertex = [&](int i, double z) {
        const Vector p = bar.Point(m_outline[i], z);
        glVertex3d(p.x, p.y, p.z);
    };
    auto normal = [&](int i) {
        const Vector n = bar.Normal(m_normals[i]);
        glNormal3d(n.x, n.y, n.z);
    };
    auto band = [&](double z1, double z2) {
        glShadeModel(GL_SMOOTH);
        glEnable(GL_LIGHTING);
        for (int i = 0; i < count; ++i) {
            const int j = (i + 1) % count;
            glBegin(GL_POLYGON);
            for (const auto& [at, z] : {std::pair{i, z1}, std::pair{j, z1}, std::pair{j, z2}, std::pair{i, z2}}) {
                setColor(z);
                normal(at);
                vertex(at, z);
            }
            glEnd();
        }
    };
    auto cap = [&](double z) {
        const Vector up = bar.Normal(Vector(0, 0, 1));
        glBegin(GL_POLYGON);
        glNormal3d(up.x, up.y, up.z);
        setColor(z);
        for (int i = 0; i < count; ++i)
            vertex(i, z);
        glEnd();
    };
    auto ring = [&](double z, float width) {
        glShadeModel(GL_FLAT);
        glDisable(GL_LIGHTING);
        glLineWidth(width);
        view.SetMaterialColor(kRingColor, 1.0f, 75.0f);
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < count; ++i)
            vertex(i, z);
        glEnd();
        glShadeModel(GL_SMOOTH);
        glEnable(GL_LIGHTING);
        glLineWidth(1.0f);
    };
    auto quarterRings = [&] {
        ring(height, 1.0f);
        for (double f : {0.25, 0.5, 0.75})
            ring(f * height, 2.0f);
    };

    cap(height);
    switch (options.m_nRangingMethod) {
    case ColorObOpt::continuousOverRange:
        for (int k = 0; k < 4; ++k)
            band(k * height / 4.0, (k + 1) * height / 4.0);
        quarterRings();
        break;
    case ColorObOpt::toleranceGoNoGo:
    case ColorObOpt::toleranceContinuous: {
        const double low = GetScaleHeight(options.m_dLowTolerance, m_layout.height);
        const double high = GetScaleHeight(options.m_dHighTolerance, m_layout.height);
        band(0.0, low - 0.001);
        band(low + 0.001, high - 0.001);
        band(high + 0.001, height);
        ring(height, 1.0f);
        ring(low, 2.0f);
        ring(high, 2.0f);
        break;
    }
    case ColorObOpt::objectColor:
        band(0.0, height);
        quarterRings();
        break;
    default: break;
    }
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
}

void ColorObVX::DrawLabels(render::Painter2D& painter, const RenderContext2D& viewport, bool percentages,
                           bool fractions)
{
    const CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    const COLORREF oldColor = painter.GetColor();
    const std::optional<LOGFONT> oldFont = painter.GetFont();
    painter.SetFont(CTView::ScaledLabelFont(*document, viewport));
    painter.SetColor(document->m_labelFontColor);
    painter.Text(CPoint((m_layout.left + m_layout.right) / 2, m_layout.base + kTitleOffset), m_title,
                 render::Painter2D::Align::Center);
    const std::vector<double> values = GetLabelValues();
    for (double value : values) {
        CString text;
        text.Format("%.*f", document->m_nDecimalPlaces, AdjustDoubleForRounding(value));
        painter.Text(CPoint(m_layout.right + kValueOffset, m_layout.base - GetScaleHeight(value, m_layout.height)),
                     text, render::Painter2D::Align::Center);
    }
    if (percentages || fractions)
        for (size_t i = values.size(); i-- > 1;) {
            const double low = values[i], high = values[i - 1];
            painter.Text(CPoint(m_layout.left + kStatisticsOffset,
                                m_layout.base - GetScaleHeight((low + high) / 2.0, m_layout.height)),
                         FormatBandStatistics(low, high, percentages, fractions), render::Painter2D::Align::Center);
        }
    painter.SetColor(oldColor);
    painter.SetFont(oldFont);
}
