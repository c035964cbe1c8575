/*
 * Joins the entries of the actions a derived manager lists, in list order; no actions give empty
 * text.
 */
#include "content/CreatureActionManager.h"

namespace vf {

std::string CreatureActionManager::getActionInfo() const {
    std::string text;
    for (const auto& action : listActions()) {
        if (!text.empty()) {
            text += "\n\n";
        }
        text += action->GetInfo();
    }
    return text;
}

}  // namespace vf
