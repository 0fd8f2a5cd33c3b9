/*
 * Stores and loads an extrusion together with the list of profile objects it owns, frees those
 * objects on destruction, and offers no surface for points to project onto.
 */
#include "objects/shapes/Extrusion.h"

#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"

IMPLEMENT_SERIAL(Extrusion, Blob, 2)

Extrusion::~Extrusion()
{
    // The array holds bare pointers, so its own cleanup would leave the objects allocated.
    for (INT_PTR i = 0; i < m_profileItems.GetSize(); ++i)
        delete m_profileItems[i];
    m_profileItems.RemoveAll();
}

void Extrusion::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring()) {
        ar << version << m_value;
        m_direction.Serialize(ar);
        ar.WriteCount(DWORD(m_profileItems.GetSize()));
        for (INT_PTR i = 0; i < m_profileItems.GetSize(); ++i)
            ar << m_profileItems[i];
        return;
    }
    ar >> version >> m_value;
    m_direction.Serialize(ar);
    ReadOwnedObjects(ar, m_profileItems);
}

bool Extrusion::ProjectPoint(const Vector&, Vector&, Vector&)
{
    return false;
}
