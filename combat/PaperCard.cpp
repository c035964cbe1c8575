/*
 * Makes a new free, untargeted and consumable card on each call, so callers do not share one
 * object.
 */
#include "combat/PaperCard.h"

namespace vf {

std::shared_ptr<PlayerCard> MakePaperCard() {
    auto paper = std::make_shared<PlayerCard>("Paper", 0, "PaperCard", std::nullopt, 1, nullptr);
    paper->untargeted = true;
    paper->consumable = true;
    paper->description = "A useless bit of paper";
    return paper;
}

}  // namespace vf
