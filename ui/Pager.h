#pragma once
#include <functional>
#include <string>

#include "engine/scene/Buttons.h"
#include "engine/scene/Entity.h"

namespace vf {

// A row that turns pages: "<", the page number as "2 / 5" and ">", each arrow shown only when
// there is a page that way. It tells its owner which page to show.
class Pager {
  public:
    // The row's middle at a place of the panel; the names start its widgets' names.
    Pager(engine::Entity& panel, engine::Buttons& buttons, const std::string& name, engine::Vec2 at,
          std::function<void(int)> show);

    // Starts again at the first of this many pages; the text shows instead of the number when
    // there are none.
    void Reset(int pages, const std::string& emptyText = "");
    void Turn(int page);
    int Page() const { return page_; }

  private:
    engine::Entity* number_;
    engine::Entity* previous_;
    engine::Entity* next_;
    std::function<void(int)> show_;
    std::string emptyText_;
    int pages_ = 1;
    int page_ = 0;
};

}  // namespace vf
