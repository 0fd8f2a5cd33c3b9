// The layer names the program gives itself, in the operator's language: the Default layer of a new
// or an older record, and the name of the obsolete layer record of old job files.
#include "document/files/Layer.h"
#include "document/settings/LayerManager.h"
#include "olmarek/BKWLanguageSupport.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{
TEST(LayerNames, TheDefaultLayerAndTheOldRecordsNameAreTranslated)
{
    ScratchFolder folder;
    const std::string path = folder / "language.txt";
    ScratchFolder::Write(path, "Default\tStandard\nAll\tAlle\n");
    ASSERT_TRUE(BKWLang.LoadLanguage(path.c_str()));

    EXPECT_EQ(LayerManager().m_layers[0].m_strName, "Standard");
    EXPECT_EQ(Layer().m_strName, "Alle");

    // A record of version 0 names its first layer again.
    LayerManager older;
    older.m_layers[0].m_strName = "Base";
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        ar << BYTE(0) << LONG(older.m_nNextId);
        older.m_layers.SerializeObArray(ar);
    });
    LayerManager read;
    LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_layers[0].m_strName, "Standard");
    BKWLang.Unload();
}
} // namespace
