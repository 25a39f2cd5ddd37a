#pragma once

#include "AtlasWriter.h"
#include "IconLibrary.h"
#include "ParallelPainter.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace artgen {

// Everything the atlas holds: the drawing job of every picture, in a fixed order, and the
// named picture lists the game indexes (monsters, backgrounds, item and ability icons).
class ArtCatalogue {
public:
    // The item abilities' icons: five for each item power from 0 to 25.
    static constexpr int ITEM_ABILITY_ICONS = 130;

    // `assets` is the folder holding the vendored icon files.
    explicit ArtCatalogue(const std::filesystem::path& assets);

    const std::vector<ParallelPainter::Job>& Jobs() const { return jobs_; }
    const AtlasWriter::Arrays& Arrays() const { return arrays_; }

private:
    using Painter = std::function<Artwork()>;

    // Queues a picture for `sheet` and, when `array` is given, lists its name there.
    void Add(std::vector<std::string>* array, std::string name, Painter paint,
             Sheet sheet = Sheet::Interface);
    void AddCreatures();
    void AddItemIcons();
    void AddAbilityIcons();
    void AddBackgrounds();
    void AddEffects();
    void AddInterface();
    void AddAchievements();

    std::shared_ptr<const IconLibrary> icons_;
    std::vector<ParallelPainter::Job> jobs_;
    AtlasWriter::Arrays arrays_;
};

} // namespace artgen
