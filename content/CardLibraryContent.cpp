/*
 * Keeps one filler per world and runs it on each deck passed in.
 */
#include "content/CardLibraryContent.h"

#include "core/World.h"

namespace vf {

CardLibraryContent& CardLibraryContent::Get() {
    return World::Current().Instance<CardLibraryContent>();
}

void CardLibraryContent::FillInto(PlayerCards& deck) const {
    // An empty filler would throw std::bad_function_call here.
    filler_(deck);
}

}  // namespace vf
