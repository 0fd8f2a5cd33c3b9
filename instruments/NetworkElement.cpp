#include "instruments/NetworkElement.h"

#include "document/display/WorkingColorPalette.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPNetworkElement.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(NetworkElement, DatabaseItem, 0)

namespace
{

// The program's working palette, from which new elements take their colours.
WorkingColorPalette& Palette()
{
    static WorkingColorPalette palette = [] {
        WorkingColorPalette generated;
        generated.Generate();
        return generated;
    }();
    return palette;
}

} // namespace

NetworkElement::NetworkElement() : m_color(Palette().GetNextColor().GetColorRef()) {}

void NetworkElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_name << m_shown << m_fieldOfViewShown << m_highlight << DWORD(m_color) << m_shotRaysShown;
    } else {
        BYTE version;
        DWORD color;
        ar >> version >> m_name >> m_shown >> m_fieldOfViewShown >> m_highlight >> color;
        m_color = color;
        if (version >= 1)
            ar >> m_shotRaysShown;
    }
    m_transform.Serialize(ar);
}

void NetworkElement::BeginMove()
{
    m_transform.Normalize();
    m_moveStart = m_transform;
}

void NetworkElement::CancelMove()
{
    m_transform = m_moveStart;
}

void NetworkElement::ApplyMoveDelta(const Transform& delta)
{
    m_transform = delta * m_moveStart;
    m_transform.Normalize();
}

void NetworkElement::CopyFrom(const NetworkElement& other)
{
    m_name = other.m_name;
    m_transform = other.m_transform;
    m_highlight = other.m_highlight;
    m_shown = other.m_shown;
    m_fieldOfViewShown = other.m_fieldOfViewShown;
    m_shotRaysShown = other.m_shotRaysShown;
    m_color = other.m_color;
}

void NetworkElement::SetFromPacket(const VXIPNetworkElement& element)
{
    m_name = element.m_name;
    m_transform = element.m_transform;
}

bool NetworkElement::NameEquals(const VXIPNetworkElement& element) const
{
    return StringHelper::NameCompare(m_name, element.m_name) != 0;
}

bool NetworkElement::NameEquals(const NetworkElement& element) const
{
    return StringHelper::NameCompare(m_name, element.m_name) != 0;
}
