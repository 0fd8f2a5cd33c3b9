#include "objects/ColorObVX.h"

#include "objects/Blob.h"

IMPLEMENT_SERIAL(ColorObVX, ColorOb, 0)

void ColorObVX::OnEdit()
{
    NotifyEdit();
    ColorOb::OnEdit();
}

void ColorObVX::OnUpdate()
{
    NotifyUpdate();
}

void ColorObVX::NotifyEdit()
{
    if (m_owner)
        m_owner->OnColorScaleEdit();
}

void ColorObVX::NotifyUpdate()
{
    if (m_owner)
        m_owner->OnColorScaleUpdate();
}
