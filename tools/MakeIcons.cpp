// Build-time tool: writes the game's icon as PNGs into an icon theme tree,
// OUT/hicolor/NxN/apps/toop.png for each size N given.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "scenes/art/GameIcon.h"

// Handles the sizes in order and stops at the first failure, leaving icons already written in
// place. Returns 2 for bad arguments and 1 when a PNG cannot be written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: toop_icons OUT_DIR SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        // Text without leading digits becomes 0 in atoi and is refused here too.
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "toop_icons: size '%s' is not between 8 and 1024\n", argv[i]);
            return 2;
        }
        std::string n = std::to_string(size);
        std::filesystem::path dir = std::filesystem::path(argv[1]) / "hicolor" / (n + "x" + n) / "apps";
        // Creates the missing parents as well and accepts folders that already exist.
        std::filesystem::create_directories(dir);
        std::string error;
        if (!engine::WritePng((dir / "toop.png").string(), toop::art::PaintGameIcon(size), error)) {
            std::fprintf(stderr, "toop_icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
