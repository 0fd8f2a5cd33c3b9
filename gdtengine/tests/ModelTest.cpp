/*
 * Checks the engine's basic objects with GoogleTest: links between objects, string comparison, the
 * process-wide part and the error messages. Holder plays a referrer, so that link bookkeeping can
 * be watched from both ends: the target lists its referrers, and each referrer drops its pointer
 * when the target dies. The part tests share one CGDTPart that outlives each test, so what a test
 * registers there has to be gone before the next one looks. The error tests go from single
 * messages to the lists that collect them, which belong to a thread or to the context in scope.
 */
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/GDTPart.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/tolerances/FormTolerances.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace GDTAnalysis;

namespace
{

// A referrer that keeps one referenced object, as annotations keep their feature.
class Holder : public IGDTObject
{
public:
    bool QueryInterface(int id, void** out) override
    {
        // A refused id leaves *out untouched, so callers have to look at the return value.
        if (id != GDTIds::Object)
            return false;
        *out = this;
        return true;
    }
    int GetTypeId() override { return 1; }
    bool Reset() override { return true; }
    // Only the pointer is cleared. Without this, the later Hold(nullptr) in the destructor would
    // call RemoveLink on a destroyed target.
    void ReleaseObject(IGDTObject* dying) override
    {
        if (held == dying)
            held = nullptr;
    }
    void CollectReferences(std::vector<IGDTObject*>& out) override
    {
        if (held)
            out.push_back(held);
    }
    void Hold(IGDTObject* target)
    {
        // The old target must be unlinked before held is overwritten, since nothing else here
        // remembers it. Holding the same target again removes and re-adds the link, leaving one.
        if (held)
            held->RemoveLink(this);
        held = target;
        if (held)
            held->AddLink(this);
    }
    ~Holder() override { Hold(nullptr); }

    // Not owned; while it is set, the target's link list contains this Holder.
    IGDTObject* held = nullptr;
};

TEST(EngineObjects, LinksHaveNoDuplicatesAndSurviveAbsentRemovals)
{
    Holder a, b;
    EXPECT_TRUE(a.AddLink(&b));
    EXPECT_TRUE(a.AddLink(&b));
    EXPECT_EQ(a.GetLinks().size(), 1u);
    // a was not linked to itself: removing an absent link still reports success and leaves b at
    // index 0.
    EXPECT_TRUE(a.RemoveLink(&a));
    EXPECT_EQ(a.FindLink(&b), 0);
    EXPECT_TRUE(a.RemoveLink(&b));
    EXPECT_EQ(a.FindLink(&b), -1);
}

TEST(EngineObjects, DestroyingEitherSideClearsTheReference)
{
    Holder tolerance;
    {
        Holder feature;
        tolerance.Hold(&feature);
        EXPECT_EQ(feature.FindLink(&tolerance), 0);
    }
    EXPECT_EQ(tolerance.held, nullptr);

    Holder feature;
    {
        Holder other;
        other.Hold(&feature);
    }
    EXPECT_TRUE(feature.GetLinks().empty());
}

TEST(EngineObjects, CopyKeepsNameIdsAndExclusionButNoLinks)
{
    Holder source, dependent;
    source.SetName("bore");
    source.SetIdList({4, 7});
    source.SetExcluded(true);
    source.AddLink(&dependent);
    // source holds nothing itself, so the copy's held is null and its destructor has nothing to
    // unlink.
    Holder copy(source);
    EXPECT_EQ(copy.GetName(), CMyString("bore"));
    EXPECT_EQ(copy.GetIdList(), (std::vector<int>{4, 7}));
    EXPECT_TRUE(copy.IsExcluded());
    EXPECT_TRUE(copy.GetLinks().empty());
    // dependent is declared last and so destroyed first, and it would not unlink itself because
    // its held is null. The link is removed by hand so that source does not end with a pointer to
    // a dead object.
    source.RemoveLink(&dependent);
}

TEST(EngineStrings, CompareAsUnsignedBytes)
{
    EXPECT_EQ(CMyString().GetLength(), 0);
    EXPECT_STREQ(CMyString().GetBuffer(), "");
    EXPECT_EQ(CMyString(""), CMyString());
    EXPECT_TRUE(CMyString("abc") < CMyString("abd"));
    EXPECT_FALSE(CMyString("abc") < CMyString("abc"));
    // Byte 0xE9 is 233 unsigned and sorts after z (122); as a signed char it would be -23 and sort
    // before it.
    EXPECT_TRUE(CMyString("z") < CMyString("\xe9"));
}

TEST(EnginePart, OnePartServesTheWholeProcess)
{
    CGDTPart* part = GetPart();
    EXPECT_EQ(part, GetPart());
    {
        CEngineContext context;
        CEngineContext::Scope scope(context);
        // Entering a context switches the error list but not the part.
        EXPECT_EQ(GetPart(), part);
    }
    CGDTPart* other = nullptr;
    std::thread([&] { other = GetPart(); }).join();
    EXPECT_EQ(other, part);

    void* out = nullptr;
    EXPECT_TRUE(part->QueryInterface(GDTIds::Part, &out));
    EXPECT_EQ(out, part);
    // Cleared before each query so that a pointer left from the previous one cannot satisfy the
    // check.
    out = nullptr;
    EXPECT_TRUE(part->QueryInterface(GDTIds::Object, &out));
    EXPECT_EQ(out, part);
    out = nullptr;
    EXPECT_FALSE(part->QueryInterface(GDTIds::Feature, &out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(part->GetTypeId(), GDTIds::Part);
    EXPECT_TRUE(part->Reset());
}

TEST(EnginePart, ListsLinkTheirMembersAndForgetDyingOnes)
{
    CGDTPart* part = GetPart();
    Holder a, b, t;
    {
        Holder dying;
        // dying is listed twice on purpose: its end has to remove both entries and keep the order
        // of the rest, giving a, b.
        part->SetFeatures({&a, &dying, &b, &dying});
        part->SetAnnotations({&t});
        EXPECT_EQ(dying.FindLink(part), 0);
    }
    EXPECT_EQ(part->GetFeatures(), (std::vector<IGDTObject*>{&a, &b}));
    std::vector<IGDTObject*> references;
    part->CollectReferences(references);
    EXPECT_EQ(references, (std::vector<IGDTObject*>{&a, &b, &t}));

    // A copy registers, and links, the same objects; its end unlinks them again.
    {
        CGDTPart copy(*part);
        EXPECT_EQ(copy.GetFeatures(), part->GetFeatures());
        EXPECT_EQ(copy.GetAnnotations(), part->GetAnnotations());
        // One link from the part and one from the copy.
        EXPECT_EQ(t.GetLinks().size(), 2u);
    }
    EXPECT_EQ(t.GetLinks(), (std::vector<IGDTObject*>{part}));

    // Emptied while a and t are still alive, so that the unlinking itself can be checked. The next
    // test also expects both lists of the shared part to be empty.
    part->SetFeatures({});
    part->SetAnnotations({});
    EXPECT_TRUE(a.GetLinks().empty());
    EXPECT_TRUE(t.GetLinks().empty());
}

TEST(EnginePart, NewFeaturesAndTolerancesAreNotRegistered)
{
    CGDTPoint point;
    CGDTFlatness flatness;
    flatness.SetFeature(&point);
    CGDTFlatness copy(flatness);
    CGDTPart* part = GetPart();
    EXPECT_TRUE(part->GetFeatures().empty());
    EXPECT_TRUE(part->GetAnnotations().empty());
    EXPECT_EQ(point.FindLink(part), -1);
    EXPECT_EQ(copy.FindLink(part), -1);
}

TEST(EngineErrors, PlaceholdersAreFilledByNumber)
{
    struct Case {
        int code;
        // How many arguments the message is built with; with 0 the placeholder stays in the text,
        // as for code 3.
        int arguments;
        std::string text;
    };
    const Case cases[] = {
        {11, 2, "Invalid sub-feature A for feature B"},
        {83, 2, "Tolerance B is invalid for simultaneous evaluation A"},
        {14, 1, "Secondary datum specified without a primary datum"},
        {3, 0, "No solution found for tolerance &S01"},
        {80, 1, "A is an invalid feature type for a composite surface profile tolerance"},
        {145, 1, "The specified zone is valid but currently not supported for tolerance A"},
    };
    for (const Case& c : cases) {
        CErrorMessage message = c.arguments == 0   ? CErrorMessage(c.code)
                                : c.arguments == 1 ? CErrorMessage(c.code, "A")
                                                   : CErrorMessage(c.code, "A", "B");
        EXPECT_EQ(std::string(message.GetText().GetBuffer()), c.text) << c.code;
        EXPECT_EQ(message.GetCode(), c.code);
        EXPECT_EQ(message.GetKind(), 3);
    }
    CErrorMessage stored(14, "kept");
    EXPECT_EQ(stored.GetArgument1(), CMyString("kept"));
    // Argument text has to come out verbatim, even when it looks like a format specifier or a
    // placeholder.
    EXPECT_STREQ(CErrorMessage(3, "%s &S02").GetText().GetBuffer(), "No solution found for tolerance %s &S02");
    CMyString filled;
    // Number 2 selects the second argument, and only the first &S02 is replaced; &S01 and the
    // later &S02 stay.
    CErrorMessage(11, "A", "B").ReplacePlaceholder(filled, "&S02 then &S01 and &S02", 2);
    EXPECT_STREQ(filled.GetBuffer(), "B then &S01 and &S02");
    EXPECT_EQ(CErrorMessage().GetCode(), -1);
}

TEST(EngineErrors, UnknownCodesTakeTheFirstRecordsText)
{
    // Index 0 is also the first record's position, so the result alone does not tell an unknown
    // code from that record.
    EXPECT_EQ(FindErrorIndex(146), 0);
    EXPECT_EQ(FindErrorIndex(9999), 0);
    for (int code : {0, 146, 9999}) {
        CErrorMessage message(code, "A");
        EXPECT_STREQ(message.GetText().GetBuffer(), "A is an invalid feature type for flatness") << code;
        // Only the text falls back; the message keeps the code it was given.
        EXPECT_EQ(message.GetCode(), code);
        EXPECT_EQ(message.GetKind(), 3);
    }
}

TEST(EngineErrors, EachThreadAndContextHasItsOwnList)
{
    // This thread's list outlives a single test, so entries left by earlier ones are dropped
    // first.
    GetErrorList()->clear();
    CEngineContext context;
    {
        CEngineContext::Scope scope(context);
        GetErrorList()->push_back(CErrorMessage(5, "T"));
    }
    EXPECT_TRUE(GetErrorList()->empty());
    EXPECT_EQ(context.Errors().size(), 1u);

    std::thread other([] {
        GetErrorList()->push_back(CErrorMessage(7, "F"));
        EXPECT_EQ(GetErrorList()->size(), 1u);
    });
    // Joining first makes sure the other thread has already added its error, so an empty list here
    // shows separation and not timing.
    other.join();
    EXPECT_TRUE(GetErrorList()->empty());
}

} // namespace
