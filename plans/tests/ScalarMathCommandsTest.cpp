// The plan's scalar math, comparison and value-making commands run by the engine, with their results
// and their jumps.
#include "RunFixture.h"
#include "olmarek/LogEntry.h"
#include "plans/arguments/MPArgReturn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace scalar_math_commands_test
{

// A value given to an argument: a typed text, or a choice of a selection.
struct Given {
    // Arguments are counted from 0 in the order of the step.
    int argument;
    const char* text;
    // A choice is set through SetChoice, as for operators, units, functions and object types;
    // everything else is typed through SetText.
    bool choice = false;
};

// "0." and a thousand zeros; the same as decimal minutes; 7 padded with zeros to a thousand digits.
const std::string kThousandDecimals = "0." + std::string(1000, '0');
// The two escaped bytes are the degree sign in UTF-8. The extra 0 before the decimals makes the
// minutes two digits wide, as in 00.000.
const std::string kThousandDecimalMinutes = "0\xc2\xb0 0" + kThousandDecimals + "'";
const std::string kThousandDigits = std::string(999, '0') + "7";

// Runs one command in a plan of three steps and reads the outcome from where the run stands. On 0
// it was halted or could not jump, on 1 it went on or took the first jump, and on 2 it took the
// second. Result reads an argument of step 0 while the plan is held at a breakpoint.
class ScalarCommands : public RunEngine
{
protected:
    ~ScalarCommands() override
    {
        // The last plan of a test is still held at its breakpoint and is ended here, while the
        // application and document of the base class still exist.
        if (MPWrapper* plan = app.GetCurrentMP())
            plan->Finish();
    }

    // One step of the command with the given values, then two steps the run stops before; the run
    // goes until it stops. Null when it did not stop.
    MPWrapper* RunStep(int commandId, const std::vector<Given>& values)
    {
        // The plan of the call before is ended first, so a pointer that an earlier call returned
        // must not be used after this one.
        if (MPWrapper* old = app.GetCurrentMP())
            old->Finish();
        MPWrapper& plan = NewCurrentPlan();
        // An ordinary failure then moves on to step 1; an unknown operator stops the run even so,
        // which makes the two kinds of failure distinguishable.
        plan.m_haltMode = MPWrapper::neverHalt;
        MPStep& step = AddCommandStep(plan, commandId);
        for (const Given& value : values) {
            // SetChoice is expected to take any text, even "%" or an empty one; it is the command
            // that refuses it when it runs.
            if (value.choice)
                EXPECT_TRUE(step.GetArgumentAt(value.argument)->SetChoice(value.text));
            else
                SetText(step, value.argument, value.text);
        }
        // Both following steps have a breakpoint, so the run is held whether it goes on to step 1
        // or jumps to step 2.
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.Run(1);
        return RunUntilStopped(plan) ? &plan : nullptr;
    }

    // The value is returned as a copy, so it stays usable after the next RunStep has ended the
    // plan it came from.
    template <class Value> static auto Result(MPWrapper& plan, int argument)
    {
        return OwnValue<Value>(plan, 0, argument).m_value;
    }
};

TEST_F(ScalarCommands, IntegerMathWrapsAndTruncates)
{
    // 7 / -2 is -3.5 and gives -3, since the fraction is dropped towards zero. 65536 * 65536 is 2
    // to the power 32 and leaves 0 in 32 bits. The smallest integer is written as -2147483647 - 1
    // because 2147483648 does not fit an int before the minus sign is applied.
    const struct {
        const char* a;
        const char* op;
        const char* b;
        int result;
    } cases[] = {{"7", "/", "-2", -3},          {"-7", "/", "2", -3},        {"2147483647", "+", "1", -2147483647 - 1},
                 {"-2147483648", "-", "1", 2147483647}, {"65536", "*", "65536", 0}, {"6", "*", "-7", -42},
                 {"5", "-", "8", -3}};
    for (const auto& c : cases) {
        const std::string label = std::string(c.a) + c.op + c.b;
        MPWrapper* plan = RunStep(2925, {{0, c.a}, {1, c.op, true}, {2, c.b}});
        ASSERT_TRUE(plan) << label;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << label;
        EXPECT_EQ(Result<MPArgReturnInt>(*plan, 3), c.result) << label;
    }
}

TEST_F(ScalarCommands, AnUnknownOperatorHaltsSayingWhyAndAQuotientWithoutValueFails)
{
    for (int command : {2925, 2926}) {
        for (const char* op : {"%", ""}) {
            const std::string label = std::to_string(command) + " \"" + op + "\"";
            // The result argument starts as 9, so that a failing step which still wrote a value
            // would be noticed.
            MPWrapper* plan = RunStep(command, {{0, "1"}, {1, op, true}, {2, "1"}, {3, "9"}});
            ASSERT_TRUE(plan) << label;
            EXPECT_EQ(plan->GetStepAt(0)->m_status, 3) << label;
            EXPECT_EQ(plan->m_currentStep, 0) << label; // halted: the run stands on the step
            // One check serves an integer and a double result, whose texts may differ after the 9,
            // so only the first character is compared.
            EXPECT_EQ(plan->GetStepAt(0)->GetArgumentAt(3)->GetValueText().Left(1), CString("9")) << label;
            ASSERT_FALSE(Log(150).empty()) << label;
            // The log keeps the lines of the earlier rounds, so the last entry is the one that
            // belongs to this operator.
            EXPECT_EQ(Log(150).back(), "\"" + std::string(op) + "\" is no math operator: it is one of +, -, * and /.")
                << label;
        }
    }
    for (const char* a : {"1", "-2147483648"}) {
        // The divisor follows from the dividend: 1 / 0 has no quotient, and -2147483648 / -1 would
        // be 2147483648, one more than an integer can hold.
        MPWrapper* plan = RunStep(2925, {{0, a}, {1, "/", true}, {2, a[0] == '1' ? "0" : "-1"}, {3, "9"}});
        ASSERT_TRUE(plan) << a;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 3) << a;
        EXPECT_EQ(plan->m_currentStep, 1) << a; // reported: the run went on
        EXPECT_EQ(Result<MPArgReturnInt>(*plan, 3), 9) << a;
    }
}

TEST_F(ScalarCommands, DoubleMathStoresWhatIEEEArithmeticGives)
{
    // Division by zero is a result here, not a failure as with integers. The sum of 0.1 and 0.2 is
    // calculated in the table as well, because it is not the double nearest to 0.3 and the results
    // are compared exactly.
    const struct {
        const char* a;
        const char* op;
        const char* b;
        double result;
    } cases[] = {{"1", "/", "0", std::numeric_limits<double>::infinity()},
                 {"-1", "/", "0", -std::numeric_limits<double>::infinity()},
                 {"0.5", "*", "3", 1.5},
                 {"0.1", "+", "0.2", 0.1 + 0.2},
                 {"2", "-", "3.5", -1.5}};
    for (const auto& c : cases) {
        const std::string label = std::string(c.a) + c.op + c.b;
        MPWrapper* plan = RunStep(2926, {{0, c.a}, {1, c.op, true}, {2, c.b}});
        ASSERT_TRUE(plan) << label;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << label;
        EXPECT_EQ(Result<MPArgReturnDouble>(*plan, 3), c.result) << label;
    }
    // This case stands apart from the table because NaN is unequal to everything, itself included,
    // and needs isnan.
    MPWrapper* plan = RunStep(2926, {{0, "0"}, {1, "/", true}, {2, "0"}});
    ASSERT_TRUE(plan);
    EXPECT_TRUE(std::isnan(Result<MPArgReturnDouble>(*plan, 3)));
}

TEST_F(ScalarCommands, AbsoluteValuesAndSquareRoot)
{
    // The smallest integer keeps its sign: its absolute value 2147483648 does not fit, so the
    // result is -2147483648 again.
    const struct {
        int command;
        const char* in;
        double result;
    } cases[] = {{2927, "-5", 5},   {2927, "7", 7},     {2927, "-2147483648", -2147483648.0},
                 {2928, "-2.5", 2.5}, {2928, "3.25", 3.25}, {2929, "6.25", 2.5},
                 {2929, "0", 0}};
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.command) + " " + c.in;
        MPWrapper* plan = RunStep(c.command, {{0, c.in}});
        ASSERT_TRUE(plan) << label;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << label;
        // Command 2927 stores an integer and the other two a double; a double holds every 32-bit
        // integer exactly, so one comparison serves all.
        const double result = c.command == 2927 ? double(Result<MPArgReturnInt>(*plan, 1))
                                                : Result<MPArgReturnDouble>(*plan, 1);
        EXPECT_EQ(result, c.result) << label;
    }
    // A negative number takes the library's safe root, 0, and the step succeeds.
    for (const char* negative : {"-1", "-1e-300"}) {
        // The result starts as 9, which shows that the 0 was really written. The tiny -1e-300 is
        // treated like -1, with no tolerance around zero.
        MPWrapper* plan = RunStep(2929, {{0, negative}, {1, "9"}});
        ASSERT_TRUE(plan) << negative;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << negative;
        EXPECT_EQ(Result<MPArgReturnDouble>(*plan, 1), 0.0) << negative;
    }
}

TEST_F(ScalarCommands, TrigFunctionsWorkInDegrees)
{
    const double pi = std::acos(-1.0);
    // X is argument 1 and Y argument 2, also for atan2(Y,X): X 0 with Y 1 points straight up,
    // which is 90 degrees. A plain arc cosine of 1.0000000001 would be NaN, yet 0 is expected. PI
    // does not depend on X and Y.
    const struct {
        const char* function;
        const char* x;
        const char* y;
        double result;
    } cases[] = {{"sin(X)", "30", "0", 0.5},
                 {"cos(X)", "60", "0", 0.5},
                 {"tan(X)", "45", "0", 1.0},
                 {"asin(X)", "0.5", "0", 30.0},
                 {"acos(X)", "0.5", "0", 60.0},
                 {"acos(X)", "1.0000000001", "0", 0.0}, // a cosine beyond 1 by rounding
                 {"atan(X)", "1", "0", 45.0},
                 {"atan2(Y,X)", "0", "1", 90.0},
                 {"atan2(Y,X)", "-1", "-0.0000001", -180.0},
                 {"PI", "5", "7", pi}, // names compare without case
                 {"Pi", "0", "0", pi}};
    for (const auto& c : cases) {
        const std::string label = std::string(c.function) + " " + c.x + " " + c.y;
        MPWrapper* plan = RunStep(2934, {{0, c.function, true}, {1, c.x}, {2, c.y}});
        ASSERT_TRUE(plan) << label;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << label;
        // The tolerance is needed for more than rounding: atan2 of -0.0000001 and -1 lies about
        // 0.0000057 degrees from -180, just within 0.00001.
        EXPECT_NEAR(Result<MPArgReturnDouble>(*plan, 3), c.result, 1e-5) << label;
    }
    // A function name outside the command's choices fails the step and leaves the 9 in the result.
    MPWrapper* plan = RunStep(2934, {{0, "sqrt(X)", true}, {1, "4"}, {3, "9"}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetStepAt(0)->m_status, 3);
    EXPECT_EQ(Result<MPArgReturnDouble>(*plan, 3), 9.0);
}

TEST_F(ScalarCommands, RemoveSpecifiedCharactersDeletesEveryOccurrence)
{
    // The first text is a set of single characters, not a phrase: "aB" takes a, B and a out of
    // "abBAab" and leaves "bAb". The two accented letters share their first UTF-8 byte, so removal
    // byte by byte would damage the one that has to stay.
    const struct {
        const char* remove;
        const char* text;
        const char* result;
    } cases[] = {{" -", "A 1-2", "A12"},
                 {"aB", "abBAab", "bAb"}, // case counts
                 {"", "same", "same"},
                 {"\xC3\xA9", "caf\xC3\xA9 \xC3\xA8", "caf \xC3\xA8"}}; // characters, not bytes
    for (const auto& c : cases) {
        MPWrapper* plan = RunStep(5506, {{0, c.remove}, {1, c.text}});
        ASSERT_TRUE(plan) << c.text;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << c.text;
        EXPECT_EQ(Result<MPArgReturnString>(*plan, 2), CString(c.result)) << c.text;
    }
    // The catalogue's default removes the characters that file names may not hold.
    MPWrapper* plan = RunStep(5506, {{1, "a\\b:c*d?e\"f<g>h|i/j"}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(Result<MPArgReturnString>(*plan, 2), CString("abcdefghij"));
}

// The comparisons jump to the first marker (step 1) for TRUE and the second (step 2) for FALSE.
TEST_F(ScalarCommands, ComparisonsJumpByTheirOutcome)
{
    // An operator that is not known, such as "==" or "=>", takes the FALSE jump and the step still
    // succeeds. Doubles are compared without tolerance, so 0.3 and 0.30000000000000004 differ. For
    // texts "=" ignores case and outer spaces while "!=" does not, so "Abc" and "abc" are both
    // equal and unequal. "B" comes before "a" because its character code is lower, 66 against 97.
    const struct {
        int command;
        const char* a;
        const char* op;
        const char* b;
        bool outcome;
    } cases[] = {
        {2921, "3", "<", "4", true},       {2921, "-3", ">", "2", false},    {2921, "4", "<=", "4", true},
        {2921, "4", ">=", "5", false},     {2921, "4", "!=", "4", false},    {2921, "4", "=", "4", true},
        {2921, "4", "==", "4", false},     {2921, "4", "", "4", false},       // not a comparison type
        {2920, "0.3", "=", "0.30000000000000004", false}, {2920, "1.5", ">=", "1.5", true},
        {2920, "-0", "=", "0", true},      {2920, "2", "<", "1", false},
        {2922, "Abc", "=", " abc ", true}, {2922, "Abc", "!=", "abc", true},  // name equality, ordinal order
        {2922, "B", "<", "a", true},       {2922, "b", "<=", "a", false},    {2922, "abc", ">", "ab", true},
        {2922, "x", "=>", "x", false},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.command) + " " + c.a + c.op + c.b;
        // Arguments 3 and 4 hold the numbers of the steps to jump to, counted from 0.
        MPWrapper* plan = RunStep(c.command, {{0, c.a}, {1, c.op, true}, {2, c.b}, {3, "1"}, {4, "2"}});
        ASSERT_TRUE(plan) << label;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << label;
        EXPECT_EQ(plan->m_currentStep, c.outcome ? 1 : 2) << label;
    }
}

TEST_F(ScalarCommands, DoubleComparisonsWithNaNAreFalseButForNotEqual)
{
    // 0 / 0 by a step before the comparison.
    for (const char* op : {"=", "<", ">", "<=", ">=", "!="}) {
        MPWrapper& plan = NewCurrentPlan();
        MPStep& nan = AddCommandStep(plan, 2926);
        SetText(nan, 0, "0");
        nan.GetArgumentAt(1)->SetChoice("/");
        SetText(nan, 2, "0");
        MPStep& compare = AddCommandStep(plan, 2920);
        // The operand refers to argument 3 of step 0, the quotient, so the NaN comes to the
        // comparison from a real calculation.
        ASSERT_TRUE(compare.GetArgumentAt(0)->SetReference(0, 3));
        compare.GetArgumentAt(1)->SetChoice(op);
        SetText(compare, 2, "1");
        // The targets are 2 and 3 here, one higher than in the other comparisons, since the
        // division takes up step 0.
        SetText(compare, 3, "2");
        SetText(compare, 4, "3");
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.Run(1);
        ASSERT_TRUE(RunUntilStopped(plan)) << op;
        EXPECT_EQ(plan.m_currentStep, std::string(op) == "!=" ? 2 : 3) << op;
        // This test builds its plans without RunStep, so it has to end each one itself before the
        // next becomes current.
        plan.Finish();
    }
}

TEST_F(ScalarCommands, SubStringPositionAndBooleanComparison)
{
    // The search respects case, gives the first match and finds an empty part at 0. In the text
    // with two accented letters x is unit 6, though 8 bytes come before it; the character before
    // the a in the last text takes two units, which puts the a at 2.
    const struct {
        const char* text;
        const char* part;
        int position;
    } cases[] = {{"Hello World", "World", 6}, {"Hello World", "world", -1}, {"abc", "", 0}, {"", "a", -1},
                 {"aaa", "aa", 0},
                 // Positions count UTF-16 code units, not the bytes of the UTF-8 text.
                 {"Gr\u00f6\u00dfe x", "x", 6}, {"\U0001F600a", "a", 2}};
    for (const auto& c : cases) {
        // The position starts as 99, so the -1 of a text that was not found must have been written
        // by the step.
        MPWrapper* plan = RunStep(2924, {{0, c.text}, {1, c.part}, {2, "1"}, {3, "2"}, {4, "99"}});
        ASSERT_TRUE(plan) << c.text << "/" << c.part;
        EXPECT_EQ(Result<MPArgReturnInt>(*plan, 4), c.position) << c.text << "/" << c.part;
        // Position 0 counts as found, so the jump depends on the sign and not on the value being
        // non-zero.
        EXPECT_EQ(plan->m_currentStep, c.position >= 0 ? 1 : 2) << c.text << "/" << c.part;
    }
    const struct {
        const char* a;
        const char* b;
        bool same;
    } flags[] = {{"TRUE", "TRUE", true}, {"FALSE", "TRUE", false}, {"FALSE", "FALSE", true}, {"1", "2", false}};
    for (const auto& c : flags) {
        MPWrapper* plan = RunStep(2923, {{0, c.a}, {1, c.b}, {2, "1"}, {3, "2"}});
        ASSERT_TRUE(plan) << c.a << c.b;
        EXPECT_EQ(plan->m_currentStep, c.same ? 1 : 2) << c.a << c.b;
    }
}

TEST_F(ScalarCommands, AComparisonTargetOutsideThePlanLeavesTheRunOnTheStep)
{
    // The plan has the steps 0 to 2, so the TRUE target 4 does not exist. The comparison itself
    // succeeds with status 2, yet the run stays on step 0 and does not fall through to step 1.
    MPWrapper* plan = RunStep(2921, {{0, "1"}, {1, "=", true}, {2, "1"}, {3, "4"}, {4, "1"}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->m_currentStep, 0);
    EXPECT_EQ(plan->GetStepAt(0)->m_status, 2);
    EXPECT_EQ(plan->GetRunPanel()->m_state, 0);
}

TEST_F(ScalarCommands, AngleTextInTheNamedUnits)
{
    // 10.9999999 degrees are 10 degrees, 59 minutes and 59.99964 seconds; two decimals round the
    // seconds to 60.00, which has to become 11 degrees and not stay as 60. Radians and gons add
    // their unit to the text, decimal degrees add nothing.
    const struct {
        const char* angle;
        const char* units;
        const char* precision;
        const char* result;
    } cases[] = {
        {"90", "Radians", "4", "1.5708 Rads"},
        {"90", "Gons", "1", "100.0 Gons"},
        {"12.3456", "Decimal Degrees", "2", "12.35"},
        {"-10.5", "Degrees:Minutes", "1", "-10\xc2\xb0 30.0'"},
        // The rounded seconds carry into the minutes and the minutes into the degrees.
        {"10.9999999", "Degrees:Minutes:Seconds", "2", "11\xc2\xb0 00' 00.00''"},
        // A negative precision gives the format's six decimals; any other is taken as asked, up to a
        // thousand: the largest integer would make a text of two gigabytes.
        {"12.5", "Decimal Degrees", "-1", "12.500000"},
        {"0", "Decimal Degrees", "16", "0.0000000000000000"},
        {"0", "Decimal Degrees", "2147483647", kThousandDecimals.c_str()},
        {"0", "Degrees:Minutes", "2147483647", kThousandDecimalMinutes.c_str()},
    };
    for (const auto& c : cases) {
        MPWrapper* plan = RunStep(1007, {{0, c.angle}, {1, c.units, true}, {2, c.precision}});
        ASSERT_NE(plan, nullptr) << c.units;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << c.units;
        EXPECT_EQ(Result<MPArgReturnString>(*plan, 3), CString(c.result)) << c.units;
    }
}

TEST_F(ScalarCommands, IntegersAreReadFromTextsAndNumbersWrittenAsTexts)
{
    // Reading skips leading spaces and stops at the first character that is no digit, so "
    // -42xyz" is -42; a number too large for an integer fails instead of wrapping. The width of
    // command 1005 counts the sign, so -42 in five places is "-0042", and a width below the length
    // cuts nothing off.
    const struct {
        int command;
        std::vector<Given> values;
        int resultArgument;
        const char* result; // null: the step fails and the result keeps "7"
    } cases[] = {
        {1012, {{0, "  -42xyz"}, {1, "7"}}, 1, "-42"},
        {1012, {{0, "abc"}, {1, "7"}}, 1, nullptr},
        {1012, {{0, ""}, {1, "7"}}, 1, nullptr},
        {1012, {{0, "99999999999"}, {1, "7"}}, 1, nullptr},
        {1005, {{0, "42"}, {1, "5"}}, 2, "00042"},
        {1005, {{0, "-42"}, {1, "5"}}, 2, "-0042"},
        {1005, {{0, "42"}, {1, "0"}}, 2, "42"},
        {1005, {{0, "42"}, {1, "-3"}}, 2, "42"},
        {1005, {{0, "123456"}, {1, "3"}}, 2, "123456"},
        {1006, {{0, "1.23456"}, {1, "2"}}, 2, "1.23"},
        {1006, {{0, "1.23456"}, {1, "-1"}}, 2, "1.234560"},
        {1006, {{0, "0"}, {1, "16"}}, 2, "0.0000000000000000"},
        // The largest integer would pad or give decimals to a text of two gigabytes: a thousand at most.
        {1006, {{0, "0"}, {1, "2147483647"}}, 2, kThousandDecimals.c_str()},
        {1005, {{0, "7"}, {1, "2147483647"}}, 2, kThousandDigits.c_str()},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.command) + " " + c.values[0].text;
        MPWrapper* plan = RunStep(c.command, c.values);
        ASSERT_TRUE(plan) << label;
        // A null result marks a case that has to fail, so it decides the expected status as well
        // as the value.
        EXPECT_EQ(plan->GetStepAt(0)->m_status, c.result ? 2 : 3) << label;
        // Only command 1012 stores an integer; the failing cases have to keep the 7 that was set
        // beforehand.
        if (c.command == 1012)
            EXPECT_EQ(Result<MPArgReturnInt>(*plan, 1), c.result ? std::stoi(c.result) : 7) << label;
        else
            EXPECT_EQ(Result<MPArgReturnString>(*plan, c.resultArgument), CString(c.result)) << label;
    }
}

TEST_F(ScalarCommands, TextsAreSplitAtAnIndex)
{
    // The index is the length of the first part: 2 gives "AB" and "CDEF", and 6, the whole length,
    // leaves the second part empty. A negative index works like 0.
    const struct {
        const char* index;
        const char* first;
        const char* second;
    } cases[] = {{"2", "AB", "CDEF"}, {"6", "ABCDEF", ""}, {"-1", "", "ABCDEF"}, {"0", "", "ABCDEF"}};
    for (const auto& c : cases) {
        MPWrapper* plan = RunStep(3076, {{0, "ABCDEF"}, {1, c.index}});
        ASSERT_TRUE(plan) << c.index;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << c.index;
        EXPECT_EQ(Result<MPArgReturnString>(*plan, 2), CString(c.first)) << c.index;
        EXPECT_EQ(Result<MPArgReturnString>(*plan, 3), CString(c.second)) << c.index;
    }
    // 7 is one more than the length of the text, so the step fails and the first part keeps its
    // old value.
    MPWrapper* plan = RunStep(3076, {{0, "ABCDEF"}, {1, "7"}, {2, "old"}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetStepAt(0)->m_status, 3);
    EXPECT_EQ(Result<MPArgReturnString>(*plan, 2), CString("old"));
    // The whole list is compared, so the four splits before this one must not have logged a line
    // of this significance.
    EXPECT_EQ(Log(LogEntry::eDataChange), (std::vector<std::string>{"Dividing index out of acceptable range"}));
}

TEST_F(ScalarCommands, PointAndObjectNamesAreMadeFromTexts)
{
    MPWrapper* plan = RunStep(1010, {{0, ""}, {1, "G1"}, {2, "P1"}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetStepAt(0)->m_status, 2);
    const MPPointName point = Result<MPArgReturnPointName>(*plan, 3);
    EXPECT_EQ(point.m_collection, CString(""));
    EXPECT_EQ(point.m_group, CString("G1"));
    EXPECT_EQ(point.m_target, CString("P1"));
    // An empty collection is accepted above, but a target of nothing but spaces is refused.
    plan = RunStep(1010, {{0, "C"}, {1, "G1"}, {2, "   "}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetStepAt(0)->m_status, 3);

    // A name with several parts is cut down: the collection keeps its first part, "C1" of "C1::X",
    // and the object its last, "OBJ" of "C2::OBJ". The chosen type "Spline" is stored as
    // "B-Spline".
    const struct {
        const char* collection;
        const char* object;
        const char* type;
        const char* made; // collection::object::type
    } names[] = {{"C1::X", "C2::OBJ", "Spline", "C1::OBJ::B-Spline"}, {"C1", "OBJ", "Plane", "C1::OBJ::Plane"}};
    for (const auto& c : names) {
        plan = RunStep(1011, {{0, c.collection}, {1, c.object}, {2, c.type, true}});
        ASSERT_TRUE(plan) << c.made;
        EXPECT_EQ(plan->GetStepAt(0)->m_status, 2) << c.made;
        const MPObjectName made = Result<MPArgReturnCollectionObjectName>(*plan, 3);
        EXPECT_EQ(made.m_collection + "::" + made.m_object + "::" + made.m_type, CString(c.made));
    }
    plan = RunStep(1011, {{0, "C1"}, {1, " "}, {2, "Plane", true}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetStepAt(0)->m_status, 3);
    // The log keeps the lines of both refused steps in the order they ran, and the successful ones
    // add none.
    EXPECT_EQ(Log(LogEntry::eDataChange), (std::vector<std::string>{"Invalid Point Name", "Invalid Object Name"}));
}

// Names taken apart into texts: each part is written as its argument is read, so a part that cannot
// be read leaves the parts before it written.
TEST_F(ScalarCommands, NamesAreTakenApartIntoTexts)
{
    MPWrapper* plan = RunStep(1018, {{0, "C::G::P"}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetStepAt(0)->m_status, 2);
    // The parts are joined with a separator, so a part that ended up in the wrong argument would
    // show.
    EXPECT_EQ(Result<MPArgReturnString>(*plan, 1) + "|" + Result<MPArgReturnString>(*plan, 2) + "|" +
                  Result<MPArgReturnString>(*plan, 3),
              CString("C|G|P"));
    plan = RunStep(1019, {{0, "C::O::Plane"}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(Result<MPArgReturnString>(*plan, 1) + "|" + Result<MPArgReturnString>(*plan, 2) + "|" +
                  Result<MPArgReturnString>(*plan, 3),
              CString("C|O|Plane"));

    // This plan is built by hand because RunStep can give typed texts and choices, but no
    // reference to another step.
    if (MPWrapper* old = app.GetCurrentMP())
        old->Finish();
    MPWrapper& broken = NewCurrentPlan();
    broken.m_haltMode = MPWrapper::neverHalt;
    MPStep& step = AddCommandStep(broken, 1018);
    SetText(step, 0, "C::G::P");
    AddCommandStep(broken, 1002).m_breakpoint = 1;
    // The reference names step 1, so it is set after that step has been added.
    ASSERT_TRUE(step.GetArgumentAt(2)->SetReference(1, 0)); // an integer, not a text
    broken.Run(1);
    ASSERT_TRUE(RunUntilStopped(broken));
    EXPECT_EQ(broken.GetStepAt(0)->m_status, 3);
    // Argument 1 already holds "C" when argument 2 turns out to be unreadable; the failed step
    // does not take it back.
    EXPECT_EQ(OwnValue<MPArgReturnString>(broken, 0, 1).m_value, CString("C"));
}

} // namespace scalar_math_commands_test
