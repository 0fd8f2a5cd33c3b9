#pragma once
// One vertex of an object's display model: a position and, optionally, an attached vector used as
// the vertex normal.
#include <memory>

#include "olmarek/Vector.h"

class Bpoint : public CObject
{
    DECLARE_SERIAL(Bpoint)
public:
    Bpoint() = default;
    explicit Bpoint(const Vector& position) : m_position(position) {}

    Vector& GetPosition() { return m_position; }
    const Vector& GetPosition() const { return m_position; }
    Vector* GetAttachment() const { return m_attachment.get(); }
    void SetAttachment(std::unique_ptr<Vector> attachment) { m_attachment = std::move(attachment); }

    // Version byte 0, a has-attachment byte, the attachment when there is one, then the position.
    void Serialize(CArchive& ar) override;

private:
    Vector m_position;
    std::unique_ptr<Vector> m_attachment;
};
