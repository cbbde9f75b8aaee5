// Materials and textures: per-object copies must not leak into the shared
// original, and textures are found by name and made only when first needed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureLibrary.h"

namespace engine {
namespace {

// Checks who owns a colour or a picture and when it is made. The material tests edit a copy, then
// look for the change in the shared original or in another renderer using it. The library tests
// register a generator or a file under a name, fetch it and count the generator's runs; the
// library outlives a single test, so their fixture removes the names afterwards. The texture tests
// follow pixels from a file or a caller's buffer, and watch the version, which must rise with an
// edit.
TEST(RenderMaterial, CloneIsIndependentOfTheOriginal) {
    auto shared = Material::Create(ShaderKind::TransparentUnlit, {1, 0, 0, 1});
    shared->mainTexture = Texture::Create(2, 2);
    shared->SetColor("_TintColor", {1, 1, 0, 1});
    shared->SetFloat("_Glow", 0.5f);

    auto copy = shared->Clone();
    // The edits cover the main colour, a property the original has, one it lacks, and a float, so
    // sharing any of these stores between the two would show below.
    copy->color = {0, 0, 1, 1};
    copy->SetColor("_TintColor", {1, 0.46f, 0.0078f, 1});
    copy->SetColor("_Extra", {0, 1, 0, 1});
    copy->SetFloat("_Glow", 2);

    EXPECT_EQ(shared->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(shared->GetColor("_TintColor"), (Color{1, 1, 0, 1}));
    EXPECT_FALSE(shared->HasColor("_Extra"));
    EXPECT_EQ(shared->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(copy->GetColor("_TintColor"), (Color{1, 0.46f, 0.0078f, 1}));
    EXPECT_EQ(copy->shader, ShaderKind::TransparentUnlit);
    EXPECT_EQ(copy->mainTexture, shared->mainTexture) << "textures are shared assets, not copied";
}

TEST(RenderMaterial, ColorPropertyIsTheMainColourAndTintMultipliesIt) {
    Material m(ShaderKind::Lit, {0.5f, 0.5f, 0.5f, 1});
    // "_Color" is another way to reach the color field, not a separate property: writing it
    // changes m.color, and reading it gives that back.
    m.SetColor("_Color", {1, 0.5f, 0.25f, 1});
    EXPECT_EQ(m.color, (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(m.GetColor("_Color"), m.color);
    EXPECT_EQ(m.EffectiveTint(), m.color) << "no tint property: the colour alone";
    m.SetColor("_TintColor", {0.5f, 1, 1, 0.5f});
    // Multiplied channel by channel, alpha included: 1 * 0.5, 0.5 * 1, 0.25 * 1 and 1 * 0.5. These
    // values are exact in binary, so == is fine here.
    EXPECT_EQ(m.EffectiveTint(), (Color{0.5f, 0.5f, 0.25f, 0.5f}));
    // The second argument is the answer for a property that was not set.
    EXPECT_EQ(m.GetColor("_Missing", Color::white()), Color::white());
}

TEST(RenderMaterial, UniqueMaterialRecoloursOneRendererOnly) {
    World world;
    world.log.echo = false;
    auto mesh = Mesh::Create(MeshBuilder::Box({1, 1, 1}));
    auto shared = Material::Create(ShaderKind::Lit, Color::white());
    MeshRenderer* a = world.CreateGameObject("A")->AddComponent<MeshRenderer>();
    MeshRenderer* b = world.CreateGameObject("B")->AddComponent<MeshRenderer>();
    for (MeshRenderer* r : {a, b}) {
        r->mesh = mesh;
        r->SetMaterial(shared);
    }
    // The first call gives a its own copy in place of the shared material. The reference stays
    // good for later edits because further calls return the same object.
    Material& own = a->UniqueMaterial();
    own.SetColor("_TintColor", {1, 0, 0, 1});
    EXPECT_EQ(&a->UniqueMaterial(), &own) << "the copy is made once";
    EXPECT_FALSE(shared->HasColor("_TintColor"));
    EXPECT_EQ(b->material(), shared.get());
    EXPECT_NE(a->material(), shared.get());
    // A second submesh without its own material uses the last one.
    EXPECT_EQ(b->MaterialFor(3), shared.get());
}

// Keeps the process-wide library as the tests found it. The generators capture locals of the test
// body by reference, so their names must not stay registered once the test is over.
class RenderTextureLibraryTest : public ::testing::Test {
protected:
    std::vector<std::string> names;
    void TearDown() override {
        // Some tests ask for a name and never register it, so Unregister has to accept unknown
        // names.
        for (auto& n : names) TextureLibrary::Unregister(n);
    }
    // Adds a prefix that keeps test names apart from others and notes the name for TearDown. It
    // registers nothing itself.
    std::string Name(const std::string& n) {
        names.push_back("test." + n);
        return names.back();
    }
};

TEST_F(RenderTextureLibraryTest, GeneratorRunsOnceOnFirstUse) {
    int made = 0;
    std::string name = Name("lazy");
    TextureLibrary::Register(name, [&] {
        ++made;
        return Texture::Create(4, 2, {1, 0, 0, 1});
    });
    EXPECT_EQ(made, 0) << "registering must not make the texture";
    auto t = TextureLibrary::Get(name);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 4);
    // The generator sets no name; the library gives the texture the one it was registered under.
    EXPECT_EQ(t->name, name);
    EXPECT_EQ(TextureLibrary::Get(name), t);
    EXPECT_EQ(made, 1);
    // Drops the made texture but keeps the generator, so the next Get runs it again. The local t
    // still holds the first texture.
    TextureLibrary::Release(name);  // only ours: other code's textures stay made
    EXPECT_NE(TextureLibrary::Get(name), nullptr);
    EXPECT_EQ(made, 2) << "made again after a release";
}

TEST_F(RenderTextureLibraryTest, ADeferredTextureIsPaintedByItsFirstReaderOnly) {
    int made = 0;
    std::string name = Name("deferred");
    TextureLibrary::Register(name, [&] {
        ++made;
        auto t = Texture::Create(4, 2, {0, 1, 0, 1});
        t->wrap = WrapMode::Repeat;
        t->filter = FilterMode::Point;
        return t;
    });
    auto t = TextureLibrary::GetDeferred(name);
    ASSERT_TRUE(t);
    // Get also leaves the deferred texture unpainted, as the count of 0 further down shows.
    EXPECT_EQ(TextureLibrary::Get(name), t) << "one texture for the name, either way";
    size_t bytes = 1;
    int count = -1;
    TextureLibrary::MadeBytes(&count);
    // Other code may have made textures in the same library, so the test compares the count before
    // and after rather than expecting a fixed number.
    const int countBefore = count;
    EXPECT_EQ(made, 0) << "holding it, or counting the library's pixels, paints nothing";
    EXPECT_FALSE(t->made());
    // An upload asks for the version first: by then the picture, its filter and wrap are there.
    const uint64_t version = t->version();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(t->made());
    EXPECT_EQ(t->version(), version);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->wrap, WrapMode::Repeat);
    EXPECT_EQ(t->filter, FilterMode::Point);
    EXPECT_EQ(t->GetPixel(3, 1), (Color{0, 1, 0, 1}));
    bytes = TextureLibrary::MadeBytes(&count);
    EXPECT_EQ(count, countBefore + 1);
    // 4 x 2 pixels of 4 bytes are 32 bytes; other made textures may add to that.
    EXPECT_GE(bytes, 4u * 2 * 4);
    EXPECT_EQ(made, 1);

    // Once uploaded its CPU copy may go: a reader of its pixels has the same picture painted again,
    // and the version stays, so the GPU's copy is not sent again.
    t->DropPixels();
    EXPECT_EQ(t->heldBytes(), 0u);
    EXPECT_EQ(t->width(), 4);
    EXPECT_EQ(t->version(), version);
    EXPECT_EQ(made, 1) << "the size and version need no pixels";
    // Reading a pixel is what needs the CPU copy back, so this call runs the generator a second
    // time.
    EXPECT_EQ(t->GetPixel(3, 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(made, 2);
    EXPECT_EQ(t->version(), version);
    // A picture edited on the CPU keeps its copy: painting it again would lose the edit.
    t->SetPixel(0, 0, {1, 0, 0, 1});
    t->DropPixels();
    EXPECT_EQ(t->GetPixel(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(made, 2);

    // A generator that makes nothing leaves one white pixel; an unknown name says so.
    std::string empty = Name("deferred-empty"), error;
    TextureLibrary::Register(empty, [] { return nullptr; });
    // GetDeferred does not run the generator, so it cannot know yet that nothing will come of it
    // and returns a texture all the same. Get reports the same kind of generator as an error.
    auto blank = TextureLibrary::GetDeferred(empty);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->width(), 1);
    EXPECT_EQ(blank->GetPixel(0, 0), Color::white());
    // An unregistered name, by contrast, can be refused at once: there is no generator to put off.
    EXPECT_EQ(TextureLibrary::GetDeferred(Name("deferred-unknown"), &error), nullptr);
    EXPECT_NE(error.find("no such texture"), std::string::npos) << error;
}

TEST_F(RenderTextureLibraryTest, FailuresNameTheTextureAndTheReason) {
    struct Case {
        std::string name;
        std::function<void(const std::string&)> setup;
        std::string expect;
    };
    std::string missingFile = (std::filesystem::temp_directory_path() / "toop-no-such-picture.png").string();
    std::string notPng = (std::filesystem::temp_directory_path() / "toop-not-a-picture.png").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the library tries to read it.
    std::ofstream(notPng) << "this is text";
    const Case cases[] = {
        {"unknown", [](const std::string&) {}, "no such texture"},
        {"nothing", [](const std::string& n) { TextureLibrary::Register(n, [] { return nullptr; }); },
         "made no picture"},
        {"missing", [&](const std::string& n) { TextureLibrary::RegisterFile(n, missingFile); }, missingFile},
        {"garbage", [&](const std::string& n) { TextureLibrary::RegisterFile(n, notPng); }, notPng},
    };
    // Registering a bad file is no error in itself; the failure comes from Get. The message must
    // hold both the full name and the reason, which for files includes the path.
    for (const Case& c : cases) {
        std::string name = Name(c.name), error;
        c.setup(name);
        EXPECT_EQ(TextureLibrary::Get(name, &error), nullptr) << c.name;
        EXPECT_NE(error.find(name), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.name << ": " << error;
    }
    std::filesystem::remove(notPng);
}

TEST(RenderTexture, PngRoundTripKeepsPixelZeroAtTheBottomLeft) {
    // A 2x2 picture whose top-left pixel (first in the file) is red.
    Image img;
    img.width = 2;
    img.height = 2;
    // Image rows go from the top down while a Texture's row 0 is the bottom one, so loading has to
    // swap the two rows: red, first here, ends up at (0, 1) and blue at (0, 0).
    img.rgba = {255, 0, 0,   255, 0,   255, 0,   255,   // top row: red, green
                0,   0, 255, 255, 255, 255, 255, 128};  // bottom row: blue, half-clear white
    std::string path = (std::filesystem::temp_directory_path() / "toop-roundtrip.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(path, img, error)) << error;
    auto t = Texture::LoadPng(path, error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->GetPixel(0, 1), (Color{1, 0, 0, 1})) << "top-left of the file is (0, height-1)";
    EXPECT_EQ(t->GetPixel(0, 0), (Color{0, 0, 1, 1}));
    // Alpha 128 must come back as 128 / 255, about 0.502, neither rounded to clear or opaque nor
    // lost on the way through the file.
    EXPECT_NEAR(t->GetPixel(1, 0).a, 128 / 255.0f, 1e-6);
    std::filesystem::remove(path);
}

TEST(RenderTexture, EditsBumpTheVersionSoTheGpuCopyFollows) {
    auto t = Texture::Create(2, 2);
    uint64_t v = t->version();
    t->SetPixel(1, 1, {0, 0, 0, 1});
    // Both coordinates are past the 2 x 2 picture; the call must do no harm and leave the pixel
    // set above as it was.
    t->SetPixel(5, 5, {0, 0, 0, 1});  // outside: ignored
    t->Apply();
    EXPECT_GT(t->version(), v);
    EXPECT_EQ(t->GetPixel(1, 1), (Color{0, 0, 0, 1}));
    // 2 x 2 pixels of 4 bytes need 16 bytes, so 15 is one short and gives a null pointer, not a
    // partly filled texture.
    EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<uint8_t>(15)), nullptr) << "wrong buffer size";
}

TEST(RenderTexture, AViewingTextureReadsItsSourceAndCopiesOnlyWhenEditedItself) {
    std::vector<uint8_t> page(4 * 2 * 4, 0);
    // The texture reads page in place, so page has to outlive it; being declared first, it is
    // destroyed last.
    auto t = Texture::Viewing(4, 2, page);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->heldBytes(), 0u) << "no copy of its own";
    // Byte 25 is the green channel of pixel (2, 1): row 1 of 4 pixels plus 2 makes pixel 6, times
    // 4 bytes, plus 1.
    page[(1 * 4 + 2) * 4 + 1] = 255;  // the source written, then marked in place
    const uint64_t v = t->version();
    // The data passed is the viewed buffer itself, so there is nothing to copy: the call raises
    // the version and marks the 1 x 1 block at (2, 1) as changed.
    t->CopyRegion(page.data(), 4, 2, 1, 1, 1);
    EXPECT_GT(t->version(), v);
    EXPECT_EQ(t->heldBytes(), 0u);
    EXPECT_EQ(t->GetPixel(2, 1).g, 1.0f);
    Texture::Region r;
    t->TakeChanges(r);
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.width, 1);
    // An edit of its own leaves the source alone.
    t->SetPixel(0, 0, {1, 1, 1, 1});
    EXPECT_EQ(t->heldBytes(), page.size());
    EXPECT_EQ(page[0], 0);
    EXPECT_EQ(t->GetPixel(0, 0), (Color{1, 1, 1, 1}));
    EXPECT_EQ(t->GetPixel(2, 1).g, 1.0f);
    // 3 x 2 pixels need 24 bytes and page has 32, so a buffer that is too large is refused as
    // well.
    EXPECT_EQ(Texture::Viewing(3, 2, page), nullptr) << "wrong buffer size";
}

}  // namespace
}  // namespace engine
