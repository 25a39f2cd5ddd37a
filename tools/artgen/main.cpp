// Draws the game's art into a texture atlas: artgen ASSETS_DIR OUTPUT_DIR.
#include "ArtCatalogue.h"
#include "AtlasWriter.h"
#include "ParallelPainter.h"

#include <chrono>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    // The program's own name counts as one, so two arguments give 3. Wrong usage exits with 2 and
    // a failed run with 1, which lets a build script tell them apart.
    if (argc != 3) {
        std::cerr << "usage: artgen ASSETS_DIR OUTPUT_DIR\n";
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const artgen::ArtCatalogue catalogue(argv[1]);
        // The painted pictures are all collected before writing starts, so an exception while
        // painting means the writer is not called.
        const std::vector<artgen::Artwork> art = artgen::ParallelPainter::Run(catalogue.Jobs());
        artgen::AtlasWriter::Write(art, catalogue.Arrays(), argv[2]);
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        std::cout << "artgen: " << art.size() << " pictures in " << elapsed.count() << " ms\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << '\n';
        return 1;
    }
}
