// The ad close button's two pictures, which the placement ads draw at their own size on the menu and the level-select screens.
#pragma once

#include "app/image_at_size.h"

namespace zumbelo::ads {

inline const ImageAtSize kCloseButton{"closeButton.png", 50, 50};
inline const ImageAtSize kCloseButtonTouched{"closeButtonTouched.png", 50, 50};

}  // namespace zumbelo::ads
