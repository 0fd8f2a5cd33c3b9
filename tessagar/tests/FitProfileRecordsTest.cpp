/*
 * Checks how a profile wrapper starts out, survives storage and treats a name that is already
 * taken. Each test builds its own wrapper; the storage test writes one with Store, reads the bytes
 * into another through LoadRecord and compares the two lists by index, so order counts as well as
 * content.
 */
#include "testsupport/platform/StoredRecord.h"
#include "platform/core/Exceptions.h"
#include "tessagar/GFCylProfile.h"
#include "tessagar/GFLineProfile.h"
#include "tessagar/GFitProfileWrapper.h"

#include <gtest/gtest.h>

namespace
{

TEST(GFitProfileWrapperRecord, DefaultProfilesOneOfEachKind)
{
    GFitProfileWrapper profiles;
    ASSERT_EQ(profiles.GetProfiles().GetSize(), 8u);
    GFitProfile* line = profiles.FindProfile("line");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->IsKindOf(RUNTIME_CLASS(GFLineProfile)));
    EXPECT_EQ(line->m_nGeometryKind, GFitProfile::line);
    EXPECT_EQ(profiles.FindProfile("Torus"), nullptr);
}

TEST(GFitProfileWrapperRecord, RoundTripKeepsEachProfilesClass)
{
    GFitProfileWrapper stored;
    auto* custom = new GFCylProfile;
    custom->m_strName = "Bore";
    custom->m_bUseProfileOffset = 1;
    custom->m_dOffset = 0.25;
    custom->m_bRadialDeviations = 0;
    EXPECT_TRUE(stored.AddProfile(custom, false));
    std::vector<BYTE> bytes = Store(stored);
    EXPECT_EQ(bytes[0], 0);

    GFitProfileWrapper read;
    LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    // The reading wrapper starts with eight profiles of its own, so nine means that loading
    // replaces the list; appending would give 8 + 9 = 17.
    ASSERT_EQ(read.GetProfiles().GetSize(), 9u);
    for (unsigned long i = 0; i < 9; ++i)
        EXPECT_TRUE(read.GetProfiles()[i] == stored.GetProfiles()[i]) << i;
    GFitProfile* bore = read.FindProfile("Bore");
    ASSERT_NE(bore, nullptr);
    EXPECT_EQ(bore->GetProfileType(), custom->GetProfileType());
    EXPECT_EQ(bore->m_dOffset, 0.25);

    // Each proper prefix, from no bytes to one byte short, has to end in the archive exception. A
    // fresh wrapper per try keeps a half-read one out of the next.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::vector<BYTE> prefix(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
        EXPECT_THROW(LoadRecord(prefix,
                                [](CArchive& ar) {
                                    GFitProfileWrapper w;
                                    w.Serialize(ar);
                                }),
                     CArchiveException);
    }
}

TEST(GFitProfileWrapperRecord, AddProfileReplacesOnlyWhenAsked)
{
    GFitProfileWrapper profiles;
    auto* first = new GFCylProfile;
    first->m_strName = "Cylinder";
    first->m_dOffset = 1.0;
    // A default profile already has this name, so without the replace flag the add is refused and
    // the stored offset stays 0.
    EXPECT_FALSE(profiles.AddProfile(first, false));
    EXPECT_EQ(profiles.FindProfile("Cylinder")->m_dOffset, 0.0);

    auto* second = new GFCylProfile;
    second->m_strName = "Cylinder";
    second->m_dOffset = 2.0;
    EXPECT_TRUE(profiles.AddProfile(second, true));
    EXPECT_EQ(profiles.GetProfiles().GetSize(), 8u);
    EXPECT_EQ(profiles.FindProfile("Cylinder")->m_dOffset, 2.0);

    profiles.ScaleProfiles(10.0);
    EXPECT_EQ(profiles.FindProfile("Cylinder")->m_dOffset, 20.0);
}

} // namespace
