/*
 * Checks how command-line arguments become a VXCommandLine, without starting the application.
 * Texts are turned into CStrings and run through the platform's parser, and the resulting state is
 * flattened into one string that a table of cases compares exactly. Developer options are kept
 * only when a map is attached before parsing, so they are tested apart from the table.
 */
#include "app/VXCommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

std::vector<CString> Arguments(std::initializer_list<const char*> texts)
{
    return std::vector<CString>(texts.begin(), texts.end());
}

// The second pass: no developer options collected.
VXCommandLine Parse(std::initializer_list<const char*> texts)
{
    VXCommandLine commandLine;
    platform::ParseCommandLineArguments(Arguments(texts), commandLine);
    return commandLine;
}

// Words come in a fixed order whatever the order of the arguments, each followed by a space, and
// unset state adds nothing. A shell command other than open or new shows as its number.
std::string Describe(const VXCommandLine& c)
{
    std::string text;
    text += c.m_bRunMP ? "MP " : "";
    text += c.m_bRunEmbeddedMP ? "MPE " : "";
    text += c.m_strPlanName.IsEmpty() ? "" : "plan=" + c.m_strPlanName.str() + " ";
    text += c.m_bQuickStart ? "QUICK=" + c.m_strQuickInstrument.str() + " " : "";
    text += c.m_bShowHelp ? "help " : "";
    text += c.m_bExpectQuick ? "expect-quick " : "";
    if (c.m_nShellCommand == CCommandLineInfo::FileOpen)
        text += "open=" + c.m_strFileName.str() + " ";
    else if (c.m_nShellCommand == CCommandLineInfo::FileNew)
        text += "new ";
    else
        text += "shell=" + std::to_string(c.m_nShellCommand) + " ";
    return text;
}

} // namespace

TEST(CommandLine, CasesOfTheSecondPass)
{
    struct Case {
        std::initializer_list<const char*> arguments;
        const char* expected;
    };
    // Both plan switches share one plan name: in "/MP a.mp /MPE b" both flags are set, but b
    // replaces a.mp.
    const Case cases[] = {
        {{}, "new "},
        {{"job.dov"}, "open=job.dov "},
        {{"/home/ann/jobs/a.dov"}, "open=/home/ann/jobs/a.dov "}, // an absolute path is no switch
        {{"/MP", "plan.mp"}, "MP plan=plan.mp new "},
        {{"/mp", "plan.mp", "job.dov"}, "MP plan=plan.mp open=job.dov "}, // switches ignore letter case
        {{"-MP", "/plans/a.mp"}, "MP plan=/plans/a.mp new "},
        {{"/MP"}, "new "}, // a switch without its value
        {{"/MP", "a.mp", "/MPE", "b"}, "MP MPE plan=b new "},
        {{"/MP", "/QUICK", "x"}, "MP plan=x expect-quick new "}, // the pending /MP value wins
        {{"/MPE", "A::probe.mp"}, "MPE plan=A::probe.mp new "},
        {{"/QUICK", "Leica Tracker"}, "QUICK=Leica Tracker new "},
        {{"job.dov", "/?"}, "help open=job.dov "},
        {{"job.dov", "/MP", "plan.mp"}, "MP plan=plan.mp open=job.dov "}, // the job named first stays
        {{"-?"}, "help new "},
        {{"/DEV:GDTLOGGING", "job.dov"}, "open=job.dov "}, // not collected in this pass
        {{"/p", "job.dov"}, "shell=2 "},                   // the framework's print switch
        {{"/unknown", "job.dov"}, "open=job.dov "},
    };
    for (const Case& c : cases) {
        std::string arguments;
        for (const char* argument : c.arguments)
            arguments += std::string(argument) + " ";
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Describe(Parse(c.arguments)), c.expected);
    }
}

TEST(CommandLine, DeveloperOptionsGoIntoTheAttachedMap)
{
    CMapStringToString options;
    VXCommandLine firstPass;
    // Must be attached before parsing, since the options are stored while the arguments are read.
    firstPass.m_pDevOptions = &options;
    platform::ParseCommandLineArguments(Arguments({"/dev:gdtlogging", "/DEV:Level=3", "/DEV:KEY=a=b",
                                                   "/DEV:", "-DEV:ArmCalLog=", "/DEV:LEVEL=4", "job.dov"}),
                                        firstPass);
    // Six options leave four entries: the one without a name is dropped, and Level and LEVEL fall
    // on one upper-case key, where the later 4 replaces 3. Only the first "=" splits, so KEY keeps
    // "a=b".
    EXPECT_EQ(options.GetCount(), 4);
    const std::pair<const char*, const char*> expected[] = {
        {"GDTLOGGING", ""}, {"LEVEL", "4"}, {"KEY", "a=b"}, {"ARMCALLOG", ""}};
    for (const auto& [key, value] : expected) {
        CString found;
        ASSERT_TRUE(options.Lookup(key, found)) << key;
        EXPECT_EQ(found, value) << key;
    }
    EXPECT_EQ(firstPass.m_strFileName, "job.dov"); // the other arguments are parsed as usual
}

TEST(CommandLine, OptionListHasTheSixLines)
{
    const CString list = VXCommandLine::GetOptionList();
    // Five line breaks separate six lines, so the last line ends without one.
    EXPECT_EQ(std::count(list.str().begin(), list.str().end(), '\n'), 5);
    EXPECT_EQ(list.Left(24), "VX Command Line Options:");
    EXPECT_NE(list.Find("/QUICK \"Leica Tracker\""), -1);
}
