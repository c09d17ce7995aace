// Typed texts as the value boxes store them, and texts from UTF-16 as the
// desktop's text boxes hand them over.

#include <gtest/gtest.h>

#include <string>

#include "model/DrawingParams.h"
#include "model/TypedText.h"
#include "model/TypedValues.h"

namespace rastrel {
namespace {

// Checks how typed text enters the drawing parameters and comes back out. TextFromUtf16 turns
// UTF-16 units into UTF-8, with '?' for a surrogate that has no partner. StoreTyped then puts a
// text into one field of DrawingParams and reports through used and need whether it can be drawn
// with, and TypedText reads the field back. Coordinates kept as text hold whatever was typed,
// while number fields keep their last good value when a text is refused.
TEST(TypedText, TurnsUtf16IntoUtf8AsQtDoes) {
    struct Row {
        std::u16string units;
        std::string utf8;
    };
    // The last row gives its length, 3, because a std::string built from a plain literal would end
    // at the zero and hide a result cut short there.
    const Row rows[] = {
        {u"12.5", "12.5"},
        {u"\u00e9", "\xc3\xa9"},
        {u"\u20ac", "\xe2\x82\xac"},
        {{0xD83D, 0xDE00}, "\xf0\x9f\x98\x80"},  // a pair: U+1F600
        {{u'a', 0xD800, u'b'}, "a?b"},           // a lone high surrogate
        {{0xDC00, u'1'}, "?1"},                  // a lone low surrogate
        {{0xDE00, 0xD83D}, "??"},                // a pair the wrong way round
        {{0xD83D}, "?"},                         // a high surrogate at the end
        {{u'x', 0x0000, u'y'}, std::string("x\0y", 3)},
    };
    for (const Row& r : rows) EXPECT_EQ(TextFromUtf16(r.units), r.utf8) << r.utf8;
}

TEST(TypedValues, CoordinatesKeepAnyTextWholeNumbersOnlyNumbers) {
    DrawingParams p;
    InitDefaults(p);
    p.ShapeMode = choice::kLine;
    EXPECT_TRUE(StoreTyped(p, Field::X0, " 12.5 ").used);
    EXPECT_EQ(TypedText(p, Field::X0), " 12.5 ");

    const Stored x1 = StoreTyped(p, Field::X1, "abc");
    EXPECT_FALSE(x1.used);
    EXPECT_EQ(x1.need, "X1 needs a number such as 12 or -3.5 to be drawn; the text is kept as typed.");
    EXPECT_EQ(TypedText(p, Field::X1), "abc");

    EXPECT_TRUE(StoreTyped(p, Field::Y1, "12.5").used);  // half to even
    EXPECT_EQ(p.Y1, 12);
    EXPECT_TRUE(StoreTyped(p, Field::Y1, "-32768.4").used);
    EXPECT_EQ(p.Y1, -32768);
    // The tie goes to the even neighbour, which is one past the range, so the text is refused
    // after rounding. Y1 still holds -32768 from the step before, and the message quotes that
    // value; reordering these steps changes the expected text.
    const Stored y1 = StoreTyped(p, Field::Y1, "32767.5");  // rounds to 32768
    EXPECT_FALSE(y1.used);
    EXPECT_EQ(y1.need, "Y1 needs a number from -32768 to 32767 (a fraction is rounded: 12.5 gives 12). "
                       "Until then Y1 keeps its last value, -32768.");
    EXPECT_EQ(p.Y1, -32768);

    EXPECT_TRUE(StoreTyped(p, Field::Thickness, "15").used);
    const Stored wide = StoreTyped(p, Field::Thickness, "16");
    EXPECT_FALSE(wide.used);
    EXPECT_EQ(wide.need, "Width needs a number from -32768 to 15 (a fraction is rounded: 12.5 gives 12); "
                         "1 or less draws one pixel wide. Until then Width keeps its last value, 15.");
    EXPECT_EQ(p.Thickness, 15);
    EXPECT_TRUE(StoreTyped(p, Field::Radius, "1e2").used);
    EXPECT_EQ(TypedText(p, Field::Radius), "100");
}

TEST(TypedValues, TheCircleNamesItsCentre) {
    DrawingParams p;
    InitDefaults(p);  // circle mode
    EXPECT_EQ(StoreTyped(p, Field::X0, "").need,
              "The centre's X needs a number such as 12 or -3.5 to be drawn; the text is kept as typed.");
    EXPECT_EQ(StoreTyped(p, Field::Y0, "1,5").need,
              "The centre's Y needs a number such as 12 or -3.5 to be drawn; the text is kept as typed.");
    EXPECT_EQ(FieldNamed("radius"), Field::Radius);
    // Field names match by exact case.
    EXPECT_EQ(FieldNamed("Radius"), std::nullopt);
}

}  // namespace
}  // namespace rastrel
