#include "objects/Bpoint.h"

#include "platform/archive/CArchive.h"

#include <memory>

IMPLEMENT_SERIAL(Bpoint, CObject, 0)

void Bpoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << BYTE(m_pAttachment ? 1 : 0);
        if (m_pAttachment)
            m_pAttachment->Serialize(ar);
        m_position.Serialize(ar);
        return;
    }
    BYTE version;
    BYTE hasAttachment;
    ar >> version >> hasAttachment;
    // Held here until the record is whole: a record cut short leaves no vector without an owner.
    std::unique_ptr<Vector> attachment;
    if (hasAttachment == 1) {
        attachment = std::make_unique<Vector>();
        attachment->Serialize(ar);
    }
    m_position.Serialize(ar);
    if (attachment)
        m_pAttachment = attachment.release();
}
