/*
 * Holds the game's credit, about and guardian texts and derives the longer ones from a single
 * source. ArtAndSoundCredits is that source: AboutPages cuts it into pages at its blank lines, and
 * CreditsText wraps it whole between a heading and a closing line. Editing its paragraphs
 * therefore changes both.
 */
#include "ui/Credits.h"

namespace vf {

const std::string& ArtAndSoundCredits() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::string text =
        "PICTURES\n"
        "crawl-tiles-data (Debian): floors, walls, stairs, doors, altars, items and card "
        "pictures, interface icons, the creature figures, hero portraits and the shopkeeper, "
        "cut from its tile sheets. Most tiles are public domain (CC0); the package as a "
        "whole is GPL-2.0-or-later, and so is our atlas.\n"
        "\n"
        "fonts-noto-color-emoji (Debian): the dice and the broken heart. SIL OFL 1.1.\n"
        "Fog, dimming, crosshair, chests, panels, buttons, card frames, the menu backdrop "
        "and the skeleton archer's bow: drawn by our own code.\n"
        "\n"
        "TEXT\n"
        "fonts-dejavu-core (Debian): DejaVu Sans. Bitstream Vera / DejaVu licence.\n"
        "\n"
        "SOUND AND MUSIC\n"
        "Every sound effect and song is synthesised by our own code.\n";
    return text;
}

std::vector<std::string> AboutPages() {
    std::vector<std::string> pages{
        "A dungeon crawl where every fight is a card battle.\n\n"
        "Free software under the GNU GPL, version 3 or later."};
    // One page per paragraph of the credits.
    const std::string& credits = ArtAndSoundCredits();
    std::size_t start = 0;
    while (start < credits.size()) {
        std::size_t end = credits.find("\n\n", start);
        if (end == std::string::npos) {
            end = credits.size();
        }
        pages.push_back(credits.substr(start, end - start));
        // Steps over the two newlines of the blank line. After the last paragraph, start becomes
        // size + 2 and the loop ends. The present text has three blank lines, hence four pages
        // here and five with the introduction.
        start = end + 2;
    }
    return pages;
}

const std::string& GuardianText() {
    static const std::string text =
        "For parents and guardians: the game shows cartoon fantasy violence and has no "
        "purchases or advertising. Scores sent online carry only the name the player types.";
    return text;
}

std::string CreditsText() {
    return "VELLUMFALL\n\n"
           "Design, code, drawings and sounds\nthe Vellumfall team\n\n" +
           ArtAndSoundCredits() + "\nThank you for playing.";
}

}  // namespace vf
