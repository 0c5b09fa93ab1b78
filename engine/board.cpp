// Dealing a level's deck onto its slots and stacking cards and covers in the view.
#include "engine/board.h"

#include <algorithm>

#include "platform/runtime.h"

namespace zumbelo {

std::vector<std::string> buildDeck(const LevelDefinition& def, Layout layout) {
  const auto& names = layout == Layout::Large ? def.deckLarge : def.deckSmall;
  std::vector<std::string> deck;
  deck.reserve(names.size() * 2);
  for (const auto& n : names) {
    deck.push_back(n);
    deck.push_back(n);
  }
  return deck;
}

bool cardSizeFor(const LevelDefinition& def, Layout layout, const std::string& baseName, double& w, double& h) {
  const auto& names = layout == Layout::Large ? def.deckLarge : def.deckSmall;
  for (std::size_t k = 0; k < names.size() && k < def.cardSizes.size(); ++k) {
    if (names[k] != baseName) continue;
    const CardSize& s = def.cardSizes[k];
    w = layout == Layout::Large ? s.largeWidth : s.smallWidth;
    h = layout == Layout::Large ? s.largeHeight : s.smallHeight;
    return true;
  }
  return false;
}

ImageAtSize coverFor(const LevelDefinition& def, Layout layout, int slot) {
  const Slot& s = def.slots.at(static_cast<std::size_t>(slot - 1));
  const ImageAtSize& c = layout == Layout::Large ? s.coverLarge : s.coverSmall;
  const char* folder = layout == Layout::Large ? "/iPad/" : "/iPhone/";
  return ImageAtSize{def.themeFolder + folder + c.path, c.width, c.height};
}

void Board::lay(platform::Runtime& rt, const LevelDefinition& def, Layout layout,
                std::vector<std::string>& buttonImages, const platform::GroupRef& view, CoverTouch onCover) {
  cards_.clear();
  covers_.clear();
  names_.clear();
  dealtCount = 0;
  // A definition whose deck and board disagree deals only as many cards as it has slots.
  const int n = static_cast<int>(std::min(buttonImages.size(), def.slots.size()));
  const double cw = rt.display.contentWidth(), ch = rt.display.contentHeight();

  // Deal: the k-th card drawn goes to slot k.
  names_ = deal(buttonImages, n, [&rt](int lo, int hi) { return rt.system.random().uniform(lo, hi); });
  for (const std::string& name : names_) {
    double w = 0, h = 0;
    if (!cardSizeFor(def, layout, name, w, h)) rt.system.log("no card size for " + name);
    auto card = rt.display.newImage(name + ".png", w, h, view);
    card->fields["myName"] = name;
    card->alpha = 0;
    ++dealtCount;
    cards_.push_back(card);
  }

  // Placing: every card on its slot's centre; below the covers, in the level's card order.
  for (int k = 1; k <= n; ++k) {
    const Slot& s = def.slots[static_cast<std::size_t>(k - 1)];
    cards_[k - 1]->x = cw / s.dx;
    cards_[k - 1]->y = ch / s.dy;
  }
  if (def.drawOrder == DrawOrder::CardsBelowCovers) {
    std::vector<int> order = def.cardOrder;
    if (static_cast<int>(order.size()) != n) {
      order.clear();
      for (int k = 1; k <= n; ++k) order.push_back(k);
    }
    for (int k : order)
      if (k >= 1 && k <= n) view->insert(cards_[k - 1]);
  }

  // Covers, in slot order.
  for (int k = 1; k <= n; ++k) {
    const ImageAtSize c = coverFor(def, layout, k);
    covers_.push_back(rt.display.newImage(c.path, c.width, c.height, view));
  }

  // Wiring: a cover passes its touch to its card's slot and lets it through to covers below.
  for (int k = 1; k <= n; ++k) {
    auto& card = cards_[k - 1];
    auto& cover = covers_[k - 1];
    card->fields["number"] = static_cast<double>(k);
    view->insert(cover);
    cover->x = card->x;
    cover->y = card->y;
    cover->addTouchListener([onCover, k](const platform::TouchEvent& e) {
      onCover(k, e);
      return false;
    });
    if (def.drawOrder == DrawOrder::Interleaved) view->insert(card);
  }
}

std::shared_ptr<platform::Image> Board::card(int slot) const {
  return slot >= 1 && slot <= size() ? cards_[slot - 1] : nullptr;
}

std::shared_ptr<platform::Image> Board::cover(int slot) const {
  return slot >= 1 && slot <= static_cast<int>(covers_.size()) ? covers_[slot - 1] : nullptr;
}

std::string Board::myName(int slot) const {
  auto c = card(slot);
  return c ? c->fieldString("myName") : std::string();
}

}  // namespace zumbelo
