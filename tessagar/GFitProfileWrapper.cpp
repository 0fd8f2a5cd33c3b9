/*
 * Keeps a job's fit profiles in one owning list, looks them up by name and copies a chosen one
 * into a fit. The list starts with the default profiles and can be changed by adding, removing,
 * scaling or loading. Loading goes through a second wrapper, whose profiles are handed over only
 * after the whole file has been read.
 */
#include "tessagar/GFitProfileWrapper.h"

#include "tessagar/DGFitProfiles.h"

#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "tessagar/GFCircProfile.h"
#include "tessagar/GFConeProfile.h"
#include "tessagar/GFCylProfile.h"
#include "tessagar/GFEllipseProfile.h"
#include "tessagar/GFLineProfile.h"
#include "tessagar/GFParaboloidProfile.h"
#include "tessagar/GFPlaneProfile.h"
#include "tessagar/GFSphereProfile.h"
#include "tessagar/GeomFit.h"

IMPLEMENT_SERIAL(GFitProfileWrapper, CObject, 0)

namespace
{

// The caller owns the returned profile; MakeDefaultProfiles passes it straight to the list.
template <class Profile> GFitProfile* MakeProfile(const char* name)
{
    auto* profile = new Profile;
    profile->m_strName = name;
    return profile;
}

} // namespace

void GFitProfileWrapper::MakeDefaultProfiles()
{
    m_profiles.DeleteAll();
    m_profiles.Add(MakeProfile<GFCircProfile>("Circle"));
    m_profiles.Add(MakeProfile<GFCylProfile>("Cylinder"));
    m_profiles.Add(MakeProfile<GFPlaneProfile>("Plane"));
    m_profiles.Add(MakeProfile<GFSphereProfile>("Sphere"));
    m_profiles.Add(MakeProfile<GFConeProfile>("Cone"));
    m_profiles.Add(MakeProfile<GFParaboloidProfile>("Paraboloid"));
    m_profiles.Add(MakeProfile<GFEllipseProfile>("Ellipse"));
    m_profiles.Add(MakeProfile<GFLineProfile>("Line"));
}

// Null entries are skipped. The list order decides which profile wins if two names match.
GFitProfile* GFitProfileWrapper::FindProfile(const CString& name) const
{
    for (unsigned long i = 0; i < m_profiles.GetSize(); ++i) {
        GFitProfile* profile = m_profiles.GetAt(i);
        if (profile && StringHelper::NameCompare(profile->m_strName, name))
            return profile;
    }
    return nullptr;
}

// The caller must not use the pointer after a false return, because the refused profile is already
// deleted.
bool GFitProfileWrapper::AddProfile(GFitProfile* profile, bool overwrite)
{
    for (unsigned long i = 0; i < m_profiles.GetSize(); ++i) {
        GFitProfile* existing = m_profiles.GetAt(i);
        if (!existing || !StringHelper::NameCompare(existing->m_strName, profile->m_strName))
            continue;
        if (!overwrite) {
            delete profile;
            return false;
        }
        // The replacement takes the old profile's slot, so the list keeps its order; the old one
        // is deleted once nothing in the list points to it.
        m_profiles.SetAt(i, profile);
        delete existing;
        return true;
    }
    m_profiles.Add(profile);
    return true;
}

void GFitProfileWrapper::ScaleProfiles(double factor)
{
    for (unsigned long i = 0; i < m_profiles.GetSize(); ++i)
        if (GFitProfile* profile = m_profiles.GetAt(i))
            profile->Scale(factor);
}

void GFitProfileWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_profiles.SerializeObArray(ar);
}

// A file that cannot be opened or an archive exception returns 0 before this list is touched.
int GFitProfileWrapper::LoadFromFile(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return 0;
    GFitProfileWrapper loaded;
    try {
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        return 0;
    }
    m_profiles.DeleteAll();
    for (GFitProfile* profile : loaded.ReleaseProfiles())
        m_profiles.Add(profile);
    return 1;
}

std::vector<GFitProfile*> GFitProfileWrapper::ReleaseProfiles()
{
    std::vector<GFitProfile*> released;
    for (unsigned long i = 0; i < m_profiles.GetSize(); ++i)
        released.push_back(m_profiles.GetAt(i));
    // RemoveAll drops the pointers without deleting the profiles; DeleteAll here would leave the
    // returned vector dangling.
    m_profiles.RemoveAll();
    return released;
}

// The kinds must match: a plane profile is refused for a sphere fit. The assignment copies the
// common settings, name included, while the fit's profile object keeps its own class.
int GFitProfileWrapper::SetProfileFromName(const CString& name, GeomFit* fit) const
{
    const GFitProfile* profile = FindProfile(name);
    if (!profile || !fit || profile->m_nGeometryKind != fit->Getfp()->m_nGeometryKind)
        return 0;
    *fit->Getfp() = *profile;
    return 1;
}

bool GFitProfileWrapper::RemoveProfile(unsigned long index)
{
    if (index >= m_profiles.GetSize())
        return false;
    m_profiles.DeleteAt(index);
    return true;
}

// Only the values handed to the profile manager change here; the stored offsets stay as they are.
void GFitProfileWrapper::SetLinearDisplayUnits(double factor, const CString& label)
{
    m_dDisplayFactor = factor;
    m_strDisplayUnits = label;
}

void GFitProfileWrapper::ManageProfiles(CWnd* parent)
{
    DGFitProfiles(*this, m_dDisplayFactor, m_strDisplayUnits, parent).Run();
}
