/*
 * Compares converted text with expected strings in two areas: turning logical-order text into the
 * form drawn on screen, and decoding UTF-8. The display tests run whole strings through
 * ToDisplayForm, first right-to-left text, then text that must come back untouched, then several
 * lines at once. The UTF-8 test checks that the decoder and FirstInvalidUtf8 agree on which byte
 * strings are broken.
 */
#include <gtest/gtest.h>

#include "engine/text/Bidi.h"
#include "engine/text/Utf8.h"

using engine::ToDisplayForm;

namespace {

struct DisplayCase {
    const char* what;
    std::string logical;
    std::string display;
};

// The expected display forms are written out as code points so that an editor
// that reorders right-to-left text cannot change them unseen.
std::string U(std::u32string s) { return engine::EncodeUtf8(s); }

}  // namespace

TEST(BidiDisplayForm, PersianTextIsShapedAndReversed) {
    const DisplayCase cases[] = {
        {"minute", "دقیقه", U(U"\uFEEA\uFED8\uFBFF\uFED7\uFEA9")},
        {"unlimited", "نامحدود", U(U"\uFEA9\uFEED\uFEAA\uFEA4\uFEE3\uFE8E\uFEE7")},
        {"watch video", "تماشای ویدئو",
         U(U"\uFEEE\uFE8B\uFEAA\uFBFE\uFEED \uFBFC\uFE8E\uFEB7\uFE8E\uFEE4\uFE97")},
        {"trailing space ends at the left", "دقیقه ", U(U" \uFEEA\uFED8\uFBFF\uFED7\uFEA9")},
        {"Latin digits keep their order, at the left", "50 سکه", U(U"\uFEEA\uFB91\uFEB3 50")},
        {"number after a word", "گل 12", U(U"12 \uFEDE\uFB94")},
        {"Latin word inside Persian", "توپ Ball1", U(U"Ball1 \uFB56\uFEEE\uFE97")},
        {"brackets are mirrored", "(گل)", U(U"(\uFEDE\uFB94)")},
        {"lam-alef ligature leaves no filler behind", "لا", U(U"\uFEFB")},
        {"zero-width non-joiner breaks the join and is dropped", "می‌خواهی",
         U(U"\uFBFD\uFEEB\uFE8D\uFEEE\uFEA7\uFBFD\uFEE3")},
    };
    for (const auto& c : cases) EXPECT_EQ(ToDisplayForm(c.logical), c.display) << c.what;
}

TEST(BidiDisplayForm, TextWithoutRightToLeftLettersIsUnchanged) {
    for (std::string s : {"", "Hello!", "3 : 2", "(ok) x=1", "caf\xC3\xA9!", "12\n34"})
        EXPECT_EQ(ToDisplayForm(s), s) << s;
}

TEST(BidiDisplayForm, EachLineIsItsOwnParagraph) {
    const std::string one = ToDisplayForm("دقیقه");
    const std::string two = ToDisplayForm("نامحدود");
    // The expectation is built from lines converted singly, so a conversion that reversed the
    // whole string would put the second line first and fail.
    EXPECT_EQ(ToDisplayForm("دقیقه\nنامحدود"), one + "\n" + two);
    EXPECT_EQ(ToDisplayForm("دقیقه\nScore 3\n"), one + "\nScore 3\n");
}

TEST(BidiDisplayForm, PresentationFormsAreRecognised) {
    // Plain Persian letters are not presentation forms; only the shaped output of ToDisplayForm
    // contains them.
    EXPECT_FALSE(engine::HasPresentationForms("دقیقه"));
    EXPECT_FALSE(engine::HasPresentationForms("Ball1"));
    EXPECT_TRUE(engine::HasPresentationForms(ToDisplayForm("دقیقه")));
}

TEST(Utf8, RoundTripsAndReplacesBrokenSequences) {
    // The four characters take 1, 2, 2 and 4 bytes in UTF-8.
    const std::u32string text = U"a\u00E9\u06CC\U0001F600";
    EXPECT_EQ(engine::DecodeUtf8(engine::EncodeUtf8(text)), text);
    struct Case {
        // The last literal below is split in two because a hex escape takes in every hex digit
        // after it, so the letter a would become part of the escape.
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        // A sequence cut short is one character; bytes that start none are one each.
        {"\xC3", U"\uFFFD"},                                // truncated at the end
        {"\xC3x", U"\uFFFDx"},                              // truncated before an ASCII letter
        {"\xF0\x9F\x98x", U"\uFFFDx"},                      // three bytes of four
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong form of '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xFF"
         "a",
         U"\uFFFDa"},  // never a lead byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.expected) << c.bytes;
        EXPECT_NE(engine::FirstInvalidUtf8(c.bytes), std::string::npos) << c.bytes;
    }
    EXPECT_EQ(engine::FirstInvalidUtf8(engine::EncodeUtf8(text)), std::string::npos);
    // The result is the offset where the broken sequence starts, 2, not the end of the string at 4
    // where the missing byte would be.
    EXPECT_EQ(engine::FirstInvalidUtf8("ab\xE2\x82"), 2u);
}
