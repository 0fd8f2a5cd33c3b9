/*
 * Holds the program-wide report settings and moves them to and from two stores: a versioned
 * archive and the application's profile section. The two are independent, and a field added to the
 * settings has to be handled in both for its value to survive in each. The user summary options
 * are a separate object owned here, which archives itself but has its two file names kept in the
 * profile by this class.
 */
#include "reports/ReportOptions.h"

#include "document/ProgramServices.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"
#include "reports/outputs/UserSummaryReportOptions.h"

IMPLEMENT_SERIAL(ReportOptions, CObject, 0)

namespace
{
constexpr const char* kSection = "Reports";
} // namespace

// Creating the object here lets the other methods use m_userSummary without a null test.
ReportOptions::ReportOptions() : m_userSummary(std::make_unique<UserSummaryReportOptions>()) {}

ReportOptions::~ReportOptions() = default;

// Null as long as there are no program services, so callers must test the result.
ReportOptions* ReportOptions::Get()
{
    ProgramServices* services = ProgramServices::Get();
    return services ? &services->GetReportOptions() : nullptr;
}

void ReportOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The version byte has to equal the highest version tested when loading, and the fields
        // must be written in the order they are read.
        ar << BYTE(5) << m_logoFilename << m_companyByline << LONG(m_maxTableRows);
        m_userSummary->Serialize(ar);
        ar << LONG(m_outputMethod) << LONG(m_includeViewImage) << LONG(m_includeObjectNotes);
        return;
    }
    BYTE version;
    ar >> version >> m_logoFilename >> m_companyByline;
    LONG value;
    // Each version appended fields at the end. A version 2 archive supplies the row limit and the
    // user summary, then stops; the last three settings keep the values they had before the call.
    if (version >= 1)
        ar >> value, m_maxTableRows = int(value);
    if (version >= 2)
        m_userSummary->Serialize(ar);
    if (version >= 3)
        ar >> value, m_outputMethod = int(value);
    if (version >= 4)
        ar >> value, m_includeViewImage = int(value);
    if (version >= 5)
        ar >> value, m_includeObjectNotes = int(value);
}

// Values missing from the profile get the defaults given here, such as 1000 table rows. Without an
// application object the settings stay unchanged.
void ReportOptions::ReadFromRegistry()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    m_logoFilename = app->GetProfileString(kSection, "LogoFilename", "");
    m_companyByline = app->GetProfileString(kSection, "CompanyByline", "");
    m_maxTableRows = int(app->GetProfileInt(kSection, "MaxTableRows", 1000));
    m_userSummary->m_leftFile = app->GetProfileString(kSection, "LeftUserSummaryFile", "");
    m_userSummary->m_rightFile = app->GetProfileString(kSection, "RightUserSummaryFile", "");
    m_outputMethod = int(app->GetProfileInt(kSection, "OutputMethod", 1));
    m_includeViewImage = int(app->GetProfileInt(kSection, "IncludeViewImage", 1));
    m_includeObjectNotes = int(app->GetProfileInt(kSection, "IncludeObjectNotes", 0));
}

// The key names must match those in ReadFromRegistry, or a saved value would be replaced by its
// default at the next read.
void ReportOptions::WriteToRegistry() const
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    app->WriteProfileString(kSection, "LogoFilename", m_logoFilename);
    app->WriteProfileString(kSection, "CompanyByline", m_companyByline);
    app->WriteProfileInt(kSection, "MaxTableRows", m_maxTableRows);
    app->WriteProfileString(kSection, "LeftUserSummaryFile", m_userSummary->m_leftFile);
    app->WriteProfileString(kSection, "RightUserSummaryFile", m_userSummary->m_rightFile);
    app->WriteProfileInt(kSection, "OutputMethod", m_outputMethod);
    app->WriteProfileInt(kSection, "IncludeViewImage", m_includeViewImage);
    app->WriteProfileInt(kSection, "IncludeObjectNotes", m_includeObjectNotes);
}
