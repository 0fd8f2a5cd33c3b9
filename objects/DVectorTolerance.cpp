/*
 * Supplies the tolerance variant of a limits dialog whose layout and rows come from
 * VectorLimitsDialog. The constructor ties buttons to handlers, and each handler passes the base's
 * Edit a lambda that rewrites the switches in m_rows, after spreading a value over the rows for
 * the set-all buttons. The two overrides give the base its number exchange and the text for a row
 * whose low exceeds its high.
 */
#include "objects/DVectorTolerance.h"

#include "document/TextExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration vectorToleranceDialog([] {
    return VectorLimitsDialog::Layout(DVectorTolerance::IDD, "Vector Tolerance", "High Tolerance", "Low Tolerance",
                                      {IDC_VECTOR_TOLERANCE_ENABLE_ALL, "Enable All"},
                                      {IDC_VECTOR_TOLERANCE_DISABLE_ALL, "Disable All"});
});
} // namespace

DVectorTolerance::DVectorTolerance() : VectorLimitsDialog(IDD)
{
    MapCommand(IDC_VECTOR_TOLERANCE_ENABLE_ALL, &DVectorTolerance::OnEnableAll);
    MapCommand(IDC_VECTOR_TOLERANCE_DISABLE_ALL, &DVectorTolerance::OnDisableAll);
    MapCommand(IDC_VECTOR_LIMIT_SET_ALL_HIGH, &DVectorTolerance::OnSetAllHigh);
    MapCommand(IDC_VECTOR_LIMIT_SET_ALL_LOW, &DVectorTolerance::OnSetAllLow);
    MapCommand(IDC_VECTOR_LIMIT_SET_ALL_PLUS_MINUS, &DVectorTolerance::OnSetAllPlusMinus);
}

void DVectorTolerance::ExchangeNumber(CDataExchange* dx, int id, double& value)
{
    DDX_TextDouble(dx, id, value);
}

// Magnitude leaves the switch by break and shares the final return, which also covers a value
// outside the four rows, so the result is never null.
const char* DVectorTolerance::InvertedMessage(Row row) const
{
    switch (row) {
    case x:
        return "Impossible tolerance on X Value. Low > High";
    case y:
        return "Impossible tolerance on Y Value. Low > High";
    case z:
        return "Impossible tolerance on Z Value. Low > High";
    case magnitude:
        break;
    }
    return "Impossible tolerance on Magnitude Value. Low > High";
}

void DVectorTolerance::OnEnableAll()
{
    Edit([this] {
        for (LimitValues& row : m_rows)
            row.highOn = row.lowOn = 1;
    });
}

// Clears the switches and leaves the numbers in m_rows alone, so a later OnEnableAll works on the
// same tolerances.
void DVectorTolerance::OnDisableAll()
{
    Edit([this] {
        for (LimitValues& row : m_rows)
            row.highOn = row.lowOn = 0;
    });
}

void DVectorTolerance::OnSetAllHigh()
{
    Edit([this] {
        SpreadHigh();
        // Just the high switches are turned on here; this loop leaves each row's lowOn as it was.
        for (LimitValues& row : m_rows)
            row.highOn = 1;
    });
}

void DVectorTolerance::OnSetAllLow()
{
    Edit([this] {
        SpreadLow();
        for (LimitValues& row : m_rows)
            row.lowOn = 1;
    });
}

void DVectorTolerance::OnSetAllPlusMinus()
{
    Edit([this] {
        SpreadPlusMinus();
        for (LimitValues& row : m_rows)
            row.highOn = row.lowOn = 1;
    });
}
