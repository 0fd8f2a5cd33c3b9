#pragma once
// One vertex of an object's display model: a position and, optionally, an attached vector used as
// the vertex normal. The vertex does not own its attached vector: the object whose model holds the
// vertex deletes it (Blob::ClearGraphics), as does every reader that drops vertices.
#include "olmarek/Vector.h"

class Bpoint : public CObject
{
    DECLARE_SERIAL(Bpoint)
public:
    Bpoint() = default;
    explicit Bpoint(const Vector& position) : m_position(position) {}
    Bpoint(const Bpoint&) = delete;
    Bpoint& operator=(const Bpoint&) = delete;
    // The position only: the attached vector stays.
    ~Bpoint() override = default;

    Vector& GetPosition() { return m_position; }
    const Vector& GetPosition() const { return m_position; }
    Vector* GetAttachment() const { return m_pAttachment; }
    // The vector is not deleted with the vertex; the one attached before is left to the caller.
    void SetAttachment(Vector* attachment) { m_pAttachment = attachment; }

    // Version byte 0, a has-attachment byte, the attachment when there is one, then the position;
    // reading a has-attachment byte of exactly 1 attaches a new vector.
    void Serialize(CArchive& ar) override;

private:
    Vector m_position;
    Vector* m_pAttachment = nullptr; // not owned
};
