#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "art/table/Recipe.h"
#include "art/tool/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace art {

// Turns a picture recipe into pixels: cuts atlas cells, shrinks emoji onto the 32 px grid and
// draws our own pictures. Reports what it cannot make instead of guessing.
class PictureMaker {
  public:
    PictureMaker(std::filesystem::path crawlTiles, std::filesystem::path emojiFont);
    ~PictureMaker();
    PictureMaker(const PictureMaker&) = delete;
    PictureMaker& operator=(const PictureMaker&) = delete;

    // The picture, or an empty image with the reason in *error.
    Image Make(const PictureRecipe& recipe, std::string* error);

  private:
    Image Cut(const CrawlCell& cell, std::string* error);
    Image Shrink(const Emoji& emoji, std::string* error);
    Image Lay(const Mural& mural, std::string* error);
    const Image* SheetImage(Sheet sheet, std::string* error);

    std::filesystem::path crawlTiles_;
    std::filesystem::path emojiFont_;
    std::map<Sheet, Image> sheets_;
    TTF_Font* font_ = nullptr;
};

// Reads a PNG into memory; empty with the reason when it cannot.
Image LoadPng(const std::filesystem::path& file, std::string* error);
// Writes a picture as PNG; false with the reason when it cannot.
bool SavePng(const Image& image, const std::filesystem::path& file, std::string* error);

}  // namespace art
