#include "objects/Bpoint.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Bpoint, CObject, 0)

void Bpoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << BYTE(m_attachment ? 1 : 0);
        if (m_attachment)
            m_attachment->Serialize(ar);
        m_position.Serialize(ar);
        return;
    }
    BYTE version;
    BYTE hasAttachment;
    ar >> version >> hasAttachment;
    if (hasAttachment == 1) {
        auto attachment = std::make_unique<Vector>();
        attachment->Serialize(ar);
        m_attachment = std::move(attachment);
    }
    m_position.Serialize(ar);
}
