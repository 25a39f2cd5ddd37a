// Synthesises every sound clip of the game into a folder, as 16-bit PCM WAV files named after
// the clips. Run by the build: soundgen OUTPUT_DIR

#include "content/SoundClips.h"
#include "soundgen/Catalogue.h"
#include "soundgen/WavWriter.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <string>
#include <vector>

namespace {

using tapquest::SoundClips;

// A clip the game names must have a recipe, and a recipe must be for a clip the game names;
// either slip would otherwise show only as silence in the game.
bool CatalogueMatchesClips() {
    bool matches = true;
    for (const std::string_view clip : SoundClips::All) {
        if (soundgen::Catalogue::Find(clip) == nullptr) {
            std::cerr << "soundgen: no recipe for clip \"" << clip << "\"\n";
            matches = false;
        }
    }
    for (const soundgen::Catalogue::Recipe& recipe : soundgen::Catalogue::Recipes()) {
        if (std::find(SoundClips::All.begin(), SoundClips::All.end(), recipe.clip) ==
            SoundClips::All.end()) {
            std::cerr << "soundgen: recipe for unknown clip \"" << recipe.clip << "\"\n";
            matches = false;
        }
    }
    return matches;
}

void Render(const soundgen::Catalogue::Recipe& recipe, const std::filesystem::path& folder) {
    const std::filesystem::path file =
        folder / (std::string(recipe.clip) + std::string(SoundClips::Extension));
    soundgen::WavWriter::Write(file, recipe.render());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: soundgen OUTPUT_DIR\n";
        return 2;
    }
    if (!CatalogueMatchesClips()) {
        return 1;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        // The music takes longest; the effects render beside it.
        std::vector<std::future<void>> jobs;
        for (const soundgen::Catalogue::Recipe& recipe : soundgen::Catalogue::Recipes()) {
            jobs.push_back(std::async(std::launch::async, Render, std::cref(recipe), folder));
        }
        for (std::future<void>& job : jobs) {
            job.get();
        }
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
