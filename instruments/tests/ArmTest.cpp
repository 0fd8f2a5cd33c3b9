// Arms: the link chain, forward and inverse kinematics, the joint-offset calibration of the graphical
// model, the arm's records and the motion simulation.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/transform/DTrans.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/arm/CMMInverseKinematics.h"
#include "instruments/devices/arm/CMMShot.h"
#include "instruments/devices/arm/DArmSimulation.h"
#include "instruments/devices/arm/DCMMGraphicsSettings.h"
#include "instruments/devices/arm/DCMMUncertainty.h"
#include "instruments/dialogs/DInstrumentProp.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/TransformArray.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPJointOffsetData.h"
#include "olmarek/packets/VXIPMeasDataCMM.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/ui/AskUser.h"
#include "platform/process/Process.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/app/AddedInstrument.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace arm_test
{

using platform::UserActions;

// Must match the type code line "55" in front of "Test Arm" in kArmModels: ArmJob and the
// simulator test add their arm by this number, and the job file test finds the model row with it.
constexpr WORD kArmCode = 55;
constexpr double kPi = 3.14159265358979323846;

// A six-joint arm: a fixed base part, waist (rz), shoulder (ry), elbow (ry), wrist roll (rx), wrist
// pitch (ry), probe roll (rz), and the probe tip off every axis. Lengths in inches; the elbow's length x
// may be adjusted by the calibration.
const char* const kArmModels = "10\n39\nStand\n0\n4\n"
                               "55\n"
                               "Test Arm\n"
                               "0 0 0 0\n"
                               "8\n"
                               "base.mdl\n0 0 0 0 0 0\n0 0 0 0 0 0\nnone\n"
                               "waist.mdl\n0 0 0 0 0 0\n0 0 6 0 0 0\nrz (0.02)\n"
                               "shoulder.mdl\n0 0 0 0 0 0\n0 0 4 0 0 0\nry\n"
                               "elbow.mdl\n0 0 0 0 0 0\n24 0 0 0 0 0\nry [x]\n"
                               "roll.mdl\n0 0 0 0 0 0\n20 0 0 0 0 0\nrx\n"
                               "pitch.mdl\n0 0 0 0 0 0\n4 0 0 0 0 0\nry\n"
                               "yaw.mdl\n0 0 0 0 0 0\n3 0 0 0 0 0\nrz\n"
                               "probe.mdl\n0 0 0 0 0 0\n5 2 1 0 0 0\nnone\n"
                               "END\n";

// The job that most tests start from: a model list with the test arm, a document with one
// collection, a scripted host that answers message boxes and dialogs, and one arm added from the
// list. Answers have to be queued on the host before the call that raises the box or dialog. A
// test that needs other state changes it after construction, so each ArmJob starts from the row's
// values with no calibration applied.
struct ArmJob {
    ArmJob()
    {
        // Set before anything that can raise a box, so that a complaint of the host during
        // construction already counts. ADD_FAILURE marks the test as failed but lets it run on.
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        // Has to come before the arm is added, because the arm's eight links are built from the
        // row with code 55.
        app.GetInstrumentList().LoadFromText(kArmModels);
        doc.GetDatabase().CreateDefaultCollection();
        // Keeps these tests free of an interface program. The simulator test permits links again
        // before it adds its own arm, and expects that arm to have a listening port.
        doc.SetInstrumentLinksPermitted(false);
        AddInstrumentOptions options;
        options.m_typeCode = kArmCode;
        // Queued ahead of the next line, since the boxes come up while the arm is being added.
        ExpectMissingModelFiles();
        // The cast gives null if the added instrument is of another class; the first test asserts
        // the pointer before it looks at the links.
        arm = DYNAMIC_DOWNCAST(CMM, AddedInstrument(doc, options, nullptr, nullptr, false));
    }
    // Runs while app, doc and host are still alive. It makes a missing message as much a failure
    // as an unexpected one: a test that queues an answer also claims that the box or dialog really
    // appears.
    ~ArmJob() { host.VerifyAllAnswersUsed(); }
    // The rows name model files that the tests do not ship: loading the model warns once per part.
    void ExpectMissingModelFiles()
    {
        // Eight is the number of parts in kArmModels, base to probe. A part added to or taken from
        // that row needs the same change here, in ReferenceChain and in the arm file of the
        // simulator test.
        for (int part = 0; part < 8; ++part)
            host.AnswerMessageBox(IDOK, "Could not open Instrument NBX File.");
    }

    // Members go in reverse order of declaration: first the host, then the document, then the
    // application, so the application outlives the document that was used with it.
    CTApp app;
    CTDoc doc;
    platform::ScriptedUiHost host;
    // Borrowed from the document; the fixture does not delete it. It is valid as long as doc is.
    CMM* arm = nullptr;
};

// Entry k belongs to joint k, counted along the chain without the fixed links: degrees for a
// turning joint, a length for a linear one. The size matters as much as the values, because the
// arm compares it with its joint count; Joints({10, 20}) is a deliberately short vector for the
// six-joint arm.
GenVec Joints(std::initializer_list<double> values)
{
    GenVec joints(int(values.size()));
    int i = 0;
    for (double v : values)
        joints[i++] = v;
    return joints;
}

// An independent forward kinematics of the test arm: 4 x 4 matrices of single-axis turns.
using Matrix = std::array<std::array<double, 4>, 4>;

Matrix Identity()
{
    // The empty braces zero all sixteen cells, so setting the diagonal is enough.
    Matrix m{};
    for (int i = 0; i < 4; ++i)
        m[i][i] = 1;
    return m;
}

// Plain product a * b. With column vectors b acts first, in the frame that a has set up, so a
// chain grows outward by multiplying the next link on the right.
Matrix Multiply(const Matrix& a, const Matrix& b)
{
    // Has to start at zero because the inner loop adds to the cells.
    Matrix m{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                m[i][j] += a[i][k] * b[k][j];
    return m;
}

// Translation t, then a turn of deg degrees about axis 0 (x), 1 (y) or 2 (z); axis -1: none.
Matrix LinkMatrix(double tx, double ty, double tz, int axis, double deg)
{
    Matrix m = Identity();
    const double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    // The two axes that turn, in cyclic order, which gives a right-handed turn for each axis
    // without three separate cases. For axis 1 (y) a is 2 and b is 0, so -s goes to row 2, column
    // 0 and s to row 0, column 2, as in the usual y rotation.
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    // For axis -1 the indices above come out as 0 and 1 and are not used; the rotation part stays
    // the identity.
    if (axis >= 0) {
        m[a][a] = c;
        m[a][b] = -s;
        m[b][a] = s;
        m[b][b] = c;
    }
    // The translation is not turned by the link's own angle: it is measured in the frame of the
    // link before, and the turn takes place at its end.
    m[0][3] = tx;
    m[1][3] = ty;
    m[2][3] = tz;
    return m;
}

// Repeats the numbers of kArmModels by hand, apart from the base, whose translation and rotation
// are zero. That keeps it independent of the code under test, but both must be changed together.
// With all joints at 0 the tip is at x = 24 + 20 + 4 + 3 + 5 = 56, y = 2, z = 6 + 4 + 1 = 11. The
// elbow length is a parameter so that the calibration tests can plant one that differs from the
// model's.
Matrix ReferenceChain(const GenVec& j, double elbowLength = 24.0)
{
    Matrix m = Identity();
    m = Multiply(m, LinkMatrix(0, 0, 6, 2, j[0]));
    m = Multiply(m, LinkMatrix(0, 0, 4, 1, j[1]));
    m = Multiply(m, LinkMatrix(elbowLength, 0, 0, 1, j[2]));
    m = Multiply(m, LinkMatrix(20, 0, 0, 0, j[3]));
    m = Multiply(m, LinkMatrix(4, 0, 0, 1, j[4]));
    m = Multiply(m, LinkMatrix(3, 0, 0, 2, j[5]));
    // The offset (5, 2) from the last axis matters: a turn of joint 5 moves the tip on a circle of
    // radius about 5.39. With the tip on that axis, points alone could not reveal an error in
    // joint 5.
    m = Multiply(m, LinkMatrix(5, 2, 1, -1, 0));
    return m;
}

// Compares the three rows that carry rotation and translation; the fourth row is 0 0 0 1 for any
// rigid placement. A mismatch prints its row and column.
void ExpectSame(const Transform& t, const Matrix& m, double tolerance = 1e-9)
{
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(t.Get(i, k), m[i][k], tolerance) << i << "," << k;
}

// The last column is the origin of the final frame, which is the probe tip since the chain ends
// with the probe part.
Vector TipOf(const Matrix& m)
{
    return {m[0][3], m[1][3], m[2][3]};
}

} // namespace arm_test

using namespace arm_test;

TEST(Arm, LinksComeFromTheModelRowAndJointsSkipFixedLinks)
{
    ArmJob job;
    ASSERT_TRUE(job.arm);
    // The count includes the fixed base and the fixed probe; the joint count on the next line
    // leaves these two out, 8 - 2 = 6.
    ASSERT_EQ(job.arm->GetLinks().GetSize(), 8u);
    EXPECT_EQ(job.arm->GetJointCount(), 6);
    // The first joint sits at chain position 1: "Link 0".
    CStringArray names;
    job.arm->GetJointNames(names);
    ASSERT_EQ(names.GetSize(), 6);
    EXPECT_EQ(names[0], "Link 0");
    EXPECT_EQ(names[5], "Link 5");
    // Two numberings are in play. Chain position counts links from the base, joint number counts
    // moving links only. The base is position 0, so joint 0 is at position 1, the elbow at
    // position 3 is joint 2, and a fixed link answers -1 for its joint number.
    EXPECT_EQ(job.arm->GetJointLinkIndex(0), 1);
    EXPECT_EQ(job.arm->GetLinkJointNumber(0), -1);
    EXPECT_EQ(job.arm->GetLinkJointNumber(3), 2);
    // The waist row ends with "(0.02)", which sets its uncertainty. The shoulder row has no
    // brackets and gets the default of 0.01.
    EXPECT_EQ(job.arm->GetJointLink(0)->m_jointUncertainty, 0.02);
    EXPECT_EQ(job.arm->GetJointLink(1)->m_jointUncertainty, 0.01);
    // The "[x]" of the elbow row names the one length that calibration may change; the seven other
    // links list nothing, hence a total of 1.
    ASSERT_EQ(job.arm->GetLinks()[3].m_parameterIds.GetSize(), 1);
    EXPECT_EQ(job.arm->GetLinkParameterCount(), 1);
    // Joint queries beyond the joints answer 0 or nothing.
    EXPECT_EQ(job.arm->GetJointValue(6), 0.0);
    // Valid joint numbers are 0 to 5. A write one past the end is expected to be ignored, in the
    // same way as the reads around it answer 0.
    job.arm->SetJointValue(6, 5.0);
    EXPECT_EQ(job.arm->GetJointValue(-1), 0.0);
    EXPECT_EQ(job.arm->GetJointLink(6), nullptr);
}

TEST(Arm, JointVectorsSetTheLeadingJointsAndTellWhetherAllWereSet)
{
    ArmJob job;
    EXPECT_EQ(job.arm->SetJointValues(Joints({1, 2, 3, 4, 5, 6})), 1);
    // The answer 0 does not mean that nothing happened: joints 0 and 1 take 10 and 20, while
    // joints 2 to 5 keep 3, 4, 5 and 6 from the call before. A caller that needs all or nothing
    // has to check the size first.
    EXPECT_EQ(job.arm->SetJointValues(Joints({10, 20})), 0) << "a short vector";
    GenVec current;
    ASSERT_EQ(job.arm->GetJointValues(current), 6);
    ASSERT_EQ(current.GetSize(), 6);
    const double expected[] = {10, 20, 3, 4, 5, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(current[i], expected[i]) << "joint " << i;
}

TEST(Arm, ForwardKinematicsMatchesAnIndependentChain)
{
    ArmJob job;
    const GenVec sets[] = {Joints({0, 0, 0, 0, 0, 0}), Joints({30, -20, 45, 10, -60, 90}),
                           Joints({-170, 80, -135, 175, 33, -5}), Joints({12.5, 0.25, 7, -88, 1, 179})};
    // Values that occur in none of the sets. If ForwardKinematics used the arm's own joints
    // instead of its argument the comparison would fail, and if it left its argument in the arm
    // the check for 6.0 below would.
    job.arm->SetJointValues(Joints({1, 2, 3, 4, 5, 6}));
    for (const GenVec& joints : sets) {
        Transform forward;
        ASSERT_TRUE(job.arm->ForwardKinematics(joints, forward));
        ExpectSame(forward, ReferenceChain(joints));
    }
    // The arm's own joints are left as they were.
    GenVec current;
    job.arm->GetJointValues(current);
    EXPECT_EQ(current[5], 6.0);

    // A vector of another size fails.
    Transform forward;
    // Stricter than SetJointValues, which accepts a short vector and applies what there is.
    EXPECT_FALSE(job.arm->ForwardKinematics(Joints({1, 2, 3}), forward));

    // The model pose: the head is the placement composed with the chain.
    Transform placement;
    placement.SetTranslationRotation(Vector(100, -50, 20), Vector(0, 0, 90));
    job.arm->SetPlacement(placement);
    // GetHeadTransform takes no joints, so the pose has to be put into the arm first;
    // ForwardKinematics further down gets the same set as an argument.
    job.arm->SetJointValues(sets[1]);
    Transform head;
    job.arm->GetHeadTransform(head);
    Transform chain;
    job.arm->ForwardKinematics(sets[1], chain);
    // The placement stands on the left because the chain is expressed in the arm's own frame. A
    // point (1, 0, 0) of that frame is turned by 90 degrees to (0, 1, 0) and then shifted to (100,
    // -49, 20); the other order would shift first and turn the shift as well.
    const Transform expected = placement * chain;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(head.Get(i, k), expected.Get(i, k), 1e-9);
}

TEST(Arm, TheModelPartPosesAreAppendedInWorldCoordinatesForTheCurrentJoints)
{
    ArmJob job;
    Transform placement;
    placement.SetTranslationRotation(Vector(100, -50, 20), Vector(0, 0, 90));
    job.arm->SetPlacement(placement);
    const GenVec joints = Joints({30, -20, 45, 10, -60, 90});
    job.arm->SetJointValues(joints);
    TransformArray parts;
    parts.Add(Transform()); // what the list held stays in front
    job.arm->GetModelPartTransforms(parts);
    const int count = job.arm->GetGraphics().GetGroupCount();
    ASSERT_GT(count, 1);
    // One entry that was there before plus one per group of the graphics. The new poses therefore
    // occupy indices 1 to count, and the probe is found at index count, not count - 1.
    ASSERT_EQ(parts.GetSize(), INT_PTR(count + 1));
    EXPECT_EQ(parts[0], Transform());
    // The last part is the probe: the placement composed with the chain of the joints just set.
    Transform chain;
    ASSERT_TRUE(job.arm->ForwardKinematics(joints, chain));
    const Transform expected = placement * chain;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(parts[count].Get(i, k), expected.Get(i, k), 1e-9);

    TransformArray links;
    // The link poses match the model parts in number: the return value and the length of a list
    // that started empty both equal the group count.
    EXPECT_EQ(job.arm->GetModelLinkTransforms(links), count);
    EXPECT_EQ(links.GetSize(), INT_PTR(count));
}

TEST(Arm, AnArmWithoutJointsTakesOnlyAnEmptyJointVector)
{
    // Built without a document or model row, so the chain holds just what is added here.
    CMM arm;
    // A new Link is not a joint until a joint type is set, which makes this a chain of one link
    // with zero joints.
    auto* fixed = new Link;
    fixed->m_translation = Vector(1, 2, 3);
    arm.AddLink(fixed);
    EXPECT_EQ(arm.GetJointCount(), 0);
    EXPECT_EQ(arm.GetJointValue(0), 0.0);
    CStringArray names;
    arm.GetJointNames(names);
    EXPECT_EQ(names.GetSize(), 0);
    Transform forward;
    EXPECT_FALSE(arm.ForwardKinematics(Joints({0}), forward));
    // The size rule holds at zero too: an empty vector fits an arm without joints, and the result
    // is the fixed link's own placement.
    ASSERT_TRUE(arm.ForwardKinematics(GenVec(), forward));
    EXPECT_EQ(forward.GetTranslation(), Vector(1, 2, 3));
}

TEST(Arm, LinkRecordsOfEveryVersionLoadWithTheirDefaults)
{
    struct Case {
        BYTE version;
        double uncertainty;
        double offset;
    };
    // Version 0 stores neither uncertainty nor offset, version 1 adds the uncertainty and version
    // 2 the offset. The expected values are thus the default 0.01 and 0.0 where a field is absent,
    // and the stored 0.5 and 1.25 where it is present.
    for (const Case& c : {Case{0, 0.01, 0.0}, Case{1, 0.5, 0.0}, Case{2, 0.5, 1.25}}) {
        Golden bytes;
        // The bytes are written by hand, not with Store, because only this fixes the layout of
        // older records: version, joint value, joint type, the optional doubles, then translation
        // and rotation. The optional fields sit in the middle, so a wrong version test would shift
        // both vectors.
        bytes.Byte(c.version).Double(12.5).Byte(6);
        if (c.version >= 1)
            bytes.Double(0.5);
        if (c.version >= 2)
            bytes.Double(1.25);
        bytes.Vector3(1, 2, 3).Vector3(4, 5, 6);
        Link link;
        // Planted in the target so that a field missing from the record shows whether loading
        // resets it to its default or leaves the old 7 behind.
        link.m_jointUncertainty = 7;
        link.m_jointOffset = 7;
        RecordBytes record = bytes;
        Load(record, link);
        EXPECT_EQ(link.m_jointValue, 12.5) << int(c.version);
        EXPECT_EQ(link.m_jointType, 6);
        EXPECT_EQ(link.m_jointUncertainty, c.uncertainty) << int(c.version);
        EXPECT_EQ(link.m_jointOffset, c.offset) << int(c.version);
        EXPECT_EQ(link.m_translation, Vector(1, 2, 3));
        EXPECT_EQ(link.m_rotation, Vector(4, 5, 6));
    }
    Link written;
    written.m_jointType = Link::kZ;
    written.m_jointOffset = 2;
    const RecordBytes stored = Store(written);
    Link read;
    Load(stored, read);
    EXPECT_EQ(read.m_jointType, Link::kZ);
    EXPECT_EQ(read.m_jointOffset, 2.0);
    // A record cut off at any point has to throw, so a damaged job cannot yield a link filled in
    // by half.
    EXPECT_TRUE(EveryPrefixThrows<Link>(stored));
}

TEST(Arm, ParametersCopyOverTheCommonChainAndScalingSparesAngles)
{
    CMM shortArm, longArm;
    for (int i = 0; i < 3; ++i) {
        auto* link = new Link;
        // Links 0 and 1 turn and link 2 slides. The scaling checks need both kinds, since the
        // uncertainty of a turning joint is an angle and that of a sliding joint a length.
        link->m_jointType = i == 2 ? Link::kZ : Link::kRz;
        link->m_jointUncertainty = 0.1 * (i + 1);
        link->m_jointValue = 10.0 * (i + 1);
        link->m_jointOffset = 1.0;
        link->m_translation = Vector(1, 2, 3);
        longArm.AddLink(link);
    }
    shortArm.AddLink(new Link);
    XYZDevice other;
    // The result is the number of links copied. A device that is not an arm has none to offer, so
    // it is 0 and no error is raised.
    EXPECT_EQ(shortArm.CopyParametersFrom(other), 0);
    // One link against three: the copy stops at the end of the shorter chain and does not lengthen
    // it, as the size check below confirms.
    EXPECT_EQ(shortArm.CopyParametersFrom(longArm), 1);
    EXPECT_DOUBLE_EQ(shortArm.GetLinks()[0].m_jointUncertainty, 0.1);
    EXPECT_EQ(shortArm.GetLinks().GetSize(), 1u);

    // Stands for a change from inches to millimetres. Translations are lengths and go from (1, 2,
    // 3) to (25.4, 50.8, 76.2); angles must come out unchanged.
    longArm.ScaleLengths(25.4);
    const Link& rotary = longArm.GetLinks()[0];
    EXPECT_LT(rotary.m_translation.Distance(Vector(25.4, 50.8, 76.2)), 1e-12);
    EXPECT_DOUBLE_EQ(rotary.m_jointUncertainty, 0.1);
    EXPECT_EQ(rotary.m_jointValue, 10.0);
    EXPECT_EQ(rotary.m_jointOffset, 1.0);
    const Link& linear = longArm.GetLinks()[2];
    // The sliding joint's uncertainty of 0.3 becomes 7.62, while its joint value of 30 stays as it
    // was.
    EXPECT_DOUBLE_EQ(linear.m_jointUncertainty, 0.3 * 25.4);
    EXPECT_EQ(linear.m_jointValue, 30.0);
}

TEST(Arm, InverseKinematicsReachesAPlantedPoseAndRefusesOneOutOfReach)
{
    ArmJob job;
    Transform placement;
    // A turned and shifted placement, so that a solver that confused the arm's frame with the
    // world's would miss the target.
    placement.SetTranslationRotation(Vector(10, 20, 30), Vector(0, 0, 30));
    job.arm->SetPlacement(placement);
    const GenVec planted = Joints({25, -30, 40, 15, -35, 20});
    Transform chain;
    job.arm->ForwardKinematics(planted, chain);
    const Transform target = placement * chain;
    // Each joint starts 5 degrees from the planted one, so the solver has a real but short way to
    // go.
    job.arm->SetJointValues(Joints({20, -25, 35, 10, -30, 15}));

    CMMInverseKinematics solver(*job.arm, 1.0);
    GenVec solved;
    ASSERT_TRUE(solver.Solve(target, solved));
    Transform reached;
    // The result is judged by the pose it gives and not by its joint values, since an arm can
    // reach one pose with different sets of joints.
    job.arm->ForwardKinematics(solved, reached);
    reached = placement * reached;
    EXPECT_LT(reached.GetTranslation().Distance(target.GetTranslation()), 1e-3);
    EXPECT_LT(solver.GetLastRotationError(), 0.05);

    // Fully stretched along x the tip reaches 56 inches from the shoulder; 1.5 inches more cannot be
    // reached within the inch the solver accepts.
    job.arm->SetJointValues(Joints({0, 0, 0, 0, 0, 0}));
    Transform stretched;
    job.arm->ForwardKinematics(Joints({0, 0, 0, 0, 0, 0}), stretched);
    Vector out = stretched.GetTranslation();
    const Vector shoulder(0, 0, 10);
    // Pushes the tip outward along the line from the shoulder, from about 56.04 to 57.54 inches.
    // Even with the probe stretched in line the parts add up to 24 + 20 + 4 + 3 + 5.48 = 56.48, so
    // at least 1.06 inches must remain. That is just more than the accepted inch, and a smaller
    // push could turn the expected failure into a success.
    out = out + (out - shoulder) * (1.5 / (out - shoulder).Length());
    Transform beyond = stretched;
    beyond.SetTranslation(out);
    CMMInverseKinematics far(*job.arm, 1.0);
    EXPECT_FALSE(far.Solve(placement * beyond, solved));
    EXPECT_GT(far.GetLastPositionError(), 1.0);
}

namespace arm_test
{

// Poses of an arm whose joint offsets (and elbow length) differ from the model: each pose's point is
// where the true arm puts the tip for the recorded joints.
VXIPJointOffsetData PlantedPoses(const double (&offsets)[6], double elbowLength, int count, bool oriented)
{
    VXIPJointOffsetData data;
    // A fixed seed gives the same poses on each run, so a calibration failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> angle(-120.0, 120.0);
    for (int i = 0; i < count; ++i) {
        GenVec joints(6), truth(6);
        for (int k = 0; k < 6; ++k) {
            joints[k] = angle(random);
            // Sets the sign convention that the tests rely on: the true angle is the recorded
            // joint plus the offset. With an offset of 0.8 and a recorded 10 the tip is computed
            // at 10.8, and the calibration has to answer +0.8.
            truth[k] = joints[k] + offsets[k];
        }
        const Matrix m = ReferenceChain(truth, elbowLength);
        auto* pose = new JointOffsetCalItem;
        pose->m_joints = joints;
        pose->m_point = TipOf(m);
        // The point is set in either case. An oriented pose carries the full frame in addition,
        // which tells the solver about the turn of the probe as well as its position.
        if (oriented) {
            double matrix[4][4] = {};
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    matrix[r][c] = m[std::size_t(r)][std::size_t(c)];
            pose->SetTransform(Transform(matrix));
        }
        data.m_items.Add(pose);
    }
    return data;
}

} // namespace arm_test

TEST(Arm, CalibrationRecoversPlantedJointOffsetsAndLinkLength)
{
    for (bool oriented : {false, true}) {
        // A new job for each kind of data; otherwise the second round would start from offsets
        // that the first had already solved.
        ArmJob job;
        const double offsets[6] = {0.8, -0.5, 1.2, -0.7, 0.6, -1.1};
        // Seven unknowns, six offsets and the elbow length, against 40 poses with three
        // coordinates each, 120 values even without orientation.
        const VXIPJointOffsetData data = PlantedPoses(offsets, 24.3, 40, oriented);
        ASSERT_TRUE(job.arm->CalibrateFromJointOffsetData(data)) << oriented;
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(job.arm->GetJointLink(k)->m_jointOffset, offsets[k], 1e-3) << oriented << " joint " << k;
        // The elbow length starts at the row's 24 and has to move to the planted 24.3. It can do
        // so because the row marks x of this link as adjustable.
        EXPECT_NEAR(job.arm->GetLinks()[3].m_translation.x, 24.3, 1e-4) << oriented;
        const LogWrapper& log = job.arm->GetLog();
        ASSERT_GT(log.GetCount(), 0);
        // The outcome is written to the log last, so both success and failure are read from the
        // final entry.
        EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), "Graphical model offsets optimized.");
    }
}

TEST(Arm, FailedCalibrationRestoresTheLinksAndKeepsTheOffsets)
{
    ArmJob job;
    // Points that no arm geometry reaches: far off in space.
    const double none[6] = {0, 0, 0, 0, 0, 0};
    VXIPJointOffsetData data = PlantedPoses(none, 24.0, 12, false);
    // Tripling the points moves them to places that no change of offsets or elbow length can
    // explain for the same joints, so the solver has no good fit to find.
    for (unsigned long i = 0; i < data.m_items.GetSize(); ++i)
        data.m_items[i].m_point = data.m_items[i].m_point * 3.0;
    EXPECT_FALSE(job.arm->CalibrateFromJointOffsetData(data));
    // The elbow length may have changed while the solver tried; a failure has to put back 24 and
    // must not store any offset.
    EXPECT_EQ(job.arm->GetLinks()[3].m_translation.x, 24.0);
    EXPECT_EQ(job.arm->GetJointLink(0)->m_jointOffset, 0.0);
    const LogWrapper& log = job.arm->GetLog();
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), "Graphical model offset optimization attempted. FAILED.");

    // Records without joint values give no pose: the calibration fails on the empty error list.
    auto* record = static_cast<CMMShot*>(job.arm->NewMeasurement());
    // A reading without SetJoints: there is a point but no joint values to compute one from, so
    // the record cannot contribute.
    record->SetReading(Vector(1, 2, 3));
    job.arm->AddMeasurement(record, false);
    EXPECT_FALSE(job.arm->CalibrateFromStoredMeasurements());

    // A pose whose joint count is not the arm's fails the calibration.
    VXIPJointOffsetData odd;
    auto* pose = new JointOffsetCalItem;
    pose->m_joints = Joints({1, 2});
    odd.m_items.Add(pose);
    EXPECT_FALSE(job.arm->CalibrateFromJointOffsetData(odd));

    // Nor do good poses from the interface program save one with more joints than the arm has offsets
    // for: it fails the calibration rather than being added past the offsets.
    const double planted[6] = {0.5, -0.4, 0.9, -0.3, 0.7, -0.6};
    // Twenty poses that would calibrate well by themselves. One bad pose among them has to make
    // the whole set fail, instead of being skipped, and leave offsets and elbow length unchanged.
    VXIPJointOffsetData mixed = PlantedPoses(planted, 24.0, 20, false);
    auto* longer = new JointOffsetCalItem;
    longer->m_joints = Joints({10, 20, 30, 40, 50, 60, 70, 80, 90});
    longer->m_point = mixed.m_items[0].m_point;
    mixed.m_items.Add(longer);
    CObArray batch;
    batch.Add(new VXIPJointOffsetData(mixed));
    // Takes the way a packet from the interface program takes, so the check on the joint count is
    // tested there too and not just on a direct call.
    job.arm->GetQuickSock().OnPacketsReceived(&batch);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(job.arm->GetJointLink(k)->m_jointOffset, 0.0) << k;
    EXPECT_EQ(job.arm->GetLinks()[3].m_translation.x, 24.0);
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(), "Graphical model offset optimization attempted. FAILED.");
}

TEST(Arm, StoredMeasurementsCalibrateTheModel)
{
    ArmJob job;
    const double offsets[6] = {0.4, 0.3, -0.6, 0.2, -0.4, 0.5};
    const VXIPJointOffsetData data = PlantedPoses(offsets, 24.0, 30, false);
    for (unsigned long i = 0; i < data.m_items.GetSize(); ++i) {
        auto* record = static_cast<CMMShot*>(job.arm->NewMeasurement());
        // Both joints and reading are needed: the joints say what the arm recorded, the reading
        // where the tip really was.
        record->SetJoints(data.m_items[i].m_joints);
        record->SetReading(data.m_items[i].m_point);
        record->SetActive(i % 2 == 0); // inactive records count as well
        // Index 0 of the measurement list is the live reading. The first record added here is at
        // index 1, which is why the last check compares that one with pose 0.
        job.arm->AddMeasurement(record, false);
    }
    ASSERT_TRUE(job.arm->CalibrateFromStoredMeasurements());
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(job.arm->GetJointLink(k)->m_jointOffset, offsets[k], 1e-3) << k;
    // The records keep their points.
    EXPECT_EQ(static_cast<CMMShot*>(job.arm->GetMeasurements().GetAt(1ul))->GetReading(), data.m_items[0].m_point);
}

TEST(Arm, CalibrationPosesBecomePointsAndFrames)
{
    ArmJob job;
    const double none[6] = {0, 0, 0, 0, 0, 0};
    VXIPJointOffsetData data = PlantedPoses(none, 24.0, 2, false);
    Transform measured;
    measured.SetTranslation(1, 2, 3);
    // The second pose gets an orientation and the first does not. The group still holds a point
    // for both, named by position from 0, so the second is "obs 1".
    data.m_items[1].SetTransform(measured);
    Transform placement;
    placement.SetTranslation(100, 0, 0);
    job.arm->SetPlacement(placement);
    job.arm->CreateCalibrationPoints(data);
    Collection& collection = *job.doc.GetDatabase().GetActiveCollection();
    BlobIndex group;
    ASSERT_TRUE(collection.GetBlobs().FindGroup("armcaldata", group));
    auto* points = DYNAMIC_DOWNCAST(Container, collection.GetBlobs().GetAt(group));
    ASSERT_TRUE(points);
    ASSERT_EQ(points->GetTargets().GetSize(), 2u);
    EXPECT_EQ(points->GetTargets()[1ul].GetName(), "obs 1");
    // The points are stored in world coordinates: the pose's point has the arm's shift of 100 in x
    // applied to it.
    EXPECT_LT(points->GetTargets()[0ul].GetPosition()->Distance(placement * data.m_items[0].m_point), 1e-9);
}

// With ARMCALLOG a calibration packet from the interface program is kept as an ".armcaldat" file named
// by its result and the job's title; the graphics settings solve the model again from that file.
TEST(Arm, ReceivedCalibrationDataIsKeptAndSolvedAgainFromItsFile)
{
    ScratchFolder folder;
    ArmJob job;
    // The option has to be in the arguments when ReadDevOptions runs. They are emptied right after
    // that, so nothing that reads the command line later finds it.
    platform::SetCommandLineArguments({"/DEV:ARMCALLOG"});
    job.app.ReadDevOptions();
    platform::SetCommandLineArguments({});
    job.app.SetDataDirectories(folder.path().c_str());
    // The diagnostic file goes to this folder, so it is made before the packet arrives.
    std::filesystem::create_directories(job.app.GetBackupDir().GetString());
    // The slash cannot be part of a file name. The name checked below has it left out: "Cell
    // 4North".
    job.doc.SetTitle("Cell 4/North");

    const double offsets[6] = {0.5, -0.4, 0.9, -0.3, 0.7, -0.6};
    CObArray batch;
    batch.Add(new VXIPJointOffsetData(PlantedPoses(offsets, 24.0, 30, false)));
    job.arm->GetQuickSock().OnPacketsReceived(&batch);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(job.arm->GetJointLink(k)->m_jointOffset, offsets[k], 1e-3) << k;

    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(job.app.GetBackupDir().GetString()))
        written.push_back(entry.path().string());
    ASSERT_EQ(written.size(), 1u);
    const std::string name = std::filesystem::path(written[0]).filename().string();
    // rfind with position 0 looks at the start only, so 0 means that the name begins with this
    // text. What follows is not compared because it is not fixed.
    EXPECT_EQ(name.rfind("ARM_CAL (pass) Cell 4North ", 0), 0u) << name;
    EXPECT_EQ(std::filesystem::path(name).extension(), ".armcaldat");
    const LogWrapper& log = job.arm->GetLog();
    const LogEntry& note = log.GetEntry(log.GetCount() - 1);
    EXPECT_EQ(note.GetTitle(), CString("Diagnostic file written: ") + written[0].c_str());
    EXPECT_EQ(note.GetSignificance(), LogEntry::eFileEvent);

    // Clears the result of the first calibration. Without this the check after the dialog would
    // pass even if the file had not been solved.
    for (int k = 0; k < 6; ++k)
        job.arm->GetJointLink(k)->m_jointOffset = 0.0;
    // The script runs inside DoModal below. The click on the file button asks for a file, which
    // the answer queued further down supplies.
    job.host.AnswerModal<DCMMGraphicsSettings>([](DCMMGraphicsSettings& dialog) {
        ASSERT_TRUE(UserActions::Control(dialog, DCMMGraphicsSettings::kSolveFromFile).IsWindowVisible());
        UserActions::Click(dialog, DCMMGraphicsSettings::kSolveFromFile);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.host.AnswerFile(written[0].c_str());
    DCMMGraphicsSettings dialog(*job.arm);
    dialog.DoModal();
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(job.arm->GetJointLink(k)->m_jointOffset, offsets[k], 1e-3) << k;
    // Searches the whole log, because solving adds entries after the note about the loaded file.
    bool loaded = false;
    for (int i = 0; i < log.GetCount(); ++i)
        loaded |= log.GetEntry(i).GetTitle() == CString("Diagnostic file loaded for cal: ") + written[0].c_str();
    EXPECT_TRUE(loaded);
    BlobIndex group;
    EXPECT_TRUE(job.doc.GetDatabase().GetActiveCollection()->GetBlobs().FindGroup("armcaldata", group));

    // A file that is not calibration data is refused.
    ScratchFolder::Write(folder / "broken.armcaldat", "not a packet");
    job.host.AnswerModal<DCMMGraphicsSettings>([](DCMMGraphicsSettings& dialog) {
        UserActions::Click(dialog, DCMMGraphicsSettings::kSolveFromFile);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.host.AnswerFile((folder / "broken.armcaldat").c_str());
    job.host.AnswerMessageBox(IDOK, "Unable to load armcaldat file.");
    DCMMGraphicsSettings again(*job.arm);
    again.DoModal();
}

TEST(Arm, RecordsFollowTheJointsThroughTheUncertaintySimulation)
{
    ArmJob job;
    Transform placement;
    placement.SetTranslation(0, 0, 50);
    job.arm->SetPlacement(placement);
    const GenVec joints = Joints({10, 20, 30, 40, 50, 60});
    Transform chain;
    job.arm->ForwardKinematics(joints, chain);
    auto* record = static_cast<CMMShot*>(job.arm->NewMeasurement());
    record->SetJoints(joints);
    // The reading is in the arm's own frame. PointAtTarget applies the placement, so the expected
    // point has the shift of 50 in z on top of it.
    record->SetReading(chain.GetTranslation());
    const MeasurementIndex index = job.arm->AddMeasurement(record, false);

    Vector before;
    ASSERT_TRUE(job.arm->PointAtTarget(index, before));
    EXPECT_LT(before.Distance(placement * chain.GetTranslation()), 1e-9);

    // Has to precede the perturbations: it keeps the values that RestoreReading brings back and
    // sets the probe offset, the gap between the end of the chain and the reading. The two
    // coincide here, so the gap is zero.
    record->SaveReading();
    ASSERT_TRUE(record->HasProbeOffset());
    EXPECT_LT(record->GetProbeOffset().Distance(Vector(0, 0, 0)), 1e-9); // the point is the chain's end
    // With no uncertainty in any joint a perturbation has nothing to vary, and the point must stay
    // put. This separates an error in rebuilding the point from real random movement.
    for (unsigned long i = 0; i < job.arm->GetLinks().GetSize(); ++i)
        job.arm->GetLinks()[i].m_jointUncertainty = 0.0;
    record->PerturbReading();
    Vector same;
    job.arm->PointAtTarget(index, same);
    EXPECT_LT(same.Distance(before), 1e-9);

    job.arm->GetJointLink(0)->m_jointUncertainty = 1.0;
    record->PerturbReading();
    Vector moved;
    job.arm->PointAtTarget(index, moved);
    // A waist turn moves the point about the vertical axis through the arm's base.
    EXPECT_GT(moved.Distance(before), 1e-6);
    EXPECT_NEAR(moved.z, before.z, 1e-9);
    // The distance from the axis can be taken from x and y directly because the placement shifts
    // the arm along z only, leaving the waist axis at x = y = 0.
    EXPECT_NEAR(Vector(moved.x, moved.y, 0).Length(), Vector(before.x, before.y, 0).Length(), 1e-9);
    // Undoes the perturbation of the joints as well: the waist is at exactly 10 again.
    record->RestoreReading();
    EXPECT_EQ(record->GetJoints()[0], 10.0);

    // The stored form keeps the probe offset and the joints.
    const RecordBytes stored = Store(*record);
    CMMShot read;
    Load(stored, read);
    EXPECT_EQ(read.GetJoints()[5], 60.0);
    EXPECT_FALSE(read.HasProbeOffset());
}

TEST(Arm, ReadingsSetTheJointsAndStoredReadingsKeepThem)
{
    ArmJob job;
    VXIPMeasurement packet;
    packet.m_target = "P1";
    auto* data = new VXIPMeasDataCMM;
    data->m_point = Vector(10, 0, 0);
    data->m_joints = Joints({1, 2, 3, 4, 5, 6});
    packet.m_data.Add(data);
    job.arm->OnMeasurementPacket(packet);
    EXPECT_EQ(job.arm->GetJointValue(2), 3.0);
    // The live reading at index 0 and the record made from the packet at index 1.
    ASSERT_EQ(job.arm->GetMeasurements().GetSize(), 2u);
    auto* stored = DYNAMIC_DOWNCAST(CMMShot, job.arm->GetMeasurements().GetAt(1ul));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetJoints()[5], 6.0);
    CString text;
    stored->GetListText(text);
    EXPECT_NE(text.Find("J0=1.000000 J1=2.000000"), -1) << text.GetString();

    VXIPMeasDataCMM live;
    live.m_point = Vector(1, 1, 1);
    live.m_joints = Joints({9, 8, 7, 6, 5, 4});
    // A live reading moves the arm's joints and replaces the live entry. It adds no record, so the
    // next stored one is at index 2.
    job.arm->OnLiveReading(live, 0, 0);
    EXPECT_EQ(job.arm->GetJointValue(0), 9.0);
    // Turns the live reading into a record. The joints have to come along, otherwise the record
    // would be useless for calibrating the arm later.
    ASSERT_TRUE(job.arm->StoreCurrentReading("", "G", "P2"));
    auto* copy = DYNAMIC_DOWNCAST(CMMShot, job.arm->GetMeasurements().GetAt(2ul));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetJoints()[0], 9.0);
    EXPECT_EQ(copy->GetTargetName(), "P2");
}

TEST(Arm, TheArmAndItsLinksSurviveTheJobFile)
{
    ArmJob job;
    job.arm->GetJointLink(2)->m_jointOffset = 0.75;
    job.arm->SetJointValue(1, 33);
    const RecordBytes stored = Store(*job.arm);
    CMM read;
    Load(stored, read);
    ASSERT_EQ(read.GetLinks().GetSize(), 8u);
    EXPECT_EQ(read.GetJointLink(2)->m_jointOffset, 0.75);
    EXPECT_EQ(read.GetJointValue(1), 33.0);
    // The parameter ids are not stored: they come back when the job builds the arm's model.
    EXPECT_EQ(read.GetLinks()[3].m_parameterIds.GetSize(), 0);
    InstrumentListWrapper& models = job.app.GetInstrumentList();
    const int row = models.FindType(kArmCode);
    // Tested before the cast below, where a negative row would turn into a huge unsigned index.
    ASSERT_GE(row, 0);
    // The chain already has the eight links of the row, so the call fills in the adjustable
    // parameters and keeps the loaded offset of 0.75.
    read.SetLinksFromModel(*models.GetAt(static_cast<unsigned long>(row)));
    ASSERT_EQ(read.GetLinks().GetSize(), 8u);
    EXPECT_EQ(read.GetLinks()[3].m_parameterIds.GetSize(), 1);
    EXPECT_EQ(read.GetJointLink(2)->m_jointOffset, 0.75);
}

TEST(Arm, AMergedArmTakesItsParametersFromTheModelRow)
{
    ArmJob job;
    ScratchFolder folder;
    const CString path = (folder / "arm.dov").c_str();
    ASSERT_TRUE(job.doc.OnSaveDocument(path));
    CTDoc open;
    ASSERT_TRUE(open.OnNewDocument());
    // Both answers are queued before MergeJob: one for the working frame, then one per part for
    // the model files, which are looked for again in the new document.
    job.host.AnswerMessageBox(IDOK, "Working frame reference invalid!"); // the arm's job has no frame
    job.ExpectMissingModelFiles();
    ASSERT_TRUE(open.MergeJob(path, false));
    CMM* merged = nullptr;
    // Stops at the first collection that holds an instrument; the merged arm is not assumed to be
    // in a particular one.
    for (unsigned long c = 0; c < open.GetDatabase().GetSize() && !merged; ++c) {
        const CollectionInstruments& instruments = open.GetDatabase().GetAt(c)->GetInstruments();
        if (instruments.GetSize() > 0)
            merged = DYNAMIC_DOWNCAST(CMM, instruments.GetAt(InstrumentIndex(0)));
    }
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->GetLinks().GetSize(), 8u);
    // The id cannot come from the file, which does not store it. Its presence shows that the merge
    // applied the model row.
    EXPECT_EQ(merged->GetLinks()[3].m_parameterIds.GetSize(), 1);
}

TEST(Arm, RestoringTheDefaultModelKeepsTheJoints)
{
    ArmJob job;
    job.arm->SetJointValues(Joints({5, 6, 7, 8, 9, 10}));
    job.arm->GetLinks()[3].m_translation.x = 30;
    job.arm->GetJointLink(1)->m_jointOffset = 2;
    // Resets what calibration or editing may have changed, here the length 30 and the offset 2,
    // but not the joint values, which describe how the arm is posed.
    job.arm->RestoreDefaultModel();
    EXPECT_EQ(job.arm->GetLinks()[3].m_translation.x, 24.0);
    EXPECT_EQ(job.arm->GetJointLink(1)->m_jointOffset, 0.0);
    EXPECT_EQ(job.arm->GetJointValue(4), 9.0);

    // A type without a row of the model list: the row's index is not valid, and the message names it.
    job.arm->SetTypeCode(999);
    job.host.AnswerMessageBox(IDOK, "Invalid instrument type index encountered.  (model = -1)");
    // A changed value that must survive: without a model row there is nothing to restore from, so
    // the links are left alone.
    job.arm->GetLinks()[3].m_translation.x = 30;
    job.arm->RestoreDefaultModel();
    EXPECT_EQ(job.arm->GetLinks()[3].m_translation.x, 30.0);
}

TEST(Arm, UncertaintyDialogEditsTheSelectedJoint)
{
    ArmJob job;
    job.host.AnswerModal<DCMMUncertainty>([](DCMMUncertainty& dialog) {
        auto* list = static_cast<CListBox*>(dialog.GetDlgItem(DCMMUncertainty::kList));
        ASSERT_EQ(list->GetCount(), 6);
        CString line;
        list->GetText(0, line);
        // The dialog counts joints from 1, so "Link 1" is joint 0, which GetJointNames calls "Link
        // 0". The selection on the next line is an index from 0 and picks the shoulder.
        EXPECT_EQ(line, "Link 1, U=0.020000 deg");
        list->SetCurSel(1);
        UserActions::Click(dialog, DCMMUncertainty::kEdit);
        UserActions::Click(dialog, IDCANCEL);
    });
    // Answers the prompt that the edit button opens while the first dialog is still up. It offers
    // the shoulder's current 0.01, and OK applies the new value to the link.
    job.host.AnswerModal<DAskUser>([](DAskUser& ask) {
        EXPECT_EQ(ask.m_strPrompt, "Enter joint uncertainty:");
        EXPECT_EQ(ask.m_dValue, 0.01);
        ask.m_dValue = 0.25;
        ask.EndDialog(IDOK);
    });
    job.arm->EditUncertaintyParameters();
    EXPECT_EQ(job.arm->GetJointLink(1)->m_jointUncertainty, 0.25);
}

TEST(Arm, MotionSimulationMovesTheProbeAndMeasuresFabricatedPoints)
{
    ArmJob job;
    job.arm->SetJointValues(Joints({10, -30, 50, 10, -20, 5}));
    job.arm->SimulateMotion();
    DArmSimulation* dialog = job.arm->GetSimulationDialog();
    ASSERT_TRUE(dialog);
    job.arm->SimulateMotion(); // one dialog per arm
    EXPECT_EQ(job.arm->GetSimulationDialog(), dialog);

    Transform start;
    job.arm->GetHeadTransform(start);
    // The arguments come in two groups, a flag with a shift and a flag with an axis and an angle
    // in that order. The shift is along the world axes and is made by solving the inverse
    // kinematics, hence the tolerance of 1e-3.
    ASSERT_TRUE(job.arm->UpdateMotionSimulation(true, Vector(1, 0.5, -0.5), false, Vector(), 0));
    Transform head;
    job.arm->GetHeadTransform(head);
    EXPECT_LT(head.GetTranslation().Distance(start.GetTranslation() + Vector(1, 0.5, -0.5)), 1e-3);
    auto* live = DYNAMIC_DOWNCAST(CMMShot, job.arm->GetMeasurements().GetAt(0ul));
    ASSERT_TRUE(live);
    // The live reading is the probe tip in the arm's own frame.
    EXPECT_LT(live->GetReading().Distance(job.arm->GetPlacement().GetInverse() * head.GetTranslation()), 1e-9);

    // A turn keeps the tip in place.
    ASSERT_TRUE(job.arm->UpdateMotionSimulation(false, Vector(), true, Vector(0, 0, 1), 5.0));
    Transform turned;
    job.arm->GetHeadTransform(turned);
    EXPECT_LT(turned.GetTranslation().Distance(head.GetTranslation()), 1e-3);
    // Checks that the probe really turned; the tip alone would also stay in place if the call did
    // nothing.
    EXPECT_GT(std::fabs(turned.Get(0, 0) - head.Get(0, 0)), 1e-3);

    // A move far out of reach leaves the arm and says so once.
    job.host.AnswerMessageBox(IDOK, "Unable to solve Inverse Kinematics.");
    EXPECT_FALSE(job.arm->UpdateMotionSimulation(true, Vector(500, 0, 0), false, Vector(), 0));
    Transform still;
    job.arm->GetHeadTransform(still);
    EXPECT_LT(still.GetTranslation().Distance(turned.GetTranslation()), 1e-9);

    for (int i = 0; i < 3; ++i)
        UserActions::Click(*dialog, DArmSimulation::kMeasure);
    // Three clicks give three records, numbered from 1, behind the live reading at index 0.
    ASSERT_EQ(job.arm->GetMeasurements().GetSize(), 4u);
    const char* names[] = {"Sim Pt 1", "Sim Pt 2", "Sim Pt 3"};
    for (unsigned long i = 1; i <= 3; ++i) {
        const Measurement& record = *job.arm->GetMeasurements().GetAt(i);
        EXPECT_EQ(record.GetTargetName(), names[i - 1]);
        EXPECT_EQ(record.GetGroupName(), "Probe Locations");
        EXPECT_EQ(record.GetCollectionName(), "Arm Simulation");
        ASSERT_EQ(record.GetInfoLines().GetSize(), 1);
        EXPECT_EQ(record.GetInfoLines()[0], "Fabricated");
    }

    // Goes back to the pose that the arm had when the simulation began, undoing the shift and the
    // turn together, joints included.
    UserActions::Click(*dialog, DArmSimulation::kReset);
    Transform reset;
    job.arm->GetHeadTransform(reset);
    EXPECT_LT(reset.GetTranslation().Distance(start.GetTranslation()), 1e-9);
    EXPECT_EQ(job.arm->GetJointValue(1), -30.0);

    UserActions::Click(*dialog, IDCANCEL);
    EXPECT_EQ(job.arm->GetSimulationDialog(), nullptr);
    // Without the dialog there is no simulation to update, so the call answers false even though a
    // move of 1 inch would be within reach.
    EXPECT_FALSE(job.arm->UpdateMotionSimulation(true, Vector(1, 0, 0), false, Vector(), 0));
}

TEST(Arm, MeasuresThroughTheSimulatedArmProgram)
{
    ArmJob job;
    ASSERT_TRUE(std::filesystem::exists(SimulatorPath())) << "the simulator is missing: " << SimulatorPath();
    // Must be set before the arm is added, as the port is checked right after that.
    job.doc.SetInstrumentLinksPermitted(true);
    AddInstrumentOptions options;
    options.m_typeCode = kArmCode;
    // The job's first arm holds the moving parts already: only the base is read from its file.
    job.host.AnswerMessageBox(IDOK, "Could not open Instrument NBX File.");
    auto* arm = DYNAMIC_DOWNCAST(CMM, AddedInstrument(job.doc, options, nullptr, nullptr, false));
    ASSERT_TRUE(arm);
    ASSERT_NE(arm->GetListeningPort(), 0u);

    // The simulator's arm is the test arm; its poses are joint sets.
    ScratchFolder folder;
    // Repeats the rows of kArmModels for the simulator, fixed base and probe included. The reading
    // is compared with ReferenceChain, so the lengths have to agree in all three places.
    const std::string armFile = folder / "arm.txt";
    std::ofstream(armFile) << "link 0 0 0 0 0 0 none\nlink 0 0 6 0 0 0 rz\nlink 0 0 4 0 0 0 ry\n"
                              "link 24 0 0 0 0 0 ry\nlink 20 0 0 0 0 0 rx\nlink 4 0 0 0 0 0 ry\n"
                              "link 3 0 0 0 0 0 rz\nlink 5 2 1 0 0 0 none\n"
                              "pose P1 30 -20 45 10 -60 90\npose P2 -10 15 20 0 30 -45\n";
    // The arm supplies the command line that leads the program back to it; the test appends the
    // arm file.
    std::vector<std::string> args = CAppLauncher::SplitArguments(arm->GetInterfaceCommandLine(false, ""));
    args.push_back("--arm");
    args.push_back(armFile);
    platform::Process simulator;
    // Given to the arm before the program starts, so that it can ask whether the process is still
    // running while it waits.
    arm->ExpectInterface([&simulator] { return simulator.IsRunning(); });
    std::string error;
    ASSERT_TRUE(simulator.Start(SimulatorPath(), args, "", &error)) << error;
    // Connected is not enough: the arm also needs the program's address before it can send it a
    // command.
    ASSERT_TRUE(
        RunUntil([arm] { return arm->IsInterfaceConnected() && arm->GetQuickSock().GetDestinationAddress().IsSet(); }));

    const double timeout = 10.0;
    // The target name picks the pose: "P1" in the arm file has the joints 30, -20, 45, 10, -60,
    // 90, which are then expected in the model and in the record.
    ASSERT_EQ(arm->MeasureHereAndWait("", "Arm", "P1", &timeout), MPResult::kSuccessful);
    const GenVec pose = Joints({30, -20, 45, 10, -60, 90});
    EXPECT_EQ(arm->GetJointValue(2), 45.0); // the arm's model follows the reading
    ASSERT_EQ(arm->GetMeasurements().GetSize(), 2u);
    auto* record = DYNAMIC_DOWNCAST(CMMShot, arm->GetMeasurements().GetAt(1ul));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->GetJoints().GetSize(), 6);
    EXPECT_EQ(record->GetJoints()[5], 90.0);
    EXPECT_LT(record->GetReading().Distance(TipOf(ReferenceChain(pose))), 1e-9);
    TargetRef point;
    ASSERT_TRUE(job.doc.GetDatabase().FindTarget("", "Arm", "P1", point));
    // The point is where the arm's placement puts the reading.
    EXPECT_LT(job.doc.GetDatabase().GetTarget(point)->GetPosition()->Distance(arm->GetPlacement() *
                                                                              TipOf(ReferenceChain(pose))),
              1e-9);
}

TEST(Arm, GraphicsSettingsRestoreAndSolveTheGraphicalModel)
{
    ArmJob job;
    job.arm->GetLinks()[3].m_translation.x = 30;
    // Without the ARMCALLOG option the file button is hidden; the job's measurements have no joints.
    job.host.AnswerModal<DCMMGraphicsSettings>([](DCMMGraphicsSettings& dialog) {
        EXPECT_FALSE(UserActions::Control(dialog, DCMMGraphicsSettings::kSolveFromFile).IsWindowVisible());
        UserActions::Click(dialog, DCMMGraphicsSettings::kRestoreDefault);
        UserActions::Click(dialog, DCMMGraphicsSettings::kSolveFromMeasurements);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.host.AnswerMessageBox(IDOK, "Solution failed.  Try covering more of the workspace.");
    DCMMGraphicsSettings dialog(*job.arm);
    dialog.DoModal();
    // The failed solve after the restore must not disturb the geometry, so the length is still the
    // row's 24.
    EXPECT_EQ(job.arm->GetLinks()[3].m_translation.x, 24.0);
}

TEST(Arm, ThePropertiesReadAndDriveEachAxis)
{
    ArmJob job;
    MainWindowOnDocument shown(job.app, job.doc);
    job.arm->SetJointValues(Joints({5, 6, 7, 8, 9, 10}));
    job.host.AnswerModal<DInstrumentProp>([&](DInstrumentProp& dialog) {
        auto& axes = static_cast<CComboBox&>(UserActions::Control(dialog, DInstrumentProp::kAxis));
        EXPECT_EQ(axes.GetCount(), job.arm->GetJointCount());
        CString value;
        dialog.GetDlgItemText(DInstrumentProp::kAxisValue, value);
        EXPECT_EQ(value, "5.0");
        UserActions::Select(dialog, DInstrumentProp::kAxis, 2);
        dialog.GetDlgItemText(DInstrumentProp::kAxisValue, value);
        EXPECT_EQ(value, "7.0");
        UserActions::Type(dialog, DInstrumentProp::kAxisValue, "12.5");
        // Typing alone does not move the axis; the typed value reaches the arm with this click.
        UserActions::Click(dialog, DInstrumentProp::kApplyAxis);
        EXPECT_EQ(job.arm->GetJointValue(2), 12.5);
        // A position change of +1 (the down arrow of the spin's default range 100 to 0) lowers the
        // value by the job's angular spin step, 10 by default, at once; -1 raises it.
        UserActions::Spin(dialog, DInstrumentProp::kAxisSpin, -1);
        EXPECT_EQ(job.arm->GetJointValue(2), 2.5);
        dialog.GetDlgItemText(DInstrumentProp::kAxisValue, value);
        EXPECT_EQ(value, "2.5");
        UserActions::Spin(dialog, DInstrumentProp::kAxisSpin, 1);
        EXPECT_EQ(job.arm->GetJointValue(2), 12.5);
        // Cancel does not take the axis values back, as the checks after the dialog show.
        UserActions::Click(dialog, IDCANCEL);
    });
    job.arm->ShowProperties();
    EXPECT_EQ(job.arm->GetJointValue(2), 12.5) << "axis values apply at once";
    EXPECT_EQ(job.arm->GetJointValue(0), 5.0);
}

TEST(Arm, ReloadingTheLinksTakesTheModelRowAsReadAgain)
{
    ArmJob job;
    job.arm->SetJointValues(Joints({5, 6, 7, 8, 9, 10}));
    std::string models = kArmModels;
    // Changes the elbow row, the first place with this text. Old and new text are both 12
    // characters long, so the rest of the list keeps its layout.
    models.replace(models.find("24 0 0 0 0 0"), 12, "26 0 0 0 0 0");
    job.app.GetInstrumentList().LoadFromText(models.c_str());
    // The existing arm does not follow a reloaded list by itself. This call takes over the new
    // length 26 and keeps the pose.
    job.arm->ReloadLinksFromDatabase();
    EXPECT_EQ(job.arm->GetLinks()[3].m_translation.x, 26.0);
    EXPECT_EQ(job.arm->GetJointValue(4), 9.0);

    job.arm->SetTypeCode(999);
    // The number in the message is the type code, 999, whereas RestoreDefaultModel reports the row
    // index -1 for the same situation.
    job.host.AnswerMessageBox(IDOK, "Invalid instrument type index encountered.  (model = 999)");
    job.arm->ReloadLinksFromDatabase();
    EXPECT_EQ(job.arm->GetLinks()[3].m_translation.x, 26.0);
}

TEST(Arm, PropertiesOpenTheGraphicsSettingsAndHideTheCalibrationToolsWithoutArmCalLog)
{
    ArmJob job;
    MainWindowOnDocument shown(job.app, job.doc);
    job.host.AnswerModal<DInstrumentProp>([](DInstrumentProp& dialog) {
        EXPECT_TRUE(UserActions::Control(dialog, DInstrumentProp::kInstrumentGraphics).IsWindowVisible());
        EXPECT_FALSE(UserActions::Control(dialog, DInstrumentProp::kLinkTransform).IsWindowVisible());
        EXPECT_FALSE(UserActions::Control(dialog, DInstrumentProp::kReloadModels).IsWindowVisible());
        UserActions::Click(dialog, DInstrumentProp::kInstrumentGraphics);
        UserActions::Click(dialog, IDCANCEL);
    });
    // Opens from inside the properties dialog through the click above, so both scripts must be
    // ready before ShowProperties.
    job.host.AnswerModal<DCMMGraphicsSettings>([](DCMMGraphicsSettings& dialog) {
        UserActions::Click(dialog, DCMMGraphicsSettings::kRestoreDefault);
        UserActions::Click(dialog, IDCANCEL);
    });
    job.arm->GetLinks()[3].m_translation.x = 30;
    job.arm->ShowProperties();
    EXPECT_EQ(job.arm->GetLinks()[3].m_translation.x, 24.0); // the model row's value
}

TEST(Arm, ModelRowLengthsComeInTheJobsUnit)
{
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    CTApp app;
    app.GetInstrumentList().LoadFromText("10\n39\nStand\n0\n4\n56\nSlide Arm\n0 0 0 0\n2\n"
                                         "base.mdl\n0 0 0 0 0 0\n1 2 3 0 0 90\nnone\n"
                                         "slide.mdl\n0 0 0 0 0 0\n10 0 0 0 0 0\nx (0.5) [y,rz]\nEND\n");
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    doc.SetInstrumentLinksPermitted(false);
    // Set before the arm is added, because the inches of the row are converted when the links are
    // built.
    doc.m_nUnits = 2; // millimetres
    AddInstrumentOptions options;
    options.m_typeCode = 56;
    host.AnswerMessageBox(IDOK, "Could not open Instrument NBX File.").AnswerMessageBox(IDOK, "NBX"); // no model files
    auto* arm = DYNAMIC_DOWNCAST(CMM, AddedInstrument(doc, options, nullptr, nullptr, false));
    ASSERT_TRUE(arm);
    ASSERT_EQ(arm->GetLinks().GetSize(), 2u);
    const Link& base = arm->GetLinks()[0];
    EXPECT_LT(base.m_translation.Distance(Vector(25.4, 50.8, 76.2)), 1e-9);
    EXPECT_EQ(base.m_rotation, Vector(0, 0, 90));
    EXPECT_FALSE(base.IsJoint());
    const Link& slide = arm->GetLinks()[1];
    EXPECT_EQ(slide.m_jointType, Link::kX);
    EXPECT_DOUBLE_EQ(slide.m_jointUncertainty, 0.5 * 25.4); // a linear joint's uncertainty is a length
    EXPECT_DOUBLE_EQ(slide.m_jointValue, 254.0);            // the driven component's value
    ASSERT_EQ(slide.m_parameterIds.GetSize(), 2);
    EXPECT_EQ(slide.m_parameterIds[1], Link::kRz);
    // The base turns the slide: its joint moves the probe along the job's y axis.
    Transform forward;
    // The joint value replaces the component it drives and is not added to it. The slide's x of
    // 254 gives way to 300, so y is 50.8 + 300 and not 50.8 + 554.
    ASSERT_TRUE(arm->ForwardKinematics(Joints({300}), forward));
    EXPECT_LT(forward.GetTranslation().Distance(Vector(25.4, 50.8 + 300, 76.2)), 1e-9);

    // The model's default uncertainties come back for the joints alone; the geometry stays as edited.
    Link& edited = arm->GetLinks()[1];
    edited.m_jointUncertainty = 3.0;
    // An edit that LoadDefaultUncertainties must leave alone, in contrast to RestoreDefaultModel,
    // which resets geometry.
    edited.m_translation = Vector(1, 1, 1);
    EXPECT_TRUE(arm->LoadDefaultUncertainties());
    EXPECT_DOUBLE_EQ(edited.m_jointUncertainty, 0.5 * 25.4);
    EXPECT_EQ(edited.m_translation, Vector(1, 1, 1));
}

TEST(Arm, TheLinkTransformDialogEditsTheLinksOwnPlacement)
{
    ArmJob job;
    MainWindowOnDocument shown(job.app, job.doc);
    Link& waist = job.arm->GetLinks()[1]; // rz joint, 6 above the base
    // Two different angles about the same axis: 5 is the link's own rotation, 30 the joint's
    // value, which takes its place in the pose. Only with distinct numbers can the test tell which
    // of them the dialog shows.
    waist.m_rotation = Vector(0, 0, 5);
    waist.m_jointValue = 30;
    waist.EditTransform();
    auto* dialog = dynamic_cast<DTrans*>(waist.GetDlg());
    ASSERT_TRUE(dialog);
    Vector shownTranslation, shownRotation;
    dialog->GetTransform().GetTranslationRotation(shownTranslation, shownRotation);
    EXPECT_NEAR(shownTranslation.Distance(Vector(0, 0, 6)), 0.0, 1e-12);
    EXPECT_NEAR(shownRotation.Distance(Vector(0, 0, 5)), 0.0, 1e-9); // not the joint's 30

    // The placement applied there becomes the link's; the joint still drives its component.
    Transform applied;
    applied.SetTranslationRotation(Vector(1, 0, 7), Vector(0, 0, 2));
    // Called directly with the new placement, without going through the controls of the dialog.
    waist.OnTransformChanged(applied);
    EXPECT_NEAR(waist.m_translation.Distance(Vector(1, 0, 7)), 0.0, 1e-12);
    EXPECT_NEAR(waist.m_rotation.z, 2.0, 1e-9);
    Vector poseTranslation, poseRotation;
    // GetTransform gives the pose with the joint applied, so z shows 30 although the link's own
    // rotation is now 2.
    waist.GetTransform().GetTranslationRotation(poseTranslation, poseRotation);
    EXPECT_NEAR(poseRotation.z, 30.0, 1e-9);
    waist.CloseDialog();
}
