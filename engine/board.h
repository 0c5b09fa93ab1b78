// The deck, the random deal, and the cards and covers laid on a level's slots.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/device.h"
#include "engine/level_definition.h"
#include "engine/rules.h"
#include "platform/display.h"

namespace platform { class Runtime; }

namespace zumbelo {

// The layout's pair images, each base name twice in a row, in the definition's order.
std::vector<std::string> buildDeck(const LevelDefinition& def, Layout layout);

// Card size of a base name in the layout; false when the definition gives it none.
bool cardSizeFor(const LevelDefinition& def, Layout layout, const std::string& baseName, double& w, double& h);

// The cover image file of a slot in the layout: the theme's device folder and the slot's file.
ImageAtSize coverFor(const LevelDefinition& def, Layout layout, int slot /* 1-based */);

// Called with the slot (1-based) whose cover a touch reached.
using CoverTouch = std::function<void(int slot, const platform::TouchEvent&)>;

class Board {
 public:
  // Deals `buttonImages` at random onto the definition's slots, places cards and covers in
  // `view` in the definition's draw order, and wires each cover's touch to `onCover`.
  // The deck is emptied by the deal.
  void lay(platform::Runtime& rt, const LevelDefinition& def, Layout layout, std::vector<std::string>& buttonImages,
           const platform::GroupRef& view, CoverTouch onCover);

  int size() const { return static_cast<int>(cards_.size()); }
  // 1-based, as slots are numbered; null for a slot out of range.
  std::shared_ptr<platform::Image> card(int slot) const;
  std::shared_ptr<platform::Image> cover(int slot) const;
  std::string myName(int slot) const;
  // The dealt deck entries by slot (index 0 is slot 1): what the rules of play match.
  const std::vector<std::string>& names() const { return names_; }

  int dealtCount = 0;  // cards dealt so far this visit

 private:
  std::vector<std::shared_ptr<platform::Image>> cards_, covers_;
  std::vector<std::string> names_;
};

}  // namespace zumbelo
