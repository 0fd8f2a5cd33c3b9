// A check's feature control frame measured and drawn with the GD&T symbol font; no font file, no
// frame.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionFeatureChecks.h"
#include "gdt/BKWCheckPointsToObjects.h"
#include "platform/gdi/CDC.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

bool Dark(COLORREF colour)
{
    return GetRValue(colour) < 128 && GetGValue(colour) < 128 && GetBValue(colour) < 128;
}

TEST(FeatureControlFrame, MeasuredAndDrawnOnlyWithTheSymbolFont)
{
    ScratchFolder program;
    ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
    CTDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    SetCurrentDoc(&doc);
    auto* check = new BKWCheckPointsToObjects;
    doc.GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);
    check->GetTolerance(3).Set(-0.25, 0.25);
    CImageDC measuring(10, 10);

    CRect untouched(1, 2, 3, 4);
    EXPECT_EQ(check->DrawControlFrame(&measuring, untouched, 0, 0), 0);
    EXPECT_EQ(untouched, CRect(1, 2, 3, 4));

    ScratchFolder::Write(program / "BKW_GDT2.ttf", "font");
    CRect frame, withStatus;
    ASSERT_EQ(check->DrawControlFrame(&measuring, frame, 0, 0), 1);
    ASSERT_EQ(check->DrawControlFrame(&measuring, withStatus, 0, 1), 1);
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.top, 0);
    EXPECT_GT(frame.right, 20);
    EXPECT_GT(frame.bottom, 10);
    // The status cell lies 30 pixels right of the frame; an unevaluated check has no result cells.
    EXPECT_GT(withStatus.right, frame.right + 30);
    EXPECT_EQ(withStatus.bottom, frame.bottom);

    CImageDC image(withStatus.right + 4, withStatus.bottom + 4);
    CRect area(0, 0, withStatus.right + 4, withStatus.bottom + 4);
    ASSERT_EQ(check->DrawControlFrame(&image, area, 1, 1), 1);
    // Borders in black: the symbol cell's left edge and the frame's top edge.
    EXPECT_TRUE(Dark(image.GetPixel(0, frame.bottom / 2)));
    EXPECT_TRUE(Dark(image.GetPixel(frame.right / 2, 0)));
    // White between the frame and the status cell, which is white too while incomplete.
    EXPECT_EQ(image.GetPixel(frame.right + 10, frame.bottom / 2), RGB(255, 255, 255));
    EXPECT_EQ(image.GetPixel(frame.right + 35, 1), RGB(255, 255, 255));
    SetCurrentDoc(nullptr);
    ::unsetenv("VELTRANE_PROGRAM_DIR");
}

} // namespace
