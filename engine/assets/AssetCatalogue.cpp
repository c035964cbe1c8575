/*
 * Keeps pictures and sounds in two vectors that preserve the order of adding, each with a map from
 * name to position for quick lookup. LoadIndex fills them from a tab-separated text file through
 * the same Add methods that other code can call. Picture and Sound report a name they cannot find,
 * while the Has methods and the folder listings stay silent. Entries are replaced but not removed,
 * which keeps the stored positions valid.
 */
#include "engine/assets/AssetCatalogue.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

using NameIndex = std::map<std::string, std::size_t, std::less<>>;

// Appends an entry, or replaces the one of the same name where it stands.
template <class Info>
void AddNamed(std::vector<Info>& list, NameIndex& index, Info info) {
    if (auto it = index.find(info.name); it != index.end()) {
        list[it->second] = std::move(info);
        return;
    }
    // The size before the push is the new entry's position, and the name must be read before info
    // is moved away.
    index.emplace(info.name, list.size());
    list.push_back(std::move(info));
}

// The entry of this name, or null.
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, const NameIndex& index,
                      std::string_view name) {
    const auto it = index.find(name);
    // This points into the vector itself, so adding another entry later can leave it dangling when
    // the vector grows.
    return it != index.end() ? &list[it->second] : nullptr;
}

// The entries anywhere under a folder, in catalogue order.
template <class Info>
std::vector<const Info*> NamedIn(const std::vector<Info>& list, std::string_view folder) {
    // The slash keeps a folder from matching a longer sibling: "Tiles/Blue" finds
    // "Tiles/Blue/WallTile" but not "Tiles/BlueFloor/WallTile".
    const std::string prefix = std::string(folder) + "/";
    std::vector<const Info*> found;
    for (const auto& info : list) {
        if (info.name.starts_with(prefix)) {
            found.push_back(&info);
        }
    }
    return found;
}

}  // namespace

void AssetCatalogue::AddPicture(PictureInfo info) {
    AddNamed(pictures_, pictureIndex_, std::move(info));
}

void AssetCatalogue::AddSound(SoundInfo info) {
    AddNamed(sounds_, soundIndex_, std::move(info));
}

// Only a file that cannot be opened makes this false, and then root and entries stay as they were.
// A malformed line costs just that line and a warning. Loading a second index adds to the first,
// with equal names replaced, and moves the root to the new file's folder.
bool AssetCatalogue::LoadIndex(const std::filesystem::path& indexFile, std::string* error) {
    std::ifstream in(indexFile);
    if (!in) {
        if (error) {
            *error = "cannot open " + indexFile.string();
        }
        return false;
    }
    root_ = indexFile.parent_path();
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream fieldStream(line);
        // An empty field between two tabs still counts, but a tab at the very end of the line adds
        // no field.
        for (std::string field; std::getline(fieldStream, field, '\t');) {
            fields.push_back(field);
        }
        try {
            // The field count includes the leading kind word. The numbers are converted before the
            // Add call, so a line whose conversion throws leaves no partial entry.
            if (fields.size() == 7 && fields[0] == "picture") {
                AddPicture({fields[1], fields[2], std::stoi(fields[3]), std::stoi(fields[4]),
                            std::stoi(fields[5]), std::stoi(fields[6])});
                continue;
            }
            if (fields.size() == 4 && fields[0] == "sound") {
                AddSound({fields[1], fields[2], std::stod(fields[3])});
                continue;
            }
        } catch (const std::exception&) {
            // Falls through to the report below.
        }
        log_.Warning("Asset index " + indexFile.string() + " line " + std::to_string(lineNumber) +
                     " is not understood and was skipped.");
    }
    return true;
}

bool AssetCatalogue::HasPicture(std::string_view name) const {
    return pictureIndex_.find(name) != pictureIndex_.end();
}

bool AssetCatalogue::HasSound(std::string_view name) const {
    return soundIndex_.find(name) != soundIndex_.end();
}

void AssetCatalogue::ReportMissing(std::string_view kind, std::string_view name) const {
    const std::string key = std::string(kind) + ":" + std::string(name);
    // The kind is part of the key, so a picture and a sound missing under the same name are each
    // reported once. insert tells whether the key is new.
    if (reported_.insert(key).second) {
        log_.Warning("Missing " + std::string(kind) + " \"" + std::string(name) + "\"");
    }
}

const PictureInfo* AssetCatalogue::Picture(std::string_view name) const {
    const auto* found = FindNamed(pictures_, pictureIndex_, name);
    if (!found) {
        ReportMissing("picture", name);
    }
    return found;
}

const SoundInfo* AssetCatalogue::Sound(std::string_view name) const {
    const auto* found = FindNamed(sounds_, soundIndex_, name);
    if (!found) {
        ReportMissing("sound", name);
    }
    return found;
}

std::vector<const PictureInfo*> AssetCatalogue::PicturesIn(std::string_view folder) const {
    return NamedIn(pictures_, folder);
}

std::vector<const SoundInfo*> AssetCatalogue::SoundsIn(std::string_view folder) const {
    return NamedIn(sounds_, folder);
}

}  // namespace engine
