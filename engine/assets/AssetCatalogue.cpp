#include "engine/assets/AssetCatalogue.h"

#include <fstream>
#include <sstream>

namespace engine {

void AssetCatalogue::AddPicture(PictureInfo info) {
    if (auto it = pictureIndex_.find(info.name); it != pictureIndex_.end()) {
        pictures_[it->second] = std::move(info);
        return;
    }
    pictureIndex_.emplace(info.name, pictures_.size());
    pictures_.push_back(std::move(info));
}

void AssetCatalogue::AddSound(SoundInfo info) {
    if (auto it = soundIndex_.find(info.name); it != soundIndex_.end()) {
        sounds_[it->second] = std::move(info);
        return;
    }
    soundIndex_.emplace(info.name, sounds_.size());
    sounds_.push_back(std::move(info));
}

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
        for (std::string field; std::getline(fieldStream, field, '\t');) {
            fields.push_back(field);
        }
        try {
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
    if (reported_.insert(key).second) {
        log_.Warning("Missing " + std::string(kind) + " \"" + std::string(name) + "\"");
    }
}

const PictureInfo* AssetCatalogue::Picture(std::string_view name) const {
    if (auto it = pictureIndex_.find(name); it != pictureIndex_.end()) {
        return &pictures_[it->second];
    }
    ReportMissing("picture", name);
    return nullptr;
}

const SoundInfo* AssetCatalogue::Sound(std::string_view name) const {
    if (auto it = soundIndex_.find(name); it != soundIndex_.end()) {
        return &sounds_[it->second];
    }
    ReportMissing("sound", name);
    return nullptr;
}

std::vector<const PictureInfo*> AssetCatalogue::PicturesIn(std::string_view folder) const {
    const std::string prefix = std::string(folder) + "/";
    std::vector<const PictureInfo*> found;
    for (const auto& info : pictures_) {
        if (info.name.starts_with(prefix)) {
            found.push_back(&info);
        }
    }
    return found;
}

std::vector<const SoundInfo*> AssetCatalogue::SoundsIn(std::string_view folder) const {
    const std::string prefix = std::string(folder) + "/";
    std::vector<const SoundInfo*> found;
    for (const auto& info : sounds_) {
        if (info.name.starts_with(prefix)) {
            found.push_back(&info);
        }
    }
    return found;
}

}  // namespace engine
