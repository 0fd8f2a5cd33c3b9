#include "instruments/MyInstrumentsWrapper.h"

#include "olmarek/BKWSerialize.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MyInstrumentsWrapper, CObject, 0)

MyInstrumentsWrapper::MyInstrumentsWrapper(const CString& persistenceDir) : m_persistenceDir(persistenceDir) {}

bool MyInstrumentsWrapper::Find(SHORT typeCode, int& index) const
{
    for (unsigned long i = 0; i < m_favourites.GetSize(); ++i)
        if (m_favourites.GetAt(i)->m_options.m_typeCode == typeCode) {
            index = int(i);
            return true;
        }
    return false;
}

void MyInstrumentsWrapper::AddOrUpdate(const AddInstrumentOptions& options)
{
    int index;
    if (Find(options.m_typeCode, index))
        m_favourites.GetAt(static_cast<unsigned long>(index))->m_options = options;
    else
        m_favourites.Add(new MyInstrumentsItem(options));
}

bool MyInstrumentsWrapper::Remove(SHORT typeCode)
{
    int index;
    if (!Find(typeCode, index))
        return false;
    m_favourites.DeleteAt(static_cast<unsigned long>(index));
    return true;
}

void MyInstrumentsWrapper::Clear()
{
    m_favourites.DeleteAll();
    m_current.Reset();
}

bool MyInstrumentsWrapper::Load()
{
    Clear();
    if (BKWSerialize::ReadUsingSerialize(GetFilePath(), this) == 1)
        return true;
    Clear();
    return false;
}

bool MyInstrumentsWrapper::Save()
{
    return BKWSerialize::WriteUsingSerialize(GetFilePath(), this) == 1;
}

CString MyInstrumentsWrapper::GetFilePath() const
{
    return m_persistenceDir + "My Instruments.bin";
}

void MyInstrumentsWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_favourites.SerializeObArray(ar);
    m_current.Serialize(ar);
}
