#pragma once
// Job files for tests of programs that save them: one that takes a while to write, and the check
// that a job file is whole with no save's temporary file left beside it.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Plane.h"
#include "platform/doc/SaveTemporary.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

#include <string>

// A plane of 100,000 outline corners: its job takes a while to write.
inline void SaveJobThatTakesAWhile(const std::string& path)
{
    CTApp app;
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    auto* plane = new Plane;
    for (std::size_t i = 0; i < 100000; ++i)
        plane->AddOutlineCorner(double(i % 1000), double(i / 1000));
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(plane);
    ASSERT_TRUE(doc.SaveTo(path.c_str()));
}

// The job opens without a word, and no temporary file of a save is beside it.
inline void ExpectWholeJobAndNoSaveLeft(const std::string& path)
{
    EXPECT_TRUE(platform::SaveTemporary::FindAll(path.c_str()).empty());
    platform::ScriptedUiHost host;
    CTDoc read;
    EXPECT_TRUE(read.OnOpenDocument(path.c_str()));
    host.VerifyAllAnswersUsed();
}
