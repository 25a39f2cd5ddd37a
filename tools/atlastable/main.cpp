// Writes the atlas metadata as the table the browser build reads without a JSON parser
// (SpriteAtlas::ToTable): tapquest_atlastable ATLAS_JSON OUT_TABLE
// Metadata the game would refuse stops the build with the game's own error.
#include "platform/SpriteAtlas.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tapquest_atlastable ATLAS_JSON OUT_TABLE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream json;
    if (!(json << in.rdbuf())) {
        std::cerr << "tapquest_atlastable: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string table;
    try {
        table = platform::SpriteAtlas::Parse(json.str()).ToTable();
    } catch (const std::exception& error) {
        std::cerr << "tapquest_atlastable: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    if (!(out << table) || !out.flush()) {
        std::cerr << "tapquest_atlastable: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
