/*
 * Moves progress through a snapshot file as two parallel lists, where value i belongs to key i.
 * Export writes both lists, Read returns the values after the storage's fault check, and Import
 * merges them and saves the store. Import checks nothing itself, so its values must have come
 * through Read.
 */
#include "player/SaveTransfer.h"

#include "platform/KeyValueStore.h"
#include "platform/SnapshotFile.h"
#include "player/PlayerData.h"

#include <utility>

namespace tapquest {

void SaveTransfer::Export(const std::filesystem::path& file, const std::string& writer) const {
    platform::SnapshotFile snapshot;
    snapshot.keys = player_.Storage().GetListOfDataKeys();
    snapshot.values = player_.Storage().LocalValues();
    snapshot.written = platform::SnapshotFile::Now();
    snapshot.writer = writer;
    platform::SnapshotFile::WriteAtomically(file, snapshot.Encode());
}

std::vector<std::string> SaveTransfer::Read(const std::filesystem::path& file) const {
    platform::SnapshotFile snapshot =
        platform::SnapshotFile::Read(file, player_.Storage().GetListOfDataKeys());
    if (const auto fault = player_.Storage().FindImportFault(snapshot.values)) {
        throw platform::SnapshotFile::Error(file.string() + ": " + *fault);
    }
    return std::move(snapshot.values);
}

void SaveTransfer::Import(std::vector<std::string> values, platform::KeyValueStore& store) const {
    // Taken before the merge, so it holds the progress as it was; after ImportExplicitly it would
    // keep the merged values.
    store.Backup("before an import");
    player_.Storage().ImportExplicitly(std::move(values));
    store.Save();
}

} // namespace tapquest
