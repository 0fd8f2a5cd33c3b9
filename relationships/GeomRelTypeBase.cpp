#include "relationships/GeomRelTypeBase.h"

#include "platform/archive/CArchive.h"
#include "relationships/GeomRelTypeCircle.h"
#include "relationships/GeomRelTypeCone.h"
#include "relationships/GeomRelTypeCylinder.h"
#include "relationships/GeomRelTypeEllipse.h"
#include "relationships/GeomRelTypeLine.h"
#include "relationships/GeomRelTypeParaboloid.h"
#include "relationships/GeomRelTypePlane.h"
#include "relationships/GeomRelTypeSphere.h"

#include <string_view>

IMPLEMENT_SERIAL(GeomRelTypeBase, CObject, 0)

void GeomRelTypeBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_dRms << m_dHighDeviation << m_dLowDeviation << m_dFirstStatistic;
        m_criteria.Serialize(ar);
        m_fitProfile.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_dRms >> m_dHighDeviation >> m_dLowDeviation >> m_dFirstStatistic;
    if (version != 0) {
        m_criteria.Serialize(ar);
        m_fitProfile.Serialize(ar);
    }
}

void GeomRelTypeBase::SerializeKindVersion(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

int GeomRelTypeBase::MakePrototypes(BKWObArray<GeomRelTypeBase>& list)
{
    list.DeleteAll();
    list.Add(new GeomRelTypeCircle);
    list.Add(new GeomRelTypeSphere);
    list.Add(new GeomRelTypePlane);
    list.Add(new GeomRelTypeLine);
    list.Add(new GeomRelTypeCylinder);
    list.Add(new GeomRelTypeCone);
    list.Add(new GeomRelTypeParaboloid);
    list.Add(new GeomRelTypeEllipse);
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        list[i].Init();
    return int(list.GetSize());
}

void GeomRelTypeBase::Init()
{
    if (const CRuntimeClass* profileClass = GetProfileClass())
        m_fitProfile.Set(static_cast<GFitProfile*>(profileClass->CreateObject()));
    BuildCriteria();
}

void GeomRelTypeBase::DeclareCriteria(std::initializer_list<const char*> names)
{
    for (std::string_view name : names) {
        bool hidden = name.ends_with('!');
        if (hidden)
            name.remove_suffix(1);
        m_criteria.Declare(CString(name), hidden);
    }
}
