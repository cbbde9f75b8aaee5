// Breaking display-form text into lines, laying glyphs, best fit, and the
// interface font's coverage of the presentation forms Persian text needs.
#include <gtest/gtest.h>

#include <sstream>

#include "UITestFixture.h"
#include "engine/font/Font.h"
#include "engine/font/TextLayout.h"
#include "engine/render/TextureLibrary.h"
#include "engine/text/Bidi.h"
#include "engine/text/Digits.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITextures.h"

using namespace engine;

namespace {

// Extraction with >> skips runs of white space, so leading, trailing and doubled spaces yield no
// empty words, and an empty string yields an empty list.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Converts to UTF-8 so that a failed comparison prints readable lines instead of code point
// numbers.
std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(EncodeUtf8(l.text));
    return out;
}

// A font without faces measures every letter 0.55 em and a space 0.3 em, so
// line breaks can be worked out by hand.
struct EstimatedFont : ::testing::Test {
    // At size 10 a letter is 5.5 wide and a space 3, which is where the factors in Room come from:
    // Room(6, 1) is 33 + 3 = 36.
    Font font{{}};
    // Width (size 10) that holds exactly `letters` letters and `spaces` spaces.
    static float Room(int letters, int spaces) { return letters * 5.5f + spaces * 3.0f; }
};

TEST_F(EstimatedFont, RightToLeftParagraphKeepsReadingOrderAcrossLines) {
    // Reading order: "yek do se chahar" (one two three four).
    const std::string logical = "یک دو سه چهار";
    // The display form holds the letters in drawing order, left to right, so the word read first
    // stands at the end of the string. Breaking it from the front would put the last words on the
    // first line.
    const std::string display = ToDisplayForm(logical);
    // Were the two forms equal, the order checks below would prove nothing, so the test stops
    // here.
    ASSERT_NE(display, logical);
    // Room for six letters and a space: "یک دو" fits, and so does "سه چهار", but not three words.
    auto lines = BreakLines(font, DecodeUtf8(display), 10, Room(6, 1));
    ASSERT_EQ(lines.size(), 2u);
    // Each line is compared with its own words converted separately. The first two words have four
    // letters and a space, 25 wide; a third would make 6 letters and 2 spaces, 39, over the 36
    // allowed.
    EXPECT_EQ(EncodeUtf8(lines[0].text), ToDisplayForm("یک دو"));
    EXPECT_EQ(EncodeUtf8(lines[1].text), ToDisplayForm("سه چهار"));
    EXPECT_TRUE(lines[0].rightToLeft);
    EXPECT_NEAR(lines[0].width, Room(4, 1), 1e-3f);
    EXPECT_NEAR(lines[1].width, Room(6, 1), 1e-3f);
}

TEST_F(EstimatedFont, LeftToRightParagraphFillsFromTheLeft) {
    // Room(7, 1) is 41.5. "one two" takes 36 and fits, while "three four" would take 9 * 5.5 + 3 =
    // 52.5 and is split.
    auto lines = BreakLines(font, U"one two three four", 10, Room(7, 1));
    EXPECT_EQ(LineTexts(lines), (std::vector<std::string>{"one two", "three", "four"}));
    EXPECT_FALSE(lines[0].rightToLeft);
}

struct BreakCase {
    const char* what;
    std::u32string text;
    float width;
    std::vector<std::string> lines;
};

TEST_F(EstimatedFont, BreakCases) {
    // A width of 0 turns wrapping off, so only new lines break. Room(3, 1) is 19.5: "ab" takes 11,
    // "abcdefgh" takes 44 and still stays whole on a line of its own, and "ab   cd" takes 31, so
    // it breaks and loses its three spaces.
    const std::vector<BreakCase> cases = {
        {"no wrapping keeps every space", U"  a  b ", 0, {"  a  b "}},
        {"a word wider than the line stands alone", U"ab abcdefgh cd", Room(3, 1), {"ab", "abcdefgh", "cd"}},
        {"paragraphs break at new lines", U"ab\ncd ef", 0, {"ab", "cd ef"}},
        {"an empty paragraph is an empty line", U"ab\n\ncd", 100, {"ab", "", "cd"}},
        {"spaces at a break are dropped", U"ab   cd", Room(3, 1), {"ab", "cd"}},
        {"everything fits", U"ab cd", 1000, {"ab cd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LineTexts(BreakLines(font, c.text, 10, c.width)), c.lines);
    }
}

TEST_F(EstimatedFont, RightToLeftDetection) {
    EXPECT_TRUE(IsRightToLeft(DecodeUtf8(ToDisplayForm("سلام"))));
    EXPECT_TRUE(IsRightToLeft(DecodeUtf8("سلام")));  // typed letters too
    // Digits do not settle the direction: beside Persian letters they leave the text right to
    // left, and on their own, as in the clock text below, they do not make it so.
    EXPECT_TRUE(IsRightToLeft(DecodeUtf8(ToDisplayForm("50 سکه"))));
    EXPECT_FALSE(IsRightToLeft(U"1 : 05"));
}

// ------------------------------------------------------------ with the font

struct InterfaceFont : ::testing::Test {
    // A skip in SetUp keeps the test body from running, so the tests on this fixture can use the
    // interface font without checking for faces themselves.
    void SetUp() override {
        if (!Font::Interface().hasFaces()) GTEST_SKIP() << "no font installed that fontconfig can find";
    }
};

TEST_F(InterfaceFont, CoversEveryFormPersianLettersTakeAndTheDigits) {
    const std::string letters = "ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیءآئ";
    std::u32string forms;
    for (char32_t l : DecodeUtf8(letters)) {
        // Beh joins on both sides, so placing it after, around and before a letter brings out the
        // initial, middle and final shapes. Letters that do not join forwards simply yield some
        // shapes twice.
        std::string s = EncodeUtf8(std::u32string(1, l));
        // Alone, first, in the middle and last in a word.
        for (std::string w : {s, s + "ب", "ب" + s + "ب", "ب" + s}) forms += DecodeUtf8(ToDisplayForm(w));
    }
    // Lam followed by alef becomes one ligature with its own code points, alone and joined to a
    // letter before it, which the loop above never produces.
    forms += DecodeUtf8(ToDisplayForm("لا بلا")) + U"0123456789+-:.!%()";
    Font& f = Font::Interface();
    for (char32_t c : forms) {
        if (c == U' ') continue;
        EXPECT_TRUE(f.Covers(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
        // Presentation forms start at U+FB50. Only these must also have a width above zero; digits
        // and signs just need to be covered.
        if (c >= 0xFB50) {
            EXPECT_GT(f.Advance(c, 10), 0) << "U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
}

TEST_F(InterfaceFont, LeadingFaceIsOneThatDrawsPresentationForms) {
    auto faces = Font::Interface().faces();
    ASSERT_FALSE(faces.empty());
    const auto& preferred = PreferredArabicFamilies();
    EXPECT_NE(std::find(preferred.begin(), preferred.end(), faces[0].family), preferred.end())
        << faces[0].family;
    EXPECT_EQ(Font::Interface().FaceFor(0xFEE3), 0);  // meem, initial form
}

TEST_F(InterfaceFont, WrappedMessageReadsInOrderLineAfterLine) {
    const std::string logical = "یک ویدیو تماشا کن و 50 سکه رایگان بگیر.";
    const std::string display = ToDisplayForm(logical);
    std::vector<std::string> want;
    // Letters do not join across spaces, so a word converted alone has the same shapes as inside
    // the sentence, and this list is the reading order to expect.
    for (const std::string& w : Words(logical)) want.push_back(ToDisplayForm(w));
    auto lines = BreakLines(Font::Interface(), DecodeUtf8(display), 34, 260);
    // With fewer lines the order from line to line would hardly be tested.
    ASSERT_GE(lines.size(), 3u);
    std::vector<std::string> got;
    for (const auto& line : lines) {
        EXPECT_LE(line.width, 260.01f);
        auto ws = Words(EncodeUtf8(line.text));
        got.insert(got.end(), ws.rbegin(), ws.rend());  // a line reads from its right end
    }
    EXPECT_EQ(got, want);
}

TEST_F(InterfaceFont, GlyphsAreLaidLeftToRightAndAlignedInTheRectangle) {
    World world;
    GameObject* obj = world.CreateGameObject("T");
    auto* t = obj->AddComponent<Text>();
    t->text = ToDisplayForm("سکه کافی نداری");
    t->fontSize = 40;
    t->alignment = TextAnchor::MiddleRight;
    std::vector<LocalQuad> quads;
    const Rect rect{-300, -50, 600, 100};
    t->Populate(rect, 1, quads);
    ASSERT_GE(quads.size(), 10u);
    float prevLeft = -1e9f, right = -1e9f;
    for (const LocalQuad& q : quads) {
        // Neighbouring glyphs may overlap a little, so a left edge may fall up to 2 units behind
        // the one before it.
        EXPECT_GE(q.corners[0].x, prevLeft - 2) << "glyphs go left to right";
        prevLeft = q.corners[0].x;
        right = std::max(right, q.corners[1].x);
        // These two checks ask only that a glyph overlaps the rectangle vertically, not that it
        // stays inside.
        EXPECT_GT(q.corners[2].y, rect.y);
        EXPECT_LT(q.corners[0].y, rect.y + rect.height);
        EXPECT_FALSE(q.texture.empty());
    }
    // The rectangle ends at -300 + 600 = 300. The slack of 6 leaves room for the blank margin
    // beside the last glyph.
    EXPECT_NEAR(right, rect.x + rect.width, 6) << "right-aligned";
}

TEST_F(InterfaceFont, BestFitShrinksALongTextIntoItsRectangle) {
    World world;
    auto* t = world.CreateGameObject("T")->AddComponent<Text>();
    // clang-format would split these Persian literals again on every run.
    // clang-format off
    t->text = ToDisplayForm("از بازی لذت می‌بری؟ با امتیاز دادن به ما کمک کن! یک ویدیو تماشا کن و یک بار چرخ شانس را بچرخان.");
    // clang-format on
    t->fontSize = 40;
    t->bestFit = true;
    t->minSize = 10;
    t->maxSize = 40;
    const Rect rect{0, 0, 400, 120};
    Text::Layout l = t->LayOut(rect);
    EXPECT_LT(l.size, 40);
    EXPECT_GE(l.size, 10);
    EXPECT_LE(l.height, rect.height);
    for (const auto& line : l.lines) EXPECT_LE(line.width, rect.width + 1e-3f);
    // The same text at its fixed size of 40 must overflow, which proves that the rectangle really
    // forced the smaller size above.
    t->bestFit = false;
    EXPECT_GT(t->LayOut(rect).height, rect.height);
}

TEST_F(InterfaceFont, AtlasTexturesFollowTheirPagesAsNewGlyphsComeOneRegionAtATime) {
    Font& f = Font::Interface();
    // The first call brings the textures up to date, so the second has only the newly drawn glyphs
    // to carry over.
    PublishFontTextures(f);
    // Glyphs at a size nothing else asks for, so that they are new to the atlas.
    for (char32_t c : DecodeUtf8("Zq7#")) f.Picture(c, 91.5f);
    PublishFontTextures(f);
    const auto& pages = f.atlas().pages();
    ASSERT_FALSE(pages.empty());
    for (size_t i = 0; i < pages.size(); ++i) {
        auto tex = TextureLibrary::Get(FontPageTextureName(f, static_cast<int>(i)));
        ASSERT_TRUE(tex);
        EXPECT_TRUE(tex->pixels() == pages[i].rgba) << "page " << i;
    }
    // Four new glyphs, each written as a region of its own, leave at least four entries in the
    // page's list.
    EXPECT_GE(pages.back().writes.size(), 4u);
}

}  // namespace

TEST_F(InterfaceFont, AFontWithoutFacesIsNotUsableAndSaysWhatIsMissing) {
    std::string missing;
    EXPECT_TRUE(engine::Font::Interface().CoversInterfaceText(missing)) << missing;
    // With no faces nothing is covered, so the report must name the code points looked for, among
    // them the two checked here.
    engine::Font none({});
    EXPECT_FALSE(none.CoversInterfaceText(missing));
    EXPECT_NE(missing.find("U+FEFB"), std::string::npos) << missing;  // lam-alef
    EXPECT_NE(missing.find("U+06F5"), std::string::npos) << missing;  // Persian five
}

// A combining mark sits on its own letter: the hamza above of "سکهٔ" over
// the heh (the left-most letter as drawn), not beside it over the keheh,
// where it would read like "سگه".
TEST_F(InterfaceFont, ACombiningMarkSitsOverItsOwnLetter) {
    for (const char* word : {"سکهٔ", "جعبهٔ", "جایزهٔ"}) {
        SCOPED_TRACE(word);
        World world;
        GameObject* obj = world.CreateGameObject("T");
        auto* t = obj->AddComponent<Text>();
        t->text = ToDisplayForm(word);
        t->fontSize = 64;
        t->alignment = TextAnchor::MiddleLeft;
        std::vector<LocalQuad> quads;
        t->Populate({0, -100, 600, 200}, 1, quads);
        ASSERT_GE(quads.size(), 4u);
        auto width = [](const LocalQuad& q) { return q.corners[1].x - q.corners[0].x; };
        auto area = [&](const LocalQuad& q) { return width(q) * (q.corners[2].y - q.corners[0].y); };
        // The mark is the smallest picture; the heh, the left-most letter.
        size_t mark = 0;
        for (size_t i = 1; i < quads.size(); ++i)
            if (area(quads[i]) < area(quads[mark])) mark = i;
        const LocalQuad* heh = nullptr;
        for (size_t i = 0; i < quads.size(); ++i)
            if (i != mark && (!heh || quads[i].corners[0].x < heh->corners[0].x)) heh = &quads[i];
        ASSERT_NE(heh, nullptr);
        const float markMiddle = (quads[mark].corners[0].x + quads[mark].corners[1].x) / 2;
        EXPECT_GE(markMiddle, heh->corners[0].x);
        EXPECT_LE(markMiddle, heh->corners[1].x) << "the mark stands beside its letter";
        EXPECT_GT(quads[mark].corners[2].y, heh->corners[2].y - 0.3f * t->fontSize) << "and above it";
    }
}

// Kerning and mark placement change the measures: what is measured is what
// is drawn, so a right-aligned line ends at the right edge.
TEST_F(InterfaceFont, MeasuredWidthIsTheShapedWidthThatIsDrawn) {
    Font& f = Font::Interface();
    const std::u32string line = DecodeUtf8(ToDisplayForm("جایزهٔ روزانه"));
    float sum = 0;
    for (const ShapedGlyph& g : f.Shape(line)) sum += g.advance * 40;
    EXPECT_FLOAT_EQ(MeasureLine(f, line, 40), sum);
    EXPECT_GT(sum, 0);
}

TEST(PersianDigits, APointBetweenDigitsIsThePersianDecimalSeparatorAndAScoreZeroIsARing) {
    engine::Text t;
    t.text = "0.20";
    EXPECT_EQ(engine::EncodeUtf8(t.Glyphs()), "۰٫۲۰");
    t.text = "v. 2. 3.5!";
    EXPECT_EQ(engine::EncodeUtf8(t.Glyphs()), "v. ۲. ۳٫۵!") << "only a point between two digits";
    t.text = "10";
    t.zeroAsRing = true;
    EXPECT_EQ(t.Glyphs(), U"\u06F1\u25CB");
    EXPECT_TRUE(Font::Interface().hasFaces() ? Font::Interface().Covers(Text::kZeroRing) : true);
    EXPECT_TRUE(Font::Interface().hasFaces() ? Font::Interface().Covers(Text::kPersianDecimalSeparator)
                                             : true);
}

TEST(PersianDigits, TextsDrawEveryAsciiDigitInPersianAndKeepWhatWasSet) {
    EXPECT_EQ(engine::PersianDigits("+20"), "+۲۰");
    EXPECT_EQ(engine::PersianDigits("ﺳﮑﻪ 1234567890 x"), "ﺳﮑﻪ ۱۲۳۴۵۶۷۸۹۰ x");
    EXPECT_EQ(engine::PersianDigits(""), "");
    engine::Text t;
    t.text = "+20";  // the end card's coins, beside "۵۰ سکه رایگان"
    // Digits are swapped when the glyphs are asked for, not when the text is set, so game code can
    // still read back the string it stored.
    EXPECT_EQ(t.Glyphs(), U"+\u06F2\u06F0");
    EXPECT_EQ(t.text, "+20");
    t.text = "1 : 05";
    EXPECT_EQ(engine::EncodeUtf8(t.Glyphs()), "۱ : ۰۵");
    t.persianDigits = false;
    EXPECT_EQ(t.Glyphs(), U"1 : 05");
}
