/*
 * Pins the stored byte layout of small job-file records and the rules for reading them back.
 * Golden spells out the expected bytes, Store writes an object to compare with them, and Load
 * fills a fresh object whose fields are then checked. Most records open with a version byte, and
 * older versions are built by hand or by overwriting that byte. Records cut short are expected to
 * throw instead of yielding a half-filled object. The layer and folder tests also cover lookups,
 * ids and upkeep of the tree in memory.
 */
#include "document/database/CollectionFolder.h"
#include "document/files/BackupWrapper.h"
#include "document/files/Layer.h"
#include "document/files/NamedDouble.h"
#include "document/files/NamedVector.h"
#include "document/files/PLElement.h"
#include "document/files/PointList.h"
#include "document/inspection/ToleranceColorZones.h"
#include "document/settings/Tolerance.h"
#include "document/settings/UserDefaultParameters.h"
#include "document/settings/VXLayerManager.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

// ---- Tolerances and colour zones ----

TEST(ToleranceRecord, TwentyFiveBytesWithoutStatistics)
{
    // The 25 bytes are a version byte, then a limit of 8 bytes and a switch of 4, twice: 1 + 8 + 4
    // + 8 + 4. The second switch is never set here, so its zero is the default.
    Tolerance tolerance;
    tolerance.m_dHigh = 0.1;
    tolerance.m_bHighOn = 1;
    tolerance.m_dLow = -0.2;
    tolerance.m_nEvaluated = 7; // statistics are not stored
    RecordBytes expected = Golden().Byte(0).Double(0.1).Int(1).Double(-0.2).Int(0);
    ASSERT_EQ(expected.size(), 25u);
    EXPECT_EQ(Store(tolerance), expected);

    Tolerance read;
    Load(expected, read);
    // Equality holds although m_nEvaluated is 7 on one side and 0 on the other, so the comparison
    // leaves the statistics out.
    EXPECT_TRUE(read == tolerance);
    EXPECT_EQ(read.m_nEvaluated, 0);
    EXPECT_TRUE(EveryPrefixThrows<Tolerance>(expected));
}

TEST(ToleranceColorZonesRecord, DefaultsAndGoldenBytes)
{
    ToleranceColorZones zones;
    // A new object's values are part of what is pinned here: changing a default breaks this test
    // even if the layout stays. RGB puts red in the lowest byte, so red is the first byte of each
    // stored colour.
    RecordBytes expected = Golden()
                               .Byte(0)
                               .Double(0.02)
                               .Double(0.04)
                               .Double(0.06)
                               .Dword(RGB(255, 255, 179))
                               .Dword(RGB(179, 217, 255))
                               .Dword(RGB(255, 176, 176))
                               .Int(4);
    EXPECT_EQ(Store(zones), expected);
    EXPECT_TRUE(EveryPrefixThrows<ToleranceColorZones>(expected));

    zones.SetFromZone1(0.5);
    zones.m_color[1] = 0x123456;
    zones.m_nDecimals = 2;
    ToleranceColorZones read;
    Load(Store(zones), read);
    EXPECT_TRUE(read == zones);
    // The third threshold is three times the first: 3 * 0.5 = 1.5, the same even steps as the
    // defaults 0.02, 0.04 and 0.06.
    EXPECT_EQ(read.m_dThreshold[2], 1.5);
}

// ---- User default parameters ----

RecordBytes BackgroundBytes()
{
    // 25 bytes: a version byte, two 4-byte flags and four 4-byte colours. The flags differ and so
    // do the colours, so two swapped fields cannot go unnoticed.
    return Golden().Byte(0).Int(1).Int(0).Dword(0x111111).Dword(0x222222).Dword(0x333333).Dword(0x444444);
}

// Counterpart of BackgroundBytes: the values in the two must be changed together. Checking field
// by field lets a failure show which one was misread.
void ExpectBackgroundFromBytes(const GLBackground& background)
{
    EXPECT_EQ(background.m_bSolid, 1);
    EXPECT_EQ(background.m_bVertical, 0);
    EXPECT_EQ(background.m_solidColor, 0x111111u);
    EXPECT_EQ(background.m_startColor, 0x222222u);
    EXPECT_EQ(background.m_endColor, 0x333333u);
    EXPECT_EQ(background.m_highlightColor, 0x444444u);
}

TEST(UserDefaultParametersRecord, GoldenBytesOfVersionFive)
{
    UserDefaultParameters params;
    params.m_bAutoscaleWhenRotating = 1;
    params.m_fWindowUsageFactor = 0.5f;
    // The floats in this test are exact in binary, so they can be compared with plain equality.
    params.m_fLinearSpinStep = 2.5f;
    params.m_fAngularSpinStep = 45.0f;
    params.m_nCountSpinStep = 3;
    params.m_pBackground->m_bSolid = 1;
    params.m_pBackground->m_bVertical = 0;
    params.m_pBackground->m_solidColor = 0x111111;
    params.m_pBackground->m_startColor = 0x222222;
    params.m_pBackground->m_endColor = 0x333333;
    params.m_pBackground->m_highlightColor = 0x444444;

    // The autoscale flag and the step count take one byte each, whereas the background's flags
    // take four. The background goes in as a whole record with its own version byte.
    RecordBytes expected =
        Golden().Byte(5).Byte(1).Float(0.5f).Float(2.5f).Float(45.0f).Byte(3).Bytes(BackgroundBytes());
    EXPECT_EQ(Store(params), expected);
    EXPECT_EQ(expected.size(), 1 + 1 + 4 + 4 + 4 + 1 + 25u);

    UserDefaultParameters read;
    Load(expected, read);
    EXPECT_EQ(read.m_bAutoscaleWhenRotating, 1);
    EXPECT_EQ(read.m_fWindowUsageFactor, 0.5f);
    EXPECT_EQ(read.m_fLinearSpinStep, 2.5f);
    EXPECT_EQ(read.m_fAngularSpinStep, 45.0f);
    EXPECT_EQ(read.m_nCountSpinStep, 3);
    ExpectBackgroundFromBytes(*read.m_pBackground);
    EXPECT_TRUE(EveryPrefixThrows<UserDefaultParameters>(expected));
}

TEST(UserDefaultParametersRecord, OlderVersionsSkipTheirRetiredFields)
{
    // Builds the part that versions 1, 3 and 4 have in common. The retired byte sits between the
    // usage factor and the spin steps, so a reader that did not skip it would read both steps one
    // byte off.
    auto head = [](BYTE version, bool retiredByte) {
        Golden g;
        g.Byte(version).Byte(1).Float(0.75f);
        if (retiredByte)
            g.Byte(99);
        g.Float(4.0f).Float(15.0f).Byte(5);
        return g;
    };
    // Four vectors of three doubles each, 96 bytes in all.
    Golden fourVectors;
    for (int i = 0; i < 12; ++i)
        fourVectors.Double(i);

    struct Case {
        const char* name;
        RecordBytes bytes;
        bool hasBackground;
    };
    // The retired integer follows the step count. In version 4 it stands before the background, so
    // it must be skipped or the background would start on its bytes.
    const Case cases[] = {
        {"version 1: retired byte and four vectors", Golden().Bytes(head(1, true)).Bytes(fourVectors), false},
        {"version 3: retired byte and integer", Golden().Bytes(head(3, true)).Int(42), false},
        {"version 4: integer and background", Golden().Bytes(head(4, false)).Int(42).Bytes(BackgroundBytes()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaultParameters read;
        Load(c.bytes, read);
        EXPECT_EQ(read.m_fWindowUsageFactor, 0.75f);
        EXPECT_EQ(read.m_fLinearSpinStep, 4.0f);
        EXPECT_EQ(read.m_fAngularSpinStep, 15.0f);
        EXPECT_EQ(read.m_nCountSpinStep, 5);
        // Versions without a stored background must leave the default one in place.
        if (c.hasBackground)
            ExpectBackgroundFromBytes(*read.m_pBackground);
        else
            EXPECT_TRUE(*read.m_pBackground == GLBackground());
    }
}

// ---- Layers ----

TEST(LayerManagerRecord, NewManagerHoldsTheDefaultLayer)
{
    // The default layer has id 0, so the first id to hand out is 1.
    VXLayerManager layers;
    ASSERT_EQ(layers.m_layers.GetSize(), 1u);
    EXPECT_EQ(layers.m_layers[0].m_strName, CString("Default"));
    EXPECT_EQ(layers.m_layers[0].m_nId, 0);
    EXPECT_EQ(layers.m_nNextId, 1);
}

TEST(LayerManagerRecord, GoldenBytesAndRoundTrip)
{
    VXLayerManager layers;
    layers.m_layers.Add(new LayerItem("Top", 4));
    layers.m_nNextId = 5;
    // The layers follow the next id and a 16-bit count as MFC archive objects. The first names its
    // class: the new-class mark 0xFFFF, schema 0, the name's length 9 and its letters. The second
    // refers back with 0x8001, the class bit 0x8000 plus index 1, the first index the archive gave
    // out.
    RecordBytes expected = Golden()
                               .Byte(1)
                               .Int(5)
                               .Word(2)
                               .Word(0xFFFF)
                               .Word(0)
                               .Word(9)
                               .Bytes(RecordBytes{'L', 'a', 'y', 'e', 'r', 'I', 't', 'e', 'm'})
                               .Byte(0)
                               .String("Default")
                               .Int(1)
                               .Int(0)
                               .Word(0x8001) // the class again, by its index
                               .Byte(0)
                               .String("Top")
                               .Int(1)
                               .Int(4);
    EXPECT_EQ(Store(layers), expected);

    VXLayerManager read;
    Load(expected, read);
    ASSERT_EQ(read.m_layers.GetSize(), 2u);
    EXPECT_EQ(read.m_layers[1].m_strName, CString("Top"));
    EXPECT_EQ(read.m_layers[1].m_nId, 4);
    EXPECT_EQ(read.m_nNextId, 5);
    EXPECT_TRUE(EveryPrefixThrows<VXLayerManager>(expected));
}

TEST(LayerManagerRecord, VersionZeroGetsTheDefaultLayerName)
{
    VXLayerManager first;
    first.m_layers[0].m_strName = "Zero";
    RecordBytes renamed = Store(first);
    // The version is the record's first byte, so overwriting it turns the record into a version 0
    // one; the bytes after it are read in the same layout.
    renamed[0] = 0;
    VXLayerManager read;
    Load(renamed, read);
    EXPECT_EQ(read.m_layers[0].m_strName, CString("Default"));

    // A version 0 record without layers gains the default layer with id 0. The next id moves on as
    // well, from the stored 3 to 4.
    VXLayerManager empty;
    empty.m_layers.DeleteAll();
    empty.m_nNextId = 3;
    RecordBytes none = Store(empty);
    none[0] = 0;
    VXLayerManager fromEmpty;
    Load(none, fromEmpty);
    ASSERT_EQ(fromEmpty.m_layers.GetSize(), 1u);
    EXPECT_EQ(fromEmpty.m_layers[0].m_nId, 0);
    EXPECT_EQ(fromEmpty.m_nNextId, 4);

    // Version 1 is taken as stored.
    RecordBytes asStored = Store(first);
    // The same manager stored again, this time with its version byte left at 1, so the name "Zero"
    // survives.
    VXLayerManager kept;
    Load(asStored, kept);
    EXPECT_EQ(kept.m_layers[0].m_strName, CString("Zero"));
}

TEST(LayerManagerRecord, ResetLeavesTheDefaultLayerAlone)
{
    VXLayerManager layers;
    layers.m_layers.Add(new LayerItem("Top", 1));
    layers.m_nNextId = 9;
    // Drops "Top" and takes the next id back from 9 to 1, the state of a new manager.
    layers.Reset();
    ASSERT_EQ(layers.m_layers.GetSize(), 1u);
    EXPECT_EQ(layers.m_nNextId, 1);
}

// Ids are never reused: a deleted layer's id stays spent, and names are found as the program
// compares names.
TEST(LayerManagerRecord, LayersByNameKeepTheirIds)
{
    VXLayerManager layers;
    EXPECT_EQ(layers.GetOrAddLayer("A"), 1);
    EXPECT_EQ(layers.m_nNextId, 2);
    EXPECT_EQ(layers.GetOrAddLayer("B"), 2);
    // B moves up to position 1 but keeps id 2, so an id must not be taken for a position in the
    // list.
    layers.DeleteLayers({1});
    ASSERT_EQ(layers.m_layers.GetSize(), 2u);
    EXPECT_EQ(layers.m_layers[1].m_strName, CString("B"));
    // Case is ignored, so "b" finds layer B and adds nothing.
    EXPECT_EQ(layers.GetOrAddLayer("b"), 2);
    EXPECT_TRUE(layers.LayerNameExists("B"));
    EXPECT_FALSE(layers.LayerNameExists("A"));
    // A's id 1 is free again, yet C gets the next unspent one, 3.
    EXPECT_EQ(layers.GetOrAddLayer("C"), 3);
    // The number serves as the layer's name, not as its id: 7 makes a layer called "7" with id 4,
    // and the lookup by that name then finds it.
    EXPECT_EQ(layers.GetOrAddLayerByNumber(7), 4);
    EXPECT_EQ(layers.GetOrAddLayer("7"), 4);
}

// ---- Records of old job files ----

TEST(LegacyRecords, GoldenBytesOfTheOldListElements)
{
    Layer layer;
    EXPECT_EQ(layer.m_strName, CString("All"));
    layer.m_wValue = 3;
    layer.m_strName = "L";
    // A negative number shows that this field is stored with its sign.
    layer.m_nValue = -2;
    RecordBytes layerBytes = Golden().Byte(0).Word(3).String("L").Int(-2);
    EXPECT_EQ(Store(layer), layerBytes);
    EXPECT_TRUE(EveryPrefixThrows<Layer>(layerBytes));

    NamedDouble value;
    value.m_strName = "d";
    value.m_dValue = 2.5;
    RecordBytes valueBytes = Golden().Byte(0).String("d").Double(2.5);
    EXPECT_EQ(Store(value), valueBytes);
    EXPECT_TRUE(EveryPrefixThrows<NamedDouble>(valueBytes));

    NamedVector vector;
    vector.m_strName = "v";
    vector.m_vector = Vector(1, 2, 3);
    // The three components follow the name directly, without a version byte of their own.
    RecordBytes vectorBytes = Golden().Byte(0).String("v").Double(1).Double(2).Double(3);
    EXPECT_EQ(Store(vector), vectorBytes);
    EXPECT_TRUE(EveryPrefixThrows<NamedVector>(vectorBytes));

    PLElement element;
    element.m_strFirst = "a";
    element.m_strSecond = "b";
    element.m_flag = 1;
    RecordBytes elementBytes = Golden().Byte(0).String("a").String("b").Byte(1);
    EXPECT_EQ(Store(element), elementBytes);
    EXPECT_TRUE(EveryPrefixThrows<PLElement>(elementBytes));
}

TEST(LegacyRecords, PointListReadsItsElementsByClassName)
{
    PointList list;
    list.m_strName = "P";
    auto* element = new PLElement;
    element->m_strFirst = "x";
    list.m_elements.Add(element);
    // A second element of the same class makes the list store one class by name and then by
    // reference.
    list.m_elements.Add(new PLElement);
    RecordBytes bytes = Store(list);

    PointList read;
    Load(bytes, read);
    EXPECT_EQ(read.m_strName, CString("P"));
    ASSERT_EQ(read.m_elements.GetSize(), 2);
    // The cast gives null for an element of another class, so this also checks which class the
    // archive created.
    auto* first = DYNAMIC_DOWNCAST(PLElement, read.m_elements[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_strFirst, CString("x"));
    EXPECT_TRUE(EveryPrefixThrows<PointList>(bytes));
}

// ---- Collection folders ----

RecordBytes ClassTag(const std::string& name)
{
    // What an MFC archive writes when a class first appears: the mark 0xFFFF, the schema 0, the
    // length of the name and its letters with no closing zero. "CollectionFolder" gives length 16.
    // It does not fit a class's later appearances, which are stored as an index.
    Golden g;
    g.Word(0xFFFF).Word(0).Word(WORD(name.size()));
    for (char c : name)
        g.Byte(BYTE(c));
    return g;
}

RecordBytes CollectionRefBytes(int index)
{
    return Golden().Byte(0).Byte(0).Int(index);
}

// Takes the index as given, so tests can also build references to collections that do not exist,
// such as -1 or 7.
CollectionRef RefTo(int index)
{
    return CollectionRef(CollectionIndex(index));
}

// The collection indices of the tree's entries in walk order, with "[" and "]" around sub-folders.
std::string Layout(CollectionFolder& folder)
{
    // A space follows each entry and each closing bracket, so an empty sub-folder reads "[] " and
    // a root with collection 0 and that folder "0 [] ". Folder names do not appear, and an item of
    // another class leaves no mark.
    std::string text;
    for (unsigned long i = 0; i < folder.GetSize(); ++i) {
        if (auto* entry = DYNAMIC_DOWNCAST(CollectionRefFolderItem, folder.GetAt(i)))
            text += std::to_string(entry->GetCollectionRef().GetCollectionIndex().GetIndex()) + " ";
        else if (auto* sub = DYNAMIC_DOWNCAST(CollectionFolder, folder.GetAt(i)))
            text += "[" + Layout(*sub) + "] ";
    }
    return text;
}

TEST(CollectionFolderRecord, NewJobRootGoldenBytes)
{
    CollectionFolder root;
    root.AddCollectionRef(RefTo(0));
    // InitRoot names the folder "ROOT" and adds "Default Folder" behind what is already there, so
    // the reference added before it stays first.
    root.InitRoot();
    // The root is written directly and has no class tag; its two items are stored as objects and
    // have one. Their classes differ, so both tags spell out the name.
    RecordBytes expected = Golden()
                               .Byte(0)
                               .Byte(0)
                               .String("ROOT")
                               .Byte(0)
                               .Word(2)
                               .Bytes(ClassTag("CollectionRefFolderItem"))
                               .Byte(0)
                               .Byte(0)
                               .Bytes(CollectionRefBytes(0))
                               .Bytes(ClassTag("CollectionFolder"))
                               .Byte(0)
                               .Byte(0)
                               .String("Default Folder")
                               .Byte(0)
                               .Word(0);
    EXPECT_EQ(Store(root), expected);

    CollectionFolder read;
    Load(expected, read);
    EXPECT_EQ(read.GetName(), CString("ROOT"));
    EXPECT_EQ(Layout(read), "0 [] ");
    EXPECT_TRUE(EveryPrefixThrows<CollectionFolder>(expected));
}

TEST(CollectionFolderRecord, NestedTreeRoundTripAndParents)
{
    CollectionFolder root;
    root.SetName("ROOT");
    auto* plant = new CollectionFolder("Plant");
    root.AddItem(plant);
    plant->AddCollectionRef(RefTo(1));
    auto* hall = new CollectionFolder("Hall");
    plant->AddItem(hall);
    hall->AddCollectionRef(RefTo(2));
    root.AddCollectionRef(RefTo(0));

    CollectionFolder read;
    Load(Store(root), read);
    EXPECT_EQ(Layout(read), "[1 [2 ] ] 0 ");
    CollectionFolder* found = nullptr;
    // The search goes down through nested folders and ignores case: "hall" finds "Hall" two levels
    // below the root.
    ASSERT_TRUE(read.FindFolderByName("hall", found));
    EXPECT_EQ(found->GetParentFolder(), nullptr); // parents are not stored
    // Loading leaves the parent pointers null, so this call has to come before code that walks
    // upwards. The checks after it compare addresses, as the parents must be the very folders of
    // this tree.
    EXPECT_TRUE(read.RestoreParents());
    CollectionFolder* plantRead = nullptr;
    ASSERT_TRUE(read.FindFolderByName("Plant", plantRead));
    EXPECT_EQ(found->GetParentFolder(), plantRead);
    EXPECT_EQ(plantRead->GetParentFolder(), &read);
    CollectionRefFolderItem* entry = nullptr;
    ASSERT_TRUE(read.FindCollectionEntry(RefTo(2), entry));
    EXPECT_EQ(entry->GetParentFolder(), found);
}

TEST(CollectionFolderRecord, UnknownItemClassIsAnArchiveError)
{
    CollectionFolder root;
    root.AddItem(new FolderItemObject);
    RecordBytes bytes = Store(root);
    std::string name = "FolderItemObject";
    // Only a letter of the class name is changed. Its length stays right and the bytes after it
    // stay in step, so the exception comes from the unknown class and not from a shifted record.
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    *at = 'X'; // a class the program does not know
    EXPECT_THROW(LoadRecord(bytes,
                            [](CArchive& ar) {
                                CollectionFolder folder;
                                folder.Serialize(ar);
                            }),
                 CArchiveException);
}

TEST(CollectionFolderRecord, SynchronizeDropsStaleAndDuplicateEntriesAndFilesTheMissing)
{
    CollectionFolder root;
    auto* sub = new CollectionFolder("Sub");
    root.AddCollectionRef(RefTo(1));
    root.AddItem(sub);
    sub->AddCollectionRef(RefTo(1)); // second entry of collection 1
    sub->AddCollectionRef(RefTo(7)); // no such collection
    sub->AddCollectionRef(RefTo(3));
    root.AddCollectionRef(RefTo(-1));

    // With four collections the valid indices are 0 to 3. In walk order the first entry of 1
    // stays; the second 1, the 7 and the -1 go, and 3 stays in its folder. The missing 0 and 2 are
    // added at the end of the root. False says the tree had to be changed, true that it already
    // fitted.
    EXPECT_FALSE(root.Synchronize(4));
    EXPECT_EQ(Layout(root), "1 [3 ] 0 2 ");
    EXPECT_TRUE(root.Synchronize(4));
    EXPECT_EQ(Layout(root), "1 [3 ] 0 2 ");
}

TEST(CollectionFolderRecord, RemovedCollectionLosesItsEntryAndLaterIndicesMoveDown)
{
    CollectionFolder root;
    for (int i = 0; i < 3; ++i)
        root.AddCollectionRef(RefTo(i));
    auto* sub = new CollectionFolder("Sub");
    root.AddItem(sub);
    sub->AddCollectionRef(RefTo(3));
    sub->AddCollectionRef(RefTo(4));

    // Entry 2 goes and the higher indices drop by one, in sub-folders too: 3 and 4 become 2 and 3.
    // Without that shift they would point at the wrong collections.
    root.OnCollectionRemoved(RefTo(2));
    EXPECT_EQ(Layout(root), "0 1 [2 3 ] ");
    // Removing a reference that the tree does not hold returns false.
    EXPECT_FALSE(root.RemoveCollectionRef(RefTo(9)));
}

TEST(CollectionFolderRecord, FindFolderByNameSearchesTheFolderItselfFirst)
{
    CollectionFolder root("A");
    auto* child = new CollectionFolder("A");
    root.AddItem(child);
    CollectionFolder* found = nullptr;
    ASSERT_TRUE(root.FindFolderByName("A", found));
    // Parent and child share the name, so only the address tells which one was found.
    EXPECT_EQ(found, &root);
    EXPECT_FALSE(root.FindFolderByName("B", found));
}

// ---- Backup service's old settings block ----

TEST(BackupRecords, RestorePointRoundTrip)
{
    BackupRestorePoint point;
    point.m_strDescription = "User Requested Restore Point";
    point.m_strPath = "/backup/job 2009-7-5_9.3.7.dov";
    point.m_time = CTime(1246784587);
    // A new restore point already has a log of its own to add to.
    point.m_pLog->AddEntry("Backup Saved :", LogEntry::eSignificance(225));
    RecordBytes bytes = Store(point);
    // Only the version byte and the description are compared as bytes; the path, the time and the
    // number of log entries are checked after loading.
    RecordBytes head = Golden().Byte(0).String("User Requested Restore Point");
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    BackupRestorePoint read;
    Load(bytes, read);
    EXPECT_EQ(read.GetDescription(), point.GetDescription());
    EXPECT_EQ(read.GetPath(), point.GetPath());
    EXPECT_EQ(read.GetTime().GetTime(), 1246784587);
    EXPECT_EQ(read.GetLog().GetCount(), 1);
    EXPECT_TRUE(EveryPrefixThrows<BackupRestorePoint>(bytes));
}

TEST(BackupRecords, TheSettingsRecordIsVersionTwoWithItsSevenFieldsThenTheRestorePoints)
{
    BackupWrapper service;
    service.m_bRestorePointsEnabled = 0;
    service.m_nRestorePointMinutes = 20;
    service.m_nRemoveAfterDays = 7;
    service.m_bRestorePointOnOpen = 0;
    service.m_bMeasurementBackupsEnabled = 1;
    service.m_nMeasurementBackupMinutes = 9;
    // Even an empty list takes three bytes, a version byte and a 16-bit count of zero.
    const RecordBytes empty = Golden().Byte(0).Word(0); // an empty restore-point list
    const RecordBytes expected = Golden().Byte(2).Int(0).Int(20).Int(7).Int(0).Int(1).Int(9).Bytes(empty);
    EXPECT_EQ(Store(service), expected);

    // A version-1 record holds no measurement-backup fields: those keep their values.
    BackupWrapper read;
    // Four settings, then the list. A reader that looked for the two measurement fields here would
    // take the list's bytes for them and run off the end. The two fields therefore stay at a new
    // service's 1 and 5.
    const RecordBytes older = Golden().Byte(1).Int(0).Int(30).Int(2).Int(0).Bytes(empty);
    EXPECT_EQ(LoadRecord(older, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_bRestorePointsEnabled, 0);
    EXPECT_EQ(read.m_nRestorePointMinutes, 30);
    EXPECT_EQ(read.m_nRemoveAfterDays, 2);
    EXPECT_EQ(read.m_bRestorePointOnOpen, 0);
    EXPECT_EQ(read.m_bMeasurementBackupsEnabled, 1);
    EXPECT_EQ(read.m_nMeasurementBackupMinutes, 5);
    EXPECT_TRUE(EveryPrefixThrows<BackupWrapper>(expected));
}

TEST(BackupRecords, SkipStoredSettingsKeepsTheProgramSettingsAndListsTheRestorePoints)
{
    BackupData stored;
    auto* point = new BackupRestorePoint;
    point->m_strDescription = "From the old file";
    stored.m_points.Add(point);
    // The same list bytes end each block below, so finding the point again proves that exactly the
    // right number of settings was skipped.
    RecordBytes list = Store(stored);

    struct Case {
        BYTE version;
        RecordBytes settings;
    };
    // The versions hold three, four and six settings. Each value differs from the one a new
    // service starts with, so a setting that slipped through would show in the checks.
    const Case cases[] = {
        {0, Golden().Int(0).Int(99).Int(1)},
        {1, Golden().Int(0).Int(99).Int(1).Int(0)},
        {2, Golden().Int(0).Int(99).Int(1).Int(0).Int(0).Int(42)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.version));
        RecordBytes block = Golden().Byte(c.version).Bytes(c.settings).Bytes(list);
        BackupWrapper service;
        // Serialize takes the stored settings over; this call reads past them and keeps only the
        // restore points.
        EXPECT_EQ(LoadRecord(block, [&](CArchive& ar) { service.SkipStoredSettings(ar); }), 0u);
        EXPECT_EQ(service.m_bRestorePointsEnabled, 1);
        EXPECT_EQ(service.m_nRestorePointMinutes, 15);
        EXPECT_EQ(service.m_nRemoveAfterDays, 60);
        EXPECT_EQ(service.m_bRestorePointOnOpen, 1);
        EXPECT_EQ(service.m_bMeasurementBackupsEnabled, 1);
        EXPECT_EQ(service.m_nMeasurementBackupMinutes, 5);
        ASSERT_EQ(service.GetRestorePoints().m_points.GetSize(), 1u);
        EXPECT_EQ(service.GetRestorePoints().m_points[0].GetDescription(), CString("From the old file"));
        service.ClearRestorePoints();
        EXPECT_EQ(service.GetRestorePoints().m_points.GetSize(), 0u);

        // This form takes the reading step as a function, since SkipStoredSettings is to be tested
        // and not Serialize. A fresh service for each attempt keeps one attempt's points out of
        // the next.
        EXPECT_TRUE(EveryPrefixThrows(block, [](CArchive& ar) {
            BackupWrapper fresh;
            fresh.SkipStoredSettings(ar);
        }));
    }
}

} // namespace
