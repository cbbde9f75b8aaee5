#include "engine/font/FontDiscovery.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Joined forms of letters every Persian sentence uses (alef, beh, meem, lam-alef,
// farsi yeh, keheh): a face without them cannot draw display-form text.
constexpr char32_t kArabicProbe[] = {0xFE8D, 0xFE91, 0xFEE3, 0xFEFB, 0xFBFE, 0xFB90};
constexpr char32_t kLatinProbe[] = {U'0', U'9', U'A', U'z', U'+', U':'};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

template <size_t N>
bool Covers(FcPattern* font, const char32_t (&probe)[N]) {
    FcCharSet* set = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &set) != FcResultMatch || !set) return false;
    for (char32_t c : probe)
        if (!FcCharSetHasChar(set, c)) return false;
    return true;
}

bool ReadChoice(FcPattern* font, FontChoice& out) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch || !family) return false;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    out = {reinterpret_cast<const char*>(family), reinterpret_cast<const char*>(file), index};
    return true;
}

// The installed regular face of `family`, or false when fontconfig would
// substitute another family for it.
template <size_t N>
bool MatchFamily(FcConfig* config, const std::string& family, const char32_t (&probe)[N], FontChoice& out) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    bool ok = false;
    if (font) {
        FontChoice c;
        ok = ReadChoice(font, c) && Lower(c.family) == Lower(family) && Covers(font, probe);
        if (ok) out = c;
        FcPatternDestroy(font);
    }
    return ok;
}

// Any installed face for the language that covers the probe (when none of the
// preferred families is there).
template <size_t N>
bool AnyFaceFor(FcConfig* config, const char* lang, const char32_t (&probe)[N], FontChoice& out) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    bool ok = false;
    if (set) {
        // The sorted set holds the installed fonts' own patterns, charset included.
        for (int i = 0; i < set->nfont && !ok; ++i)
            if (Covers(set->fonts[i], probe)) ok = ReadChoice(set->fonts[i], out);
        FcFontSetDestroy(set);
    }
    return ok;
}

void AddUnique(std::vector<FontChoice>& list, const FontChoice& c) {
    for (const auto& have : list)
        if (have.file == c.file && have.faceIndex == c.faceIndex) return;
    list.push_back(c);
}

}  // namespace

const std::vector<std::string>& PreferredArabicFamilies() {
    static const std::vector<std::string> families = {"Noto Sans Arabic UI", "Noto Sans Arabic",
                                                      "Noto Naskh Arabic", "DejaVu Sans"};
    return families;
}

std::vector<FontChoice> DiscoverInterfaceFonts() {
    std::vector<FontChoice> out;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return out;
    FontChoice c;
    for (const std::string& family : PreferredArabicFamilies())
        if (MatchFamily(config, family, kArabicProbe, c)) {
            AddUnique(out, c);
            break;
        }
    if (out.empty() && AnyFaceFor(config, "fa", kArabicProbe, c)) AddUnique(out, c);
    // Latin letters and digits: the Arabic faces often lack some, and DejaVu
    // Sans also fills in the rarer presentation forms.
    bool latin = false;
    for (const char* family : {"DejaVu Sans", "Noto Sans"})
        if (MatchFamily(config, family, kLatinProbe, c)) {
            AddUnique(out, c);
            latin = true;
        }
    if (!latin && AnyFaceFor(config, "en", kLatinProbe, c)) AddUnique(out, c);
    FcConfigDestroy(config);
    return out;
}

}  // namespace engine
