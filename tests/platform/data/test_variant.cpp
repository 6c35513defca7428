// The variant conversions the system's routines rely on: text in the process-wide format, the
// strict Boolean conversion, and the database values of binds.
#include "platform/data/Variant.h"
#include "platform/db/Value.h"

#include <gtest/gtest.h>

using namespace zelta::data;

TEST(Variant, TextIsDelphiLike)
{
    EXPECT_EQ(Variant(1.0).toText(), QStringLiteral("1"));
    EXPECT_EQ(Variant(1.5).toText(), QStringLiteral("1,5"));
    EXPECT_EQ(Variant(42).toText(), QStringLiteral("42"));
    EXPECT_EQ(Variant(QDateTime(QDate(2024, 1, 31), QTime(0, 0))).toText(), QStringLiteral("31/01/2024"));
    EXPECT_EQ(Variant(true).toText(), QStringLiteral("True"));
    EXPECT_EQ(Variant::null().toText(), QString());
    // 1.0 and 1 have the same text: a record changed from one to the other is unchanged.
    EXPECT_EQ(Variant(1.0).toText(), Variant(1).toText());
}

TEST(Variant, BooleanConversionIsStrict)
{
    EXPECT_TRUE(Variant(2).toBool());
    EXPECT_TRUE(Variant(-0.5).toBool());
    EXPECT_FALSE(Variant(0).toBool());
    EXPECT_TRUE(Variant("true").toBool());
    EXPECT_FALSE(Variant("False").toBool());
    EXPECT_FALSE(Variant().toBool()); // Empty
    EXPECT_THROW(Variant::null().toBool(), ConversionError);
    EXPECT_THROW(Variant("yes").toBool(), ConversionError);
    EXPECT_TRUE(Variant("1").toBool()); // numeric text converts as its number
    EXPECT_FALSE(Variant(" 0 ").toBool());
    EXPECT_TRUE(Variant("-2,5").toBool());
    EXPECT_THROW(Variant("1x").toBool(), ConversionError);
}

TEST(Variant, NumbersFromTextAndNull)
{
    EXPECT_DOUBLE_EQ(Variant("2,5").toDouble(), 2.5);
    EXPECT_EQ(Variant("2,5").toInt64(), 2); // rounds half to even
    EXPECT_EQ(Variant(3.5).toInt64(), 4);
    EXPECT_THROW(Variant::null().toDouble(), ConversionError);
    EXPECT_THROW(Variant("abc").toDouble(), ConversionError);
    EXPECT_DOUBLE_EQ(Variant().toDouble(), 0); // Empty
}

TEST(Variant, TagsOfTypedValues)
{
    EXPECT_EQ(Variant(1).type(), VariantType::Int32);
    EXPECT_EQ(Variant(qint64(1)).type(), VariantType::Int64);
    EXPECT_EQ(Variant(QStringLiteral("a")).type(), VariantType::UString);
    EXPECT_EQ(Variant::text(VariantType::OleStr, QStringLiteral("a")).type(), VariantType::OleStr);
    EXPECT_EQ(Variant::integer(VariantType::UInt8, 7).type(), VariantType::UInt8);
    EXPECT_EQ(Variant::real(VariantType::Currency, 1.25).toDouble(), 1.25);
    EXPECT_EQ(Variant::bytes("ab").type(), VariantType::Array);
    Variant target(5);
    EXPECT_EQ(Variant::byRef(&target).toInt64(), 5);
    EXPECT_TRUE(Variant(1) == Variant(1.0));
    EXPECT_FALSE(Variant(1) == Variant("1"));
}

TEST(Variant, DatabaseValues)
{
    using zelta::db::Value;
    EXPECT_TRUE(Variant(QString()).toValue().isNull()); // the empty string is null
    EXPECT_TRUE(Variant().toValue().isNull());
    EXPECT_EQ(Variant(true).toValue(), Value(qint64(1)));
    EXPECT_EQ(Variant(2.5).toValue(), Value(2.5));
    EXPECT_EQ(Variant::bytes("ab").toValue(), Value(QByteArray("ab")));
    EXPECT_EQ(Variant::fromValue(Value(qint64(3))).type(), VariantType::Int64);
    EXPECT_TRUE(Variant::fromValue(Value()).isNull());
}
