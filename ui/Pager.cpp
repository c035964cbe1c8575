/*
 * Keeps the current page of a paged panel and updates the row around it. The arrows and Reset all
 * go through Turn, which sets the label and arrows, then calls the owner's handler. The
 * constructor does not call it, so the owner starts with Reset.
 */
#include "ui/Pager.h"

#include <algorithm>

#include "ui/Widgets.h"

namespace vf {

Pager::Pager(engine::Entity& panel, engine::Buttons& buttons, const std::string& name,
             engine::Vec2 at, std::function<void(int)> show)
    : number_(&MakeLabel(panel, name + "PageText", "", at, 24)),
      previous_(
          &MakeButton(panel, name + "PreviousButton", "<", at + engine::Vec2{-170, 0}, {90, 64})),
      next_(&MakeButton(panel, name + "NextButton", ">", at + engine::Vec2{170, 0}, {90, 64})),
      show_(std::move(show)) {
    number_->drawOrder = panel.drawOrder + 1;
    for (auto* button : {previous_, next_}) {
        button->drawOrder = panel.drawOrder + 2;
    }
    // Both handlers hold this, so the pager must stay at its address for as long as they can be
    // called.
    buttons.Add(*previous_, [this] { Turn(page_ - 1); });
    buttons.Add(*next_, [this] { Turn(page_ + 1); });
}

void Pager::Reset(int pages, const std::string& emptyText) {
    emptyText_ = emptyText;
    pages_ = pages;
    Turn(0);
}

void Pager::Turn(int page) {
    // std::max keeps the upper bound at 0 when there are no pages, since std::clamp needs bounds
    // in order; show_ then still gets 0. With 5 pages, Turn(7) gives page 4, shown as "5 / 5".
    page_ = std::clamp(page, 0, std::max(1, pages_) - 1);
    number_->text =
        pages_ == 0 ? emptyText_ : std::to_string(page_ + 1) + " / " + std::to_string(pages_);
    previous_->visible = page_ > 0;
    next_->visible = page_ + 1 < pages_;
    show_(page_);
}

}  // namespace vf
