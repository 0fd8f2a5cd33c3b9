// The job's robot: kinematic entities and joint sets, the robot model and its deflection, the intrinsic
// calibration, the robot wrapper with its selection modes, and the robot dialogs.
#include "app/CTApp.h"
#include "controls/HelpButton.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/devices/robot/CalibrationVariable.h"
#include "instruments/devices/robot/DCalibration.h"
#include "instruments/devices/robot/DRobotDialogs.h"
#include "instruments/devices/robot/DVXRobotWrapper.h"
#include "instruments/devices/robot/JointSet.h"
#include "instruments/devices/robot/Rob.h"
#include "instruments/devices/robot/RobotCalibration.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace robot_test
{

using platform::UserActions;

constexpr double kPi = 3.14159265358979323846;

// Set grows the joint set as it goes, so the number of values in the braces becomes its size.
// Joints({1, 2, 3}) is a three-joint set, not a six-joint one padded with zeros, and several tests
// depend on that difference.
JointSet Joints(std::initializer_list<double> values)
{
    JointSet joints;
    int i = 0;
    for (double v : values)
        joints.Set(i++, v);
    return joints;
}

// Gives the tool pose as seen from the base. Multiplying by the inverse of the base's chain
// transform takes out the base's own placement, so the expected numbers follow from link lengths
// and joint angles alone.
Transform Relative(const Rob& robot)
{
    return robot.GetBase()->GetChainTransform().GetInverse() * robot.GetTool()->GetChainTransform();
}

// Checks only the 3x3 rotation part, so callers compare the translation separately. The streamed
// row and column identify the element that differs.
void ExpectRotationRows(const Transform& t, const double (&rows)[3][3])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(t.Get(r, c), rows[r][c], 1e-12) << r << "," << c;
}

// Owns the scripted host that answers message boxes and modal dialogs in a test. Answers are
// queued before the action that opens the window, and the destructor checks that none is left
// over. A dialog that was expected but did not open therefore fails the test too.
struct RobotUi {
    RobotUi()
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    ~RobotUi() { host.VerifyAllAnswersUsed(); }
    platform::ScriptedUiHost host;
};

// Returns the lines without their terminators. A path that cannot be opened gives an empty vector
// instead of an error, so callers see it as a wrong line count or content.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace robot_test

using namespace robot_test;

// Checks forward kinematics against positions that can be added up by hand from the default
// lengths: 7 and 37.5 and 8.5 for the link offsets, 75 for the forearm and 8 for the tool.
TEST(Robot, DefaultRobotPosesMatchTheClosedForm)
{
    Rob robot;
    robot.BuildDefault(1.0);
    // The chain is the base at index 0, six links at 1 to 6 and the tool at 7. GetLink counts from
    // the first link, so GetLink(0) is entity 1.
    ASSERT_EQ(robot.GetEntityCount(), 8);
    EXPECT_EQ(robot.GetName(), "Default");
    EXPECT_EQ(robot.GetFirstLinkIndex(), 1);
    EXPECT_EQ(robot.GetLink(0)->GetName(), "Link 1: Waist");
    EXPECT_EQ(robot.GetTool()->GetName(), "Tool");
    JointSet pose;
    robot.GetJoints(pose);
    EXPECT_EQ(pose.Get(1), 90.0);
    EXPECT_EQ(pose.Get(4), 180.0);

    Transform tool = Relative(robot);
    // In the default pose the forearm and tool point along X and the upper arm points up: x = 7 +
    // 75 + 8 = 90 and z = 37.5 + 8.5 = 46. The rotation below agrees, as it carries the tool's Z
    // axis onto the base's X axis.
    EXPECT_LT(tool.GetTranslation().Distance(Vector(90, 0, 46)), 1e-9);
    const double turned[3][3] = {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}};
    ExpectRotationRows(tool, turned);

    robot.SetJoints(Joints({0, 0, 0, 0, 0, 0}));
    // SetJoints only stores the angles; the chain transforms read by Relative are recomputed by
    // ForwardKinematics.
    robot.ForwardKinematics();
    tool = Relative(robot);
    // With all joints at zero the link offsets line up along X, 7 + 37.5 + 8.5 = 53, while the
    // forearm hangs down and the tool points up: z = -75 + 8 = -67.
    EXPECT_LT(tool.GetTranslation().Distance(Vector(53, 0, -67)), 1e-9);
    const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    ExpectRotationRows(tool, identity);

    Rob millimetres;
    // The argument is a factor applied to lengths given in inches: 7 x 25.4 = 177.8 and 75 x 25.4
    // = 1905.
    millimetres.BuildDefault(25.4);
    EXPECT_DOUBLE_EQ(millimetres.GetLink(1)->m_a, 177.8);
    EXPECT_DOUBLE_EQ(millimetres.GetLink(3)->m_d, 1905.0);

    // A three-value joint set changes joints 1 to 3 only; one beyond the links is refused.
    robot.SetJoints(Joints({1, 2, 3}));
    EXPECT_EQ(robot.GetLink(2)->m_theta, 3.0);
    EXPECT_EQ(robot.GetLink(3)->m_theta, 0.0);
    // Seven values for six links must throw rather than drop the last one, since a joint set that
    // does not match the chain would give a wrong pose unnoticed.
    EXPECT_THROW(robot.SetJoints(Joints({1, 2, 3, 4, 5, 6, 7})), CInvalidArgException);

    // A chain with no entities is a valid object. GetTool returns null and ForwardKinematics does
    // nothing, but a request for a certain link or for the tool's pose has no answer and throws.
    Rob empty;
    EXPECT_EQ(empty.GetTool(), nullptr);
    empty.ForwardKinematics();
    EXPECT_THROW(empty.GetLink(0), CInvalidArgException);
    // The calibration asks for the tool pose of whatever chain a kinematics file gave.
    EXPECT_THROW(empty.GetToolTransform(), CInvalidArgException);
}

// Uses five different non-zero parameters, so that swapped factors, a forgotten offset or a wrong
// multiplication order all change the result.
TEST(Robot, LinkTransformIsTheModifiedDenavitHartenbergProduct)
{
    KEntLink link;
    link.m_alpha = 30;
    link.m_a = 5;
    link.m_d = 7;
    link.m_theta = 40;
    link.m_thetaOffset = 5;
    link.UpdateTransform();
    // RotX(alpha) x TransX(a) x RotZ(theta + offset) x TransZ(d), built from its factors.
    Transform rotX, transX, rotZ, transZ;
    rotX.SetRotation(Vector(1, 0, 0), 30);
    transX.SetTranslation(5, 0, 0);
    // The joint angle and its offset act as one rotation about Z, here 40 + 5 = 45 degrees.
    rotZ.SetRotation(Vector(0, 0, 1), 45);
    transZ.SetTranslation(0, 0, 7);
    const Transform expected = rotX * transX * rotZ * transZ;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(link.GetTransform().Get(r, c), expected.Get(r, c), 1e-12);

    // Scaling leaves the transform until it is rebuilt.
    const Transform before = link.GetTransform();
    link.ScaleLengths(25.4);
    EXPECT_EQ(link.GetTransform(), before);
    // The two constants scale differently: the first as a length, 10 x 25.4 = 254, the second as a
    // length squared, 3 x 25.4 x 25.4.
    EXPECT_DOUBLE_EQ(link.m_constant1, 254.0);
    EXPECT_DOUBLE_EQ(link.m_constant2, 3.0 * 25.4 * 25.4);
    link.UpdateTransform();
    // The X translation is the a parameter alone, because RotX leaves the X axis where it is and
    // the d shift runs along the turned Z axis.
    EXPECT_NEAR(link.GetTransform().Get(0, 3), 5 * 25.4, 1e-9);
}

// Covers the rule that lets an operator recover a joint that is already past its limit. The link's
// default limits are -180 and 180 degrees.
TEST(Robot, JointLimitsLetAJointOutsideItsRangeOnlyMoveBack)
{
    KEntLink link;
    struct Case {
        double theta, delta;
        bool allowed;
    };
    // From 190 a step of -5 ends at 185, still outside, yet it is allowed because it moves towards
    // the range; a step of +1 is refused. Inside the range only the end point counts: 170 + 5 =
    // 175 passes and 170 + 15 = 185 does not.
    for (const Case& c : {Case{190, -5, true}, Case{190, 1, false}, Case{-185, 2, true}, Case{-185, -1, false},
                          Case{170, 5, true}, Case{170, 15, false}}) {
        link.m_theta = c.theta;
        EXPECT_EQ(link.IsMoveAllowed(c.delta), c.allowed) << c.theta << " by " << c.delta;
    }
    link.m_theta = 0;
    // The limits apply to the angle including its offset. With theta 0 and offset 90 the fraction
    // is (90 + 180) / 360 = 0.75, and a joint value of 100 is refused because 100 + 90 = 190
    // exceeds 180.
    link.m_thetaOffset = 90;
    EXPECT_DOUBLE_EQ(link.GetLimitFraction(), 0.75);
    EXPECT_TRUE(link.IsWithinLimits());
    EXPECT_FALSE(link.IsJointValueAllowed(100));
    link.m_limitsEnabled = 0;
    EXPECT_TRUE(link.IsJointValueAllowed(1000));
    // Equal limits leave a range of zero width; the fraction is then 0 instead of the result of a
    // division by zero.
    link.m_lowerLimit = link.m_upperLimit = 5;
    EXPECT_EQ(link.GetLimitFraction(), 0.0);
}

// Covers the arithmetic on sets of different sizes and the stored record in its old and current
// form.
TEST(Robot, JointSetsAddScaleAndFindTheLargestExcess)
{
    JointSet a = Joints({1, -7, 3});
    // Adding a shorter set changes only the joints it has: (1, -7, 3) plus (1, 1) gives (2, -6,
    // 3), with the third value untouched.
    a.Add(Joints({1, 1}));
    EXPECT_EQ(a.Get(0), 2.0);
    EXPECT_EQ(a.Get(2), 3.0);
    a.Scale(2);
    // Doubling gives (4, -12, 6). The largest magnitude is 12, from the negative value, so the
    // sign must be dropped before comparing. An empty set gives 0.
    EXPECT_EQ(a.GetMaxAbs(), 12.0);
    EXPECT_EQ(JointSet().GetMaxAbs(), 0.0);
    // The result is an index, not an amount. Against limits of 10 only |-12| is too large, by 2,
    // at index 1; -1 means that no joint exceeds its limit.
    EXPECT_EQ(a.FindLargestExcess(Joints({10, 10, 10})), 1);
    EXPECT_EQ(a.FindLargestExcess(Joints({100, 100, 100})), -1);

    // Version 0: six doubles and a dropped int; version 1: six doubles.
    Golden v0;
    v0.Byte(0);
    for (int i = 1; i <= 6; ++i)
        v0.Double(i);
    // The trailing int of a version 0 record must be consumed although its value is not kept,
    // otherwise whatever follows the joint set in a stream would be read from the wrong position.
    v0.Int(99);
    JointSet read;
    Load(v0.bytes(), read);
    ASSERT_EQ(read.GetSize(), 6);
    EXPECT_EQ(read.Get(5), 6.0);
    JointSet stored = Joints({4, 5});
    JointSet back;
    Load(Store(stored), back);
    // The current record keeps the set's own size, so two values come back as two.
    EXPECT_EQ(back.GetSize(), 2);
    // Cutting the record at any point must raise an error rather than leave a half-read set.
    EXPECT_TRUE(EveryPrefixThrows<JointSet>(Store(stored)));
}

// Guards the ability to open old records: fields that version 0 lacks must get defaults on load,
// and a whole robot must survive storing and loading.
TEST(Robot, OldLinkRecordsLoadWithDefaultsAndKinematicsFilesRoundTrip)
{
    KEntLink written;
    written.SetName("L");
    const RecordBytes full = Store(written);
    // The same record cut to version 0: the entity part, version byte 0 and the five parameters.
    KEnt entity;
    entity.SetName("L");
    RecordBytes v0 = Store(entity);
    Golden tail;
    tail.Byte(0).Double(1).Double(2).Double(3).Double(4).Double(5);
    v0.insert(v0.end(), tail.bytes().begin(), tail.bytes().end());
    KEntLink read;
    // These fields are zeroed first so that the values checked after the load can only come from
    // the load itself, not from the constructor.
    read.m_constant1 = read.m_constant2 = read.m_jointUncertainty = 0;
    read.m_limitsEnabled = 0;
    Load(v0, read);
    // Theta is the fourth of the five stored doubles, hence 4.
    EXPECT_EQ(read.m_theta, 4.0);
    EXPECT_EQ(read.m_constant1, 10.0);
    EXPECT_EQ(read.m_constant2, 3.0);
    EXPECT_DOUBLE_EQ(read.m_jointUncertainty, 1.0 / 60.0);
    EXPECT_EQ(read.m_lowerLimit, -180.0);
    EXPECT_EQ(read.m_upperLimit, 180.0);
    EXPECT_EQ(read.m_limitsEnabled, 1);
    EXPECT_TRUE(EveryPrefixThrows<KEntLink>(full));

    Rob robot;
    robot.BuildDefault(1.0);
    // The changed values lie at different depths: a link parameter, a flag inside the link's
    // deflection element and the robot's own name. Together they show that each level is written
    // and read back.
    robot.GetLink(2)->m_thetaOffset = 1.5;
    robot.GetLink(0)->GetDeflection().m_on = 1;
    robot.SetName("Cell 4");
    Rob loaded;
    Load(Store(robot), loaded);
    ASSERT_EQ(loaded.GetEntityCount(), 8);
    EXPECT_EQ(loaded.GetName(), "Cell 4");
    EXPECT_EQ(loaded.GetLink(2)->m_thetaOffset, 1.5);
    EXPECT_EQ(loaded.GetLink(3)->m_d, 75.0);
    EXPECT_EQ(loaded.GetLink(0)->GetDeflection().m_on, 1);
    EXPECT_DOUBLE_EQ(loaded.GetLink(0)->GetDeflection().m_jointWeight, 90.56);
    // The loaded entities must have their concrete classes again, not just the common entity type,
    // because the first is used as the base and the last as the tool.
    EXPECT_TRUE(loaded.GetBase()->IsKindOf(RUNTIME_CLASS(KEntBase)));
    EXPECT_TRUE(loaded.GetTool()->IsKindOf(RUNTIME_CLASS(KEntTool)));
}

TEST(Robot, CopiesTakeValuesAndTheOtherChainsShape)
{
    Rob source;
    source.BuildDefault(1.0);
    source.GetLink(1)->m_a = 9;
    Rob copy(source);
    ASSERT_EQ(copy.GetEntityCount(), 8);
    EXPECT_EQ(copy.GetLink(1)->m_a, 9.0);
    // The pointer is remembered to tell a value copy from a rebuilt chain. Code that holds an
    // entity pointer across CopyFrom relies on the entities staying in place when both chains have
    // the same shape.
    KEnt* kept = copy.GetEntity(3);
    source.GetLink(2)->m_a = 40;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetEntity(3), kept); // same shape: the entities stay and take the values
    EXPECT_EQ(copy.GetLink(2)->m_a, 40.0);

    // Index 7 is the tool's place, so the new link goes before it and the tool moves to index 8.
    // The shapes now differ, and the copy must take the new count and the entity classes along
    // with the values.
    source.InsertEntity(7, new KEntLink);
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetEntityCount(), 9);
    EXPECT_TRUE(copy.GetEntity(7)->IsKindOf(RUNTIME_CLASS(KEntLink)));
    EXPECT_TRUE(copy.GetTool()->IsKindOf(RUNTIME_CLASS(KEntTool)));
}

// An entity goes between the base and the end of the chain; a position outside it is refused and
// leaves the chain without empty slots.
TEST(Robot, AnEntityIsInsertedOnlyWithinTheChain)
{
    Rob robot;
    robot.BuildDefault(1.0);
    // With eight entities the valid positions are 0 to 8. The loop takes one just below, one just
    // above and one far beyond, and the count must stay at 8 after each refusal.
    for (int position : {-1, 9, 100}) {
        SCOPED_TRACE(position);
        EXPECT_THROW(robot.InsertEntity(position, new KEntLink), CInvalidArgException);
        ASSERT_EQ(robot.GetEntityCount(), 8);
    }
    // A position equal to the count appends, so this link ends up behind the tool as entity 8.
    robot.InsertEntity(8, new KEntLink);
    ASSERT_EQ(robot.GetEntityCount(), 9);
    for (int i = 0; i < robot.GetEntityCount(); ++i)
        EXPECT_NE(robot.GetEntity(i), nullptr) << i;
    EXPECT_TRUE(robot.GetEntity(8)->IsKindOf(RUNTIME_CLASS(KEntLink)));

    Rob empty;
    // The range check must also hold with a count of zero, where a failed insert must not leave an
    // entry behind.
    EXPECT_THROW(empty.InsertEntity(-1, new KEntLink), CInvalidArgException);
    EXPECT_EQ(empty.GetEntityCount(), 0);
}

// Fixes the layout of the exported sheet, which other programs read by position: tabs between
// columns and blank lines between the base, link and tool blocks.
TEST(Robot, SpreadsheetListsBaseSixLinksAndTool)
{
    RobotUi ui;
    Rob robot;
    robot.BuildDefault(1.0);
    ScratchFolder folder;
    const std::string path = (folder / "kinematics.xls");
    ASSERT_TRUE(robot.WriteSpreadsheet(path.c_str()));
    const std::vector<std::string> lines = ReadLines(path);
    // One title line, a blank, two lines for the base, a blank, a heading with six link lines, a
    // blank and two lines for the tool: 1 + 1 + 2 + 1 + 7 + 1 + 2 = 15.
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "Calibration Name:  Default");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "\tX\tY\tZ\t\tRx\tRy\tRz");
    // rfind with start position 0 can match only at the beginning of the string, so this is a
    // prefix test that leaves the later columns open.
    EXPECT_EQ(lines[3].rfind("Base\t0.000000\t0.000000\t0.000000\t\t", 0), 0u);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[6].rfind("Link 1: Waist\t", 0), 0u);
    // The deflection columns follow an empty column: the switch, off by default, then the joint
    // weight of 90.56 and the stiffness that starts with 8.177.
    EXPECT_NE(lines[6].find("\t\t0\t90.560000\t8.177"), std::string::npos) << lines[6];
    EXPECT_EQ(lines[11].rfind("Link 6: Yaw\t90.000000\t", 0), 0u);
    EXPECT_EQ(lines[12], "");
    // Each value as "%f" writes it.
    EXPECT_EQ(lines[14], "Tool\t0.000000\t0.000000\t8.000000\t\t0.000000\t0.000000\t0.000000");

    // The answer has to be queued before the call, because the message box opens while
    // WriteSpreadsheet runs.
    ui.host.AnswerMessageBox(IDOK, "Unable to open file.");
    EXPECT_FALSE(robot.WriteSpreadsheet((folder / "missing/dir/k.xls").c_str()));
    // Removing a link leaves five, and the export needs all six. That is an error in the chain and
    // is thrown, whereas a file that cannot be opened is reported to the user and returns false.
    robot.RemoveEntity(3);
    EXPECT_THROW(robot.WriteSpreadsheet(path.c_str()), CInvalidArgException);
}

// Checks a single element against textbook formulas first, then the effect of the elements on a
// whole robot.
TEST(Robot, DeflectionFollowsTheBeamAndTorsionFormulas)
{
    DeflectionElement element;
    element.m_on = 1;
    element.m_segmentLocal = Vector(10, 0, 0);
    element.m_outboardForceLocal = Vector(0, -100, 0);
    element.m_section = Vector(0, 0, 10);
    element.ComputeDeflection();
    // Young's modulus times the section's third component, 10300000 x 10. The offset is F L^3 / (3
    // E I) = -100 x 1000 / 309000000, about -0.000324, and the end rotation is F L^2 / (2 E I),
    // about -0.0000485 radians.
    const double ei = 10300000.0 * 10;
    EXPECT_NEAR(element.m_beamOffset.y, -100 * 1000 / (3 * ei), 1e-15);
    EXPECT_NEAR(element.m_beamOffset.y, -0.000324, 1e-6);
    EXPECT_EQ(element.m_beamOffset.x, 0.0);
    EXPECT_NEAR(element.m_beamRotation.z, -100 * 100 / (2 * ei), 1e-15);

    // Without a section: no beam, but the joint still turns by its stiffness.
    element.m_section = Vector();
    element.m_stiffness = Vector(0, 0, 8.17767);
    // A moment of 100000 gives back the stiffness number itself, so the stiffness acts as the turn
    // per 100000 units of moment.
    element.m_momentLocal = Vector(0, 0, 100000);
    element.ComputeDeflection();
    EXPECT_EQ(element.m_beamOffset, Vector());
    EXPECT_EQ(element.m_beamRotation, Vector());
    EXPECT_NEAR(element.m_jointRotation.z, 8.17767, 1e-9);
    // Switching the element off must also clear results left from the previous computation, or a
    // disabled joint would keep its last rotation.
    element.m_on = 0;
    element.ComputeDeflection();
    EXPECT_EQ(element.m_jointRotation, Vector());

    // The default robot's joint 1 stiffness.
    Rob robot;
    robot.BuildDefault(1.0);
    EXPECT_NEAR(robot.GetLink(0)->GetDeflection().m_stiffness.z, 8.17767, 1e-5);
    EXPECT_NEAR(robot.GetLink(1)->GetDeflection().m_stiffness.z, 4.44219, 1e-5);
    EXPECT_EQ(robot.GetLink(0)->GetDeflection().m_section, Vector(0, 73.74, 73.74));

    // Every element off: the chain is the kinematic one.
    const Transform rigid = robot.GetToolTransform();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(robot.GetLink(i)->GetDeflection().m_on, 0);
    // With no element on, a further pass must reproduce the pose exactly; the comparison has no
    // tolerance.
    robot.ForwardKinematics();
    EXPECT_EQ(robot.GetToolTransform(), rigid);

    // Switched on, gravity bends the arm down, the same amount on every pass.
    for (int i = 0; i < 6; ++i)
        robot.GetLink(i)->GetDeflection().m_on = 1;
    robot.ForwardKinematics();
    const Vector bent = robot.GetToolTransform().GetTranslation();
    EXPECT_GT(rigid.GetTranslation().Distance(bent), 1e-4);
    // The second pass starts from links that already hold deflected transforms. If it did not
    // begin again from the rigid ones, the bending would add up and the tool would sink a little
    // further on each pass.
    robot.ForwardKinematics();
    EXPECT_LT(robot.GetToolTransform().GetTranslation().Distance(bent), 1e-12);
    // The links hold the deflected transforms that the chain was recomputed from.
    for (int i = 1; i <= 6; ++i) {
        const Transform expected = robot.GetEntity(i - 1)->GetChainTransform() * robot.GetEntity(i)->GetTransform();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(robot.GetEntity(i)->GetChainTransform().Get(r, c), expected.Get(r, c), 1e-9) << i;
    }
    // A copy rebuilt with UpdateTransform has the purely kinematic transform, which serves as the
    // reference for the bent link. Position and one rotation element are added together, so a
    // change in either is enough.
    KEntLink rigidLink(*robot.GetLink(1));
    rigidLink.UpdateTransform();
    EXPECT_GT(rigidLink.GetTransform().GetTranslation().Distance(robot.GetLink(1)->GetTransform().GetTranslation()) +
                  std::fabs(rigidLink.GetTransform().Get(0, 1) - robot.GetLink(1)->GetTransform().Get(0, 1)),
              1e-9)
        << "the second link bent";
}

// Shows what an edit does to values the dialog does not offer: the first two components of section
// and stiffness become zero on OK, even where the user typed nothing.
TEST(Robot, EditingADeflectionElementKeepsOnlyTheThirdComponents)
{
    RobotUi ui;
    DeflectionElement element;
    element.m_section = Vector(0, 73.74, 73.74);
    element.m_stiffness = Vector(1, 2, 3);
    // The switch starts off, so one click turns it on. The stiffness field is left alone, and its
    // third component stays 3.
    ui.host.AnswerModal<DDeflectionElement>([](DDeflectionElement& dialog) {
        UserActions::Type(dialog, DDeflectionElement::kIzz, "12.5");
        UserActions::Click(dialog, DDeflectionElement::kOn);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(element.EditProperties());
    EXPECT_EQ(element.m_section, Vector(0, 0, 12.5));
    EXPECT_EQ(element.m_stiffness, Vector(0, 0, 3));
    EXPECT_EQ(element.m_on, 1);
}

// Follows the calibration's set-up without a solve: building the variable sets, pairing
// measurements with joint sets, counting, and the questions that can stop a run.
TEST(Robot, CalibrationVariablesCountEquationsAndPairMeasurements)
{
    RobotUi ui;
    Rob robot;
    robot.BuildDefault(1.0);
    RobotCalibration calibration(robot);
    calibration.BuildVariableSets();
    // One set for each entity, in chain order. Set 0 is the base, sets 1 to 6 are the links and
    // set 7 is the tool, so m_variableSets[3] belongs to GetLink(2).
    ASSERT_EQ(calibration.m_variableSets.GetSize(), 8u);
    EXPECT_EQ(calibration.m_variableSets[0].m_name, "Base");
    EXPECT_EQ(calibration.m_variableSets[0].GetCount(), 6u);
    EXPECT_EQ(calibration.m_variableSets[0][5].m_value, -90.0);
    const CalibrationVariableSet& link = calibration.m_variableSets[3];
    ASSERT_EQ(link.GetCount(), 8u);
    // The kinds do not follow the index order after the fourth variable, so a variable's position
    // in its set must not be used as its kind.
    const LONG kinds[] = {100, 101, 102, 103, 106, 105, 107, 104};
    for (unsigned long v = 0; v < 8; ++v)
        EXPECT_EQ(link[v].m_kind, kinds[v]);
    EXPECT_EQ(link[1].m_value, 37.5);
    EXPECT_EQ(link[1].m_length, 1);

    // Pairing by "<joint set>::<tool point>".
    calibration.m_toolReferencePoints.Add("P1", Vector(1, 0, 0));
    calibration.m_measurements.Add("J1::P1", Vector(1, 2, 3));
    calibration.m_measurements.Add("J2::P1", Vector(4, 5, 6));
    // J1::P2 names a tool point that is not among the reference points. It has no nominal position
    // to compare with, so pairing leaves it out and J1 ends with one measurement.
    calibration.m_measurements.Add("J1::P2", Vector(7, 8, 9));
    for (const char* name : {"J1", "J2"}) {
        auto* jointSet = new CalibrationJointSet;
        jointSet->m_name = name;
        for (int i = 0; i < 6; ++i)
            jointSet->Set(i, 10.0 * i);
        calibration.m_jointSets.Add(jointSet);
    }
    calibration.BuildToolMeasurements();
    ASSERT_EQ(calibration.m_jointSets[0].m_toolMeasurements.GetSize(), 1u);
    EXPECT_EQ(calibration.m_jointSets[0].m_toolMeasurements[0].m_measured, Vector(1, 2, 3));
    ASSERT_EQ(calibration.m_jointSets[1].m_toolMeasurements.GetSize(), 1u);
    EXPECT_EQ(calibration.m_jointSets[1].m_toolMeasurements[0].m_name, "P1");

    int unknowns = 0, equations = 0;
    calibration.CountEquations(unknowns, equations);
    // All variables vary at first: 6 for the base, 6 x 8 for the links and 6 for the tool make 60.
    // Two measurements with three coordinates each give 6 equations.
    EXPECT_EQ(unknowns, 60);
    EXPECT_EQ(equations, 6);
    // An inactive measurement stays in its joint set but no longer counts, which leaves 3
    // equations.
    calibration.m_jointSets[1].m_toolMeasurements[0].m_active = 0;
    calibration.CountEquations(unknowns, equations);
    EXPECT_EQ(equations, 3);

    // Fewer equations than unknowns: asked first; No ends the run.
    ui.host.AnswerMessageBox(IDNO, "There are fewer constraints than unknown variables.");
    EXPECT_FALSE(calibration.Run(false, false));
    // With the last measurement off there are no equations at all. That case has its own message
    // and ends the run without offering to continue.
    calibration.m_jointSets[0].m_toolMeasurements[0].m_active = 0;
    ui.host.AnswerMessageBox(IDOK, "Sorry.  There are no constraints.");
    EXPECT_FALSE(calibration.Run(false, false));

    // Perturbations.
    CalibrationVariableSet set;
    set.Add(new CalibrationVariable("A", 101, 250.0, 0.001, true));
    set.Add(new CalibrationVariable("B", 103, 0.0, 0.001, false));
    // With false the step is a factor of each value: 250 x 0.001 = 0.25. For B, whose value is 0,
    // this would be a zero step, which cannot give a derivative, so 0.00001 is used instead.
    set.SetPerturbations(false, 0.001);
    EXPECT_DOUBLE_EQ(set[0].m_perturbation, 0.25);
    EXPECT_DOUBLE_EQ(set[1].m_perturbation, 0.00001);
    // With true the number is the step itself, the same for every variable whatever its value.
    set.SetPerturbations(true, 0.5);
    EXPECT_EQ(set[1].m_perturbation, 0.5);
    // Goes back to the step given to the constructor, which the set must therefore keep beside the
    // current one.
    set.RestoreInitialPerturbations();
    EXPECT_EQ(set[1].m_perturbation, 0.001);
}

// Defines how tolerant the reader is: spaces after commas are optional, a line is read up to its
// first bad value, and a line without any value gives no joint set.
TEST(Robot, JointSetFilesReadTheValuesUpToTheFirstThatFails)
{
    Rob robot;
    robot.BuildDefault(1.0);
    RobotCalibration calibration(robot);
    ScratchFolder folder;
    const std::string path = (folder / "joints.txt");
    std::ofstream(path) << "J1, 10, 20, 30, x, 50, 60\nlonely\nJ2,1,2,3,4,5,6\nJ3, y, 1\n";
    ASSERT_TRUE(calibration.LoadJointSets(path.c_str()));
    // J1 stops at "x" with three values, and the 50 and 60 behind it are not moved up. "lonely"
    // has no values and J3 fails on its first one, so only J1 and J2 remain.
    ASSERT_EQ(calibration.m_jointSets.GetSize(), 2u);
    EXPECT_EQ(calibration.m_jointSets[0].m_name, "J1");
    EXPECT_EQ(calibration.m_jointSets[0].GetSize(), 3);
    EXPECT_EQ(calibration.m_jointSets[0].Get(2), 30.0);
    EXPECT_EQ(calibration.m_jointSets[1].GetSize(), 6);
    EXPECT_FALSE(calibration.LoadJointSets((folder / "none.txt").c_str()));
    // A file that cannot be opened leaves the joint sets already loaded in place.
    EXPECT_EQ(calibration.m_jointSets.GetSize(), 2u);
}

namespace robot_test
{

// Tool points measured at random poses by a robot whose theta offsets and elbow length differ from the
// model's, in the measuring frame given by the base placement.
void PlantMeasurements(RobotCalibration& calibration, const Rob& truth, int poses)
{
    // Works on a copy, because the poses set below would otherwise change the caller's robot.
    Rob robot(truth);
    // One tip on each axis at different distances. The three are not in one line, so a single pose
    // is enough to fix a full frame, which the base estimate needs.
    const Vector tips[] = {Vector(2, 0, 0), Vector(0, 3, 0), Vector(0, 0, 4)};
    const char* names[] = {"P1", "P2", "P3"};
    for (int p = 0; p < 3; ++p)
        calibration.m_toolReferencePoints.Add(names[p], tips[p]);
    // The fixed seed makes each call with the same arguments plant the same poses, so calibrations
    // can be compared between runs.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> angle(-60.0, 60.0);
    for (int j = 0; j < poses; ++j) {
        auto* jointSet = new CalibrationJointSet;
        jointSet->m_name.Format("J%d", j + 1);
        // The poses are spread by up to 60 degrees around the default pose, in which the second
        // joint stands at 90 and the fifth at 180.
        const double nominal[6] = {0, 90, 0, 0, 180, 0};
        for (int i = 0; i < 6; ++i)
            jointSet->Set(i, nominal[i] + angle(random));
        robot.SetJoints(*jointSet);
        // Must run after SetJoints and before the tool transform is read, otherwise the points
        // would belong to the previous pose.
        robot.ForwardKinematics();
        for (int p = 0; p < 3; ++p) {
            CString key;
            // Builds the "<joint set>::<tool point>" name by which BuildToolMeasurements finds the
            // joint set and the reference point again.
            key.Format("%s::%s", jointSet->m_name.GetString(), names[p]);
            calibration.m_measurements.Add(key, robot.GetToolTransform() * tips[p]);
        }
        calibration.m_jointSets.Add(jointSet);
    }
}

} // namespace robot_test

// Solves a case with a known answer: the measurements come from a robot with planted errors, and
// the calibration starts from the nominal model and must find them.
TEST(Robot, CalibrationRecoversPlantedThetaOffsetsAndLinkLength)
{
    Rob truth;
    truth.BuildDefault(1.0);
    const double offsets[6] = {0.3, -0.2, 0.4, -0.1, 0.25, -0.35};
    for (int i = 0; i < 6; ++i)
        truth.GetLink(i)->m_thetaOffset = offsets[i];
    truth.GetLink(2)->m_a = 37.8;

    Rob robot;
    robot.BuildDefault(1.0);
    RobotCalibration calibration(robot);
    PlantMeasurements(calibration, truth, 10);
    calibration.BuildVariableSets();
    calibration.BuildToolMeasurements();
    for (unsigned long s = 0; s < calibration.m_variableSets.GetSize(); ++s) {
        // Kind -1 addresses all variables of a set. Everything is switched off first and only the
        // theta offsets are switched on again; for the base and the tool, which have none, nothing
        // comes back.
        calibration.m_variableSets[s].SetVary(0, -1);
        calibration.m_variableSets[s].SetVary(1, CalibrationVariable::kThetaOffset);
    }
    // Set 3 belongs to GetLink(2), whose length was planted as 37.8 against a nominal 37.5.
    calibration.m_variableSets[3].SetVary(1, CalibrationVariable::kA);
    int unknowns = 0, equations = 0;
    calibration.CountEquations(unknowns, equations);
    // Six theta offsets and one length are free. Ten poses with three points of three coordinates
    // give 10 x 3 x 3 = 90 equations, so the run asks no question about missing constraints.
    EXPECT_EQ(unknowns, 7);
    EXPECT_EQ(equations, 90);

    ASSERT_TRUE(calibration.Run(false, false));
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(robot.GetLink(i)->m_thetaOffset, offsets[i], 1e-5) << i;
    EXPECT_NEAR(robot.GetLink(2)->m_a, 37.8, 1e-5);
    // The result has to be in the variable sets as well as in the robot, since the dialog shows
    // the sets and Apply writes them.
    EXPECT_NEAR(calibration.m_variableSets[3][1].m_value, 37.8, 1e-5);
}

// The calibrated theta offsets and link length of a planted robot.
std::vector<double> CalibratedValues()
{
    Rob truth;
    truth.BuildDefault(1.0);
    // The planted offsets run from 0.1 to 0.6 degrees, so each joint has its own value and a
    // mix-up between joints would show.
    for (int i = 0; i < 6; ++i)
        truth.GetLink(i)->m_thetaOffset = 0.1 * (i + 1);
    truth.GetLink(2)->m_a = 37.8;
    Rob robot;
    robot.BuildDefault(1.0);
    RobotCalibration calibration(robot);
    PlantMeasurements(calibration, truth, 10);
    calibration.BuildVariableSets();
    calibration.BuildToolMeasurements();
    for (unsigned long s = 0; s < calibration.m_variableSets.GetSize(); ++s) {
        calibration.m_variableSets[s].SetVary(0, -1);
        calibration.m_variableSets[s].SetVary(1, CalibrationVariable::kThetaOffset);
    }
    calibration.m_variableSets[3].SetVary(1, CalibrationVariable::kA);
    EXPECT_TRUE(calibration.Run(false, false));
    std::vector<double> values;
    for (int i = 0; i < 6; ++i)
        values.push_back(robot.GetLink(i)->m_thetaOffset);
    values.push_back(robot.GetLink(2)->m_a);
    return values;
}

TEST(Robot, ParallelProcessingGivesTheSerialCalibration)
{
    // This run comes first because no application object exists yet; the second takes place while
    // app is alive and its parallel setting is on.
    const std::vector<double> serial = CalibratedValues();
    CTApp app; // parallel processing is on unless switched off
    app.GetParallelProcessing().ReadSettings();
    ASSERT_TRUE(app.IsParallelProcessingEnabled());
    // Compares the doubles exactly. Sharing the work out must not change the order in which
    // rounding takes place, or the result would depend on the setting.
    EXPECT_EQ(CalibratedValues(), serial);
}

// Only the base placement differs between the two robots, so the estimate has one right answer:
// the planted frame.
TEST(Robot, GuessedBaseIsThePlantedMeasuringFrame)
{
    Rob truth;
    truth.BuildDefault(1.0);
    Transform placement;
    placement.SetTranslationRotation(Vector(100, 50, -20), Vector(0, 0, -80));
    truth.SetBaseTransform(placement);

    Rob robot;
    robot.BuildDefault(1.0);
    RobotCalibration calibration(robot);
    PlantMeasurements(calibration, truth, 4);
    // GuessBase works from the paired measurements, so the pairing has to come first. Variable
    // sets are not needed for it.
    calibration.BuildToolMeasurements();
    ASSERT_TRUE(calibration.GuessBase());
    const Transform guessed = robot.GetBaseTransform();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(guessed.Get(r, c), placement.Get(r, c), 1e-6);

    // Two tool points per pose give no estimate.
    for (unsigned long j = 0; j < calibration.m_jointSets.GetSize(); ++j)
        calibration.m_jointSets[j].m_toolMeasurements[2].m_active = 0;
    Transform estimate;
    // Two points leave the rotation about the line through them open. The function then returns
    // false, and a run that asks for a base guess ends with false as well.
    EXPECT_FALSE(calibration.GuessBaseFromJointSet(calibration.m_jointSets[0], estimate));
    EXPECT_FALSE(calibration.Run(true, false)); // no message
}

// The value and the vary flag are both changed from what BuildVariableSets gives, so the second
// calibration can only have them from the file.
TEST(Robot, VariableSetFilesRoundTrip)
{
    Rob robot;
    robot.BuildDefault(1.0);
    RobotCalibration calibration(robot);
    calibration.BuildVariableSets();
    calibration.m_variableSets[2][3].m_value = 1.25;
    calibration.m_variableSets[2][3].m_vary = 0;
    ScratchFolder folder;
    const std::string path = (folder / "cal.vovaro");
    ASSERT_TRUE(calibration.SaveVariableSets(path.c_str()));
    RobotCalibration other(robot);
    ASSERT_TRUE(other.LoadVariableSets(path.c_str()));
    ASSERT_EQ(other.m_variableSets.GetSize(), 8u);
    EXPECT_EQ(other.m_variableSets[2][3].m_value, 1.25);
    EXPECT_EQ(other.m_variableSets[2][3].m_vary, 0);
    EXPECT_EQ(other.m_variableSets[7].m_name, "Tool");
    EXPECT_FALSE(other.LoadVariableSets((folder / "none.vovaro").c_str()));
    // A failed load leaves no variable sets, unlike LoadJointSets, which keeps the earlier ones.
    // Callers must not go on using the sets after a false.
    EXPECT_EQ(other.m_variableSets.GetSize(), 0u);

    // Sets of a longer robot cannot be applied.
    calibration.m_variableSets.Add(new CalibrationVariableSet);
    // There are now nine sets for a chain of eight entities. Sets and entities are matched by
    // position, so a different count is refused instead of being applied in part.
    EXPECT_THROW(calibration.ApplyVariableSets(), CInvalidArgException);
}

namespace robot_test
{

// Gives a test a new document, a view and the scripted user interface. The order of the members
// matters: ui is built first and destroyed last, so it can still answer while the document and the
// view are set up and torn down.
struct RobotJob {
    RobotJob()
    {
        ui.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        EXPECT_TRUE(doc.OnNewDocument());
    }
    Container& AddGroup(const char* name, std::initializer_list<std::pair<const char*, Vector>> targets)
    {
        auto* group = new Container;
        group->SetName(name);
        for (const auto& [target, position] : targets)
            group->AddTarget(position, target, 0.0);
        // The group is handed to the active collection and not deleted here; the returned
        // reference is for building selections.
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        return *group;
    }
    VXRobotWrapper& Wrapper() { return doc.GetRobotWrapper(); }

    RobotUi ui;
    CTDoc doc;
    CTView view;
};

} // namespace robot_test

TEST(RobotWrapper, TheDocumentsRobotIsTheDefaultInItsUnits)
{
    RobotJob job;
    EXPECT_EQ(job.Wrapper().GetRobot().GetEntityCount(), 8);
    // The forearm of 75 inches must arrive in the document's units, so the expected value uses the
    // document's own factor.
    EXPECT_EQ(job.Wrapper().GetRobot().GetLink(3)->m_d, 75.0 * job.doc.InchesToUnitsFactor());
}

// Runs the selection mode's body directly with a prepared selection, in place of an operator
// picking in the view.
TEST(RobotWrapper, ToolFrameModeGivesThePointsInTheFrame)
{
    RobotJob job;
    Transform placement;
    placement.SetTranslation(100, 0, 0);
    BlobRef frame;
    job.doc.AddNamedFrame(frame, placement, "Tool Frame");
    Container& group =
        job.AddGroup("Tool", {{"P1", Vector(101, 2, 3)}, {"P2", Vector(100, 0, 5)}, {"P3", Vector(99, 1, 0)}});
    job.doc.m_pSelection->SetSelectedRefAt(0, frame);
    // Slot 0 holds the frame and slot 1 a single target. The target stands for its whole group,
    // which is why all three points come back although only one was picked.
    job.doc.m_pSelection->SetSelectedRefAt(1, TargetRef(group.GetRef(), TargetIndex(1)));
    SelectionBodyCall call(job.doc, job.view, SelectionMode::VXRobotSelectToolReferenceFrame);
    ASSERT_TRUE(SelectionBodies::Run("VXRobotWrapper::OnSelectToolReferenceFrame", call));
    const VectorNamedArray& points = job.Wrapper().GetCalibration().GetCalibration().m_toolReferencePoints;
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_EQ(points.GetName(0), "P1");
    // Positions are expressed in the frame at x = 100: (101, 2, 3) becomes (1, 2, 3), and (99, 1,
    // 0) becomes (-1, 1, 0).
    EXPECT_LT(points.GetAt(0).Distance(Vector(1, 2, 3)), 1e-12);
    EXPECT_LT(points.GetAt(2).Distance(Vector(-1, 1, 0)), 1e-12);
}

// The group name becomes the joint set part of "<joint set>::<tool point>", so equal target names
// in different groups stay distinct and can be paired later.
TEST(RobotWrapper, MeasurementModeNamesThePointsAfterTheirGroups)
{
    RobotJob job;
    Container& j1 = job.AddGroup("J1", {{"P1", Vector(1, 0, 0)}, {"P2", Vector(2, 0, 0)}});
    Container& j2 = job.AddGroup("J2", {{"P1", Vector(3, 0, 0)}, {"P2", Vector(4, 0, 0)}});
    job.doc.m_pSelection->SetSelectedRefAt(0, j1.GetRef());
    job.doc.m_pSelection->SetSelectedRefAt(1, j2.GetRef());
    SelectionBodyCall call(job.doc, job.view, SelectionMode::VXRobotSelectToolMeasurementPointGroups);
    ASSERT_TRUE(SelectionBodies::Run("VXRobotWrapper::OnSelectToolMeasurementPointGroups", call));
    const VectorNamedArray& points = job.Wrapper().GetCalibration().GetCalibration().m_measurements;
    ASSERT_EQ(points.GetSize(), 4);
    const char* names[] = {"J1::P1", "J1::P2", "J2::P1", "J2::P2"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(points.GetName(i), names[i]);
    EXPECT_EQ(points.GetAt(3), Vector(4, 0, 0));
}

TEST(RobotWrapper, TheRobotCountsInTheExtentsOnlyWhileItsDialogIsOpen)
{
    RobotJob job;
    // The box starts inside out, so the first point added must shrink it. A minimum still at 1e9
    // shows that nothing was added.
    Vector minimum(1e9, 1e9, 1e9), maximum(-1e9, -1e9, -1e9);
    job.Wrapper().GetExtents(Transform(), minimum, maximum);
    EXPECT_EQ(minimum.x, 1e9);
    job.Wrapper().ShowDialog();
    ASSERT_TRUE(job.Wrapper().IsDialogOpen());
    // Asking for a dialog that is already open must be harmless; the tracker still holds a single
    // dialog afterwards.
    job.Wrapper().ShowDialog();
    job.Wrapper().GetExtents(Transform(), minimum, maximum);
    EXPECT_LT(minimum.x, 1e9);

    // "4) Run Calibration ..." twice gives one calibration dialog.
    auto* dialog = dynamic_cast<DVXRobotWrapper*>(job.Wrapper().GetDialogTracker().GetDlg());
    ASSERT_TRUE(dialog);
    UserActions::Click(*dialog, DVXRobotWrapper::kRunCalibration);
    CDialog* first = job.Wrapper().GetCalibrationDialogTracker().GetDlg();
    UserActions::Click(*dialog, DVXRobotWrapper::kRunCalibration);
    EXPECT_EQ(job.Wrapper().GetCalibrationDialogTracker().GetDlg(), first);
    job.Wrapper().GetCalibrationDialogTracker().CloseDialog();

    UserActions::Click(*dialog, IDCANCEL);
    EXPECT_FALSE(job.Wrapper().IsDialogOpen());
}

TEST(RobotWrapper, TheToolMethodDialogOpensOnPointsOnTheToolAndOnlyAnAcceptSetsTheMethod)
{
    RobotJob job;
    job.Wrapper().ShowDialog();
    auto* dialog = dynamic_cast<DVXRobotWrapper*>(job.Wrapper().GetDialogTracker().GetDlg());
    ASSERT_TRUE(dialog);
    // A reference to the live setting, so each check below sees the current method without
    // fetching it again.
    LONG& method = job.Wrapper().GetCalibration().m_toolMethod;
    // Each opening starts on "Points on the tool", whatever the method was.
    const auto answer = [&](bool frame, UINT button) {
        job.ui.host.AnswerModal<DRobotToolMeasMethod>([frame, button](DRobotToolMeasMethod& tool) {
            EXPECT_EQ(tool.IsDlgButtonChecked(DRobotToolMeasMethod::kPoints), 1u);
            EXPECT_EQ(tool.IsDlgButtonChecked(DRobotToolMeasMethod::kFrame), 0u);
            // CheckDlgButton changes only the button it is given and does not clear the other one
            // of the pair, so both are set.
            tool.CheckDlgButton(DRobotToolMeasMethod::kPoints, frame ? 0 : 1);
            tool.CheckDlgButton(DRobotToolMeasMethod::kFrame, frame ? 1 : 0);
            UserActions::Click(tool, button);
        });
        UserActions::Click(*dialog, DVXRobotWrapper::kToolMethod);
    };
    answer(true, DRobotToolMeasMethod::kSelectNominals);
    EXPECT_EQ(method, VXRobotCalibration::kFrameOnTool);
    // The points button is checked in the dialog before Cancel, yet the method stays on the frame:
    // the choice is taken over only by the accepting button.
    answer(false, IDCANCEL);
    EXPECT_EQ(method, VXRobotCalibration::kFrameOnTool);
    answer(false, DRobotToolMeasMethod::kSelectNominals);
    EXPECT_EQ(method, VXRobotCalibration::kPointsOnTool);
    UserActions::Click(*dialog, IDCANCEL);
}

// Walks through the dialog as an operator would, with each step starting from the state the
// previous one left. The order of the blocks is therefore part of the test.
TEST(RobotWrapper, CalibrationDialogListsVariablesAndSwitchesThem)
{
    RobotJob job;
    job.Wrapper().ShowCalibrationDialog();
    auto* dialog = dynamic_cast<DCalibration*>(job.Wrapper().GetCalibrationDialogTracker().GetDlg());
    ASSERT_TRUE(dialog);
    DCalibration::VariableList& list = dialog->GetVariableList();
    // Eight set rows and 60 variable rows. The set rows start unchecked although their variables
    // are checked, hence 60 checks among 68 rows.
    ASSERT_EQ(list.GetItemCount(), 68);
    int checked = 0;
    for (int row = 0; row < list.GetItemCount(); ++row)
        checked += list.GetCheck(row) ? 1 : 0;
    EXPECT_EQ(checked, 60);
    EXPECT_EQ(list.GetItemText(0, 0), "Base");
    EXPECT_EQ(list.GetItemText(1, 0), "        X");
    CString counts;
    dialog->GetDlgItemText(DCalibration::kCounts, counts);
    EXPECT_EQ(counts, "System unknown variables: 60 Constraint equations: 0");

    // The set row of "Tool": on, then off, clears its six variables.
    const int toolRow = list.GetItemFromRow((DCalibration::kSetRow << 16) | 7);
    ASSERT_GE(toolRow, 0);
    // The set row starts unchecked, so the first toggle turns its variables on, which they already
    // are, and only the second clears them: 60 - 6 = 54.
    list.ToggleCheckByOperator(toolRow);
    list.ToggleCheckByOperator(toolRow);
    dialog->GetDlgItemText(DCalibration::kCounts, counts);
    EXPECT_EQ(counts, "System unknown variables: 54 Constraint equations: 0");
    EXPECT_FALSE(list.GetCheck(toolRow + 1));

    UserActions::Click(*dialog, DCalibration::kVaryNone);
    UserActions::Select(*dialog, DCalibration::kMacros, 5); // "Theta Offsets"
    UserActions::Click(*dialog, DCalibration::kMacroOn);
    int unknowns = 0, equations = 0;
    job.Wrapper().GetCalibration().GetCalibration().CountEquations(unknowns, equations);
    // One theta offset for each of the six links; the base and the tool contribute none.
    EXPECT_EQ(unknowns, 6);

    job.ui.host.AnswerModal<DAskUser>([](DAskUser& ask) {
        ask.m_dValue = 0.001;
        ask.EndDialog(IDOK);
    });
    UserActions::Click(*dialog, DCalibration::kSetByFactor);
    // The factor is applied to the variable's value: 37.5 x 0.001 = 0.0375.
    EXPECT_DOUBLE_EQ(job.Wrapper().GetCalibration().GetCalibration().m_variableSets[3][1].m_perturbation, 0.0375);

    // A right or double click edits the selected variable; a set row is no variable.
    job.ui.host.AnswerModal<DCalibrationVariable>([](DCalibrationVariable& edit) {
        EXPECT_EQ(edit.m_name, "A i-1");
        edit.m_value = 40.0;
        edit.EndDialog(IDOK);
    });
    // Variable 1 of set 3, the length of the third link.
    const int aRow = list.GetItemFromRow((DWORD_PTR(1) << 16) | 3);
    ASSERT_GE(aRow, 0);
    list.RightClickByOperator(aRow);
    EXPECT_EQ(job.Wrapper().GetCalibration().GetCalibration().m_variableSets[3][1].m_value, 40.0);
    // One right click opens the variable's dialog once, also when it is cancelled.
    int opened = 0;
    job.ui.host.AnswerModal<DCalibrationVariable>([&opened](DCalibrationVariable& edit) {
        ++opened;
        edit.EndDialog(IDCANCEL);
    });
    list.RightClickByOperator(list.GetItemFromRow((DWORD_PTR(1) << 16) | 3));
    EXPECT_EQ(opened, 1);
    // Cancel must leave both the stored value and the text in the list at 40, the value of the
    // previous edit.
    EXPECT_EQ(job.Wrapper().GetCalibration().GetCalibration().m_variableSets[3][1].m_value, 40.0);
    EXPECT_EQ(list.GetItemText(list.GetItemFromRow((DWORD_PTR(1) << 16) | 3), 1), "40.00000000");
    job.ui.host.AnswerMessageBox(IDOK, "You must select a variable.");
    list.DoubleClickByOperator(list.GetItemFromRow((DCalibration::kSetRow << 16) | 3));

    // "Apply to Robot" writes the values into the robot and says so.
    job.Wrapper().GetCalibration().GetCalibration().m_variableSets[2][3].m_value = 0.5;
    job.ui.host.AnswerMessageBox(IDOK, "Current Robot Modified.");
    UserActions::Click(*dialog, DCalibration::kApply);
    // Set 2 belongs to GetLink(1), and its variable 3 is the theta offset.
    EXPECT_EQ(job.Wrapper().GetRobot().GetLink(1)->m_thetaOffset, 0.5);
    UserActions::Click(*dialog, IDCANCEL);
    // On closing, the dialog must be taken out of the calibration, which would otherwise keep a
    // pointer to a window that is gone.
    EXPECT_EQ(job.Wrapper().GetCalibration().GetCalibration().GetDialog(), nullptr);
}

// Fixes the format of the residual file: first the total error of each measurement, then its three
// components, under names built from the joint set and the tool point.
TEST(RobotWrapper, ResidualExportListsActiveMeasurementsThenComponents)
{
    RobotJob job;
    RobotCalibration& calibration = job.Wrapper().GetCalibration().GetCalibration();
    auto* jointSet = new CalibrationJointSet;
    jointSet->m_name = "J1";
    for (const char* name : {"P1", "P2"}) {
        auto* measurement = new CalibrationJointSetToolMeas;
        measurement->m_name = name;
        // The length of (3, 4, 0) is 5, which gives whole numbers for the total and the components
        // alike.
        measurement->m_residual = Vector(3, 4, 0);
        jointSet->m_toolMeasurements.Add(measurement);
    }
    calibration.m_jointSets.Add(jointSet);
    // The dialog is not opened; the export takes its data from the calibration, so a constructed
    // object is enough.
    DCalibration dialog(calibration, &job.Wrapper().GetCalibrationDialogTracker());
    ScratchFolder folder;
    const std::string path = (folder / "residuals.xls");
    ASSERT_TRUE(dialog.WriteResiduals(path.c_str()));
    const std::vector<std::string> expected = {"Name\tError",
                                               "J1::P1\t5.000000",
                                               "J1::P2\t5.000000",
                                               "",
                                               "Name\tError Components",
                                               "J1::P1.x\t3.000000",
                                               "J1::P1.y\t4.000000",
                                               "J1::P1.z\t0.000000",
                                               "J1::P2.x\t3.000000",
                                               "J1::P2.y\t4.000000",
                                               "J1::P2.z\t0.000000"};
    EXPECT_EQ(ReadLines(path), expected);
}

TEST(RobotWrapper, RobotPropertiesAddEditDeleteAndCancel)
{
    RobotJob job;
    Rob& robot = job.Wrapper().GetRobot();
    // The handler runs inside EditRobot. The message boxes it causes are queued further down but
    // still before that call, in the order in which the clicks bring them up.
    job.ui.host.AnswerModal<DRobotProperties>([&](DRobotProperties& dialog) {
        FancyList& list = dialog.GetList();
        ASSERT_EQ(list.GetItemCount(), 8);
        EXPECT_EQ(list.GetItemText(4, 0), "Link 4: Roll");
        const char* roll[] = {"90.000", "8.500", "75.000", "0.000", "0.000", "OFF"};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(list.GetItemText(4, k + 1), roll[k]);
        EXPECT_NE(dynamic_cast<HelpButton*>(dialog.GetDlgItem(DRobotProperties::kHelp)), nullptr);
        UserActions::Click(dialog, DRobotProperties::kHelp); // no help pages in the test's program folder
        UserActions::Click(dialog, DRobotProperties::kAddLink);
        ASSERT_EQ(list.GetItemCount(), 9);
        // A new link goes in front of the tool and has no name yet, so the tool moves from row 7
        // to row 8.
        EXPECT_EQ(list.GetItemText(7, 0), "");
        EXPECT_EQ(list.GetItemText(8, 0), "Tool");
        list.ClickByOperator(0);
        UserActions::Click(dialog, DRobotProperties::kDelete);
        // The base and the tool cannot be deleted, because the chain is read from its first entity
        // to its last. Each attempt gives its message and the list stays at nine rows.
        list.ClickByOperator(8);
        UserActions::Click(dialog, DRobotProperties::kDelete);
        EXPECT_EQ(list.GetItemCount(), 9);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.ui.host.AnswerMessageBox(IDOK, "Could not find Help file:");
    job.ui.host.AnswerMessageBox(IDOK, "Cannot remove the robot base.");
    job.ui.host.AnswerMessageBox(IDOK, "Cannot remove the robot tool.");
    job.Wrapper().EditRobot();
    // The added link is gone after Cancel: the edits must not have reached the document's robot.
    EXPECT_EQ(robot.GetEntityCount(), 8);

    job.ui.host.AnswerModal<DRobotProperties>([&](DRobotProperties& dialog) {
        dialog.GetList().ClickByOperator(2);
        UserActions::Click(dialog, DRobotProperties::kDelete);
        UserActions::Click(dialog, IDOK);
    });
    job.Wrapper().EditRobot();
    EXPECT_EQ(robot.GetEntityCount(), 7);
    // Row 2 was the second link. After OK the third one has moved up to its index, so entity
    // numbers held from before the edit no longer fit.
    EXPECT_EQ(robot.GetEntity(2)->GetName(), "Link 3: Elbow");
}

// The spreadsheet is written only for a chain of six links: a shorter one ends the export with the
// framework's message before an earlier file of that name is touched.
TEST(RobotWrapper, ExportingTooFewLinksLeavesAnEarlierSpreadsheetAsItWas)
{
    RobotJob job;
    ScratchFolder folder;
    const std::string path = folder / "kinematics.xls";
    ScratchFolder::Write(path, "earlier\n");
    job.ui.host.AnswerModal<DRobotProperties>([&](DRobotProperties& dialog) {
        dialog.GetList().ClickByOperator(2);
        UserActions::Click(dialog, DRobotProperties::kDelete);
        // Two answers are needed for one click on Export: first the file chosen by the user, then
        // the message with the reason for the refusal.
        job.ui.host.AnswerFile(CString(path.c_str()));
        job.ui.host.AnswerMessageBox(IDOK, "robot joint without a link");
        UserActions::Click(dialog, DRobotProperties::kExport);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.Wrapper().EditRobot();
    // The old content is still there, so the chain has to be checked before the file is opened for
    // writing, as opening would empty it.
    EXPECT_EQ(ReadLines(path), std::vector<std::string>{"earlier"});
}

// Apply writes to the link while the dialog is still open, so the values checked inside the
// handler are those of the link itself, not of the fields.
TEST(RobotWrapper, LinkDialogAppliesAtOnceAndUndoesAll)
{
    RobotUi ui;
    KEntLink link;
    link.SetName("Link 2");
    link.m_a = 7;
    ui.host.AnswerModal<DLinkProperties>([&](DLinkProperties& dialog) {
        UserActions::Type(dialog, DLinkProperties::kA, "9.5");
        UserActions::Click(dialog, DLinkProperties::kApply);
        EXPECT_EQ(link.m_a, 9.5);
        // Undo restores the link and also the dialog's field. If 9.5 stayed in the field, the
        // later OK would write it back, and the length would not be 7 at the end.
        UserActions::Click(dialog, DLinkProperties::kUndo);
        EXPECT_EQ(link.m_a, 7.0);
        UserActions::Type(dialog, DLinkProperties::kThetaOffset, "2");
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(link.EditProperties());
    EXPECT_EQ(link.m_thetaOffset, 2.0);
    EXPECT_EQ(link.m_a, 7.0);
}

TEST(RobotWrapper, RunningTheCalibrationFromItsDialogGuessesTheBaseOnce)
{
    RobotJob job;
    Rob truth;
    truth.BuildDefault(1.0);
    Transform placement;
    placement.SetTranslationRotation(Vector(40, -30, 10), Vector(0, 0, -70));
    truth.SetBaseTransform(placement);
    RobotCalibration& calibration = job.Wrapper().GetCalibration().GetCalibration();
    // The measurements have to be there before the dialog opens. Nothing here calls
    // BuildToolMeasurements; the results list is already filled on opening, with 8 poses x 3
    // points = 24 rows.
    PlantMeasurements(calibration, truth, 8);

    job.Wrapper().ShowCalibrationDialog();
    auto* dialog = dynamic_cast<DCalibration*>(job.Wrapper().GetCalibrationDialogTracker().GetDlg());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetResultsList().GetItemCount(), 24);
    UserActions::Click(*dialog, DCalibration::kVaryNone);
    UserActions::Select(*dialog, DCalibration::kMacros, 5); // "Theta Offsets"
    UserActions::Click(*dialog, DCalibration::kMacroOn);
    // The guess is ticked when the dialog opens. A successful run clears it, so that a second run
    // continues from the base just found instead of replacing it.
    ASSERT_EQ(dialog->m_guessBase, 1);
    UserActions::Click(*dialog, DCalibration::kRun);
    EXPECT_EQ(dialog->m_guessBase, 0);
    // The guessed base is the measuring frame; the offsets have nothing left to correct.
    EXPECT_LT(job.Wrapper().GetRobot().GetBaseTransform().GetTranslation().Distance(placement.GetTranslation()), 1e-6);
    EXPECT_NEAR(job.Wrapper().GetRobot().GetLink(1)->m_thetaOffset, 0.0, 1e-6);

    // With every measurement switched off the base cannot be guessed: the run ends and the box stays ticked.
    UserActions::Click(*dialog, DCalibration::kGuessBase);
    // The rows start checked, so one toggle each switches every measurement off and the equations
    // drop from 72 to 0.
    for (int row = 0; row < dialog->GetResultsList().GetItemCount(); ++row)
        dialog->GetResultsList().ToggleCheckByOperator(row);
    CString counts;
    dialog->GetDlgItemText(DCalibration::kCounts, counts);
    EXPECT_EQ(counts, "System unknown variables: 6 Constraint equations: 0");
    UserActions::Click(*dialog, DCalibration::kRun); // the base guess finds no points: no message
    EXPECT_EQ(dialog->m_guessBase, 1);
    UserActions::Click(*dialog, IDCANCEL);
}

TEST(RobotWrapper, EntityDialogHandsTheAppliedTransformBackOnOk)
{
    RobotUi ui;
    KEntTool tool;
    Transform moved;
    moved.SetTranslationRotation(Vector(0, 0, 9), Vector(0, 5, 0));
    // Cancel comes first because both rounds share one tool. After an OK the tool would already
    // hold the moved transform, and the check for Cancel could not succeed.
    for (int button : {IDCANCEL, IDOK}) {
        ui.host.AnswerModal<DKEntProperties>([&](DKEntProperties& dialog) {
            UserActions::Click(dialog, DKEntProperties::kEditTransform);
            EXPECT_TRUE(dialog.IsPopped());
            UserActions::Click(dialog, DKEntProperties::kEditTransform); // one transform dialog
            dialog.OnTransformChanged(moved);                            // applied in the transform dialog
            dialog.CloseDialog();
            UserActions::Click(dialog, button);
        });
        // The result and the stored transform must agree. After Cancel the tool keeps its own
        // transform, although the moved one had been applied inside the dialog.
        EXPECT_EQ(tool.EditProperties(), button == IDOK);
        EXPECT_EQ(tool.GetTransform() == moved, button == IDOK);
    }
}

// An exception thrown while a command runs must become a message that gives the reason, and the
// dialog must remain usable afterwards.
TEST(RobotWrapper, AChainShorterThanTheJointSetsEndsTheCommandWithItsReason)
{
    RobotJob job;
    Rob& robot = job.Wrapper().GetRobot();
    RobotCalibration& calibration = job.Wrapper().GetCalibration().GetCalibration();
    // Planting comes before the removal: it copies the robot and sets six joint values, which a
    // chain of five links would refuse.
    PlantMeasurements(calibration, robot, 3);
    robot.RemoveEntity(4); // five links left for six joint values
    job.ui.host.AnswerMessageBox(IDOK, "robot joint without a link");
    job.Wrapper().ShowCalibrationDialog();
    auto* dialog = dynamic_cast<DCalibration*>(job.Wrapper().GetCalibrationDialogTracker().GetDlg());
    ASSERT_TRUE(dialog);
    // The reason is expected twice, once when the dialog opens and once for the run, since both
    // apply the six-value joint sets to the chain.
    job.ui.host.AnswerMessageBox(IDOK, "robot joint without a link");
    UserActions::Click(*dialog, DCalibration::kRun);
    // The failed run does not close the dialog, so it can still be cancelled in the usual way.
    EXPECT_TRUE(job.Wrapper().GetCalibrationDialogTracker().IsPopped());
    UserActions::Click(*dialog, IDCANCEL);
}
