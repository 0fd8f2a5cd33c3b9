// An annotation's leader: completion, the list the GD&T editors receive, the nearest leader point,
// and the extents, anchor and scaling.
#include "gdt/Annotation.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{

// Keeps the points in the order written. The tests depend on that order, since leader points are
// read in sequence and ties between attach points go to the earlier one.
VectorArray Points(std::initializer_list<Vector> points)
{
    VectorArray array;
    for (const Vector& p : points)
        array.Add(p);
    return array;
}

// Compares by position, so a right set of points in the wrong order fails. The size is asserted
// first: a mismatch leaves this helper before the loop can read past the end of the shorter array,
// while the calling test carries on.
void ExpectPoints(const VectorArray& actual, std::initializer_list<Vector> expected)
{
    ASSERT_EQ(actual.GetSize(), INT_PTR(expected.size()));
    INT_PTR i = 0;
    // The message prints i - 1 because the index has already moved on by the time the text is
    // built.
    for (const Vector& p : expected)
        EXPECT_EQ(actual[i++], p) << "point " << i - 1;
}

// The points lie one unit apart on the x axis, so a distance is the difference of two x values: C
// to D is 1, A to E is 4.
const Vector O(0, 0, 0), A(1, 0, 0), B(2, 0, 0), C(3, 0, 0), D(4, 0, 0), E(5, 0, 0);

} // namespace

TEST(AnnotationLeader, CompletingAOnePointLeader)
{
    Annotation a;
    a.m_placement.SetTranslation(Vector(7, 0, 0));

    a.m_leaderPoints = Points({A});
    a.UpdatePlacement();
    ExpectPoints(a.m_leaderPoints, {A, Vector(7, 0, 0)}); // no attach points: the label origin

    // Set back to one point, because the completion above left two and a two-point leader is not
    // completed again.
    a.m_leaderPoints = Points({A});
    // Seen from A, E is 4 away and the other three are 2 away. C is the first of those three, so
    // it wins the tie.
    a.m_attachPoints = Points({E, C, Vector(1, 2, 0), Vector(1, -2, 0)});
    a.UpdatePlacement();
    ExpectPoints(a.m_leaderPoints, {A, C}); // the nearest; later equal ones do not replace it

    a.UpdatePlacement();
    EXPECT_EQ(a.m_leaderPoints.GetSize(), 2) << "two points are left alone";

    // The candidates are 2e6 and 3e6 away. The leader must still get a second point, so the search
    // cannot end without a candidate just because they are far off.
    a.m_leaderPoints = Points({O});
    a.m_attachPoints = Points({Vector(2e6, 0, 0), Vector(3e6, 0, 0)});
    a.UpdatePlacement();
    ExpectPoints(a.m_leaderPoints, {O, Vector(2e6, 0, 0)}); // all beyond the start distance: the first
}

TEST(AnnotationLeader, TheEditorsListEndsWithTheFreeEnd)
{
    // The points are taken in pairs, (A, B) and (C, D). The pair that touches the label loses its
    // touching end and its other end goes to the back: with D as attach point, C, D shrinks to C
    // and the list is A, B, C. If the first pair touches, its free end B moves behind C, D.
    struct Row {
        const char* what;
        VectorArray leader, attach, outline;
        Vector origin;
        std::initializer_list<Vector> expected;
    } rows[] = {
        {"two points", Points({A, B}), Points({B}), {}, O, {}},
        {"three points", Points({A, B, C}), Points({B}), {}, O, {}},
        {"no pair touches the label", Points({A, B, C, D}), Points({E}), {}, E, {A, B, C, D}},
        {"second pair ends at an attach point", Points({A, B, C, D}), Points({D}), {}, E, {A, B, C}},
        {"first pair starts at an outline point", Points({A, B, C, D}), {}, Points({A}), E, {C, D, B}},
        {"a pair at the label origin", Points({A, B, C, D}), {}, {}, A, {C, D, B}},
        {"later pairs are kept once an end is found", Points({A, B, A, C}), Points({A}), {}, E, {A, C, B}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.what);
        Annotation a;
        a.m_leaderPoints.Copy(row.leader);
        a.m_attachPoints.Copy(row.attach);
        a.m_outlinePoints.Copy(row.outline);
        a.m_placement.SetTranslation(row.origin);
        // Starts with a stray point, so the rows that expect an empty list also show that old
        // contents are cleared.
        VectorArray out = Points({O});
        int mode = 0;
        a.GetLeaderPoints(out, mode);
        EXPECT_EQ(mode, 1);
        ExpectPoints(out, row.expected);
    }
}

TEST(AnnotationLeader, NearestLeaderPointToTheLabel)
{
    Annotation a;
    EXPECT_EQ(a.FindNearestLeaderPoint(), nullptr);
    a.m_leaderPoints = Points({A, D, B});
    EXPECT_EQ(a.FindNearestLeaderPoint(), nullptr) << "no attach points";
    // The label's nearest attach point to the leader is C: A is 2 from it, D and B are 1 each. D
    // stands before B in the leader and is returned.
    a.m_attachPoints = Points({Vector(10, 0, 0), C});
    ASSERT_NE(a.FindNearestLeaderPoint(), nullptr);
    EXPECT_EQ(*a.FindNearestLeaderPoint(), D) << "D is 1 from C; B ties and comes later";
}

TEST(AnnotationPlacement, ExtentsAnchorAndScale)
{
    Annotation a;
    a.m_outlinePoints = Points({Vector(-1, 2, 0), Vector(3, -4, 5)});
    Vector minimum(0, 0, 0), maximum(0, 0, 0);
    Transform shift;
    shift.SetTranslation(Vector(10, 0, 0));
    // While hidden, the annotation must leave the caller's box as it was.
    a.SetShown(false);
    a.GetExtents(shift, minimum, maximum);
    EXPECT_EQ(minimum, O);
    EXPECT_EQ(maximum, O);
    a.SetShown(true);
    // The shifted outline is (9, 2, 0) and (13, -4, 5). The box grows from the values passed in,
    // so minimum x stays 0 instead of becoming 9.
    a.GetExtents(shift, minimum, maximum);
    EXPECT_EQ(minimum, Vector(0, -4, 0));
    EXPECT_EQ(maximum, Vector(13, 2, 5));

    EXPECT_EQ(a.GetAnchorPoint(), O) << "no leader and no faces";
    a.m_leaderPoints = Points({C, D});
    EXPECT_EQ(a.GetAnchorPoint(), C);

    VectorArray picks;
    // The pick point follows the placement, not the leader, which still starts at C.
    a.m_placement.SetTranslation(B);
    EXPECT_TRUE(a.GetPickPoints(picks));
    ExpectPoints(picks, {B});

    // Placement, leader and text height scale together: the label at x = 2 goes to 50.8, the
    // leader's second point from 4 to 101.6 and the default height of 12 to 304.8.
    a.ScaleLengths(25.4);
    EXPECT_EQ(a.m_placement.GetTranslation(), B * 25.4);
    EXPECT_EQ(a.m_leaderPoints[1], D * 25.4);
    EXPECT_DOUBLE_EQ(a.m_textHeight, 12.0 * 25.4);
    EXPECT_EQ(a.m_outlinePoints[0], Vector(-1, 2, 0)) << "outline points are rebuilt by drawing";
}

TEST(AnnotationPlacement, HiddenAndHighlightedFollowTheFlags)
{
    Annotation a;
    EXPECT_FALSE(a.IsHidden());
    a.SetShown(false);
    EXPECT_TRUE(a.IsHidden());
    // Highlighting acts on the active flag and does not depend on visibility: the annotation is
    // still hidden here and yet reports the red highlight colour.
    a.ToggleHighlight();
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(a.IsHighlighted());
    EXPECT_EQ(a.GetDisplayColor(), RGB(255, 0, 0));
}
