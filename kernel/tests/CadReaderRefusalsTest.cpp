// Files the CAD readers refuse at once, before they could keep the reading waiting: what is no regular file,
// an IGES file with a number that is not finite, and an answer larger than its bound.
#include "ReceptacleKeeper.h"
#include "kernel/HwCadReaderBounds.h"
#include "kernel/HwCadReaderProgram.h"
#include "kernel/HwCadReaders.h"
#include "kernel/IwContext.h"
#include "testsupport/kernel/IgesRecords.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace
{

class CadRefusals : public testing::Test
{
protected:
    ~CadRefusals() override { HwSetCadReaderBounds(HwCadReaderBounds()); }

    struct Read
    {
        IwStatus status;
        std::string notes;
    };
    Read ReadWith(IwStatus (*read)(IwContext&, const std::string&, HwMessageLogger&, HwTSLibReceptacleInterface&),
                  const std::string& path)
    {
        HwMessageLogger logger("", false);
        Read result{read(context, path, logger, keeper), ""};
        for (const std::string& note : logger.Notes())
            result.notes += note + "\n";
        return result;
    }
    static IwStatus Iges(IwContext& context, const std::string& path, HwMessageLogger& logger,
                         HwTSLibReceptacleInterface& receptacle)
    {
        return hwiges_ReadIges(context, path, 0, logger, receptacle);
    }

    ScratchFolder folder;
    IwContext context;
    ReceptacleKeeper keeper;
};

// A FIFO no one writes, a device without end, a folder: the format is none and the read is refused
// without a reader, before anything is opened that could wait.
TEST_F(CadRefusals, WhatIsNoRegularFileIsRefusedBeforeTheReaderStarts)
{
    const std::string fifo = folder / "part.stp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string missing = folder / "missing.stp";
    const struct
    {
        std::string path;
        std::string said;
    } cases[] = {
        {fifo, "The file " + fifo + " is not a regular file; it is not read."},
        {"/dev/zero", "The file /dev/zero is not a regular file; it is not read."},
        {folder.path(), "The file " + folder.path() + " is not a regular file; it is not read."},
        {missing, "The file " + missing + " cannot be read: No such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(0, HwDetectCadFormat(c.path));
        for (auto read : {&HwTSLibStepRead, &Iges}) {
            const Read got = ReadWith(read, c.path);
            EXPECT_EQ(IW_ERR_FILE, got.status);
            EXPECT_EQ(c.said + "\n", got.notes);
            EXPECT_EQ(0, keeper.calls);
        }
    }
}

// A real that is not a finite number, wherever it stands, refuses the file at once with the entity named;
// large finite numbers and the same letters in a string do not.
TEST_F(CadRefusals, AnIgesNumberThatIsNotFiniteRefusesTheFileNamingTheEntity)
{
    // Were the reader kept busy, its time bound would end it, saying so.
    HwSetCadReaderBounds({60, 4096, 1024});
    const std::string global = "1H,,1H;,3HINF,8Htest.igs,4HTEST,4HTEST,32,38,6,308,15,4HTEST,1.,2,2HMM,1,1.,"
                               "15H20240101.000000,1.E-6,1000.,4HTEST,4HTEST,11,0;";
    const struct
    {
        const char* name;
        std::vector<iges_records::Entity> entities;
        std::string global;
        const char* said; // empty: the file is read
    } cases[] = {
        {"finite", {{116, "116,1.0D300,-2.5E-300,3.;"}, {110, "110,0.,0.,0.,1.,1.,1.;"}}, global, ""},
        {"an infinite line",
         {{116, "116,1.,2.,3.;"}, {110, "110,0.,0.,0.,1.0D999,1.,1.0D999;"}},
         iges_records::kGlobal,
         "Entity #2 (type 110) holds a number that is not finite (\"1.0D999\"); the file is not read."},
        {"a point of NaN", {{116, "116,NAN, NaN,0.;"}}, iges_records::kGlobal,
         "Entity #1 (type 116) holds a number that is not finite (\"NAN\"); the file is not read."},
        {"an arc at minus infinity", {{110, "110,0.,0.,0.,1.,1.,1.;"}, {116, "116,0.,0.,0.;"}, {100, "100,0.,0.,0.,-INF,0.,0.,1.;"}},
         iges_records::kGlobal,
         "Entity #3 (type 100) holds a number that is not finite (\"-INF\"); the file is not read."},
        {"a global scale of NaN", {{116, "116,1.,2.,3.;"}},
         "1H,,1H;,4HTEST,8Htest.igs,4HTEST,4HTEST,32,38,6,308,15,4HTEST,NAN,2,2HMM,1,1.,15H20240101.000000,1.E-6,"
         "1000.,4HTEST,4HTEST,11,0;",
         "The global section holds a number that is not finite (\"NAN\"); the file is not read."},
        {"other delimiters", {{116, "116/1./INF/3.!"}},
         "1H/,1H!/4HTEST/8Htest.igs/4HTEST/4HTEST/32/38/6/308/15/4HTEST/1./2/2HMM/1/1./15H20240101.000000/1.E-6/"
         "1000./4HTEST/4HTEST/11/0!",
         "Entity #1 (type 116) holds a number that is not finite (\"INF\"); the file is not read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / "part.igs";
        ScratchFolder::Write(path, iges_records::File(c.entities, c.global));
        const Read got = ReadWith(&Iges, path);
        if (*c.said) {
            EXPECT_EQ(IW_ERR_FILE, got.status);
            EXPECT_EQ(std::string(c.said) + "\n", got.notes);
            EXPECT_EQ(0, keeper.calls);
        } else {
            EXPECT_EQ(IW_SUCCESS, got.status) << got.notes;
        }
        keeper = ReceptacleKeeper();
    }
}

// The real reader's answer larger than the setting's bound is refused, the bound named.
TEST_F(CadRefusals, AnAnswerPastItsBoundIsRefused)
{
    std::vector<iges_records::Entity> points;
    for (int i = 0; i < 12000; ++i)
        points.push_back({116, "116," + std::to_string(i) + ".,1.,2.;"});
    const std::string path = folder / "points.igs";
    ScratchFolder::Write(path, iges_records::File(points));
    HwSetCadReaderBounds({600, 4096, 1});
    const Read got = ReadWith(&Iges, path);
    EXPECT_EQ(IW_ERR_FILE, got.status);
    EXPECT_NE(got.notes.find("is past its bound of 1 MB (\"CAD Reader Answer MB\" of [CAD] in the settings); the "
                             "reader is ended."),
              std::string::npos)
        << got.notes;
    EXPECT_EQ(0, keeper.calls);
}

} // namespace
