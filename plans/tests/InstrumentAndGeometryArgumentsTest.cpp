// Instrument, vector and transform arguments as the author edits them in the plan editor's step grid, as a
// plan file keeps them, and as an SDK client sends and reads them.
#include "EditorFixture.h"
#include "instruments/InstrumentListWrapper.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPRemoteMPCommand.h"
#include "plans/VXSdkRemoteMPCommandHelper.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPInstrumentArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "surfacing/SurfProjOpts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Cell = GridStepEditWrapper::ValueCell;

// Exercises plan step arguments along three routes: edited in the plan editor's grid, saved to a
// plan file and read back, and exchanged as remote commands. The same argument can behave
// differently on each route, for instance a vector cannot be typed in the grid but is accepted
// from a client as three items. Grid tests open the editor, add a step and read the rows of the
// selected step, while the file and client tests mostly work on a plan alone. Many checks compare
// the text shown in the grid with the argument's value text, which differ once the argument refers
// to another step.
std::vector<std::string> Texts(const CStringArray& texts)
{
    std::vector<std::string> list;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        list.push_back(texts[i].GetString());
    return list;
}

class StepArguments : public EditorRun
{
protected:
    // Two models of variant 0 around a base row, which is a variant.
    StepArguments()
    {
        // The choices expected later follow the order of this text: "Laser Tracker", then "Arm
        // Tracker", without "Tracker Base".
        app.GetInstrumentList().LoadFromText("10\n39\nStand\n0\n3\n6\nLaser Tracker\n0 0 0 0\n0\n"
                                             "10\n7\nTracker Base\n1\nbase.mdl\n0 0 0 0 0 0\n"
                                             "3\n8\nArm Tracker\n0 0 0 0\n0\nEND\n");
    }

    // Looks the row up on each call, so it reflects the grid as it is now. The rows belong to the
    // selected step, and adding a step selects it, so argument numbers after an Add refer to the
    // new step.
    const GridStepEditWrapper::ArgumentRow& Row(int argument) const
    {
        return editor->GetStepEditor().GetRows()[size_t(argument)];
    }

    // Mode "Reference" chosen in the grid, then the target picked; choosing the mode again shows it.
    void Refer(int argument, int targetStep, int targetArgument)
    {
        // The mode has to be "Reference" before the target is set. The target is set on the step
        // behind the grid's back, so the mode is chosen once more to refresh the row.
        ASSERT_TRUE(editor->GetStepEditor().OnModeChosen(argument, "Reference"));
        MPStep& step = *editor->GetPlan().GetStepAt(editor->GetSelectedStep());
        ASSERT_TRUE(step.GetArgumentAt(argument)->SetReference(targetStep, targetArgument));
        ASSERT_TRUE(editor->GetStepEditor().OnModeChosen(argument, "Reference"));
    }

    // Saves the plan and reads it into a new one, as a plan file is opened.
    std::unique_ptr<MPWrapper> SaveAndRead(MPWrapper& plan)
    {
        const std::string path = folder / "kept.mp";
        // Failures are reported with EXPECT because the ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(plan.SaveToFile(path.c_str()));
        auto read = std::make_unique<MPWrapper>();
        EXPECT_TRUE(read->LoadFromFile(path.c_str()));
        return read;
    }

    ScratchFolder folder;
};

TEST_F(StepArguments, AnInstrumentTypeIsPickedFromTheModelsOfVariantZeroAndNeverTyped)
{
    GridStepEditWrapper& grid = Open().GetStepEditor();
    Add(2601); // Add New Instrument
    EXPECT_EQ(Row(0).type, CString("Inst. Type"));
    EXPECT_EQ(Texts(Row(0).modes), (std::vector<std::string>{"Current List", "Reference"}));
    EXPECT_EQ(Row(0).mode, CString("Current List"));
    EXPECT_EQ(Row(0).cell, Cell::choice);
    EXPECT_EQ(Texts(Row(0).choices), (std::vector<std::string>{"Laser Tracker", "Arm Tracker"}));

    // Even the exact text of a choice is refused when typed; the value can be set by choosing
    // alone, and a refusal leaves it as it was.
    EXPECT_FALSE(grid.SetArgumentValueText(0, "Laser Tracker"));
    EXPECT_EQ(Row(0).value, CString(""));
    EXPECT_TRUE(grid.OnValueChosen(0, "Arm Tracker"));
    EXPECT_EQ(Row(0).value, CString("Arm Tracker"));
    EXPECT_FALSE(grid.SetArgumentValueText(0, "Laser Tracker"));
    EXPECT_EQ(Row(0).value, CString("Arm Tracker"));

    // A reference to a text of an earlier step: not typed into, the reference shown, its text used.
    Add(1000);
    ASSERT_TRUE(grid.SetArgumentValueText(0, "Laser Tracker"));
    MPStep& added = Add(2601);
    // Refers to argument 0 of step 1, the text step added just before, which is shown as "Ref {S1
    // A0}".
    Refer(0, 1, 0);
    EXPECT_EQ(Row(0).cell, Cell::editWithButton);
    EXPECT_EQ(Row(0).value, CString("Ref {S1 A0}"));
    // The grid shows the reference, while the value text follows it and gives what the command
    // would use.
    EXPECT_EQ(added.GetArgumentAt(0)->GetValueText(), CString("Laser Tracker"));
    const CWordArray& accepted = added.GetArgumentAt(0)->GetAcceptedReferenceTypes();
    ASSERT_EQ(accepted.GetSize(), 2);
    // 132 is the type code of an instrument type and 103 that of a text, as the client tests below
    // send them. The argument's own type comes first.
    EXPECT_EQ(accepted[0], 132);
    EXPECT_EQ(accepted[1], 103);
}

TEST_F(StepArguments, AnInstrumentIdTakesANumberAndAnyOtherTextMakesItZero)
{
    GridStepEditWrapper& grid = Open().GetStepEditor();
    MPStep& servo = Add(5021); // Initiate Servo-Guide
    EXPECT_EQ(Row(0).type, CString("Inst. ID"));
    EXPECT_EQ(Texts(Row(0).modes), (std::vector<std::string>{"Enter Value", "Reference"}));
    EXPECT_EQ(Row(0).cell, Cell::edit);
    EXPECT_TRUE(grid.SetArgumentValueText(0, "12"));
    EXPECT_EQ(Row(0).value, CString("12"));
    // Unlike the instrument type, a refused text does not leave the old value: the 12 is replaced
    // by 0 although the call reports failure.
    EXPECT_FALSE(grid.SetArgumentValueText(0, "abc"));
    EXPECT_EQ(Row(0).value, CString("0"));
    EXPECT_EQ(servo.GetArgumentAt(0)->GetValueText(), CString("0"));

    // It refers to an integer, or to the instrument that an earlier step added.
    Add(1002);
    ASSERT_TRUE(grid.SetArgumentValueText(0, "4"));
    Add(2601);
    MPStep& byInteger = Add(5021);
    Refer(0, 1, 0);
    EXPECT_EQ(Row(0).cell, Cell::editWithButton);
    EXPECT_EQ(Row(0).value, CString("Ref {S1 A0}"));
    EXPECT_EQ(byInteger.GetArgumentAt(0)->GetValueText(), CString("4"));
    // No plan is run here, so the result that the command would write is filled in by hand.
    editor->GetPlan().GetStepAt(2)->GetArgumentAt(1)->SetValueText("3"); // what the command gives
    MPStep& byAdded = Add(5021);
    // Step 2, argument 1 is the added instrument's result, so the reference yields its 3.
    Refer(0, 2, 1);
    EXPECT_EQ(byAdded.GetArgumentAt(0)->GetValueText(), CString("3"));
    const CWordArray& accepted = byAdded.GetArgumentAt(0)->GetAcceptedReferenceTypes();
    ASSERT_EQ(accepted.GetSize(), 2);
    EXPECT_EQ(accepted[0], 130);
    EXPECT_EQ(accepted[1], 100);
}

TEST_F(StepArguments, APlanFileKeepsInstrumentArgumentsAndATypeNoLongerInTheDatabase)
{
    MPWrapper plan;
    MPStep& add = AddCommandStep(plan, 2601);
    // A name outside the current list is accepted here, which lets the test stand in for a plan
    // saved when the model still existed.
    ASSERT_TRUE(add.GetArgumentAt(0)->SetChoice("Pocket Tracker")); // a model since removed
    MPStep& servo = AddCommandStep(plan, 5021);
    ASSERT_TRUE(servo.GetArgumentAt(0)->SetValueText("12"));
    auto read = SaveAndRead(plan);

    auto* type = dynamic_cast<MPInstTypeNameArguement*>(read->GetStepAt(0)->GetArgumentAt(0));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetValueText(), CString("Pocket Tracker"));
    // The choices come from the current instrument list and not from the file. The stored name is
    // kept as the value but is not added to them.
    EXPECT_EQ(Texts(type->GetChoices()), (std::vector<std::string>{"Laser Tracker", "Arm Tracker"}));
    std::unique_ptr<MPArguement> copy(type->Clone());
    EXPECT_EQ(copy->GetDisplayText(), CString("Pocket Tracker"));
    // The copy has to carry the choices as well as the text, or it could not be edited like the
    // original.
    EXPECT_EQ(Texts(dynamic_cast<MPInstTypeNameArguement&>(*copy).GetChoices()).size(), 2u);
    auto* id = dynamic_cast<MPInstArguement*>(read->GetStepAt(1)->GetArgumentAt(0));
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetValueText(), CString("12"));
}

TEST_F(StepArguments, ATransformIsTypedAsTranslationAndAnglesAndShownInThatForm)
{
    GridStepEditWrapper& grid = Open().GetStepEditor();
    MPStep& step = Add(3071); // Decompose Transform into Doubles
    EXPECT_EQ(Texts(Row(0).modes), (std::vector<std::string>{"Enter Values", "Reference"}));
    EXPECT_EQ(Row(0).cell, Cell::editWithButton);
    // A new transform starts as the identity, shown as three translations, a dash and three
    // angles.
    EXPECT_EQ(Row(0).value, CString("0.000000 0.000000 0.000000 - 0.000000 0.000000 0.000000"));

    struct Case {
        const char* typed;
        const char* shown; // null: refused, the value as it was
    };
    // The text is split at blanks and needs six numbers, or seven tokens of which the fourth is
    // dropped unread. That is why "word" passes as a separator, while "1 2 - 10 20 30" fails: it
    // has six tokens and the third is not a number.
    const Case cases[] = {
        {"1 2 3 10 20 30", "1.000000 2.000000 3.000000 - 10.000000 20.000000 30.000000"},
        {"4 5 6 - -10 0 90", "4.000000 5.000000 6.000000 - -10.000000 0.000000 90.000000"},
        {"1 2 3 word 0 0 45", "1.000000 2.000000 3.000000 - 0.000000 0.000000 45.000000"}, // the fourth of 7 dropped
        {"1e1 2.5E-1 3 0 0 0", "10.000000 0.250000 3.000000 - 0.000000 0.000000 0.000000"},
        {"1 2 - 10 20 30", nullptr},      // five numbers and the "-"
        {"1 2 3", nullptr},
        {"1 2 x 10 20 30", nullptr},      // one token that is no number
        {"1,2,3,10,20,30", nullptr},      // one token
        {"1 2 3 - 10 20 30 40", nullptr}, // eight tokens
    };
    // Carries the row's text from case to case, so that a refused text can be checked against the
    // last accepted one.
    CString before = Row(0).value;
    for (const Case& c : cases) {
        EXPECT_EQ(grid.AcceptArgumentText(0, c.typed), c.shown != nullptr) << c.typed;
        EXPECT_EQ(Row(0).value, c.shown ? CString(c.shown) : before) << c.typed;
        before = Row(0).value;
    }
    // The refused cases come last, so the step still holds the values of "1e1 2.5E-1 3 0 0 0", the
    // last accepted text.
    const Transform& value = static_cast<MPArgReturnTransform*>(step.GetArgumentAt(0)->GetOwnValue())->m_value;
    EXPECT_NEAR(value.GetTranslation().x, 10.0, 1e-12);
    EXPECT_NEAR(value.GetTranslation().y, 0.25, 1e-12);

    // The value text parses back into the same transform.
    Transform rotated;
    rotated.SetTranslation(-1.5, 2, 3);
    rotated.SetRotation(12.5, -30, 100);
    // Set directly, since the text form is what is being tested: the value is written out and then
    // parsed back into a second transform.
    static_cast<MPArgReturnTransform*>(step.GetArgumentAt(0)->GetOwnValue())->m_value = rotated;
    const CString text = step.GetArgumentAt(0)->GetValueText();
    Transform parsed;
    ASSERT_TRUE(MPTransformArguement::ParseTransformText(text, parsed));
    Vector angles;
    parsed.GetRotation(angles);
    // The text has six decimals, so the angles can be recovered only to about that precision.
    EXPECT_NEAR(angles.x, 12.5, 1e-6);
    EXPECT_NEAR(angles.y, -30.0, 1e-6);
    EXPECT_NEAR(angles.z, 100.0, 1e-6);
    EXPECT_NEAR(parsed.GetTranslation().x, -1.5, 1e-6);

    // By reference: the grid shows the reference, the value text the referenced transform.
    MPStep& referring = Add(3071);
    // The new step is step 1 and refers to argument 0 of step 0, whose value is the rotated
    // transform from above.
    Refer(0, 0, 0);
    EXPECT_EQ(Row(0).value, CString("Ref {S0 A0}"));
    EXPECT_EQ(referring.GetArgumentAt(0)->GetValueText(), text);
}

TEST_F(StepArguments, AWorldTransformOperatorShowsItsScaleTakesNoTypedTextAndKeepsTheScaleInCopies)
{
    GridStepEditWrapper& grid = Open().GetStepEditor();
    MPStep& step = Add(3073); // Decompose World Transform Operator into Doubles
    EXPECT_EQ(Texts(Row(0).modes), (std::vector<std::string>{"Enter Values", "Reference"}));
    EXPECT_EQ(Row(0).cell, Cell::editWithButton);
    EXPECT_EQ(Row(0).value, CString("0.000000 0.000000 0.000000 - 0.000000 0.000000 0.000000 - S=1.000000"));
    // The call returns true but the value stays the identity, so for this argument a true result
    // does not mean that the text was taken.
    EXPECT_TRUE(grid.AcceptArgumentText(0, "1 2 3 - 0 0 0"));
    EXPECT_EQ(Row(0).value, CString("0.000000 0.000000 0.000000 - 0.000000 0.000000 0.000000 - S=1.000000"));

    Transform rigid;
    rigid.SetTranslation(1, 2, 3);
    rigid.SetRotation(10, 20, 30);
    // Since typing has no effect, the scaled transform is written into the step's own value.
    static_cast<MPArgReturnWorldTransformOperator*>(step.GetArgumentAt(0)->GetOwnValue())->m_value =
        ScalingTransform(rigid, 2.5);
    // The angles of the scaled motion are those of its rotation.
    const CString shown = "1.000000 2.000000 3.000000 - 10.000000 20.000000 30.000000 - S=2.500000";
    EXPECT_EQ(step.GetArgumentAt(0)->GetValueText(), shown);
    // The copy is checked for its scale, which a copy made as a plain rigid transform would lose.
    std::unique_ptr<MPArguement> copy(step.GetArgumentAt(0)->Clone());
    EXPECT_EQ(copy->GetDisplayText(), shown);
}

TEST_F(StepArguments, PlanFilesKeepTransformsAndEarlierRecordsGetTheModeEnterValues)
{
    MPWrapper plan;
    MPStep& rigid = AddCommandStep(plan, 3071);
    Transform moved;
    moved.SetTranslation(1, 2, 3);
    static_cast<MPArgReturnTransform*>(rigid.GetArgumentAt(0)->GetOwnValue())->m_value = moved;
    rigid.GetArgumentAt(0)->SetMode(0, 0, "Enter Value", nullptr); // as earlier versions stored it
    MPStep& scaled = AddCommandStep(plan, 3073);
    static_cast<MPArgReturnWorldTransformOperator*>(scaled.GetArgumentAt(0)->GetOwnValue())->m_value =
        ScalingTransform(moved, 3.0);
    scaled.GetArgumentAt(0)->SetMode(0, 0, "Enter Value", nullptr);
    MPStep& referring = AddCommandStep(plan, 3071);
    // A third step in reference mode shows that reading replaces just the outdated mode name and
    // leaves a reference alone.
    referring.GetArgumentAt(0)->SetMode(0, 0, "Reference", nullptr);
    ASSERT_TRUE(referring.GetArgumentAt(0)->SetReference(0, 0));
    auto read = SaveAndRead(plan);

    MPArguement& transform = *read->GetStepAt(0)->GetArgumentAt(0);
    // The mode was saved as "Enter Value" and comes back as "Enter Values", the name that the grid
    // offers, while the numbers are unchanged.
    EXPECT_EQ(transform.GetMode(), CString("Enter Values"));
    EXPECT_EQ(transform.GetValueText(), CString("1.000000 2.000000 3.000000 - 0.000000 0.000000 0.000000"));
    MPArguement& world = *read->GetStepAt(1)->GetArgumentAt(0);
    EXPECT_EQ(world.GetMode(), CString("Enter Values"));
    EXPECT_EQ(world.GetValueText(), CString("1.000000 2.000000 3.000000 - 0.000000 0.000000 0.000000 - S=3.000000"));
    EXPECT_EQ(read->GetStepAt(2)->GetArgumentAt(0)->GetMode(), CString("Reference"));
    EXPECT_EQ(read->GetStepAt(2)->GetArgumentAt(0)->GetDisplayText(), CString("Ref {S0 A0}"));
}

TEST_F(StepArguments, AVectorShowsItsThreeNumbersAndKeepsThemInThePlanFile)
{
    GridStepEditWrapper& grid = Open().GetStepEditor();
    MPStep& step = Add(2520); // Construct a Point in Working Coordinates
    EXPECT_EQ(Texts(Row(1).modes), (std::vector<std::string>{"Enter Values", "Reference"}));
    EXPECT_EQ(Row(1).cell, Cell::editWithButton);
    static_cast<MPArgReturnVector*>(step.GetArgumentAt(1)->GetOwnValue())->m_value = Vector(1, 2.5, 0);
    // The value was changed without the grid knowing, so the mode is chosen again to refresh the
    // row before it is read.
    ASSERT_TRUE(grid.OnModeChosen(1, "Enter Values"));
    EXPECT_EQ(Row(1).value, CString("1.000000 2.500000 0.000000"));
    for (const char* typed : {"4 5 6", "4,5,6"}) { // a vector is never typed
        // Both routes are tried, the grid and the argument itself, with blanks and with commas.
        // All four attempts must leave the value as it is.
        EXPECT_FALSE(grid.SetArgumentValueText(1, typed)) << typed;
        EXPECT_FALSE(step.GetArgumentAt(1)->SetValueText(typed)) << typed;
    }
    EXPECT_EQ(Row(1).value, CString("1.000000 2.500000 0.000000"));

    auto read = SaveAndRead(editor->GetPlan());
    MPArguement& vector = *read->GetStepAt(0)->GetArgumentAt(1);
    EXPECT_EQ(vector.GetMode(), CString("Enter Values"));
    EXPECT_EQ(vector.GetValueText(), CString("1.000000 2.500000 0.000000"));
}

TEST_F(StepArguments, AGeometryTypeIsPickedFromItsSevenKinds)
{
    GridStepEditWrapper& grid = Open().GetStepEditor();
    MPStep& fit = Add(2838); // Fit Geometry to Point Group
    EXPECT_EQ(Row(0).type, CString("Geometry Type"));
    EXPECT_EQ(Texts(Row(0).modes), (std::vector<std::string>{"Pick", "Reference"}));
    EXPECT_EQ(Row(0).cell, Cell::choice);
    EXPECT_EQ(Texts(Row(0).choices),
              (std::vector<std::string>{"Line", "Plane", "Circle", "Sphere", "Cylinder", "Cone", "Paraboloid"}));
    // "Plane" is one of the choices, yet it is refused as typed text; the kind has to be picked.
    EXPECT_FALSE(grid.SetArgumentValueText(0, "Plane"));
    EXPECT_TRUE(grid.OnValueChosen(0, "Cone"));
    EXPECT_EQ(Row(0).value, CString("Cone"));

    // A stored mode is read as it was stored, as for every enumeration: a mode other than "Pick" gives a
    // cell that is not typed into, and the text stays.
    fit.GetArgumentAt(0)->SetMode(0, 0, "Enter Value", nullptr);
    auto read = SaveAndRead(editor->GetPlan());
    MPArguement& type = *read->GetStepAt(0)->GetArgumentAt(0);
    EXPECT_EQ(type.GetMode(), CString("Enter Value"));
    EXPECT_EQ(type.GetValueText(), CString("Cone"));
    EXPECT_EQ(type.GetDisplayText(), CString("Cone"));
}

TEST_F(StepArguments, SdkClientsSendAndReadVectorsAsThreeItems)
{
    MPWrapper plan;
    CStringArray lines;
    const char* command = "Construct a Point in Working Coordinates";
    // A vector needs three items separated by commas, each starting with a number. The cases are
    // too few, too many, one that is no number, and blanks in place of commas, which make a single
    // item.
    for (const char* wrong : {"1,2", "1,2,3,4", "1,x,3", "1 2 3"}) {
        VXIPRemoteMPCommand request(command);
        request.AddArgument(new VXIPRemoteMPArgument("Working Coordinates", 105, wrong));
        EXPECT_FALSE(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines)) << wrong;
    }
    VXIPRemoteMPCommand request(command);
    // Blanks around an item are ignored, and so is text after the number: "2.5mm" is read as 2.5.
    request.AddArgument(new VXIPRemoteMPArgument("Working Coordinates", 105, "1, 2.5mm, -3"));
    ASSERT_TRUE(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines));
    // Taken from the end of the plan, because an earlier refused request can leave steps in front
    // of it.
    MPStep& step = *plan.GetStepAt(plan.GetStepCount() - 1);
    VXIPRemoteMPCommand reply(command);
    ASSERT_TRUE(VXSdkRemoteMPCommandHelper().FillAnswer(step, lines, reply));
    // The vector is argument 1 of this command, and the reply uses the step's argument index. The
    // numbers come back with six decimals and no blanks.
    EXPECT_EQ(reply.GetArgument(1).m_value, CString("1.000000,2.500000,-3.000000"));
}

TEST_F(StepArguments, SdkClientsSendAndReadTransformsAsMatrixItems)
{
    MPWrapper plan;
    CStringArray lines;
    // Sixteen items, row by row, with the translation at the end of each of the first three rows:
    // items 3, 7 and 11 hold 10, 20 and 30.
    const char* matrix = "1,0,0,10,0,1,0,20,0,0,1,30,0,0,0,1";
    {
        VXIPRemoteMPCommand request("Decompose Transform into Doubles (Fixed XYZ)");
        request.AddArgument(new VXIPRemoteMPArgument("Input Transform", 109, matrix));
        ASSERT_TRUE(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines));
        MPArguement& input = *plan.GetStepAt(0)->GetArgumentAt(0);
        // The matrix has no rotation, so the grid's form shows its translation and three zero
        // angles.
        EXPECT_EQ(input.GetDisplayText(), CString("10.000000 20.000000 30.000000 - 0.000000 0.000000 0.000000"));
        VXIPRemoteMPCommand reply("Decompose Transform into Doubles (Fixed XYZ)");
        ASSERT_TRUE(VXSdkRemoteMPCommandHelper().FillAnswer(*plan.GetStepAt(0), lines, reply));
        EXPECT_EQ(reply.GetArgument(0).m_value, CString("1.000000,0.000000,0.000000,10.000000,0.000000,1.000000,"
                                                        "0.000000,20.000000,0.000000,0.000000,1.000000,30.000000,"
                                                        "0.000000,0.000000,0.000000,1.000000"));
    }
    // The scale follows the matrix as a seventeenth item.
    const CString scaled = CString(matrix) + ",2";
    // Both forms are refused: the sixteen items lack the scale, and the text shown in the grid is
    // not a list of items.
    for (const char* wrong : {matrix, "10 20 30 - 0 0 0 - S=2"}) {
        VXIPRemoteMPCommand request("Decompose World Transform Operator into Doubles (Fixed XYZ in World)");
        request.AddArgument(new VXIPRemoteMPArgument("Input World Transform Operator", 108, wrong));
        EXPECT_FALSE(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines)) << wrong;
    }
    VXIPRemoteMPCommand request("Decompose World Transform Operator into Doubles (Fixed XYZ in World)");
    request.AddArgument(new VXIPRemoteMPArgument("Input World Transform Operator", 108, scaled));
    ASSERT_TRUE(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines));
    MPStep& step = *plan.GetStepAt(plan.GetStepCount() - 1);
    EXPECT_EQ(step.GetArgumentAt(0)->GetDisplayText(),
              "10.000000 20.000000 30.000000 - 0.000000 0.000000 0.000000 - S=2.000000");
    VXIPRemoteMPCommand reply("Decompose World Transform Operator into Doubles (Fixed XYZ in World)");
    ASSERT_TRUE(VXSdkRemoteMPCommandHelper().FillAnswer(step, lines, reply));
    CStringArray items;
    // Sixteen matrix items and the scale make 17.
    EXPECT_EQ(StringHelper::GetCSVItems(reply.GetArgument(0).m_value, items), 17);
    EXPECT_EQ(items[3], CString("10.000000"));
    EXPECT_EQ(items[0], CString("1.000000")); // the matrix without its scale
    // The scale is sent apart from the matrix, whose first item stays 1 and is not multiplied to
    // 2.
    EXPECT_EQ(items[16], CString("2.000000"));
}

TEST_F(StepArguments, SdkClientsChooseAnInstrumentTypeByItsText)
{
    MPWrapper plan;
    CStringArray lines;
    VXIPRemoteMPCommand request("Add New Instrument");
    request.AddArgument(new VXIPRemoteMPArgument("Instrument Type", 132, "Arm Tracker"));
    // In the grid this text could not be typed; from a client it is matched to the choice and
    // taken.
    ASSERT_TRUE(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines));
    EXPECT_EQ(plan.GetStepAt(0)->GetArgumentAt(0)->GetValueText(), CString("Arm Tracker"));
}

// A text is one item of the CSV reader, trimmed; no item (an empty text) or two are refused. Projection
// options take their result kind and are marked as set.
TEST_F(StepArguments, SdkClientsSendATextAsOneItemAndProjectionOptionsMarkedAsSet)
{
    MPWrapper plan;
    CStringArray lines;
    // Quotation marks make a difference: without them the blanks around a text are trimmed, with
    // them the blanks and the comma inside are part of the text. An unquoted comma splits the text
    // into two items, which is refused.
    const struct {
        const char* text;
        bool taken;
        const char* value;
    } texts[] = {{"  spaced  ", true, "spaced"}, {"\" a, b \"", true, " a, b "}, {"", false, ""}, {"a,b", false, ""}};
    for (const auto& t : texts) {
        VXIPRemoteMPCommand request("Make a String");
        request.AddArgument(new VXIPRemoteMPArgument("Base String", 103, t.text));
        EXPECT_EQ(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines), t.taken) << t.text;
        // A refused text has no value to compare, so for those rows the return value is the whole
        // check.
        if (t.taken) {
            EXPECT_EQ(plan.GetStepAt(plan.GetStepCount() - 1)->GetArgumentAt(0)->GetValueText(), CString(t.value));
        }
    }

    // The second kind is unknown and the other items are the same, so a refusal can only be due to
    // the kind.
    for (const char* kind : {"Points on Object", "Points on Nothing"}) {
        VXIPRemoteMPCommand request("Query Groups to Objects");
        request.AddArgument(new VXIPRemoteMPArgument("Projection Options", 180,
                                                     CString(kind) + ",FALSE,FALSE,0,FALSE,0"));
        const bool valid = CString(kind) == "Points on Object";
        EXPECT_EQ(VXSdkRemoteMPCommandHelper().ApplyRemoteCommand(request, plan, lines), valid) << kind;
        // A step is looked at even after a refusal. Its flags are expected to be 0 while the first
        // request's step has them at 1, so the refused request has added a step of its own.
        MPStep& step = *plan.GetStepAt(plan.GetStepCount() - 1);
        // The options argument is found by its type code instead of by a fixed index, so the test
        // does not depend on its place in the command.
        MPArguement* options = nullptr;
        for (int i = 0; i < step.GetArgumentCount(); ++i)
            if (step.GetArgumentAt(i)->GetTypeCode() == 180)
                options = step.GetArgumentAt(i);
        ASSERT_NE(options, nullptr);
        const SurfProjOpts& set = static_cast<MPArgReturnProjectionOptions*>(options->GetOwnValue())->m_value;
        // A valid kind sets this flag as well as output 6, and a refused one has to leave both at
        // 0, with no half-applied options.
        EXPECT_EQ(set.m_bSingleResult, valid ? 1 : 0) << kind;
        EXPECT_EQ(set.m_bOutput[6], valid ? 1 : 0) << kind;
    }
}

} // namespace
