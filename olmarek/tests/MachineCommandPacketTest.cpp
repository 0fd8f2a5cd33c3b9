// The machine command packet: text commands keep their old record, robot moves carry their fields, and
// an unknown version, a cut record or a hostile string length is refused.
#include "olmarek/packets/VXPPMachineCommand.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace MachineCommandPacketTest
{

// Runs the writer over an archive in memory. The archive is closed before the bytes are taken,
// because it may hold written data in its buffer until then.
std::vector<BYTE> Stored(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.Data();
}

// Reads into an object that already has other values, and lets an archive exception pass to the
// caller, where the refusal tests expect it.
VXPPMachineCommand Loaded(const std::vector<BYTE>& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    VXPPMachineCommand command;
    command.m_kind = 7; // a reader must not keep what the object held before
    command.m_destination = "stale";
    command.Serialize(ar);
    return command;
}

Transform Placement()
{
    // Each axis has its own value and sign, so exchanged or dropped components would show in the
    // comparison.
    Transform placement;
    placement.SetRotation(10.0, -20.0, 30.0);
    placement.SetTranslation(1.5, -2.25, 40.0);
    return placement;
}

// The record as writers before the robot fields wrote it.
std::vector<BYTE> VersionZeroRecord(const CString& text, LONG success, Transform placement)
{
    return Stored([&](CArchive& ar) {
        // This order is the fixed part of the format: the version byte, the text, the success
        // value and then the placement. The newer record begins the same way.
        ar << BYTE(0) << text << success;
        placement.Serialize(ar);
    });
}

TEST(MachineCommandPacket, ATextCommandKeepsTheVersionZeroRecord)
{
    VXPPMachineCommand command;
    command.m_command = "Home";
    command.m_success = 1;
    command.m_transform = Placement();
    const std::vector<BYTE> written = Stored([&](CArchive& ar) { command.Serialize(ar); });
    // Compared byte for byte: a command that uses no robot field must not be written as the newer
    // version, or readers that know only version 0 could not take it.
    EXPECT_EQ(written, VersionZeroRecord("Home", 1, Placement()));

    const VXPPMachineCommand read = Loaded(written);
    EXPECT_EQ(read.m_command, "Home");
    EXPECT_EQ(read.m_success, 1);
    EXPECT_EQ(read.m_transform, Placement());
    // A version 0 record has none of these fields, so the reader itself must set them: the kind
    // goes from 7 back to text and "stale" becomes empty.
    EXPECT_EQ(read.m_kind, VXPPMachineCommand::kText);
    EXPECT_EQ(read.m_namedDestination, 0);
    EXPECT_TRUE(read.m_destination.IsEmpty());
    EXPECT_EQ(read.m_acknowledge, 0);
}

TEST(MachineCommandPacket, ARobotMoveCarriesItsFieldsAfterTheOldOnes)
{
    VXPPMachineCommand move;
    move.m_kind = VXPPMachineCommand::kMove;
    move.m_namedDestination = 1;
    move.m_destination = "Pounce";
    move.m_acknowledge = 1;
    move.m_transform = Placement();
    const std::vector<BYTE> written = Stored([&](CArchive& ar) { move.Serialize(ar); });
    std::vector<BYTE> expected = VersionZeroRecord("", 0, Placement());
    // The two records share their layout up to the end of the placement and differ there only in
    // the version byte.
    expected[0] = 1;
    // The added fields in order: the kind, whether the destination is named, its name and whether
    // to acknowledge.
    const std::vector<BYTE> tail = Stored([](CArchive& ar) { ar << LONG(1) << LONG(1) << CString("Pounce") << LONG(1); });
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(written, expected);

    const VXPPMachineCommand read = Loaded(written);
    EXPECT_EQ(read.m_kind, VXPPMachineCommand::kMove);
    EXPECT_EQ(read.m_namedDestination, 1);
    EXPECT_EQ(read.m_destination, "Pounce");
    EXPECT_EQ(read.m_acknowledge, 1);
    EXPECT_EQ(read.m_transform, Placement());
}

TEST(MachineCommandPacket, UnreadableRecordsAreRefused)
{
    VXPPMachineCommand move;
    move.m_kind = VXPPMachineCommand::kMove;
    move.m_destination = "Pounce";
    const std::vector<BYTE> whole = Stored([&](CArchive& ar) { move.Serialize(ar); });
    // One of these cuts falls right after the placement, where a complete version 0 record would
    // end. The version byte still says 1, so the missing fields must be refused and not taken as
    // defaults.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::vector<BYTE> cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
        EXPECT_THROW(Loaded(cut), CArchiveException) << length;
    }

    std::vector<BYTE> later = whole;
    // One above the newest version used here; the rest of the record is intact, so the version
    // alone must cause the refusal.
    later[0] = 2;
    EXPECT_THROW(Loaded(later), CArchiveException);

    // A destination name that claims two billion characters in a record of a few bytes.
    std::vector<BYTE> hostile = VersionZeroRecord("", 0, Transform());
    hostile[0] = 1;
    // The kind and the named flag, so that the reader comes to the name next.
    const std::vector<BYTE> fields = Stored([](CArchive& ar) { ar << LONG(1) << LONG(1); });
    hostile.insert(hostile.end(), fields.begin(), fields.end());
    // The record ends with the length. A reader that reserved room for the claimed count before
    // looking at what is left would ask for gigabytes instead of throwing.
    for (int b : {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F})
        hostile.push_back(BYTE(b));
    EXPECT_THROW(Loaded(hostile), CArchiveException);
}

} // namespace MachineCommandPacketTest
