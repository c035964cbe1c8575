#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

// Where a picture lies in one of the composed atlas sheets, in pixels.
struct PictureInfo {
    std::string name;
    std::string sheet;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A sound effect or a song: its file beside the atlas and its length.
struct SoundInfo {
    std::string name;
    std::string file;
    double seconds = 0;
};

// Every picture and sound by name, in the fixed order the asset table gives them (so folder
// listings never depend on the file system). A missing name is logged once and then ignored.
class AssetCatalogue {
  public:
    explicit AssetCatalogue(Log& log) : log_(log) {}

    void AddPicture(PictureInfo info);
    void AddSound(SoundInfo info);
    // Reads the index the asset build writes; false with a reason when it cannot.
    bool LoadIndex(const std::filesystem::path& indexFile, std::string* error = nullptr);
    const std::filesystem::path& Root() const { return root_; }

    bool HasPicture(std::string_view name) const;
    bool HasSound(std::string_view name) const;
    // nullptr (logged once per name) when there is no such picture or sound.
    const PictureInfo* Picture(std::string_view name) const;
    const SoundInfo* Sound(std::string_view name) const;
    // The pictures whose names start with folder + "/", in enumeration order.
    std::vector<const PictureInfo*> PicturesIn(std::string_view folder) const;
    std::vector<const SoundInfo*> SoundsIn(std::string_view folder) const;

    const std::vector<PictureInfo>& Pictures() const { return pictures_; }
    const std::vector<SoundInfo>& Sounds() const { return sounds_; }

  private:
    void ReportMissing(std::string_view kind, std::string_view name) const;

    Log& log_;
    std::filesystem::path root_;
    std::vector<PictureInfo> pictures_;
    std::vector<SoundInfo> sounds_;
    std::map<std::string, std::size_t, std::less<>> pictureIndex_;
    std::map<std::string, std::size_t, std::less<>> soundIndex_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
