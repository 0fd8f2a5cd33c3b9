#pragma once
// The job's named fit profiles; profiles are found by name.
#include "olmarek/BKWObArray.h"
#include "tessagar/GFitProfile.h"

#include <vector>

class CWnd;
class GeomFit;

class GFitProfileWrapper : public CObject
{
    DECLARE_SERIAL(GFitProfileWrapper)
public:
    // Holds the default profiles.
    GFitProfileWrapper() { MakeDefaultProfiles(); }
    GFitProfileWrapper(const GFitProfileWrapper&) = delete;
    GFitProfileWrapper& operator=(const GFitProfileWrapper&) = delete;
    ~GFitProfileWrapper() override = default;

    // Replaces the list by one profile of each geometry kind, named after the kind.
    void MakeDefaultProfiles();
    // The first profile of that name, or null.
    GFitProfile* FindProfile(const CString& name) const;
    // Takes ownership. A profile of the same name is replaced when overwrite is set; otherwise the
    // new profile is refused (deleted) and false returned.
    bool AddProfile(GFitProfile* profile, bool overwrite);
    // Gives the fit the settings of the named profile; nonzero when a profile of that name and of
    // the fit's geometry kind exists.
    int SetProfileFromName(const CString& name, GeomFit* fit) const;
    // Multiplies the lengths of every profile.
    void ScaleProfiles(double factor);
    const BKWObArray<GFitProfile>& GetProfiles() const { return m_profiles; }
    // Deletes the profile at the index; false when there is none.
    bool RemoveProfile(unsigned long index);
    // The profile manager shows lengths times the factor, with the label.
    void SetLinearDisplayUnits(double factor, const CString& label);
    // The profile manager: the profiles listed, any of them deleted.
    void ManageProfiles(CWnd* parent = nullptr);

    // Replaces the profiles by those of a profile file (the stored form below); nonzero on success, the
    // profiles unchanged otherwise.
    int LoadFromFile(const CString& path);
    // Gives up the profiles, in order, to the caller, who owns them then; the list is left empty.
    std::vector<GFitProfile*> ReleaseProfiles();

    // Version byte 0, then the profiles with their class identity.
    void Serialize(CArchive& ar) override;

private:
    BKWObArray<GFitProfile> m_profiles;
    double m_dDisplayFactor = 1.0;
    CString m_strDisplayUnits;
};
