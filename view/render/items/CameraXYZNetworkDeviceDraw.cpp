// CameraXYZNetworkDevice: the cameras' viewing volumes drawn over the network's cameras.
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"

#include <GL/gl.h>

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "instruments/NetworkElement.h"
#include "view/CTView.h"
#include "view/render/GLStateSaver.h"
#include "view/render/items/InstrumentDrawing.h"

namespace
{
constexpr float kVolumeOpacity = 0.4f;
constexpr GLint kVolumeEdgeStippleFactor = 3;
constexpr GLushort kVolumeEdgeStipple = 0xAAAA;

// A checkerboard: rows alternating 0xAAAAAAAA and 0x55555555.
const GLubyte* VolumeStipple()
{
    static GLubyte pattern[128];
    for (int row = 0; row < 32; ++row)
        for (int b = 0; b < 4; ++b)
            pattern[row * 4 + b] = (row % 2 == 0) ? 0xAA : 0x55;
    return pattern;
}

void VolumeVertex(const Vector& at)
{
    glVertex3d(at.x, at.y, at.z);
}
} // namespace

void CameraXYZNetworkDevice::Draw(CTView& view)
{
    XYZNetworkDevice::Draw(view);
    DrawFieldsOfView(view);
}

void CameraXYZNetworkDevice::DrawFieldsOfView(CTView& view)
{
    const NetworkElementList& cameras = GetNetworkElements();
    if (!IsShown() || cameras.GetSize() < 2)
        return;
    for (unsigned long i = 0; i < cameras.GetSize(); ++i) {
        const NetworkElement& element = *cameras.GetAt(i);
        if (element.IsShown() && m_fieldOfViewShown && element.IsFieldOfViewShown())
            DrawFieldOfView(view, element);
    }
}

void CameraXYZNetworkDevice::DrawFieldOfView(CTView& view, const NetworkElement& element)
{
    GLStateSaver saved;
    if (!m_fieldOfViewShown || !element.IsFieldOfViewShown())
        return;
    std::vector<Vector> corners;
    ComputeFieldOfView(element, corners);
    if (corners.size() < 4)
        return;
    const Vector apex = CameraPose(element).GetTranslation();
    glShadeModel(GL_SMOOTH);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_STIPPLE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const CTDoc* document = view.GetDocument();
    const COLORREF contrast = document ? document->GetBackground().GetContrastColor() : RGB(255, 255, 255);
    const COLORREF color = element.IsHighlightOn() ? contrast : element.GetColor();
    glColor4f(GetRValue(color) / 255.0f, GetGValue(color) / 255.0f, GetBValue(color) / 255.0f, kVolumeOpacity);
    glPolygonStipple(VolumeStipple());
    for (size_t i = 0; i < 4; ++i) {
        glBegin(GL_POLYGON);
        VolumeVertex(apex);
        VolumeVertex(corners[i]);
        VolumeVertex(corners[(i + 1) % 4]);
        glEnd();
    }
    glLineWidth(1.0f);
    view.SetMaterialColor(contrast, 1.0f, kInstrumentShininess);
    glLineStipple(kVolumeEdgeStippleFactor, kVolumeEdgeStipple);
    glEnable(GL_LINE_STIPPLE);
    glBegin(GL_LINE_STRIP);
    for (size_t i = 0; i <= 4; ++i)
        VolumeVertex(corners[i % 4]);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    for (size_t i = 0; i < 4; ++i) {
        VolumeVertex(apex);
        VolumeVertex(corners[i]);
    }
    glEnd();
}
