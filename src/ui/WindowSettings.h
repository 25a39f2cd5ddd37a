#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

#include <filesystem>
#include <string>

namespace platform {
class GameObject;
class Text;
} // namespace platform

namespace tapquest {

class GameSound;

// The settings window: the sound switch, whose picture follows the sound player's volume, the
// credits and statistics buttons, the export and import of the save through a file in the data
// folder, and a line that lists the keyboard's keys.
class WindowSettings : public platform::Component {
public:
    // Nothing to hand in: the window fills itself in when it starts.
    void Initialize() {}
    // Looks up the sound player and writes the captions.
    void Start() override;
    // Shows the sound switch as the volume stands now.
    void Update() override;

    // Switches the sound on or off; without a sound player the failure is logged.
    void OnClickSwitchVolume();
    // Opens the credits in a text window above this one.
    void ShowWindowAuthors();
    // Opens the statistics window above this one.
    void ShowWindowStatistics();
    // Writes the progress to the save file and says where it is.
    void OnClickExportSave();
    // Checks the save file and, once the player confirms, merges it into the progress after a
    // backup; a missing or unsound file is said so and changes nothing.
    void OnClickImportSave();

    // The sound switch; its image shows one of the two sprites.
    platform::Ref<platform::GameObject> buttonSound_;
    platform::Sprite spriteSoundOn_;
    platform::Sprite spriteSoundOff_;
    platform::Ref<platform::Text> labelAuthors_;
    platform::Ref<platform::Text> labelStatistics_;
    platform::Ref<platform::Text> labelSettings_;
    platform::Ref<platform::Text> labelExportSave_;
    platform::Ref<platform::Text> labelImportSave_;
    platform::Ref<GameSound> gameSound_;

private:
    // The save file in the data folder; empty when the game keeps no files.
    std::filesystem::path SaveFile() const;
    // The file as the player reads it: the home folder as "~" and the name on a line of its own,
    // so a long folder never splits the name.
    static std::string Shown(const std::filesystem::path& file);
    // A text window titled `titleKey` whose text `textKey` has its "$" replaced by `file`.
    static void Tell(const std::string& titleKey, const std::string& textKey,
                     const std::filesystem::path& file);
};

} // namespace tapquest
