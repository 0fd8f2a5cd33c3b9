// The prompt lists of the selection modes, as built at start-up.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include "olmarek/BKWLanguageSupport.h"
#include "view/selection/PickKind.h"
#include "view/selection/SelectionModeTable.h"
#include "view/selection/SelectionPrompts.h"
#include "view/tests/PromptTables.h"

namespace
{

// Checks the global array of prompt lists, indexed by mode number, and the mode table that says
// how a mode completes and which body it runs. The tests on this fixture read lists that are
// ensured once before the first of them runs, while the table tests need no set-up. The last test
// builds the lists anew under a loaded language; because the array is shared by the whole process,
// it moves the existing lists aside first and puts them back at the end.
class SelectionPromptsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { EnsureSelectionPrompts(); }
};

} // namespace

TEST_F(SelectionPromptsTest, ModeTableHasEveryModeAndStep)
{
    int modes = 0, steps = 0;
    unsigned long longest = 0;
    int longestMode = -1;
    for (int mode = 0; mode < kSelectionModeCount; ++mode) {
        if (SelectionPrompts[mode].GetSize() == 0)
            continue;
        ++modes;
        steps += int(SelectionPrompts[mode].GetSize());
        // The strict comparison keeps the lowest mode number when two lists are equally long.
        if (SelectionPrompts[mode].GetSize() > longest) {
            longest = SelectionPrompts[mode].GetSize();
            longestMode = mode;
        }
    }
    // These totals pin the whole table: a mode or step added or taken away changes them, so they
    // have to be updated together with it.
    EXPECT_EQ(modes, 370);
    EXPECT_EQ(steps, 619);
    EXPECT_EQ(longestMode, 315);
    EXPECT_EQ(longest, 14u);
}

TEST_F(SelectionPromptsTest, ListsHoldTheStepsInOrderWithTheirBlanks)
{
    const BKWObArray<Item>& line = SelectionPrompts[ModeNumber(SelectionMode::ConstructLines2Points)];
    ASSERT_EQ(line.GetSize(), 2u);
    EXPECT_EQ(line[0].m_text, " Pick first point of line ");
    EXPECT_EQ(line[1].m_text, " Pick second point of line ");
    EXPECT_EQ(line[0].m_kind, PickKind::Point);
    // This text ends without a blank, whereas the export prompts below end with one; the
    // comparison is exact, so the difference counts.
    EXPECT_EQ(SelectionPrompts[ModeNumber(SelectionMode::ConstructPointsLayoutOnObjectsVertices)][0].m_text,
              " Select Objects (ENTER when done)");
    // The selected-object CAD exports: STEP, VDA-FS and IGES.
    for (SelectionMode mode : {SelectionMode::ExportSelectedObjectsCAD, SelectionMode::FileExportVDAFileSelectedObjects,
                               SelectionMode::FileExportIGESFileSelectedObjects}) {
        // The size is asserted before the first element is read, so an empty list ends the test
        // here.
        ASSERT_EQ(SelectionPrompts[ModeNumber(mode)].GetSize(), 1u) << ModeNumber(mode);
        EXPECT_EQ(SelectionPrompts[ModeNumber(mode)][0].m_text, " Select Objects (ENTER when done) ")
            << ModeNumber(mode);
    }
    // The geometry comparisons' object prompts have a blank before them only, the points prompt on both sides.
    using enum SelectionMode;
    const BKWObArray<Item>& fit = SelectionPrompts[ModeNumber(RelationshipsGeometryComparisonFitAndCompareToNominal)];
    const BKWObArray<Item>& compare = SelectionPrompts[ModeNumber(RelationshipsGeometryComparisonCompareOnly)];
    ASSERT_EQ(fit.GetSize(), 2u);
    ASSERT_EQ(compare.GetSize(), 2u);
    EXPECT_EQ(fit[0].m_text, " Select Nominal Geometry (object)");
    EXPECT_EQ(fit[1].m_text, " Select Points to Fit (ENTER when done) ");
    EXPECT_EQ(compare[0].m_text, " Select Nominal Geometry (object)");
    EXPECT_EQ(compare[1].m_text, " Select Measured Geometry (object)");
    EXPECT_EQ(SelectionPrompts[ModeNumber(SelectionMode::DragInstrument)][1].m_kind, PickKind::MoveInstrument);
    EXPECT_EQ(SelectionPrompts[ModeNumber(SelectionMode::QuickAlignFromSurfacePicks)][3].m_kind,
              PickKind::SurfaceLocation);
}

TEST_F(SelectionPromptsTest, UndefinedModesHaveEmptyLists)
{
    // These numbers lie inside the array but belong to no mode, so their slots exist and hold
    // nothing.
    for (int mode : {46, 47, 57, 58, 59, 62, 74, 76, 80, 85, 89, 100, 107, 152, 390, 399}) {
        EXPECT_EQ(SelectionPrompts[mode].GetSize(), 0u) << mode;
        // The upper bound is the size minus one in unsigned arithmetic: for an empty list 0 - 1
        // wraps to the largest unsigned long. A loop running up to and including it would not stop
        // at once on an empty list.
        EXPECT_EQ(SelectionPrompts[mode].GetUpperBound(), static_cast<unsigned long>(-1)) << mode;
    }
    EXPECT_THROW(SelectionPrompts[46].GetAt(0), CInvalidArgException);
}

TEST(SelectionModeTable, NamesHowEachModeCompletes)
{
    using selection::Completion;
    // A null body stands for a mode that runs no registered operation.
    struct Case {
        SelectionMode mode;
        Completion completion;
        const char* body;
    };
    // The cases cover four ways to complete: at the last step, on Enter, by both, and by neither.
    const Case cases[] = {
        {SelectionMode::ConstructLines2Points, Completion::LastStep, "CTDoc::OnConstructLines2Points"},
        {SelectionMode::FitCircle, Completion::Enter, "CTDoc::FitPointsToNewObject"},
        {SelectionMode::ShowObjectProperties, Completion::LastStep, nullptr},
        {SelectionMode::ModifyGroup, Completion::None, nullptr},
        {SelectionMode::QuickAlignFromSurfacePicks, Completion::LastStepAndEnter, "CTDoc::QuickAlignFromSurfacePicks"},
        {SelectionMode::RelationshipsGeometryComparisonFitOnly, Completion::Enter,
         "GeometryRelationship::CheckPickedObjectTypes"},
    };
    for (const Case& c : cases) {
        const selection::ModeDefinition* definition = selection::FindModeDefinition(c.mode);
        ASSERT_NE(definition, nullptr) << ModeNumber(c.mode);
        EXPECT_EQ(definition->completion, c.completion) << ModeNumber(c.mode);
        // Names are compared as text, because equal literals need not share an address; a null
        // body has to be told apart first and compared as a pointer.
        if (c.body)
            EXPECT_STREQ(definition->Body(), c.body) << ModeNumber(c.mode);
        else
            EXPECT_EQ(definition->Body(), nullptr) << ModeNumber(c.mode);
    }
    // 46 is a gap between defined numbers and 400 has no definition either; the lookup must answer
    // null there and not hand back a neighbouring entry.
    EXPECT_EQ(selection::FindModeDefinition(SelectionMode{46}), nullptr);
    EXPECT_EQ(selection::FindModeDefinition(SelectionMode{400}), nullptr);
    EXPECT_EQ(selection::FindModeDefinition(SelectionMode::None), nullptr);
}

// The lookup searches the table by mode, so the table must stay in mode order.
TEST(SelectionModeTable, EveryDefinitionIsFoundByItsMode)
{
    // Comparing addresses also catches a mode that is entered twice: the lookup can return just
    // one of the two entries, so the other fails.
    for (const selection::ModeDefinition& definition : selection::ModeDefinitions())
        EXPECT_EQ(selection::FindModeDefinition(definition.mode), &definition) << ModeNumber(definition.mode);
}

TEST(SelectionPromptsBuild, PromptsPassThroughTheLanguageObject)
{
    // mkstemp writes the final name over the six X characters, so the path has to be a writable
    // array and not a pointer to a literal.
    char path[] = "/tmp/selection_prompts_langXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // One entry is the source text, a tab, the translation and a newline. The blanks around both
    // texts belong to them, and the terminating null is left out of the write.
    const char entry[] = " Select Line \t Linie waehlen \n";
    ASSERT_EQ(write(fd, entry, sizeof(entry) - 1), ssize_t(sizeof(entry) - 1));
    close(fd);
    ASSERT_TRUE(BKWLang.LoadLanguage(path));

    // The lists are moved out, not just read, so that the build below starts from empty ones.
    BKWObArray<Item> saved[kSelectionModeCount];
    for (int mode = 0; mode < kSelectionModeCount; ++mode)
        SelectionPrompts[mode].MoveAllTo(saved[mode]);
    // The build has to run while the language is loaded for the translated text to end up in the
    // lists.
    BuildSelectionPromptTables();
    const BKWObArray<Item>& centre = SelectionPrompts[ModeNumber(SelectionMode::ConstructPointsCenterLine)];
    const BKWObArray<Item>& crossing =
        SelectionPrompts[ModeNumber(SelectionMode::ConstructPointsIntersectionLineAndPlane)];
    EXPECT_EQ(centre[0].m_text, " Linie waehlen ");
    EXPECT_EQ(centre[0].m_kind, PickKind::Line);
    EXPECT_EQ(crossing[0].m_text, " Linie waehlen ");
    // The file has no entry for this text, so it comes through unchanged.
    EXPECT_EQ(crossing[1].m_text, " Select Plane ");

    BKWLang.Unload();
    unlink(path);
    // The translated lists are dropped before the saved ones move back, so tests that run later in
    // this process see the earlier texts again.
    for (int mode = 0; mode < kSelectionModeCount; ++mode) {
        SelectionPrompts[mode].DeleteAll();
        saved[mode].MoveAllTo(SelectionPrompts[mode]);
    }
}
