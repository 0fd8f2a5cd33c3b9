#include "document/display/PresetView.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PresetView, CObject, 0)

void PresetView::Reset()
{
    m_strName = BKWLang.Get("undefined");
    m_rotation = Vector(-70, -45, -15);
    m_bRestoreZoom = 0;
    m_nWindowWidth = 0;
    m_nWindowHeight = 0;
    m_viewScale = 50.0;
    m_viewCenter = Vector2D();
    m_hasDisplayMode = 0;
    m_displayMode = 0;
}

void PresetView::Copy(const PresetView& other)
{
    m_strName = other.m_strName;
    m_rotation = other.m_rotation;
    m_bRestoreZoom = other.m_bRestoreZoom;
    m_nWindowWidth = other.m_nWindowWidth;
    m_nWindowHeight = other.m_nWindowHeight;
    m_viewScale = other.m_viewScale;
    m_viewCenter = other.m_viewCenter;
    m_hasDisplayMode = other.m_hasDisplayMode;
    m_displayMode = other.m_displayMode;
}

bool PresetView::operator==(const PresetView& other) const
{
    return m_strName == other.m_strName && m_rotation == other.m_rotation && m_bRestoreZoom == other.m_bRestoreZoom &&
           m_nWindowWidth == other.m_nWindowWidth && m_nWindowHeight == other.m_nWindowHeight &&
           m_viewScale == other.m_viewScale && m_viewCenter == other.m_viewCenter &&
           m_hasDisplayMode == other.m_hasDisplayMode && m_displayMode == other.m_displayMode;
}

void PresetView::ScaleUnits(double factor)
{
    m_viewCenter.Scale(factor);
    if (factor != 0)
        m_viewScale /= factor;
}

void PresetView::ApplyTransform(const Transform& motion)
{
    Transform rotation;
    rotation.SetRotation(m_rotation);
    Transform moved = (motion * rotation.GetInverse()).GetInverse();
    moved.Normalize();
    moved.GetRotation(m_rotation);
    const Vector shift = moved.MultiplyRot(motion.GetTranslation());
    m_viewCenter.x += shift.x;
    m_viewCenter.y += shift.y;
}

void PresetView::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2) << m_strName << LONG(m_bRestoreZoom) << LONG(m_nWindowWidth) << LONG(m_nWindowHeight)
           << m_viewScale;
        m_viewCenter.Serialize(ar);
        ar << LONG(m_hasDisplayMode) << m_displayMode;
    } else {
        BYTE version;
        ar >> version >> m_strName;
        if (version >= 1) {
            ar >> m_bRestoreZoom;
            // The window size is one 8-byte block, read whole.
            LONG size[2];
            ar.ReadExact(size, sizeof size);
            m_nWindowWidth = size[0];
            m_nWindowHeight = size[1];
            ar >> m_viewScale;
            m_viewCenter.Serialize(ar);
        }
        if (version >= 2)
            ar >> m_hasDisplayMode >> m_displayMode;
    }
    m_rotation.Serialize(ar);
}
