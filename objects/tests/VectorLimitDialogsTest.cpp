// "Vector Tolerance" and "Vector Constraints", run by the vector tolerance and the vector constraint
// that they edit: the preset and set buttons, the refusal of inverted limits, OK and Cancel.
#include "objects/DVectorTolerance.h"
#include "objects/VectorTolerance.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/DVectorConstraints.h"
#include "relationships/VectorConstraint.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

// Named apart from the other tests compiled into the same unit.
namespace vector_limit_dialogs
{
namespace
{
using platform::UserActions;

// One row of limits: high on, high, low on, low.
struct Limits {
    int highOn;
    double high;
    int lowOn;
    double low;
};

bool operator==(const Limits& a, const Limits& b)
{
    return a.highOn == b.highOn && a.high == b.high && a.lowOn == b.lowOn && a.low == b.low;
}

std::ostream& operator<<(std::ostream& out, const Limits& limits)
{
    return out << "{" << limits.highOn << ", " << limits.high << ", " << limits.lowOn << ", " << limits.low << "}";
}

// The controls of a row, X, Y, Z, magnitude.
struct RowIds {
    int highOn, high, lowOn, low;
};
const RowIds kRowIds[4] = {
    {IDC_VECTOR_LIMIT_X_HIGH_ON, IDC_VECTOR_LIMIT_X_HIGH, IDC_VECTOR_LIMIT_X_LOW_ON, IDC_VECTOR_LIMIT_X_LOW},
    {IDC_VECTOR_LIMIT_Y_HIGH_ON, IDC_VECTOR_LIMIT_Y_HIGH, IDC_VECTOR_LIMIT_Y_LOW_ON, IDC_VECTOR_LIMIT_Y_LOW},
    {IDC_VECTOR_LIMIT_Z_HIGH_ON, IDC_VECTOR_LIMIT_Z_HIGH, IDC_VECTOR_LIMIT_Z_LOW_ON, IDC_VECTOR_LIMIT_Z_LOW},
    {IDC_VECTOR_LIMIT_MAGNITUDE_HIGH_ON, IDC_VECTOR_LIMIT_MAGNITUDE_HIGH, IDC_VECTOR_LIMIT_MAGNITUDE_LOW_ON,
     IDC_VECTOR_LIMIT_MAGNITUDE_LOW},
};
const char* const kAxisNames[4] = {"X", "Y", "Z", "Magnitude"};

CString Text(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
}

Limits Shown(CWnd& dialog, int row)
{
    const RowIds& ids = kRowIds[row];
    return {int(dialog.IsDlgButtonChecked(ids.highOn)), std::strtod(Text(dialog, ids.high).GetString(), nullptr),
            int(dialog.IsDlgButtonChecked(ids.lowOn)), std::strtod(Text(dialog, ids.low).GetString(), nullptr)};
}

// Puts a row's limits on screen as the operator would.
void Enter(CWnd& dialog, int row, const Limits& limits)
{
    const RowIds& ids = kRowIds[row];
    if (int(dialog.IsDlgButtonChecked(ids.highOn)) != limits.highOn)
        UserActions::Click(dialog, ids.highOn);
    if (int(dialog.IsDlgButtonChecked(ids.lowOn)) != limits.lowOn)
        UserActions::Click(dialog, ids.lowOn);
    CString number;
    number.Format("%g", limits.high);
    UserActions::Type(dialog, ids.high, number);
    number.Format("%g", limits.low);
    UserActions::Type(dialog, ids.low, number);
}

void Store(Tolerance& tolerance, const Limits& limits)
{
    tolerance.m_bHighOn = limits.highOn;
    tolerance.m_dHigh = limits.high;
    tolerance.m_bLowOn = limits.lowOn;
    tolerance.m_dLow = limits.low;
}

Limits Read(const Tolerance& tolerance)
{
    return {tolerance.m_bHighOn ? 1 : 0, tolerance.m_dHigh, tolerance.m_bLowOn ? 1 : 0, tolerance.m_dLow};
}

// The two dialogs through their callers: the limits are loaded, the script acts in the dialog, and
// after the run the caller's limits are read back.
class VectorLimitsCaller
{
public:
    virtual ~VectorLimitsCaller() = default;
    virtual void Load(const Limits (&rows)[4]) = 0;
    virtual void Run(platform::ScriptedUiHost& host, std::function<void(VectorLimitsDialog&)> script) = 0;
    virtual Limits Row(int row) const = 0;
};

class ToleranceCaller : public VectorLimitsCaller
{
public:
    void Load(const Limits (&rows)[4]) override
    {
        for (int row = 0; row < 4; ++row)
            Store(m_tolerance.m_tolerance[row], rows[row]);
    }
    void Run(platform::ScriptedUiHost& host, std::function<void(VectorLimitsDialog&)> script) override
    {
        host.AnswerModal<DVectorTolerance>([script](DVectorTolerance& dialog) { script(dialog); });
        m_tolerance.Edit();
    }
    Limits Row(int row) const override { return Read(m_tolerance.m_tolerance[row]); }

private:
    VectorTolerance m_tolerance;
};

class ConstraintCaller : public VectorLimitsCaller
{
public:
    void Load(const Limits (&rows)[4]) override
    {
        for (int row = 0; row < 4; ++row)
            Store(*Member(row), rows[row]);
    }
    void Run(platform::ScriptedUiHost& host, std::function<void(VectorLimitsDialog&)> script) override
    {
        host.AnswerModal<DVectorConstraints>([script](DVectorConstraints& dialog) { script(dialog); });
        m_constraint.Edit();
    }
    Limits Row(int row) const override { return Read(*const_cast<ConstraintCaller*>(this)->Member(row)); }

private:
    Constraint* Member(int row)
    {
        Constraint* members[4] = {&m_constraint.x, &m_constraint.y, &m_constraint.z, &m_constraint.magnitude};
        return members[row];
    }
    VectorConstraint m_constraint;
};

enum class Kind { tolerance, constraints };

std::unique_ptr<VectorLimitsCaller> MakeCaller(Kind kind)
{
    if (kind == Kind::tolerance)
        return std::make_unique<ToleranceCaller>();
    return std::make_unique<ConstraintCaller>();
}

constexpr Limits kOff = {0, 0.0, 0, 0.0};

// X, Y, Z, magnitude when the dialog opens; every row can take any of the buttons without inverting.
constexpr Limits kStart[4] = {{1, 1.0, 0, -1.0}, {0, 2.0, 1, -2.0}, {1, 3.0, 1, -3.0}, {1, 4.0, 0, 0.5}};

struct ButtonCase {
    const char* name;
    Kind kind;
    UINT button;
    // The rows after the set value 0.25 was typed, the Y high value typed as 7 and the button pressed.
    Limits after[4];
};

const ButtonCase kButtonCases[] = {
    {"ToleranceEnableAll",
     Kind::tolerance,
     IDC_VECTOR_TOLERANCE_ENABLE_ALL,
     {{1, 1.0, 1, -1.0}, {1, 7.0, 1, -2.0}, {1, 3.0, 1, -3.0}, {1, 4.0, 1, 0.5}}},
    {"ToleranceDisableAll",
     Kind::tolerance,
     IDC_VECTOR_TOLERANCE_DISABLE_ALL,
     {{0, 1.0, 0, -1.0}, {0, 7.0, 0, -2.0}, {0, 3.0, 0, -3.0}, {0, 4.0, 0, 0.5}}},
    {"ToleranceSetAllHigh",
     Kind::tolerance,
     IDC_VECTOR_LIMIT_SET_ALL_HIGH,
     {{1, 0.25, 0, -1.0}, {1, 0.25, 1, -2.0}, {1, 0.25, 1, -3.0}, {1, 0.25, 0, 0.5}}},
    {"ToleranceSetAllLow",
     Kind::tolerance,
     IDC_VECTOR_LIMIT_SET_ALL_LOW,
     {{1, 1.0, 1, 0.25}, {0, 7.0, 1, 0.25}, {1, 3.0, 1, 0.25}, {1, 4.0, 1, 0.25}}},
    {"ToleranceSetAllPlusMinus",
     Kind::tolerance,
     IDC_VECTOR_LIMIT_SET_ALL_PLUS_MINUS,
     {{1, 0.25, 1, -0.25}, {1, 0.25, 1, -0.25}, {1, 0.25, 1, -0.25}, {1, 0.25, 1, -0.25}}},
    {"ConstraintsNominal",
     Kind::constraints,
     IDC_VECTOR_CONSTRAINTS_NOMINAL,
     {{1, 0.0, 1, 0.0}, {1, 0.0, 1, 0.0}, {1, 0.0, 1, 0.0}, {0, 0.0, 0, 0.0}}},
    {"ConstraintsNone",
     Kind::constraints,
     IDC_VECTOR_CONSTRAINTS_NONE,
     {{0, 1.0, 0, -1.0}, {0, 7.0, 0, -2.0}, {0, 3.0, 0, -3.0}, {0, 4.0, 0, 0.5}}},
    // The magnitude's switches stay as they were: its high limit on, its low limit off.
    {"ConstraintsSetAllHigh",
     Kind::constraints,
     IDC_VECTOR_LIMIT_SET_ALL_HIGH,
     {{1, 0.25, 0, -1.0}, {1, 0.25, 1, -2.0}, {1, 0.25, 1, -3.0}, {1, 0.25, 0, 0.5}}},
    {"ConstraintsSetAllLow",
     Kind::constraints,
     IDC_VECTOR_LIMIT_SET_ALL_LOW,
     {{1, 1.0, 1, 0.25}, {0, 7.0, 1, 0.25}, {1, 3.0, 1, 0.25}, {1, 4.0, 0, 0.25}}},
    {"ConstraintsSetAllPlusMinus",
     Kind::constraints,
     IDC_VECTOR_LIMIT_SET_ALL_PLUS_MINUS,
     {{1, 0.25, 1, -0.25}, {1, 0.25, 1, -0.25}, {1, 0.25, 1, -0.25}, {1, 0.25, 0, -0.25}}},
};

class VectorLimitButtons : public ::testing::TestWithParam<ButtonCase>
{
};

// A button reads what is on screen (the typed set value and Y high value), changes the rows and
// shows them; OK then hands exactly those rows to the caller.
TEST_P(VectorLimitButtons, ChangeTheRowsOnScreenAndOkStoresThem)
{
    const ButtonCase& test = GetParam();
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    auto caller = MakeCaller(test.kind);
    caller->Load(kStart);
    caller->Run(host, [&](VectorLimitsDialog& dialog) {
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(Shown(dialog, row), kStart[row]) << kAxisNames[row];
        UserActions::Type(dialog, IDC_VECTOR_LIMIT_SET_VALUE, "0.25");
        UserActions::Type(dialog, IDC_VECTOR_LIMIT_Y_HIGH, "7");
        UserActions::Click(dialog, int(test.button));
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(Shown(dialog, row), test.after[row]) << kAxisNames[row] << " on screen";
        EXPECT_EQ(std::strtod(Text(dialog, IDC_VECTOR_LIMIT_SET_VALUE).GetString(), nullptr), 0.25);
        UserActions::Click(dialog, IDOK);
        EXPECT_EQ(dialog.GetEndResult(), IDOK);
    });
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(caller->Row(row), test.after[row]) << kAxisNames[row] << " stored";
    EXPECT_TRUE(host.MessageTexts().empty());
    host.VerifyAllAnswersUsed();
}

INSTANTIATE_TEST_SUITE_P(VectorLimitDialogs, VectorLimitButtons, ::testing::ValuesIn(kButtonCases),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// "Set All High" in the constraints switches on the X, Y and Z limits only: the magnitude's high value
// is set but its limit stays off through OK.
TEST(VectorLimitDialogs, ConstraintsSetAllHighLeavesTheMagnitudeLimitOff)
{
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    ConstraintCaller caller;
    caller.Load({kOff, kOff, kOff, kOff});
    caller.Run(host, [](VectorLimitsDialog& dialog) {
        UserActions::Type(dialog, IDC_VECTOR_LIMIT_SET_VALUE, "2");
        UserActions::Click(dialog, IDC_VECTOR_LIMIT_SET_ALL_HIGH);
        UserActions::Click(dialog, IDOK);
    });
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(caller.Row(row), (Limits{1, 2.0, 0, 0.0})) << kAxisNames[row];
    EXPECT_EQ(caller.Row(VectorLimitsDialog::magnitude), (Limits{0, 2.0, 0, 0.0}));
    host.VerifyAllAnswersUsed();
}

struct RefusalCase {
    Kind kind;
    const char* messages[4];
};

const RefusalCase kRefusalCases[] = {
    {Kind::tolerance,
     {"Impossible tolerance on X Value. Low > High", "Impossible tolerance on Y Value. Low > High",
      "Impossible tolerance on Z Value. Low > High", "Impossible tolerance on Magnitude Value. Low > High"}},
    {Kind::constraints,
     {"Impossible limit on X Value. Low > High", "Impossible limit on Y Value. Low > High",
      "Impossible limit on Z Value. Low > High", "Impossible limit on Magnitude Value. Low > High"}},
};

class VectorLimitRefusals : public ::testing::TestWithParam<RefusalCase>
{
};

// A row with both limits on and the high one below the low one is refused with its message and the
// dialog stays open; mending it to equal limits is accepted.
TEST_P(VectorLimitRefusals, AnInvertedRowKeepsTheDialogOpenUntilMended)
{
    const RefusalCase& test = GetParam();
    for (int inverted = 0; inverted < 4; ++inverted) {
        SCOPED_TRACE(kAxisNames[inverted]);
        platform::ScriptedUiHost host;
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        auto caller = MakeCaller(test.kind);
        caller->Load({kOff, kOff, kOff, kOff});
        bool stayedOpen = false;
        caller->Run(host, [&](VectorLimitsDialog& dialog) {
            Enter(dialog, inverted, {1, 1.0, 1, 2.0});
            host.AnswerMessageBox(IDOK, test.messages[inverted]);
            UserActions::Click(dialog, IDOK);
            stayedOpen = !dialog.HasEnded();
            Enter(dialog, inverted, {1, 2.0, 1, 2.0});
            UserActions::Click(dialog, IDOK);
        });
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(host.MessageTexts().size(), 1u);
        EXPECT_EQ(host.MessageTexts()[0], test.messages[inverted]);
        EXPECT_EQ(caller->Row(inverted), (Limits{1, 2.0, 1, 2.0}));
        host.VerifyAllAnswersUsed();
    }
}

// The rows are checked X, Y, Z, magnitude: with the Z and Y rows inverted Y is named first; Cancel then
// leaves the caller's limits as they were.
TEST_P(VectorLimitRefusals, TheFirstInvertedRowIsNamedAndCancelKeepsTheLimits)
{
    const RefusalCase& test = GetParam();
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    auto caller = MakeCaller(test.kind);
    caller->Load(kStart);
    caller->Run(host, [&](VectorLimitsDialog& dialog) {
        Enter(dialog, VectorLimitsDialog::z, {1, -5.0, 1, 5.0});
        Enter(dialog, VectorLimitsDialog::y, {1, -1.0, 1, 1.0});
        host.AnswerMessageBox(IDOK);
        UserActions::Click(dialog, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        UserActions::Click(dialog, IDCANCEL);
    });
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    EXPECT_EQ(host.MessageTexts()[0], test.messages[VectorLimitsDialog::y]);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(caller->Row(row), kStart[row]) << kAxisNames[row];
    host.VerifyAllAnswersUsed();
}

// A high value below the low one is no fault while either of the two is off.
TEST_P(VectorLimitRefusals, AnInvertedPairWithASwitchOffIsAccepted)
{
    const RefusalCase& test = GetParam();
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    auto caller = MakeCaller(test.kind);
    caller->Load({kOff, kOff, kOff, kOff});
    const Limits entered[4] = {{1, 1.0, 0, 2.0}, {0, 1.0, 1, 2.0}, {0, 1.0, 0, 2.0}, {1, 3.0, 0, 9.0}};
    caller->Run(host, [&](VectorLimitsDialog& dialog) {
        for (int row = 0; row < 4; ++row)
            Enter(dialog, row, entered[row]);
        UserActions::Click(dialog, IDOK);
    });
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(caller->Row(row), entered[row]) << kAxisNames[row];
    EXPECT_TRUE(host.MessageTexts().empty());
    host.VerifyAllAnswersUsed();
}

INSTANTIATE_TEST_SUITE_P(VectorLimitDialogs, VectorLimitRefusals, ::testing::ValuesIn(kRefusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.kind == Kind::tolerance ? "Tolerance" : "Constraints");
                         });

// The tolerance shows its numbers in the program's format ("0.0" for zero, one decimal kept), the
// constraints in the framework's plain one.
TEST(VectorLimitDialogs, TheToleranceUsesTheProgramsNumberFormatAndTheConstraintsThePlainOne)
{
    const struct {
        Kind kind;
        const char* one;
        const char* zero;
    } cases[] = {{Kind::tolerance, "1.0", "0.0"}, {Kind::constraints, "1", "0"}};
    for (const auto& test : cases) {
        platform::ScriptedUiHost host;
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        auto caller = MakeCaller(test.kind);
        caller->Load(kStart);
        caller->Run(host, [&](VectorLimitsDialog& dialog) {
            EXPECT_EQ(Text(dialog, IDC_VECTOR_LIMIT_X_HIGH), test.one);
            EXPECT_EQ(Text(dialog, IDC_VECTOR_LIMIT_SET_VALUE), test.zero);
            UserActions::Click(dialog, IDCANCEL);
        });
    }
}

// A number field that holds no finite number is refused with the framework's message before any row
// is checked; in the constraints too, where a NaN limit would slip past the order check.
TEST(VectorLimitDialogs, AFieldThatIsNoFiniteNumberKeepsTheDialogOpen)
{
    for (Kind kind : {Kind::tolerance, Kind::constraints}) {
        for (const char* typed : {"abc", "nan", "inf"}) {
            SCOPED_TRACE(typed);
            platform::ScriptedUiHost host;
            host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
            auto caller = MakeCaller(kind);
            caller->Load(kStart);
            caller->Run(host, [&](VectorLimitsDialog& dialog) {
                UserActions::Type(dialog, IDC_VECTOR_LIMIT_Z_LOW, typed);
                host.AnswerMessageBox(IDOK, "Please enter a number.");
                UserActions::Click(dialog, IDOK);
                EXPECT_FALSE(dialog.HasEnded());
                UserActions::Click(dialog, IDCANCEL);
            });
            EXPECT_EQ(caller->Row(VectorLimitsDialog::z), kStart[VectorLimitsDialog::z]);
            host.VerifyAllAnswersUsed();
        }
    }
}

} // namespace
} // namespace vector_limit_dialogs
