#pragma once
// Where the game's content files are: the --content option, else the
// TOOP_CONTENT environment variable, else beside the binary (an installed
// copy: PREFIX/share/toop/content for PREFIX/bin/toop; a build tree: the
// content link the build makes next to the binary). No path of the machine
// that built the binary is compiled in, so an installed tree can be moved.
#include <string>
#include <vector>

namespace toop {

// The directories tried for a binary at `exe`, in order, when neither the
// option nor the environment names one.
std::vector<std::string> ContentCandidates(const std::string& exe);
// Empty, with `error` naming every place tried, when none holds the content.
std::string FindContentDir(const std::string& option, std::string& error);

}  // namespace toop
