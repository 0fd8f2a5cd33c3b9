// The system-information block of HTML reports.
#include "document/CTDoc.h"
#include "reports/GReportWrapper.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{

// The output is checked by position. The 44 strings are the one already in the array, the table
// tag, five rows of eight strings and two closing strings, so the rows take indexes 2 to 41 and
// the end of the table lands on 42.
TEST(SystemInfoHtml, FiveCentredRowsOfLabelAndValueInATableThenTwoEmptyParagraphs)
{
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_nUnits = 4;
    doc.SetPathName("/jobs/wing & <spar>.vxj", FALSE);
    doc.m_strWorkingFrameName = "A::Part";
    CStringArray lines;
    lines.Add("before");
    GReportWrapper(doc).GetSystemInfoHtml(lines);

    ASSERT_EQ(lines.GetSize(), 1u + 1u + 5u * 8u + 2u);
    EXPECT_EQ(lines[0], "before") << "the block is appended";
    EXPECT_EQ(lines[1], "<table border=\"2\" cellpadding=\"2\" style=\"border-collapse: collapse\" width=\"60%\"  "
                        "bordercolorlight=\"#303030\" bordercolordark=\"#303030\">");
    const char* labels[] = {"VX Version", "VX Filename", "Date & Time", "Units", "Reference Frame"};
    std::string values[5];
    for (int row = 0; row < 5; ++row) {
        // Row 2, for example, begins at 2 + 2 * 8 = 18, with its label at 20 and its value at 23.
        const unsigned long at = 2 + unsigned(row) * 8;
        EXPECT_EQ(lines[at], "<tr>") << row;
        EXPECT_EQ(lines[at + 1], "<td> <p align=\"center\">") << row;
        EXPECT_EQ(lines[at + 3], "\n") << row;
        EXPECT_EQ(lines[at + 4], "<td> <p align=\"center\">") << row;
        EXPECT_EQ(lines[at + 6], "\n") << row;
        EXPECT_EQ(lines[at + 7], "</tr>\n") << row;
        const std::string label = lines[at + 2].GetString();
        EXPECT_EQ(label, std::string(labels[row]) + "</td>\n");
        const std::string value = lines[at + 5].GetString();
        // The closing tag with its line feed is six characters. The length is asserted first
        // because size() is unsigned: for a shorter text size() - 6 would wrap round and substr
        // would throw.
        ASSERT_GE(value.size(), 6u);
        EXPECT_EQ(value.substr(value.size() - 6), "</td>\n") << row;
        values[row] = value.substr(0, value.size() - 6);
    }
    EXPECT_EQ(values[1], "/jobs/wing &amp; &lt;spar&gt;.vxj") << "job texts cannot open tags";
    // "Monday, December 28, 2026      21:58": six blanks before the hour.
    EXPECT_TRUE(std::regex_match(values[2], std::regex("[A-Z][a-z]+, [A-Z][a-z]+ [0-9]{2}, [0-9]{4} {6}[0-9]{2}:[0-9]{2}")))
        << values[2];
    // Unit code 4, set on the document above, reads as inches.
    EXPECT_EQ(values[3], "Inches");
    EXPECT_EQ(values[4], "A::Part");
    EXPECT_EQ(lines[42], "</table>\n");
    EXPECT_EQ(lines[43], "<p>&nbsp;</p>\n<p>&nbsp;</p>\n");
}

} // namespace
