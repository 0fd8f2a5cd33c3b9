#include "testsupport/platform/StoredRecord.h"
#include "instruments/CTESettings.h"
#include "instruments/HiddenPointBar.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/Watch3PtFrame.h"
#include "instruments/WatchAutoCorrespondProximityTrigger.h"
#include "instruments/WatchClosestPoint.h"
#include "instruments/WatchConfiguration.h"
#include "instruments/WatchFrameToFrame.h"
#include "instruments/WatchItemSpec.h"
#include "instruments/WatchObjects.h"
#include "instruments/WatchPoint.h"
#include "instruments/WatchPointZoom.h"
#include "instruments/WatchText.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// ---- Scale bars ----

TEST(ScaleBarRecord, GoldenBytesAndDefaults)
{
    ScaleBar bar;
    EXPECT_EQ(bar.m_strBeginGroup, CString("Undefined"));
    EXPECT_EQ(bar.m_strEndPoint, CString("B"));
    EXPECT_EQ(bar.m_dLength, 64.0);
    bar.m_strBeginCollection = "C1";
    bar.m_dUncertainty = 0.01;
    RecordBytes expected = Golden()
                               .Byte(2)
                               .String("Undefined")
                               .String("A")
                               .String("Undefined")
                               .String("B")
                               .Double(64.0)
                               .Double(0.01)
                               .String("C1")
                               .String("");
    EXPECT_EQ(Store(bar), expected);
    ScaleBar read;
    Load(expected, read);
    EXPECT_TRUE(read == bar);
    EXPECT_TRUE(EveryPrefixThrows<ScaleBar>(expected));
}

TEST(ScaleBarRecord, OlderVersionsLackUncertaintyAndCollections)
{
    ScaleBar v0;
    Load(Golden().Byte(0).String("G1").String("P1").String("G2").String("P2").Double(10.0), v0);
    EXPECT_EQ(v0.m_strEndGroup, CString("G2"));
    EXPECT_EQ(v0.m_dLength, 10.0);
    EXPECT_EQ(v0.m_dUncertainty, 0.0);
    EXPECT_TRUE(v0.m_strBeginCollection.IsEmpty());

    ScaleBar v1;
    Load(Golden().Byte(1).String("G1").String("P1").String("G2").String("P2").Double(10.0).Double(0.5), v1);
    EXPECT_EQ(v1.m_dUncertainty, 0.5);
    EXPECT_TRUE(v1.m_strEndCollection.IsEmpty());
}

TEST(ScaleBarTypeRecord, GoldenBytesAndVersionZero)
{
    ScaleBarType type;
    type.m_strName = "Bar 1";
    type.m_dUncertainty = 0.002;
    RecordBytes expected = Golden().Byte(1).Double(64.0).Double(0.002).String("Bar 1");
    EXPECT_EQ(Store(type), expected);
    EXPECT_TRUE(EveryPrefixThrows<ScaleBarType>(expected));

    ScaleBarType v0;
    Load(Golden().Byte(0).Double(30.0).Double(0.1), v0);
    EXPECT_EQ(v0.m_dLength, 30.0);
    EXPECT_TRUE(v0.m_strName.IsEmpty());
}

TEST(ScaleBarWrapperRecord, BothListsRoundTripAndScale)
{
    ScaleBarWrapper wrapper;
    auto* bar = new ScaleBar;
    bar->m_strBeginPoint = "P7";
    bar->m_dUncertainty = 0.5;
    wrapper.m_bars.Add(bar);
    wrapper.m_types.Add(new ScaleBarType);
    RecordBytes bytes = Store(wrapper);
    EXPECT_EQ(bytes[0], 0);

    ScaleBarWrapper read;
    read.m_bars.Add(new ScaleBar); // replaced by the stored list
    Load(bytes, read);
    ASSERT_EQ(read.m_bars.GetSize(), 1u);
    ASSERT_EQ(read.m_types.GetSize(), 1u);
    EXPECT_EQ(read.m_bars[0].m_strBeginPoint, CString("P7"));
    EXPECT_TRUE(EveryPrefixThrows(bytes, [](CArchive& ar) {
        ScaleBarWrapper w;
        w.Serialize(ar);
    }));

    read.ScaleLengths(2.0);
    EXPECT_EQ(read.m_bars[0].m_dLength, 128.0);
    EXPECT_EQ(read.m_bars[0].m_dUncertainty, 1.0);
    EXPECT_EQ(read.m_types[0].m_dLength, 128.0);
    read.RemoveAll();
    EXPECT_EQ(read.m_bars.GetSize(), 0u);
    EXPECT_EQ(read.m_types.GetSize(), 0u);
}

TEST(HiddenPointBarRecord, GoldenBytesAndVersionZero)
{
    HiddenPointBar bar;
    bar.m_bMeasureFromA = 0;
    bar.m_dToleranceAB = 0.05;
    RecordBytes expected = Golden().Byte(1).Double(10.0).Double(15.0).Byte(0).Double(0.05);
    EXPECT_EQ(Store(bar), expected);
    HiddenPointBar read;
    Load(expected, read);
    EXPECT_TRUE(read == bar);
    EXPECT_TRUE(EveryPrefixThrows<HiddenPointBar>(expected));

    HiddenPointBar v0;
    Load(Golden().Byte(0).Double(1.0).Double(2.0).Byte(1), v0);
    EXPECT_EQ(v0.m_dDistanceToC, 2.0);
    EXPECT_EQ(v0.m_dToleranceAB, 0.0);
}

// ---- Thermal expansion ----

TEST(CTESettingsRecord, DefaultsGoldenBytesAndAnyVersion)
{
    CTESettings settings;
    EXPECT_EQ(settings.m_dInitialTemperature, 68.0);
    EXPECT_EQ(settings.m_dFinalTemperature, 68.0);
    settings.m_dFinalTemperature = 95.0;
    *settings.m_material = CTEMaterial("Steel", 6.5e-6);
    RecordBytes expected = Golden().Byte(0).Double(68.0).Double(95.0).Byte(0).String("Steel").Double(6.5e-6);
    EXPECT_EQ(Store(settings), expected);
    EXPECT_TRUE(EveryPrefixThrows<CTESettings>(expected));

    RecordBytes later = expected;
    later[0] = 3; // a version byte that is not 0 is read the same way
    CTESettings read;
    Load(later, read);
    EXPECT_EQ(read.m_dFinalTemperature, 95.0);
    EXPECT_TRUE(*read.m_material == *settings.m_material);
}

// ---- Watch items ----

TEST(WatchItemRecord, BaseSettingsGoldenBytes)
{
    WatchItem item;
    item.m_nCoordinateMode = WatchItem::spherical;
    item.m_dTolerance = 0.25;
    item.m_bToleranceOn = 1;
    item.m_strName = "not stored";
    RecordBytes expected = Golden().Byte(0).Int(2).Double(0.25).Int(1);
    EXPECT_EQ(Store(item), expected);
    WatchItem read;
    Load(expected, read);
    EXPECT_EQ(read.m_nCoordinateMode, WatchItem::spherical);
    EXPECT_EQ(read.m_dTolerance, 0.25);
    EXPECT_EQ(read.m_bToleranceOn, 1);
    EXPECT_TRUE(read.m_strName.IsEmpty());
    EXPECT_TRUE(EveryPrefixThrows<WatchItem>(expected));
}

TEST(WatchItemRecord, EveryKindAppendsItsOwnVersionByte)
{
    RecordBytes base = Golden().Byte(0).Int(0).Double(0).Int(0);
    Golden pointPart;
    pointPart.Bytes(base).Byte(0);
    pointPart.Byte(0);
    for (int i = 0; i < 4; ++i)
        pointPart.Byte(0).Double(0).Int(0).Double(0).Int(0);
    RecordBytes plain = Golden().Bytes(base).Byte(0);
    RecordBytes point = Golden().Bytes(pointPart).Byte(0);

    struct Case {
        std::unique_ptr<WatchItem> item;
        RecordBytes expected;
    };
    Case cases[] = {
        {std::make_unique<WatchPoint>(), point},
        {std::make_unique<WatchClosestPoint>(), point},
        {std::make_unique<WatchAutoCorrespondProximityTrigger>(), point},
        {std::make_unique<WatchText>(), plain},
        {std::make_unique<WatchObjects>(), plain},
        {std::make_unique<Watch3PtFrame>(), plain},
        {std::make_unique<WatchFrameToFrame>(), plain},
        {std::make_unique<WatchItemSpec>(), plain},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.item->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(Store(*c.item), c.expected);
        const CRuntimeClass* cls = c.item->GetRuntimeClass();
        EXPECT_TRUE(EveryPrefixThrows(c.expected, [cls](CArchive& ar) {
            std::unique_ptr<CObject> fresh(cls->CreateObject());
            fresh->Serialize(ar);
        }));
    }
}

TEST(WatchItemRecord, PointKindsCarryTheirOwnVectorTolerance)
{
    WatchClosestPoint stored;
    stored.m_tolerance.m_tolerance[VectorTolerance::z].m_dHigh = 0.3;
    stored.m_tolerance.m_tolerance[VectorTolerance::z].m_bHighOn = 1;
    stored.m_dTolerance = 1.5;
    WatchClosestPoint read;
    Load(Store(stored), read);
    EXPECT_TRUE(read.m_tolerance == stored.m_tolerance);
    EXPECT_EQ(read.m_dTolerance, 1.5);
}

// ---- Watch configurations ----

TEST(WatchConfigurationRecord, KindCodesAndKeywords)
{
    struct Case {
        std::unique_ptr<WatchItem> item;
        int code;
        const char* keyword;
    };
    Case cases[] = {
        {std::make_unique<WatchPoint>(), WatchConfiguration::point, "Point"},
        {std::make_unique<WatchClosestPoint>(), WatchConfiguration::closestPoint, "Closest_Point"},
        {std::make_unique<WatchText>(), WatchConfiguration::text, "Text"},
        {std::make_unique<WatchObjects>(), WatchConfiguration::objects, "Objects"},
        {std::make_unique<Watch3PtFrame>(), WatchConfiguration::threePointFrame, "Three_Pt_Frame"},
        {std::make_unique<WatchFrameToFrame>(), WatchConfiguration::frameToFrame, "Frame_to_Frame"},
        {std::make_unique<WatchItemSpec>(), WatchConfiguration::itemSpec, "WatchItemSpec"},
        {std::make_unique<WatchAutoCorrespondProximityTrigger>(), WatchConfiguration::item, "WatchItem"},
        {std::make_unique<WatchItem>(), WatchConfiguration::item, "WatchItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        EXPECT_EQ(WatchConfiguration::GetKindCode(*c.item), c.code);
        WatchConfiguration configuration;
        configuration.m_nKind = c.code;
        EXPECT_EQ(configuration.GetKeyword(), CString(c.keyword));
    }
    WatchConfiguration unknown;
    unknown.m_nKind = 99;
    EXPECT_TRUE(unknown.GetKeyword().IsEmpty());
}

TEST(WatchConfigurationRecord, CaptureAndReadBackMakeTheTemplateOfTheStoredKind)
{
    WatchClosestPoint closest;
    closest.m_dTolerance = 0.5;
    closest.m_strName = "not stored";
    BKWObArray<TextBox> boxes;
    auto* box = new TextBox;
    box->m_strName = "X";
    box->m_topLeft = Vector2D(0.1, 0.2);
    box->m_lines.Add("12.3");
    boxes.Add(box);

    WatchConfiguration stored;
    EXPECT_TRUE(stored.Capture("Default", closest, boxes));
    EXPECT_EQ(stored.m_nKind, WatchConfiguration::closestPoint);
    EXPECT_EQ(stored.m_boxes[0].m_lines.GetSize(), 0);
    EXPECT_EQ(boxes[0].m_lines.GetSize(), 1);
    RecordBytes bytes = Store(stored);

    WatchConfiguration read;
    Load(bytes, read);
    EXPECT_EQ(read.m_strName, CString("Default"));
    ASSERT_EQ(read.m_boxes.GetSize(), 1u);
    EXPECT_EQ(read.m_boxes[0].m_topLeft, Vector2D(0.1, 0.2));
    auto* held = DYNAMIC_DOWNCAST(WatchClosestPoint, &read.GetTemplate());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_dTolerance, 0.5);
    EXPECT_TRUE(held->m_strName.IsEmpty());
    EXPECT_TRUE(EveryPrefixThrows<WatchConfiguration>(bytes));
}

// The zooming point watch is a point watch to its configuration: it shares the kind, and its
// captured template reads back, to the last byte, as a point watch's.
TEST(WatchConfigurationRecord, ZoomingPointWatchTravelsAsAPointWatch)
{
    WatchPointZoom zooming;
    zooming.m_dTolerance = 0.25;
    zooming.m_nCoordinateMode = WatchItem::spherical;
    zooming.m_tolerance.m_tolerance[VectorTolerance::x].Set(-0.1, 0.1);
    EXPECT_EQ(WatchConfiguration::GetKindCode(zooming), WatchConfiguration::point);
    WatchConfiguration stored;
    ASSERT_TRUE(stored.Capture("Default", zooming, BKWObArray<TextBox>()));
    RecordBytes bytes = Store(stored);

    WatchConfiguration read;
    Load(bytes, read);
    auto* held = DYNAMIC_DOWNCAST(WatchPoint, &read.GetTemplate());
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->m_dTolerance, 0.25);
    EXPECT_EQ(held->m_nCoordinateMode, WatchItem::spherical);
    EXPECT_TRUE(held->m_tolerance == zooming.m_tolerance);
}

TEST(WatchConfigurationRecord, UnknownKindIsAnArchiveError)
{
    WatchConfiguration stored;
    stored.m_nKind = 120;
    RecordBytes bytes = Store(stored);
    WatchConfiguration read;
    EXPECT_THROW(LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
}

} // namespace
