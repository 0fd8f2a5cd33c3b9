// The cluster's records as record sets, opened on SQLite databases: the adapter record on the caller's
// connection with its own table name, or on the site's adapter data source named by the settings; the
// measurement and point records on their tables.
#include "app/CTApp.h"
#include "reports/outputs/database/CDTKDatabase.h"
#include "reports/outputs/database/TAdapters.h"
#include "reports/outputs/database/TMeas.h"
#include "testsupport/app/TestDataSources.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace cluster_adapter_record_set_test
{
namespace
{

// Writes rows with plain SQL into scratch SQLite files and reads them back through the record
// sets, which exercises column exchange, NULL and length handling and the connection's lifetime
// through a real ODBC driver. The fixture builds connection strings from this driver name and
// skips the tests when it is null. One filling step and one checking step serve both ways an
// adapter set can get its connection, so both ways must deliver the same two rows. Tables are
// filled before a set is opened on them, and the checks rely on the rows coming back in the order
// of insertion.
const char* const kDriver = SQLiteOdbcDriver();

// The table's columns in another order than the record's fields: they are exchanged by name.
constexpr const char* kColumns =
    "(Description VARCHAR(255), AdapterID VARCHAR(255), Type VARCHAR(255), P2Z DOUBLE, BaseX DOUBLE, "
    "BaseY DOUBLE, BaseZ DOUBLE, BaseRX DOUBLE, BaseRY DOUBLE, BaseRZ DOUBLE, P1X DOUBLE, P1Y DOUBLE, "
    "P1Z DOUBLE, P2X DOUBLE, P2Y DOUBLE)";

class AdapterRecordSet : public ::testing::Test
{
protected:
    // A skip raised here keeps the test body from running, so ConnectString is not reached with a
    // null driver name, which a std::string cannot be joined with.
    void SetUp() override
    {
        if (!kDriver)
            GTEST_SKIP() << "the SQLite ODBC driver was not found at configuration";
    }
    std::string ConnectString(const char* file) const
    {
        return std::string("Driver=") + kDriver + ";Database=" + (folder / file);
    }
    // A fatal assertion leaves just the function it stands in. If the open fails here, the failure
    // is recorded but the calling test goes on with its next line; the same holds for Exec and
    // ExpectBothAdapters.
    void Open(CDTKDatabase& database, const char* file)
    {
        bool canceled = false;
        ASSERT_TRUE(database.OpenEx(ConnectString(file).c_str(), error, canceled)) << error.GetString();
    }
    void Exec(CDTKDatabase& database, const std::string& sql)
    {
        ASSERT_TRUE(database.ExecDirect(sql.c_str(), {}, error)) << sql << ": " << error.GetString();
    }
    // Two adapters: a whole two-point one, and one with an over-long name and empty fields.
    void FillAdapters(CDTKDatabase& database, const std::string& table)
    {
        Exec(database, "CREATE TABLE " + table + " " + kColumns);
        // The values follow kColumns, not the order of the record's fields: the 6 after '2POINT'
        // is P2Z, then come the base (-2, 0.5, 0.25), its angles (0, 90, 0), P1 (1, 2, 3) and P2X,
        // P2Y (4, 5). The second point must therefore read back as (4, 5, 6).
        Exec(database, "INSERT INTO " + table +
                           " VALUES ('probe tip', 'TIP2', '2POINT', 6, -2, 0.5, 0.25, 0, 90, 0, 1, 2, 3, 4, 5)");
        // SQLite does not enforce the length in VARCHAR(255), so the full 300 characters are
        // stored and the cut to 255 has to happen on reading. Columns not named in the statement
        // are NULL.
        Exec(database, "INSERT INTO " + table + " (AdapterID, Type, BaseX) VALUES ('" + std::string(300, 'A') +
                           "', NULL, 7.5)");
    }
    // Expects a set just opened and standing on its first row, and leaves it past the last one.
    void ExpectBothAdapters(TAdapters& adapters)
    {
        ASSERT_FALSE(adapters.IsEOF());
        EXPECT_EQ(adapters.m_AdapterID, "TIP2");
        EXPECT_EQ(adapters.m_Type, "2POINT");
        EXPECT_EQ(adapters.m_Description, "probe tip");
        ExpectVectorNear(Vector(adapters.m_BaseX, adapters.m_BaseY, adapters.m_BaseZ), Vector(-2, 0.5, 0.25));
        ExpectVectorNear(Vector(adapters.m_BaseRX, adapters.m_BaseRY, adapters.m_BaseRZ), Vector(0, 90, 0));
        ExpectVectorNear(Vector(adapters.m_P1X, adapters.m_P1Y, adapters.m_P1Z), Vector(1, 2, 3));
        ExpectVectorNear(Vector(adapters.m_P2X, adapters.m_P2Y, adapters.m_P2Z), Vector(4, 5, 6));
        Vector tip;
        // BaseX is -2 in this row, and the direction from the second point to the first is +X, so
        // the tip lies 2 beyond (10, 0, 0).
        adapters.ExtendPoint(Vector(10, 0, 0), Vector(0, 0, 0), tip);
        ExpectVectorNear(tip, Vector(12, 0, 0));

        // The result tells whether the move succeeded, not whether a row was found: the later move
        // past the last row also returns true, and IsEOF then reports the end.
        ASSERT_TRUE(adapters.MoveNext(error)) << error.GetString();
        ASSERT_FALSE(adapters.IsEOF());
        EXPECT_EQ(adapters.m_AdapterID, CString(std::string(255, 'A'))) << "the name is held in 255 characters";
        // The row before held "2POINT" here and 6 in P2Z, so the empty text and the zero also show
        // that a NULL replaces the previous row's value and does not leave it standing.
        EXPECT_EQ(adapters.m_Type, "") << "NULL";
        EXPECT_EQ(adapters.m_BaseX, 7.5);
        EXPECT_EQ(adapters.m_P2Z, 0) << "NULL";
        ASSERT_TRUE(adapters.MoveNext(error));
        EXPECT_TRUE(adapters.IsEOF());
    }

    ScratchFolder folder{true};
    // Shared by opens, statements and moves, so a text that must outlast the next call has to be
    // copied first.
    CString error;
};

TEST_F(AdapterRecordSet, OpenedOnAConnectionItReadsTheAdaptersTableRowByRow)
{
    CDTKDatabase database;
    Open(database, "job.db");
    // SQLite treats an attached file as a schema, so dbo.Adapters names a table in site.db while
    // job.db has none. The attachment belongs to this connection alone, so the set finds the table
    // just by reading through the caller's connection.
    Exec(database, "ATTACH DATABASE '" + (folder / "site.db") + "' AS dbo");
    FillAdapters(database, "dbo.Adapters");

    TAdapters adapters(&database);
    ASSERT_TRUE(adapters.Open(error)) << error.GetString();
    ExpectBothAdapters(adapters);
    adapters.Close();
    EXPECT_TRUE(database.IsOpen()) << "the caller's connection stays open";

    // A data source without the table: the driver's text, nothing left open.
    CDTKDatabase other;
    Open(other, "other.db");
    // Nothing is attached to this second connection and its file has no tables, so the open must
    // fail, with the table's name in the error text.
    TAdapters missing(&other);
    EXPECT_FALSE(missing.Open(error));
    EXPECT_NE(std::string(error.GetString()).find("Adapters"), std::string::npos) << error.GetString();
    EXPECT_FALSE(missing.IsOpen());
}

TEST_F(AdapterRecordSet, WithoutAConnectionItOpensTheSitesAdapterDataSource)
{
    {
        // The inner block destroys this connection before the record set opens the same file
        // through the named data source.
        CDTKDatabase site;
        Open(site, "site.db");
        FillAdapters(site, "Adapters");
    }
    // The section title is the data source name that the settings will hold, and the ODBCINI
    // variable points the driver manager to this file.
    const std::string ini = folder / "odbc.ini";
    ScratchFolder::Write(ini, std::string("[Site Adapters]\nDriver=") + kDriver + "\nDatabase=" + (folder / "site.db") +
                                  "\n");
    const char* before = std::getenv("ODBCINI");
    // The text is copied because setenv may invalidate what getenv returned. Afterwards the old
    // pointer serves just to tell whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("ODBCINI", ini.c_str(), 1);

    CTApp app;
    app.SetRegistryKey("Brackwater");
    app.WriteProfileString(TAdapters::kSettingsSection, TAdapters::kAdapterDataSource, "Site Adapters");
    TAdapters adapters;
    EXPECT_EQ(adapters.GetDefaultConnect(), "ODBC;DSN=Site Adapters");
    // The outcome is kept and asserted at the end: a fatal assertion here would leave the test
    // before ODBCINI is put back. The table is named without a schema because site.db is opened
    // directly this time, not attached as dbo.
    const bool opened = adapters.Open(error, "[Adapters]");
    if (opened)
        ExpectBothAdapters(adapters);

    // A data source the machine does not have.
    app.WriteProfileString(TAdapters::kSettingsSection, TAdapters::kAdapterDataSource, "No Such Source");
    // A new set is made after the setting has changed, so its open goes to the data source now
    // named there.
    TAdapters unknown;
    const bool unknownOpened = unknown.Open(error, "[Adapters]");
    const CString unknownError = error;

    // An unset variable and an empty one are different states, so the variable is removed if it
    // was not there before.
    if (before)
        setenv("ODBCINI", saved.c_str(), 1);
    else
        unsetenv("ODBCINI");
    ASSERT_TRUE(opened) << error.GetString();
    EXPECT_FALSE(unknownOpened);
    EXPECT_FALSE(unknownError.IsEmpty());
    EXPECT_FALSE(unknown.IsOpen());
}

TEST_F(AdapterRecordSet, MeasurementAndPointRowsReadIntoTheirFields)
{
    CDTKDatabase database;
    Open(database, "cluster.db");
    // SQLite accepts columns without a type, such as DCAC and URL; the texts in them must still
    // reach the record's string fields.
    Exec(database,
         "CREATE TABLE Measurement (IndexMeasurement INTEGER, MeasurementID VARCHAR(255), Line INTEGER, DCAC, "
         "Configuration, ControlCode, Tool, Drawing, Dash, MeasurementType, MeasurementMethod, MeasurementDevice, "
         "FeatureType, ToleranceType, FrameName, Description, ComponentID, OperatorID, TimeStamp TIMESTAMP, "
         "tStartline INTEGER, tEndline INTEGER, tRevisionlevel INTEGER, fIGES, fVeltrane, fQuenmark, fAIT, "
         "ToleranceXp DOUBLE, ToleranceXm DOUBLE, ToleranceYp DOUBLE, ToleranceYm DOUBLE, ToleranceZp DOUBLE, "
         "ToleranceZm DOUBLE, ToleranceMag DOUBLE, DriveTolerance DOUBLE, Status INTEGER, URL, ActiveTolerance, "
         "TimeEstimate INTEGER, MeasReduxMode, MeasReduxValue INTEGER, MeasReduxCount INTEGER)");
    Exec(database, "INSERT INTO Measurement (IndexMeasurement, MeasurementID, tEndline, FeatureType, TimeStamp, "
                   "ToleranceMag, URL, ActiveTolerance, MeasReduxCount) VALUES (7, 'DECK', 500, 'PLANE', "
                   "'2026-05-04 03:02:01', 0.25, 'http://site/deck', '1011', 6)");
    Exec(database, "CREATE TABLE Point (IndexPoint INTEGER, IndexMeasurement INTEGER, Description, NominalX DOUBLE, "
                   "NominalY DOUBLE, NominalZ DOUBLE, ActualX DOUBLE, ActualY DOUBLE, ActualZ DOUBLE, OperatorID, "
                   "TimeStamp TIMESTAMP, MRBCode, MRBStatus INTEGER, OIR INTEGER, TieIn, TargetOffset DOUBLE, "
                   "IsMeasured INTEGER, FrameName, ComponentID, GDTX DOUBLE, GDTY DOUBLE, GDTZ DOUBLE, "
                   "GDTMag DOUBLE, Temperature DOUBLE, Adapter)");
    Exec(database, "INSERT INTO Point (IndexPoint, IndexMeasurement, Description, NominalZ, MRBStatus, TieIn, "
                   "IsMeasured, GDTMag, Adapter) VALUES (3, 7, 'P1', -1.5, 2, '101', 1, 0.125, 'TIP2')");
    // Opening stands on the first row, so this row's date matters just to the MoveNext at the end
    // of the test.
    Exec(database, "INSERT INTO Point (IndexPoint, TimeStamp) VALUES (4, '1850-01-01 00:00:00')");

    TMeas measurement(&database);
    ASSERT_TRUE(measurement.Open(error)) << error.GetString();
    ASSERT_FALSE(measurement.IsEOF());
    EXPECT_EQ(measurement.m_IndexMeasurement, 7);
    EXPECT_EQ(measurement.m_MeasurementID, "DECK");
    EXPECT_TRUE(measurement.IsLineInRange(500));
    EXPECT_FALSE(measurement.IsLineInRange(501));
    EXPECT_EQ(measurement.m_TimeStamp, CTime(2026, 5, 4, 3, 2, 1));
    EXPECT_EQ(measurement.m_ToleranceMag, 0.25);
    EXPECT_EQ(measurement.m_URL, "http://site/deck");
    // The stored '1011' has a one in its first place, for X, and a zero in its second, for Y.
    EXPECT_TRUE(measurement.IsXToleranceActive() && !measurement.IsYToleranceActive());
    EXPECT_EQ(measurement.m_MeasReduxCount, 6);

    TPoint point(&database);
    ASSERT_TRUE(point.Open(error)) << error.GetString();
    ASSERT_FALSE(point.IsEOF());
    EXPECT_EQ(point.m_IndexPoint, 3);
    EXPECT_EQ(point.m_IndexMeasurement, 7);
    EXPECT_EQ(point.GetDisplayName(), "P1 MRB2");
    EXPECT_EQ(point.m_NominalZ, -1.5);
    EXPECT_EQ(point.CountTieIns(), 2);
    EXPECT_EQ(point.m_IsMeasured, 1);
    EXPECT_EQ(point.m_GDTMag, 0.125);
    EXPECT_EQ(point.m_Adapter, "TIP2");
    EXPECT_EQ(point.m_TimeStamp, CTime()) << "NULL";

    // A time before what the record's time can hold is refused, naming its column.
    EXPECT_FALSE(point.MoveNext(error));
    EXPECT_EQ(error, "value does not fit the column, [TimeStamp]");
}

} // namespace
} // namespace cluster_adapter_record_set_test
