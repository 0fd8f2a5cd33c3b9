/*
 * Adds number checking, messages and button actions to the limit dialog it derives from. Each
 * button handler passes its change of m_rows to Edit as a lambda, rather than touching the rows
 * directly. The four rows are X, Y, Z and the magnitude, each with a high and a low value and a
 * switch for either.
 */
#include "relationships/DVectorConstraints.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <cmath>

namespace
{
const platform::DialogRegistration vectorConstraintsDialog([] {
    return VectorLimitsDialog::Layout(DVectorConstraints::IDD, "Vector Constraints", "High Limit", "Low Limit",
                                      {IDC_VECTOR_CONSTRAINTS_NOMINAL, "Nominal"},
                                      {IDC_VECTOR_CONSTRAINTS_NONE, "None"});
});

// The magnitude is left out on purpose: loops over this array switch limits on for the axes alone.
constexpr VectorLimitsDialog::Row kAxes[3] = {VectorLimitsDialog::x, VectorLimitsDialog::y, VectorLimitsDialog::z};
} // namespace

DVectorConstraints::DVectorConstraints() : VectorLimitsDialog(IDD)
{
    MapCommand(IDC_VECTOR_CONSTRAINTS_NOMINAL, &DVectorConstraints::OnNominal);
    MapCommand(IDC_VECTOR_CONSTRAINTS_NONE, &DVectorConstraints::OnNone);
    MapCommand(IDC_VECTOR_LIMIT_SET_ALL_HIGH, &DVectorConstraints::OnSetAllHigh);
    MapCommand(IDC_VECTOR_LIMIT_SET_ALL_LOW, &DVectorConstraints::OnSetAllLow);
    MapCommand(IDC_VECTOR_LIMIT_SET_ALL_PLUS_MINUS, &DVectorConstraints::OnSetAllPlusMinus);
}

void DVectorConstraints::ExchangeNumber(CDataExchange* dx, int id, double& value)
{
    // The value is read before it is tested. With low = NaN and high = 5, the comparison low >
    // high is false, so the finite test has to catch it. Loading the boxes skips that test.
    DDX_Text(dx, id, value);
    // "inf" and "nan" read as numbers but are no limits: a NaN limit would pass the order check.
    if (dx->m_bSaveAndValidate && !std::isfinite(value))
        dx->FailWithMessage("Please enter a number.");
}

const char* DVectorConstraints::InvertedMessage(Row row) const
{
    // The magnitude leaves the switch for the final return, so a message is returned for every row
    // value.
    switch (row) {
    case x:
        return "Impossible limit on X Value. Low > High";
    case y:
        return "Impossible limit on Y Value. Low > High";
    case z:
        return "Impossible limit on Z Value. Low > High";
    case magnitude:
        break;
    }
    return "Impossible limit on Magnitude Value. Low > High";
}

void DVectorConstraints::OnNominal()
{
    Edit([this] {
        for (LimitValues& row : m_rows) {
            // High and low both at 0 and switched on pin each axis to exactly 0.
            row.high = row.low = 0.0;
            row.highOn = row.lowOn = 1;
        }
        // This has to follow the loop, which switched on every row. With X, Y and Z pinned to 0
        // the length is 0 anyway, so a magnitude limit would add nothing.
        m_rows[magnitude].highOn = m_rows[magnitude].lowOn = 0;
    });
}

void DVectorConstraints::OnNone()
{
    Edit([this] {
        // Only the switches are cleared; the numbers stay in the rows and apply again when a limit
        // is switched back on.
        for (LimitValues& row : m_rows)
            row.highOn = row.lowOn = 0;
    });
}

void DVectorConstraints::OnSetAllHigh()
{
    Edit([this] {
        SpreadHigh();
        // The loop leaves lowOn alone, so after None this gives limits on the high side only.
        for (Row axis : kAxes)
            m_rows[axis].highOn = 1;
    });
}

void DVectorConstraints::OnSetAllLow()
{
    Edit([this] {
        SpreadLow();
        for (Row axis : kAxes)
            m_rows[axis].lowOn = 1;
    });
}

void DVectorConstraints::OnSetAllPlusMinus()
{
    Edit([this] {
        SpreadPlusMinus();
        for (Row axis : kAxes)
            m_rows[axis].highOn = m_rows[axis].lowOn = 1;
    });
}
