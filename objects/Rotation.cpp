/*
 * Stores and reads a rotation together with the objects in its list, which it owns and deletes
 * with itself.
 */
#include "objects/Rotation.h"

#include "olmarek/MathHelpers.h"
#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"

IMPLEMENT_SERIAL(Rotation, Blob, 0)

Rotation::~Rotation()
{
    for (INT_PTR i = 0; i < m_objects.GetSize(); ++i)
        delete m_objects[i];
    m_objects.RemoveAll();
}

void Rotation::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_angle << m_count << m_flag;
        ar.WriteCount(DWORD(m_objects.GetSize()));
        for (INT_PTR i = 0; i < m_objects.GetSize(); ++i)
            ar << m_objects[i];
        return;
    }
    BYTE version = 0;
    ar >> version >> m_angle >> m_count >> m_flag;
    // Version 0 kept radians: about 1.5708 becomes 90. Records are written as version 1, so a
    // saved angle is not converted twice.
    if (version == 0)
        m_angle /= DTR;
    ReadOwnedObjects(ar, m_objects);
}

bool Rotation::ProjectPoint(const Vector&, Vector&, Vector&)
{
    return false;
}
