// Dimension tolerances: texts, limits, changes of kind, scaling, records and what reaches the
// engine's dimension tolerance in the engine's units.
#include "document/CTDoc.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTSymbolFont.h"
#include "gdtengine/tolerances/SizeTolerances.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The job whose units and decimals the dimension uses; unit byte 2 millimetres, 4 inches.
struct CurrentJob {
    // The units and decimals are set before the document becomes the current one, so code that
    // reads the current job sees them complete. The document lives inside this object, so the
    // current pointer stays valid for the object's scope.
    explicit CurrentJob(BYTE units, int decimals = 3)
    {
        doc.m_nUnits = units;
        doc.m_nDecimalPlaces = decimals;
        SetCurrentDoc(&doc);
    }
    // The destructor body runs before the member document is destroyed, so the current pointer is
    // cleared while its target still exists. It is set to null and not to an earlier document, so
    // two of these in nested scopes would leave the outer one without its job.
    ~CurrentJob() { SetCurrentDoc(nullptr); }
    CTDoc doc;
};

// The quantity has to be set along with the values: scaling and the transfer to the engine both
// depend on it. The bounds are absolute sizes, stored as given, with no check of their order.
GDTDimensionLimit Limit(double lower, double upper)
{
    GDTDimensionLimit limit;
    limit.SetQuantity(GDTDimension::Length);
    limit.m_minValue = lower;
    limit.m_maxValue = upper;
    return limit;
}

GDTDimensionPlusMinus PlusMinus(double nominal, double high, double low)
{
    GDTDimensionPlusMinus plusMinus;
    plusMinus.SetQuantity(GDTDimension::Length);
    plusMinus.m_nominalValue = nominal;
    plusMinus.m_highVariance = high;
    plusMinus.m_lowVariance = low;
    return plusMinus;
}

GDTDimensionExact Exact(double value)
{
    GDTDimensionExact exact;
    exact.SetQuantity(GDTDimension::Length);
    exact.m_nominalValue = value;
    return exact;
}

// The order of the members matters, since the case table fills them by position: nominal, upper,
// lower.
struct Texts {
    CString nominal, upper, lower;
};
Texts AnnotationTexts(const GDTDimension& dimension)
{
    Texts texts;
    dimension.GetAnnotationTexts(texts.nominal, texts.upper, texts.lower);
    return texts;
}

} // namespace

TEST(Dimension, KindsAndTheirTexts)
{
    // The job asks for three decimals, which shape the annotation texts only; GetText writes six
    // decimals here all the same.
    CurrentJob job(2);
    const CString plusMinusSign = GDTSymbolChar(0xB1);
    struct Case {
        const GDTDimension* dimension;
        const char* text;
        Texts annotation;
    };
    const GDTDimensionLimit limit = Limit(9.9, 10.1);
    // These four choose between the plus/minus forms. Opposite variances of equal size merge into
    // one text, 5.000 with the sign and 0.020; unequal ones go to the upper and lower texts; two
    // zeros leave the nominal alone. With both below zero the upper text is "-0.010", so a plus is
    // written for a positive variance and not for the upper place as such.
    const GDTDimensionPlusMinus equal = PlusMinus(5, 0.02, -0.02), unequal = PlusMinus(5, 0.02, -0.01),
                                bothZero = PlusMinus(5, 0, 0), bothBelow = PlusMinus(5, -0.01, -0.03);
    const GDTDimensionExact exact = Exact(10);
    const GDTDimension plain;
    // A limit has no nominal text, and the two forms order it differently: GetText puts the lower
    // bound first, while the annotation has 10.100 as its upper and 9.900 as its lower text.
    const Case cases[] = {
        {&limit, "9.900000 - 10.100000", {"", "10.100", "9.900"}},
        {&equal, "5.000000 +0.020000 -0.020000", {"5.000" + plusMinusSign + "0.020", "", ""}},
        {&unequal, "5.000000 +0.020000 -0.010000", {"5.000", "+0.020", "-0.010"}},
        {&bothZero, "5.000000 0.000000 0.000000", {"5.000", "", ""}},
        {&bothBelow, "5.000000 -0.010000 -0.030000", {"5.000", "-0.010", "-0.030"}},
        {&exact, "10.000000", {"10.000", "", ""}},
        {&plain, "", {"", "", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.dimension->GetText(), CString(c.text));
        const Texts texts = AnnotationTexts(*c.dimension);
        EXPECT_EQ(texts.nominal, c.annotation.nominal) << c.text;
        EXPECT_EQ(texts.upper, c.annotation.upper) << c.text;
        EXPECT_EQ(texts.lower, c.annotation.lower) << c.text;
    }
    // Default-constructed objects are asked here, so the kind is shown to come from the class and
    // not from values set by the helpers.
    EXPECT_EQ(GDTDimensionLimit().GetToleranceType(), GDTDimension::Limit);
    EXPECT_EQ(GDTDimensionPlusMinus().GetToleranceType(), GDTDimension::PlusMinus);
    EXPECT_EQ(GDTDimensionExact().GetToleranceType(), GDTDimension::Exact);
    EXPECT_EQ(plain.GetToleranceType(), GDTDimension::None);
    EXPECT_EQ(plain.GetQuantity(), GDTDimension::NoQuantity);
}

TEST(Dimension, BoundsAreInclusive)
{
    // The limit covers 9.9 to 10.1, the plus/minus 10 - 0.2 = 9.8 to 10 + 0.1 = 10.1. The value
    // 9.8 therefore separates the two, 9.79 and 10.10001 fall just outside both, and the exact
    // dimension accepts 10.0 alone.
    const GDTDimensionLimit limit = Limit(9.9, 10.1);
    const GDTDimensionPlusMinus plusMinus = PlusMinus(10, 0.1, -0.2);
    const GDTDimensionExact exact = Exact(10);
    struct Case {
        double value;
        BOOL limit, plusMinus, exact;
    } cases[] = {
        {9.9, true, true, false}, {10.1, true, true, false}, {9.8, false, true, false},
        {9.79, false, false, false}, {10.10001, false, false, false}, {10.0, true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(limit.IsWithin(c.value), c.limit) << c.value;
        EXPECT_EQ(plusMinus.IsWithin(c.value), c.plusMinus) << c.value;
        EXPECT_EQ(exact.IsWithin(c.value), c.exact) << c.value;
    }
    // A dimension without a kind has no range, so even zero, the value an unset bound might seem
    // to match, is refused.
    EXPECT_FALSE(GDTDimension().IsWithin(0.0));
}

// Without a job the numbers keep six decimals rather than reaching for a document that is not there.
TEST(Dimension, TextsWithoutAJob)
{
    // The current document is shared by the whole test program, so it is cleared here explicitly
    // and the result does not hang on which test ran before.
    SetCurrentDoc(nullptr);
    const Texts limit = AnnotationTexts(Limit(9.9, 10.1));
    EXPECT_EQ(limit.upper, CString("10.100000"));
    EXPECT_EQ(limit.lower, CString("9.900000"));
    EXPECT_EQ(AnnotationTexts(Exact(10)).nominal, CString("10.000000"));
}

TEST(Dimension, ChangingTheKindCarriesTheValuesOver)
{
    // A limit of 9.9 to 10.1 as plus/minus and back.
    GDTDimensionPlusMinus plusMinus;
    // The lower limit becomes the nominal, not the middle of the range: nominal 9.9, high variance
    // 10.1 - 9.9 = 0.2, low variance 0. The subtraction rounds, hence the comparison with a small
    // margin.
    plusMinus.CopyValuesFrom(Limit(9.9, 10.1));
    EXPECT_DOUBLE_EQ(plusMinus.m_nominalValue, 9.9);
    EXPECT_NEAR(plusMinus.m_highVariance, 0.2, 1e-12);
    EXPECT_EQ(plusMinus.m_lowVariance, 0.0);
    GDTDimensionLimit limit;
    // The angle quantity is set before several copies so that the last lines of the test can show
    // that none of them replaced it.
    limit.SetQuantity(GDTDimension::AngleQuantity);
    // The way back adds the variances to the nominal: 9.9 + 0 and 9.9 + 0.2 give the first limits
    // again.
    limit.CopyValuesFrom(plusMinus);
    EXPECT_DOUBLE_EQ(limit.m_minValue, 9.9);
    EXPECT_DOUBLE_EQ(limit.m_maxValue, 10.1);

    GDTDimensionExact exact;
    // An exact dimension has room for one value, so the variances of 0.1 are lost here and the
    // upper limit of 10.1 is lost in the next copy.
    exact.CopyValuesFrom(PlusMinus(5, 0.1, -0.1));
    EXPECT_EQ(exact.m_nominalValue, 5.0) << "keeps the nominal";
    exact.CopyValuesFrom(Limit(9.9, 10.1));
    EXPECT_EQ(exact.m_nominalValue, 9.9) << "takes the lower limit";
    limit.CopyValuesFrom(Exact(7));
    EXPECT_EQ(limit.m_minValue, 7.0);
    EXPECT_EQ(limit.m_maxValue, 7.0);
    // The zeros must be written and not just left: this object still holds the high variance of
    // 0.2 from the first copy.
    plusMinus.CopyValuesFrom(Exact(7));
    EXPECT_EQ(plusMinus.m_nominalValue, 7.0);
    EXPECT_EQ(plusMinus.m_highVariance, 0.0);
    EXPECT_EQ(plusMinus.m_lowVariance, 0.0);

    // A plain dimension on either side copies nothing; type and quantity are never touched.
    limit.CopyValuesFrom(GDTDimension());
    // The 7 is left over from the copy of the exact dimension, which shows that the plain source
    // did not reset the limits to zero.
    EXPECT_EQ(limit.m_minValue, 7.0);
    GDTDimension plain;
    plain.CopyValuesFrom(limit);
    EXPECT_EQ(plain.GetToleranceType(), GDTDimension::None);
    EXPECT_EQ(limit.GetToleranceType(), GDTDimension::Limit);
    EXPECT_EQ(limit.GetQuantity(), GDTDimension::AngleQuantity);
}

TEST(Dimension, OnlyLengthsScale)
{
    GDTDimensionPlusMinus length = PlusMinus(10, 0.1, -0.2);
    // The variances scale with the nominal and keep their sign: 10, 0.1 and -0.2 times 25.4 give
    // 254, 2.54 and -5.08.
    length.ScaleLengths(25.4);
    EXPECT_DOUBLE_EQ(length.m_nominalValue, 254);
    EXPECT_DOUBLE_EQ(length.m_highVariance, 2.54);
    EXPECT_DOUBLE_EQ(length.m_lowVariance, -5.08);
    GDTDimensionLimit angle = Limit(30, 31);
    // The helper made this a length, so the quantity is replaced before scaling; as a length, 30
    // would become 762.
    angle.SetQuantity(GDTDimension::AngleQuantity);
    angle.ScaleLengths(25.4);
    EXPECT_EQ(angle.m_minValue, 30.0);
    EXPECT_EQ(angle.m_maxValue, 31.0);
    GDTDimensionExact exact = Exact(2);
    exact.ScaleLengths(0.5);
    EXPECT_EQ(exact.m_nominalValue, 1.0);
}

TEST(DimensionRecord, KindsRoundTripAndOlderVersions)
{
    GDTDimensionPlusMinus plusMinus = PlusMinus(10, 0.1, -0.2);
    const RecordBytes bytes = Store(plusMinus);
    // The bytes are the version 2, the kind 2 for plus/minus, the quantity 1 for a length, then a
    // zero byte that belongs to the derived kind, followed by nominal, high and low variance.
    // Stored jobs depend on this order, so the bytes are spelled out instead of being checked by a
    // round trip alone.
    EXPECT_EQ(bytes, RecordBytes(Golden().Byte(2).Byte(2).Byte(1).Byte(0).Double(10).Double(0.1).Double(-0.2).bytes()));
    GDTDimensionPlusMinus read;
    Load(bytes, read);
    EXPECT_EQ(read.m_nominalValue, 10.0);
    EXPECT_EQ(read.m_highVariance, 0.1);
    EXPECT_EQ(read.m_lowVariance, -0.2);
    EXPECT_EQ(read.GetQuantity(), GDTDimension::Length);
    // A record cut off at any point must throw, so a damaged file cannot pass for a dimension with
    // fewer values.
    EXPECT_TRUE(EveryPrefixThrows<GDTDimensionPlusMinus>(bytes));

    GDTDimension plain;
    // The plain dimension ends after version, kind and quantity; the zero byte and the values of
    // the other records are written by the derived kinds.
    EXPECT_EQ(Store(plain), RecordBytes(Golden().Byte(2).Byte(0).Byte(0).bytes()));

    // Version 1 has no quantity: a length. Version 0 has no type either: the kind's own stays.
    GDTDimensionLimit v1;
    // With the quantity missing, the third byte is already the derived kind's zero byte, so
    // reading a quantity here would shift both limits by one byte.
    Load(RecordBytes(Golden().Byte(1).Byte(1).Byte(0).Double(9.9).Double(10.1).bytes()), v1);
    EXPECT_EQ(v1.GetQuantity(), GDTDimension::Length);
    EXPECT_EQ(v1.m_maxValue, 10.1);
    GDTDimensionExact v0;
    // The second byte is the derived kind's zero byte and not a stored kind; taken as one, it
    // would turn this exact dimension into a plain one.
    Load(RecordBytes(Golden().Byte(0).Byte(0).Double(3).bytes()), v0);
    EXPECT_EQ(v0.GetToleranceType(), GDTDimension::Exact);
    EXPECT_EQ(v0.m_nominalValue, 3.0);

    // A later version reads the fields of version 2.
    GDTDimensionExact later;
    Load(RecordBytes(Golden().Byte(3).Byte(3).Byte(2).Byte(0).Double(3).bytes()), later);
    EXPECT_EQ(later.GetQuantity(), GDTDimension::AngleQuantity);
    EXPECT_EQ(later.m_nominalValue, 3.0);
}

TEST(DimensionEngine, ValuesReachTheEngineInItsUnits)
{
    CurrentJob job(4); // inches; the engine works in millimetres
    struct Case {
        const char* name;
        GDTDimension* dimension;
        // The engine counts kinds differently from the record: it has 2 for a limit, 1 for both
        // plus/minus and exact, and 0 for none, whereas the record stores a limit as 1.
        int type;
        double lower, upper; // the engine's limits, mm
    };
    GDTDimensionLimit limit = Limit(0.39, 0.41);
    GDTDimensionPlusMinus plusMinus = PlusMinus(0.4, 0.002, -0.001);
    GDTDimensionExact exact = Exact(0.4);
    // Each expected value is the inch value times 25.4. The plus/minus runs from 0.399 to 0.402
    // inches, which is 10.1346 to 10.2108 mm, and the exact 0.4 gives 10.16 mm at both ends.
    const Case cases[] = {
        {"limit", &limit, 2, 9.906, 10.414},
        {"plus/minus", &plusMinus, 1, 10.1346, 10.2108},
        {"exact", &exact, 1, 10.16, 10.16},
    };
    for (const Case& c : cases) {
        // A new tolerance per row keeps the type and limits of the row before from satisfying the
        // checks.
        GDTAnalysis::CGDTDiameter diameter;
        c.dimension->ApplyToTolerance(&diameter);
        EXPECT_EQ(diameter.GetDimensionType(), c.type) << c.name;
        double lower = 0, upper = 0;
        // Asking for the size limits brings the three kinds to the same form, absolute lower and
        // upper sizes, however the engine holds them.
        ASSERT_TRUE(GDTAnalysis::SizeToleranceOf(&diameter)->GetSizeLimits(lower, upper, false, 0)) << c.name;
        EXPECT_NEAR(lower, c.lower, 1e-9) << c.name;
        EXPECT_NEAR(upper, c.upper, 1e-9) << c.name;
    }

    // An angle passes through the angle conversion (degrees to radians); no quantity lets nothing through.
    GDTDimensionLimit angle = Limit(30, 45);
    // The job is still in inches, so the expected values also show that the factor 25.4 is not
    // applied to an angle: 30 degrees arrive as pi/6 and 45 as pi/4.
    angle.SetQuantity(GDTDimension::AngleQuantity);
    GDTAnalysis::CGDTDiameter angular;
    angle.ApplyToTolerance(&angular);
    EXPECT_NEAR(angular.GetLowerLimit(), M_PI / 6, 1e-12);
    EXPECT_NEAR(angular.GetUpperLimit(), M_PI / 4, 1e-12);
    GDTDimensionLimit unknown = Limit(1, 2);
    unknown.SetQuantity(GDTDimension::NoQuantity);
    GDTAnalysis::CGDTDiameter none;
    // The limits 5 and 6 are there to be recognised afterwards; with zeros, untouched limits could
    // not be told from limits that were written as zero.
    none.SetLimits(5, 6);
    unknown.ApplyToTolerance(&none);
    EXPECT_EQ(none.GetDimensionType(), 0);
    EXPECT_EQ(none.GetLowerLimit(), 5.0) << "no values are passed";
    GDTDimension().ApplyToTolerance(&none);
    EXPECT_EQ(none.GetDimensionType(), 0);
    // Nothing is compared here: the check is that a null tolerance is accepted and the call
    // returns.
    limit.ApplyToTolerance(nullptr);
}
